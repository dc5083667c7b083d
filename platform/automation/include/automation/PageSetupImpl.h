#pragma once

#include "automation/BaseObject.h"
#include "automation/PageSetup.h"
#include "model/Attribute.h"

#include <cmath>
#include <map>

VQT_HANDLE(VQTPrintParameters);

namespace vqt {

/// New print parameters that stand for the page setup of a feature. What a script writes to them goes into the
/// feature's attributes, so that it is saved, copied and undone. Without a feature they are the session's defaults.
VQTPrintParameters_var PageSetupOf(const IUnknown* feature);
/// Whether the object is such print parameters, of a feature that has since been removed or has gone altogether.
bool IsPageSetupOfRemoved(const IUnknown* object);

/// The type in which an attribute holds a `T`. None has single precision.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, float>, double, T>;

} // namespace vqt

/// Defines the two members of a property that no print device reads.
#define VQT_KEPT_PROPERTY(name, Type, initial)                                                                         \
    HRESULT get_##name(Type& value) const                                                                              \
    {                                                                                                                  \
        return Answer(value, Recall<Type>("Page" #name, initial));                                                     \
    }                                                                                                                  \
    HRESULT put_##name(const Type& value)                                                                              \
    {                                                                                                                  \
        return Keep("Page" #name, value);                                                                              \
    }                                                                                                                  \
    static_assert(true)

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
    VQT_PROPERTY(VQT_MEMBER_SIGNATURE, Color, VqtPrintColor)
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
    VQT_KEPT_PROPERTY(Dpi, float, 100);
    VQT_KEPT_PROPERTY(Gamma, float, 1);
    VQT_KEPT_PROPERTY(PrintRenderingMode, VqtPrintRenderingMode, VqtPrintRenderingMode::Default);
    VQT_KEPT_PROPERTY(LineWidthSpecification, VqtPrintLineSpecification, VqtPrintLineSpecification::Absolute);
    VQT_KEPT_PROPERTY(LineTypeSpecification, VqtPrintLineSpecification, VqtPrintLineSpecification::Absolute);
    VQT_KEPT_PROPERTY(LineCap, VqtPrintLineCap, VqtPrintLineCap::Flat);
    VQT_KEPT_PROPERTY(LineTypeOverlappingCheck, bool, false);
    VQT_KEPT_PROPERTY(TextScaling, bool, true);
    VQT_KEPT_PROPERTY(Use3DAccuracy, bool, false);

private:
    template <class T>
    static HRESULT Answer(T& target, const std::type_identity_t<T>& value)
    {
        target = value;
        return S_OK;
    }

    template <class T>
    T Recall(vqt::AttributeKey key, T initial) const
    {
        return static_cast<T>(vqt::Decode<vqt::Stored<T>>(ReadValue(key)).value_or(std::move(initial)));
    }

    template <class T>
    HRESULT Keep(vqt::AttributeKey key, const T& value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return E_INVALIDARG;
        }
        WriteValue(key, vqt::Encode<vqt::Stored<T>>(value));
        return S_OK;
    }

    vqt::AttributeValue ReadValue(vqt::AttributeKey key) const;
    void WriteValue(vqt::AttributeKey key, vqt::AttributeValue value);

    /// Brought up to date with the feature that keeps them, which an undo or another script may have changed.
    VQTPrintParameters& Parameters() const;
    /// Hands a successful change of the parameters on to that feature, and returns its result.
    HRESULT Commit(HRESULT change = S_OK);

    /// The kept properties of parameters that belong to no feature, by name.
    std::map<std::string_view, vqt::AttributeValue> kept_;
};

#undef VQT_KEPT_PROPERTY
