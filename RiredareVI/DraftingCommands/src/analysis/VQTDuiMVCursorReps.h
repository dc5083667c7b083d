#pragma once

#include "drafting/Provenance.h"
#include "drafting/Sheet.h"
#include "visualisation/Reps2D.h"

class VQTPathElement;

/// What the analysis draws over a sheet: in each view the line of sight of the analysed view, and the elements that
/// come from the same 3D geometry as the picked one.
class VQTDuiMVCursorReps final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDuiMVCursorReps);

    VQTDuiMVCursorReps(VQTIDftSheet* sheet, VQTIDftViewMakeUp* analysed);
    ~VQTDuiMVCursorReps() override;

    /// Has one more view take part. Fails for one that is not displayed.
    HRESULT AddView(VQTIDftViewMakeUp* makeUp);

    /// The point is on the sheet.
    HRESULT SetCursorPosition(double x, double y);
    void ShowCursor() { SetCursorMode(vqt::ShowMode::Shown); }
    void HideCursor() { SetCursorMode(vqt::ShowMode::Hidden); }

    HRESULT ShowPath(const VQTPathElement* path);
    HRESULT ShowFace(const IUnknown* face, const VQTIProduct* product);
    void HideLastShow();

private:
    struct View {
        /// The line of sight through a point of space, on the sheet where the view draws that point: a segment
        /// across the view, or a point.
        vqt::Curve2D SightThrough(VQTMathPoint point) const;

        VQTIView_var view;
        VQTDrwCoordConverter converter;
        VQT2DBagRep_var rep;
        /// Of the line of sight on the sheet; nothing for a view that looks along it.
        std::optional<VQTMathVector2D> direction;
        VQT2DRep_var cursor;
        /// Shows reps of the view's elements a second time, in the colour of the analysis.
        VQT2DBagRep_var matches;
    };

    void SetCursorMode(vqt::ShowMode mode);
    /// `placement` carries the object's points to where its view draws them.
    void Show(const IUnknown* object, const VQTMathTransformation2D& placement);
    void ShowDrawItem(const VQTIDrawItem& item);
    void Highlight(const IUnknown* object);
    /// The point is where the analysed view draws it.
    void AddProjectionLines(VQTMathPoint2D inAnalysedView);
    /// The point of space that the analysed view draws at a point.
    VQTMathPoint SpaceAt(VQTMathPoint2D inAnalysedView) const;

    /// Nothing if the analysed make-up has no view.
    std::optional<VQTDrwCoordConverter> analysed_;
    /// Its break, if any, is taken out of what it draws before going into space.
    VQTIView_var analysedView_;
    VQTMathVector lineOfSight_{1, 0, 0};
    std::vector<View> views_;
    VQT2DBagRep_var mainBag_ = vqt::Make<VQT2DBagRep>();
    VQT2DBagRep_var projectionLines_ = vqt::Make<VQT2DBagRep>();
    std::vector<VQTRep_var> highlighted_;
};
