/*
 * Checks what happens to a drafting container when its document is created, saved, opened, undone
 * and removed. Tests store the flags of an older release, save and open the document again, and
 * then compare the converters that ran, the reports and the flags of the next save. The published
 * converters do no conversion but note their names in the shared `conversions`, which has to be
 * emptied between cases. The layout tests put the same steps to a container that lives in a part
 * or a product.
 */
#include "model/Container.h"
#include "annotation/Text.h"
#include "annotation/TextProperties.h"
#include "drafting/ContainerUndo.h"
#include "drafting/DrawingContainer.h"
#include "drafting/Standards.h"
#include "drafting/Subscriber.h"
#include "frame/OleSites.h"
#include "mechanical/Modeler.h"
#include "model/AutoSave.h"
#include "model/ContainerServices.h"
#include "model/DocumentServices.h"
#include "model/Knowledge.h"
#include "model/Persistency.h"
#include "model/Reporter.h"
#include "model/Undo.h"
#include "runtime/Library.h"
#include "sketcher/Constraint.h"
#include "sketcher/MechanicalEvents.h"
#include "support/DrawingTest.h"
#include "support/EventRecorder.h"

namespace {

using namespace vqt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;
using Flags = VQTListValVQTUnicodeString;

// Ordered from the earliest release to the latest, the order in which the tests expect them to
// run. The last is a catch-up outside that chain and is left out when every step is forced.
constexpr std::array kConverters{"ConvertR1R2",   "ConvertR2R3",   "ConvertR3R4",         "ConvertR4R7",
                                 "ConvertR7R8",   "ConvertR8R9",   "ConvertR9R10",        "ConvertR10R12",
                                 "ConvertR12R13", "ConvertR13R14", "CatchUpForPreR8Texts"};

// Global because the converters are published as plain functions, which can carry no state of
// their own.
Texts conversions;

// The index is a template argument so that each converter has an address of its own and still
// knows its name. Runs on a mirror container are marked, so "ConvertR12R13 mirror" differs from
// the run on the main container.
template <std::size_t index>
void Convert(VQTIContainer* container)
{
    const bool isMirror = container->GetImpl()->IsAKindOf(kMirrorContainerType);
    conversions.push_back(kConverters[index] + std::string(isMirror ? " mirror" : ""));
}

// Expands to one PublishFunction call per index, in the order of kConverters. The cast drops the
// signature, so whoever fetches such a function must cast it back to one that takes a
// VQTIContainer* and returns nothing before the call.
template <std::size_t... indexes>
void PublishConverters(std::index_sequence<indexes...>)
{
    (PublishFunction("VQTDuiBridgeR1", kConverters[indexes], reinterpret_cast<AnyFunction>(&Convert<indexes>)), ...);
}

// Counts a subscription as +1 and its end as -1. A 0 can also mean that nothing was ever called,
// so a check for 0 has weight only after the count was seen or set to 1.
class Subscriber final : public Implements<VQTIDrwSubscriber> {
public:
    HRESULT SubscribeSettings() override { return Count(1); }
    HRESULT UnsubscribeSettings() override { return Count(-1); }
    bool IsSubscribed() const override { return subscriptions > 0; }

    // From here to OnSettingNotification the calls have no effect; they are defined because the
    // interface demands them.
    CallbackId AddSubscription(const IUnknown*, std::string_view, std::string_view, Callback) override { return 0; }
    void RemoveSubscriptionsOn(const IUnknown*, std::string_view) override {}
    void RemoveInterfaceSubscriptions(const IUnknown*, std::string_view) override {}
    IUnknown* GetCallbackManager() override { return this; }
    void OnSettingNotification(const Event&) override {}

    int subscriptions = 0;

private:
    HRESULT Count(int change)
    {
        subscriptions += change;
        return S_OK;
    }
};

class Containers : public DrawingTest {
protected:
    Containers()
    {
        PublishConverters(std::make_index_sequence<kConverters.size()>());
        // The list outlives a test, so what an earlier one left is dropped here.
        conversions.clear();
    }

    // Looks the container up in the current `document` on each call, so it follows a reopening,
    // whereas a reference taken before Reopen belongs to the removed document. The container must
    // exist, as the result is dereferenced unchecked.
    Container& Drafting(std::string_view type = kDrawingContainerType) const
    {
        return *document->GetCompoundContainer()->FindContainer(type);
    }

