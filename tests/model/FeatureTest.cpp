#include "math/Geometry2D.h"
#include "model/Container.h"
#include "model/Session.h"
#include "model/Undo.h"
#include "support/SessionTest.h"
#include "support/Timing.h"

namespace {

using namespace vqt;

const LateTypes kDocuments{"VQTDocument", {"Notes"}};
const LateTypes kFeatures{kFeatureType, {"Note", "Tag"}};
const LateTypes kNoteKinds{"Note", {"Sticky"}};

constexpr Attribute<double> kSize{"Size", 1.5};
constexpr Attribute<std::vector<VQTMathPoint2D>> kOutline{"Outline"};
constexpr ChildAttribute kParts{"Parts"};
constexpr LinkAttribute kSeeAlso{"SeeAlso"};

class Features : public SessionTest {
protected:
    static Feature& NewNote(VQTDocument& in)
    {
        return Ref<Container>(in.CreateRootContainer("VQTFeatCont"))->CreateFeature("Note");
    }

    Feature& Reopen(VQTDocument_var& reopened, const std::string& name)
    {
        EXPECT_EQ(session.SaveAs(*reopened, TemporaryPath(name)), S_OK);
        session.Remove(*reopened);
        EXPECT_EQ(session.Open(TemporaryPath(name), reopened), S_OK);
        return *reopened->GetRoot()->FindFeature("Note");
    }

    VQTSession& session = *VQTSession::GetPtrSession();
    VQTDocument_var document = session.New("Notes", "notes");
    Feature& note = NewNote(*document);
    Ref<Feature> first = &note.CreateChild(kParts, "Note");
    Ref<Feature> second = &note.CreateChild(kParts, "Note");
};

TEST_F(Features, ComeBackInTheirPlacesAndLinksWhenTheirRemovalIsUndone)
{
    second->SetLink(kSeeAlso, first);
    UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    first->Remove();
    note.Set(kSize, 2.0);
    note.Set(kSize, 3.0);
    const Ref<Feature> third = &note.CreateChild(kParts, "Note");
    EXPECT_EQ(second->GetLink(kSeeAlso), nullptr);

    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(note.GetChildren(), (FeatureList{first, second}));
    EXPECT_EQ(first, second->GetLink(kSeeAlso));
    EXPECT_EQ(note.Get(kSize), 1.5);
    EXPECT_FALSE(log.CanUndo());

    ASSERT_TRUE(log.Redo());
    EXPECT_EQ(document->GetRoot()->GetFeatures(), (FeatureList{&note, second, third}));
    EXPECT_EQ(note.Get(kSize), 3.0);
}

TEST_F(Features, MovedToAnotherFatherLeaveTheOthersInOrderByEveryRoad)
{
    constexpr ChildAttribute kSpares{"Spares"};
    Feature& other = document->GetRoot()->CreateFeature("Note");
    std::vector<Ref<Feature>> parts{first, second};
    for (int more = 0; more < 6; ++more) parts.emplace_back(&note.CreateChild(kParts, "Note"));
    const auto partsOf = [](const Feature& holder, std::initializer_list<Ref<Feature>> expected) {
        return holder.GetChildren(kParts) == FeatureList(std::vector<Ref<Feature>>(expected));
    };
    UndoLog& log = document->GetUndoLog();
    log.NewTransaction();

    // From the front, from within, within the same father, and back again.
    ASSERT_EQ(other.AppendChild(kParts, *parts[0]), S_OK);
    ASSERT_EQ(other.AppendChild(kParts, *parts[3]), S_OK);
    ASSERT_EQ(note.AppendChild(kSpares, *parts[5]), S_OK);
    ASSERT_EQ(note.AppendChild(kParts, *parts[0]), S_OK);
    EXPECT_TRUE(partsOf(note, {parts[1], parts[2], parts[4], parts[6], parts[7], parts[0]}));
    EXPECT_EQ(note.GetChild(kParts), parts[1]);
    EXPECT_EQ(note.GetChildren(kSpares), (FeatureList{parts[5]}));
    EXPECT_TRUE(partsOf(other, {parts[3]}));

    // Most of them gone, from either end.
    for (const int moved : {1, 7, 2, 6}) ASSERT_EQ(other.AppendChild(kParts, *parts[moved]), S_OK);
    EXPECT_TRUE(partsOf(note, {parts[4], parts[0]}));
    EXPECT_TRUE(partsOf(other, {parts[3], parts[1], parts[7], parts[2], parts[6]}));

    ASSERT_TRUE(log.Undo());
    EXPECT_TRUE(partsOf(note, {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], parts[7]}));
    EXPECT_TRUE(other.GetChildren().IsEmpty());
    ASSERT_TRUE(log.Redo());
    EXPECT_TRUE(partsOf(note, {parts[4], parts[0]}));

