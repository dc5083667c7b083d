/*
 * Builds an XML tree from a 3D document or from printed pages, with numbers written as text
 * separated by blanks. The exporter works in steps: `ProcessExport` gathers the product, alternate
 * representations may then be added to it, and `FinalizeExport` writes the file. Until the first
 * step has succeeded, the other two fail. The print device takes another way: it lets each page
 * draw into a painter that appends an element for each thing drawn.
 */
#include "exchange/LiteScene.h"

#include "mechanical/Part.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Session.h"
#include "print/Page.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "visualisation/Painter.h"

namespace {

void AppendNumbers(std::string& text, std::span<const double> numbers)
{
    // The blank depends on the text so far, so repeated calls continue one list: 1 and 2, then 3,
    // end up with single blanks between them and none in front.
    for (const double number : numbers) text.append(text.empty() ? "" : " ").append(vqt::FormatNumber(number));
}

/// Points and vectors as their coordinates, separated by blanks.
template <std::ranges::range Items>
std::string CoordinatesOf(const Items& items)
{
    std::string text;
    // Reads each item's memory as plain reals, so the item may consist of nothing else. The points
    // (1, 2) and (3, 4) become four numbers in a row, with no mark between points.
    for (const auto& item : items)
        AppendNumbers(text, std::bit_cast<vqt::RealsOf<std::ranges::range_value_t<Items>>>(item));
    return text;
}

// Treats a single point or vector as a range of one, so both are written alike.
template <vqt::AllReals Item>
std::string CoordinatesOf(const Item& item)
{
    return CoordinatesOf(std::span(&item, 1));
}

class XmlPainter final : public vqt::Painter {
public:
    explicit XmlPainter(VQTLightXmlElement& parent) : parent_(parent) {}

    void Stroke(std::span<const VQTMathPoint2D> points, const vqt::Pen& pen) override
    {
        AddStroked("Polyline", pen).AddAttribute("points", CoordinatesOf(points));
    }

    void StrokeArc(const vqt::Arc2D& arc, const vqt::Pen& pen) override
    {
        VQTLightXmlElement& element = AddStroked("Arc", pen);
        element.AddAttribute("centre", CoordinatesOf(arc.centre));
        element.AddAttribute("radius", vqt::FormatNumber(arc.radius));
        element.AddAttribute("start", vqt::FormatNumber(arc.startAngle));
        element.AddAttribute("end", vqt::FormatNumber(arc.endAngle));
    }

    void Fill(std::span<const vqt::Contour> contours, vqt::Rgb colour) override
    {
        // All contours of one fill stay together as children of a single area.
        VQTLightXmlElement& element = Add("Area", colour);
        for (const vqt::Contour& contour : contours)
            element.children.push_back({"Contour", {{"points", CoordinatesOf(contour)}}});
    }

    void Write(const vqt::TextRun& run) override
    {
        VQTLightXmlElement& element = Add("Text", run.colour);
        element.AddAttribute("anchor", CoordinatesOf(run.anchor));
        element.AddAttribute("height", vqt::FormatNumber(run.height));
        element.AddAttribute("angle", vqt::FormatNumber(run.angle));
        // Stored as it is; special characters are escaped when the tree is turned into text.
        element.value = run.text;
    }

private:
    VQTLightXmlElement& Add(std::string name, vqt::Rgb colour)
    {
        const std::string channels =
            std::to_string(colour.red) + ' ' + std::to_string(colour.green) + ' ' + std::to_string(colour.blue);
        // The reference points into the parent's list and holds only until the next element is
        // added there, so each caller completes its element first.
        return parent_.children.emplace_back(VQTLightXmlElement{std::move(name), {{"colour", channels}}});
    }

    VQTLightXmlElement& AddStroked(std::string name, const vqt::Pen& pen)
    {
        VQTLightXmlElement& element = Add(std::move(name), pen.colour);
        element.AddAttribute("width", vqt::FormatNumber(pen.width));
        std::string dashes;
        AppendNumbers(dashes, pen.dashes);
        // A pen without dashes gets no such attribute, rather than an empty one.
        if (!dashes.empty()) element.AddAttribute("dashes", std::move(dashes));
        return element;
    }

