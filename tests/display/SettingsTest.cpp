/*
 * Checks how a changed drafting option reaches what is shown. Some tests raise a
 * Repository_Modified event themselves and compare the recorded senders with the elements that
 * should answer; others set an option and look at painted colours, a window's background, the tree
 * or a command header. The fixture makes `view` current and subscribes the drawing first, so that
 * a notification finds a listener. Tests that change the drawing's content or interfaces first may
 * subscribe again before they raise events.
 */
#include "DisplayTest.h"
#include "annotation/Dimension.h"
#include "drafting/Callout.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/MultiSheetMode.h"
#include "drafting/Subscriber.h"
#include "drafting/ViewVisu.h"
#include "frame/CommandHeader.h"
#include "frame/Window.h"
#include "model/Container.h"
#include "model/Document.h"
#include "sketcher/Constraint.h"
#include "sketcher/ElementProperties.h"
#include "support/EventRecorder.h"
#include "visualisation/Viewer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Elements = VQTListValVQTBaseUnknown_var;

namespace {

class DisplaySettings : public DisplayTest {
protected:
    DisplaySettings()
    {
        sheet->SetCurrentView(view);
        subscriber->SubscribeSettings();
    }

    /// The elements that are announced when a repository reports `names`.
    static Elements AnnouncedFor(const std::string& names, std::string_view repository = "DraftingOptions")
    {
        // The recorder has to exist before the event is raised. It keeps the senders in order and
        // with repeats, so an element that is announced twice appears twice in the result.
        EventRecorder events;
        VQTSettingNotif change(names);
        vqt::RaiseEvent(VQTSettingRepository::GetRepository(repository), VQTSettingRepository::Repository_Modified(),
                        &change);
        Elements senders;
        for (const EventRecorder::Entry& entry : events.entries) senders.Append(entry.sender);
        return senders;
    }

    vqt::Ref<vqt::Feature> AddLine() { return VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}}); }

    VQTIDrwSubscriber_var subscriber = drawing;
};

TEST_F(DisplaySettings, TheHlrFilterGreysTheSameRepUntilTheContainerGoes)
{
    AddEdge(0);
    // The rep is taken before the option changes, so that the equality below proves an update in
    // place and not a new rep.
    const VQTRep_var bag = vqt::RepOf(result);
    SetOption("HLRFilter", 1);
    EXPECT_EQ(bag, vqt::RepOf(result));
    EXPECT_EQ(bag->GetInheritanceMode(), vqt::Inheritance{4180});
    EXPECT_EQ(Painted(sheet).lines.at(0).pen.colour, (vqt::Rgb{185, 185, 185}));

    EXPECT_TRUE(subscriber->IsSubscribed());
    // Nobody calls UnsubscribeSettings here: removing the container has to end the subscription by
    // itself.
    vqt::Ref<vqt::Feature>(drawing)->GetContainer()->Remove();
    EXPECT_FALSE(subscriber->IsSubscribed());
}

TEST_F(DisplaySettings, EachGroupAnnouncesItsOwnElementsOnce)
{
    // Four equal lines, three of them marked with one attribute each. The plain one is the
    // control, which no row below expects to be announced.
    const auto plain = AddLine(), construction = AddLine(), isolated = AddLine(), diagnosed = AddLine();
    construction->Set(vqt::kElementUse, ElementUse::Construction);
    isolated->Set(vqt::kTypeFlags, EltType_ISOLATED);
    diagnosed->Set(vqt::kDiagnostic, ConstraintDiagnostic::OverDefined);
    const VQTBaseUnknown_var group = vqt::CreateFixTogether(view, {plain});
    const VQTBaseUnknown_var hybrid = vqt::CreateHybridConstraint(view, VQT2DCstType::On, {plain, isolated});
    const VQTBaseUnknown_var horizontal = vqt::CreateConstraint(view, VQT2DCstType::Horizontality, {plain});
    // This length constraint and the horizontality in another view are not expected in the
    // constraint row, so they show that both the type and the view of a constraint matter.
    vqt::CreateConstraint(view, VQT2DCstType::Length, {plain});
    vqt::CreateConstraint(AddDrawnView(), VQT2DCstType::Horizontality, {plain});
    const VQTI2DDetail_var detail = AddDetail();
    const VQTBaseUnknown_var ditto = detail->Instantiate(view);
    const VQTBaseUnknown_var callout = vqt::AddCallout(view, "DrwSectionCallout", nullptr);
    const auto addDimension = [&] {
        return &vqt::Ref<vqt::Feature>(view)->CreateChild({"Dimensions"}, vqt::kDimensionType);
    };
    const VQTBaseUnknown_var first = addDimension(), second = addDimension();
    const VQTBaseUnknown_var detailAxis = vqt::AxisOf(VQTIView_var(detail)->GetSheet()->GetCurrentView());
    // This comes on top of the fixture's subscription. A group is still expected to announce an
    // element once, and the one UnsubscribeSettings at the end has to silence the drawing.
    subscriber->SubscribeSettings();

    // A name counts when a tab ends it, and an empty name ends the list. So "HLRFilter" alone
    // announces nothing, a leading tab stops the reading at once, and in the third row the double
    // tab hides CstVisu, leaving `result`. In the fourth row two constraint names still announce
    // each element once, while the unended HLRFilter adds nothing. DimDesignMode gives both
    // dimensions twice, the second time in reverse.
    for (const auto& [names, announced] : std::vector<std::pair<std::string, Elements>>{
             {"HLRFilter", {}},
             {"\tHLRFilter\t", {}},
             {"Other\tHLRFilter\t\tCstVisu\t", {result}},
             {"CstVisu\tCstColorB\tHLRFilter", {horizontal, hybrid, group, ditto}},
             {"DimTrueG\t", {first, second}},
             {"DimFakeR\t", {second, first}},
             {"DimDesignMode\t", {first, second, second, first}},
             {"NotPerpendicularCallout\t", {callout}},
             {"Drw_settings_DiagElts\t", {diagnosed}},
             {"Drw_settings_ColorIsolatedElts\t", {construction, isolated}},
             {"ViewAxisSize\t", {vqt::AxisOf(view), detailAxis}},
         })
        EXPECT_EQ(AnnouncedFor(names), announced) << names;

    // A plain drawing does not listen to this repository; a drawing that answers to VQTIPlanquet
    // does, as the next test shows.
    EXPECT_THAT(AnnouncedFor("HLRFilter\t", "VQTPLQToolsOptions"), IsEmpty());
    subscriber->UnsubscribeSettings();
    EXPECT_THAT(AnnouncedFor("HLRFilter\t"), IsEmpty());
}

