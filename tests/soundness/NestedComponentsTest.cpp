#include "VQTDittoServices.h"
#include "VQTDrwFrmEditor.h"
#include "annotation/Annotation.h"
#include "drafting/AreaFill.h"
#include "drafting/BrokenView.h"
#include "drafting/CalloutKinds.h"
#include "drafting/Connector.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/SheetSetup.h"
#include "drafting/ViewProperties.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "frame/CutCopyPaste.h"
#include "frame/OleSites.h"
#include "glue/Workshop.h"
#include "model/Container.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "print/PrintImage.h"
#include "sketcher/Constraint.h"
#include "sketcher/ConstraintQuery.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Paint.h"
#include "visualisation/RepPath.h"
#include "visualisation/Visu.h"

#include <functional>
#include <numbers>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Nest {
    int components;
    int instancesOfTheNext;
    /// 1 for the next component, 0 for the component itself.
    int shown = 1;
};

/// Counts what is painted, which may be millions of lines and circles, and keeps the box around the lines.
struct CountingPainter final : vqt::Painter {
    std::int64_t painted = 0;
    VQTMathBox2D box;

    void Stroke(std::span<const VQTMathPoint2D> points, const vqt::Pen&) override
    {
        ++painted;
        for (const VQTMathPoint2D point : points) box.Add(point);
    }
    void StrokeArc(const vqt::Arc2D&, const vqt::Pen&) override { ++painted; }
    void Fill(std::span<const vqt::Contour>, vqt::Rgb) override {}
    void Write(const vqt::TextRun&) override {}
};

/// Removes the last `circles` circles of `component`, to make room for as many features.
void Free(const VQTISketch_var& component, int circles)
{
    const auto drawn = component->GetComponents<VQTI2DCircle>();
    for (int number = drawn.Size(); number > drawn.Size() - circles; --number)
        vqt::Ref<vqt::Feature>(drawn[number])->Remove();
}

class NestedComponents : public DrawingTest {
protected:
    /// A drawing whose components lie on one detail sheet: the last holds a circle, each other holds instances of
    /// another, and the main view holds one instance of the first. The model refuses to nest beyond its bounds, so the
    /// drawing is made with instances of the last component only, and its file is then relinked by hand.
    std::filesystem::path Crafted(const Nest& nest)
    {
        const VQTISheet_var details = AddSheet(SheetKind::Detail);
        std::vector<VQTI2DDetail_var> components;
        for (int number = 0; number < nest.components; ++number) components.push_back(AddDetail(details));
        VQTISketch_var(components.back())->AddGeometry(vqt::Arc2D{{}, 1});

        std::vector<std::pair<int, int>> relinks;
        for (int number = 0; number + 1 < nest.components; ++number) {
            for (int count = 0; count < nest.instancesOfTheNext; ++count) {
                const VQTI2DDitto_var ditto = components.back()->Instantiate(components[number]);
                relinks.emplace_back(IdOf(ditto), IdOf(components[number + nest.shown]));
            }
        }
        components.front()->Instantiate(sheet->GetMainView());

        const std::filesystem::path file = TemporaryPath("Nested.VQTDrawing");
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        session.Remove(*document);

        pugi::xml_document xml;
        xml.load_string(Contents(file).c_str());
        for (const auto& [ditto, shown] : relinks) {
            const std::string path = "//feature[@id='" + std::to_string(ditto) + "']/links[@name='Detail']/to";
            xml.select_node(path.c_str()).node().attribute("feature") = shown;
        }
        std::ostringstream written;
        xml.save(written, "");
        WriteFile(file, written.str());
        return file;
    }

    static int IdOf(const IUnknown* feature) { return vqt::Ref<vqt::Feature>(feature)->GetId(); }

    /// A component of `circles` circles, and one that holds `fans[0]` instances of it, and one that holds `fans[1]`
    /// instances of that, and so on, each on a detail sheet of its own; the last paints every circle of each.
    std::vector<VQTI2DDetail_var> Stack(int circles, const std::vector<int>& fans)
    {
        std::vector<VQTI2DDetail_var> stack{AddDetail()};
        for (int count = 0; count < circles; ++count)
            VQTISketch_var(stack[0])->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
        for (const int fan : fans) {
            stack.push_back(AddDetail());
            for (int count = 0; count < fan; ++count) EXPECT_TRUE(stack.rbegin()[1]->Instantiate(stack.back()));
        }
        return stack;
    }

    /// Makes instances of the last of `stack` in `holder` until one is refused, and tells how many were made. Every
    /// element that a component holds counts, its make-up too, so that the first refused may come before what its
    /// circles alone paint passes the bound, but not long before. Each instance is a step of its own to undo.
    std::int64_t FillUntilRefused(const std::vector<VQTI2DDetail_var>& stack, const VQTISketch_var& holder, int circles,
                                  const std::vector<int>& fans)
    {
        const std::int64_t painted = std::reduce(fans.begin(), fans.end(), std::int64_t{circles}, std::multiplies());
        const std::int64_t fits = vqt::kMaxPaintedElements / painted;
        std::int64_t made = 0;
        for (; made <= fits; ++made) {
            document->GetUndoLog().NewTransaction();
            if (!stack.back()->Instantiate(holder)) break;
        }
        EXPECT_LE(made, fits);
        EXPECT_GE(made, fits - fits / 10);
        return made;
    }

    /// A component of as many lines, each a hundredth above the one before.
    VQTI2DDetail_var Lines(int lines)
    {
        const VQTI2DDetail_var component = AddDetail();
        for (int count = 0; count < lines; ++count)
            VQTISketch_var(component)->AddGeometry(vqt::Segment2D{{0, 0.01 * count}, {1, 0.01 * count}});
        return component;
    }

    /// A component that holds 9,900 instances of one of as many lines.
    VQTI2DDetail_var Crowd(int lines)
    {
        const VQTI2DDetail_var shown = Lines(lines);
        const VQTI2DDetail_var crowd = AddDetail();
        for (int count = 0; count < 9'900; ++count) EXPECT_TRUE(shown->Instantiate(crowd));
        return crowd;
    }

    /// Opens a file that unfolds to 396,000,000 lines: 200 instances along the main view, each turned a quarter and 10
    /// apart, of a component that holds 9,900 instances of one of 200 lines. The first two instances and a part of the
    /// third may be painted.
    void OpenCrowded()
    {
        const VQTI2DDetail_var crowd = Crowd(200);
        const VQTI2DDetail_var stand = AddDetail();
        std::vector<int> relinked;
        for (int count = 0; count < 200; ++count) {
            const VQTI2DDitto_var ditto = stand->Instantiate(sheet->GetMainView());
            ditto->SetMatrix(VQTMathTransformation2D::Placement({10.0 * count, 0}, std::numbers::pi / 2, 1));
            relinked.push_back(IdOf(ditto));
        }
        Open(SavedRelinked(relinked, IdOf(crowd), "Crowded.VQTDrawing"));
    }

    /// The main view, or a component on a detail sheet of its own.
    VQTISketch_var HolderOnItsSheet(bool mainView)
    {
        return mainView ? VQTISketch_var(sheet->GetMainView()) : VQTISketch_var(AddDetail());
    }

    /// What a road adds to a component: made ready before the component is filled (whatever it adds to, or draws on,
    /// is made then), it gives the change, which tells whether it was made.
    using Ready = std::function<std::function<bool()>(const VQTISketch_var& component)>;

    /// The road made ready in two components that a new sheet shows, which are then filled with circles up to what may
    /// be painted there: the first is shown 4,000 times, through 100 instances of one that holds 40, and has no room
    /// for a feature more; the second is shown once, and has room for exactly one.
    struct Filled {
        std::function<bool()> intoTheCrowded;
        std::function<bool()> intoRoomForOne;
    };

    Filled FilledToTheBound(const Ready& ready)
    {
        const VQTIView_var view = AddDrawnView(AddSheet());
        const std::vector<VQTI2DDetail_var> stack = Stack(1, {40});
        for (int count = 0; count < 100; ++count) EXPECT_TRUE(stack.back()->Instantiate(view));
        const VQTI2DDetail_var once = AddDetail();
        EXPECT_TRUE(once->Instantiate(view));
        const Filled filled{ready(stack.front()), ready(once)};
        for (const VQTISketch_var& part : {VQTISketch_var(stack.front()), VQTISketch_var(once)}) {
            VQTI2DWFGeometry_var last;
            for (int circles = 0; circles < 5'000; ++circles) {
                const VQTI2DWFGeometry_var added = part->AddGeometry(vqt::Arc2D{{}, 1.0 + circles});
                if (!added) break;
                last = added;
            }
            EXPECT_FALSE(part->AddGeometry(vqt::Arc2D{{}, 0.5}));
            if (part == VQTISketch_var(once)) vqt::Ref<vqt::Feature>(last)->Remove();
        }
        return filled;
    }

    /// An instance on `on` of a component that holds an instance of ten circles, with a copy of its own of that
    /// nested instance that shows `shown` instead: removing the copy shows the ten circles again.
    struct OneForTen {
        VQTI2DDitto_var showing;
        VQTI2DDitto_var nested;
        VQTISpecObject_var own;
    };

    OneForTen ShowingOneForTen(const VQTISketch_var& on, const VQTI2DDetail_var& shown)
    {
        const VQTI2DDetail_var holder = AddDetail();
        OneForTen made{.nested = Stack(10, {}).front()->Instantiate(holder)};
        made.showing = holder->Instantiate(on);
        EXPECT_EQ(VQTDittoServices::BecomeModifiable(made.nested, 1), S_OK);
        made.own = vqt::Ref<vqt::Feature>(made.showing)->GetChildren(vqt::kOwnElements)[1];
        EXPECT_EQ(VQTI2DDitto_var(made.own)->SetDetail(shown), S_OK);
        return made;
    }

    /// Fills two components to the bound, as `FilledToTheBound` does, after `make` has made on the view that shows
    /// room for one what is to be tried; gives that room-for-one component.
    VQTISketch_var RoomForOneAfter(const std::function<void(const VQTISketch_var& view)>& make)
    {
        VQTISketch_var roomForOne;
        FilledToTheBound([&](const VQTISketch_var& component) {
            const VQTIView_var view = vqt::Ref<vqt::Feature>(VQTI2DDetail_var(component)->GetDittos()[1])->GetParent();
            if (view->GetSheet() && !view->GetSheet()->IsDetail()) {
                roomForOne = component;
                make(VQTISketch_var(view));
            }
            return [] { return true; };
        });
        return roomForOne;
    }

    /// Two such instances on the sheet that shows the filled components, given room for ten elements more, whose
    /// copies show one same component of a circle.
    struct TwoForTwenty {
        OneForTen first;
        OneForTen second;
        VQTI2DDetail_var one;
    };

    TwoForTwenty ShowingOneForTwenty()
    {
        TwoForTwenty made{.one = Stack(1, {}).front()};
        const VQTISketch_var roomForOne = RoomForOneAfter([&](const VQTISketch_var& view) {
            made.first = ShowingOneForTen(view, made.one);
            made.second = ShowingOneForTen(view, made.one);
        });
        EXPECT_TRUE(made.first.own && made.second.own);
        Free(roomForOne, 9);
        return made;
    }

    /// Cuts `selected` as the Cut and Delete commands and a script's selection do, in the drawing's editor.
    bool Cut(const std::vector<VQTISpecObject_var>& selected)
    {
        if (!editor_) {
            host::InstallDraftingWorkshops();
            editor_ = vqt::As<VQTDrwFrmEditor>(VQTIEditor_var(document)->GetEditor());
            editor_->Init();
            editor_->Activate();
        }
        editor_->GetCSO()->Empty();
        for (const VQTISpecObject_var& feature : selected) editor_->GetCSO()->AddElement(VQTPathElement::To(feature));
        VQTCCP_Actor actor;
        return actor.Initialization() && actor.ReadCSO() && actor.CanCut() && actor.Cut();
    }

    /// Saves the drawing, and writes its file again with each instance of `relinked` showing `shown` instead, which
    /// editing would refuse.
    std::filesystem::path SavedRelinked(const std::vector<int>& relinked, int shown, const std::string& name)
    {
        const std::filesystem::path file = TemporaryPath(name);
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        session.Remove(*document);
        pugi::xml_document xml;
        xml.load_string(Contents(file).c_str());
        const std::unordered_set<int> dittos(relinked.begin(), relinked.end());
        for (const pugi::xpath_node& feature : xml.select_nodes("//feature")) {
            if (dittos.contains(feature.node().attribute("id").as_int()))
                feature.node().select_node("links[@name='Detail']/to").node().attribute("feature") = shown;
        }
        std::ostringstream written;
        xml.save(written, "");
        WriteFile(file, written.str());
        return file;
    }

    /// Opens `file`, which must open.
    void Open(const std::filesystem::path& file)
    {
        ASSERT_EQ(session.Open(file, document), S_OK);
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetSheetList()[1];
    }

    /// Closes the drawing, and starts a new one.
    void StartAnew()
    {
        for (const VQTDocument_var& opened : vqt::List(session.ListDocuments())) session.Remove(*opened);
        document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
    }

    /// What each sheet paints, by its name.
    std::map<std::string, std::int64_t> PaintedBySheet()
    {
        std::map<std::string, std::int64_t> painted;
        for (const VQTISpecObject_var& each : drawing->GetSheetList()) {
            CountingPainter painter;
            vqt::Paint(*vqt::RepOf(each), painter);
            painted[AliasOf(each)] = painter.painted;
        }
        return painted;
    }

    /// The line that tells of a sheet that is not drawn in full.
    std::string NotDrawnInFull(const std::string& sheetName) const
    {
        return sheetName + " of " + document->DisplayName() + " shows 2D components that unfold to more than " +
               std::to_string(vqt::kMaxPaintedElements) + " elements; what lies beyond is not drawn\n";
    }

private:
    VQTDrwFrmEditor* editor_ = nullptr;
};

TEST_F(NestedComponents, AFileIsRefusedInOneLineWhenAComponentNestsBeyondTheBounds)
{
    const std::string deep = "more than " + std::to_string(vqt::kMaxNestingDepth) + " levels deep";
    const std::string many = "more than " + std::to_string(vqt::kMaxNestedInstances) + " instances";
    for (const auto& [nest, reason] : std::vector<std::pair<Nest, std::string>>{
             {{vqt::kMaxNestingDepth + 2, 1}, deep},
             {{8, 4}, many}, // 4 + 16 + ... + 4^7 = 21,844 instances within the first
             {{2, 1, 0}, "holds an instance of itself"},
         }) {
        const std::filesystem::path file = Crafted(nest);
        EXPECT_EQ(session.Open(file, document), E_FAIL) << reason;
        EXPECT_TRUE(session.ListDocuments().IsEmpty());
        std::vector<std::string> messages;
        for (const VQTSaveLoadError& error : session.TakeErrors()) messages.push_back(error.GetNLSMessage());
        EXPECT_THAT(messages, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("\n")))));

        for (const VQTDocument_var& opened : vqt::List(session.ListDocuments())) session.Remove(*opened);
        document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
    }
}

