/*
 * Drives drawing documents through their automation interfaces, as a script would, and checks each
 * outcome either through the same interfaces or through the model objects behind them. The fixture
 * converts the document, drawing and sheet it holds into automation interfaces at each access, so
 * a test that saves and reopens has to ask the accessors again afterwards. Calls are checked by
 * their HRESULT as well as by their output, and refused calls also by what they must leave
 * unchanged. Where a refusal is logged, ExpectLog names the messages in the order of the calls
 * that cause them.
 */
#include "AutomationTest.h"
#include "automation/GenTrac.h"
#include "automation/Knowledge.h"
#include "automation/Paper.h"
#include "drafting/Callout.h"
#include "drafting/DocumentRoles.h"
#include "drafting/Standards.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/PageSetup.h"
#include "frame/Journal.h"
#include "model/Container.h"
#include "print/PrintParameters.h"

namespace {

// Root and Sheets hand out the same drawing under two interfaces, and Sheet and Views the same
// sheet. The accessor a test picks therefore decides which members it can call, not which object
// it reaches.
class DrawingObjects : public DrawingTest {
protected:
    OVRINDrawingDocument_var Document() const { return document; }
    OVRINDrawingDrawing_var Root() const { return drawing; }
    OVRINDrawingSheets_var Sheets() const { return drawing; }
    OVRINDrawingSheet_var Sheet() const { return sheet; }
    OVRINDrawingViews_var Views() const { return sheet; }

    OVRINDrawingView_var AddView(const BSTR& name) const
    {
        // Ask turns the member's last, output argument into a return value, so the view can be
        // used directly in an expression.
        return Ask<OVRINDrawingView_var>(Views(), &OVRINDrawingViews::Add, name);
    }

