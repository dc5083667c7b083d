/*
 * Checks that no drawing that can be initialised is created until the module VQTRiredareVI is
 * loaded, and that a new one then starts with one sheet at scale 1, the ISO standard and an
 * editor.
 */
#include "drafting/Standards.h"
#include "frame/Editor.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "runtime/Library.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"

#include <gtest/gtest.h>

TEST(Loading, GivesAProgramThatKnowsOnlyThePlatformWorkingDrawings)
{
    // Ends the session however the test is left, also when the assertion on loading returns early.
    const vqt::ScopeExit session(vqt::EndSession);
    EXPECT_FALSE(VQTInit_var(VQTDocument::Create("VQTDrawing", "Before.VQTDrawing")));
    ASSERT_TRUE(vqt::LoadModule("VQTRiredareVI"));

    const VQTDocument_var document = VQTDocument::Create("VQTDrawing", "After.VQTDrawing");
    VQTInit_var(document)->Init(true);
    const VQTIDrawing_var drawing = vqt::DrawingOf(document);
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
    EXPECT_EQ(drawing->GetCurrentSheet()->GetScale(), 1.0);
    EXPECT_EQ(vqt::StandardOf(drawing)->name, "ISO");

    const VQTFrmEditor* const editor = VQTIEditor_var(document)->GetEditor();
    EXPECT_NE(editor, nullptr);
    EXPECT_EQ(VQTIEditor_var(document)->GetEditor(), editor);
    EXPECT_TRUE(vqt::TakeSystemLog().empty());
}
