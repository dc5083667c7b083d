#pragma once

#include "annotation/Text.h"
#include "annotation/TextProperties.h"
#include "drafting/BrokenView.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

/// A drawing with a view to draw callouts in.
class CalloutFixture : public DrawingTest {
protected:
    /// By default with the type code 0x11, and end pieces of 10 mm.
    VQTIDrwSectionCallout_var AddSection(const std::vector<VQTMathPoint2D>& profile = {{0, 0}, {100, 0}, {100, 50}},
                                         VQTIView* in = nullptr)
    {
        const auto section = vqt::CreateSectionCallout(in ? in : view.Get(), AddDrawnView(), profile, "A");
        section->SetEndLength(10);
        return section;
    }

    VQTIDrwDetailCallout_var AddCircleDetail(int kind, vqt::Arc2D circle = {{}, 10})
    {
        return vqt::CreateDetailCallout(view, AddDrawnView(), {circle}, "B", kind);
    }

    /// Leaves out x from 50 to 60, and moves what lies beyond by -5.
    VQTIDrwBreakViewCallout_var AddBreak(VQTIView* in = nullptr)
    {
        return vqt::CreateBreakCallout(in ? in : view.Get(), {2, 0}, {{{50, 10}, {50, 20}}, 0},
                                       {{{60, 10}, {60, 20}}, -5});
    }

    /// What the element shows after a modification.
    static RecordingPainter Redrawn(const IUnknown* element)
    {
        VQTDfsVisuEventsToolbox::DispatchModify(element);
        return RecordingPainter(vqt::RepOf(element));
    }

    static VQT2DBagRep& BagOf(const IUnknown* element) { return *VQT2DBagRep_var(vqt::RepOf(element)); }

    /// Counted from 0.
    template <class Rep = VQT2DBagRep>
    static Rep& ChildOf(const VQT2DBagRep& bag, std::size_t index)
    {
        return *vqt::Ref<Rep>(bag.GetChildren().at(index));
    }

    VQTIView_var view = AddDrawnView();
};

MATCHER_P2(IsAt, x, y, "")
{
    return arg.DistanceTo({double(x), double(y)}) < 1e-4;
}
