#pragma once

#include "drafting/HlrContent.h"
#include "model/Feature.h"
#include "runtime/Settings.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/PathElement.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

/// A drawing with a view at the sheet's origin, which has not been generated yet.
class DisplayTest : public DrawingTest {
protected:
    static RecordingPainter Painted(const IUnknown* element) { return RecordingPainter(vqt::RepOf(element)); }
    static const std::vector<VQTRep_var>& ChildrenOf(VQTRep* rep) { return rep->AsGroup()->GetChildren(); }

    static void SetOption(std::string_view key, VQTSettingRepository::Value value)
    {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting(key, std::move(value));
    }

    /// What a click on the sheet means; empty if it hits nothing.
    VQTPathElement PickAt(VQTMathPoint2D point, VQTPathElement path = {}) const
    {
        if (const auto pick = vqt::PickRep(*vqt::RepOf(sheet), point))
            VQTVisManager::GetVisManager()->DecodeNextGraphicElement(*pick, path);
        return path;
    }

    VQTIDrawItem_var AddEdge(double y) { return result->AddDrawItem(vqt::Segment2D{{0, y}, {20, y}}); }

    /// A line seen through a mirroring ditto, which lies in a ditto that is moved, turned and scaled in the view.
    struct NestedLine {
        VQTBaseUnknown_var line;
        VQTI2DDitto_var nested;
        VQTI2DDitto_var ditto;
    };

    /// The mirror puts the line (0, 0)-(1, 0) on (1, 0)-(1, 1), the outer ditto puts that on (5, 2)-(3, 2) in the view,
    /// and the view, moved to (10, 20) and turned a quarter, on (8, 25)-(8, 23) on the sheet.
    NestedLine AddNestedLine()
    {
        const VQTI2DDetail_var inner = AddDetail(), outer = AddDetail();
        NestedLine added{VQTISketch_var(inner)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}}), inner->Instantiate(outer),
                         outer->Instantiate(view)};
        added.nested->SetMatrix({{0, 1}, {1, 0}, {1, 0}});
        added.ditto->SetMatrix(VQTMathTransformation2D::Placement({5, 0}, VQTPI / 2, 2));
        makeUp->SetPosition({10, 20});
        makeUp->SetAngle(VQTPI / 2);
        return added;
    }

    VQTIView_var view = vqt::AddGeneratedView(sheet, Block(), DrwViewType::Front, {}, {0, 0});
    VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
    VQTIHlrView_var result = VQTIDrwResult_var(view)->GetResult();
};
