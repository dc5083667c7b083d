#include "drafting/Generation.h"
#include "drafting/NewDrawing.h"
#include "drafting/ViewPositioning.h"
#include "mechanical/Part.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "visualisation/PathElement.h"

namespace vqt {
namespace {

using enum DrwViewType;

/// In millimetres on the sheet: between two views, and at least between a view and the edge.
constexpr double kGap = 20;

/// The front view comes first, since the others refer to it.
std::vector<DrwViewType> ViewsOf(std::string_view configuration)
{
    if (configuration == "Predef5") return {Front, Left, Right, Top, Bottom, Rear, Isometric};
    if (configuration == "Predef4") return {Front, Bottom, Right};
    if (configuration == "Predef2") return {Front, Top, Left};
    return {};
}

/// The columns, or the rows, of the grid. Each is as wide as its widest view at full size.
class Tracks {
public:
    void Hold(int track, double width) { widths_[track] = std::max(widths_[track], width); }

    double LengthAt(double scale) const
    {
        double length = kGap;
        for (const auto& [track, width] : widths_) length += width * scale + kGap;
        return length;
    }

    /// When the grid stands in the middle of `room`.
    double CentreOf(int wanted, double scale, double room) const
    {
        double edge = (room - LengthAt(scale)) / 2 + kGap;
        for (const auto& [track, width] : widths_) {
            if (track < wanted) edge += width * scale + kGap;
        }
        return edge + widths_.at(wanted) * scale / 2;
    }

private:
    std::map<int, double> widths_;
};

struct NewView {
    VQTIView_var view;
    ViewGridCell cell;
    VQTMathBox2D box;
};

/// The sheet's own scale if the views fit at that, else the largest of the usual reductions at which they do.
double FittingScale(double sheetScale, const Tracks& columns, const Tracks& rows, SheetSize room)
{
    const auto fits = [&](double scale) {
        return columns.LengthAt(scale) <= room.width && rows.LengthAt(scale) <= room.height;
    };
    if (fits(sheetScale)) return sheetScale;
    for (double decade = 1; decade <= 1e6; decade *= 10) {
        for (const double divisor : {1, 2, 5}) {
            const double scale = 1 / (divisor * decade);
            if (scale < sheetScale && fits(scale)) return scale;
        }
    }
    return sheetScale;
}

void Arrange(const std::vector<NewView>& views, double sheetScale, SheetSize room)
{
    Tracks columns;
    Tracks rows;
    for (const auto& [view, cell, box] : views) {
        columns.Hold(cell.column, box.high.x - box.low.x);
        rows.Hold(cell.row, box.high.y - box.low.y);
    }

    const double scale = FittingScale(sheetScale, columns, rows, room);
    for (const auto& [view, cell, box] : views) {
        const VQTMathPoint2D centre{columns.CentreOf(cell.column, scale, room.width),
                                    rows.CentreOf(cell.row, scale, room.height)};
        const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
        makeUp->SetScale(scale);
        makeUp->SetPosition(centre - scale * box.low.MidpointTo(box.high).FromOrigin());
        AnnounceModified(makeUp);
    }
}

/// Generates the view, and answers with the box around what it then shows.
VQTMathBox2D Generate(const VQTIView_var& view)
{
    VQTIDftView_var(view)->GetGenView()->GetGenerationManager()->Update();
    const VQTMathBox2D box = VQTIHlrView_var(VQTIDrwResult_var(view)->GetResult())->GetBox();
    return box.IsEmpty() ? VQTMathBox2D{{}, {}} : box;
}

/// The reference itself, or else the nearest shape that it is a part of.
VQTIShape3D_var ShapeOf(const IUnknown* reference, const VQTPathElement* path)
{
    const Feature* const feature = As<Feature>(reference);
    if (VQTIShape3D_var shape = feature ? feature->FindUpwards<VQTIShape3D>() : nullptr) return shape;
    return path ? path->FindElement<VQTIShape3D>() : nullptr;
}

class ViewWizard final : public FeatureExtension<VQTIViewWizard> {
public:
    HRESULT CreateViews(VQTILinkableObject* reference, const VQTPathElement* path,
                        std::string_view configuration) override
    {
        const VQTISheet_var sheet = &Self();
        const VQTIShape3D_var shape = ShapeOf(reference, path);
        const std::vector<DrwViewType> types = ViewsOf(configuration);
        const std::optional<SheetSize> room = VQTIDftSheetFormat_var(sheet)->GetSize();
        if (!shape || types.empty() || !room) return E_INVALIDARG;

        std::vector<NewView> views;
        for (const DrwViewType type : types) {
            const VQTIView_var view = AddGeneratedView(sheet, shape, type, StandardViewPlane(type), {});
            if (!view) return E_FAIL;
            if (type != Front && type != Isometric) view->SetReferenceView(views.front().view);
            views.push_back({view, GridCellOf(type, sheet->GetProjectionMethod()), Generate(view)});
        }
        Arrange(views, sheet->GetScale(), *room);
        for (const NewView& added : views) {
            if (added.view->GetReferenceView()) VQTIDbiViewPositioningLink_var(added.view)->Link();
        }
        return sheet->SetCurrentView(views.front().view);
    }
};

const ExtensionOf<ViewWizard> kViewWizard{"Sheet"};

} // namespace

ViewGridCell GridCellOf(DrwViewType type, ProjectionMethod method)
{
    // In the first angle a view stands on the side opposite to the one from which it looks.
    const int side = method == ProjectionMethod::FirstAngle ? -1 : 1;
    switch (type) {
    case Left: return {-side, 0};
    case Right: return {side, 0};
    case Top: return {0, side};
    case Bottom: return {0, -side};
    case Rear: return {2, 0};
    case Isometric: return {2, side};
    default: return {};
    }
}

} // namespace vqt
