#pragma once

#include "automation/BaseObject.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Sheet.h"

VQT_HANDLE(VQTICallTrac2);

/// The members of a drawing's sheets that do not depend on how a sheet is made.
class VQTVBSheetsAdapter : public vqt::ListCollection {
    VQT_DECLARE_CLASS(VQTVBSheetsAdapter);

    /// The last sheet that is no detail sheet cannot be removed.
    HRESULT Remove(const VARIANT& index);
    VQTICallTrac2_var GiveTrace(VQTBaseDispatch* child);

protected:
    VQTListValVQTBaseUnknown_var ListElements() const override;
    IID GetParentIID() const override;
    IID GetItemIID() const override { return OVRINDrawingSheet::ClassId(); }
};

class VQTDrawingSheetsAdapter : public VQTVBSheetsAdapter {
    VQT_DECLARE_CLASS(VQTDrawingSheetsAdapter);

    HRESULT Add(const BSTR& name, OVRINDrawingSheet_var& sheet);
    HRESULT AddDetail(const BSTR& name, OVRINDrawingSheet_var& sheet);
    HRESULT get_ActiveSheet(OVRINDrawingSheet_var& sheet);
    HRESULT Item(const VARIANT& index, OVRINDrawingSheet_var& sheet) { return DoHelper_Item(index, sheet); }

protected:
    /// Each adds a sheet to the drawing.
    virtual HRESULT DoCreateSheet(VQTISheet_var& sheet) = 0;
    virtual HRESULT DoCreateDetailSheet(VQTISheet_var& sheet) = 0;
};

/// The members of a sheet that only read and write the model.
class VQTVBSheetAdapter : public VQTBaseObject {
    VQT_DECLARE_CLASS(VQTVBSheetAdapter);

    HRESULT get_Parent(VQTBaseDispatch_var& parent) override;
    HRESULT Activate();
    HRESULT IsDetail(bool& isDetail);
    /// The sheet's own, which is also that of the drawing's windows while the sheet is the current one.
    HRESULT get_PageSetup(OVRINDrawingPageSetup_var& pageSetup);
    HRESULT get_PrintArea(OVRIN2DPrintArea_var& area);

    // A sheet that has no format yet starts from the default one of its standard.
    HRESULT get_PaperSize(VqtPaperSize& size);
    HRESULT put_PaperSize(VqtPaperSize size);
    HRESULT get_PaperName(BSTR& name);
    HRESULT put_PaperName(const BSTR& name);
    HRESULT get_Orientation(VqtPaperOrientation& orientation);
    HRESULT put_Orientation(VqtPaperOrientation orientation);
    HRESULT get_ProjectionMethod(VqtSheetProjectionMethod& method);
    HRESULT put_ProjectionMethod(VqtSheetProjectionMethod method);

    VQTICallTrac2_var GiveTrace(VQTBaseDispatch* child) { return BuildChildAccessTrace(child); }

protected:
    virtual VQTICallTrac2_var BuildChildAccessTrace(VQTBaseDispatch* child) = 0;
    virtual IID GetParentIID() const = 0;

    HRESULT DoHelper_GetPaperWidth(double& width) const;
    HRESULT DoHelper_SetPaperWidth(double width);
    HRESULT DoHelper_GetPaperHeight(double& height) const;
    HRESULT DoHelper_SetPaperHeight(double height);
    HRESULT DoHelper_getScale(double& scale) const;
    HRESULT DoHelper_putScale(double scale);

    static void UpdateConverter(VQTIView* view);

private:
    /// With the size as the sheet lies.
    std::optional<VQTDrwStdSheetFormat> Format() const;
    HRESULT SetFormat(const VQTDrwStdSheetFormat& format);
    HRESULT Resize(double SheetSize::*side, double length);
};
