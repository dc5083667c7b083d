#pragma once

#include "automation/BaseObject.h"
#include "drafting/View.h"
#include "drafting/automation/View.h"

VQT_HANDLE(VQTICallTrac2);
VQT_HANDLE(VQTIDrwRelation);

namespace vqt {

/// Raised by a view when the `VQTDrwCoordConverter`s that have been made for it may no longer hold.
inline constexpr std::string_view kConverterOutdated = "ConverterOutdated";

} // namespace vqt

struct VQTDftGenerativeModelToolbox {
    /// Has `relation` remember the line on which the view lies now, to which a later alignment leads it back.
    /// Fails for a view that has no reference view.
    static HRESULT ComputeDeAlignment(VQTIView* view, VQTIDrwRelation* relation);
};

/// The members of a sheet's views that do not depend on how a view is made. The main and background views count.
class VQTVBViewsAdapter : public vqt::ListCollection {
    VQT_DECLARE_CLASS(VQTVBViewsAdapter);

    HRESULT Remove(const VARIANT& index);

protected:
    VQTListValVQTBaseUnknown_var ListElements() const override;
};

/// The members of a view that only read and write the model. Each fails for a component that is no view.
class VQTVBViewAdapter : public VQTBaseObject {
    VQT_DECLARE_CLASS(VQTVBViewAdapter);

    HRESULT get_Parent(VQTBaseDispatch_var& parent) override;

    HRESULT get_Texts(OVRINDrawingTexts_var& texts);
    HRESULT get_Components(OVRINDrawingComponents_var& components);
    HRESULT get_Dimensions(OVRINDrawingDimensions_var& dimensions);

    // Scripts cannot reach these elements.
    HRESULT get_Arrows(OVRINDrawingArrows_var&) { return E_NOTIMPL; }
    HRESULT get_CoordDims(OVRINDrawingCoordDims_var&) { return E_NOTIMPL; }
    HRESULT get_Factory2D(OVRINFactory2D_var&) { return E_NOTIMPL; }
    HRESULT get_GDTs(OVRINDrawingGDTs_var&) { return E_NOTIMPL; }
    HRESULT get_GeometricElements(OVRINGeometricElements_var&) { return E_NOTIMPL; }
    HRESULT get_Pictures(OVRINDrawingPictures_var&) { return E_NOTIMPL; }
    HRESULT get_Tables(OVRINDrawingTables_var&) { return E_NOTIMPL; }
    HRESULT get_Threads(OVRINDrawingThreads_var&) { return E_NOTIMPL; }
    HRESULT get_Weldings(OVRINDrawingWeldings_var&) { return E_NOTIMPL; }

    /// Where the view's origin lies on the sheet.
    HRESULT get_x(double& x);
    HRESULT put_x(double x);
    HRESULT get_y(double& y);
    HRESULT put_y(double y);
    HRESULT get_Angle(double& angle);
    HRESULT put_Angle(double angle);
    HRESULT get_FrameVisualization(bool& visible);
    HRESULT put_FrameVisualization(bool visible);
    HRESULT get_LockStatus(bool& locked);
    HRESULT put_LockStatus(bool locked);

    HRESULT AlignedWithReferenceView();
    HRESULT UnAlignedWithReferenceView();
    HRESULT Activate();
    HRESULT GetViewName(BSTR& prefix, BSTR& identifier, BSTR& suffix);
    HRESULT SetViewName(const BSTR& prefix, const BSTR& identifier, const BSTR& suffix);
    HRESULT Size(SAFEARRAY& bounds);
    /// Ends the edition of the view's geometry.
    HRESULT SaveEdition();

    VQTICallTrac2_var GiveTrace(VQTBaseDispatch* child) { return BuildChildAccessTrace(child); }

protected:
    /// Runs before the view is freed from its reference view. `relation` is null if the two were never aligned.
    virtual HRESULT ComputeDeAlignment(VQTIDrwRelation* relation) = 0;
    virtual VQTICallTrac2_var BuildChildAccessTrace(VQTBaseDispatch* child) = 0;
    virtual IID GetParentIID() const = 0;
    /// Fails while what the view is to show has not been computed.
    virtual HRESULT GetViewResultHook() = 0;

    HRESULT DoHelper_getScale(double& scale) const;
    HRESULT DoHelper_putScale(double scale);
    HRESULT DoHelper_getReferenceView(OVRINDrawingView_var& reference) const;
    HRESULT DoHelper_putReferenceView(OVRINDrawingView* reference);

    void UpdateConverter();
    /// Announces that the view has been placed differently.
    static void DispatchEvent(VQTIDftViewMakeUp* makeUp);

private:
    VQTIDftViewMakeUp_var MakeUp() const;
    HRESULT Announce(HRESULT result);
    HRESULT GetOrigin(double VQTMathVector2D::*coordinate, double& value) const;
    HRESULT SetOrigin(double VQTMathVector2D::*coordinate, double value);
};
