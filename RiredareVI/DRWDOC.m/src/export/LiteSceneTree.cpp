#include "export/LiteSceneTree.h"

#include "VQTDrwViewImageStrategy.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "exchange/LiteScene.h"
#include "exchange/ViewImages.h"
#include "print/PrintImage.h"

#include <cstdio>

namespace {

using Generator = VQTLiteSceneLightGeneratorServices;

constexpr std::string_view kNotExported = "NOT_EXPORT";

/// By the code of `DrwViewType`.
constexpr std::string_view kViewTypeTexts[] = {
    "BACKGROUND", "FRONT",   "LEFT",        "RIGHT",  "TOP",        "BOTTOM", "REAR",       "AUXILIARY",
    "ISOMETRIC",  "SECTION", "SECTION CUT", "DETAIL", kNotExported, "MAIN",   kNotExported, "UNFOLDED",
};

std::string_view TextOf(DrwViewType type)
{
    const auto code = static_cast<std::size_t>(type);
    return code < std::size(kViewTypeTexts) ? kViewTypeTexts[code] : kNotExported;
}

std::string TextOf(double number)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", number);
    return text.data();
}

VQTLightXmlElement NamedElement(std::string tag, const IUnknown& feature)
{
    const VQTIAlias_var alias = &feature;
    return {std::move(tag), {{"name", alias ? alias->GetAlias() : ""}}};
}

std::optional<VQTLightXmlElement> BuildGeometry(const VQTIView& view)
{
    VQTPrintParameters parameters;
    parameters.SetUseImageFormat(true);
    parameters.SetSaveWithImageReferentialKept(true);
    parameters.SetWhitePixel(false);

    VQTDrwViewImageStrategy strategy;
    const VQTPrintImage_var image = VQTDfuPrintToolbox::CreateImageForView(&view, strategy);
    VQTLightXmlElement geometry{"drwg:View2DGeometry"};
    if (!image || !VQTPrintXMLDevice(geometry, "LITESCENE").Print(image, parameters)) return std::nullopt;
    return geometry;
}

std::optional<VQTLightXmlElement> BuildView(const VQTIView& view)
{
    const std::string_view type = TextOf(view.GetViewType());
    std::optional<VQTLightXmlElement> geometry = type == kNotExported ? std::nullopt : BuildGeometry(view);
    if (!geometry) return std::nullopt;

    VQTLightXmlElement element = NamedElement("drwg:DrawingView", view);
    element.children.push_back(*std::move(geometry));
    if (const VQTIGenerSpec_var specification = &view) {
        element.children.push_back(Generator::CreateLiteScenePlane("drwg:Plane", specification->GetProjectionPlane()));
    }
    if (const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(&view)) {
        element.children.push_back(Generator::CreateLiteScene2DPoint("drwg:Position", makeUp->GetPosition()));
        element.AddAttribute("scale", TextOf(makeUp->GetScale()));
        element.AddAttribute("angle", TextOf(makeUp->GetAngle()));
    }
    element.AddAttribute("viewType", std::string(type));
    return element;
}

VQTLightXmlElement BuildSheet(const VQTISheet& sheet)
{
    VQTLightXmlElement element = NamedElement("drwg:DrawingSheet", sheet);
    for (const VQTIView* view : vqt::Select<VQTIView>(sheet.GetViewList())) {
        if (std::optional<VQTLightXmlElement> built = BuildView(*view)) element.children.push_back(*std::move(built));
    }
    return element;
}

} // namespace

std::string DrawingSchemaUri()
{
    return std::string(vqt::kSchemaHost) + "/xsd/LITESCENE/Drawing";
}

VQTLightXmlElement BuildDrawingTree(const VQTIDrawing& drawing, const VQTUnicodeString& name)
{
    VQTLightXmlElement root{"drwg:Drawing",
                            {{"xsi:type", "drwg:DrawingType"},
                             {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                             {"xmlns:drwg", DrawingSchemaUri()},
                             {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                             {"xmlns", std::string(vqt::kSchemaHost) + "/xsd/LITESCENE"},
                             {"name", name},
                             {"id", "0"},
                             {"schemaVersion", "1.0"}}};
    for (const VQTISheet* sheet : vqt::Select<VQTISheet>(drawing.GetSheetList())) {
        if (!sheet->IsDetail()) root.children.push_back(BuildSheet(*sheet));
    }
    return root;
}