    /// Has the next save write the flags that an older release wrote.
    static void StoreAs(Container& container, const Flags& flags)
    {
        // With this interface a save brings the flags up to the current release, as SavedFlags
        // shows. Hiding it on this one container lets the stored flags reach the file; the
        // container that is read back has the interface again.
        HideInterface<VQTIProjectFlag>(&container);
        container.SetStoredFlags(flags);
    }

    HRESULT Reopen()
    {
        // The extension is the document's type, as in "Old.VQTDrawing". The document leaves the
        // session before its file is opened, so that it is read anew. A failed save shows as a
        // failed expectation, and only the result of Open is returned.
        const auto file = TemporaryPath(std::string("Old.") + document->IsA());
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        session.Remove(*document);
        return session.Open(file, document);
    }

    Flags SavedFlags(std::string_view type = kDrawingContainerType)
    {
        // The flags are read from the container in memory, where the save has just put them; the
        // file is not opened again.
        EXPECT_EQ(session.SaveAs(*document, TemporaryPath("Saved")), S_OK);
        return Drafting(type).GetStoredFlags();
    }

    static Texts SubContainerTypes(const Container& container)
    {
        Texts types;
        for (const Container* member : container.GetContainers()) types.push_back(member->IsA());
        return types;
    }

    Texts TakeReports()
    {
        Texts reports;
        for (const VQTReportEntry* entry : VQTIReporter_var(&session)->TakeEntries()) {
            // Joins type, key and text with blanks, as in "2 VQTDrwError.XcaleGMKNotCompatible
            // ...", which is the form that the patterns in the tests match.
            reports.push_back(std::to_string(static_cast<int>(entry->type)) + ' ' + entry->key + ' ' + entry->text);
        }
        return reports;
    }
};

TEST_F(Containers, ANewDrawingIsStructuredAndFlagged)
{
    EXPECT_THAT(SubContainerTypes(Drafting()),
                ElementsAre("Mk1AnndCont", "VQTGEO3D", "GMKGeom", "VQTMFBRP", "VQTDrwDefaultCont"));
    EXPECT_TRUE(Drafting().FindContainer("Mk1AnndCont")->FindFeature("DrwMappingTable"));
    EXPECT_THAT(SavedFlags(), ElementsAre("MirrorConts_OK", "Drafting RLX16"));
    EXPECT_THAT(VQTIProjectFlag_var(document->GetRoot())->ListFlagsToWrite(), IsEmpty());
    const Flags known = VQTIProjectFlag_var(&Drafting())->ListKnownFlags();
    // The size counts repeats: 17 entries, of which DFT_VQTBack takes two.
    EXPECT_EQ(known.Size(), 17);
    EXPECT_EQ(std::ranges::count(known, "DFT_VQTBack"), 2);

    EXPECT_TRUE(VQTITriContRelatives_var(&Drafting())->HasTrilogyAssociation());
    EXPECT_TRUE(SpecIsNativeFormat("VQTPrtCont"));
    EXPECT_EQ(VQTILiteralsRoot_var(&Drafting())->GetLiteralsRoot(), drawing);
    // A sub-container, too, has to name the drafting container as its root and not itself.
    for (Container* container : {&Drafting(), Drafting().FindContainer("VQTDrwDefaultCont")}) {
        EXPECT_EQ(VQTInit_var(container)->GetRootContainer("VQTIContainer"), &Drafting());
    }
}

TEST_F(Containers, SwitchesLeaveOutTheDefaultsAndTheTrilogyAndForceEveryConverter)
{
    // The checks below run only where InFreshProcess answers true; otherwise the test ends here.
    if (!InFreshProcess({"WITHOUT_DEFAULTCONT=1", "DRWCONT_NO_ADDASSOCIATION=1", "MigrateToEarly=1"})) return;
    // One fewer than the five sub-containers of a new drawing.
    EXPECT_EQ(SubContainerTypes(Drafting()).size(), 4U);
    EXPECT_FALSE(VQTITriContRelatives_var(&Drafting())->HasTrilogyAssociation());
    Reopen();
    // The file was written a moment ago at the current release, and yet the whole chain of ten
    // runs; only the catch-up stays out.
    EXPECT_EQ(conversions, Texts(kConverters.begin(), kConverters.end() - 1));
}

TEST_F(Containers, AnOldDrawingIsMigratedFromItsEarliestRelease)
{
    struct Case {
        Flags stored;
        int mirrors;
        Texts converted;
        Flags saved;
    };
    // Conversion starts from the earliest release among the flags: RLX13 beside RLX8 starts at
    // ConvertR8R9, and its mirror gets the catch-up alone. With MirrorConts_OK the steps also run
    // on each mirror, after those of the main container; without it, RLX13 leaves the mirror out.
    // RLX15 needs no step, and without mirrors the save adds MirrorConts_OK. DFT_VQTBack is kept,
    // and each old release flag gives way to RLX16.
    for (const auto& [stored, mirrors, converted, saved] : std::vector<Case>{
             {{"DFT_VQTBack", "MirrorConts_OK", "Drafting RLX12"},
              2,
              {"ConvertR12R13", "ConvertR13R14", "ConvertR12R13 mirror", "ConvertR13R14 mirror", "ConvertR12R13 mirror",
               "ConvertR13R14 mirror"},
              {"DFT_VQTBack", "MirrorConts_OK", "Drafting RLX16"}},
             {{"Drafting RLX13", "Drafting RLX8"},
              1,
              {"ConvertR8R9", "ConvertR9R10", "ConvertR10R12", "ConvertR12R13", "ConvertR13R14",
               "CatchUpForPreR8Texts mirror"},
              {"Drafting RLX16"}},
             {{"Drafting RLX13"}, 1, {"ConvertR13R14"}, {"Drafting RLX16"}},
             {{"Drafting RLX15"}, 0, {}, {"MirrorConts_OK", "Drafting RLX16"}},
         }) {
        document = session.New("VQTDrawing", "Old");
        // The mirrors have to be made before the save in Reopen, so that the file already holds
        // them when the old flags are read.
        for (int count = 0; count < mirrors; ++count) VQTDbiMirrorContToolbox::CreateMirrorCont(&Drafting());
        StoreAs(Drafting(), stored);
        ASSERT_EQ(Reopen(), S_OK);
        // Takes the names out at the same time, so that the next row starts with an empty list.
        EXPECT_EQ(std::exchange(conversions, {}), converted);
        EXPECT_EQ(SavedFlags(), saved);
        session.Remove(*document); // so that the next row may save onto the same files
    }
}

TEST_F(Containers, OpeningRefreshesTheFeaturesAndEmptiesTheScratchContainer)
{
    // Gives the scratch container something to lose, without which finding it empty afterwards
    // would prove nothing.
    Drafting().FindContainer(kScratchContainerType)->CreateFeature(kStartUpType);
    Feature& table = Drafting().CreateFeature("DesignTable");
    // Puts a VQTOleSite two levels below the table. It is expected to send nothing on opening, in
    // contrast to the DrwOleSite of the drafting container.
    table.CreateChild({"Parts"}, kStartUpType).CreateChild({"Parts"}, "VQTOleSite");
    VQTOleInsertionManager::Insert(document, "Chart");

    // Made after the insertions, so that it hears only what saving and reopening cause.
    const EventRecorder events;
    SaveAndReopen();
    EXPECT_TRUE(VQTIDftSheetFormat_var(sheet)->GetFormat());
    EXPECT_EQ(VQTDfsViewActivationToolbox::GetActivationState(sheet->GetCurrentView()), ActivationState::Active);
    EXPECT_TRUE(VQTIModelEvents_var(drawing)->IsConnectedTo(sheet));
    EXPECT_THAT(Drafting().FindContainer(kScratchContainerType)->GetFeatures(), IsEmpty());
    EXPECT_TRUE(events.SendersOf().Contains(Drafting().FindFeature("DrwOleSite")));
    EXPECT_FALSE(events.SendersOf().Contains(Drafting().FindFeature("VQTOleSite")));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Containers, AnotherModelerScaleIsReportedAndLosesNoFlag)
{
    // The scale holds for the session, and the new document takes it over. Setting it back to 1
    // before the reopening makes a file of scale 1000 meet a session of scale 1, and the report
    // has to name both.
    VQTGMKSessionScale::SetSessionScale(1000);
    document = session.New("VQTDrawing", "Large");
    VQTGMKSessionScale::SetSessionScale(1);
    StoreAs(Drafting(), {"MirrorConts_OK", "Drafting RLX13"});

    ASSERT_EQ(Reopen(), S_OK);
    EXPECT_THAT(TakeReports(),
                ElementsAre(testing::MatchesRegex("2 VQTDrwError.XcaleGMKNotCompatible .* 1,.* 1000.*")));
    // RLX13 alone would call for ConvertR13R14, so the empty list shows that the other scale holds
    // the conversion back. The next save still keeps MirrorConts_OK and moves the release flag on.
    EXPECT_THAT(conversions, IsEmpty());
    EXPECT_THAT(SavedFlags(), ElementsAre("MirrorConts_OK", "Drafting RLX16"));
}

TEST_F(Containers, FontsThatAreNotInstalledAreReportedOnce)
{
    // The rounds add to one document. A second text in Gothic still gives the report for one font,
    // and only Script in the third round turns it into the report for several, which lists both
    // names.
    for (const auto& [font, report] : {std::pair{"Gothic", "3 VQTDrwError.DocReadOneFontWarning .*Gothic.*"},
                                       {"Gothic", "3 VQTDrwError.DocReadOneFontWarning .*"},
                                       {"Script", "3 VQTDrwError.DocReadNFontWarning .*Gothic, Script.*"}}) {
        VQTIDrwTextProperties_var(CreateText(sheet->GetMainView(), {"Texts"}, "Note", {}))->SetFontName(font);
        SaveAndReopen();
        EXPECT_THAT(TakeReports(), ElementsAre(testing::MatchesRegex(report)));
    }
}

TEST_F(Containers, OneFeatureBesideSubContainersIsNewOnlyInAWarmStartOrAClipSource)
{
    // Builds a structure by hand, marks it as RLX13 and runs Init on it. That flag leads to a
    // conversion unless the container passes for new, so an empty list is the answer "new".
    // `prepare` has to run before Init, which is where the choice is made.
    const auto isTakenForNew = [&](auto prepare) {
        const VQTDocument_var other = VQTDocument::Create("VQTDrawing", "Other");
        const Ref<Container> container =
            VQTIDrwCreateDraftingStructure_var(other->GetCompoundContainer())->CreateDraftingStructure();
        container->SetStoredFlags({"Drafting RLX13"});
        prepare(container);
        VQTInit_var(container)->Init(false);
        EXPECT_EQ(container->GetContainers().size(), 5U);
        return std::exchange(conversions, {}).empty();
    };
    EXPECT_FALSE(isTakenForNew([](Container*) {}));
    EXPECT_TRUE(isTakenForNew([](Container* container) { VQTSpecSetClipSource(container); }));
    // The warm start is set for the program and not for one container, so this case comes last:
    // set earlier, it would make the others pass for new as well.
    EXPECT_TRUE(isTakenForNew([](Container*) { VQTOmbAutoSaveManager::SetWarmStartRunning(true); }));
}

TEST_F(Containers, AContainerWithoutSubContainersIsLeftAlone)
{
    const VQTDocument_var other = VQTDocument::Create("VQTDrawing", "Other");
    VQTInit_var(other->GetCompoundContainer()->CreateContainer(kDrawingContainerType))->Init(false);
    // Init has to return normally here; the two logged messages are its whole outcome.
    ExpectLog({"NULL handler", "BOOL IS FALSE"});
}

TEST_F(Containers, ADocumentWithOnlyItsRootContainerIsRefused)
{
    // What is left to save is the root container alone. The save succeeds, and it is the opening
    // that has to fail, with exactly one error.
    Drafting().Remove();
    EXPECT_EQ(Reopen(), E_FAIL);
    EXPECT_THAT(session.TakeErrors(), ElementsAre(testing::Property(&VQTError::GetMsgId, "ERR_0013")));
}

TEST_F(Containers, ConstraintsAreHookedUpWhileTheyAreInTheContainer)
{
    const Ref<Feature> view = sheet->GetMainView();
    // Both types are subscribed and connected when they enter the view, but only the plain
    // constraint is announced as created.
    for (const auto& [type, announcements] : {std::pair{kConstraintType, 1}, {kHybridConstraintType, 0}}) {
        const Ref<Feature> constraint = &Drafting().CreateFeature(type);
        // The counter has to be in place before the constraint is appended, since that is the
        // moment at which the subscription is made.
        const Subscriber& subscriber = ReplaceInterface<VQTIDrwSubscriber, Subscriber>(constraint);
        const EventRecorder events;
        view->AppendChild({"Constraints"}, *constraint);
        EXPECT_EQ(subscriber.subscriptions, 1);
        EXPECT_TRUE(VQTIModelEvents_var(view)->IsConnectedTo(constraint));
        EXPECT_EQ(events.SendersOf(VQTCreateConstraint::ClassName()).Size(), announcements);
        constraint->Remove();
        EXPECT_EQ(subscriber.subscriptions, 0);
    }

    // The first event carries a notification of another class and the second none. Both have to be
    // logged and dropped, not taken for a constraint.
    VQTNotification foreign;
    RaiseEvent(&Drafting(), VQTIMechanicalEvents::CstCreated(), &foreign);
    RaiseEvent(&Drafting(), VQTIMechanicalEvents::CstDeleted());
    ExpectLog({"WhenCstCreated, invalid notif.", "WhenCstDeleted, invalid notif."});
}

TEST_F(Containers, AnUndoLoadsTheViewsThatItChangesOrElseKeepsTheCurrentOne)
{
    const VQTIView_var view = AddDrawnView();
    sheet->SetCurrentView(sheet->GetMainView());
    // The view starts inactive, so that Loaded at the end can only have come from the undo.
    VQTDfsViewActivationToolbox::SetActivationState(view, ActivationMode::Additive, ActivationState::Inactive);
    const VQTIDrwContInfraUIAppUndo_var undo = &Drafting();
    const auto renameAndUndo = [&](const VQTIAlias_var& feature) {
        // Opens a transaction of its own, so that Undo takes back the renaming and nothing from
        // the set-up.
        document->GetUndoLog().NewTransaction();
        feature->SetAlias("Renamed");
        document->GetUndoLog().Undo();
    };

    renameAndUndo(sheet);
    // The undone change concerns the sheet and no view, so the current view is the one to keep.
    // When the change is in a view, that view is loaded and none is kept.
    EXPECT_EQ(undo->GetKeptView(), sheet->GetMainView());
    renameAndUndo(view);
    EXPECT_FALSE(undo->GetKeptView());
    EXPECT_EQ(VQTDfsViewActivationToolbox::GetActivationState(view), ActivationState::Loaded);
}

TEST_F(Containers, ARemovedContainerHearsNothingMore)
{
    // Held in a reference because events are raised on the container after its removal.
    const Ref<Container> container = &Drafting();
    Subscriber& subscriber = ReplaceInterface<VQTIDrwSubscriber, Subscriber>(sheet);
    subscriber.SubscribeSettings();
    container->Remove();
    // The subscriber belongs to the sheet, so removing the container has to reach the
    // subscriptions of the features in it as well.
    EXPECT_EQ(subscriber.subscriptions, 0);

    // Either callback would log, if it ran.
    HideInterface<VQTIDrwContInfraUIAppUndo>(container);
    VQTSpecNotification undo({});
    RaiseEvent(&document->GetUndoLog(), UndoLog::BeforeUndoEvent(), &undo);
    // Sent without a notification, which a container that still listened would log, as
    // WhenCstDeleted does above.
    RaiseEvent(container, VQTIMechanicalEvents::CstCreated());
}

class Layouts : public Containers {
protected:
    // Replaces `document` with a new one of the given type and returns its layout container, with
    // a drawing and one sheet in it. A reference to the earlier document's containers must not be
    // used after this call.
    Container& NewLayout(std::string_view documentType = "VQTPart")
    {
        document = session.New(documentType, "Layout");
        // Not every document type comes with a root container, so one is made where there is none.
        if (!document->GetRoot()) document->CreateRootContainer("VQTFeatCont");
        const VQTIDrwFactory_var factory =
            VQTIDrwCreateDraftingStructure_var(document->GetCompoundContainer())->CreateLayoutStructure();
        factory->CreateDrawing("ISO")->AddSheet(factory->CreateSheet());
        return Drafting(kLayoutContainerType);
    }

