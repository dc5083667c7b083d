/*
 * Holds the common ground of the save-as converters: checking the arguments, reading the publish
 * settings and printing to a file. Transcript finds the drawing and passes it to the converter's
 * Write, which chooses between one sheet and a file of several pages. Both ways end in
 * PrintToFile, with the colours taken from each sheet's page setup.
 */
#include "export/Converter.h"

#include "automation/PageSetupImpl.h"
#include "print/PrintImage.h"
#include "runtime/Log.h"

void DrawingConverter::Transcript(IUnknown* document, const VQTSaveAsTarget* target)
{
    if (!document || !target) return ReportMissingArguments();
    // A target without a path is left silently, unlike a missing argument, which is logged.
    if (!target->path) return;
    if (const VQTIDrawing_var drawing = vqt::DrawingOf(document)) Write(*drawing, *target->path);
}

void DrawingConverter::ReportMissingArguments() const
{
    VQTSysLogAbend(std::string(">> INVALID ARGUMENTS in ") + IsA() + "::Transcript.\n");
}

std::optional<SheetSize> DrawingConverter::ReadSize(const VQTIDftSheetFormat& sheet, std::string_view failure) const
{
    const std::optional<SheetSize> size = sheet.GetSize();
    if (!size)
        VQTSysLogAbend(std::string(">>> FATAL ERROR in ") + IsA() + "::Transcript - " + std::string(failure) + '\n');
    return size;
}

// Without a settings controller both values are false, so just the current sheet is exported.
PublishSettings PublishSettings::Read()
{
    const VQTIPublishSettingAtt_var settings = GetVQTPublishSettingCtrl();
    if (!settings) return {};
    return {settings->GetAllSheetsInOneFile(), settings->GetCurrentSheetFirst()};
}

namespace {

/// A sheet's page setup chooses its colours in every export; its paper, margins and zoom are a printer's.
VQTPrintParameters InColoursOf(const IUnknown* sheet, VQTPrintParameters parameters)
{
    parameters.SetColourMode(vqt::PageSetupOf(sheet)->GetColourMode());
    return parameters;
}

} // namespace

// The paper size is left open here, because PrintSheetToFile knows it only once the sheet's image
// exists.
VQTPrintParameters SingleSheetParameters()
{
    VQTPrintParameters parameters;
    parameters.SetScale(1);
    parameters.SetMargins({});
    parameters.SetPosition({});
    return parameters;
}

// Sets no scale, margins or position, and PrintAsPages sets no form either: format and title are
// left to the images.
VQTPrintParameters MultiPageParameters()
{
    VQTPrintParameters parameters;
    parameters.SetUseImageFormat(true);
    parameters.SetUseImageTitle(true);
    return parameters;
}

void PrintToFile(const IUnknown* object, const VQTPrintParameters& parameters, const std::filesystem::path& path,
                 const DeviceFormat& format)
{
    VQTPrintFileDevice device(path, format.name, format.profile);
    device.SetApplicationPropertiesChoice(true);
    device.Print(object, parameters);
}

void PrintSheetToFile(const VQTIDftSheetFormat& sheet, VQTPrintParameters parameters, const std::filesystem::path& path,
                      const DeviceFormat& format)
{
    parameters = InColoursOf(&sheet, parameters);
    const VQTIPrintableDrafting_var printable = &sheet;
    if (!printable) return PrintToFile(&sheet, parameters, path, format); // which tells that nothing can be printed

    // The paper is measured on the image that is printed, so that the two cannot differ.
    const VQTPrintImage_var image = printable->CreateSheetImage(true);
    if (image) {
        // The paper takes the extent of the box, not its upper corner: a box from (10, 20) to
        // (430, 317) gives a form of 420 by 297.
        const VQTMathVector2D size = image->GetBox().high - image->GetBox().low;
        parameters.SetCurrentForm({static_cast<float>(size.x), static_cast<float>(size.y)});
    }
    PrintToFile(image, parameters, path, format);
    // Closes what CreateSheetImage began, and so has to wait until the image has been printed.
    printable->EndPrinting();
}

void PrintAsPages(const VQTListValVQTISpecObject_var& sheets, bool currentSheetFirst,
                  const VQTPrintParameters& parameters, const std::filesystem::path& path, const DeviceFormat& format)
{
    vqt::List<VQTISheet_var> pages = vqt::Select<VQTISheet>(sheets);
    // Stable, so the other sheets keep their order: A, B, C with C current becomes C, A, B.
    if (currentSheetFirst)
        std::ranges::stable_partition(pages, [](const VQTISheet* sheet) { return sheet->IsCurrent(); });

    const auto image = vqt::Make<VQTPrintMultiPageImage>();
    // InColoursOf works on a copy, so the colours of one page do not carry over to the next.
    for (const VQTISheet* sheet : pages) image->AddImage(sheet, InColoursOf(sheet, parameters));
    PrintToFile(image, parameters, path, format);
}
