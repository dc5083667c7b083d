#pragma once

#include "print/PrintImage.h"

#include <filesystem>
#include <span>
#include <variant>

/// The profile of the format "RASTER".
struct VQTPrintRasterProfile {
    int resolution = 100; ///< In dots per inch.
    VQTString format;     ///< "JPEG" or "TIFF".

    bool operator==(const VQTPrintRasterProfile&) const = default;
};

namespace vqt {

struct Page;

/// What a format needs to know besides its name: nothing, the name of a variant, or how to rasterise.
using PrintProfile = std::variant<std::monostate, VQTString, VQTPrintRasterProfile>;

/// The record of one print.
struct PrintJob {
    struct PrintedPage {
        VQTBaseUnknown_WR source;
        VQTPrintParameters parameters;
    };

    VQTString format;
    PrintProfile profile;
    std::filesystem::path file;    ///< Empty for a job that went to a printer.
    VQTUnicodeString printer;      ///< The printer's description; empty without one.
    VQTUnicodeString documentName; ///< What the user sees in the printer's queue.
    std::string spooled;           ///< What a printer was sent.
    std::vector<PrintedPage> pages;
};

/// The jobs that were printed since they were last taken, oldest first. Only the latest ones are kept.
std::vector<PrintJob> TakePrintJobs();

} // namespace vqt

/// Somewhere to print to.
class VQTPrintDevice {
public:
    virtual ~VQTPrintDevice() = default;

    /// Prints an image, a multi-page image or a printable component. A failure is one line in the system log.
    bool Print(const IUnknown* object, const VQTPrintParameters& parameters);

    /// Whether the output names the application that made it.
    void SetApplicationPropertiesChoice(bool named) { namesApplication_ = named; }

protected:
    /// Puts the pages out and completes the job's record. Throws `vqt::PrintFailure`.
    virtual void Output(std::span<const vqt::Page> pages, vqt::PrintJob& job) = 0;
    /// How the log calls the place that is printed to.
    virtual std::string DescribeTarget() const = 0;

    /// The pages in the job's format, as the bytes of a file.
    std::string Encode(std::span<const vqt::Page> pages, const vqt::PrintJob& job) const;

private:
    bool namesApplication_ = false;
};

/// Writes one file in the format "CGM", "EPS", "HPGL2", "PDF", "RASTER" or "SVG".
///
/// Several pages turn EPS into plain PostScript, and stand below each other in SVG and in a raster. The CGM profile
/// "OVRIN Mk1" keeps to version 1 of that standard; any other gives version 3.
class VQTPrintFileDevice final : public VQTPrintDevice {
public:
    VQTPrintFileDevice(std::filesystem::path file, VQTString format, vqt::PrintProfile profile = {})
        : file_(std::move(file)), format_(std::move(format)), profile_(std::move(profile))
    {}

private:
    void Output(std::span<const vqt::Page> pages, vqt::PrintJob& job) override;
    std::string DescribeTarget() const override { return file_.string(); }

    std::filesystem::path file_;
    VQTString format_;
    vqt::PrintProfile profile_;
};

class VQTPrinter {
public:
    explicit VQTPrinter(VQTUnicodeString description, VQTPrintForm form = {})
        : description_(std::move(description)), form_(form)
    {}

    const VQTUnicodeString& GetDescription() const { return description_; }
    const VQTPrintForm& GetDefaultForm() const { return form_; }

private:
    VQTUnicodeString description_;
    VQTPrintForm form_;
};

/// The session's printers. There are none until the host adds them.
class VQTPrinterManager {
public:
    /// The first printer added is the default one.
    static void AddPrinter(VQTPrinter printer);
    static int GetPrinterCount();
    static std::optional<VQTPrinter> GetDefaultPrinter();
    static VQTPrintParameters& GetDefaultParameters();
};

/// Sends PDF to a printer's queue, or to a file in its place.
class VQTPrinterDevice final : public VQTPrintDevice {
public:
    /// Without a printer the default one is used.
    explicit VQTPrinterDevice(std::optional<VQTPrinter> printer = {}, std::filesystem::path file = {});

    void SetDocumentName(VQTUnicodeString name) { documentName_ = std::move(name); }

private:
    void Output(std::span<const vqt::Page> pages, vqt::PrintJob& job) override;
    std::string DescribeTarget() const override;

    std::optional<VQTPrinter> printer_;
    std::filesystem::path file_;
    VQTUnicodeString documentName_;
};