    // Returns how many reports the opening gave, after checking that each is about corruption and
    // that the next save leaves just the current release flag. The mirror container is part of the
    // condition under test. The reopened document stays open for the caller.
    int CountCorruptionReports(const Flags& stored)
    {
        // An earlier call leaves its document open, on the files that this one writes again.
        if (!document->GetPath().empty()) session.Remove(*document);
        Container& layout = NewLayout();
        VQTDbiMirrorContToolbox::CreateMirrorCont(&layout);
        StoreAs(layout, stored);
        EXPECT_EQ(Reopen(), S_OK);
        const Texts reports = TakeReports();
        EXPECT_THAT(reports, testing::Each(HasSubstr("2 VQTDrwError.CorruptedPreMk2R15GAModel")));
        EXPECT_THAT(SavedFlags(kLayoutContainerType), ElementsAre("Planquet RLX16"));
        return static_cast<int>(reports.size());
    }
};

TEST_F(Layouts, OneFromTheEarlyReleaseWithMirrorsIsReportedAsCorrupted)
{
    // The same release and mirrors pass without a report when the GA00 flag stands beside the
    // release.
    EXPECT_EQ(CountCorruptionReports({"Planquet RLX15", "Planquet RLX15GA00"}), 0);
    EXPECT_EQ(CountCorruptionReports({"Planquet RLX15"}), 1);

    // Reads the document that the last call left open. Its layout has the sub-containers of a
    // drawing except VQTDrwDefaultCont, and is its own root.
    Container& layout = Drafting(kLayoutContainerType);
    EXPECT_THAT(SubContainerTypes(layout), ElementsAre("Mk1AnndCont", "VQTGEO3D", "GMKGeom", "VQTMFBRP"));
    EXPECT_TRUE(VQTIProviders_var(document)->ListProviders(IID_VQTIParmProvider).Contains(&layout));
    EXPECT_EQ(VQTInit_var(&layout)->GetRootContainer("VQTIContainer"), &layout);
}

TEST_F(Layouts, OnlyBothSwitchesSilenceTheCorruptionReport)
{
    // Each block runs only where InFreshProcess answers true for its switches. The first switch
    // alone still leaves one report, which shows that the second is needed too.
    if (InFreshProcess({"DRW_ALLOW_READING_CORRUPTED=1"})) {
        EXPECT_EQ(CountCorruptionReports({"Planquet RLX15"}), 1);
    }
    if (InFreshProcess({"DRW_ALLOW_READING_CORRUPTED=1", "QWD_QRT_IN=1"})) {
        EXPECT_EQ(CountCorruptionReports({"Planquet RLX15"}), 0);
    }
}

TEST_F(Layouts, OneInAProductIsTooOldToOpen)
{
    NewLayout("VQTProduct");
    // In a part the same structure opens; in a product it is refused with one error, and the
    // session remembers that it met such a layout.
    EXPECT_EQ(Reopen(), E_FAIL);
    const auto errors = session.TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].GetId(), 6);
    EXPECT_THAT(errors[0].GetNLSMessage(), HasSubstr("2D layout"));
    EXPECT_TRUE(session.HasMetOldLayout());
}

TEST_F(Layouts, AMemberThatCannotBeRestoredDoesNotStopTheOthers)
{
    struct Failing final : Implements<VQTIMfRestore> {
        void Restore() override
        {
            // Counted before the throw, so that a failed call counts too.
            ++calls;
            throw VQTError();
        }
        int calls = 0;
    };
    Container& layout = NewLayout();
    const Failing& first = ReplaceInterface<VQTIMfRestore, Failing>(layout.GetFeatures()[1]);
    const Failing& second = ReplaceInterface<VQTIMfRestore, Failing>(layout.GetFeatures()[2]);
    VQTInit_var(&layout)->Init(false);
    // If the first exception left Init, or ended its loop, the second member would not be reached
    // and the sum would be 1.
    EXPECT_EQ(first.calls + second.calls, 2);
}

} // namespace
