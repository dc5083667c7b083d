/*
 * Implements texts, whose shown string is put together at each request from a fixed string and the
 * current values of linked parameters, and simple texts, which have the fixed string alone. Each
 * inserted parameter is a child feature with an offset into the fixed string, a format and a link.
 * Both kinds keep their string under the same attribute, so `CreateText` can fill either before
 * its type matters. `StringOf` reads either kind, and `AdjustForCopy` cuts the links that a copied
 * text and its leaders hold.
 */
#include "annotation/Text.h"

#include "model/Feature.h"
#include "model/Knowledge.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

constexpr std::string_view kFieldType = "DrwTextField";

constexpr Attribute<std::string> kString{"String"};
constexpr ChildAttribute kFields{"Fields"};
/// The number of characters before the field.
constexpr Attribute<int> kFieldOffset{"Offset"};
constexpr Attribute<std::string> kFieldFormat{"Format"};
constexpr LinkAttribute kFieldParameter{"Parameter"};

// A field whose link gives no parameter shows nothing. Only the first `%s` is replaced: `L=%s`
// with a parameter that shows `10` gives `L=10`. A format without `%s` is ignored and the value
// stands alone.
std::string ValueOf(const Feature& field)
{
    const VQTICkeParm_var parameter = field.GetLink(kFieldParameter);
    if (!parameter) return {};
    std::string format = field.Get(kFieldFormat);
    const std::size_t place = format.find("%s");
    return place == std::string::npos ? parameter->Show() : format.replace(place, 2, parameter->Show());
}

class Text final : public FeatureExtension<VQTIDrwText> {
public:
    VQTUnicodeString GetString() const override
    {
        FeatureList fields = Self().GetChildren(kFields);
        // The loop needs ascending offsets, or `end - taken` would wrap below zero. The sort is
        // stable so that fields at the same offset keep the order of the children.
        std::ranges::stable_sort(fields, {}, [](const Feature* field) { return field->Get(kFieldOffset); });

        const std::string fixed = Self().Get(kString);
        std::string shown;
        std::size_t taken = 0;
        for (const Feature* field : fields) {
            // Offsets count characters while `substr` counts bytes, so the length of the prefix is
            // taken. With the fixed string `ab` and a field at offset 1 showing `7`, `a7` is
            // appended, `taken` becomes 1, and the rest `b` follows after the loop.
            const std::size_t end = FirstCharacters(fixed, std::max(field->Get(kFieldOffset), 0)).size();
            shown += fixed.substr(taken, end - taken) + ValueOf(*field);
            taken = end;
        }
        return shown + fixed.substr(taken);
    }

    void SetString(const VQTUnicodeString& text) override
    {
        // The offsets of the fields refer to the old string, so the fields go with it.
        Self().Unset(kFields.key);
        Self().Set(kString, text);
    }

    HRESULT InsertParameter(int position, const VQTICkeParm_var& parameter, const VQTUnicodeString& format) override
    {
        // Positions start at 1, which puts the field before the first character and is stored as
        // offset 0. The parameter has to be a feature, since the field keeps it as a link.
        if (position < 1 || !Answers<Feature>(parameter)) return E_INVALIDARG;
        const Feature* const field = AddElementWithinBounds(Self(), [&]() -> Feature& {
            Feature& made = Self().CreateChild(kFields, kFieldType);
            made.Set(kFieldOffset, position - 1);
            made.Set(kFieldFormat, format);
            made.SetLink(kFieldParameter, parameter);
            return made;
        });
        return field ? S_OK : E_FAIL;
    }

    int GetLinkCount() const override
    {
        // Fields whose link leads nowhere are not counted.
        return static_cast<int>(std::ranges::count_if(
            Self().GetChildren(kFields), [](const Feature* field) { return field->GetLink(kFieldParameter); }));
    }
};

class SimpleText final : public FeatureExtension<VQTIDrwSimpleText> {
public:
    VQTUnicodeString GetString() const override { return Self().Get(kString); }
    void SetString(const VQTUnicodeString& text) override { Self().Set(kString, text); }
};

const LateTypes kTexts{kAnnotationType, {kTextType, kSimpleTextType}};
const LateTypes kParts{kFeatureType, {kFieldType}};
const ExtensionOf<Text> kText{kTextType};
const ExtensionOf<SimpleText> kSimpleText{kSimpleTextType};

} // namespace

VQTIDrwAnnotation_var CreateText(const IUnknown* owner, ChildAttribute attribute, const VQTUnicodeString& text,
                                 VQTMathPoint2D position, std::string_view type)
{
    // The owner has to be a feature, as the new text becomes its child under `attribute`.
    const Ref<Feature> holder = owner;
    const VQTIDrwAnnotation_var annotation = AddElementWithinBounds(*holder, [&]() -> Feature& {
        Feature& feature = holder->CreateChild(attribute, type);
        feature.Set(kString, text);
        return feature;
    });
    // The result is empty if the element could not be added, and then there is nothing to place.
    if (annotation) annotation->SetPosition(position);
    return annotation;
}

VQTUnicodeString StringOf(const IUnknown* text)
{
    // The full text is asked first, so that the values of its fields are part of the result.
    // Anything that is neither kind gives an empty string.
    if (const VQTIDrwText_var full = text) return full->GetString();
    const VQTIDrwSimpleText_var simple = text;
    return simple ? simple->GetString() : VQTUnicodeString();
}

} // namespace vqt

void VQTTextBasicServices::AdjustForCopy(const IUnknown* text)
{
    if (const VQTIDrwAnnotation_var annotation = text) {
        annotation->SetPositionalLink(nullptr, vqt::PositionalLinkMode::Free);
        annotation->SetOrientationLink(nullptr);
    }
    const VQTIDrwEltWithLeader_var leaders = text;
    // Leaders are numbered from 1. For an element without leaders the count is 0 and the loop does
    // not run.
    for (int number = leaders ? leaders->GetLeaderCount() : 0; number >= 1; --number) {
        const VQTIDrwLeader_var leader = leaders->GetLeader(number);
        leader->SetPositionalLink(nullptr);
        leader->SetOrientationLink(nullptr);
    }
}
