/*
 * Frames 2D and 3D viewpoints on their content and raises events when a viewer draws or animates.
 * Drawing commits the waiting rebuilds first, so listeners of the drawn event find the reps
 * renewed.
 */
#include "visualisation/Viewer.h"

#include "visualisation/VisManager.h"

VQT_DEFINE_PLATFORM_CLASS(VQTViewer, VQTDlgFrame);
VQT_DEFINE_PLATFORM_CLASS(VQT2DViewer, VQTViewer);
VQT_DEFINE_PLATFORM_CLASS(VQTNavigation2DViewer, VQT2DViewer);
VQT_DEFINE_PLATFORM_CLASS(VQT3DViewer, VQTViewer);
VQT_DEFINE_PLATFORM_CLASS(VQTNavigation3DViewer, VQT3DViewer);

void VQTViewer::Draw()
{
    VQTVisManager::GetVisManager()->Commit();
    vqt::RaiseEvent(this, DrawnEvent());
}

void VQT2DViewer::Reframe()
{
    ReframeOn(viewpoint_->GetContent().GetBoundingElement());
}

void VQT2DViewer::ReframeOn(const VQT2DBoundingBox& box, int margin)
{
    if (box.IsEmpty()) return;
    viewpoint_->SetOrigin(box.low.MidpointTo(box.high));
    const VQTMathVector2D size = box.high - box.low;
    // At least one pixel remains, so a margin wider than the window cannot lead to a division by
    // zero or a negative scale.
    const auto within = [margin](int pixels) { return std::max(pixels - 2 * margin, 1); };
    // The tighter direction decides: 200 by 100 mm in 400 by 400 pixels without margin gives
    // max(0.5, 0.25), hence a zoom of 2. A box without extent moves the origin but keeps the zoom.
    const double millimetresPerPixel = std::max(size.x / within(GetWidth()), size.y / within(GetHeight()));
    if (millimetresPerPixel > 0) viewpoint_->SetZoom(1 / millimetresPerPixel);
}

void VQT3DViewer::Reframe()
{
    const VQT3DBoundingSphere sphere = viewpoint_->GetContent().GetBoundingElement();
    if (sphere.IsEmpty()) return;
    VQT4x4Matrix matrix = viewpoint_->GetMatrix();
    matrix.translation = sphere.centre - VQTMathPoint{};
    viewpoint_->SetMatrix(matrix);
    if (sphere.radius > 0) viewpoint_->SetFieldRadius(sphere.radius);
}

void VQT3DViewer::AnimateViewpoint(const VQT3DViewpoint& start, const VQT3DViewpoint& target)
{
    *viewpoint_ = start;
    // Raised while the viewpoint stands at the start; the target is set afterwards.
    vqt::RaiseEvent(this, AnimationEvent());
    *viewpoint_ = target;
}
