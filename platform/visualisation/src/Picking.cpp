/*
 * Finds what is drawn nearest to a point by drawing the tree into a render that measures instead
 * of painting. The render keeps a stack of the open reps and the index of the current primitive,
 * and each painter callback turns its geometry into a distance. `Offer` keeps the smallest one
 * together with a copy of the stack.
 */
#include "visualisation/CustomRep.h"
#include "visualisation/Render.h"
#include "visualisation/RepPath.h"

void VQTRepPath::AddRep(VQTRep* rep)
{
    if (rep) reps_.Append(rep);
}

namespace vqt {
namespace {

double DistanceToSegment(VQTMathPoint2D point, VQTMathPoint2D start, VQTMathPoint2D end)
{
    const VQTMathVector2D along = end - start;
    const double squaredLength = along.Dot(along);
    // Clamping measures a point beyond an end to that end: for (0, 0) to (10, 0) and the point
    // (13, 4), 1.3 becomes 1 and the distance is 5. A segment of no length counts as its start.
    const double parameter = squaredLength > 0 ? std::clamp((point - start).Dot(along) / squaredLength, 0.0, 1.0) : 0;
    return point.DistanceTo(start + parameter * along);
}

/// Is its own painter: measures how far each thing drawn is from the point, and keeps the way to the nearest.
class PointPickingRender final : private Painter, public VQTRender {
public:
    PointPickingRender(VQTMathPoint2D point, double tolerance)
        : VQTRender(*this, {.picking = true}), point_(point), tolerance_(tolerance)
    {}

    std::optional<VQTPickPath> TakeNearest() { return std::move(nearest_); }

    bool OpenRep(const VQTRep& rep) override
    {
        // Pushed whatever the base answers, since `VQTRep::Draw` calls `CloseRep` for a refused
        // rep too.
        open_.push_back(&rep);
        // Without this, a rep that has no primitives would be reported with the index left by the
        // one before.
        primitive_.reset();
        return VQTRender::OpenRep(rep);
    }

    void CloseRep() override
    {
        open_.pop_back();
        VQTRender::CloseRep();
    }

    bool IsDrawable(const VQTGraphicAttributeSet& attributes, int index) override
    {
        primitive_ = index;
        return VQTRender::IsDrawable(attributes, index);
    }

private:
    void Stroke(std::span<const VQTMathPoint2D> points, const Pen&) override
    {
        for (std::size_t end = 1; end < points.size(); ++end)
            Offer(DistanceToSegment(point_, points[end - 1], points[end]));
    }

    void StrokeArc(const Arc2D& arc, const Pen& pen) override { Stroke(Tessellate(arc), pen); }

    void Fill(std::span<const Contour> contours, Rgb) override
    {
        bool inside = false;
        for (const Contour& contour : contours) {
            for (std::size_t index = 0; index < contour.size(); ++index) {
                const VQTMathPoint2D a = contour[index];
                const VQTMathPoint2D b = contour[(index + 1) % contour.size()];
                // Even-odd rule: only edges that cross the point's height count, so a level edge
                // is skipped and the division below is never by zero.
                if ((a.y > point_.y) == (b.y > point_.y)) continue;
                inside ^= point_.x < std::lerp(a.x, b.x, (point_.y - a.y) / (b.y - a.y));
            }
        }
        // Being inside a fill counts as the full tolerance, so a line strictly nearer than that
        // wins over the fill, whichever is drawn first.
        if (inside) Offer(tolerance_);
    }

    void Write(const TextRun& run) override { Fill(std::array{EstimateTextOutline(run)}, run.colour); }

    void Offer(double distance)
    {
        // The negated comparison also turns away NaN. At equal distance the earlier find stays.
        if (!(distance <= tolerance_) || (nearest_ && distance >= nearestDistance_)) return;
        nearestDistance_ = distance;
        nearest_.emplace();
        for (const VQTRep* rep : open_) nearest_->AddRep(const_cast<VQTRep*>(rep));
        if (primitive_) nearest_->AddSubElement(*primitive_);
    }

    VQTMathPoint2D point_;
    double tolerance_;
    std::vector<const VQTRep*> open_;
    std::optional<int> primitive_;
    std::optional<VQTPickPath> nearest_;
    double nearestDistance_ = 0;
};

} // namespace

std::optional<VQTPickPath> PickRep(VQTRep& root, VQTMathPoint2D point, double tolerance)
{
    PointPickingRender render(point, tolerance);
    root.Draw(&render);
    return render.TakeNearest();
}

} // namespace vqt
