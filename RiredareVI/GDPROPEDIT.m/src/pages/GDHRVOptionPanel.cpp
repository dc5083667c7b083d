/*
 * Lets the user choose a level from 1 to 15, either in a spinner or by dragging a cursor along a
 * curve drawn in a small viewer. The spinner holds the level, and ShowCursorAtLevel places the
 * cursor from it. A change in the spinner moves both the cursor and the manipulator, while a drag
 * writes the nearest level into the spinner and then moves the cursor alone. The constructor
 * builds the graph before it connects the handlers, which need the cursor and the manipulator.
 */
#include "OptionPanels.h"
#include "visualisation/CustomRep.h"
#include "visualisation/Manipulator.h"

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 15;
// Width of a level along the x axis. Level 15 stands at 15 * 5 = 75, which is kAxisLength, so a
// change to one of the three needs the others.
constexpr double kLevelWidth = 5.0;
constexpr int kAxisLength = 75;
constexpr int kViewerSize = 85;
constexpr double kMargin = 5.0;
constexpr double kArrowLength = 3.0;
constexpr double kArrowAngle = 0.35;
constexpr double kTextHeight = 4.0;

/// A parabola from (0, 10) to (75, 75).
VQTMathPoint2D CurveAt(double x)
{
    // 13 / 1125 * 75 * 75 is 65, and adding 10 gives the end height of 75. Level 1, at x = 5, lies
    // at about 10.29.
    return {x, 13.0 / 1125.0 * x * x + 10.0};
}

void AddAxis(VQT2DBagRep& graph, VQTMathVector2D direction, VQTUnicodeString label, VQT2DGeometricTextGP::Anchor anchor)
{
    const VQTMathPoint2D tip = VQTMathPoint2D{} + direction * kAxisLength;
    graph.AddChild(vqt::Make<VQT2DLineRep>(VQTMathPoint2D{}, tip));
    graph.AddChild(vqt::Make<VQT2DArrowSymbolRep>(
        VQT2DArrowSymbolRep::Head{tip, direction, kArrowLength, kArrowAngle, vqt::ArrowSymbol::Filled}));

    const auto text = vqt::Make<VQT2DCustomRep>();
    text->AddGP(std::make_shared<VQT2DGeometricTextGP>(tip, std::move(label), kTextHeight, 0.0, anchor));
    graph.AddChild(text);
}

} // namespace

GDHRVOptionPanel::GDHRVOptionPanel(VQTDialog* parent, VQTString name) : GenerationOptionPanel(parent, std::move(name))
{
    const auto cell = [](int column) {
        return vqt::GridCell{.column = column, .justification = vqt::GridCell::Bottom};
    };
    VQTDlgFrame& frame = AddTitledFrame("HRVFrameTitle", "HRVFrame");
    frame.AddAt<VQTDlgLabel>(cell(0), "HRV_DetailLabel");

    level_ = frame.AddAt<VQTDlgSpinner>(cell(1), "HRV_DetailSpinn", VQTDlgSpinner::Entry);
    level_->SetMinMaxStep(kLowestLevel, kHighestLevel, 1);
    level_->SetValue(kLowestLevel);
    level_->SetVisibleTextWidth(2);

    viewer_ = frame.AddAt<VQT2DViewer>(cell(2), "HRVViewer", VQTDlgFrame::NoTitle, kViewerSize, kViewerSize);
    BuildGraph();

    On(level_, VQTDlgSpinner::GetSpinnerModifyNotification(), [this] { OnLevelChanged(); });
    On(manipulator_, VQT2DManipulator::GetManipulateNotification(), [this] { OnCursorMoved(); });
}

GDHRVOptionPanel::~GDHRVOptionPanel()
{
    graph_->Destroy();
}

void GDHRVOptionPanel::BuildGraph()
{
    graph_ = vqt::Make<VQT2DBagRep>();
    viewer_->AddRep(graph_);
    viewer_->SetBackgroundColor(vqt::kWhite);
    viewer_->ReframeOn({{-kMargin, -kMargin}, {kViewerSize, kViewerSize}});

    using Anchor = VQT2DGeometricTextGP::Anchor;
    AddAxis(*graph_, {1, 0}, GetResourceValueFromKey("XGraph"), Anchor::BaseCentre);
    AddAxis(*graph_, {0, 1}, GetResourceValueFromKey("YGraph"), Anchor::BaseLeft);
    for (int x = 1; x <= kAxisLength; ++x)
        graph_->AddChild(vqt::Make<VQT2DPointRep>(CurveAt(x), vqt::PointSymbol::Dot));

    cursor_ = vqt::Make<VQT2DPointRep>(CurveAt(kLevelWidth * kLowestLevel), vqt::PointSymbol::Square);
    cursor_->SetHighlightMode(true);
    graph_->AddChild(cursor_);
    manipulator_ = new VQT2DManipulator(viewer_, "GraphCursor", cursor_, VQT2DManipulator::Translation);
    manipulator_->SetPosition(cursor_->GetPoint());
}

void GDHRVOptionPanel::SetLevel(int level)
{
    // A level outside the range is ignored and the spinner keeps its value. The notification makes
    // OnLevelChanged move the cursor and the manipulator as well.
    if (level >= kLowestLevel && level <= kHighestLevel) level_->SetValue(level, vqt::Notify::Yes);
}

void GDHRVOptionPanel::OnLevelChanged()
{
    ShowCursorAtLevel();
    manipulator_->SetPosition(cursor_->GetPoint());
}

// The cursor snaps to a level, while the manipulator stays under the user's hand.
void GDHRVOptionPanel::OnCursorMoved()
{
    // Adding 0.5 before truncating rounds to the nearest level: x = 12 gives 2.9 and so level 2, x
    // = 13 gives 3.1 and so level 3. A drag past the end is clamped below, so x = 90 gives 18 and
    // then 15.
    const double nearest = std::trunc(manipulator_->GetPosition().x / kLevelWidth + 0.5);
    level_->SetValue(std::clamp<double>(nearest, kLowestLevel, kHighestLevel));
    ShowCursorAtLevel();
}

void GDHRVOptionPanel::ShowCursorAtLevel()
{
    cursor_->Modify(CurveAt(kLevelWidth * GetLevel()));
    viewer_->Draw();
}
