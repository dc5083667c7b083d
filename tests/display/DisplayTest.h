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

    VQTIView_var view = vqt::AddGeneratedView(sheet, Block(), DrwViewType::Front, {}, {0, 0});
    VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
    VQTIHlrView_var result = VQTIDrwResult_var(view)->GetResult();
};
