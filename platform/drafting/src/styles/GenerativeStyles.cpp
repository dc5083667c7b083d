#include "StyleFiles.h"
#include "drafting/Generation.h"
#include "model/Feature.h"
#include "runtime/Messages.h"
#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"

#include <charconv>
#include <pugixml.hpp>

namespace vqt {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

struct StyleCache {
    std::map<VQTUnicodeString, std::optional<Parameters>> styles;
};

std::filesystem::path StyleDirectory()
{
    return ResourceDirectory() / "styles";
}

/// An element whose name XML does not allow is a `Node` with that name as an attribute.
void CollectParameters(pugi::xml_node parent, const std::string& prefix, Parameters& parameters)
{
    for (const pugi::xml_node node : parent.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string name = prefix + node.attribute("name").as_string(node.name());
        if (node.text()) parameters.emplace(name, Trim(node.text().get()));
        CollectParameters(node, name + ".", parameters);
    }
}

std::optional<Parameters> ReadStyle(const VQTUnicodeString& name)
{
    // The name can come from a document, and must not lead out of the folder.
    pugi::xml_document file;
    if (name.find('/') != std::string::npos || !file.load_file((StyleDirectory() / name).c_str())) return std::nullopt;
    Parameters parameters;
    CollectParameters(file.document_element(), {}, parameters);
    return parameters;
}

const std::optional<Parameters>& FindStyle(const VQTUnicodeString& name)
{
    const auto [entry, isNew] = SessionLocal<StyleCache>().styles.try_emplace(name);
    if (isNew) entry->second = ReadStyle(name.empty() ? kDefaultStyleName : name);
    return entry->second;
}

std::optional<VQTUnicodeString> FindParameter(const VQTUnicodeString& styleName, std::string_view name)
{
    const std::optional<Parameters>& style = FindStyle(styleName);
    if (!style || !style->contains(name)) return std::nullopt;
    return style->find(name)->second;
}

template <std::size_t Count>
std::optional<std::array<int, Count>> ParseIntegers(const std::optional<VQTUnicodeString>& text)
{
    if (!text) return std::nullopt;
    std::array<int, Count> numbers{};
    std::string_view rest = *text;
    for (int& number : numbers) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) return std::nullopt;
        rest = Trim(rest.substr(end - rest.data()));
    }
    return rest.empty() ? std::optional(numbers) : std::nullopt;
}

std::optional<int> PointSymbolFrom(const std::optional<VQTUnicodeString>& symbol,
                                   const std::optional<VQTUnicodeString>& inherited)
{
    const auto number = ParseIntegers<1>(symbol);
    if (!number || !inherited) return std::nullopt;
    return inherited == "Yes" ? kSymbolOf3DModel : number->front();
}

/// The name lies on the view, which outlasts its result.
class ViewStyle final : public FeatureExtension<VQTIDftGenViewStyle, VQTIDftGenParamAccess> {
public:
    VQTUnicodeString GetStyleName() const override { return View() ? View()->Get(kStyleName) : VQTUnicodeString(); }

    void SetStyleName(const VQTUnicodeString& styleName) override
    {
        selected_.reset();
        if (View() && styleName != GetStyleName()) View()->Set(kStyleName, styleName);
    }

    void RemoveStyle() override { SetStyleName({}); }

    HRESULT SelectStyle(const VQTUnicodeString& styleName) override
    {
        if (!FindStyle(styleName)) return E_INVALIDARG;
        selected_ = styleName;
        return S_OK;
    }

    std::optional<VQTUnicodeString> GetParameter(std::string_view name) const override
    {
        return FindParameter(selected_.value_or(GetStyleName()), name);
    }

private:
    Feature* View() const { return Self().GetParent(); }

    std::optional<VQTUnicodeString> selected_;
};

const ExtensionOf<ViewStyle> kViewStyle{kHlrViewType};

} // namespace

bool AreViewStylesBlocked()
{
    return ReadSetting("DraftingOptions", "DrwPreventGVSUsage", 1) != 0;
}

std::optional<FilletRepresentation> FilletRepresentationNamed(std::string_view text)
{
    constexpr std::array kNames{"None", "Boundaries", "Symbolic", "OriginalEdges", "ProjectedOriginalEdges"};
    const auto found = std::ranges::find(kNames, text);
    return found == kNames.end() ? std::nullopt : std::optional(FilletRepresentation(found - kNames.begin()));
}

std::optional<int> PointSymbolOfStyle(const VQTIDftGenParamAccess& access)
{
    return PointSymbolFrom(access.GetParameter(kPointSymbolParameter),
                           access.GetParameter(kInheritPointSymbolParameter));
}

int DressUpOfStyle(const VQTUnicodeString& styleName, DressUp dressUp)
{
    const auto text = FindParameter(styleName, StorageOf(dressUp).styleParameter);
    if (!text) return 0;
    switch (dressUp) {
    case DressUp::Fillets:
        return static_cast<int>(FilletRepresentationNamed(*text).value_or(FilletRepresentation::None));
    case DressUp::PointSymbol:
        return PointSymbolFrom(text, FindParameter(styleName, kInheritPointSymbolParameter)).value_or(kSymbolOf3DModel);
    default: return text == "Yes";
    }
}

} // namespace vqt

bool VQTDftGVSToolbox::GetUseGVSSetting(const IUnknown* view)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(view);
    return feature && (!feature->Get(vqt::kStyleName).empty() || !vqt::AreViewStylesBlocked());
}

template <class T>
std::optional<T> VQTDftGVSToolbox::GetGVSAttribute(std::string_view name, const VQTIDftGenParamAccess& access)
{
    const std::optional<VQTUnicodeString> text = access.GetParameter(name);
    if constexpr (std::is_same_v<T, VQTUnicodeString>) {
        return text;
    } else if constexpr (std::is_same_v<T, int>) {
        const auto number = vqt::ParseIntegers<1>(text);
        return number ? std::optional(number->front()) : std::nullopt;
    } else {
        return vqt::ParseIntegers<std::tuple_size_v<T>>(text);
    }
}

template std::optional<VQTUnicodeString> VQTDftGVSToolbox::GetGVSAttribute(std::string_view,
                                                                           const VQTIDftGenParamAccess&);
template std::optional<int> VQTDftGVSToolbox::GetGVSAttribute(std::string_view, const VQTIDftGenParamAccess&);
template std::optional<std::array<int, 3>> VQTDftGVSToolbox::GetGVSAttribute(std::string_view,
                                                                             const VQTIDftGenParamAccess&);

std::optional<VQTListValVQTUnicodeString> VQTDftGVSPrivateServices::GetUsableStyles(const VQTDocument* document)
{
    std::error_code error;
    const std::filesystem::directory_iterator files(vqt::StyleDirectory(), error);
    if (!document || error) return std::nullopt;

    VQTListValVQTUnicodeString names;
    for (const std::filesystem::path& file : files) {
        if (file.extension() == vqt::kStyleExtension && vqt::FindStyle(file.filename())) names.Append(file.stem());
    }
    std::ranges::sort(names);
    return names;
}
