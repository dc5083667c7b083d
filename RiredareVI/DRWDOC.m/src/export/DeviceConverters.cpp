/*
 * Exports drawings to vector and raster files through the print-to-file device. The base class
 * prints the current sheet, and a class between it and the vector formats adds the choice of
 * writing every sheet into one file. The concrete converters mostly just name their device format
 * and the message for a sheet without size. The registrations at the end tie each of them to a
 * file extension.
 */
#include "export/Converter.h"
#include "runtime/Environment.h"

namespace {

constexpr std::string_view kSizeNotRetrieved = "The sheet size could not be retrieved.";
constexpr std::string_view kNoSizeAvailable = "No Size available for sheet.";
// Shared by the JPEG and TIFF outputs: a width of 11 inches takes 1100 dots.
constexpr int kDotsPerInch = 100;

/// Writes the current sheet through the print-to-file device.
class CurrentSheetConverter : public DrawingConverter {
protected:
    // sizeFailure is a view and does not own its text, so it has to refer to something lasting,
    // such as the constants above.
    struct Output {
        DeviceFormat format;
        std::string_view sizeFailure;
    };

    virtual Output GetOutput() const = 0;

    void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) override
    {
        const VQTIDftSheetFormat_var sheet = drawing.GetCurrentSheet();
        if (!sheet) return;
        const Output output = GetOutput();
        // The size serves as a test only. The paper is measured later on the printed image, so the
        // value itself is not passed on.
        if (ReadSize(*sheet, output.sizeFailure))
            PrintSheetToFile(*sheet, SingleSheetParameters(), path, output.format);
    }
};

/// Writes all sheets instead, if the publish settings ask for that.
class VectorConverter : public CurrentSheetConverter {
protected:
    // The settings are read anew at each export. When all sheets are wanted, no sheet size is
    // tested beforehand, so the size message cannot appear.
    void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) override
    {
        const PublishSettings settings = PublishSettings::Read();
        if (!settings.allSheets) return CurrentSheetConverter::Write(drawing, path);
        PrintAsPages(drawing.GetSheetList(), settings.currentSheetFirst, MultiPageParameters(), path,
                     GetOutput().format);
    }
};

class VQTDrwSaveAsCGM final : public VectorConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsCGM);

    Output GetOutput() const override
    {
        // The switch picks the profile of the device; the format name stays "CGM" either way.
        return {{"CGM", vqt::IsSwitchSet("CGMV1") ? "OVRIN Mk1" : "V3"}, kSizeNotRetrieved};
    }
};

class VQTDrwSaveAsHPGL2 final : public VectorConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsHPGL2);

    // No profile is given, so it is value-initialised, as for EPS and SVG below.
    Output GetOutput() const override { return {{"HPGL2"}, kNoSizeAvailable}; }
};

class VQTDrwSaveAsPostScript final : public VectorConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsPostScript);

    Output GetOutput() const override { return {{"EPS"}, kNoSizeAvailable}; }
};

class VQTDrwSaveAsSVG final : public VectorConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsSVG);

    Output GetOutput() const override { return {{"SVG"}, kSizeNotRetrieved}; }
};

// Derives from CurrentSheetConverter directly, so the setting for all sheets has no effect on it:
// one file holds one sheet.
class VQTDrwSaveAsJPEG final : public CurrentSheetConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsJPEG);

    Output GetOutput() const override
    {
        return {{"RASTER", VQTPrintRasterProfile{kDotsPerInch, "JPEG"}}, kNoSizeAvailable};
    }
};

/// Unlike the others it is silent about a sheet without size.
class VQTDrwSaveAsTIFF final : public DrawingConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsTIFF);

    void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) override
    {
        const VQTIDftSheetFormat_var sheet = drawing.GetCurrentSheet();
        // Asks the sheet itself instead of ReadSize, which would log the failure.
        if (!sheet || !sheet->GetSize()) return;
        PrintSheetToFile(*sheet, SingleSheetParameters(), path,
                         {"RASTER", VQTPrintRasterProfile{kDotsPerInch, "TIFF"}});
    }
};

} // namespace

// The string is the extension of the file, which can differ from the name of the device format:
// HPGL2 is registered for "gl2" and EPS for "ps".
VQT_REGISTER_CONVERTER(VQTDrwSaveAsCGM, "cgm");
VQT_REGISTER_CONVERTER(VQTDrwSaveAsHPGL2, "gl2");
VQT_REGISTER_CONVERTER(VQTDrwSaveAsPostScript, "ps");
VQT_REGISTER_CONVERTER(VQTDrwSaveAsSVG, "svg");
VQT_REGISTER_CONVERTER(VQTDrwSaveAsJPEG, "jpg");
VQT_REGISTER_CONVERTER(VQTDrwSaveAsTIFF, "tif");