    // As read from a file, and moved out again.
    Feature& reopened = Reopen(document, "moved.Notes");
    const FeatureList read = reopened.GetChildren(kParts);
    ASSERT_EQ(read.Size(), 2);
    Feature& elsewhere = reopened.GetContainer()->CreateFeature("Note");
    ASSERT_EQ(elsewhere.AppendChild(kParts, *read[2]), S_OK);
    EXPECT_EQ(reopened.GetChildren(kParts), (FeatureList{read[1]}));
    EXPECT_EQ(elsewhere.GetChildren(kParts), (FeatureList{read[2]}));
}

TEST_F(Features, MovedAndMadeOneUndoStepAtATimeAreInTheirPlacesAfterEachUndoAndRedo)
{
    constexpr ChildAttribute kSpares{"Spares"};
    Feature& other = document->GetRoot()->CreateFeature("Note");
    std::vector<Ref<Feature>> parts{first, second};
    for (int more = 0; more < 10; ++more) parts.emplace_back(&note.CreateChild(kParts, "Note"));
    const auto seen = [&] {
        return std::vector<FeatureList>{note.GetChildren(kParts), note.GetChildren(kSpares), other.GetChildren(kParts),
                                        other.GetChildren(kSpares)};
    };
    const auto move = [](Feature& to, ChildAttribute attribute, std::initializer_list<Ref<Feature>> moved) {
        for (const Ref<Feature>& part : moved) ASSERT_EQ(to.AppendChild(attribute, *part), S_OK);
    };
    const std::vector<std::function<void()>> steps{
        [&] { move(other, kParts, {parts[0]}); },
        [&] { move(other, kParts, {parts[5]}); },
        [&] { move(note, kSpares, {parts[3]}); },
        [&] { move(note, kParts, {parts[0]}); },
        // Enough leave at once that the places they left are swept out, and one comes back.
        [&] {
            move(other, kParts, {parts[1], parts[2], parts[4], parts[6], parts[7], parts[11], parts[2]});
        },
        [&] {
            note.CreateChild(kParts, "Note");
            parts[8]->Remove();
        },
        // The whole list rewritten, then added to in the same step.
        [&] {
            note.Unset(kSpares.key);
            move(note, kSpares, {parts[9], parts[10]});
        },
        [&] { move(other, kSpares, {parts[9]}); },
        [&] {
            move(note, kParts, {parts[1], parts[4], parts[6], parts[7], parts[11], parts[5]});
        },
        [&] {
            move(other, kParts, {parts[2], parts[0]});
        },
    };
    UndoLog& log = document->GetUndoLog();
    std::vector<std::vector<FeatureList>> states{seen()};
    for (const auto& step : steps) {
        log.NewTransaction();
        step();
        states.push_back(seen());
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t state = states.size() - 1; state > 0; --state) {
            ASSERT_TRUE(log.Undo());
            EXPECT_EQ(seen(), states[state - 1]) << "undone to step " << state - 1;
        }
        for (std::size_t state = 1; state < states.size(); ++state) {
            ASSERT_TRUE(log.Redo());
            EXPECT_EQ(seen(), states[state]) << "redone to step " << state;
        }
    }

    // A step taken after some were undone is undone on its own.
    ASSERT_TRUE(log.Undo());
    ASSERT_TRUE(log.Undo());
    log.NewTransaction();
    move(note, kParts, {parts[9]});
    const std::vector<FeatureList> taken = seen();
    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(seen(), states[states.size() - 3]);
    ASSERT_TRUE(log.Redo());
    EXPECT_EQ(seen(), taken);
    EXPECT_FALSE(log.Redo());
}

