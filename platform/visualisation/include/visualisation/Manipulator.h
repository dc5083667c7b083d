#pragma once

#include "visualisation/Viewer.h"

/// A handle on a rep that the user drags about in a 2D viewer, its parent. It only notifies: moving the rep is up to
/// whoever hears of it.
class VQT2DManipulator final : public VQTDialog {
public:
    static constexpr VQTDlgStyle Translation = 0x2;

    VQT2DManipulator(VQT2DViewer* viewer, VQTString name, VQT2DRep_var rep, VQTDlgStyle style)
        : VQTDialog(viewer, std::move(name), style), rep_(std::move(rep))
    {}

    static constexpr std::string_view GetManipulateNotification() { return "VQTManipulate"; }

    VQT2DRep* GetRep() const { return rep_; }
    VQTMathPoint2D GetPosition() const { return position_; }
    void SetPosition(VQTMathPoint2D position) { position_ = position; }

    /// The user's action.
    bool DragTo(VQTMathPoint2D position)
    {
        if (!TakesInput()) return false;
        position_ = position;
        Send(GetManipulateNotification());
        return true;
    }

private:
    VQT2DRep_var rep_;
    VQTMathPoint2D position_;
};
