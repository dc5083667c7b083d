#include "VQTDrawing_LITESCENEImpl.h"

#include "exchange/DocumentLock.h"
#include "export/GeneratedViews.h"
#include "export/LiteSceneTree.h"
#include "model/Document.h"
#include "model/Session.h"
#include "runtime/Environment.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"

#include <clocale>
#include <ctime>
#include <iostream>
#include <unistd.h>

VQT_DEFINE_CLASS(VQTDrawing_LITESCENEImpl, InterfaceExtension, VQTIExportTypeManager, "VQTDrawing_litescene");
VQT_REGISTER_BOA(VQTIExportTypeManager, VQTDrawing_LITESCENEImpl);

using vqt::Assertion;

namespace {

constexpr std::size_t kInitialStreamCapacity = 1024;

/// Only the first of the documents that the views show is exported. The views' documents are loaded, view by view,
/// until one is found.
const VQTDocument* LoadSourceDocument(const VQTDocument& document)
{
    for (VQTIDftGenViewLinks* links : ListViewLinks(&document)) {
        links->LoadLinkedDocuments();
        if (const VQTDocument* const source = vqt::DocumentOf(links->GetPointedObject())) return source;
    }
    return nullptr;
}

/// Closes, when the scope ends, the documents opened in it, the last opened first.
auto ClosingWhatOpens()
{
    return vqt::ScopeExit([earlier = VQTSession::GetPtrSession()->ListDocuments()] {
        const vqt::List<VQTDocument_var> open = VQTSession::GetPtrSession()->ListDocuments();
        for (int position = open.Size(); position >= 1; --position) {
            if (!earlier.Contains(open[position])) VQTDocumentServices::Remove(*open[position]);
        }
    });
}

std::filesystem::path CreateWorkingFolder()
{
    std::error_code ignored;
    const char* const chosen = VQTGetEnv("VQTTemp");
    const std::filesystem::path folder =
        (chosen ? chosen : std::filesystem::temp_directory_path(ignored)) /
        ("LiteSceneExport_" + std::to_string(getpid()) + std::to_string(std::time(nullptr)));
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

auto UseCLocale()
{
    // Copied, because the next call overwrites the text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    return vqt::ScopeExit([previous] { std::setlocale(LC_ALL, previous.c_str()); });
}

std::optional<std::string> Encode(const VQTLightXmlElement& tree)
{
    std::optional<std::string> xml = VQTLightXmlParser::GetXml(tree);
    if (!xml) return std::nullopt;

    const VQTLiteSceneByteArrayInputStream input(*std::move(xml));
    VQTLiteSceneByteArrayOutputStream output(kInitialStreamCapacity);
    if (SUCCEEDED(VQTBinaryXmlCodec::Encode(input, DrawingSchemaUri(), output))) return output.GetBytes();

    const vqt::Ref<VQTError> error = VQTError::VQTGetLastError();
    std::cerr << "XMLParser call has failed:\n" << (error ? error->GetNLSMessage() : "") << '\n';
    VQTError::VQTCleanLastError();
    return std::nullopt;
}

VQTLightXmlElement CarrierOf(std::string encodedDrawing)
{
    VQTLightXmlElement carrier{"SpecificExtension", {{"name", "Drawing"}}};
    carrier.children.push_back({.name = "AssociatedData", .value = std::move(encodedDrawing)});
    return carrier;
}

bool Export(const VQTDocument& document, const std::filesystem::path& target)
{
    const VQTIDrawing_var drawing = vqt::DrawingOf(&document);
    if (!drawing) return false;
    // What the views are generated from, and the parts that it places, are opened for the export only.
    const auto closing = ClosingWhatOpens();
    const VQTDocument* const source = LoadSourceDocument(document);
    const std::filesystem::path workingFolder = CreateWorkingFolder();

    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(target, error);
    if (error || file.empty()) return false;

    const auto locale = UseCLocale();
    VQTLiteSceneProductExporter exporter(source, workingFolder, file.parent_path(), file.filename());
    if (FAILED(exporter.ProcessExport())) return false;
    std::optional<std::string> encoded = Encode(BuildDrawingTree(*drawing, document.DisplayName()));
    return encoded &&
           SUCCEEDED(
               exporter.AddRootProductAlternateRepresentation(CarrierOf(*std::move(encoded)), "DRAWING", "DRAWING")) &&
           SUCCEEDED(exporter.FinalizeExport());
}

HRESULT Checked(HRESULT result, std::string_view failure, std::source_location where = std::source_location::current())
{
    if (FAILED(result)) vqt::AssertionFailed(Assertion::BoolIsFalse, failure, where);
    return result;
}

} // namespace

HRESULT VQTDrawing_LITESCENEImpl::ExportData(VQTDocument* document, const VQTUnicodeString& targetPath)
{
    return Checked(document && Export(*document, targetPath) ? S_OK : E_FAIL, "internal error");
}

HRESULT VQTDrawing_LITESCENEImpl::ExportData(const VQTUnicodeString& sourcePath, const VQTUnicodeString& targetPath)
{
    VQTDocument_var document;
    const HRESULT opened = VQTDocumentServices::OpenDocument(sourcePath, document);
    if (FAILED(opened) || !document) return vqt::AssertionFailed(Assertion::BoolIsFalse);
    if (FAILED(VQTLockDocument(*document))) return vqt::AssertionFailed(Assertion::BoolIsFalse);

    const HRESULT exported = Checked(ExportData(document.Get(), targetPath), "Export failed");
    HRESULT tidied = Checked(VQTUnLockDocument(*document), "Unable to unlock the doc");
    if (opened == S_OK) tidied = Checked(VQTDocumentServices::Remove(*document), "Unable to remove the doc");
    return FAILED(exported) ? exported : tidied;
}
