#pragma once

#include "dialog/Dialog.h"
#include "visualisation/Viewpoint.h"

VQT_HANDLE(VQTViewer);

/// A widget that shows reps. It keeps what a screen would show, and paints nothing.
class VQTViewer : public VQTDlgFrame {
    VQT_DECLARE_CLASS(VQTViewer);

    struct Background {
        vqt::Rgb colour = vqt::kWhite;
        bool graduated = false;
    };

    /// Raised by every `Draw`.
    static constexpr std::string_view DrawnEvent() { return "ViewerDrawn"; }

    /// The size is in pixels.
    VQTViewer(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0, int width = 800, int height = 600)
        : VQTDlgFrame(parent, std::move(name), style), width_(width), height_(height)
    {}

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    const Background& GetBackground() const { return background_; }
    void SetBackgroundColor(vqt::Rgb colour, bool graduated = false) { background_ = {colour, graduated}; }

    /// In millimetres, by line thickness; a thickness beyond the list has its usual width.
    const vqt::List<double>& GetLineWidths() const { return lineWidths_; }
    void SetLineWidths(vqt::List<double> widths) { lineWidths_ = std::move(widths); }

    virtual VQTViewpoint& GetMainViewpoint() = 0;
    void AddRep(VQTRep* rep) { GetMainViewpoint().GetContent().AddChild(rep); }
    void RemoveRep(VQTRep* rep) { GetMainViewpoint().GetContent().RemoveChild(rep); }

    /// Fits all that is shown into the viewer.
    virtual void Reframe() = 0;
    void Draw();

private:
    int width_;
    int height_;
    Background background_;
    vqt::List<double> lineWidths_;
};

class VQT2DViewer : public VQTViewer {
    VQT_DECLARE_CLASS(VQT2DViewer);

    using VQTViewer::VQTViewer;

    VQT2DViewpoint& GetMainViewpoint() override { return *viewpoint_; }
    VQT2DViewpoint& GetMain2DViewpoint() { return *viewpoint_; }

    void Reframe() override;
    /// An empty box changes nothing. The margin is in pixels.
    void ReframeOn(const VQT2DBoundingBox& box, int margin = 0);

private:
    vqt::Ref<VQT2DViewpoint> viewpoint_ = vqt::Make<VQT2DViewpoint>();
};

/// One in which the user may pan and zoom.
class VQTNavigation2DViewer : public VQT2DViewer {
    VQT_DECLARE_CLASS(VQTNavigation2DViewer);

    using VQT2DViewer::VQT2DViewer;
};

class VQT3DViewer : public VQTViewer {
    VQT_DECLARE_CLASS(VQT3DViewer);

    /// Raised by `AnimateViewpoint`, while the viewpoint is at the start.
    static constexpr std::string_view AnimationEvent() { return "ViewpointAnimation"; }

    using VQTViewer::VQTViewer;

    VQT3DViewpoint& GetMainViewpoint() override { return *viewpoint_; }
    VQT3DViewpoint& GetMain3DViewpoint() { return *viewpoint_; }

    /// Keeps the direction of sight.
    void Reframe() override;
    void AnimateViewpoint(const VQT3DViewpoint& start, const VQT3DViewpoint& target);

private:
    vqt::Ref<VQT3DViewpoint> viewpoint_ = vqt::Make<VQT3DViewpoint>();
};

/// One in which the user may turn, pan and zoom.
class VQTNavigation3DViewer : public VQT3DViewer {
    VQT_DECLARE_CLASS(VQTNavigation3DViewer);

    using VQT3DViewer::VQT3DViewer;
};
