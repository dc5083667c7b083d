/*
 * Handles a view's name, framing and free properties, and measures what the view paints. The name
 * is held twice, as the view's alias and as three part texts that a formula joins into that alias,
 * so `SetAlias` writes both. Measuring walks the view's visualized children and adds up their
 * boxes, without building reps where a result can do without them.
 */
#include "drafting/ViewProperties.h"

#include "drafting/Generation.h"
#include "drafting/HlrContent.h"
#include "drafting/ViewEvents.h"
#include "drafting/ViewVisu.h"
#include "model/Feature.h"
#include "model/Knowledge.h"
#include "sketcher/Sketch.h"
#include "visualisation/Paint.h"
#include "visualisation/PathElement.h"
#include "visualisation/Unfolding.h"
#include "visualisation/Visu.h"

VQT_DEFINE_PLATFORM_CLASS(VQTModifyViewFrameStatus, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyFramingDefinition, VQTModify);

namespace vqt {
namespace {

constexpr std::string_view kViewNameType = "ViewName";
constexpr ChildAttribute kNameParameter{"Name"};
/// The texts behind the parameters of `VQTIDftViewName::kPartKeys`.
constexpr std::array<AttributeKey, 3> kPartTexts{"PrefixText", "IdentText", "SuffixText"};

constexpr Attribute<bool> kFramingActive{"FramingActive"};
constexpr Attribute<std::vector<VQTMathPoint2D>> kFramingProfile{"FramingProfile"};

void SetPrefixOnly(Feature& name, const VQTUnicodeString& prefix)
{
    // Identifier and suffix are cleared too, or they would be joined to the new name: the parts
    // "Front", "A", "x" become "Plan" and two unset texts when the alias is set to "Plan".
    for (const AttributeKey key : kPartTexts) name.Unset(key);
    name.SetValue(kPartTexts.front(), prefix);
}

class ViewName final : public FeatureExtension<VQTIDftViewName> {
public:
    VQTICkeParm_var GetPart(AttributeKey key) const override { return Self().GetFeature(key); }
    VQTICkeParm_var GetNameParameter() const override { return Self().GetChild(kNameParameter); }
};

class ViewAlias final : public FeatureExtension<VQTIAlias> {
public:
    VQTUnicodeString GetAlias() const override { return Self().Get(kAlias); }

    void SetAlias(const VQTUnicodeString& alias) override
    {
        Self().Set(kAlias, alias);
        // A view without a name feature has the alias alone.
        if (Feature* const name = Self().GetChild(kNameFeature)) SetPrefixOnly(*name, alias);
    }
};

class ViewProperties final : public FeatureExtension<VQTIDftFramingDefinition, VQTIProperty> {
public:
    bool IsFramingActive() const override { return Self().Get(kFramingActive); }
    void SetFramingActive(bool active) override { Self().Set(kFramingActive, active); }
    std::vector<VQTMathPoint2D> GetProfile() const override { return Self().Get(kFramingProfile); }

    HRESULT SetProfile(const std::vector<VQTMathPoint2D>& corners) override
    {
        // Fewer than three corners enclose no area; the earlier profile then stays.
        if (corners.size() < 3) return E_INVALIDARG;
        Self().Set(kFramingProfile, corners);
        return S_OK;
    }