    VQTLightXmlElement& parent_;
};

VQTLightXmlElement ProductOf(const VQTDocument* source)
{
    // Without a source the name is empty and no shapes are listed, so the bare product is returned
    // below.
    VQTLightXmlElement product{"Product", {{"name", source ? source->DisplayName() : ""}}};
    const auto shapes =
        source && source->GetRoot() ? source->GetRoot()->ListMembers<VQTIShape3D>() : vqt::List<VQTIShape3D_var>();
    if (shapes.IsEmpty()) return product;

    // The first shape is the part or the root product, and holds the others.
    shapes[1]->LoadParts();
    for (const VQTIShape3D::PlacedEdge& placed : shapes[1]->GetPlacedEdges()) {
        // The placement is applied before tessellation, so edges from different components share
        // one coordinate system. They are written side by side, without the structure of the
        // assembly.
        const vqt::Curve3D curve = vqt::Transformed(placed.edge->GetCurve(), placed.position);
        product.children.push_back({"Edge", {{"points", CoordinatesOf(vqt::Tessellate(curve))}}});
    }
    return product;
}

} // namespace

VQTLiteSceneProductExporter::VQTLiteSceneProductExporter(const VQTDocument* source, std::filesystem::path workingFolder,
                                                         const std::filesystem::path& directory,
                                                         const std::filesystem::path& fileName)
    : source_(source), workingFolder_(std::move(workingFolder)), file_(directory / fileName)
{}

HRESULT VQTLiteSceneProductExporter::ProcessExport()
{
    // The error code keeps a failing file system query from throwing; it then counts as a missing
    // folder.
    if (std::error_code ignored; !std::filesystem::is_directory(workingFolder_, ignored)) return E_FAIL;
    // Replaces any earlier product, so calling this again drops the representations added since.
    product_ = ProductOf(source_);
    return S_OK;
}

HRESULT VQTLiteSceneProductExporter::AddRootProductAlternateRepresentation(VQTLightXmlElement content, std::string name,
                                                                           std::string format)
{
    if (!product_) return E_FAIL;
    VQTLightXmlElement representation{"AlternateRepresentation",
                                      {{"name", std::move(name)}, {"format", std::move(format)}}};
    // The content is wrapped in an element of its own, beside the product's edges, which remain.
    representation.children.push_back(std::move(content));
    product_->children.push_back(std::move(representation));
    return S_OK;
}

HRESULT VQTLiteSceneProductExporter::FinalizeExport() const
{
    if (!product_) return E_FAIL;
    // The product is copied into the root element, so the exporter keeps it and can write again.
    // An element without a name anywhere in the tree, added content included, makes this fail.
    const auto xml =
        VQTLightXmlParser::GetXml({.name = "LiteScene",
                                   .attributes = {{"xmlns", std::string(vqt::kSchemaHost) + "/xsd/LITESCENE"}},
                                   .children = {*product_}});
    if (!xml) return E_FAIL;
    // Asked before the file is touched, so a refused export leaves the existing file alone.
    if (const std::optional<std::string> refusal = VQTSession::GetPtrSession()->RefusalToWrite(file_)) {
        VQTSysLogError("Cannot export to " + file_.string() + ": " + *refusal);
        return E_FAIL;
    }
    // A result that converts to true stands for an error here.
    return vqt::WriteFileAtomically(file_, *xml) ? E_FAIL : S_OK;
}

VQTLightXmlElement VQTLiteSceneLightGeneratorServices::CreateLiteScenePlane(std::string name, const VQTMathPlane& plane)
{
    // The name becomes the element's tag, so an empty one would make the later export fail.
    return {std::move(name),
            {{"origin", CoordinatesOf(plane.origin)},
             {"first", CoordinatesOf(plane.first)},
             {"second", CoordinatesOf(plane.second)}}};
}

VQTLightXmlElement VQTLiteSceneLightGeneratorServices::CreateLiteScene2DPoint(std::string name, VQTMathPoint2D point)
{
    return {std::move(name), {{"x", vqt::FormatNumber(point.x)}, {"y", vqt::FormatNumber(point.y)}}};
}

void VQTPrintXMLDevice::Output(std::span<const vqt::Page> pages, vqt::PrintJob& job)
{
    job.format = format_;
    // One painter serves all pages: what they draw lands in the same element, in page order,
    // without a mark where a page ends. Children that the element already has are kept. The device
    // only refers to the element, which must therefore outlive it.
    XmlPainter painter(element_);
    for (const vqt::Page& page : pages) page.Paint(painter);
}