TEST_F(Features, MovedOneUndoStepAtATimeCostTheSameWhateverTheirFathersHold)
{
    const std::vector<int> sizes{2'000, 20'000};
    struct Fathers {
        Feature* from;
        Feature* to;
        std::vector<Ref<Feature>> children;
        std::size_t moved = 0;
    };
    std::vector<Fathers> fathers;
    for (const int size : sizes) {
        Container& root = *document->GetRoot();
        Fathers& made = fathers.emplace_back(&root.CreateFeature("Note"), &root.CreateFeature("Note"));
        for (int count = 0; count < size; ++count) {
            made.children.emplace_back(&made.from->CreateChild(kParts, "Note"));
            made.to->CreateChild(kParts, "Note");
        }
    }
    UndoLog& log = document->GetUndoLog();
    std::vector<double> best(sizes.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < 2; ++round) {
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            Fathers& at = fathers[size];
            best[size] = std::min(best[size], BestTime([&] {
                                      log.NewTransaction();
                                      ASSERT_EQ(at.to->AppendChild(kParts, *at.children[at.moved++]), S_OK);
                                  }));
        }
    }
    for (const Fathers& at : fathers) {
        const int moved = static_cast<int>(at.moved);
        EXPECT_EQ(at.from->GetChildren(kParts).Size(), std::ssize(at.children) - moved);
        EXPECT_EQ(at.to->GetChildren(kParts).Size(), std::ssize(at.children) + moved);
        EXPECT_EQ(at.from->GetChild(kParts), at.children[at.moved]);
    }
    EXPECT_LT(best[1] / best[0], 3);
}

TEST_F(Features, OfOneKindAreListedInTheOrderOfCreationWithoutTheRemovedOnes)
{
    Container& root = *document->GetRoot();
    root.CreateFeature("Tag");
    const Ref<Feature> sticky = &root.CreateFeature("Sticky");
    const Ref<Feature> third = &note.CreateChild(kParts, "Note");
    EXPECT_EQ(root.GetFeaturesOfKind("Note"), (FeatureList{&note, first, second, sticky, third}));
    EXPECT_EQ(root.GetFeaturesOfKind("Sticky"), (FeatureList{sticky}));

    UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    sticky->Remove();
    first->Remove();
    EXPECT_EQ(root.GetFeaturesOfKind("Note"), (FeatureList{&note, second, third}));
    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(root.GetFeaturesOfKind("Note"), (FeatureList{&note, first, second, sticky, third}));
}

TEST_F(Features, MarkEachChangeOnThemselvesAndTheirAncestorsOnly)
{
    const Ref<Feature> grandchild = &first->CreateChild(kParts, "Note");
    UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"a value set", [&] { grandchild->Set(kSize, 2.0); }},
             {"a link set", [&] { grandchild->SetLink(kSeeAlso, second); }},
             {"a child made", [&] { grandchild->CreateChild(kParts, "Note"); }},
             {"the feature removed", [&] { grandchild->Remove(); }},
             {"the changes undone", [&] { ASSERT_TRUE(log.Undo()); }},
             {"the changes redone", [&] { ASSERT_TRUE(log.Redo()); }},
         }) {
        const std::uint64_t ancestors[] = {first->GetLastChange(), note.GetLastChange()};
        const std::uint64_t sibling = second->GetLastChange();
        change();
        EXPECT_GT(first->GetLastChange(), ancestors[0]) << what;
        EXPECT_GT(note.GetLastChange(), ancestors[1]) << what;
        EXPECT_EQ(second->GetLastChange(), sibling) << what;
    }
}