TEST_F(NestedComponents, AFileWithinTheBoundsOpensAndShowsEveryNestedInstance)
{
    for (const auto& [nest, circles] : std::vector<std::pair<Nest, std::size_t>>{
             {{vqt::kMaxNestingDepth + 1, 1}, 1}, {{7, 4}, 4096}, // 5,460 instances within the first
         }) {
        ASSERT_EQ(session.Open(Crafted(nest), document), S_OK);
        drawing = vqt::DrawingOf(document);
        EXPECT_EQ(RecordingPainter(vqt::RepOf(drawing->GetSheetList()[1])).arcs.size(), circles);
        session.Remove(*document);

        document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
    }
}

/// Where the instances go that pass what may be painted: on a sheet, or into a component of its own sheet.
struct Painting {
    int circles;
    std::vector<int> fans;
    bool onTheMainView;
    std::string reason;
};

/// As a crafted file of a few kilobytes that painted some hundreds of millions of elements: the main view holds
/// instances of a component that unfolds to 1,600 instances of a component of 50 circles, 80,000 circles each. And a
/// component that holds instances of one that paints 45,000 circles, within the bound on instances.
const std::vector<Painting> kBeyondWhatMayBePainted{
    {50, {40, 40}, true, "a sheet unfolds its components beyond what may be painted"},
    {500, {90}, false, "a component unfolds beyond what may be painted"},
};

TEST_F(NestedComponents, MakingAnInstanceBeyondWhatMayBePaintedIsRefusedAndChangesNothing)
{
    for (const auto& [circles, fans, onTheMainView, reason] : kBeyondWhatMayBePainted) {
        const std::vector<VQTI2DDetail_var> stack = Stack(circles, fans);
        const VQTISketch_var holder = HolderOnItsSheet(onTheMainView);
        FillUntilRefused(stack, holder, circles, fans);
        const std::uint64_t structure = document->GetStructureVersion();
        EXPECT_FALSE(stack.back()->Instantiate(holder)) << reason;
        EXPECT_EQ(document->GetStructureVersion(), structure) << reason;

        // Without the last instance, there is room for one again; with it back, there is not.
        vqt::UndoLog& log = document->GetUndoLog();
        log.NewTransaction();
        ASSERT_TRUE(log.Undo());
        ASSERT_TRUE(stack.back()->Instantiate(holder)) << reason;
        log.NewTransaction();
        ASSERT_TRUE(log.Undo());
        ASSERT_TRUE(log.Redo());
        EXPECT_FALSE(stack.back()->Instantiate(holder)) << reason;

        // Nor does a replacement or a copy take the holder past the bound.
        const VQTI2DDitto_var small = stack.front()->Instantiate(holder);
        ASSERT_TRUE(small) << reason;
        EXPECT_EQ(small->SetDetail(stack.back()), E_INVALIDARG) << reason;
        EXPECT_FALSE(vqt::CopyInstance(holder, stack.back()->GetDittos()[1])) << reason;

        // Another sheet has room of its own.
        const VQTISketch_var elsewhere =
            onTheMainView ? VQTISketch_var(AddDrawnView(AddSheet())) : VQTISketch_var(AddDetail());
        EXPECT_TRUE(stack.back()->Instantiate(elsewhere)) << reason;

        // What editing accepts, reading accepts.
        SaveAndReopen();
    }
}

TEST_F(NestedComponents, AFileBeyondWhatMayBePaintedOpensAndEachSheetDrawsWithinIt)
{
    // The file is made up to the bound, and four more instances, of the component of circles, then show the stack:
    // the sheet would paint more than the bound.
    for (const auto& [circles, fans, onTheMainView, reason] : kBeyondWhatMayBePainted) {
        const std::vector<VQTI2DDetail_var> stack = Stack(circles, fans);
        const VQTISketch_var holder = HolderOnItsSheet(onTheMainView);
        FillUntilRefused(stack, holder, circles, fans);
        std::vector<int> relinked;
        for (int count = 0; count < 4; ++count) {
            const VQTI2DDitto_var more = stack.front()->Instantiate(holder);
            ASSERT_TRUE(more);
            relinked.push_back(IdOf(more));
        }
        const std::string crowded = AliasOf(VQTIView_var(holder)->GetSheet());

        Open(SavedRelinked(relinked, IdOf(stack.back()), "Painted.VQTDrawing"));
        for (int opened = 0; opened < 2; ++opened) {
            EXPECT_EQ(PaintedBySheet()[crowded], vqt::kMaxPaintedElements) << reason;
            EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull(crowded))) << reason;
            SaveAndReopen();
        }
        StartAnew();
    }
}

TEST_F(NestedComponents, WhatIsAddedToOrRemovedFromAComponentShowsAtOnceInEachOfItsInstances)
{
    // One instance turned a quarter and moved, the other moved and scaled: each shows the circle where it places it.
    const VQTI2DDetail_var component = AddDetail();
    component->Instantiate(sheet->GetMainView())
        ->SetMatrix(VQTMathTransformation2D::Placement({10, 0}, std::numbers::pi / 2, 1));
    component->Instantiate(sheet->GetMainView())->SetMatrix(VQTMathTransformation2D::Placement({0, 20}, 0, 2));
    EXPECT_TRUE(RecordingPainter(vqt::RepOf(sheet)).arcs.empty());

    const VQTI2DWFGeometry_var circle = VQTISketch_var(component)->AddGeometry(vqt::Arc2D{{1, 0}, 1});
    std::vector<std::pair<VQTMathPoint2D, double>> shown;
    for (const RecordingPainter::Arc& arc : RecordingPainter(vqt::RepOf(sheet)).arcs)
        shown.emplace_back(arc.arc.centre, arc.arc.radius);
    std::ranges::sort(shown, {}, [](const auto& each) { return std::pair{each.first.x, each.first.y}; });
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NEAR(shown[0].first.x, 2, 1e-9);
    EXPECT_NEAR(shown[0].first.y, 20, 1e-9);
    EXPECT_NEAR(shown[0].second, 2, 1e-9);
    EXPECT_NEAR(shown[1].first.x, 10, 1e-9);
    EXPECT_NEAR(shown[1].first.y, 1, 1e-9);
    EXPECT_NEAR(shown[1].second, 1, 1e-9);

    vqt::Ref<vqt::Feature>(circle)->Remove();
    EXPECT_TRUE(RecordingPainter(vqt::RepOf(sheet)).arcs.empty());
}

