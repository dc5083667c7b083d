#pragma once

#include "automation/BaseObject.h"
#include "automation/PageSetup.h"

class VQTPrintParameters;

/// Defines the two members of a property that no print device reads.
#define VQT_KEPT_PROPERTY(name, Type, initial)                                                                         \
public:                                                                                                                \
    HRESULT get_##name(Type& value)                                                                                    \
    {                                                                                                                  \
        return Answer(value, kept##name##_);                                                                           \
    }                                                                                                                  \
    HRESULT put_##name(const Type& value)                                                                              \
    {                                                                                                                  \
        return Answer(kept##name##_, value);                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type kept##name##_ = initial

/// The members of a page setup, for an extension of print parameters to derive from.
class OVRINPageSetupImpl : public VQTBaseObject {
    VQT_DECLARE_CLASS(OVRINPageSetupImpl);

    // These stand for the print parameters.
    // clang-format off
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, PaperSize, VqtPaperSize)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, PaperWidth, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, PaperHeight, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Orientation, VqtPaperOrientation)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, BottomMargin, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, TopMargin, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, LeftMargin, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, RightMargin, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, MaximumSize, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Left, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Bottom, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Zoom, float)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Rotation, VqtImageRotation)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Scaling1To1, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, UseImageSize, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, TextBlanking, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, WhiteVectorsInBlack, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, FitToPrinterFormat, bool)
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, FitToSheetFormat, bool)
    // clang-format on

    VQT_KEPT_PROPERTY(ChooseBestOrientation, bool, false);
    VQT_KEPT_PROPERTY(Banner, BSTR, "");
    VQT_KEPT_PROPERTY(BannerPosition, VqtBannerPosition, VqtBannerPosition::None);
    VQT_KEPT_PROPERTY(BannerSize, float, 10);
    VQT_KEPT_PROPERTY(Logo, BSTR, "");
    VQT_KEPT_PROPERTY(LogoVisibility, bool, false);
    VQT_KEPT_PROPERTY(Quality, VqtPrintQuality, VqtPrintQuality::Medium);
    VQT_KEPT_PROPERTY(Color, VqtPrintColor, VqtPrintColor::Color);
    VQT_KEPT_PROPERTY(Dpi, float, 100);
    VQT_KEPT_PROPERTY(Gamma, float, 1);
    VQT_KEPT_PROPERTY(PrintRenderingMode, VqtPrintRenderingMode, VqtPrintRenderingMode::Default);
    VQT_KEPT_PROPERTY(LineWidthSpecification, VqtPrintLineSpecification, VqtPrintLineSpecification::Absolute);
    VQT_KEPT_PROPERTY(LineTypeSpecification, VqtPrintLineSpecification, VqtPrintLineSpecification::Absolute);
    VQT_KEPT_PROPERTY(LineCap, VqtPrintLineCap, VqtPrintLineCap::Flat);
    VQT_KEPT_PROPERTY(LineTypeOverlappingCheck, bool, false);
    VQT_KEPT_PROPERTY(TextScaling, bool, true);
    VQT_KEPT_PROPERTY(Use3DAccuracy, bool, false);

    template <class T>
    static HRESULT Answer(T& target, const std::type_identity_t<T>& value)
    {
        target = value;
        return S_OK;
    }

    VQTPrintParameters& Parameters() const;
};

#undef VQT_KEPT_PROPERTY