TEST_F(Features, ListEachStructuralChangeOfTheirsInOrderByEveryRoad)
{
    // What a reader that follows the change sees between two questions: each feature with the attribute, or none for
    // where it lies.
    using Listed = std::vector<std::pair<const Feature*, std::string>>;
    std::uint64_t seen = document->GetStructureVersion();
    const auto since = [&] {
        const auto changes = document->GetStructureChangesSince(seen);
        seen = document->GetStructureVersion();
        if (!changes) return std::optional<Listed>();
        Listed listed;
        for (const StructureChange& change : *changes)
            listed.emplace_back(change.feature.Get(), change.key ? change.key->GetName() : "");
        return std::optional(listed);
    };
    UndoLog& log = document->GetUndoLog();
    log.NewTransaction();

    note.Set(kSize, 2.0);
    second->SetLink(kSeeAlso, first);
    EXPECT_EQ(since(), (Listed{{second, "SeeAlso"}}));
    Feature& third = note.CreateChild(kParts, "Note");
    EXPECT_EQ(since(), (Listed{{&note, "Parts"}, {&third, ""}}));
    // A removed feature keeps its place among its father's children, for an undo to bring it back.
    second->Remove();
    EXPECT_EQ(since(), (Listed{{second, ""}, {second, "SeeAlso"}}));
    EXPECT_EQ(since(), Listed{});

    ASSERT_TRUE(log.Undo());
    const std::optional<Listed> undone = since();
    ASSERT_TRUE(undone);
    for (const Feature* feature : {&note, second.Get(), &third})
        EXPECT_NE(std::ranges::find(*undone, feature, &Listed::value_type::first), undone->end());

    // A reader that asks after the journal was let go, or from before a container was removed, works afresh.
    const std::uint64_t before = document->GetStructureVersion();
    Ref<Container>(document->GetRoot())->Remove();
    EXPECT_FALSE(document->GetStructureChangesSince(before));
    EXPECT_TRUE(document->GetStructureChangesSince(document->GetStructureVersion()));
}

TEST_F(Features, AreCopiedWithTheirChildrenAndTheLinksAmongThem)
{
    second->SetLink(kSeeAlso, first);
    const FeatureList copies = note.CopyInto(*document->GetRoot()).GetChildren();
    ASSERT_EQ(copies.Size(), 2);
    EXPECT_NE(copies[1], first);
    EXPECT_EQ(copies[1], copies[2]->GetLink(kSeeAlso));
    EXPECT_EQ(first->AppendChild(kParts, note), E_INVALIDARG);
}

TEST_F(Features, AreTheSameAfterSavingAndOpening)
{
    const std::vector<VQTMathPoint2D> outline{{0.1, -2}, {1e-300, 1.0 / 3}};
    note.Set(kAlias, " <\"Zoë\">\n\t& ");
    note.Set(kOutline, outline);
    note.SetLink(kSeeAlso, second);
    first->Remove();

    const Feature& reopened = Reopen(document, "a.Notes");
    EXPECT_EQ(reopened.Get(kAlias), " <\"Zoë\">\n\t& ");
    EXPECT_EQ(reopened.Get(kOutline), outline);
    EXPECT_EQ(reopened.GetChildren(), reopened.GetLinks(kSeeAlso));
    EXPECT_TRUE(document->IsSaved());

    Reopen(document, "b.Notes");
    EXPECT_EQ(Contents(TemporaryPath("a.Notes")), Contents(TemporaryPath("b.Notes")));
}

TEST_F(Features, FindTheirWayIntoAnotherDocumentAgain)
{
    const VQTDocument_var other = session.New("Notes", "other");
    note.SetLink(kSeeAlso, &NewNote(*other));
    session.SaveAs(*other, TemporaryPath("other.Notes"));
    const Feature& reopened = Reopen(document, "a.Notes");
    session.Remove(*other);

    EXPECT_EQ(reopened.GetLink(kSeeAlso), nullptr);
    const Feature* const target = reopened.GetRawLinks(kSeeAlso).at(0).Load();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetDocument()->DisplayName(), "other.Notes");
}

TEST_F(Features, AreNotReadFromADamagedFile)
{
    const auto holding = [](const std::string& attributes) {
        return R"(<document format="1" type="Notes" id="x"><root type="VQTFeatCont"><feature id="1" type="Note">)" +
               attributes + "</feature></root></document>";
    };
    for (const auto& [contents, reason] : std::vector<std::pair<std::string, std::string>>{
             {"%PDF-1.4", "not a document"},
             {holding("").substr(0, 70), "cut short"},
             {holding(R"(<links name="a"><to feature="9"/></links>)"), "links to feature 9"},
             {holding(R"(<children name="a">1</children>)"), "a part of itself"},
             {holding(R"(<real name="a">nan</real>)"), "malformed number"},
             {holding(R"(</feature><feature id="2" type="Notes">)"), "unknown type"},
         }) {
        WriteFile(TemporaryPath("damaged"), contents);
        VQTDocument_var opened;
        EXPECT_EQ(session.Open(TemporaryPath("damaged"), opened), E_FAIL);
        EXPECT_THAT(session.TakeErrors().at(0).GetNLSMessage(), testing::HasSubstr(reason));
    }
    EXPECT_EQ(session.ListDocuments().Size(), 1);
}

} // namespace
