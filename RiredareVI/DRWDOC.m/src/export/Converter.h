#pragma once

#include "Registration.h"
#include "drafting/Sheet.h"
#include "exchange/Conversion.h"
#include "print/PrintDevice.h"

/// What the save-as converters have in common.
class DrawingConverter : public VQTBaseUnknown {
public:
    void Transcript(IUnknown* document, const VQTSaveAsTarget* target);

protected:
    virtual void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) = 0;
    virtual void ReportMissingArguments() const;

    /// The size of a sheet. If it cannot be read, `failure` is logged as this converter's.
    std::optional<SheetSize> ReadSize(const VQTIDftSheetFormat& sheet, std::string_view failure) const;
};

/// Makes `Class`, a `DrawingConverter`, the converter for files with that extension.
#define VQT_REGISTER_CONVERTER(Class, extension)                                                                       \
    VQT_DEFINE_CLASS(Class, CodeExtension, VQTBaseUnknown, extension);                                                 \
    VQT_REGISTER_TIE(VQTIConvert, Class)

struct PublishSettings {
    bool allSheets = false;
    bool currentSheetFirst = false;

    static PublishSettings Read();
};

/// A format of the file device.
struct DeviceFormat {
    VQTString name;
    vqt::PrintProfile profile;
};

/// One sheet at its true size, without margins.
VQTPrintParameters SingleSheetParameters();
VQTPrintParameters MultiPageParameters();

void PrintToFile(const IUnknown* object, const VQTPrintParameters& parameters, const std::filesystem::path& path,
                 const DeviceFormat& format);

/// Prints a sheet in the colours of its page setup, on paper as large as what it prints: its print area, or else the
/// whole sheet.
void PrintSheetToFile(const VQTIDftSheetFormat& sheet, VQTPrintParameters parameters, const std::filesystem::path& path,
                      const DeviceFormat& format);

/// Prints the sheets as the pages of one file, each in the colours of its page setup.
void PrintAsPages(const VQTListValVQTISpecObject_var& sheets, bool currentSheetFirst,
                  const VQTPrintParameters& parameters, const std::filesystem::path& path, const DeviceFormat& format);
