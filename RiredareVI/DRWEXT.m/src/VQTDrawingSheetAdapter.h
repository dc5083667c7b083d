#pragma once

#include "Common.h"
#include "drafting/automation/SheetAdapters.h"

/// What the sheet of a drawing and that of a 2D layout have in common.
class VQTDrawingSheetAdapter : public VQTVBSheetAdapter {
    VQT_DECLARE_CLASS(VQTDrawingSheetAdapter);

    HRESULT get_Views(OVRINDrawingViews_var& views);
    HRESULT ApplyList(const SAFEARRAY& array);

    HRESULT GetPaperWidth(double& width) { return DoHelper_GetPaperWidth(width); }
    HRESULT SetPaperWidth(double width) { return DoHelper_SetPaperWidth(width); }
    HRESULT GetPaperHeight(double& height) { return DoHelper_GetPaperHeight(height); }
    HRESULT SetPaperHeight(double height) { return DoHelper_SetPaperHeight(height); }
    HRESULT get_Scale(double& scale) { return DoHelper_getScale(scale); }
    HRESULT put_Scale(double scale) { return DoHelper_putScale(scale); }
    HRESULT get_Scale2(double& scale) { return get_Scale(scale); }
    HRESULT put_Scale2(double scale) { return put_Scale(scale); }

    virtual HRESULT SetAsDetail() = 0;
    virtual HRESULT Isolate() = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT ForceUpdate() = 0;
    virtual HRESULT GenerateDimensions() = 0;
    virtual HRESULT get_GenViewsPosMode(int& mode) = 0;
    virtual HRESULT put_GenViewsPosMode(int mode) = 0;
    virtual HRESULT PrintOut() = 0;
    virtual HRESULT PrintToFile(const BSTR& fileName) = 0;

protected:
    VQTICallTrac2_var BuildChildAccessTrace(VQTBaseDispatch* child) override;
    IID GetParentIID() const override { return OVRINDrawingSheets::ClassId(); }
    static IID GetViewsIID();
};

VQT_AUTOMATION_FORWARDER(OVRINDrawingSheet);
