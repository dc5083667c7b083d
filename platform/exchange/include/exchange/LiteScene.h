#pragma once

#include "exchange/LightXml.h"
#include "math/Geometry3D.h"
#include "print/PrintDevice.h"

class VQTDocument;
VQT_HANDLE(VQTIExportTypeManager);

/// Exports documents of one type into one format. It extends the late type "<document type>_<format>".
class VQTIExportTypeManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIExportTypeManager);

    virtual HRESULT ExportData(const VQTUnicodeString& sourcePath, const VQTUnicodeString& targetPath) = 0;
    virtual HRESULT ExportData(VQTDocument* document, const VQTUnicodeString& targetPath) = 0;
};

namespace vqt {

inline constexpr std::string_view kSchemaHost = "http://example.org";

} // namespace vqt

/// Writes a 3D document as a LiteScene file.
class VQTLiteSceneProductExporter {
public:
    /// Without a source the product is empty.
    VQTLiteSceneProductExporter(const VQTDocument* source, std::filesystem::path workingFolder,
                                const std::filesystem::path& directory, const std::filesystem::path& fileName);

    /// Gathers the product. Fails if the working folder does not exist.
    HRESULT ProcessExport();
    /// Fails before `ProcessExport`.
    HRESULT AddRootProductAlternateRepresentation(VQTLightXmlElement content, std::string name, std::string format);
    /// Writes the file. A file that an open document has is refused, and the refusal logged.
    HRESULT FinalizeExport() const;

private:
    const VQTDocument* source_;
    std::filesystem::path workingFolder_;
    std::filesystem::path file_;
    std::optional<VQTLightXmlElement> product_;
};

struct VQTLiteSceneLightGeneratorServices {
    static VQTLightXmlElement CreateLiteScenePlane(std::string name, const VQTMathPlane& plane);
    static VQTLightXmlElement CreateLiteScene2DPoint(std::string name, VQTMathPoint2D point);
};

/// Prints what an image draws as the children of an XML element.
class VQTPrintXMLDevice final : public VQTPrintDevice {
public:
    VQTPrintXMLDevice(VQTLightXmlElement& element, VQTString format) : element_(element), format_(std::move(format)) {}

private:
    void Output(std::span<const vqt::Page> pages, vqt::PrintJob& job) override;
    std::string DescribeTarget() const override { return element_.name; }

    VQTLightXmlElement& element_;
    VQTString format_;
};
