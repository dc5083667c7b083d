#pragma once

#include "VQTDuiMVInfinite3DLineRep.h"
#include "dialog/Controls.h"
#include "visualisation/Viewer.h"

class VQTFace;
class VQTIDftViewMakeUp;
class VQTIDrawItem;
class VQTPathElement;
VQT_HANDLE(VQTIProduct);

/// Shows the 3D model behind a view, and in it the faces, edges and vertices behind what is picked in the drawing.
class VQT_EXPORT VQTDuiMV3DReps : public VQTDlgFrame {
    VQT_DECLARE_CLASS(VQTDuiMV3DReps);

    VQTDuiMV3DReps(VQTDialog* parent, const VQTString& name, VQTProjectionType projection);
    VQTDuiMV3DReps(const VQTDuiMV3DReps&) = delete;
    VQTDuiMV3DReps& operator=(const VQTDuiMV3DReps&) = delete;
    ~VQTDuiMV3DReps() override;

    /// Replaces the model that is shown.
    virtual HRESULT ShowRep(VQT3DRep* rep);

    /// Each adds to what is highlighted.
    virtual HRESULT ShowPath(const VQTPathElement* path);
    virtual HRESULT ShowFace(const VQTFace* face, const VQTIProduct* product);
    virtual HRESULT HideLastShow();

    virtual HRESULT SetViewPoint(const VQT4x4Matrix* matrix);
    /// Does nothing unless the user has the 3D view follow the drawing; see `SetAnimate`.
    virtual HRESULT SetViewPoint(const VQTIDftViewMakeUp* makeUp);

    /// Puts the cursor line on the view's line of sight through a point of the sheet.
    virtual HRESULT SetCursorPosition(double x, double y, VQTIDftViewMakeUp* makeUp);
    virtual HRESULT ShowCursor();
    virtual HRESULT HideCursor();

    virtual void Draw();
    virtual HRESULT SetAnimate(bool on);

    /// Has a viewer look along the axes of `matrix`, or as a view does, at all that it shows.
    static HRESULT SetViewPoint(VQT3DViewer* viewer, const VQT4x4Matrix* matrix, bool animate);
    static HRESULT SetViewPoint(VQT3DViewer* viewer, const VQTIDftViewMakeUp* makeUp, bool animate);

protected:
    /// The frame has none of its own.
    vqt::Ref<VQTDuiMVInfinite3DLineRep> cursorLine_;

private:
    struct Bags {
        VQT3DBagRep_var red;
        VQT3DBagRep_var thick;
    };

    /// Those of a product are moved to its position, with what they hold.
    Bags& BagsFor(const VQTIProduct* product);
    void ShowObj(const IUnknown* object);
    void ShowDrawItem(const VQTIDrawItem& item);
    void ShowRed(const IUnknown* object, const VQTIProduct* product);
    void ShowLarger(const IUnknown* object, const VQTIProduct* product);

    vqt::Weak<VQTNavigation3DViewer> viewer_;
    vqt::Weak<VQTDlgCheckButton> animateButton_;
    vqt::Weak<VQT3DRep> shown_;
    Bags plainBags_;
    Bags productBags_;
    VQTIProduct_var product_;
};
