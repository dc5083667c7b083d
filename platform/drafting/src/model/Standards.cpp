/*
 * Reads the drafting standards from an XML resource and applies them to drawings and sheets. The
 * file is read once, at the first call of AvailableStandards, and the lookups return pointers into
 * that one list. A drawing stores only the name and version of its standard; StandardOf goes from
 * an element to its container and finds the contents by that name. Importing a standard or
 * applying a style then changes what the sheets take from it. Layers and filters come from a
 * separate file, named by the caller.
 */
#include "drafting/Standards.h"

#include "drafting/Drawing.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ViewPositioning.h"
#include "model/Container.h"
#include "model/Document.h"
#include "runtime/Messages.h"
#include "visualisation/Layers.h"

#include <pugixml.hpp>

namespace vqt {
namespace {

// Records which style was applied last; setting a format or projection method directly does not
// alter it.
constexpr Attribute<std::string> kStyleName{"StyleName"};

SheetStyle ReadSheetStyle(pugi::xml_node style)
{
    const auto says = [&](const char* attribute, std::string_view value) {
        return style.attribute(attribute).value() == value;
    };
    // The file gives whole tenths of a millimetre, which read the same in every locale.
    const auto length = [&](const char* attribute) { return style.attribute(attribute).as_int() / 10.0; };
    // Lengths of 2100 and 2970 in the file become 210.0 and 297.0. A missing length reads as 0,
    // which SetFormat refuses later. Any orientation other than "portrait" means landscape, and
    // any projection other than "third" means first angle.
    return {.name = style.attribute("name").value(),
            .format = {style.attribute("format").value(),
                       {length("short"), length("long")},
                       says("orientation", "portrait") ? SheetOrientation::Portrait : SheetOrientation::Landscape},
            .projectionMethod =
                says("projection", "third") ? ProjectionMethod::ThirdAngle : ProjectionMethod::FirstAngle};
}

// If the file cannot be opened, the document stays empty and so does the list; callers must be
// ready for having no standard at all.
std::vector<Standard> ReadStandards()
{
    pugi::xml_document file;
    file.load_file((ResourceDirectory() / "standards" / "drafting.xml").c_str());
    std::vector<Standard> standards;
    for (const pugi::xml_node element : file.child("standards").children("standard")) {
        Standard standard{element.attribute("name").value(), element.attribute("version").as_int()};
        for (const pugi::xml_node style : element.children("sheet"))
            standard.sheetStyles.push_back(ReadSheetStyle(style));
        for (const pugi::xml_node line : element.children("line")) {
            // A width of 350 in the file becomes 0.35.
            standard.lineWidths.Append(line.attribute("micrometres").as_int() / 1000.0);
        }
        // Keeps the rule that every listed standard has at least one sheet style. The calls to
        // sheetStyles.front() elsewhere rely on it without testing.
        if (!standard.sheetStyles.empty()) standards.push_back(std::move(standard));
    }
    return standards;
}

VQTListValVQTUnicodeString StandardNames()
{
    VQTListValVQTUnicodeString names;
    for (const Standard& standard : AvailableStandards()) names.Append(standard.name);
    return names;
}

class DrawingStandard final : public ContainerExtension<VQTIDftStandardManager> {
public:
    // A container without a stored standard gives an empty name here and version 0 below.
    VQTUnicodeString GetStandardName() const override { return Stored() ? Stored()->Get(kAlias) : ""; }
    int GetStandardVersion() const override { return Stored() ? Stored()->Get(kStandardVersion) : 0; }
    VQTListValVQTUnicodeString GetAvailableStandards() const override { return StandardNames(); }

    // The sheets' methods are noted first, since for a sheet without its own method the answer
    // changes as soon as the new name is stored. An unknown name or a container with no stored
    // standard fails before anything is written.
    HRESULT ImportStandard(const VQTUnicodeString& name) override
    {
        const Standard* const standard = FindStandard(name);
        if (!standard || !Stored()) return E_FAIL;
        // A sheet whose method was never set projects as the standard does.
        const std::vector<std::pair<VQTISheet_var, ProjectionMethod>> methods = MethodsOfSheets();
        Stored()->Set(kAlias, standard->name);
        Stored()->Set(kStandardVersion, standard->version);
        // Every sheet is passed on, together with the method it had before; for one with a method
        // of its own, the old and the new are the same.
        for (const auto& [sheet, previous] : methods) FollowProjectionMethod(sheet, previous);
        return S_OK;
    }

private:
    Feature* Stored() const { return Self().FindFeature(kStandardType); }

    std::vector<std::pair<VQTISheet_var, ProjectionMethod>> MethodsOfSheets() const
    {
        std::vector<std::pair<VQTISheet_var, ProjectionMethod>> methods;
        for (const std::string_view type : kSheetTypes) {
            for (const VQTISheet_var& sheet : Select<VQTISheet>(Self().GetFeaturesOfKind(type)))
                methods.emplace_back(sheet, sheet->GetProjectionMethod());
        }
        return methods;
    }
};

class DocumentStandards final : public DocumentExtension<VQTIStandardManager> {
public:
    VQTListValVQTUnicodeString GetStandardNames() const override { return StandardNames(); }

