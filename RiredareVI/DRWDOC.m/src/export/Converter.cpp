#include "export/Converter.h"

#include "print/PrintImage.h"
#include "runtime/Log.h"

void DrawingConverter::Transcript(IUnknown* document, const VQTSaveAsTarget* target)
{
    if (!document || !target) return ReportMissingArguments();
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

PublishSettings PublishSettings::Read()
{
    const VQTIPublishSettingAtt_var settings = GetVQTPublishSettingCtrl();
    if (!settings) return {};
    return {settings->GetAllSheetsInOneFile(), settings->GetCurrentSheetFirst()};
}

VQTPrintParameters SingleSheetParameters(SheetSize size)
{
    VQTPrintParameters parameters;
    parameters.SetScale(1);
    parameters.SetMargins({});
    parameters.SetPosition({});
    parameters.SetCurrentForm({static_cast<float>(size.width), static_cast<float>(size.height)});
    return parameters;
}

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

void PrintAsPages(const VQTListValVQTISpecObject_var& sheets, bool currentSheetFirst,
                  const VQTPrintParameters& parameters, const std::filesystem::path& path, const DeviceFormat& format)
{
    vqt::List<VQTISheet_var> pages = vqt::Select<VQTISheet>(sheets);
    if (currentSheetFirst)
        std::ranges::stable_partition(pages, [](const VQTISheet* sheet) { return sheet->IsCurrent(); });

    const auto image = vqt::Make<VQTPrintMultiPageImage>();
    for (const VQTISheet* sheet : pages) image->AddImage(sheet, parameters);
    PrintToFile(image, parameters, path, format);
}
