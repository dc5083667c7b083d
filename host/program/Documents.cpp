/*
 * Opens, saves and exports documents through the session. Problems are noted in the session or the
 * system log, so every operation here is followed by CheckSession, which turns the first one into
 * an exception.
 */
#include "program/Documents.h"

#include "dialog/Notify.h"
#include "exchange/Conversion.h"
#include "exchange/LiteScene.h"
#include "model/Session.h"
#include "print/PrintDevice.h"
#include "runtime/Log.h"

namespace host {

void CheckSession()
{
    // Session errors come before the log. When there is one, the log is not taken and keeps its
    // entries.
    if (const auto errors = VQTSession::GetPtrSession()->TakeErrors(); !errors.empty())
        throw Failure(errors.front().GetNLSMessage());
    if (const auto log = vqt::TakeSystemLog(); !log.empty()) throw Failure(std::string(vqt::Trim(log.front().text)));
}

VQTDocument_var OpenDrawing(const std::filesystem::path& file)
{
    VQTDocument_var document;
    VQTSession::GetPtrSession()->Open(file, document);
    CheckSession();
    // Checked after the session's errors, so that a file that failed to open is reported with its
    // own cause.
    if (!vqt::Answers<VQTIDataObject>(document)) throw Failure(file.string() + " is not a drawing.");
    return document;
}

void Save(VQTDocument& document, const std::filesystem::path& file)
{
    VQTSession::GetPtrSession()->SaveAs(document, file);
    CheckSession();
}

std::vector<std::filesystem::path> Export(VQTDocument& drawing, const std::filesystem::path& file)
{
    // The extension comes with its dot, so "a.svg" gives "svg". Without one, substr(1) on an empty
    // string would throw.
    const std::string extension = file.has_extension() ? file.extension().string().substr(1) : "";
    const VQTIDataObject_var data = &drawing;
    // Both the drawing's data object and a converter must know the format. This is settled before
    // converting, since ConvertTo would not tell.
    if (!data->SelectFormat(extension) || !vqt::Answers<VQTIConvert>(vqt::Make<VQTObject>(extension))) {
        throw Failure("There is no converter for the extension of " + file.string() + '.');
    }

    // Whoever names the output on a command line expects it to be replaced.
    if (extension == "pdf") vqt::QueueAnswer(vqt::Answer::Yes);
    const VQTSaveAsTarget target{file};
    data->ConvertTo(extension, &target);
    // Comes before the jobs are counted, so that a noted problem is reported rather than a lack of
    // sheets.
    CheckSession();

    // Converters return no status. A catalogue is saved, and reports its failures; everything else is printed.
    if (extension == "catalog") return {file};
    std::vector<std::filesystem::path> files;
    for (const vqt::PrintJob& job : vqt::TakePrintJobs()) files.push_back(job.file);
    if (files.empty()) throw Failure("The drawing has no sheet to write to " + file.string() + '.');
    return files;
}

void ExportLiteScene(VQTDocument& drawing, const std::filesystem::path& file)
{
    // The exporter is found by name: the document's type followed by "_litescene".
    const VQTIExportTypeManager_var exporter = vqt::Make<VQTObject>(std::string(drawing.IsA()) + "_litescene");
    if (FAILED(exporter->ExportData(&drawing, file))) throw Failure("Cannot export " + file.string() + '.');
    CheckSession();
}

} // namespace host