TEST_F(NestedComponents, ACraftedFileOfHundredsOfMillionsOfLinesOpensAndIsDrawnBoundedAndPrintedWithinIt)
{
    OpenCrowded();
    VQTRep& shown = *vqt::RepOf(sheet);
    CountingPainter painter;
    vqt::Paint(shown, painter);
    EXPECT_EQ(painter.painted, vqt::kMaxPaintedElements);
    // Turned a quarter about its origin, each instance reaches from 10 * count - 2 to 10 * count.
    EXPECT_NEAR(painter.box.low.x, -1.99, 1e-9);
    EXPECT_NEAR(painter.box.high.x, 20, 1e-9);

    CountingPainter printed;
    vqt::Make<VQTPrint2DRepImage>(&shown)->Paint(printed);
    EXPECT_EQ(printed.painted, vqt::kMaxPaintedElements);
    EXPECT_EQ(printed.box, painter.box);
    EXPECT_EQ(dynamic_cast<VQT2DRep&>(shown).GetBoundingElement(), painter.box);
    EXPECT_EQ(VQTDfsBoundsToolbox::ComputeViewVisuBounds(sheet->GetMainView()), painter.box);
    EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull("Sheet.1")));

    // The instances of a component share what they show: an element's rep is held by its component and by what the
    // instances share, not once for each instance.
    const VQTI2DDitto_var outer = VQTISketch_var(sheet->GetMainView())->GetComponents<VQTI2DDitto>()[1];
    const VQTI2DDitto_var inner = VQTISketch_var(outer->GetDetail())->GetComponents<VQTI2DDitto>()[1];
    const VQTI2DLine_var line = VQTISketch_var(inner->GetDetail())->GetComponents<VQTI2DLine>()[1];
    EXPECT_EQ(vqt::RepOf(inner)->GetNbParents(), 2);
    EXPECT_EQ(vqt::RepOf(line)->GetNbParents(), 2);
}

TEST_F(NestedComponents, ACraftedFileOfHundredsOfMillionsOfLinesIsPickedWhereItIsDrawnOnly)
{
    OpenCrowded();
    VQTRep& shown = *vqt::RepOf(sheet);
    // What is drawn is picked, and what lies beyond is not, also where an instance before it cannot be picked.
    EXPECT_TRUE(vqt::PickRep(shown, {19, 0.5}, 0.01));
    EXPECT_FALSE(vqt::PickRep(shown, {49, 0.5}, 0.01));
    const VQTI2DDitto_var first = VQTISketch_var(sheet->GetMainView())->GetComponents<VQTI2DDitto>()[1];
    vqt::RepOf(first)->SetPickMode(vqt::PickMode::Unpickable);
    EXPECT_TRUE(vqt::PickRep(shown, {19, 0.5}, 0.01));
    EXPECT_FALSE(vqt::PickRep(shown, {29, 0.5}, 0.01));
    EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull("Sheet.1")));
}

TEST_F(NestedComponents, ACraftedFileOfHundredsOfMillionsOfLinesIsSavedAndOpensAgainWithinIt)
{
    OpenCrowded();
    SaveAndReopen();
    CountingPainter again;
    vqt::Paint(*vqt::RepOf(sheet), again);
    EXPECT_EQ(again.painted, vqt::kMaxPaintedElements);
    EXPECT_NEAR(again.box.low.x, -1.99, 1e-9);
    EXPECT_NEAR(again.box.high.x, 20, 1e-9);
    EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull("Sheet.1")));
}

TEST_F(NestedComponents, APickPassesOverAViewThatCannotBePickedAsThePaintDrawsItAndReachesNothingBeyondTheBound)
{
    // The main view holds 5 instances of a component of 9,900 instances of one of 100 lines (4,950,000 lines), and a
    // second view one more: the sheet paints none of the second view.
    const VQTI2DDetail_var crowd = Crowd(100);
    const VQTI2DDetail_var stand = AddDetail();
    const VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
    const VQTIDftViewMakeUp_var second = factory->CreateView();
    ASSERT_EQ(sheet->AddView(second), S_OK);
    std::vector<int> relinked;
    for (int count = 0; count < 5; ++count) relinked.push_back(IdOf(stand->Instantiate(sheet->GetMainView())));
    relinked.push_back(IdOf(stand->Instantiate(second->GetView())));
    Open(SavedRelinked(relinked, IdOf(crowd), "Unpickable.VQTDrawing"));

    VQTRep& shown = *vqt::RepOf(sheet);
    vqt::RepOf(sheet->GetMainView())->SetPickMode(vqt::PickMode::Unpickable);
    CountingPainter painter;
    vqt::Paint(shown, painter);
    EXPECT_EQ(painter.painted, vqt::kMaxPaintedElements);
    EXPECT_FALSE(vqt::PickRep(shown, {0, 0}, 1e6));
    EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull("Sheet.1")));
}

