#include "Registration.h"
#include "exchange/Conversion.h"
#include "mechanical/Modeler.h"
#include "model/Session.h"
#include "runtime/Environment.h"

/// Tells the host's save-as which formats a drawing can be saved in, and finds the converter for one.
class VQTDrwDataObject final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDataObject);

    void ConvertTo(const VQTUnicodeString& extension, const VQTSaveAsTarget* target);
    VQTListValVQTUnicodeString GetFormats() const;
    bool SelectFormat(const VQTUnicodeString& extension) const;
};

VQT_DEFINE_CLASS(VQTDrwDataObject, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIDataObject, VQTDrwDataObject);

namespace {

enum class Offered { Always, AtNormalScale, AtNormalScaleWhenSwitchedOn };

struct Format {
    std::string_view extension;
    Offered offered;
};

/// In the order in which they are offered. For "dxf", "dwg", "kdf" and "ig2" the converters are the host's.
constexpr Format kFormats[] = {
    {"dxf", Offered::Always},        {"dwg", Offered::Always},        {"cgm", Offered::AtNormalScale},
    {"svg", Offered::AtNormalScale}, {"gl2", Offered::AtNormalScale}, {"kdf", Offered::AtNormalScaleWhenSwitchedOn},
    {"ps", Offered::AtNormalScale},  {"catalog", Offered::Always},    {"pdf", Offered::AtNormalScale},
    {"tif", Offered::AtNormalScale}, {"jpg", Offered::AtNormalScale}, {"ig2", Offered::Always},
};

constexpr int kUnsavedDrawingErrorCode = 9999;

bool IsOffered(const Format& format)
{
    if (format.offered == Offered::Always) return true;
    if (VQTGMKSessionScale::GetSessionScale() != 1.0) return false;
    return format.offered == Offered::AtNormalScale || vqt::IsSwitchSet("DRW_KDFTOMk2") ||
           vqt::IsSwitchSet("QWD_QRT_IN");
}

} // namespace

VQTListValVQTUnicodeString VQTDrwDataObject::GetFormats() const
{
    VQTListValVQTUnicodeString extensions;
    for (const Format& format : kFormats) {
        if (IsOffered(format)) extensions.Append(VQTUnicodeString(format.extension));
    }
    return extensions;
}

bool VQTDrwDataObject::SelectFormat(const VQTUnicodeString& extension) const
{
    return std::ranges::count(kFormats, extension, &Format::extension) != 0;
}

void VQTDrwDataObject::ConvertTo(const VQTUnicodeString& extension, const VQTSaveAsTarget* target)
{
    if (!SelectFormat(extension) || !target) return;
    const VQTDocument_var document = this;
    const VQTIConvert_var converter = vqt::Make<VQTObject>(extension);
    if (!document || !converter) return;

    // A catalogue points into the drawing's file.
    if (extension == "catalog" && !document->IsSaved()) {
        VQTSession::GetPtrSession()->AddError({kUnsavedDrawingErrorCode, "VQTDrwError.SaveAsCatalog", "VQTDrwError"});
    } else {
        converter->Transcript(document, target);
    }
}
