/*
 * Completes the bracket's sheet from fixed coordinates in millimetres. The three existing views
 * are found by type and moved, and then each helper adds one item with its callout, geometry and
 * caption. The numbers follow the bracket's dimensions and the sheet's layout, so a change to
 * either must be carried through here.
 */
#include "program/Detailing.h"

#include "drafting/AreaFill.h"
#include "drafting/BrokenView.h"
#include "drafting/Generation.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "program/Documents.h"
#include "sketcher/Constraint.h"
#include "sketcher/Sketch.h"

namespace host {
namespace {

using enum DrwViewType;
using Points = std::vector<VQTMathPoint2D>;

// Gives the first view of that type in the sheet's order. It throws when there is none, so callers
// use the result without a check.
VQTIView_var ViewOfType(const VQTISheet& sheet, DrwViewType type)
{
    for (const VQTIView_var& view : vqt::Select<VQTIView>(sheet.GetViewList())) {
        if (view->GetViewType() == type) return view;
    }
    throw Failure("The sheet lacks one of the bracket's views.");
}

// As a script would.

void Place(const OVRINDrawingView_var& view, VQTMathPoint2D position)
{
    view->put_PositionX(position.x);
    view->put_PositionY(position.y);
}

// The position is in the view's own coordinates: {35, -12} in the section, placed at {290, 195},
// comes to {325, 183} on the sheet.
void Write(const OVRINDrawingView_var& view, const BSTR& content, VQTMathPoint2D position)
{
    OVRINDrawingTexts_var texts;
    OVRINDrawingText_var text;
    view->get_Texts(texts);
    texts->Add(content, position.x, position.y, text);
}

VQTIView_var AddDrawnView(const OVRINDrawingSheet_var& sheet, const BSTR& name, VQTMathPoint2D position)
{
    OVRINDrawingViews_var views;
    OVRINDrawingView_var view;
    sheet->get_Views(views);
    views->Add(name, view);
    Place(view, position);
    return view;
}

// The corners run counter-clockwise from `low`, and the first is not repeated because DrawPolygon
// closes the outline.
Points Rectangle(VQTMathPoint2D low, VQTMathPoint2D high)
{
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// Returns the sides in the order of the corners. The list counts from 1: side 1 leaves the first
// corner, and the last side returns to it.
VQTListValVQTBaseUnknown_var DrawPolygon(const VQTISketch_var& sketch, const Points& corners)
{
    VQTListValVQTBaseUnknown_var sides;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        sides.Append(sketch->AddGeometry(vqt::Segment2D{corners[corner], corners[(corner + 1) % corners.size()]}));
    }
    return sides;
}

void AddSection(VQTISheet& sheet, const VQTIPrtPart& bracket)
{
    const VQTIView_var section =
        vqt::AddGeneratedView(&sheet, &bracket, Section, vqt::StandardViewPlane(Front), {290, 195});
    // The cut at y = 30 halves the width of 60 and so passes through the axes of all three holes.
    // Its line overshoots the length of 100 by 10 at each end.
    vqt::CreateSectionCallout(ViewOfType(sheet, Top), section, {{-10, 30}, {110, 30}}, "A");
    // Only cut material is filled. The foot is interrupted where its holes lie, at 45 ± 7 (38 to
    // 52) and 80 ± 7 (73 to 87), and the wall at 44 ± 13 (31 to 57).
    const Points corner{{0, 0}, {38, 0}, {38, 12}, {12, 12}, {12, 31}, {0, 31}};
    vqt::AddAreaFill(
        section, {corner, Rectangle({52, 0}, {73, 12}), Rectangle({87, 0}, {100, 12}), Rectangle({0, 57}, {12, 70})})
        ->SetPattern(vqt::HatchingPattern{{vqt::HatchFamily{}}});
    Write(section, "Section A-A", {35, -12});
}

void AddBrokenView(VQTISheet& sheet, const VQTIPrtPart& bracket)
{
    const VQTIView_var below =
        vqt::AddGeneratedView(&sheet, &bracket, Bottom, vqt::StandardViewPlane(Bottom), {175, 155});
    vqt::CreateProjectionCallout(ViewOfType(sheet, Front), below, {{20, -6}, {80, -6}}, "C");
    // The strip from 56 to 69 is clear of both foot holes, which end at 52 and begin at 73. The
    // shift of -8 brings the second line to 61, leaving a gap of 5.
    vqt::CreateBreakCallout(below, {1, 0}, {{{56, -60}, {56, 0}}, 0}, {{{69, -60}, {69, 0}}, -8});
    Write(below, "View C", {35, -72});
}

VQTIView_var AddDetail(VQTISheet& sheet)
{
    constexpr double radius = 9;
    const VQTIView_var detail = AddDrawnView(&sheet, "Detail B", {340, 125});
    detail->SetViewType(Detail);
    vqt::CreateDetailCallout(ViewOfType(sheet, Front), detail, {vqt::Arc2D{{12, 12}, radius}}, "B");

    const VQTISketch_var sketch = detail;
    sketch->AddGeometry(vqt::Arc2D{{0, 0}, radius});
    // The detail's origin stands for the bracket's inner corner, {12, 12} in the front view, with
    // the wall's face going up and the foot's to the right.
    sketch->AddGeometry(vqt::Polyline2D{{{0, radius}, {0, 0}, {radius, 0}}});
    // The caption belongs to the main view, so the detail's later scale leaves it alone. At 3:1
    // the circle reaches down to 125 - 27 = 98, above the caption at 83.
    Write(ViewOfType(sheet, Main), "Detail B (3:1)", {326, 83});
    return detail;
}

void AddShimSketch(VQTISheet& sheet)
{
    const VQTIView_var shim = AddDrawnView(&sheet, "Shim", {45, 30});
    const VQTListValVQTBaseUnknown_var sides = DrawPolygon(shim, {{0, 0}, {88, 0}, {88, 20}, {70, 35}, {0, 35}});
    const VQTISketch_var sketch = shim;
    const VQTBaseUnknown_var bore = sketch->AddGeometry(vqt::Arc2D{{33, 17.5}, 7});
    const VQTBaseUnknown_var seat = sketch->AddGeometry(vqt::Arc2D{{33, 17.5}, 11});
    // Sides 1 and 2 are the bottom and the right, 4 and 5 the top and the left; side 3 is the
    // slanted one. The coordinates already satisfy all four constraints.
    vqt::CreateConstraint(shim, VQT2DCstType::Horizontality, {sides[1]});
    vqt::CreateConstraint(shim, VQT2DCstType::Verticality, {sides[2]});
    vqt::CreateConstraint(shim, VQT2DCstType::Perpendicularity, {sides[4], sides[5]});
    vqt::CreateConstraint(shim, VQT2DCstType::Concentricity, {bore, seat});
    Write(shim, "Shim, sketched", {96, 15});
    // Constraint symbols show in the active view only.
    sheet.SetCurrentView(shim);
}

void AddFrame(const VQTISheet& sheet)
{
    const VQTIView_var background = sheet.GetBackgroundView();
    // A margin of 10 on each side of the 420 by 297 sheet.
    DrawPolygon(background, Rectangle({10, 10}, {410, 287}));
    DrawPolygon(background, Rectangle({290, 10}, {410, 25}));
    DrawPolygon(background, Rectangle({290, 25}, {410, 40}));
    Write(background, "Angle bracket", {295, 31});
    Write(background, "A3    Scale 1:1    First angle", {295, 16});
}

} // namespace

VQTIView_var DetailBracketSheet(VQTISheet& sheet, const VQTIPrtPart& bracket)
{
    // The top view shares the front view's x and the left view its y, so that their edges line up.
    // First angle puts them below and to the right.
    Place(ViewOfType(sheet, Front), {45, 195});
    Place(ViewOfType(sheet, Top), {45, 95});
    Place(ViewOfType(sheet, Left), {250, 195});
    AddSection(sheet, bracket);
    AddBrokenView(sheet, bracket);
    const VQTIView_var detail = AddDetail(sheet);
    AddShimSketch(sheet);
    AddFrame(sheet);
    return detail;
}

} // namespace host