TEST_F(NestedComponents, AnInstanceThatUnfoldsBeyondWhatMayBePaintedIsExplodedOnceButNotDeeply)
{
    // One instance on the main view of a component that holds 9,900 instances of one of 500 lines: 4,950,000 lines.
    const VQTI2DDetail_var lines = Lines(500);
    const VQTI2DDetail_var crowd = AddDetail();
    const VQTI2DDetail_var stand = AddDetail();
    std::vector<int> relinked;
    for (int count = 0; count < 9'900; ++count) relinked.push_back(IdOf(stand->Instantiate(crowd)));
    ASSERT_TRUE(crowd->Instantiate(sheet->GetMainView()));
    Open(SavedRelinked(relinked, IdOf(lines), "Exploded.VQTDrawing"));

    const auto instances = [&] { return VQTISketch_var(sheet->GetMainView())->GetComponents<VQTI2DDitto>(); };
    ASSERT_EQ(instances().Size(), 1);
    const std::uint64_t structure = document->GetStructureVersion();
    EXPECT_EQ(VQTDittoServices::Explode(instances()[1], true), E_FAIL);
    EXPECT_EQ(document->GetStructureVersion(), structure);
    EXPECT_EQ(VQTDittoServices::Explode(instances()[1], false), S_OK);
    EXPECT_EQ(instances().Size(), 9'900);
    SaveAndReopen();
}

TEST_F(NestedComponents, ADrawingTakenBeyondWhatMayBePaintedByAttachingFilledViewsAndSheetsOpensAndDrawsWithinIt)
{
    // A view filled to the bound on its own, attached to a sheet that already is; and a sheet of two such views.
    const std::vector<VQTI2DDetail_var> stack = Stack(1'000, {40});
    const VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
    const auto filledView = [&] {
        const VQTIDftViewMakeUp_var makeUp = factory->CreateView();
        FillUntilRefused(stack, VQTISketch_var(makeUp->GetView()), 1'000, {40});
        return makeUp;
    };
    FillUntilRefused(stack, VQTISketch_var(sheet->GetMainView()), 1'000, {40});
    ASSERT_EQ(sheet->AddView(filledView()), S_OK);
    const VQTISheet_var added = factory->CreateSheet();
    ASSERT_EQ(added->AddView(filledView()), S_OK);
    ASSERT_EQ(added->AddView(filledView()), S_OK);
    ASSERT_EQ(drawing->AddSheet(added, SheetKind::Ordinary), S_OK);
    const std::string first = AliasOf(sheet);
    const std::string second = AliasOf(added);

    for (int opened = 0; opened < 2; ++opened) {
        SaveAndReopen();
        const std::map<std::string, std::int64_t> painted = PaintedBySheet();
        EXPECT_EQ(painted.at(first), vqt::kMaxPaintedElements);
        EXPECT_EQ(painted.at(second), vqt::kMaxPaintedElements);
        EXPECT_THAT(TakeLog(), ElementsAre(NotDrawnInFull(first), NotDrawnInFull(second)));
    }
}

TEST_F(NestedComponents, ASizeableDrawingIsMadeAndOpens)
{
    // 400 instances on the sheet of a component that unfolds to 4 instances of one of 100 circles, and as many again
    // within a component that the sheet shows.
    const VQTI2DDetail_var part = Stack(100, {4}).back();
    const VQTI2DDetail_var assembly = AddDetail();
    for (int count = 0; count < 400; ++count) {
        ASSERT_TRUE(part->Instantiate(sheet->GetMainView()));
        ASSERT_TRUE(part->Instantiate(assembly));
    }
    ASSERT_TRUE(assembly->Instantiate(sheet->GetMainView()));

    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 2U * 400 * 4 * 100);
}

TEST_F(NestedComponents, AComponentFilledAfterItsInstancesWereMadeKeepsTheDrawingOpenable)
{
    // 4,000 instances of a component of one circle on the sheet, through 100 of one that holds 40; the component then
    // gains circles until one more would take the sheet past what may be painted.
    const std::vector<VQTI2DDetail_var> stack = Stack(1, {40});
    for (int count = 0; count < 100; ++count) ASSERT_TRUE(stack.back()->Instantiate(sheet->GetMainView()));
    const VQTISketch_var part(stack.front());
    int gained = 0;
    VQTI2DWFGeometry_var circle;
    for (; gained < 1'100; ++gained) {
        const VQTI2DWFGeometry_var added = part->AddGeometry(vqt::Arc2D{{}, 2.0 + gained});
        if (!added) break;
        circle = added;
    }
    EXPECT_LT(gained, 1'100);
    EXPECT_GT(gained, 900);

    // Nor does a copy of its own of a circle in each instance take the sheet past it.
    EXPECT_EQ(VQTDittoServices::BecomeModifiable(circle, 1), E_FAIL);

    // What editing accepts, reading accepts.
    SaveAndReopen();
}

TEST_F(NestedComponents, EndPointsAskedOfTheLinesOfAFilledComponentKeepTheDrawingOpenable)
{
    // As above, with lines that are then each asked for their end points, as snapping to them does.
    const std::vector<VQTI2DDetail_var> stack = Stack(1, {40});
    for (int count = 0; count < 100; ++count) ASSERT_TRUE(stack.back()->Instantiate(sheet->GetMainView()));
    const VQTISketch_var part(stack.front());
    std::vector<VQTI2DCurve_var> lines;
    while (lines.size() < 1'100) {
        const VQTI2DCurve_var line(part->AddGeometry(vqt::Segment2D{{0, 0}, {1.0 + lines.size(), 1}}));
        if (!line) break;
        lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 900U);
    for (const VQTI2DCurve_var& line : lines) {
        line->GetStartPoint();
        line->GetEndPoint();
    }

    SaveAndReopen();
}

TEST_F(NestedComponents, AComponentMovedToAnotherDetailSheetKeepsThatSheetWithinWhatMayBePainted)
{
    // Two components that unfold to some 2,300,000 circles each, on detail sheets of their own.
    const std::vector<VQTI2DDetail_var> stack = Stack(500, {90, 50});
    const VQTI2DDetail_var other = AddDetail();
    for (int count = 0; count < 50; ++count) ASSERT_TRUE(stack[1]->Instantiate(other));
    const VQTISheet_var crowded = VQTIView_var(stack.back())->GetSheet();
    const VQTISheet_var own = VQTIView_var(other)->GetSheet();

    EXPECT_EQ(VQTDittoServices::Exposes(other, crowded), E_FAIL);
    EXPECT_EQ(VQTIView_var(other)->GetSheet(), own);
    SaveAndReopen();
}

TEST_F(NestedComponents, WhatIsDrawnInAFilledComponentKeepsTheDrawingOpenable)
{
    const std::vector<std::pair<std::string, Ready>> roads{
        {"a circle",
         [](const VQTISketch_var& component) {
             return [component] {
                 return VQTI2DWFGeometry_var(component->AddGeometry(vqt::Arc2D{{}, 0.25})) != nullptr;
             };
         }},
    };
    for (const auto& [road, ready] : roads) {
        const Filled filled = FilledToTheBound(ready);
        const std::uint64_t structure = document->GetStructureVersion();
        EXPECT_FALSE(filled.intoTheCrowded()) << road;
        EXPECT_EQ(document->GetStructureVersion(), structure) << road;
        EXPECT_TRUE(filled.intoRoomForOne()) << road;
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AnElementDeletedOrMovedOutOfAFilledComponentMakesRoomForOneAndARenameForNone)
{
    std::vector<VQTISketch_var> components;
    const Filled filled = FilledToTheBound([&](const VQTISketch_var& component) {
        components.push_back(component);
        return [component] { return VQTI2DWFGeometry_var(component->AddGeometry(vqt::Arc2D{{}, 0.25})) != nullptr; };
    });
    const VQTListValVQTISpecObject_var circles = components.front()->GetComponents(VQTI2DWFGeometry::ClassId());

    // Each circle drawn after one is deleted is measured against what was measured before, and so on.
    for (const int deleted : {1, 2, 3}) {
        EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(circles[deleted]), S_OK);
        EXPECT_TRUE(filled.intoTheCrowded());
        VQTIAlias_var(circles[deleted + 3])->SetAlias("Renamed");
        EXPECT_FALSE(filled.intoTheCrowded());
    }
    // A circle moved out makes room in the same way, and one moved in takes it.
    const VQTISpecAttrAccess_var elsewhere = AddDetail();
    const VQTISpecAttrAccess_var crowded = components.front();
    EXPECT_EQ(elsewhere->AppendSpecObject("SketchedGeometry", circles[10]), S_OK);
    EXPECT_TRUE(filled.intoTheCrowded());
    EXPECT_FALSE(filled.intoTheCrowded());
    EXPECT_EQ(elsewhere->AppendSpecObject("SketchedGeometry", circles[11]), S_OK);
    EXPECT_EQ(crowded->AppendSpecObject("SketchedGeometry", circles[10]), S_OK);
    EXPECT_EQ(crowded->AppendSpecObject("SketchedGeometry", circles[11]), E_FAIL);
    EXPECT_FALSE(filled.intoTheCrowded());
    EXPECT_TRUE(filled.intoRoomForOne());
    EXPECT_FALSE(filled.intoRoomForOne());
    SaveAndReopen();
}

/// Whether the script writes a text in `component`; `text` is then that text.
bool Wrote(const VQTISketch_var& component, OVRINDrawingText_var& text)
{
    OVRINDrawingTexts_var texts;
    EXPECT_EQ(OVRINDrawingView_var(component)->get_Texts(texts), S_OK);
    return texts->Add("Note", 10, 10, text) == S_OK && text;
}

/// Whether the script dimensions `line` in `component`; `dimension` is then that dimension.
bool Dimensioned(const VQTISketch_var& component, const SAFEARRAY& line, OVRINDrawingDimension_var& dimension)
{
    return OVRINDrawingDimensions_var(component)->Add(2, line, {}, 3, dimension) == S_OK && dimension;
}

OVRINDrawingText_var TextIn(const VQTISketch_var& component)
{
    OVRINDrawingText_var text;
    EXPECT_TRUE(Wrote(component, text));
    return text;
}

TEST_F(NestedComponents, WhatIsAnnotatedInAFilledComponentKeepsTheDrawingOpenable)
{
    struct Road {
        std::string name;
        /// The features that it adds.
        int elements;
        Ready ready;
    };
    const std::vector<Road> roads{
        {"a text", 1,
         [](const VQTISketch_var& component) {
             return [component] {
                 OVRINDrawingText_var text;
                 return Wrote(component, text);
             };
         }},
        {"a field in a text", 1,
         [](const VQTISketch_var& component) {
             const OVRINDrawingText_var text = TextIn(component);
             return [component, text] { return OVRINDrawingView_var(component)->InsertViewScale(1, text) == S_OK; };
         }},
        {"a leader of a text", 1,
         [](const VQTISketch_var& component) {
             const VQTIDrwEltWithLeader_var text = TextIn(component);
             return [text] { return VQTIDrwLeader_var(text->AddLeader({30, 0})) != nullptr; };
         }},
        {"a dimension", 16,
         [](const VQTISketch_var& component) {
             const SAFEARRAY line{component->AddGeometry(vqt::Segment2D{{}, {20, 0}})};
             return [component, line] {
                 OVRINDrawingDimension_var dimension;
                 return Dimensioned(component, line, dimension);
             };
         }},
        {"a funnel of an extension line", 1,
         [](const VQTISketch_var& component) {
             OVRINDrawingDimension_var dimension;
             EXPECT_TRUE(Dimensioned(component, {component->AddGeometry(vqt::Segment2D{{}, {20, 0}})}, dimension));
             OVRINDrawingDimExtLine_var lines;
             EXPECT_EQ(dimension->GetDimExtLine(lines), S_OK);
             return [lines] { return lines->SetLineSetting(1, 1, 1, 2, 3) == S_OK; };
         }},
    };
    for (const auto& [road, elements, ready] : roads) {
        // The components are made ready in turn, the one with room for one last.
        VQTISketch_var roomy;
        const Filled filled = FilledToTheBound([&](const VQTISketch_var& component) {
            roomy = component;
            return ready(component);
        });
        const std::uint64_t structure = document->GetStructureVersion();
        EXPECT_FALSE(filled.intoTheCrowded()) << road;
        EXPECT_EQ(document->GetStructureVersion(), structure) << road;
        if (elements > 1) {
            // Refused while there is room for one feature fewer than it adds, and made once there is room for all.
            Free(roomy, elements - 2);
            const std::uint64_t freed = document->GetStructureVersion();
            EXPECT_FALSE(filled.intoRoomForOne()) << road;
            EXPECT_EQ(document->GetStructureVersion(), freed) << road;
            Free(roomy, 1);
        }
        EXPECT_TRUE(filled.intoRoomForOne()) << road;
        // It took all the room that it was measured to need.
        EXPECT_FALSE(roomy->AddGeometry(vqt::Arc2D{{}, 0.5})) << road;
    }
    SaveAndReopen();
}

/// A road that draws within a component other than its geometry, with the features that it adds there.
struct Drawn {
    std::string road;
    std::int64_t features;
    std::function<std::function<bool()>(const VQTISketch_var& component)> ready;
};

/// Every feature below `feature` other than an instance, as a file counts what a component paints.
std::int64_t FeaturesBelow(const vqt::Feature& feature)
{
    std::int64_t features = 0;
    for (const vqt::Feature* child : feature.GetChildren()) {
        if (!child->IsAKindOf(vqt::kDittoType)) features += 1 + FeaturesBelow(*child);
    }
    return features;
}

TEST_F(NestedComponents, WhatIsAddedToAFilledComponentBesideItsGeometryKeepsTheDrawingOpenable)
{
    using enum VQT2DCstType;
    const auto line = [](const VQTISketch_var& component) {
        return VQTI2DWFGeometry_var(component->AddGeometry(vqt::Segment2D{{0, 0}, {5, 0}}));
    };
    const std::vector<VQTMathPoint2D> square{{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    // Another component on the component's sheet, which it may take as its reference or define.
    const auto beside = [this](const VQTISketch_var& component) {
        return VQTIView_var(AddDetail(VQTIView_var(component)->GetSheet()));
    };
    const auto referring = [beside](const VQTISketch_var& component) {
        const OVRINDrawingView_var script(component);
        EXPECT_EQ(script->put_ReferenceView(OVRINDrawingView_var(beside(component))), S_OK);
        return script;
    };
    const std::vector<Drawn> roads{
        {"a constraint", 1,
         [&](const VQTISketch_var& component) {
             return [component, element = line(component)] {
                 return vqt::CreateConstraint(component, Horizontality, {element}) != nullptr;
             };
         }},
        {"a hybrid constraint", 1,
         [&](const VQTISketch_var& component) {
             return [component, element = line(component)] {
                 return vqt::CreateHybridConstraint(component, Fix, {element}) != nullptr;
             };
         }},
        {"a fix-together", 1,
         [&](const VQTISketch_var& component) {
             return [component, element = line(component)] {
                 return vqt::CreateFixTogether(component, {element}) != nullptr;
             };
         }},
        {"a line snapped onto another, and its constraint", 2,
         [&](const VQTISketch_var& component) {
             return [element = line(component)] {
                 const VQTSktConstraint on{On, vqt::Segment2D{{1, 0}, {1, 4}}};
                 return VQTSktCstQueryModelToolbox::CreateConstraintOnLine(element, on, nullptr) == S_OK;
             };
         }},
        {"an area fill", 1,
         [&](const VQTISketch_var& component) {
             return [component, square] { return vqt::AddAreaFill(component, {square}) != nullptr; };
         }},
        {"the first pattern of an area fill", 1,
         [&](const VQTISketch_var& component) {
             return [fill = vqt::AddAreaFill(component, {square})] {
                 return fill->SetPattern(vqt::HatchingPattern{{vqt::HatchFamily{}}}) == S_OK;
             };
         }},
        {"a pattern in place of another", 0,
         [&](const VQTISketch_var& component) {
             const VQTIDrawShape_var fill = vqt::AddAreaFill(component, {square});
             fill->SetPattern(vqt::HatchingPattern{{vqt::HatchFamily{}}});
             return [fill] { return fill->SetPattern(vqt::ColouringPattern{}) == S_OK; };
         }},
        {"a connector", 1,
         [&](const VQTISketch_var& component) {
             return
                 [component, element = line(component)] { return vqt::CreateConnector(component, element) != nullptr; };
         }},
        {"an alignment with its reference", 1,
         [&](const VQTISketch_var& component) {
             return [script = referring(component)] { return script->AlignedWithReferenceView() == S_OK; };
         }},
        {"an alignment left", 1,
         [&](const VQTISketch_var& component) {
             return [script = referring(component)] { return script->UnAlignedWithReferenceView() == S_OK; };
         }},
        {"a break", 5,
         [&](const VQTISketch_var& component) {
             return [component] {
                 return vqt::CreateBreakCallout(VQTIView_var(component), {1, 0}, {{{2, 0}, {2, 9}}},
                                                {{{6, 0}, {6, 9}}}) != nullptr;
             };
         }},
        {"a break in place of another", 0,
         [&](const VQTISketch_var& component) {
             const VQTIView_var view(component);
             EXPECT_TRUE(vqt::CreateBreakCallout(view, {1, 0}, {{{2, 0}, {2, 9}}}, {{{6, 0}, {6, 9}}}));
             return [view] {
                 return vqt::CreateBreakCallout(view, {0, 1}, {{{0, 2}, {9, 2}}}, {{{0, 5}, {9, 5}}}) != nullptr;
             };
         }},
        {"a section callout", 5,
         [&](const VQTISketch_var& component) {
             return [component, defined = beside(component)] {
                 return vqt::CreateSectionCallout(VQTIView_var(component), defined, {{0, 4}, {8, 4}}, "A") != nullptr;
             };
         }},
        {"a detail callout with its leader", 5,
         [&](const VQTISketch_var& component) {
             return [component, defined = beside(component)] {
                 return vqt::CreateDetailCallout(VQTIView_var(component), defined, {vqt::Arc2D{{4, 4}, 2}}, "B") !=
                        nullptr;
             };
         }},
        {"the definition of a section, its profile and its line", 3,
         [&](const VQTISketch_var& component) {
             return [defined = VQTIView_var(component), holder = beside(component)] {
                 return vqt::CreateSectionCallout(holder, defined, {{0, 4}, {8, 4}}, "C") != nullptr;
             };
         }},
    };
    for (const auto& [road, features, ready] : roads) {
        // What the road adds, in a component that has room.
        const VQTISketch_var open(AddDetail());
        const std::function<bool()> add = ready(open);
        const std::int64_t before = FeaturesBelow(*vqt::Ref<vqt::Feature>(open));
        ASSERT_TRUE(add()) << road;
        EXPECT_EQ(FeaturesBelow(*vqt::Ref<vqt::Feature>(open)) - before, features) << road;

        const Filled filled = FilledToTheBound(ready);
        const std::uint64_t structure = document->GetStructureVersion();
        EXPECT_EQ(filled.intoTheCrowded(), features <= 0) << road;
        if (features > 0) {
            EXPECT_EQ(document->GetStructureVersion(), structure) << road;
        }
        EXPECT_EQ(filled.intoRoomForOne(), features <= 1) << road;
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AnObjectInsertedInAFilledComponentKeepsTheDrawingOpenable)
{
    // An object of another application joins the current view, here the component on its detail sheet.
    std::vector<std::pair<VQTISketch_var, VQTISpecObject_var>> inserted;
    const Filled filled = FilledToTheBound([&](const VQTISketch_var& component) {
        return [&, component] {
            const VQTISheet_var details = VQTIView_var(component)->GetSheet();
            drawing->SetCurrentSheet(details);
            details->SetCurrentView(VQTIView_var(component));
            const std::int64_t before = FeaturesBelow(*vqt::Ref<vqt::Feature>(component));
            const VQTISpecObject_var site = VQTOleInsertionManager::Insert(document, "Chart");
            EXPECT_EQ(FeaturesBelow(*vqt::Ref<vqt::Feature>(component)) - before, site ? 1 : 0);
            return site != nullptr;
        };
    });
    EXPECT_FALSE(filled.intoTheCrowded());
    EXPECT_TRUE(filled.intoRoomForOne());
    SaveAndReopen();
}

TEST_F(NestedComponents, ACalloutFromOneComponentOnAnotherIsMeasuredWithBothItsParts)
{
    using Views = std::function<bool(VQTIView * calling, VQTIView * defined)>;
    // Each with the features that it adds in both: a definition, its profile and the profile's curves in the one that
    // it defines; the callout, its arrows, its texts and any leader in the other.
    const std::vector<std::tuple<std::string, int, Views>> callouts{
        {"a section along one line", 3 + 5,
         [](VQTIView* calling, VQTIView* defined) {
             return vqt::CreateSectionCallout(calling, defined, {{0, 4}, {8, 4}}, "A") != nullptr;
         }},
        {"a section along three lines", 5 + 5,
         [](VQTIView* calling, VQTIView* defined) {
             return vqt::CreateSectionCallout(calling, defined, {{0, 4}, {4, 4}, {4, 8}, {8, 8}}, "A") != nullptr;
         }},
        {"a projection", 3 + 5,
         [](VQTIView* calling, VQTIView* defined) {
             return vqt::CreateProjectionCallout(calling, defined, {{0, 4}, {8, 4}}, "C") != nullptr;
         }},
        {"a detail with its leader", 3 + 5,
         [](VQTIView* calling, VQTIView* defined) {
             return vqt::CreateDetailCallout(calling, defined, {vqt::Arc2D{{4, 4}, 2}}, "B") != nullptr;
         }},
        {"an open detail", 3 + 4,
         [](VQTIView* calling, VQTIView* defined) {
             return vqt::CreateDetailCallout(calling, defined, {vqt::Arc2D{{4, 4}, 2}}, "B", vqt::DetailKind::kOpen) !=
                    nullptr;
         }},
    };
    for (const auto& [callout, features, make] : callouts) {
        // Two components of one detail sheet that another sheet shows 4,000 times each, through 100 instances of one
        // that holds 40 of each; the first is filled until that sheet may paint no more. What the callout adds to
        // each fits on its own in the room of a few circles, but not together.
        const VQTI2DDetail_var defined = AddDetail();
        const VQTI2DDetail_var calling = AddDetail(VQTIView_var(defined)->GetSheet());
        const VQTI2DDetail_var both = AddDetail();
        for (int count = 0; count < 40; ++count) {
            ASSERT_TRUE(defined->Instantiate(both));
            ASSERT_TRUE(calling->Instantiate(both));
        }
        const VQTIView_var view = AddDrawnView(AddSheet());
        for (int count = 0; count < 100; ++count) ASSERT_TRUE(both->Instantiate(view));
        while (VQTISketch_var(defined)->AddGeometry(vqt::Arc2D{{}, 1.0})) {
        }

        Free(defined, features - 1);
        const std::uint64_t structure = document->GetStructureVersion();
        EXPECT_FALSE(make(VQTIView_var(calling), VQTIView_var(defined))) << callout;
        EXPECT_EQ(document->GetStructureVersion(), structure) << callout;

        Free(defined, 1);
        EXPECT_TRUE(make(VQTIView_var(calling), VQTIView_var(defined))) << callout;
        // It took all the room that it was measured to need.
        EXPECT_FALSE(VQTISketch_var(defined)->AddGeometry(vqt::Arc2D{{}, 0.5})) << callout;
        EXPECT_FALSE(VQTISketch_var(calling)->AddGeometry(vqt::Arc2D{{}, 0.5})) << callout;
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AComponentAddedToADetailSheetThatPaintsWhatMayBePaintedIsRefusedAndChangesNothing)
{
    // A component on a detail sheet of its own, filled up to what may be painted: with instances of one that paints
    // 45,000 circles, then of one of 500, then with circles.
    const std::vector<VQTI2DDetail_var> stack = Stack(500, {90});
    const VQTISketch_var full = HolderOnItsSheet(false);
    FillUntilRefused(stack, full, 500, {90});
    while (stack.front()->Instantiate(full)) {
    }
    while (full->AddGeometry(vqt::Arc2D{{}, 1})) {
    }

    // A new component holds its make-up, with its scale and its angle: refused while there is room for two features.
    Free(full, 2);
    // Something undone, which a refused addition leaves to redo.
    vqt::UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    VQTIAlias_var(full)->SetAlias("Full");
    ASSERT_TRUE(log.Undo());
    const std::size_t steps = log.GetUndoTitles().size();

    const VQTISheet_var details = VQTIView_var(full)->GetSheet();
    const std::size_t views = details->GetViewList().Size();
    const std::int64_t features = FeaturesBelow(*vqt::Ref<vqt::Feature>(details));
    log.NewTransaction();
    OVRINDrawingView_var added;
    EXPECT_EQ(OVRINDrawingViews_var(details)->Add("Nut", added), E_FAIL);
    EXPECT_FALSE(added);
    EXPECT_EQ(details->GetViewList().Size(), views);
    EXPECT_EQ(FeaturesBelow(*vqt::Ref<vqt::Feature>(details)), features);
    EXPECT_EQ(log.GetUndoTitles().size(), steps);
    EXPECT_TRUE(log.CanRedo());

    // Made once there is room for three; another detail sheet has room of its own.
    log.NewTransaction();
    Free(full, 1);
    EXPECT_EQ(OVRINDrawingViews_var(details)->Add("Nut", added), S_OK);
    EXPECT_TRUE(added);
    EXPECT_EQ(OVRINDrawingViews_var(AddSheet(SheetKind::Detail))->Add("Nut", added), S_OK);
    EXPECT_TRUE(added);
    SaveAndReopen();
}

/// How many features the drawing holds: a road that is refused leaves it as it was.
int LiveFeatures(const VQTDocument& drawing)
{
    int count = 0;
    for (const vqt::Ref<vqt::Container>& container : drawing.ListContainers()) count += container->GetFeatures().Size();
    return count;
}

/// A component of `circles` circles on a detail sheet of `lender`, a drawing of its own.
VQTI2DDetail_var LentComponent(const VQTDocument_var& lender, int circles)
{
    const VQTIDrawing_var drawing = vqt::DrawingOf(lender);
    const VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
    const VQTISheet_var details = factory->CreateSheet();
    drawing->AddSheet(details, SheetKind::Detail);
    const VQTIDftViewMakeUp_var makeUp = factory->CreateDetail();
    EXPECT_EQ(details->AddView(makeUp), S_OK);
    const VQTISketch_var component(makeUp->GetView());
    for (int count = 0; count < circles; ++count) component->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
    return component;
}

TEST_F(NestedComponents, WhatIsMovedOrCopiedIntoAFilledComponentKeepsTheDrawingOpenable)
{
    // What a road would bring into the crowded component is refused, and changes nothing; where there is room for one
    // feature, only a road that brings in one is taken.
    struct MovingRoad {
        std::string road;
        Ready ready;
        bool intoTheCrowded;
        bool intoRoomForOne;
    };
    const VQTISketch_var elsewhere(sheet->GetMainView());
    const auto moved = [](const VQTISketch_var& component, vqt::AttributeKey key, const VQTISpecObject_var& feature) {
        return [component, key, feature] {
            return SUCCEEDED(VQTISpecAttrAccess_var(component)->AppendSpecObject(key, feature));
        };
    };
    // An instance in `holder` of a component of two circles.
    const auto instanceIn = [this](const VQTISketch_var& holder) {
        const VQTI2DDetail_var shown = AddDetail();
        VQTISketch_var(shown)->AddGeometry(vqt::Arc2D{{}, 1});
        VQTISketch_var(shown)->AddGeometry(vqt::Arc2D{{}, 2});
        return shown->Instantiate(holder);
    };
    const auto copiedOut = [this](const VQTISketch_var& component, const VQTI2DDetail_var& detail) {
        const VQTI2DDitto_var ditto = detail->Instantiate(component);
        const VQTISpecObject_var element = VQTIView_var(detail)->GetElements()[1];
        return [ditto, element] {
            VQTBaseUnknown_var copy;
            return VQTDittoServices::ExplodeObject(element, ditto, &copy) == S_OK;
        };
    };
    const VQTI2DDetail_var lentTen = LentComponent(session.New("VQTDrawing", "Lender"), 10);

    const std::vector<MovingRoad> roads{
        {"a line moved in through its attributes",
         [&](const VQTISketch_var& component) {
             return moved(component, "SketchedGeometry", elsewhere->AddGeometry(vqt::Segment2D{{0, 0}, {1, 1}}));
         },
         false, true},
        {"a line with its end points moved in",
         [&](const VQTISketch_var& component) {
             const VQTI2DCurve_var line(elsewhere->AddGeometry(vqt::Segment2D{{0, 0}, {1, 1}}));
             line->GetStartPoint();
             line->GetEndPoint();
             return moved(component, "SketchedGeometry", line);
         },
         false, false},
        {"an instance moved in through its attributes",
         [&](const VQTISketch_var& component) { return moved(component, "Dittos", instanceIn(elsewhere)); }, false,
         false},
        {"a site inserted into the component as the current view",
         [this](const VQTISketch_var& component) {
             return [this, component] {
                 const VQTISheet_var on = VQTIView_var(component)->GetSheet();
                 drawing->SetCurrentSheet(on);
                 on->SetCurrentView(VQTIView_var(component));
                 return VQTOleInsertionManager::Insert(document, "Chart") != nullptr;
             };
         },
         false, true},
        {"a circle copied out of an instance",
         [&](const VQTISketch_var& component) {
             const VQTI2DDetail_var detail = AddDetail();
             VQTISketch_var(detail)->AddGeometry(vqt::Arc2D{{}, 1});
             return copiedOut(component, detail);
         },
         false, true},
        {"a nested instance copied out of its instance",
         [&](const VQTISketch_var& component) {
             const VQTI2DDetail_var detail = AddDetail();
             instanceIn(detail);
             return copiedOut(component, detail);
         },
         false, false},
        {"an instance of a component of another drawing",
         [&](const VQTISketch_var& component) {
             return [component, lentTen] {
                 VQTI2DDitto_var made;
                 return VQTDittoServices::CreateDitto(component, lentTen, &made) == S_OK;
             };
         },
         false, false},
        {"an instance given a component of another drawing in place of its own",
         [&](const VQTISketch_var& component) {
             return [ditto = AddDetail()->Instantiate(component), lentTen] {
                 return VQTDittoServices::ReplaceDetail(ditto, lentTen) == S_OK;
             };
         },
         false, false},
        {"an instance of a component of another drawing exploded",
         [&](const VQTISketch_var& component) {
             return
                 [ditto = lentTen->Instantiate(component)] { return VQTDittoServices::Explode(ditto, false) == S_OK; };
         },
         false, false},
        {"an instance of a component of another drawing exploded deeply",
         [&](const VQTISketch_var& component) {
             return
                 [ditto = lentTen->Instantiate(component)] { return VQTDittoServices::Explode(ditto, true) == S_OK; };
         },
         false, false},
        {"an instance that holds one of a component of another drawing, exploded deeply, which leaves that one whole",
         [&](const VQTISketch_var& component) {
             const VQTI2DDetail_var holder = AddDetail();
             lentTen->Instantiate(holder);
             return [ditto = holder->Instantiate(component)] { return VQTDittoServices::Explode(ditto, true) == S_OK; };
         },
         true, true},
        {"a line moved within the component, then out of it to make room for a circle",
         [&](const VQTISketch_var& component) {
             const VQTISpecObject_var line = component->AddGeometry(vqt::Segment2D{{0, 0}, {1, 1}});
             return [=] {
                 return moved(component, "SketchedGeometry", line)() && moved(elsewhere, "SketchedGeometry", line)() &&
                        component->AddGeometry(vqt::Arc2D{{}, 0.5});
             };
         },
         true, true},
    };
    for (const auto& [road, ready, intoTheCrowded, intoRoomForOne] : roads) {
        const Filled filled = FilledToTheBound(ready);
        const int features = LiveFeatures(*document);
        EXPECT_EQ(filled.intoTheCrowded(), intoTheCrowded) << road;
        if (!intoTheCrowded) {
            EXPECT_EQ(LiveFeatures(*document), features) << road;
        }
        EXPECT_EQ(filled.intoRoomForOne(), intoRoomForOne) << road;
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AComponentOfAnotherDrawingRefusedByADetailSheetLeavesNoCopyBehind)
{
    // A component on a detail sheet that shows another 4,000 times, which is filled until a circle more in that one
    // would take the sheet past what may be painted: the sheet has room for fewer than 4,000 elements.
    const std::vector<VQTI2DDetail_var> stack = Stack(1, {40});
    const VQTI2DDetail_var crowded = AddDetail();
    for (int count = 0; count < 100; ++count) ASSERT_TRUE(stack.back()->Instantiate(crowded));
    for (double radius = 2; VQTISketch_var(stack.front())->AddGeometry(vqt::Arc2D{{}, radius});) ++radius;
    const VQTI2DDetail_var borrowed = LentComponent(session.New("VQTDrawing", "Lender"), 4'000);
    const int features = LiveFeatures(*document);

    EXPECT_EQ(VQTDittoServices::Exposes(borrowed, VQTIView_var(crowded)->GetSheet()), E_FAIL);
    EXPECT_EQ(LiveFeatures(*document), features);
    SaveAndReopen();
}

TEST_F(NestedComponents, WhatStandsAmongTheOwnCopiesOfAnInstanceNeitherJoinsNorLeavesThemByAMove)
{
    // On the sheet that shows the filled components, which has room for one element more: an instance without copies
    // of its own of a component of a line with its end points, and an instance whose own copy of a nested instance of
    // ten circles shows one circle instead. A copy that joins the first would count there with its three features; one
    // that leaves the second would let the ten circles show again.
    const VQTISketch_var elsewhere(sheet->GetMainView());
    const auto detailOf = [this](int circles) {
        const VQTI2DDetail_var detail = AddDetail();
        for (int count = 0; count < circles; ++count) VQTISketch_var(detail)->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
        return detail;
    };
    VQTI2DDitto_var bare;
    VQTISpecObject_var joining;
    VQTISpecObject_var leaving;
    FilledToTheBound([&](const VQTISketch_var& component) -> std::function<bool()> {
        const VQTIView_var view = vqt::Ref<vqt::Feature>(VQTI2DDetail_var(component)->GetDittos()[1])->GetParent();
        if (!view->GetSheet() || view->GetSheet()->IsDetail()) return [] { return true; };

        const VQTI2DDetail_var lined = AddDetail();
        const VQTI2DCurve_var line(VQTISketch_var(lined)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 1}}));
        line->GetStartPoint();
        line->GetEndPoint();
        EXPECT_EQ(VQTDittoServices::BecomeModifiable(line, 0), S_OK);
        VQTI2DDitto_var copied;
        EXPECT_EQ(VQTDittoServices::CreateDitto(elsewhere, lined, &copied), S_OK);
        joining = vqt::Ref<vqt::Feature>(copied)->GetChildren(vqt::kOwnElements)[1];
        bare = lined->Instantiate(VQTISketch_var(view));

        const VQTI2DDetail_var holder = AddDetail();
        const VQTI2DDitto_var nested = detailOf(10)->Instantiate(holder);
        const VQTI2DDitto_var showing = holder->Instantiate(VQTISketch_var(view));
        EXPECT_EQ(VQTDittoServices::BecomeModifiable(nested, 1), S_OK);
        leaving = vqt::Ref<vqt::Feature>(showing)->GetChildren(vqt::kOwnElements)[1];
        EXPECT_EQ(VQTI2DDitto_var(leaving)->SetDetail(detailOf(1)), S_OK);
        return [] { return true; };
    });
    ASSERT_TRUE(bare && joining && leaving);
    const int features = LiveFeatures(*document);

    EXPECT_EQ(VQTISpecAttrAccess_var(bare)->AppendSpecObject(vqt::kOwnElements.key, joining), E_FAIL);
    EXPECT_EQ(VQTISpecAttrAccess_var(elsewhere)->AppendSpecObject("Dittos", leaving), E_FAIL);
    EXPECT_EQ(LiveFeatures(*document), features);
    SaveAndReopen();
}

TEST_F(NestedComponents, AnOwnCopyDeletedTakesTheRoomOfWhatItStoodFor)
{
    // An instance on the sheet that shows the filled components, whose own copy of a nested instance of ten circles
    // shows one circle instead; the sheet is given room for ten elements more.
    VQTISpecObject_var own;
    const VQTISketch_var roomForOne =
        RoomForOneAfter([&](const VQTISketch_var& view) { own = ShowingOneForTen(view, Stack(1, {}).front()).own; });
    Free(roomForOne, 9);
    ASSERT_TRUE(own);
    EXPECT_TRUE(roomForOne->AddGeometry(vqt::Arc2D{{}, 0.5}));

    // The ten circles show again in place of the one: room for none more.
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(own), S_OK);
    EXPECT_FALSE(roomForOne->AddGeometry(vqt::Arc2D{{}, 0.5}));
    SaveAndReopen();
}

TEST_F(NestedComponents, AnElementMovedWhereAnOwnCopyStandsForItTakesTheRoomThatItPaints)
{
    // Made on the view that shows the room-for-one component, each gives the move to try: an own copy of an element
    // stands only for an element that its component holds directly, and paints what it holds only where it does.
    using Move = std::function<HRESULT()>;
    const std::vector<std::pair<const char*, std::function<Move(const VQTISketch_var& view)>>> cases{
        {"between the own copies of one instance, from one whose element was deleted",
         [this](const VQTISketch_var& view) -> Move {
             const VQTI2DDetail_var component = AddDetail();
             const VQTISpecObject_var first = VQTISketch_var(component)->AddGeometry(vqt::Arc2D{{}, 1.0});
             const VQTISpecObject_var second = VQTISketch_var(component)->AddGeometry(vqt::Arc2D{{}, 2.0});
             const VQTI2DDitto_var instance = component->Instantiate(view);
             for (const VQTISpecObject_var& element : {first, second})
                 EXPECT_EQ(VQTDittoServices::BecomeModifiable(element, 1), S_OK);
             const vqt::FeatureList copies = vqt::Ref<vqt::Feature>(instance)->GetChildren(vqt::kOwnElements);
             const VQTISpecAttrAccess_var standing = VQTISpecObject_var(copies[1]);
             const VQTISpecAttrAccess_var standingForNothing = VQTISpecObject_var(copies[2]);
             EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(second), S_OK);
             const VQTISpecObject_var moved = view->AddGeometry(vqt::Arc2D{{}, 3.0});
             EXPECT_EQ(standingForNothing->AppendSpecObject("Held", moved), S_OK);
             EXPECT_EQ(standing->AppendSpecObject("Held", VQTISpecObject_var(view->AddGeometry(vqt::Arc2D{{}, 4.0}))),
                       S_OK);
             return [=] { return standing->AppendSpecObject("Held", moved); };
         }},
        {"back among its component's elements, from within one of them",
         [this](const VQTISketch_var& view) -> Move {
             const VQTI2DDetail_var component = AddDetail();
             const VQTISpecObject_var moved = VQTISketch_var(component)->AddGeometry(vqt::Arc2D{{}, 1.0});
             const VQTISpecAttrAccess_var holding =
                 VQTISpecObject_var(VQTISketch_var(component)->AddGeometry(vqt::Arc2D{{}, 2.0}));
             EXPECT_TRUE(component->Instantiate(view));
             EXPECT_EQ(VQTDittoServices::BecomeModifiable(moved, 1), S_OK);
             EXPECT_EQ(holding->AppendSpecObject("Held", moved), S_OK);
             return [=] { return VQTISpecAttrAccess_var(component)->AppendSpecObject("SketchedGeometry", moved); };
         }},
    };
    for (const auto& [name, make] : cases) {
        Move move;
        const VQTISketch_var roomForOne = RoomForOneAfter([&](const VQTISketch_var& view) { move = make(view); });
        ASSERT_TRUE(roomForOne && move) << name;
        // The sheet's total is measured, and kept, before the move.
        const VQTISpecObject_var drawn = roomForOne->AddGeometry(vqt::Arc2D{{}, 0.5});
        ASSERT_TRUE(drawn) << name;
        ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(drawn), S_OK) << name;

        // Where the copy stands for the element, it paints the moved circle: the one element of room is taken.
        ASSERT_EQ(move(), S_OK) << name;
        EXPECT_FALSE(roomForOne->AddGeometry(vqt::Arc2D{{}, 0.5})) << name;
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AnOwnCopyOfANestedInstanceIsCutOnlyWhereWhatItStandsForFits)
{
    // An instance whose own copy of a nested instance of ten circles shows one circle instead: cutting or deleting
    // the copy shows the ten circles again. Two such instances on the sheet that shows the filled components, which
    // is then given room for ten elements more, and one on a sheet of its own.
    const auto showingOneForTen = [this](const VQTISketch_var& on) {
        return ShowingOneForTen(on, Stack(1, {}).front()).own;
    };
    VQTISpecObject_var first;
    VQTISpecObject_var second;
    const VQTISketch_var roomForOne = RoomForOneAfter([&](const VQTISketch_var& view) {
        first = showingOneForTen(view);
        second = showingOneForTen(view);
    });
    const VQTISpecObject_var elsewhere = showingOneForTen(VQTISketch_var(AddDrawnView(AddSheet())));
    ASSERT_TRUE(first && second && elsewhere);
    Free(roomForOne, 9);

    const int features = LiveFeatures(*document);
    EXPECT_FALSE(Cut({first, second}));
    EXPECT_EQ(LiveFeatures(*document), features);
    EXPECT_TRUE(Cut({first}));
    EXPECT_FALSE(Cut({second}));
    EXPECT_FALSE(second->IsNull());
    EXPECT_TRUE(Cut({elsewhere}));
    EXPECT_TRUE(first->IsNull() && elsewhere->IsNull());
    SaveAndReopen();
}

TEST_F(NestedComponents, WhatTakesOwnCopiesOfNestedInstancesAlongGoesOnlyWhereWhatTheyStandForFits)
{
    // Deleting the component of a circle that both copies show takes them along, and shows twenty circles again.
    const std::vector<std::pair<std::string, std::function<bool(const VQTI2DDetail_var&)>>> deletions{
        {"the commands", [this](const VQTI2DDetail_var& one) { return Cut({one}); }},
        {"a script's removal", [](const VQTI2DDetail_var& one) { return VQTDftModelToolbox::DeleteSpec(one) == S_OK; }},
        {"its sheet's removal",
         [](const VQTI2DDetail_var& one) {
             return VQTDftModelToolbox::DeleteSpec(VQTIView_var(one)->GetSheet()) == S_OK;
         }},
    };
    for (const auto& [road, deleted] : deletions) {
        SCOPED_TRACE(road);
        const TwoForTwenty two = ShowingOneForTwenty();
        const int features = LiveFeatures(*document);
        EXPECT_FALSE(deleted(two.one));
        EXPECT_EQ(LiveFeatures(*document), features);
    }

    // Replacing an instance's component by itself without its own copies shows its ten circles again.
    const TwoForTwenty two = ShowingOneForTwenty();
    for (const OneForTen* replaced : {&two.first, &two.second}) {
        const int features = LiveFeatures(*document);
        const HRESULT result = VQTDittoServices::ReplaceDetail(replaced->showing, replaced->showing->GetDetail());
        EXPECT_EQ(result, replaced == &two.first ? S_OK : E_FAIL);
        EXPECT_EQ(replaced->own->IsNull(), replaced == &two.first);
        if (replaced == &two.second) {
            EXPECT_EQ(LiveFeatures(*document), features);
        }
    }
    SaveAndReopen();
}

TEST_F(NestedComponents, AnOwnCopyThatGoesWithItsInstanceOrWithWhatItStandsForShowsNothingAgain)
{
    const TwoForTwenty two = ShowingOneForTwenty();
    ASSERT_TRUE(Cut({two.first.own}));
    const auto mayRemove = [](const std::vector<VQTISpecObject_var>& removed) {
        vqt::FeatureList features;
        for (const VQTISpecObject_var& feature : removed) features.Append(vqt::Ref<vqt::Feature>(feature).Get());
        return vqt::MayRemove(features);
    };
    EXPECT_FALSE(mayRemove({two.second.own}));
    EXPECT_TRUE(mayRemove({two.second.own, two.second.showing}));
    EXPECT_TRUE(mayRemove({two.second.own, two.second.nested}));
    EXPECT_TRUE(Cut({two.second.own, two.second.nested}));
    EXPECT_TRUE(two.second.own->IsNull() && vqt::Ref<vqt::Feature>(two.second.nested)->IsNull());
    SaveAndReopen();
}

TEST_F(NestedComponents, OwnCopiesWithinOwnCopiesAndWithinComponentsAreCutOnlyWhereWhatTheyStandForFits)
{
    // An instance's own copy of a nested instance holds its own copy of an instance of ten circles nested further,
    // which shows one circle instead.
    const auto nestedOneForTen = [this](const VQTISketch_var& on) {
        const VQTI2DDetail_var middle = AddDetail();
        const VQTI2DDitto_var ten = Stack(10, {}).front()->Instantiate(middle);
        const VQTI2DDetail_var holder = AddDetail();
        const VQTI2DDitto_var nested = middle->Instantiate(holder);
        const VQTI2DDitto_var showing = holder->Instantiate(on);
        EXPECT_EQ(VQTDittoServices::BecomeModifiable(nested, 1), S_OK);
        EXPECT_EQ(VQTDittoServices::BecomeModifiable(ten, 1), S_OK);
        const vqt::Feature* const copy = vqt::Ref<vqt::Feature>(showing)->GetChildren(vqt::kOwnElements)[1];
        const auto copies = copy->GetChildren(vqt::kOwnElements);
        const auto found = std::ranges::find(copies, vqt::Ref<vqt::Feature>(ten).Get(), [](const vqt::Feature* own) {
            return own->GetLink(vqt::kOriginalElement);
        });
        if (found == copies.end()) return VQTISpecObject_var();
        const VQTI2DDitto_var own = *found;
        EXPECT_EQ(own->SetDetail(Stack(1, {}).front()), S_OK);
        return VQTISpecObject_var(own);
    };
    VQTISpecObject_var first;
    VQTISpecObject_var second;
    VQTISpecObject_var twice;
    const VQTISketch_var roomForOne = RoomForOneAfter([&](const VQTISketch_var& view) {
        first = nestedOneForTen(view);
        second = nestedOneForTen(view);
        // A copy within a component that the sheet shows twice: cutting it shows ten circles twice again.
        const VQTI2DDetail_var shownTwice = AddDetail();
        twice = ShowingOneForTen(VQTISketch_var(shownTwice), Stack(1, {}).front()).own;
        for (int count = 0; count < 2; ++count) EXPECT_TRUE(shownTwice->Instantiate(view));
    });
    ASSERT_TRUE(first && second && twice);
    Free(roomForOne, 9);

    EXPECT_FALSE(Cut({twice}));
    EXPECT_FALSE(Cut({first, second}));
    EXPECT_TRUE(Cut({first}));
    EXPECT_FALSE(Cut({second}));
    Free(roomForOne, 17);
    EXPECT_FALSE(Cut({twice, second}));
    EXPECT_TRUE(Cut({twice}));
    EXPECT_FALSE(Cut({second}));
    EXPECT_TRUE(first->IsNull() && twice->IsNull() && !second->IsNull());
    SaveAndReopen();
}

TEST_F(NestedComponents, AnInstanceOfAComponentOfAnotherDrawingExplodedOnAFullSheetSetsItsElementsFree)
{
    // Set free on the sheet, outside any component, the fifty circles count for nothing in what the sheet's components
    // and instances paint, which has room for one element more.
    const VQTI2DDetail_var lent = LentComponent(session.New("VQTDrawing", "Lender"), 50);
    VQTI2DDitto_var ditto;
    FilledToTheBound([&](const VQTISketch_var& component) {
        const VQTIView_var view = vqt::Ref<vqt::Feature>(VQTI2DDetail_var(component)->GetDittos()[1])->GetParent();
        if (view->GetSheet() && !view->GetSheet()->IsDetail()) ditto = lent->Instantiate(VQTISketch_var(view));
        return [] { return true; };
    });
    ASSERT_TRUE(ditto);
    const VQTIView_var view = vqt::Ref<vqt::Feature>(ditto)->GetParent();
    const int elements = view->GetElements().Size();

    EXPECT_EQ(VQTDittoServices::Explode(ditto, false), S_OK);
    EXPECT_EQ(view->GetElements().Size(), elements - 1 + 50);
    SaveAndReopen();
}

TEST_F(NestedComponents, ABackgroundViewCopiedFromAnotherDrawingKeepsTheSheetWithinWhatMayBePainted)
{
    // Each lender has in the background of its first sheet an instance of one of its components with copies of its
    // own of that many circles: the copies count where the background is copied to, the component elsewhere.
    const auto lenderWith = [this](int copies) {
        const VQTDocument_var lender = session.New("VQTDrawing", "Lender" + std::to_string(copies));
        const VQTI2DDetail_var lent = LentComponent(lender, copies);
        for (const VQTISpecObject_var& circle : VQTIView_var(lent)->GetElements())
            EXPECT_EQ(VQTDittoServices::BecomeModifiable(circle, 0), S_OK);
        const VQTISheet_var first = vqt::DrawingOf(lender)->GetSheetList()[1];
        VQTI2DDitto_var ditto;
        EXPECT_EQ(VQTDittoServices::CreateDitto(VQTISketch_var(first->GetBackgroundView()), lent, &ditto), S_OK);
        EXPECT_EQ(vqt::Ref<vqt::Feature>(ditto)->GetChildren(vqt::kOwnElements).Size(), copies);
        return lender->DisplayName() + " - " + VQTIAlias_var(first)->GetAlias();
    };
    const std::string twoCopies = lenderWith(2);
    const std::string oneCopy = lenderWith(1);
    auto* const dialog = new VQTDlgDialog(nullptr, "PageSetup");
    auto* const copier = dialog->Add<VQTDfuDlgBkgndViewCopier>("InsertBView", drawing.Get());
    const auto copiedFrom = [&](const std::string& source, const VQTISheet_var& onto) {
        EXPECT_TRUE(copier->Find<VQTDlgCombo>("comboSource")->SetSelect(source));
        return copier->CopyBackgroundView(*onto) == S_OK;
    };

    // The sheet that shows the filled components has room for one element more.
    VQTISheet_var onto;
    FilledToTheBound([&](const VQTISketch_var& component) {
        const VQTIView_var view = vqt::Ref<vqt::Feature>(VQTI2DDetail_var(component)->GetDittos()[1])->GetParent();
        if (view->GetSheet() && !view->GetSheet()->IsDetail()) onto = view->GetSheet();
        return [] { return true; };
    });
    ASSERT_TRUE(onto);
    const VQTIView_var background = onto->GetBackgroundView();

    EXPECT_TRUE(copiedFrom(oneCopy, onto));
    const int features = LiveFeatures(*document);
    const vqt::List<VQTISpecObject_var> copied = background->GetElements();
    EXPECT_FALSE(copiedFrom(twoCopies, onto));
    EXPECT_EQ(LiveFeatures(*document), features);
    EXPECT_EQ(background->GetElements(), copied);
    dialog->RequestDelayedDestruction();
    SaveAndReopen();
}

/// The components of `document`, in the order in which they were made.
std::vector<const vqt::Feature*> ComponentsOf(const VQTDocument& document)
{
    std::vector<const vqt::Feature*> components;
    for (const vqt::Ref<vqt::Container>& container : document.ListContainers()) {
        for (const vqt::Feature* feature : container->GetFeatures()) {
            if (vqt::Answers<VQTI2DDetail>(feature)) components.push_back(feature);
        }
    }
    return components;
}

/// The most elements more that `holder` may gain, as the measure finds it.
std::int64_t RoomIn(const vqt::Feature& holder)
{
    std::int64_t fits = 0;
    for (std::int64_t step = vqt::kMaxPaintedElements; step > 0; step /= 2) {
        while (vqt::MayGrowBy(holder, fits + step)) fits += step;
    }
    return fits;
}

TEST_F(NestedComponents, WhatIsMeasuredAfterEveryRoadIsWhatAFreshMeasureOfTheSameDrawingFinds)
{
    // Bolts in parts, parts in an assembly and in a crowd, each on a detail sheet of its own; the main view shows an
    // assembly and a part, one of whose bolts has a copy of its own in its place, and a component beside them.
    const std::vector<VQTI2DDetail_var> parts = Stack(3, {2, 3});
    const VQTI2DDetail_var& bolt = parts[0];
    const VQTI2DDetail_var& part = parts[1];
    const VQTI2DDetail_var& assembly = parts[2];
    const VQTI2DDetail_var crowd = AddDetail();
    const VQTI2DDetail_var loose = AddDetail();
    // Shown on the main view alone, where what the sheet paints bounds it.
    const VQTI2DDetail_var spread = AddDetail();
    // Holds no instance until one road lays its first.
    const VQTI2DDetail_var bare = AddDetail();
    const VQTISketch_var main = sheet->GetMainView();
    ASSERT_TRUE(spread->Instantiate(main));
    for (int count = 0; count < 10; ++count) ASSERT_TRUE(part->Instantiate(crowd));
    for (const VQTISketch_var& holder : {VQTISketch_var(part), VQTISketch_var(assembly), main})
        for (int count = 0; count < 5; ++count) holder->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
    ASSERT_TRUE(assembly->Instantiate(main));
    const VQTI2DDitto_var shown = part->Instantiate(main);
    ASSERT_EQ(VQTDittoServices::BecomeModifiable(bolt->GetDittos()[1], 1), S_OK);
    const auto ownCopy = [&] {
        return VQTI2DDitto_var(vqt::Ref<vqt::Feature>(shown)->GetChildren(vqt::kOwnElements)[1]);
    };
    const std::vector<VQTI2DDetail_var> holders{bolt, part, assembly, crowd, loose, spread, bare};

    const auto circleOf = [](const VQTISketch_var& in) {
        return VQTISpecObject_var(in->GetComponents(VQTI2DWFGeometry::ClassId())[1]);
    };
    vqt::UndoLog& log = document->GetUndoLog();
    // A replay is no step of its own; a step taken alone is undone without the growth that follows the others.
    enum class Step { WithGrowth, Alone, Replay };
    struct Road {
        const char* name;
        std::function<void()> take;
        Step step = Step::WithGrowth;
    };
    const std::vector<Road> roads{
        {"a circle of a component deleted", [&] { EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(circleOf(part)), S_OK); }},
        {"an instance in a component deleted",
         [&] { EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(bolt->GetDittos()[1]), S_OK); }},
        {"undone", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"redone", [&] { EXPECT_TRUE(log.Redo()); }, Step::Replay},
        {"undone again", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"a circle moved in from the sheet",
         [&] { EXPECT_EQ(VQTISpecAttrAccess_var(part)->AppendSpecObject("SketchedGeometry", circleOf(main)), S_OK); }},
        {"a circle moved within a component",
         [&] {
             EXPECT_EQ(VQTISpecAttrAccess_var(assembly)->AppendSpecObject("SketchedGeometry", circleOf(assembly)),
                       S_OK);
         }},
        {"a circle moved to another component",
         [&] { EXPECT_EQ(VQTISpecAttrAccess_var(loose)->AppendSpecObject("SketchedGeometry", circleOf(part)), S_OK); }},
        {"an instance copied", [&] { EXPECT_TRUE(vqt::CopyInstance(crowd, part->GetDittos()[1])); }},
        {"an instance exploded", [&] { EXPECT_EQ(VQTDittoServices::Explode(part->GetDittos()[2], false), S_OK); }},
        {"a text written by script",
         [&] {
             OVRINDrawingText_var text;
             EXPECT_TRUE(Wrote(VQTISketch_var(part), text));
         }},
        {"a circle drawn and one deleted beside every component",
         [&] {
             main->AddGeometry(vqt::Arc2D{{}, 0.5});
             EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(circleOf(main)), S_OK);
         }},
        {"an instance on the sheet deleted",
         [&] { EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(assembly->GetDittos()[1]), S_OK); }},
        {"an own copy given another component", [&] { EXPECT_EQ(ownCopy()->SetDetail(loose), S_OK); }},
        {"an own copy deleted", [&] { EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(ownCopy()), S_OK); }},
        {"an instance given another component", [&] { EXPECT_EQ(bolt->GetDittos()[1]->SetDetail(loose), S_OK); }},
        {"undone twice", [&] { EXPECT_TRUE(log.Undo() && log.Undo()); }, Step::Replay},
        {"an instance laid on the sheet", [&] { EXPECT_TRUE(part->Instantiate(main)); }, Step::Alone},
        {"undone at once", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"the assembly deleted", [&] { EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(assembly), S_OK); }},
        {"undone once more", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"the first instance laid in a component", [&] { EXPECT_TRUE(part->Instantiate(bare)); }, Step::Alone},
        {"undone at last", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"an instance in a component cut", [&] { EXPECT_TRUE(Cut({VQTISpecObject_var(part->GetDittos()[1])})); }},
        {"cut undone", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"an element given own copies in every instance",
         [&] { EXPECT_EQ(VQTDittoServices::BecomeModifiable(circleOf(bolt), 1), S_OK); }},
        {"own copies undone", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"own copies redone", [&] { EXPECT_TRUE(log.Redo()); }, Step::Replay},
        {"an instance in a component exploded",
         [&] { EXPECT_EQ(VQTDittoServices::Explode(part->GetDittos()[1], false), S_OK); }},
        {"explode undone", [&] { EXPECT_TRUE(log.Undo()); }, Step::Replay},
        {"explode redone", [&] { EXPECT_TRUE(log.Redo()); }, Step::Replay},
    };
    const std::filesystem::path saved = TemporaryPath("Measured.VQTDrawing");
    const std::filesystem::path fresh = TemporaryPath("Fresh.VQTDrawing");
    for (const auto& [road, take, step] : roads) {
        // Each component then gains a circle as measured, in the same step to undo, so that the measure keeps what it
        // found for the next road.
        if (step != Step::Replay) log.NewTransaction();
        take();
        for (const VQTI2DDetail_var& holder : step == Step::WithGrowth ? holders : std::vector<VQTI2DDetail_var>())
            EXPECT_TRUE(VQTISketch_var(holder)->AddGeometry(vqt::Arc2D{{}, 0.25}));
        std::vector<std::int64_t> measured;
        for (const vqt::Feature* holder : ComponentsOf(*document)) measured.push_back(RoomIn(*holder));

        ASSERT_EQ(session.SaveAs(*document, saved), S_OK);
        std::filesystem::copy_file(saved, fresh, std::filesystem::copy_options::overwrite_existing);
        VQTDocument_var opened;
        ASSERT_EQ(session.Open(fresh, opened), S_OK);
        std::vector<std::int64_t> found;
        for (const vqt::Feature* holder : ComponentsOf(*opened)) found.push_back(RoomIn(*holder));
        session.Remove(*opened);
        EXPECT_EQ(measured, found) << road;
    }
}

} // namespace