    HRESULT LoadLayersAndFilters(std::string_view fileName) override
    {
        // Asks this same document for its layer interface; null if it has none.
        const VQTILayersAndFilters_var target = this;
        pugi::xml_document file;
        if (!target || !file.load_file((ResourceDirectory() / "standards" / fileName).c_str())) return E_FAIL;

        VQTListPtrVQTLayer layers;
        for (const pugi::xml_node layer : file.document_element().children("layer")) {
            layers.Append(Make<VQTLayer>(layer.attribute("number").as_int(), layer.attribute("name").value(),
                                         layer.attribute("comment").value()));
        }
        VQTListPtrVQTLayersFilter filters;
        for (const pugi::xml_node filter : file.document_element().children("filter")) {
            filters.Append(Make<VQTLayersFilter>(filter.attribute("name").value(), filter.attribute("layers").value()));
        }
        // Both lists are complete before either is set, so a file that fails to load leaves the
        // present layers and filters alone. The new lists replace the old ones, even when they are
        // empty.
        target->SetListOfLayers(std::move(layers));
        target->SetListOfFilters(std::move(filters));
        return S_OK;
    }
};

const LateTypes kTypes{kFeatureType, {kStandardType}};
const ExtensionOf<DrawingStandard> kDrawingStandard(kDraftingContainerTypes);
const ExtensionOf<DocumentStandards> kDocumentStandards{"VQTDocument"};

} // namespace

const SheetStyle* Standard::FindSheetStyle(std::string_view styleName) const
{
    const auto found = std::ranges::find(sheetStyles, styleName, &SheetStyle::name);
    return found == sheetStyles.end() ? nullptr : &*found;
}

// Searches by the name of the format, not of the style. Where several styles share a format name,
// the first one counts.
const VQTDrwStdSheetFormat* Standard::FindSheetFormat(std::string_view formatName) const
{
    const auto found = std::ranges::find(sheetStyles, formatName,
                                         [](const SheetStyle& style) -> std::string_view { return style.format.name; });
    return found == sheetStyles.end() ? nullptr : &found->format;
}

const std::vector<Standard>& AvailableStandards()
{
    // Initialised once, even if several threads call at the same time, and not changed afterwards.
    // Pointers and references into the list therefore stay valid, and an edited file takes effect
    // only in a new process.
    static const std::vector<Standard> standards = ReadStandards();
    return standards;
}

const Standard* FindStandard(std::string_view name)
{
    const auto found = std::ranges::find(AvailableStandards(), name, &Standard::name);
    return found == AvailableStandards().end() ? nullptr : &*found;
}

const Standard* StandardOf(const IUnknown* element)
{
    const VQTISpecObject_var feature = element;
    // A feature is answered for by its container; anything else is asked directly, so a container
    // may be passed too. The result is null if the stored name is not among the available
    // standards.
    const VQTIDftStandardManager_var manager = feature ? feature->GetFeatContainer().Get() : element;
    return manager ? FindStandard(manager->GetStandardName()) : nullptr;
}

} // namespace vqt

// Takes the wanted name, then the fallback, then the first standard in the file. With A and B
// available, wanting C with fallback B gives B, and wanting C with fallback D gives A. There is no
// value only when no standard was read.
std::optional<VQTUnicodeString> VQTDftStandardToolbox::GetBestAvailableStandard(std::string_view wanted,
                                                                                std::string_view fallback)
{
    for (const std::string_view name : {wanted, fallback}) {
        if (vqt::FindStandard(name)) return VQTUnicodeString(name);
    }
    if (vqt::AvailableStandards().empty()) return std::nullopt;
    return vqt::AvailableStandards().front().name;
}

HRESULT VQTDftStandardToolbox::ApplyStyle(const IUnknown* element, std::string_view styleType,
                                          std::string_view styleName)
{
    const VQTISheet_var sheet = element;
    const VQTIDftSheetFormat_var format = element;
    // Only sheet styles exist here, and the element must answer both as a sheet and as a sheet
    // format.
    if (styleType != "Sheet" || !sheet || !format) return E_INVALIDARG;
    const vqt::Standard* const standard = vqt::StandardOf(sheet);
    const vqt::SheetStyle* const style = standard ? standard->FindSheetStyle(styleName) : nullptr;
    // The style is looked up before the first change, so an unknown name leaves the sheet as it
    // was.
    if (!style) return E_FAIL;

    vqt::Ref<vqt::Feature>(sheet)->Set(vqt::kStyleName, style->name);
    // This sets the method on the sheet itself, which from then on keeps it when the drawing takes
    // another standard.
    sheet->SetProjectionMethod(style->projectionMethod);
    return format->SetFormat(style->format);
}

VQTUnicodeString VQTDftStandardToolbox::GetStyleName(const IUnknown* element)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(element);
    return feature ? feature->Get(vqt::kStyleName) : "";
}

// The first sheet style listed for a standard is its default.
std::optional<VQTDrwStdSheetFormat> VQTDfsFormatManagementToolbox::GetDefaultFormatForSheet(const IUnknown* sheet)
{
    const vqt::Standard* const standard = vqt::StandardOf(sheet);
    return standard ? std::optional(standard->sheetStyles.front().format) : std::nullopt;
}

void VQTFormat::OpenSession()
{
    // The result is dropped on purpose: the call makes the file be read now instead of at the
    // first lookup.
    vqt::AvailableStandards();
}