    std::optional<short> GetProperty(std::string_view name) const override { return Self().Find(Property(name)); }
    void SetProperty(std::string_view name, short value) override { Self().Set(Property(name), value); }

private:
    static Attribute<short> Property(std::string_view name)
    {
        // The prefix keeps callers' names apart from the view's own attributes: "Locked" is stored
        // as "Property.Locked" and leaves the lock alone.
        return {AttributeKey::Named(std::string("Property.").append(name))};
    }
};

const LateTypes kTypes{kFeatureType, {kViewNameType}};
const LateTypes kAnnotationViews{"View", {kAnnotationViewType}};
const ExtensionOf<ViewName> kViewName{kViewNameType};
const ExtensionOf<ViewAlias> kViewAlias(kViewTypes);
const ExtensionOf<ViewProperties> kViewProperties(kViewTypes);

} // namespace

VQTIDftViewName_var NameFeatureOf(const IUnknown* view)
{
    const Feature* const feature = As<Feature>(view);
    return feature ? feature->GetChild(kNameFeature) : nullptr;
}

void CreateNameFeature(Feature& view)
{
    Feature& name = view.CreateChild(kNameFeature, kViewNameType);
    // Sets the alias to what it already is, for the sake of the part texts. The name feature has
    // to exist by now, as `SetAlias` looks for it, and the formula must come later, so that it
    // starts from parts that hold the name.
    VQTIAlias_var(&view)->SetAlias(view.Get(kAlias));

    const auto createPart = [&name](std::size_t index) {
        const AttributeKey key = VQTIDftViewName::kPartKeys[index];
        Feature& part = CreateParameter(name, {key}, key.GetName(), ParameterType::Text);
        // Key and text go by the same index, so `kPartKeys` and `kPartTexts` have to keep the same
        // order.
        BindParameter(part, name, kPartTexts[index]);
        return &part;
    };
    Feature& whole = CreateParameter(name, kNameParameter, "Name", ParameterType::Text);
    // Bound to the view and not to the name feature, so the formula's outcome becomes the alias.
    BindParameter(whole, view, kAlias.key);
    // Braces evaluate from left to right, so the parts are created in the order prefix,
    // identifier, suffix.
    CreateFormula(name, {VQTIDftViewName::kFormulaKey}, whole, {createPart(0), createPart(1), createPart(2)}, " ");
}

} // namespace vqt

void VQTDbuNamingToolbox::CorrectViewName(const VQTPathElement& path)
{
    const vqt::Feature* const view = vqt::As<vqt::Feature>(path.GetLeaf());
    // Only a blank name is replaced; one of spaces alone counts as blank. A view without a parent
    // is left as it is, since there are no siblings to tell a new name from.
    if (!view || !view->GetParent() || !vqt::Trim(view->Get(vqt::kAlias)).empty()) return;
    VQTIAlias_var(view)->SetAlias(vqt::UnusedAlias("View", view->GetParent()->GetChildren()));
}

namespace {

/// A result of plain draw items, which no window has shown, is measured without a rep for each of its many edges.
bool IsMeasuredWithoutReps(const IUnknown* element)
{
    const VQTIHlrView_var result = element;
    const VQTIHlrViewContent_var content = element;
    const VQTI2DGeoVisu_var visu = element;
    // `GiveRep` asks for a rep that is already there and builds none; if there is one, measuring
    // it is the shorter way.
    return result && content && !result->HasNoResult() && content->IsInDrawItemMode() &&
           content->GetFurtherElements().IsEmpty() && content->GetDrawItemModeElements().IsEmpty() &&
           vqt::IsShownByItsProperties(element) && !(visu && visu->GiveRep());
}

VQTMathBox2D PaintedBoxOf(const IUnknown* element, const VQT3x3Matrix& toSheet, vqt::UnfoldingBudget& budget)
{
    if (IsMeasuredWithoutReps(element)) return VQTIHlrView_var(element)->GetPaintedBox(toSheet);
    // Hidden elements come this way too, as do results with further elements, which
    // `GetPaintedBox` would not count.
    VQTRep* const rep = vqt::RepOf(element);
    return rep ? vqt::PaintedBox(*rep, toSheet, &budget) : VQTMathBox2D{};
}

} // namespace

std::optional<VQTMathBox2D> VQTDfsBoundsToolbox::ComputeViewVisuBounds(const IUnknown* object)
{
    const VQTIView_var view = object;
    // Nullopt means that the object is no view; a view that paints nothing gives an empty box.
    if (!view) return std::nullopt;

    // Measured on the sheet, where texts, arrows and markers have their size, whether the view itself shows or not.
    const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
    const VQT3x3Matrix toSheet = makeUp ? makeUp->GetTransformation() : VQT3x3Matrix{};
    // From then on the make-up tells the view's content of a new placement, so that the reps built here follow it.
    if (makeUp) vqt::FollowPlacementOf(makeUp);
    // The view's elements are one walk, as they are in the view's rep.
    vqt::UnfoldingBudget budget;
    // The one budget is shared by all elements, so what one of them uses up is no longer there for
    // the next.
    VQTMathBox2D box;
    for (const VQTBaseUnknown_var& element : vqt::VisualizedChildrenOf(view))
        box.Add(PaintedBoxOf(element, toSheet, budget));
    return box;
}
