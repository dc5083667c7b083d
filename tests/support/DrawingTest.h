#pragma once

#include "drafting/Generation.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "mechanical/Part.h"
#include "model/Session.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"
#include "support/SessionTest.h"

/// A session with a new drawing, "Drawing1.VQTDrawing", whose one sheet has no format yet.
class DrawingTest : public SessionTest {
protected:
    static VQTUnicodeString AliasOf(const IUnknown* feature) { return VQTIAlias_var(feature)->GetAlias(); }

    /// Gives a sheet the format A3, landscape.
    static void GiveFormat(VQTISheet* of);

    /// A part in a document of its own: a block of 100 by 60 by 40 with a corner at the origin.
    static VQTIPrtPart_var NewBlock(const VQTUnicodeString& name = "Block");

    VQTISheet_var AddSheet(SheetKind kind = SheetKind::Ordinary);

    // Each adds a view to `to`, or else to the first sheet.

    VQTIView_var AddDrawnView(VQTISheet* to = nullptr, DrwViewType type = DrwViewType::Front);
    /// An up-to-date view of `Block()`.
    VQTIView_var AddGeneratedView(VQTISheet* to = nullptr, DrwViewType type = DrwViewType::Front);

    /// An empty 2D component, on a new detail sheet unless one is given.
    VQTI2DDetail_var AddDetail(VQTISheet* to = nullptr);

    /// The block that the generated views show, made on first use.
    VQTIPrtPart_var Block();

    /// Saves, closes and opens the drawing. `document`, `drawing` and `sheet` then stand for what was opened.
    void SaveAndReopen();

    VQTSession& session = *VQTSession::GetPtrSession();
    VQTDocument_var document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
    VQTIDrawing_var drawing = vqt::DrawingOf(document);
    VQTISheet_var sheet = drawing->GetCurrentSheet();

private:
    VQTIDrwFactory_var Factory() const;

    VQTIPrtPart_var block_;
};
