#include "print/PrintDevice.h"

#include "Writers.h"
#include "model/Session.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"

using vqt::PrintFailure;

namespace {

using Entries = std::vector<VQTPrintMultiPageImage::Entry>;

constexpr const char* kApplicationName = "VQT Drafting";
constexpr std::string_view kCgmVersion1Profile = "OVRIN Mk1";

struct PrintService {
    std::vector<VQTPrinter> printers;
    VQTPrintParameters defaults;
    std::vector<vqt::PrintJob> jobs;
};

PrintService& Service()
{
    return vqt::SessionLocal<PrintService>();
}

void Record(vqt::PrintJob job)
{
    constexpr std::size_t kJobsKept = 64;
    std::vector<vqt::PrintJob>& jobs = Service().jobs;
    if (jobs.size() == kJobsKept) jobs.erase(jobs.begin());
    jobs.push_back(std::move(job));
}

Entries PagesOf(const IUnknown* object, const VQTPrintParameters& parameters)
{
    if (const auto* const several = vqt::As<VQTPrintMultiPageImage>(object)) return several->GetPages();
    return {{object, parameters}};
}

VQTPrintImage_var ImageOf(const VQTPrintMultiPageImage::Entry& entry)
{
    if (const VQTIPrintableDrafting_var sheet = entry.object) {
        const VQTPrintVisuParameters* const visu = entry.parameters.GetVisuParameters();
        return sheet->CreateSheetImage(!visu || visu->GetClipToSheet());
    }
    if (const VQTIPrintable_var printable = entry.object) return printable->CreatePrintableImage();
    return entry.object;
}

std::vector<vqt::Page> LayOut(const Entries& entries)
{
    std::vector<vqt::Page> pages;
    for (const auto& entry : entries) {
        if (VQTPrintImage_var image = ImageOf(entry)) {
            pages.push_back(vqt::Page::LayOut(std::move(image), entry.parameters));
        }
    }
    if (pages.empty()) throw PrintFailure("there is nothing to print");
    return pages;
}

void EndPrinting(const Entries& entries)
{
    for (const auto& entry : entries) {
        if (const VQTIPrintableDrafting_var sheet = entry.object) sheet->EndPrinting();
    }
}

std::string Rasterise(vqt::Pages pages, const vqt::PrintProfile& profile)
{
    const auto* const raster = std::get_if<VQTPrintRasterProfile>(&profile);
    if (raster && raster->format == "JPEG") return vqt::WriteJpeg(pages, raster->resolution);
    if (raster && raster->format == "TIFF") return vqt::WriteTiff(pages, raster->resolution);
    throw PrintFailure("the profile names no known raster format");
}

vqt::CgmVersion CgmVersionOf(const vqt::PrintProfile& profile)
{
    const auto* const name = std::get_if<VQTString>(&profile);
    return name && *name == kCgmVersion1Profile ? vqt::CgmVersion::One : vqt::CgmVersion::Three;
}

void Store(const std::filesystem::path& file, const std::string& bytes)
{
    if (const std::optional<std::string> refusal = VQTSession::GetPtrSession()->RefusalToWrite(file))
        throw PrintFailure(*refusal);
    if (const std::error_code error = vqt::WriteFileAtomically(file, bytes)) throw PrintFailure(error.message());
}

} // namespace

std::vector<vqt::PrintJob> vqt::TakePrintJobs()
{
    return std::exchange(Service().jobs, {});
}

bool VQTPrintDevice::Print(const IUnknown* object, const VQTPrintParameters& parameters)
{
    const Entries entries = PagesOf(object, parameters);
    const vqt::ScopeExit end([&entries] { EndPrinting(entries); });
    try {
        const std::vector<vqt::Page> pages = LayOut(entries);
        vqt::PrintJob job;
        for (const vqt::Page& page : pages) job.pages.push_back({page.image->GetSource(), page.parameters});
        Output(pages, job);
        Record(std::move(job));
        return true;
    } catch (const PrintFailure& failure) {
        VQTSysLogError("Cannot print to " + DescribeTarget() + ": " + failure.what());
        return false;
    }
}

std::string VQTPrintDevice::Encode(std::span<const vqt::Page> pages, const vqt::PrintJob& job) const
{
    const vqt::DocumentInfo info{.title = job.documentName, .creator = namesApplication_ ? kApplicationName : ""};
    if (job.format == "PDF") return vqt::WritePdf(pages, info);
    if (job.format == "EPS") return vqt::WritePostScript(pages, info);
    if (job.format == "SVG") return vqt::WriteSvg(pages);
    if (job.format == "CGM") return vqt::WriteCgm(pages, info, CgmVersionOf(job.profile));
    if (job.format == "HPGL2") return vqt::WriteHpgl2(pages);
    if (job.format == "RASTER") return Rasterise(pages, job.profile);
    throw PrintFailure("the format \"" + job.format + "\" is not known");
}

void VQTPrintFileDevice::Output(std::span<const vqt::Page> pages, vqt::PrintJob& job)
{
    job.format = format_;
    job.profile = profile_;
    job.file = file_;
    job.documentName = file_.stem().string();
    Store(file_, Encode(pages, job));
}

void VQTPrinterManager::AddPrinter(VQTPrinter printer)
{
    Service().printers.push_back(std::move(printer));
}

int VQTPrinterManager::GetPrinterCount()
{
    return static_cast<int>(Service().printers.size());
}

std::optional<VQTPrinter> VQTPrinterManager::GetDefaultPrinter()
{
    if (Service().printers.empty()) return std::nullopt;
    return Service().printers.front();
}

VQTPrintParameters& VQTPrinterManager::GetDefaultParameters()
{
    return Service().defaults;
}

VQTPrinterDevice::VQTPrinterDevice(std::optional<VQTPrinter> printer, std::filesystem::path file)
    : printer_(printer ? std::move(printer) : VQTPrinterManager::GetDefaultPrinter()), file_(std::move(file))
{}

void VQTPrinterDevice::Output(std::span<const vqt::Page> pages, vqt::PrintJob& job)
{
    if (!printer_ && file_.empty()) throw PrintFailure("none is defined");
    job.format = "PDF";
    job.file = file_;
    job.documentName = documentName_;
    if (printer_) job.printer = printer_->GetDescription();

    if (file_.empty()) {
        job.spooled = Encode(pages, job);
    } else {
        Store(file_, Encode(pages, job));
    }
}

std::string VQTPrinterDevice::DescribeTarget() const
{
    if (!file_.empty()) return file_.string();
    return printer_ ? printer_->GetDescription() : "a printer";
}