TEST_F(DisplaySettings, ALayoutFollowsItsOwnOptionsToo)
{
    // From here on the drawing answers to VQTIPlanquet. The fixture subscribed it before that,
    // hence the second subscription.
    ReplaceInterface<VQTIPlanquet, VQTIPlanquet>(drawing);
    subscriber->SubscribeSettings();
    EXPECT_THAT(AnnouncedFor("HLRFilter\t", "VQTPLQToolsOptions"), ElementsAre(result));
}

TEST_F(DisplaySettings, AViewThatLacksAnInterfaceIsReportedAndSkipped)
{
    const auto line = AddLine();
    line->Set(vqt::kElementUse, ElementUse::Construction);
    EXPECT_EQ(Painted(line).lines.at(0).pen.colour, vqt::kBlack);
    // The main view loses the interface while the line lies in `view`, so the failure in one view
    // must be logged and must not keep the other from being recoloured.
    HideInterface<VQTIDescendants>(sheet->GetMainView());

    SetOption("Drw_settings_ColorConstructElts", static_cast<int>(vqt::ToColourWord({0, 128, 0})));

    ExpectLog({"view must be a VQTIDescendants"});
    EXPECT_EQ(Painted(line).lines.at(0).pen.colour, (vqt::Rgb{0, 128, 0}));
}

TEST_F(DisplaySettings, ReachTheBackgroundTheTreeAndTheStyleHeader)
{
    GiveFormat(sheet);
    VQTFrmWindow* const window = VQTIEditor_var(document)->GetEditor()->CreateDefaultWindow();
    SetOption("BackgroundColorRed", 17);
    EXPECT_EQ(window->GetViewer()->GetBackground().colour.red, 17);

    // Counts one kind of event from one sender, and starts after the background change, so that
    // earlier redraws do not add to the count.
    const EventRecorder redraws(VQTFrmLayout::GetCurrentLayout(), VQTDfuSpecsTreeToolbox::RedrawEvent());
    SetOption("TreeFormulas", 7);
    EXPECT_EQ(redraws.Count(), 1);

    const auto* const header = new VQTCommandHeader("VQTDrwForceGVSStyleHdr", "Library");
    // The order takes the header from unavailable to available and back, so an answer that was
    // kept from the first query would fail. Both 1 and 2 prevent the style.
    for (const int prevented : {2, 0, 1}) {
        SetOption("DrwPreventGVS", prevented);
        EXPECT_EQ(header->IsAvailable(), prevented == 0);
    }
}

TEST_F(DisplaySettings, TheMultiSheetModeOutlivesItsForwarderButNotTheSession)
{
    const auto mode = [&] {
        // Starts at a value that no check expects, so that a getter which leaves its argument
        // untouched cannot pass for 7 or 0.
        unsigned char read = 99;
        VQTIDftMultiSheetMode_var(drawing)->GetMultiSheetMode(read);
        return read;
    };
    // Each access makes a new interface handle from the drawing, so the 7 has to be kept somewhere
    // that outlives the handle. Reading the document back from its file starts again at 0.
    VQTIDftMultiSheetMode_var(drawing)->SetMultiSheetMode(7);
    EXPECT_EQ(mode(), 7);
    SaveAndReopen();
    EXPECT_EQ(mode(), 0);
}

} // namespace