    /// "Interface.member", or an empty text for no trace.
    static std::string Trace(const VQTIGenTrac_var& from, VQTBaseDispatch* child)
    {
        // A null trace is a normal answer, meaning that no known call leads from the object to the
        // child. It must be handled before the checks below, which use the trace.
        const VQTICallTrac2_var call = from->GiveTrace(child);
        if (!call) return "";
        EXPECT_EQ(call->GetResult(), child);
        // The call is only usable in a script if its object really offers the interface that the
        // trace names.
        EXPECT_TRUE(call->GetObject()->IsAKindOf(call->GetInterfaceName()));
        return call->GetInterfaceName() + "." + call->GetMethodName();
    }
};

TEST_F(DrawingObjects, AScriptWalksToANewViewThroughTheHooks)
{
    // The recorder has to exist before the first call, because the test compares the complete list
    // of recorded calls.
    HookRecorder hooks;
    EXPECT_EQ(GET(Document(), Standard), VqtDrawingStandard::ISO);
    const OVRINDrawingSheets_var sheets = GET(Document(), Sheets);
    const auto first = Ask<OVRINDrawingSheet_var>(sheets, &OVRINDrawingSheets::Item, 1);
    const auto added = Ask<OVRINDrawingView_var>(GET(first, Views), &OVRINDrawingViews::Add, "V1");
    EXPECT_EQ(added->put_PositionX(5), S_OK);
    // Six calls were made: Standard, Sheets, Item, Views, Add and PositionX. Each leaves a number
    // followed directly by its negative, so every call has ended before the next begins and none
    // runs inside another.
    EXPECT_THAT(hooks.Take(), ElementsAre(2, -2, 1, -1, 5, -5, 1, -1, 1, -1, 7, -7));

    EXPECT_EQ(Trace(document, sheets), "OVRINDrawingDocument.get_Sheets");
    // Take has emptied the record above, so an empty one here shows that finding a trace calls no
    // hooked member on the way.
    EXPECT_THAT(hooks.Take(), IsEmpty());

    added->put_PositionY(7);
    SaveAndReopen();
    const auto view = Ask<OVRINDrawingView_var>(Views(), &OVRINDrawingViews::Item, "V1");
    // The view was added with nothing but a name, so its type and scale are the defaults, and they
    // must survive saving just as the two positions do.
    EXPECT_EQ(GET(view, ViewType), DrwViewType::Front);
    EXPECT_EQ(GET(view, Scale), 1);
    EXPECT_EQ(GET(view, PositionX), 5);
    EXPECT_EQ(GET(view, PositionY), 7);
}

TEST_F(DrawingObjects, HooksSeeTheArgumentsAndMayChangeTheResult)
{
    // The first function runs before the call and the second after it. The context set by the
    // first reaches the second through the same AutomationCall.
    vqt::InstallCallHooks({
        [](vqt::AutomationCall& call) { call.context = 42; },
        [](vqt::AutomationCall& call) {
            EXPECT_EQ(call.context, 42);
            EXPECT_TRUE(call.forwarder->IsAKindOf("OVRINDrawingSheet"));
            ASSERT_EQ(call.arguments.size(), 1U);
            // Arguments arrive as untyped pointers, so the cast must match the member's real
            // parameter type, here a double for both calls below.
            EXPECT_EQ(*static_cast<const double*>(call.arguments[0]), 2.5);
            // The exchange checks the result of the member itself and replaces it in one step,
            // which is why the callers below receive S_FALSE for calls that succeeded.
            EXPECT_EQ(std::exchange(call.result, S_FALSE), S_OK);
        },
    });
    EXPECT_EQ(Sheet()->put_Scale(2.5), S_FALSE);
    double scale = 0;
    // The variable starts at 0, yet the second hook expects 2.5 from it. That holds only if the
    // hook gets the caller's output argument after the getter has filled it.
    EXPECT_EQ(Sheet()->get_Scale2(scale), S_FALSE);
    // Each side converts the sheet anew, and both conversions must give the same interface object.
    EXPECT_EQ(Sheet().Get(), Sheet().Get());
}

TEST_F(DrawingObjects, ACallContextChoosesTheObjectForTheTimeOfTheCall)
{
    // Run names the object that carries out the call in place of the one it was made on, and
    // Restore is called when the call is over. Counting the restores shows that the two are
    // paired.
    struct Redirection final : Tie_StackCtx {
        VQTBaseUnknown& Run(VQTBaseUnknown&) override { return *to->GetImplementer(); }
        void Restore() override { ++restored; }

        OVRINDrawingSheet_var to;
        int restored = 0;
    };
    const VQTISheet_var other = AddSheet();
    const auto context = vqt::Make<Redirection>();
    context->to = other;
    // The context is bound to one interface of one class, so it takes effect for OVRINDrawingSheet
    // calls on a drawing sheet.
    Tie_StackCtx::Install(OVRINDrawingSheet::MetaObject(), fct_FindMetaObject("VQTDrawingSheet"), context);

    Sheet()->put_Scale(4);
    // Both scales are read with the model's own GetScale and not through the redirected interface.
    // The reads thus show what each sheet really holds and do not add to the count of restores.
    EXPECT_EQ(other->GetScale(), 4);
    EXPECT_EQ(sheet->GetScale(), 1);
    EXPECT_EQ(context->restored, 1);
}

TEST_F(DrawingObjects, TracesNameOnlyTheWaysThatAnObjectOffers)
{
    const OVRINDrawingView_var view = AddView("V");
    const OVRINDrawingView_var generated = AddGeneratedView();
    // The trace need not start at the object asked: the document is reached from the application
    // that has it as its active document.
    EXPECT_EQ(Trace(document, Document()), "OVRINApplication.get_ActiveDocument");
    EXPECT_EQ(Trace(drawing, Sheet()), "OVRINDrawingSheets.Item");
    EXPECT_EQ(Trace(sheet, Views()), "OVRINDrawingSheet.get_Views");
    EXPECT_EQ(Trace(view, GET(view, Texts)), "OVRINDrawingView.get_Texts");
    EXPECT_EQ(Trace(view, GET(view, Components)), "OVRINDrawingView.get_Components");
    EXPECT_EQ(Trace(generated, GET(generated, GenerativeLinks)), "OVRINDrawingView.get_GenerativeLinks");

    EXPECT_EQ(Trace(document, nullptr), "");
    EXPECT_EQ(Trace(document, Root()), "");
    // The child's interface matters as well as its object. Views() is the same sheet as Sheet(),
    // yet only Views() can be reached from the sheet itself; Sheet() is reached from the drawing's
    // Item.
    EXPECT_EQ(Trace(sheet, Sheet()), "");
    EXPECT_EQ(Trace(view, generated), "");
    EXPECT_EQ(Trace(view, GET(view, Dimensions)), "");
}

TEST_F(DrawingObjects, ParentsLeadBackToTheDocument)
{
    const OVRINDrawingView_var view = AddView("V");
    // Several steps of this chain lead from one interface of an object to another of the same
    // object, as from Views to Sheet. Comparing the name from IsA tells such steps apart.
    EXPECT_STREQ(GET(GET(view, Dimensions), Parent)->IsA(), "OVRINDrawingView");
    EXPECT_STREQ(GET(GET(view, Components), Parent)->IsA(), "OVRINDrawingView");
    EXPECT_STREQ(GET(view, Parent)->IsA(), "OVRINDrawingViews");
    EXPECT_STREQ(GET(Views(), Parent)->IsA(), "OVRINDrawingSheet");
    EXPECT_STREQ(GET(Sheet(), Parent)->IsA(), "OVRINDrawingSheets");
    EXPECT_STREQ(GET(Sheets(), Parent)->IsA(), "OVRINDrawingDrawing");
    EXPECT_EQ(GET(Root(), Parent), document);
    EXPECT_EQ(GET(Document(), DrawingRoot), drawing);
    EXPECT_STREQ(Ask<VQTBaseDispatch_var>(Document(), &OVRINDrawingDocument::GetItem, "")->IsA(), "OVRINDrawingSheets");
}

TEST_F(DrawingObjects, TheStandardIsSwitchedByItsCode)
{
    EXPECT_EQ(Document()->put_Standard(VqtDrawingStandard::JIS), S_OK);
    // The standard is set through the document and read through the drawing, then the other way
    // round, since both must act on one value.
    EXPECT_EQ(GET(Root(), Standard), VqtDrawingStandard::JIS);
    EXPECT_EQ(Root()->put_Standard(VqtDrawingStandard::ANSI), S_OK);
    EXPECT_EQ(Document()->put_Standard(VqtDrawingStandard{3}), E_FAIL);
    EXPECT_EQ(Root()->put_Standard(VqtDrawingStandard{5}), E_FAIL);
    // The two refused codes, one through each interface, have left the ANSI set before them in
    // place.
    EXPECT_EQ(GET(Document(), Standard), VqtDrawingStandard::ANSI);
}

TEST_F(DrawingObjects, ARefusedOrUnknownStandardIsAFailure)
{
    // A manager whose current standard has a name that matches no code, and that offers ISO but
    // refuses to import it. Because ISO is listed as available, the failure of put_Standard has to
    // come from the refused import.
    struct CompanyStandard final : VQTIDftStandardManager {
        VQTUnicodeString GetStandardName() const override { return "Company"; }
        int GetStandardVersion() const override { return 1; }
        VQTListValVQTUnicodeString GetAvailableStandards() const override { return {"ISO"}; }
        HRESULT ImportStandard(const VQTUnicodeString&) override { return E_INVALIDARG; }
    };
    ReplaceInterface<VQTIDftStandardManager, CompanyStandard>(VQTISpecObject_var(drawing)->GetFeatContainer());

    EXPECT_EQ(Document()->put_Standard(VqtDrawingStandard::ISO), E_FAIL);
    EXPECT_EQ(Root()->put_Standard(VqtDrawingStandard::ISO), E_FAIL);
    // The variable is set to a value that the getter could not have found, so the check below
    // shows that a failing getter does not write its output.
    auto standard = VqtDrawingStandard::JIS;
    EXPECT_EQ(Document()->get_Standard(standard), E_FAIL);
    EXPECT_EQ(standard, VqtDrawingStandard::JIS);
}

TEST_F(DrawingObjects, SheetsAreAddedPickedReorderedAndRemoved)
{
    const auto second = Ask<OVRINDrawingSheet_var>(Sheets(), &OVRINDrawingSheets::Add, "Second");
    // This name is a request for a generated one: the sheet ends up with a name that starts with
    // "Sheet." and not with the text passed here.
    const auto details = Ask<OVRINDrawingSheet_var>(Sheets(), &OVRINDrawingSheets::AddDetail, "AutomaticNaming");
    EXPECT_EQ(GET(second, Name), "Second");
    EXPECT_THAT(GET(details, Name), testing::StartsWith("Sheet."));
    EXPECT_TRUE(Ask<bool>(details, &OVRINDrawingSheet::IsDetail));

    EXPECT_EQ(Root()->put_ActiveSheet(second), S_OK);
    EXPECT_EQ(GET(Sheets(), ActiveSheet), second);
    EXPECT_EQ(Root()->put_ActiveSheet(nullptr), E_UNEXPECTED);
    ExpectLog({"NULL handler"});
    const OVRINDrawingSheet_var ofAnother =
        vqt::DrawingOf(session.New("VQTDrawing", "D2.VQTDrawing"))->GetCurrentSheet();
    // The sheet is a valid object but belongs to another drawing, which gives a different error
    // from a null sheet. In both cases the active sheet stays as it was.
    EXPECT_EQ(Root()->put_ActiveSheet(ofAnother), E_INVALIDARG);
    EXPECT_EQ(GET(Sheets(), ActiveSheet), second);

    // The list names two of the three sheets. They share out the places they held between them,
    // first and third, in the order of the list, while the unnamed second sheet keeps its place.
    EXPECT_EQ(Root()->ApplyList({details, Sheet()}), S_OK);
    EXPECT_THAT(Drain(GET(Sheets(), _NewEnum)), ElementsAre(details, second, sheet));

    EXPECT_EQ(Sheets()->Remove(4), E_FAIL);
    EXPECT_EQ(Sheets()->Remove("Second"), S_OK);
    // After the reordering and the removal the sheets are details and then the first sheet, so
    // index 2 is the only one that is not a detail sheet. A drawing must keep one of those.
    EXPECT_EQ(Sheets()->Remove(2), E_FAIL) << "the last ordinary sheet";
    EXPECT_EQ(GET(Sheets(), Count), 2);
}

TEST_F(DrawingObjects, AListThatIsNoOrderOfTheViewsChangesNothing)
{
    const OVRINDrawingView_var a = AddView("A");
    const OVRINDrawingView_var b = AddView("B");
    const VQTListValVQTISpecObject_var before = sheet->GetViewList();

    // An empty list is refused, and so is one with an entry that is not an object, such as the 3
    // below.
    EXPECT_EQ(Sheet()->ApplyList({}), E_FAIL);
    EXPECT_EQ(Sheet()->ApplyList({b, 3}), E_FAIL);
    ExpectLog({"BOOL IS FALSE", "Internal error"});
    // These lists hold objects only but are still no order of the added views: the first names b
    // twice, the second contains a sheet, and the third contains the main view.
    for (const SAFEARRAY& order : {SAFEARRAY{b, b, a}, {b, sheet}, {a, sheet->GetMainView()}}) {
        EXPECT_EQ(Sheet()->ApplyList(order), E_FAIL);
    }
    EXPECT_EQ(sheet->GetViewList(), before);

    EXPECT_EQ(Sheet()->ApplyList({b, a}), S_OK);
    // The list counts from 1 and the sheet's own views come before the added ones, so position 3
    // belongs to the first of the two views just exchanged.
    EXPECT_EQ(sheet->GetViewList()[3], b);
}

TEST_F(DrawingObjects, ThePaperOfASheetIsSaved)
{
    Sheet()->put_PaperSize(VqtPaperSize::A2);
    Sheet()->put_Orientation(VqtPaperOrientation::Portrait);
    EXPECT_EQ(GET(Sheet(), PaperName), "A2 ISO");
    EXPECT_EQ(Sheet()->SetPaperHeight(-1), E_INVALIDARG);
    // The sheet is 420 by 594 in portrait at this point. A width of 700 matches no known paper, so
    // the size becomes User, and as 700 exceeds the height of 594 the orientation turns to
    // landscape without being set.
    Sheet()->SetPaperWidth(700);
    Sheet()->put_GenViewsPosMode(1);
    SaveAndReopen();

    EXPECT_EQ(Ask<double>(Sheet(), &OVRINDrawingSheet::GetPaperWidth), 700);
    EXPECT_EQ(Ask<double>(Sheet(), &OVRINDrawingSheet::GetPaperHeight), 594);
    EXPECT_EQ(GET(Sheet(), PaperSize), VqtPaperSize::User);
    EXPECT_EQ(GET(Sheet(), Orientation), VqtPaperOrientation::Landscape);
    EXPECT_EQ(GET(Sheet(), GenViewsPosMode), 1);
}

TEST_F(DrawingObjects, EverySheetProjectsAsItsStandardDoesHoweverItGotItsFormat)
{
    for (const char* standard : {"ANSI", "JIS"}) {
        // The fixture's three members are replaced together, because the accessors and
        // SaveAndReopen must all work on the new document.
        document = VQTIDrwImportDocument_var(document)->CreateDraftingDocument(standard);
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
        // The added sheet has no format of its own until the drawing is opened again.
        const auto added = Ask<OVRINDrawingSheet_var>(Sheets(), &OVRINDrawingSheets::Add, "Added");
        // The route tells in a failure message how the sheet came by its format: with the new
        // document, by being added, or by being read from the file.
        const auto expectStandard = [&](const OVRINDrawingSheet_var& of, std::string_view route) {
            EXPECT_EQ(GET(of, PaperName), vqt::FindStandard(standard)->sheetStyles.front().format.name) << route;
            EXPECT_EQ(GET(of, ProjectionMethod), VqtSheetProjectionMethod::ThirdAngle) << standard << " " << route;
        };
        expectStandard(Sheet(), "made");
        expectStandard(added, "added");

        SaveAndReopen();
        // The list counts from 1, so this is the added sheet. Opening the document has given it
        // the format it lacked before, and its answers must not change through that.
        const VQTIDftSheetFormat_var opened = drawing->GetSheetList()[2];
        EXPECT_TRUE(opened->GetFormat());
        expectStandard(OVRINDrawingSheet_var(opened), "opened");
        session.Remove(*document);
    }
}

TEST_F(DrawingObjects, ASheetTakesTheNameOfEveryFormatOfItsStandardAndKeepsItsOrientation)
{
    const VQTIDftStandardManager_var manager = VQTISpecObject_var(drawing)->GetFeatContainer();
    for (const vqt::Standard& standard : vqt::AvailableStandards()) {
        manager->ImportStandard(standard.name);
        for (const vqt::SheetStyle& style : standard.sheetStyles) {
            for (const VqtPaperOrientation orientation :
                 {VqtPaperOrientation::Landscape, VqtPaperOrientation::Portrait}) {
                // The orientation is set while the sheet still has the previous paper, so the
                // checks below show that choosing a paper by name keeps it.
                Sheet()->put_Orientation(orientation);
                const VQTUnicodeString& name = style.format.name;
                EXPECT_EQ(Sheet()->put_PaperName(name), S_OK) << name;
                EXPECT_EQ(GET(Sheet(), PaperName), name);
                EXPECT_EQ(GET(Sheet(), Orientation), orientation) << name;
                // A format stores its shorter side first, whatever way the sheet is turned. For A2
                // that is 420 and 594, so a landscape sheet has a width of 594 and a portrait one
                // a width of 420.
                const auto [shorter, longer] = style.format.size;
                const bool landscape = orientation == VqtPaperOrientation::Landscape;
                EXPECT_EQ(Ask<double>(Sheet(), &OVRINDrawingSheet::GetPaperWidth), landscape ? longer : shorter)
                    << name;
                EXPECT_EQ(Ask<double>(Sheet(), &OVRINDrawingSheet::GetPaperHeight), landscape ? shorter : longer);
            }
        }
    }
    // The name must be complete, with its standard. The refusal leaves the last paper of the loops
    // above, so the name expected next depends on the order of the standards and of their sheet
    // styles.
    EXPECT_EQ(Sheet()->put_PaperName("A2"), E_INVALIDARG);
    EXPECT_EQ(GET(Sheet(), PaperName), "A0 JIS");
}

TEST_F(DrawingObjects, ASheetNamesItsPaperAfterItsStandardWhereThatHasTheSameSize)
{
    const VQTIDftStandardManager_var manager = VQTISpecObject_var(drawing)->GetFeatContainer();
    struct Case {
        const char* standard;
        VqtPaperSize size;
        const char* name;
        /// Its sides alone do not tell a letter from an A.
        const char* nameOfItsSides;
    };
    // A standard gives its own name to a size it has, as JIS does for A2. It has no A, so that
    // size keeps its ANSI name even on a JIS sheet.
    for (const auto& [standard, size, name, nameOfItsSides] : std::vector<Case>{
             {"JIS", VqtPaperSize::A2, "A2 JIS", "A2 JIS"},
             {"JIS", VqtPaperSize::A, "A ANSI", "A ANSI"},
             {"ANSI", VqtPaperSize::A, "A ANSI", "A ANSI"},
             {"ANSI", VqtPaperSize::Letter, "Letter", "A ANSI"},
             {"ISO", VqtPaperSize::A2, "A2 ISO", "A2 ISO"},
         }) {
        manager->ImportStandard(standard);
        // Starting from A0 makes sure that the paper really changes, since no case uses A0 itself.
        Sheet()->put_PaperSize(VqtPaperSize::A0);
        EXPECT_EQ(Sheet()->put_PaperSize(size), S_OK);
        EXPECT_EQ(GET(Sheet(), PaperName), name) << standard;

        const vqt::PaperFormat& paper = *vqt::FindPaperFormat(size);
        // Going back to A0 discards the size chosen by its code, so that only the two sides set
        // below can decide the name. Letter and A have equal sides, and that is why Letter comes
        // back as "A ANSI" here.
        Sheet()->put_PaperSize(VqtPaperSize::A0);
        Sheet()->put_Orientation(VqtPaperOrientation::Portrait);
        EXPECT_EQ(Sheet()->SetPaperWidth(paper.width), S_OK);
        EXPECT_EQ(Sheet()->SetPaperHeight(paper.height), S_OK);
        EXPECT_EQ(GET(Sheet(), PaperName), nameOfItsSides) << standard << " resized";
    }
}

TEST_F(DrawingObjects, APaperReadsBackAsSetByItsSizeOrByItsName)
{
    const VQTIDftStandardManager_var manager = VQTISpecObject_var(drawing)->GetFeatContainer();
    for (const vqt::Standard& standard : vqt::AvailableStandards()) {
        manager->ImportStandard(standard.name);
        // User is included: a sheet accepts it as a size of its own and reads it back.
        for (int code = 0; code <= static_cast<int>(VqtPaperSize::User); ++code) {
            const auto size = static_cast<VqtPaperSize>(code);
            EXPECT_EQ(Sheet()->put_PaperSize(size), S_OK);
            EXPECT_EQ(GET(Sheet(), PaperSize), size) << standard.name << " " << code;
            const BSTR name = GET(Sheet(), PaperName);
            // The sheet is moved to a different size before the name is applied, with A1 standing
            // in when the size under test is A0. Otherwise the name could appear to work without
            // doing anything.
            Sheet()->put_PaperSize(size == VqtPaperSize::A0 ? VqtPaperSize::A1 : VqtPaperSize::A0);
            EXPECT_EQ(Sheet()->put_PaperName(name), S_OK) << name;
            EXPECT_EQ(GET(Sheet(), PaperName), name);
            EXPECT_EQ(GET(Sheet(), PaperSize), size) << name;
        }
    }
    // Choosing by name differs from choosing by size here: put_PaperSize would give the sheet the
    // name from its own standard, whereas an explicit name is kept as given.
    EXPECT_EQ(Sheet()->put_PaperName("A2 ISO"), S_OK);
    EXPECT_EQ(GET(Sheet(), PaperName), "A2 ISO")
        << "The general name stays on a sheet of " << vqt::StandardOf(drawing)->name;
    Sheet()->SetPaperWidth(123);
    EXPECT_EQ(GET(Sheet(), PaperName), "User");
    // User stands for whatever sides the sheet has, so setting it by name is accepted and leaves
    // the width of 123 alone.
    EXPECT_EQ(Sheet()->put_PaperName("User"), S_OK);
    EXPECT_EQ(Ask<double>(Sheet(), &OVRINDrawingSheet::GetPaperWidth), 123);
}

TEST_F(DrawingObjects, ThePaperOfAPageSetupReadsBackAsSet)
{
    const OVRINDrawingPageSetup_var setup = GET(Sheet(), PageSetup);
    // User is left out here, unlike in the test for sheets.
    for (int code = 0; code < static_cast<int>(VqtPaperSize::User); ++code) {
        const auto size = static_cast<VqtPaperSize>(code);
        EXPECT_EQ(setup->put_PaperSize(size), S_OK);
        EXPECT_EQ(GET(setup, PaperSize), size) << code;
    }
    // Letter has the same sides as A, so it can only come back after reopening if the chosen size
    // itself was saved.
    setup->put_PaperSize(VqtPaperSize::Letter);
    SaveAndReopen();
    const OVRINDrawingPageSetup_var reopened = GET(Sheet(), PageSetup);
    EXPECT_EQ(GET(reopened, PaperSize), VqtPaperSize::Letter);
    // Setting the sides overrides the chosen Letter, and the size is then found from them: 210 by
    // 297 is A4.
    reopened->put_PaperWidth(210);
    reopened->put_PaperHeight(297);
    EXPECT_EQ(GET(reopened, PaperSize), VqtPaperSize::A4);
}

TEST_F(DrawingObjects, ThePageSetupActsOnThePrintParametersAndIsSavedWithItsSheet)
{
    const OVRINDrawingPageSetup_var setup = GET(Sheet(), PageSetup);
    setup->put_Orientation(VqtPaperOrientation::Landscape);
    setup->put_PaperSize(VqtPaperSize::A3);
    setup->put_Zoom(50);
    setup->put_TopMargin(3);
    setup->put_FitToPrinterFormat(true);
    setup->put_Banner("Draft");
    setup->put_Gamma(1.5F);
    setup->put_Color(VqtPrintColor::GreyScale);
    // The refused values are tried after valid ones, so the checks at the end also show that the
    // width, colour mode and gamma set before were not disturbed.
    EXPECT_EQ(setup->put_PaperWidth(0), E_INVALIDARG);
    EXPECT_EQ(setup->put_Color(static_cast<VqtPrintColor>(3)), E_INVALIDARG);
    EXPECT_EQ(setup->put_Gamma(std::nanf("")), E_INVALIDARG);

    // This is a second request for the page setup. The first one must see the change, as both act
    // on the same parameters of the sheet.
    GET(Sheet(), PageSetup)->put_Left(7);
    EXPECT_EQ(GET(setup, Left), 7);
    // A new sheet starts at 100 and not at the 50 set above, so the parameters are not shared
    // between sheets.
    EXPECT_EQ(GET(GET(OVRINDrawingSheet_var(AddSheet()), PageSetup), Zoom), 100);
    SaveAndReopen();

    // The page setup is also the object that holds the print parameters, so the same values are
    // read in the terms of printing: a zoom of 50 is a scale of 0.5, and A3 in landscape is a form
    // of 420 by 297.
    const VQTPrintParameters_var parameters = GET(Sheet(), PageSetup);
    EXPECT_EQ(parameters->GetCurrentForm(), (VQTPrintForm{420, 297}));
    EXPECT_EQ(parameters->GetScale(), 0.5F);
    EXPECT_EQ(parameters->GetMargins().top, 3);
    EXPECT_EQ(parameters->GetMapToPaper(), VQTPrintParameters::MapToPaper::FitToPage);
    EXPECT_EQ(parameters->GetColourMode(), VQTPrintParameters::ColourMode::GreyScale);
    EXPECT_EQ(GET(OVRINPageSetup_var(parameters), Banner), "Draft");
    EXPECT_EQ(GET(OVRINPageSetup_var(parameters), Gamma), 1.5F);
}

TEST_F(DrawingObjects, ATextFollowsTheScaleOfItsView)
{
    const OVRINDrawingView_var view = AddView("V");
    const auto text = Ask<OVRINDrawingText_var>(GET(view, Texts), &OVRINDrawingTexts::Add, "Scale: ", 0, 0);
    // Positions count from 1. "Scale: " has seven characters, so position 8 is directly behind the
    // last one, and the inserted value follows the view when its scale changes below.
    EXPECT_EQ(view->InsertViewScale(8, text), S_OK);
    view->put_Scale2(2);
    EXPECT_EQ(GET(text, Text), "Scale: 2");
    EXPECT_GT(GET(GET(Document(), Parameters), Count), 0);

    EXPECT_EQ(view->InsertViewAngle(1, nullptr), E_UNEXPECTED);
    ExpectLog({"ON POINTER "});
    // Without its angle attribute the view has nothing that a text could refer to. The insertion
    // must then fail before it alters the text.
    VQTISpecAttrAccess_var(VQTIView_var(view)->GetMakeUp())->UnsetValue(VQTKeySetDraftCatalog::GetKeyViewMakeUpAngle());
    EXPECT_EQ(view->InsertViewAngle(1, text), E_FAIL);
    EXPECT_EQ(GET(text, Text), "Scale: 2");
}

TEST_F(DrawingObjects, OnlyAGeneratedViewHasLinksAndItsSizeNeedsAResult)
{
    const OVRINDrawingView_var drawn = AddView("Drawn");
    OVRINGenerativeViewLinks_var links;
    EXPECT_FALSE(Ask<bool>(drawn, &OVRINDrawingView::IsGenerative));
    EXPECT_EQ(drawn->get_GenerativeLinks(links), E_FAIL);

    const OVRINDrawingView_var view = vqt::AddGeneratedView(sheet, Block(), DrwViewType::Top, {}, {10, 20});
    EXPECT_TRUE(Ask<bool>(view, &OVRINDrawingView::IsGenerative));
    // The caller provides the array with room for four numbers; Size fills it in.
    SAFEARRAY bounds(4);
    // The view has not been updated yet, so there is no geometry to measure.
    EXPECT_EQ(view->Size(bounds), E_FAIL);
    EXPECT_EQ(GET(view, GenerativeBehavior)->Update(), S_OK);
    EXPECT_EQ(view->Size(bounds), S_OK);
    // The order is smallest and largest x, then smallest and largest y. The view lies at 10, 20
    // and its result measures 100 by 60, which gives 10 to 110 and 20 to 80.
    EXPECT_THAT(NumbersOf(bounds), ElementsAre(10, 110, 20, 80));
}

TEST_F(DrawingObjects, ABreakoutIsCopiedAndRemovedUnlessTheViewIsLocked)
{
    const VQTIView_var source = AddGeneratedView();
    const VQTIView_var target = AddGeneratedView();
    const OVRINGenerativeViewBehavior_var from = source;
    const OVRINGenerativeViewBehavior_var to = target;
    // The source has no breakout at this point, so there is nothing to copy.
    EXPECT_EQ(from->ApplyBreakoutTo(to), E_FAIL);
    vqt::AddBreakout(source)->GetProfileSketch()->AddGeometry(vqt::Segment2D{{0, 0}, {5, 5}});

    EXPECT_EQ(from->ApplyBreakoutTo(to), S_OK);
    // Removing the breakout from the source must not affect the target, whose copy is checked at
    // the end.
    EXPECT_EQ(from->UnBreakout(), S_OK);
    EXPECT_FALSE(source->GetGenerSpec()->GetBreakout());
    OVRINDrawingView_var(target)->put_LockStatus(true);
    // A locked view answers S_FALSE, which is not a failure code, so a caller has to look for it.
    // The breakout stays, with the two end points of the segment drawn above.
    EXPECT_EQ(to->UnBreakout(), S_FALSE);
    EXPECT_EQ(target->GetGenerSpec()->GetBreakout()->GetProfilePoints().size(), 2U);
}

TEST_F(DrawingObjects, TheApplicationAddsSavesAndClosesDocuments)
{
    const OVRINDocuments_var documents = GET(GET(Document(), Application), Documents);
    const auto added = Ask<OVRINDocument_var>(documents, &OVRINDocuments::Add, "Drawing");
    EXPECT_EQ(GET(added, Name), "Drawing2.VQTDrawing");
    EXPECT_EQ(added->Save(), E_FAIL) << "there is no file yet";

    const std::filesystem::path file = TemporaryPath("Plan.VQTDrawing");
    EXPECT_EQ(added->SaveAs(file), S_OK);
    EXPECT_TRUE(GET(added, Saved));
    EXPECT_EQ(GET(added, FullName), file);
    EXPECT_EQ(added->Close(), S_OK);
    EXPECT_THAT(Drain(GET(documents, _NewEnum)), ElementsAre(document));
    // The interface can still be held and called after the document is closed. It reports the
    // removed object by an error and a log entry.
    EXPECT_EQ(OVRINDrawingDocument_var(added)->Update(), E_FAIL);
    ExpectLog({"OVRINDrawingDocument::Update FAILED: its object was removed"});
}

TEST_F(DrawingObjects, AClosedDocumentsObjectAnswersAnErrorAndWritesNothing)
{
    const OVRINDocuments_var documents = GET(GET(Document(), Application), Documents);
    for (const auto& [kind, interface] : std::vector<std::pair<std::string, std::string>>{
             {"Drawing", "OVRINDrawingDocument"}, {"Part", "OVRINPartDocument"}}) {
        SCOPED_TRACE(kind);
        const auto closed = Ask<OVRINDocument_var>(documents, &OVRINDocuments::Add, kind);
        const std::filesystem::path file = TemporaryPath("Closed.VQT" + kind);
        // The document gets a file before it is closed, so that a Save that wrongly went through
        // would have somewhere to write and would show in the contents.
        ASSERT_EQ(closed->SaveAs(file), S_OK);
        // A filter for the filters' members to act on, where the document has filters.
        closed->CreateFilter("Notes", "");
        ASSERT_EQ(closed->Close(), S_OK);
        const std::string saved = Contents(file);
        const std::filesystem::path elsewhere = TemporaryPath("Elsewhere.VQT" + kind);

        OVRINWindow_var window;
        // Each member is paired with its name, from which the expected log entry is built. The
        // calls go through OVRINDocument, but the log names the interface of the actual kind of
        // document.
        const std::vector<std::pair<std::string, std::function<HRESULT()>>> members{
            {"SaveAs", [&] { return closed->SaveAs(elsewhere); }},
            {"Save", [&] { return closed->Save(); }},
            {"put_CurrentLayer", [&] { return closed->put_CurrentLayer("General"); }},
            {"put_CurrentFilter", [&] { return closed->put_CurrentFilter("Notes"); }},
            {"CreateFilter", [&] { return closed->CreateFilter("Others", ""); }},
            {"RemoveFilter", [&] { return closed->RemoveFilter("Notes"); }},
            {"put_SeeHiddenElements", [&] { return closed->put_SeeHiddenElements(true); }},
            {"NewWindow", [&] { return closed->NewWindow(window); }},
            {"Activate", [&] { return closed->Activate(); }},
            {"Close", [&] { return closed->Close(); }},
        };
        // Results are gathered first and compared as a whole, so one wrong member does not keep
        // the others from being called.
        std::vector<HRESULT> results;
        std::vector<std::string> logged;
        for (const auto& [member, call] : members) {
            results.push_back(call());
            logged.push_back(interface + "::" + member + " FAILED: its object was removed");
        }
        EXPECT_EQ(results, std::vector<HRESULT>(members.size(), E_FAIL));
        ExpectLog(logged);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole contents of both
        // files.
        EXPECT_TRUE(Contents(file) == saved) << "The closed document's file was written.";
        EXPECT_FALSE(std::filesystem::exists(elsewhere));
        EXPECT_EQ(window, nullptr);
        EXPECT_THAT(Drain(GET(documents, _NewEnum)), ElementsAre(document));
    }
}

TEST_F(DrawingObjects, AnUnknownViewTypeLeavesTheOutput)
{
    DrwViewType type = DrwViewType::Top;
    // The getter succeeds even for a type it does not know and simply does not write its output,
    // so a caller sees the value it put in, here Top.
    EXPECT_EQ(OVRINDrawingView_var(AddDrawnView(nullptr, DrwViewType{16}))->get_ViewType(type), S_OK);
    EXPECT_EQ(type, DrwViewType::Top);
    EXPECT_EQ(GET(GET(Views(), ActiveView), ViewType), DrwViewType::Main);
}

TEST_F(DrawingObjects, ALayoutRefusesWhatOnlyADrawingCanDo)
{
    const VQTDocument_var part = vqt::DocumentOf(Block());
    const VQTIDrwFactory_var factory =
        VQTIDrwCreateDraftingStructure_var(part->GetCompoundContainer())->CreateLayoutStructure();
    const OVRINDrawingDrawing_var layout = factory->CreateDrawing("ISO");
    EXPECT_STREQ(GET(layout, Parent)->IsA(), "OVRINPartDocument");
    const auto plain = Ask<OVRINDrawingSheet_var>(GET(layout, Sheets), &OVRINDrawingSheets::Add, "Plain");
    const auto details = Ask<OVRINDrawingSheet_var>(GET(layout, Sheets), &OVRINDrawingSheets::AddDetail, "Details");
    const OVRINDrawingView_var view = GET(GET(plain, Views), ActiveView);

    OVRINDrawingView_var added;
    OVRINGenerativeViewBehavior_var behaviour;
    // An arbitrary start value, which shows below that the refused getter did not write to it.
    int mode = 9;
    // The entries of a braced list are evaluated from left to right, so the calls run in the order
    // written, and the log messages below follow that order.
    for (const HRESULT result :
         {layout->Isolate(), plain->Update(), plain->get_GenViewsPosMode(mode), GET(plain, Views)->Add("V", added),
          view->get_GenerativeBehavior(behaviour), view->Isolate()}) {
        EXPECT_EQ(result, E_FAIL);
    }
    ExpectLog({"Isolate is PLQ deprecated", "Update is PLQ deprecated", "get_GenViewsPosMode is PLQ deprecated",
               "Can't Add view in PLQ", "get_GenerativeBehavior is deprecated in  [", "Isolate is deprecated in plq"});
    EXPECT_EQ(mode, 9);
    // The count covers only the views that the sheet came with, so the refused Add has left
    // nothing behind.
    EXPECT_EQ(GET(GET(plain, Views), Count), 2);

    EXPECT_EQ(GET(view, Scale), 1);
    EXPECT_EQ(GET(plain, Scale), 1);
    // The refusal of Add concerns ordinary sheets of a layout; a detail sheet of the same layout
    // accepts a view.
    EXPECT_EQ(GET(details, Views)->Add("Nut", added), S_OK);
    EXPECT_EQ(GET(added, Name), "Nut");
}

} // namespace
