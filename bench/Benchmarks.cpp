#include "Samples.h"
#include "Targets.h"
#include "VQTDrwFrmEditor.h"
#include "automation/BaseObject.h"
#include "dialog/Notify.h"
#include "drafting/CalloutKinds.h"
#include "drafting/DeletedElements.h"
#include "drafting/DittoServices.h"
#include "drafting/Drawing.h"
#include "drafting/Generation.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/ViewPositioning.h"
#include "drafting/ViewProperties.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "glue/Application.h"
#include "mechanical/Part.h"
#include "model/AutoSave.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "model/Session.h"
#include "model/Undo.h"
#include "program/Documents.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"
#include "sketcher/Constraint.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"
#include "visualisation/Paint.h"
#include "visualisation/PathElement.h"
#include "visualisation/Visu.h"

#include <cairo-pdf.h>
#include <ctime>

namespace bench {
namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

int EdgesOf(const State& state)
{
    return static_cast<int>(state.range());
}

/// Makes the processor time of `work` the time of the iteration.
void Time(State& state, auto work)
{
    const std::clock_t start = std::clock();
    work();
    state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

/// Keeps work that failed from passing for fast.
void Require(State& state, bool done)
{
    if (!done) state.SkipWithError("The work was not done.");
}

void Probe(State& state, const std::vector<std::string>& arguments)
{
    std::string command = "'" PROBE_PROGRAM "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    double seconds = 0;
    Require(state, output && std::fscanf(output.get(), "%lf %lf", &seconds, &state.counters[kPeak].value) == 2);
    state.SetIterationTime(seconds);
}

/// The editor of a document, active and displaying it in a window.
VQTFrmEditor& ShowInWindow(const VQTDocument& document)
{
    auto* const editor = vqt::As<VQTDrwFrmEditor>(VQTIEditor_var(&document)->GetEditor());
    editor->Init();
    editor->Activate();
    editor->CreateDefaultWindowforMacro("ISO");
    return *editor;
}

/// A fresh session, as the host starts it.
class Session {
public:
    Session() { host::StartApplication(); }
    Session(const Session&) = delete;
    ~Session() { vqt::EndSession(); }
};

/// A sample drawing, just opened in a session of its own.
struct Sample {
    explicit Sample(int edges, int views = 1) : file(SampleDrawing(edges, views)) {}

    VQTListValVQTIDrawItem_var Edges() const
    {
        return VQTIHlrView_var(VQTIDrwResult_var(view)->GetResult())->GetDrawItems();
    }

    /// Displays the drawing in a window.
    VQTFrmEditor& OpenEditor() const
    {
        VQTFrmEditor& editor = ShowInWindow(*document);
        vqt::RepOf(sheet);
        return editor;
    }

    VQTFrmEditor& SelectAllEdges() const
    {
        VQTFrmEditor& editor = OpenEditor();
        for (const VQTIDrawItem* edge : Edges()) editor.GetCSO()->AddElement(VQTPathElement::To(edge));
        return editor;
    }

    /// Opens the part, and gives the sheet more up-to-date views of it, up to `count`.
    void FillSheet(int count) const
    {
        const VQTIDftGenViewLinks_var links = VQTIDftGenView_var(view)->GetLinks();
        links->LoadLinkedDocuments();
        const VQTMathPlane plane = view->GetGenerSpec()->GetProjectionPlane();
        for (int added = sheet->GetViewList().Size(); added < count; ++added) {
            VQTIDftGenManager_var(
                vqt::AddGeneratedView(sheet, links->GetPointedObject(), DrwViewType::Front, plane, {}))
                ->Update();
        }
    }

    /// Presses a header, and lets its command end and the display follow.
    void Run(std::string_view header) const
    {
        VQTCommandHeader::GetHeaderFromList(header)->Press();
        vqt::Idle();
        vqt::RepOf(sheet);
    }

    std::filesystem::path file;
    Session session;
    VQTDocument_var document = host::OpenDrawing(file);
    VQTISheet_var sheet = vqt::DrawingOf(document)->GetCurrentSheet();
    VQTIView_var view = sheet->GetViewList()[sheet->GetViewList().Size()];
};

/// What no export can beat: the same segments, stroked straight into a PDF on white paper.
void Floor(State& state)
{
    constexpr double kPointsPerMillimetre = 72 / 25.4;
    constexpr int kLinesPerRun = 256;
    const std::vector<vqt::Segment2D> segments = RandomSegments(EdgesOf(state));
    const VQTMathVector2D size = kPaper * kPointsPerMillimetre;
    for (auto _ : state) {
        Time(state, [&] {
            cairo_surface_t* const surface = cairo_pdf_surface_create(ScratchFile("floor.pdf").c_str(), size.x, size.y);
            cairo_t* const context = cairo_create(surface);
            cairo_set_source_rgb(context, 1, 1, 1);
            cairo_paint(context);
            cairo_set_source_rgb(context, 0, 0, 0);
            cairo_scale(context, kPointsPerMillimetre, kPointsPerMillimetre);
            cairo_set_line_width(context, 0.35);
            cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
            for (int count = 0; const auto& [start, end] : segments) {
                cairo_move_to(context, start.x, start.y);
                cairo_line_to(context, end.x, end.y);
                if (++count % kLinesPerRun == 0) cairo_stroke(context);
            }
            cairo_stroke(context);
            cairo_destroy(context);
            cairo_surface_destroy(surface);
        });
    }
}

void Export(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        Time(state, [&] { host::Export(*sample.document, ScratchFile("export.pdf")); });
    }
}

void Convert(State& state)
{
    for (auto _ : state)
        Probe(state, {HOST_PROGRAM, "convert", SampleDrawing(EdgesOf(state)), ScratchFile("convert.pdf")});
}

void Open(State& state)
{
    const std::filesystem::path file = SampleDrawing(EdgesOf(state));
    for (auto _ : state) {
        const Session session;
        Time(state, [&] { host::OpenDrawing(file); });
    }
}

/// Many views of a part that was closed in the session, so that the save looks for the part's file for each link.
void SaveLinked(State& state)
{
    constexpr int kViews = 200;
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        VQTSession& session = *VQTSession::GetPtrSession();
        VQTDocument_var part;
        Require(state, session.Open(std::filesystem::path(sample.file).replace_extension("VQTPart"), part) == S_OK);
        const VQTIPrtPart_var shape = VQTIPrtContainer_var(part->GetRoot())->GetPart();
        const VQTMathPlane plane = vqt::StandardViewPlane(DrwViewType::Front);
        for (int view = 0; view < kViews; ++view)
            vqt::AddGeneratedView(sample.sheet, shape, DrwViewType::Front, plane, {});
        session.Remove(*part);
        Time(state, [&] { host::Save(*sample.document, ScratchFile("linked.VQTDrawing")); });
    }
}

/// A piece of work and a save of one document among many that are open, each with a file of its own.
void SaveAmongOpen(State& state)
{
    const std::filesystem::path folder = ScratchFile("open-" + std::to_string(state.range()));
    std::filesystem::create_directories(folder / "autosave");
    for (auto _ : state) {
        const Session session;
        VQTSession& documents = *VQTSession::GetPtrSession();
        VQTOmbAutoSaveManager& autoSave = VQTOmbAutoSaveManager::Start(folder / "autosave");
        for (int number = 0; number < state.range(); ++number) {
            const VQTDocument_var part = documents.New("VQTPart", "Part");
            Require(state, documents.SaveAs(*part, folder / (std::to_string(number) + ".VQTPart")) == S_OK);
        }
        VQTDocument& edited = *documents.ListDocuments()[1];
        Time(state, [&] {
            edited.SetDirty(true);
            autoSave.CommitTransaction();
            Require(state, documents.SaveAs(edited, edited.GetPath()) == S_OK);
        });
    }
}

void BuildReps(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        Time(state, [&] { Require(state, vqt::RepOf(sample.sheet)); });
    }
}

/// Every edge of a displayed view moves.
void Update(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        sample.OpenEditor().GetCSO()->AddElement(VQTPathElement::To(sample.view));
        VQTIDftGenView_var(sample.view)->GetLinks()->LoadLinkedDocuments();
        sample.view->GetGenerSpec()->SetProjectionPlane(vqt::StandardViewPlane(DrwViewType::Rear));
        Time(state, [&] { sample.Run("VQTDrwUpdateSelectionHdr"); });
        Require(state, VQTIDftGenManager_var(sample.view)->GetUpdateStatus() == UpdateStatus::UpToDate);
    }
}

/// A sheet of views that are all up to date, as most are most of the time.
constexpr int kViewsOnSheet = 10;

void SheetStatus(State& state)
{
    const Sample sample(EdgesOf(state));
    sample.FillSheet(kViewsOnSheet);
    for (auto _ : state) DoNotOptimize(VQTDfuDSVToolbox::GetSheetUpdateStatus(sample.sheet));
    Require(state, VQTDfuDSVToolbox::GetSheetUpdateStatus(sample.sheet) == UpdateStatus::UpToDate);
}

void UpdateUpToDate(State& state)
{
    const Sample sample(EdgesOf(state));
    sample.FillSheet(kViewsOnSheet);
    sample.OpenEditor().GetCSO()->AddElement(VQTPathElement::To(sample.sheet));
    for (auto _ : state) sample.Run("VQTDrwUpdateSelectionHdr");
    Require(state, VQTDfuDSVToolbox::GetSheetUpdateStatus(sample.sheet) == UpdateStatus::UpToDate);
}

/// The status of a view, or of the last of a line of views each taken from the one before by a callout.
void ViewStatus(State& state)
{
    const Sample sample(kFew);
    sample.FillSheet(1);
    VQTIView_var view = sample.view;
    const VQTIDftGenView_var generated = sample.view;
    const VQTBaseUnknown_var part = generated->GetLinks()->GetPointedObject();
    for (int taken = 0; taken < state.range(); ++taken) {
        const VQTIView_var next = vqt::AddGeneratedView(sample.sheet, part, DrwViewType::Detail,
                                                        view->GetGenerSpec()->GetProjectionPlane(), {});
        vqt::CreateDetailCallout(view, next, {vqt::Arc2D{{200, 150}, 50.0 / (taken + 1)}}, "A");
        VQTIDftGenManager_var(next)->Update();
        view = next;
    }
    const VQTIDftGenManager_var manager = view;
    for (auto _ : state) DoNotOptimize(manager->GetUpdateStatus());
    Require(state, manager->GetUpdateStatus() == UpdateStatus::UpToDate);
}

void ContextualMenu(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        VQTFrmEditor& editor = sample.SelectAllEdges();
        Time(state, [&] { Require(state, editor.GetContextualMenu()); });
    }
}

void Delete(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        sample.SelectAllEdges();
        Time(state, [&] { sample.Run("Delete"); });
        Require(state,
                std::ranges::all_of(sample.Edges(), [](VQTIGenDrwDelete_var edge) { return edge->IsDeleted(); }));
    }
}

void Redisplay(State& state)
{
    const Sample sample(EdgesOf(state));
    sample.OpenEditor();
    const vqt::Ref<vqt::Feature> edge = sample.Edges()[EdgesOf(state) / 2];
    double length = 1;
    for (auto _ : state) {
        edge->Set(vqt::kGeometry, vqt::ToReals(vqt::Segment2D{{0, 0}, {++length, 0}}));
        vqt::AnnounceModified(edge);
        DoNotOptimize(vqt::RepOf(sample.sheet));
    }
    Require(state, vqt::As<VQT2DRep>(vqt::RepOf(edge))->GetBoundingElement().high.x == length);
}

/// A script asks for the size of a view that no window has shown.
void ViewBounds(State& state)
{
    for (auto _ : state) {
        const Sample sample(EdgesOf(state));
        Time(state, [&] { Require(state, VQTDfsBoundsToolbox::ComputeViewVisuBounds(sample.view).has_value()); });
    }
}

/// The same for each view of a sheet that holds the edges in a hundred views.
void SheetBounds(State& state)
{
    constexpr int kViews = 100;
    for (auto _ : state) {
        const Sample sample(EdgesOf(state) / kViews, kViews);
        Time(state, [&] {
            for (const VQTISpecObject* view : sample.sheet->GetViewList())
                Require(state, VQTDfsBoundsToolbox::ComputeViewVisuBounds(view).has_value());
        });
    }
}

/// Saves a drawing of `views` views along one line, in chains of `chain`, each view aligned with the one before it in
/// its chain.
std::filesystem::path AlignedDrawing(int views, int chain)
{
    const std::filesystem::path file =
        ScratchFile("aligned" + std::to_string(views) + '_' + std::to_string(chain) + ".VQTDrawing");
    if (std::filesystem::exists(file)) return file;
    const Session session;
    const VQTDocument_var document = VQTSession::GetPtrSession()->New("VQTDrawing", file.filename());
    const VQTISheet_var sheet = vqt::DrawingOf(document)->GetCurrentSheet();
    const VQTIDrwFactory_var factory = VQTISpecObject_var(sheet)->GetFeatContainer();
    VQTIView_var last;
    for (int view = 0; view < views; ++view) {
        const VQTIDftViewMakeUp_var makeUp = factory->CreateView();
        sheet->AddView(makeUp);
        makeUp->SetPosition({double(view), 0});
        if (last && view % chain != 0) {
            makeUp->GetView()->SetReferenceView(last);
            VQTIDbiViewPositioningLink_var(makeUp->GetView())->Link();
        }
        last = makeUp->GetView();
    }
    host::Save(*document, file);
    return file;
}

/// The make-ups of the views of the drawing, as read from its file, in the order in which they were added.
std::vector<VQTIDftViewMakeUp_var> MakeUpsIn(const VQTDocument& document, int views)
{
    const vqt::List<VQTIView_var> all =
        vqt::Select<VQTIView>(vqt::DrawingOf(&document)->GetCurrentSheet()->GetViewList());
    std::vector<VQTIDftViewMakeUp_var> makeUps;
    for (int view = all.Size() - views + 1; view <= all.Size(); ++view) makeUps.push_back(all[view]->GetMakeUp());
    return makeUps;
}

/// Moves the first view of a chain, which all the others follow.
void MoveAlignedChain(State& state)
{
    const int views = static_cast<int>(state.range());
    const Session session;
    const VQTDocument_var document = host::OpenDrawing(AlignedDrawing(views, views));
    const std::vector<VQTIDftViewMakeUp_var> chain = MakeUpsIn(*document, views);
    double y = 0;
    for (auto _ : state) chain.front()->SetPosition({0, ++y});
    Require(state, chain.back()->GetPosition().y == y);
}

/// Moves the last view of a chain along its line: no view follows it, however many the sheet holds.
void MoveLoneView(State& state)
{
    const int views = static_cast<int>(state.range());
    const Session session;
    const VQTDocument_var document = host::OpenDrawing(AlignedDrawing(views, views));
    const VQTIDftViewMakeUp_var last = MakeUpsIn(*document, views).back();
    double x = views;
    for (auto _ : state) last->SetPosition({++x, 0});
    Require(state, VQTIDrwRelation_var(vqt::PositioningRelationOf(last))->IsAligned());
}

/// Moves each view of a sheet once along the line of them all, where every second view is aligned with the one before.
void MoveEachView(State& state)
{
    const int views = static_cast<int>(state.range());
    const Session session;
    const VQTDocument_var document = host::OpenDrawing(AlignedDrawing(views, 2));
    const std::vector<VQTIDftViewMakeUp_var> makeUps = MakeUpsIn(*document, views);
    for (auto _ : state) {
        for (const VQTIDftViewMakeUp_var& makeUp : makeUps)
            makeUp->SetPosition(makeUp->GetPosition() + VQTMathVector2D{1, 0});
    }
    Require(state, VQTIDrwRelation_var(vqt::PositioningRelationOf(makeUps.back()))->IsAligned());
}

/// From one interface of a displayed edge to one that another extension answers, with the handle that holds it.
void InterfaceQuery(State& state)
{
    const Sample sample(1);
    sample.OpenEditor();
    VQTIDrawItem* edge = sample.Edges()[1];
    for (auto _ : state) {
        DoNotOptimize(edge);
        const VQTI2DGeoVisu_var visu = edge;
        DoNotOptimize(visu.Get());
    }
    Require(state, vqt::Answers<VQTI2DGeoVisu>(edge));
}

struct Left {
    virtual ~Left() = default;
};
struct Right {
    virtual ~Right() = default;
};
struct Both : Left, Right {};

void CrossCast(State& state)
{
    Both both;
    Left* left = &both;
    for (auto _ : state) {
        DoNotOptimize(left);
        DoNotOptimize(dynamic_cast<Right*>(left));
    }
}

void Startup(State& state)
{
    for (auto _ : state) Probe(state, {});
}

/// A new drawing with 2D components on detail sheets, in a session of its own.
class Components {
public:
    VQTI2DDetail_var Add()
    {
        // As many on a sheet as a user would put there.
        constexpr int kOnASheet = 100;
        if (added_++ % kOnASheet == 0) {
            details_ = factory_->CreateSheet();
            drawing_->AddSheet(details_, SheetKind::Detail);
        }
        const VQTIDftViewMakeUp_var makeUp = factory_->CreateDetail();
        details_->AddView(makeUp);
        return makeUp->GetView();
    }

    /// A component that draws one circle.
    VQTI2DDetail_var AddBolt()
    {
        const VQTI2DDetail_var bolt = Add();
        VQTISketch_var(bolt)->AddGeometry(vqt::Arc2D{{}, 1});
        return bolt;
    }

    VQTIView_var MainView() const { return drawing_->GetCurrentSheet()->GetMainView(); }

    /// A view on no sheet yet.
    VQTIDftViewMakeUp_var CreateView() const { return factory_->CreateView(); }

private:
    Session session_;
    VQTDocument_var document_ = VQTSession::GetPtrSession()->New("VQTDrawing", "Components.VQTDrawing");
    VQTIDrawing_var drawing_ = vqt::DrawingOf(document_);
    VQTIDrwFactory_var factory_ = VQTISpecObject_var(drawing_)->GetFeatContainer();
    VQTISheet_var details_;
    int added_ = 0;
};

int InstancesOf(const State& state)
{
    return static_cast<int>(state.range());
}

/// Ten instances of a bolt go into each of many components, in a drawing that holds ten times as many in others.
void MakeInstances(State& state)
{
    constexpr int kEach = 10;
    const auto fill = [&](const VQTI2DDetail_var& bolt, const std::vector<VQTI2DDetail_var>& holders) {
        for (const VQTI2DDetail_var& holder : holders) {
            for (int made = 0; made < kEach; ++made) Require(state, bolt->Instantiate(holder));
        }
    };
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var bolt = components.AddBolt();
        std::vector<VQTI2DDetail_var> others;
        for (int count = 0; count < InstancesOf(state); ++count) others.push_back(components.Add());
        fill(bolt, others);
        std::vector<VQTI2DDetail_var> holders;
        for (int count = 0; count < InstancesOf(state) / kEach; ++count) holders.push_back(components.Add());
        Time(state, [&] { fill(bolt, holders); });
    }
}

/// A new drawing, open in its window, in a session of its own.
class OpenDrawing {
public:
    VQTIDrawing& Drawing() const { return *drawing_; }
    VQTIDrwFactory_var Factory() const { return VQTISpecObject_var(drawing_)->GetFeatContainer(); }

    /// A sheet named as it is made, so that the making costs the same at every size.
    VQTISheet_var AddSheet(int number, SheetKind kind = SheetKind::Ordinary) const
    {
        const VQTISheet_var added = Factory()->CreateSheet();
        VQTIAlias_var(added)->SetAlias("S" + std::to_string(number));
        drawing_->AddSheet(added, kind);
        return added;
    }

    /// Selects `elements`, and presses the header, answering its question with `answer`.
    void Remove(State& state, std::string_view header, const VQTListValVQTBaseUnknown_var& elements,
                vqt::Answer answer = vqt::Answer::Ok)
    {
        editor_.GetCSO()->Empty();
        for (const VQTBaseUnknown* element : elements) editor_.GetCSO()->AddElement(VQTPathElement::To(element));
        vqt::QueueAnswer(answer);
        Time(state, [&] {
            VQTCommandHeader::GetHeaderFromList(header)->Press();
            vqt::Idle();
        });
        vqt::TakeShownBoxes();
        Require(state, std::ranges::all_of(elements, [](VQTISpecObject_var removed) { return removed->IsNull(); }));
    }

private:
    Session session_;
    VQTDocument_var document_ = VQTSession::GetPtrSession()->New("VQTDrawing", "Removal.VQTDrawing");
    VQTIDrawing_var drawing_ = vqt::DrawingOf(document_);
    VQTFrmEditor& editor_ = ShowInWindow(*document_);
};

/// Every view of a sheet goes at once.
void RemoveViews(State& state, std::string_view header)
{
    for (auto _ : state) {
        OpenDrawing drawing;
        VQTListValVQTBaseUnknown_var views;
        const VQTISheet_var sheet = drawing.Drawing().GetCurrentSheet();
        for (int count = 0; count < state.range(); ++count) {
            const VQTIDftViewMakeUp_var makeUp = drawing.Factory()->CreateView();
            VQTIAlias_var(makeUp->GetView())->SetAlias("V" + std::to_string(count));
            sheet->AddView(makeUp);
            views.Append(makeUp->GetView());
        }
        drawing.Remove(state, header, views);
    }
}

void DeleteViews(State& state)
{
    RemoveViews(state, "Delete");
}

void CutViews(State& state)
{
    RemoveViews(state, "Cut");
}

/// Every sheet but the first goes at once.
void DeleteSheets(State& state)
{
    for (auto _ : state) {
        OpenDrawing drawing;
        VQTListValVQTBaseUnknown_var sheets;
        for (int count = 0; count < state.range(); ++count) sheets.Append(drawing.AddSheet(count));
        drawing.Remove(state, "Delete", sheets);
    }
}

/// Every component goes at once, each with its one instance on the first sheet.
void DeleteComponents(State& state)
{
    constexpr int kOnASheet = 100;
    for (auto _ : state) {
        OpenDrawing drawing;
        const VQTIView_var main = drawing.Drawing().GetCurrentSheet()->GetMainView();
        VQTListValVQTBaseUnknown_var components;
        VQTISheet_var details;
        for (int count = 0; count < state.range(); ++count) {
            if (count % kOnASheet == 0) details = drawing.AddSheet(count, SheetKind::Detail);
            const VQTIDftViewMakeUp_var makeUp = drawing.Factory()->CreateDetail();
            VQTIAlias_var(makeUp->GetView())->SetAlias("C" + std::to_string(count));
            details->AddView(makeUp);
            Require(state, VQTI2DDetail_var(makeUp->GetView())->Instantiate(main));
            components.Append(makeUp->GetView());
        }
        drawing.Remove(state, "Delete", components);
    }
}

/// New components, as many as asked, each given a hundred instances of a bolt as soon as it is made.
void FillNewComponents(State& state)
{
    constexpr int kEach = 100;
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var bolt = components.AddBolt();
        Time(state, [&] {
            for (int count = 0; count < state.range(); ++count) {
                const VQTI2DDetail_var made = components.Add();
                for (int instance = 0; instance < kEach; ++instance) Require(state, bolt->Instantiate(made));
            }
        });
    }
}

/// Circles drawn on the sheet, as many as asked, are moved one by one into a component that the sheet shows; each move
/// an undo step of its own if `stepEach`, as a user moves them.
void MoveCirclesIntoComponent(State& state, bool stepEach)
{
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var part = components.Add();
        Require(state, part->Instantiate(components.MainView()));
        std::vector<VQTISpecObject_var> circles;
        for (int count = 0; count < state.range(); ++count)
            circles.emplace_back(VQTISketch_var(components.MainView())->AddGeometry(vqt::Arc2D{{}, 1.0 + count}));
        const VQTISpecAttrAccess_var into = part;
        vqt::UndoLog& log = vqt::DocumentOf(part)->GetUndoLog();
        Time(state, [&] {
            for (const VQTISpecObject_var& circle : circles) {
                if (stepEach) log.NewTransaction();
                Require(state, into->AppendSpecObject("SketchedGeometry", circle) == S_OK);
            }
        });
    }
}

void MoveIntoComponent(State& state)
{
    MoveCirclesIntoComponent(state, false);
}

void MoveEachInItsOwnStep(State& state)
{
    MoveCirclesIntoComponent(state, true);
}

/// A component of as many circles as asked, shown on the sheet, and the last circle drawn in it.
struct FullComponent {
    explicit FullComponent(State& state)
    {
        Require(state, part->Instantiate(components.MainView()));
        for (int count = 0; count < state.range(); ++count) last = sketch->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
    }

    Components components;
    VQTI2DDetail_var part = components.Add();
    VQTISketch_var sketch = part;
    VQTI2DWFGeometry_var last;
};

/// The last circle drawn is deleted, and another drawn.
void EraseAndDraw(State& state)
{
    FullComponent component(state);
    double radius = 0;
    for (auto _ : state) {
        Require(state, VQTDftModelToolbox::DeleteSpec(component.last) == S_OK);
        component.last = component.sketch->AddGeometry(vqt::Arc2D{{}, ++radius});
    }
    Require(state, component.last != nullptr);
}

/// The last circle drawn is renamed, and another drawn.
void RenameAndDraw(State& state)
{
    FullComponent component(state);
    int named = 0;
    for (auto _ : state) {
        VQTIAlias_var(component.last)->SetAlias("Circle " + std::to_string(++named));
        component.last = component.sketch->AddGeometry(vqt::Arc2D{{}, 1.0 + named});
    }
    Require(state, component.last != nullptr);
}

/// A circle is drawn beside the instance on the sheet and the one drawn before deleted, the last circle of the
/// component is moved within it, and another drawn there.
void ChangeBesideAndDraw(State& state)
{
    FullComponent component(state);
    const VQTISketch_var beside = component.components.MainView();
    const VQTISpecAttrAccess_var within = component.part;
    VQTI2DWFGeometry_var drawn = beside->AddGeometry(vqt::Arc2D{{}, 0.5});
    double radius = 0;
    for (auto _ : state) {
        const VQTI2DWFGeometry_var next = beside->AddGeometry(vqt::Arc2D{{}, ++radius});
        Require(state, VQTDftModelToolbox::DeleteSpec(drawn) == S_OK);
        drawn = next;
        Require(state, within->AppendSpecObject("SketchedGeometry", VQTISpecObject_var(component.last)) == S_OK);
        component.last = component.sketch->AddGeometry(vqt::Arc2D{{}, radius});
    }
    Require(state, component.last != nullptr);
}

/// An instance of a bolt is made in the component and deleted, and a circle drawn there.
void DeleteInstanceAndDraw(State& state)
{
    FullComponent component(state);
    const VQTI2DDetail_var bolt = component.components.AddBolt();
    double radius = 0;
    for (auto _ : state) {
        Require(state, VQTDftModelToolbox::DeleteSpec(bolt->Instantiate(component.sketch)) == S_OK);
        component.last = component.sketch->AddGeometry(vqt::Arc2D{{}, ++radius});
    }
    Require(state, component.last != nullptr);
}

/// One component, shown on the sheet, gains every instance.
void FillComponent(State& state)
{
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var bolt = components.AddBolt();
        const VQTI2DDetail_var holder = components.Add();
        holder->Instantiate(components.MainView());
        Time(state, [&] {
            for (int count = 0; count < InstancesOf(state); ++count) Require(state, bolt->Instantiate(holder));
        });
    }
}

/// One component, shown on the sheet by instances of one that holds it, gains every circle.
void DrawInComponent(State& state)
{
    constexpr int kShown = 10;
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var part = components.AddBolt();
        const VQTI2DDetail_var assembly = components.Add();
        for (int count = 0; count < kShown; ++count) {
            Require(state, part->Instantiate(assembly));
            Require(state, assembly->Instantiate(components.MainView()));
        }
        Time(state, [&] {
            for (int count = 0; count < InstancesOf(state); ++count)
                Require(state, VQTISketch_var(part)->AddGeometry(vqt::Arc2D{{}, 2.0 + count}));
        });
    }
}

/// A new drawing, in a session of its own.
struct Drawing {
    VQTISheet_var AddSheet() const
    {
        const VQTISheet_var added = factory->CreateSheet();
        drawing->AddSheet(added, SheetKind::Ordinary);
        return added;
    }

    VQTIView_var AddView(VQTISheet* to, DrwViewType type = DrwViewType::Front) const
    {
        const VQTIDftViewMakeUp_var makeUp = factory->CreateView();
        makeUp->GetView()->SetViewType(type);
        to->AddView(makeUp);
        return makeUp->GetView();
    }

    VQTISheet_var Sheet() const { return drawing->GetCurrentSheet(); }

    Session session;
    VQTDocument_var document = VQTSession::GetPtrSession()->New("VQTDrawing", "Drawing.VQTDrawing");
    VQTIDrawing_var drawing = vqt::DrawingOf(document);
    VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
};

int ItemsOf(const State& state)
{
    return static_cast<int>(state.range());
}

/// Views of one type, each named after those that the sheet holds already.
void NameViews(State& state)
{
    for (auto _ : state) {
        const Drawing drawing;
        Time(state, [&] {
            for (int view = 0; view < ItemsOf(state); ++view) drawing.AddView(drawing.Sheet());
        });
        Require(state, drawing.Sheet()->GetViewList().Size() == ItemsOf(state) + 2);
    }
}

void NameSheets(State& state)
{
    for (auto _ : state) {
        const Drawing drawing;
        Time(state, [&] {
            for (int sheet = 1; sheet < ItemsOf(state); ++sheet) drawing.AddSheet();
        });
        Require(state, drawing.drawing->GetSheetList().Size() == ItemsOf(state));
    }
}

/// A script adds texts to a view, each named after those that the view holds already.
void NameTexts(State& state)
{
    for (auto _ : state) {
        const Drawing drawing;
        const OVRINDrawingView_var view = drawing.AddView(drawing.Sheet());
        OVRINDrawingTexts_var texts;
        view->get_Texts(texts);
        OVRINDrawingText_var text;
        Time(state, [&] {
            for (int added = 0; added < ItemsOf(state); ++added) texts->Add("Note", 10, 20, text);
        });
        BSTR name;
        Require(state, SUCCEEDED(text->get_Name(name)) && name == "Text." + std::to_string(ItemsOf(state)));
    }
}

/// Each new view is placed as it is added.
void PlaceNewViews(State& state)
{
    for (auto _ : state) {
        const Drawing drawing;
        Time(state, [&] {
            for (int view = 0; view < ItemsOf(state); ++view)
                drawing.AddView(drawing.Sheet(), DrwViewType::Auxiliary)->GetMakeUp()->SetPosition({50.0 + view, 60});
        });
        Require(state, drawing.Sheet()->GetViewList().Size() == ItemsOf(state) + 2);
    }
}

/// A script builds a chain of views: each new view is given the last as its reference, aligned with it, and placed on
/// its line before the next is added.
void BuildChainByScript(State& state)
{
    for (auto _ : state) {
        const Drawing drawing;
        const OVRINDrawingViews_var views = drawing.Sheet();
        const auto add = [&] {
            OVRINDrawingView_var added;
            views->Add(BSTR(kAutomaticNaming), added);
            return added;
        };
        OVRINDrawingView_var last = add();
        double first = 0;
        last->get_x(first);
        Time(state, [&] {
            for (int view = 0; view < ItemsOf(state); ++view) {
                const OVRINDrawingView_var next = add();
                double x = 0;
                last->get_x(x);
                next->put_ReferenceView(last);
                next->AlignedWithReferenceView();
                next->put_x(x + 10);
                last = next;
            }
        });
        double x = 0;
        Require(state, SUCCEEDED(last->get_x(x)) && x == first + 10.0 * ItemsOf(state));
    }
}

/// A script reads every item of a collection by its number, as scripts do.
template <class Items, class Item>
bool ReadEach(const Items& items)
{
    int count = 0;
    items->get_Count(count);
    Item item;
    for (int number = 1; number <= count; ++number) {
        if (FAILED(items->Item(number, item))) return false;
    }
    return count > 0;
}

void ReadViews(State& state)
{
    const Drawing drawing;
    for (int view = 0; view < ItemsOf(state); ++view) drawing.AddView(drawing.Sheet());
    const OVRINDrawingViews_var views = drawing.Sheet();
    for (auto _ : state) Require(state, ReadEach<OVRINDrawingViews_var, OVRINDrawingView_var>(views));
}

/// A script finds every view of a sheet by its name.
void FindViewsByName(State& state)
{
    const Drawing drawing;
    for (int view = 0; view < ItemsOf(state); ++view) drawing.AddView(drawing.Sheet());
    const OVRINDrawingViews_var views = drawing.Sheet();
    std::vector<VARIANT> names;
    OVRINDrawingView_var item;
    for (int number = 1; views->Item(number, item) == S_OK; ++number) {
        BSTR name;
        item->get_Name(name);
        names.emplace_back(name);
    }
    for (auto _ : state) {
        Require(state,
                std::ranges::all_of(names, [&](const VARIANT& name) { return views->Item(name, item) == S_OK; }));
    }
}

void ReadSheets(State& state)
{
    const Drawing drawing;
    for (int sheet = 1; sheet < ItemsOf(state); ++sheet) drawing.AddSheet();
    const OVRINDrawingSheets_var sheets = drawing.drawing;
    for (auto _ : state) Require(state, ReadEach<OVRINDrawingSheets_var, OVRINDrawingSheet_var>(sheets));
}

void ReadTexts(State& state)
{
    const Drawing drawing;
    const OVRINDrawingView_var view = drawing.AddView(drawing.Sheet());
    OVRINDrawingTexts_var texts;
    view->get_Texts(texts);
    OVRINDrawingText_var text;
    for (int added = 0; added < ItemsOf(state); ++added) texts->Add("Note", 10, 20, text);
    for (auto _ : state) Require(state, ReadEach<OVRINDrawingTexts_var, OVRINDrawingText_var>(texts));
}

void ReadDimensions(State& state)
{
    const Drawing drawing;
    const VQTIView_var view = drawing.AddView(drawing.Sheet());
    const VQTI2DWFGeometry_var circle = VQTISketch_var(view)->AddGeometry(vqt::Arc2D{{30, 40}, 4});
    const OVRINDrawingDimensions_var dimensions = view;
    OVRINDrawingDimension_var dimension;
    for (int added = 0; added < ItemsOf(state); ++added) dimensions->Add(5, {circle}, {}, 3, dimension);
    for (auto _ : state) Require(state, ReadEach<OVRINDrawingDimensions_var, OVRINDrawingDimension_var>(dimensions));
}

/// The instances in a view, among as many circles, read by their numbers.
void ReadComponents(State& state)
{
    Components drawing;
    const VQTI2DDetail_var bolt = drawing.AddBolt();
    const VQTIView_var view = drawing.MainView();
    OVRINDrawingComponents_var components;
    OVRINDrawingView_var(view)->get_Components(components);
    for (int added = 0; added < ItemsOf(state); ++added) {
        VQTISketch_var(view)->AddGeometry(vqt::Arc2D{{double(added), 0}, 1});
        VQTI2DDitto_var ditto;
        VQTDfsDittoServices::CreateDitto(VQTISketch_var(view), bolt, ditto);
    }
    for (auto _ : state) Require(state, ReadEach<OVRINDrawingComponents_var, OVRINDrawingComponent_var>(components));
}

/// A front view and a chain of left views, each aligned with the one before, cross to the other side.
void FlipProjection(State& state)
{
    const Drawing drawing;
    const VQTISheet_var sheet = drawing.Sheet();
    VQTIView_var last = drawing.AddView(sheet);
    for (int view = 0; view < ItemsOf(state); ++view) {
        const VQTIView_var next = drawing.AddView(sheet, DrwViewType::Left);
        next->SetReferenceView(last);
        next->GetMakeUp()->SetPosition(last->GetMakeUp()->GetPosition() + VQTMathVector2D{10, 0});
        VQTIDbiViewPositioningLink_var(next)->Link();
        last = next;
    }
    const double before = last->GetMakeUp()->GetPosition().x;
    for (auto _ : state) {
        sheet->SetProjectionMethod(sheet->GetProjectionMethod() == ProjectionMethod::FirstAngle
                                       ? ProjectionMethod::ThirdAngle
                                       : ProjectionMethod::FirstAngle);
    }
    Require(state, std::abs(last->GetMakeUp()->GetPosition().x) == before);
}

/// One line goes, with the constraint that ties it, from a shown sketch where every line has one.
void RemoveTiedLine(State& state)
{
    for (auto _ : state) {
        Components components;
        const VQTISketch_var sketch = components.MainView();
        std::vector<VQTBaseUnknown_var> lines;
        for (int count = 0; count < InstancesOf(state); ++count) {
            lines.push_back(sketch->AddGeometry(vqt::Segment2D{{0, 1.0 * count}, {10, 1.0 * count}}));
            vqt::CreateConstraint(sketch, VQT2DCstType::Horizontality, {lines.back()});
        }
        const VQTIView_var view = sketch;
        Require(state, vqt::RepOf(view->GetSheet()));
        // What is learnt once for the whole drawing is learnt at its first removal.
        LifeCycleObject_var(lines.front())->Remove();
        Require(state, vqt::RepOf(view->GetSheet()));
        Time(state, [&] {
            LifeCycleObject_var(lines[lines.size() / 2])->Remove();
            Require(state, vqt::RepOf(view->GetSheet()));
        });
    }
}

/// Counts what is painted.
struct CountingPainter final : vqt::Painter {
    std::int64_t painted = 0;

    void Stroke(std::span<const VQTMathPoint2D>, const vqt::Pen&) override { ++painted; }
    void StrokeArc(const vqt::Arc2D&, const vqt::Pen&) override { ++painted; }
    void Fill(std::span<const vqt::Contour>, vqt::Rgb) override {}
    void Write(const vqt::TextRun&) override {}
};

/// A sheet of views that each show ten instances of a component that holds 1,900 instances of one of 200 lines: one
/// view paints a little less than may be painted, a hundred views a hundred times that, of which the sheet draws what
/// may be painted. The views are filled on their own and then put on the sheet, which takes them whatever they unfold
/// to.
void PaintSheet(State& state)
{
    constexpr int kLines = 200;
    constexpr int kNested = 1'900;
    constexpr int kEach = 10;
    const int views = static_cast<int>(state.range());
    for (auto _ : state) {
        Components components;
        const VQTI2DDetail_var lines = components.Add();
        for (int count = 0; count < kLines; ++count)
            VQTISketch_var(lines)->AddGeometry(vqt::Segment2D{{0, 0.01 * count}, {1, 0.01 * count}});
        const VQTI2DDetail_var crowd = components.Add();
        for (int count = 0; count < kNested; ++count) Require(state, lines->Instantiate(crowd));
        const VQTISheet_var sheet = components.MainView()->GetSheet();
        for (int view = 0; view < views; ++view) {
            const VQTIDftViewMakeUp_var makeUp = components.CreateView();
            for (int count = 0; count < kEach; ++count) Require(state, crowd->Instantiate(makeUp->GetView()));
            Require(state, sheet->AddView(makeUp) == S_OK);
        }
        VQTRep* const shown = vqt::RepOf(sheet);
        CountingPainter painter;
        Time(state, [&] { vqt::Paint(*shown, painter); });
        const std::int64_t unfolded = std::int64_t{kLines} * kNested * kEach * views;
        Require(state, painter.painted == std::min(unfolded, vqt::kMaxPaintedElements));
        // The sheet says once that it is not drawn in full.
        Require(state, vqt::TakeSystemLog().size() == (unfolded > vqt::kMaxPaintedElements ? 1U : 0U));
    }
}

/// For work that takes far longer to prepare than to time.
void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Floor)->Apply(Once)->Arg(kMany);
BENCHMARK(Convert)->Apply(Once)->Arg(kMany);
BENCHMARK(Export)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(Open)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(SaveLinked)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(SaveAmongOpen)->Apply(Once)->Arg(100)->Arg(1'000);
BENCHMARK(BuildReps)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(Update)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(SheetStatus)->Arg(kFew)->Arg(kMany);
BENCHMARK(UpdateUpToDate)->Arg(kFew)->Arg(kMany);
BENCHMARK(ViewStatus)->Arg(0)->Arg(1)->Arg(3);
BENCHMARK(ContextualMenu)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(Delete)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(ViewBounds)->Apply(Once)->Arg(kFew)->Arg(kMany);
BENCHMARK(SheetBounds)->Apply(Once)->Arg(kMany);
BENCHMARK(MoveAlignedChain)->Arg(100)->Arg(1'000);
BENCHMARK(MakeInstances)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(FillComponent)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(DrawInComponent)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(RemoveTiedLine)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(PaintSheet)->Apply(Once)->Arg(1)->Arg(100);
BENCHMARK(MoveLoneView)->Arg(100)->Arg(1'000);
BENCHMARK(MoveEachView)->Arg(100)->Arg(1'000);
BENCHMARK(NameViews)->Apply(Once)->Arg(300)->Arg(3'000);
BENCHMARK(NameSheets)->Apply(Once)->Arg(300)->Arg(3'000);
BENCHMARK(NameTexts)->Apply(Once)->Arg(300)->Arg(3'000);
BENCHMARK(PlaceNewViews)->Apply(Once)->Arg(300)->Arg(3'000);
BENCHMARK(BuildChainByScript)->Apply(Once)->Arg(300)->Arg(3'000);
BENCHMARK(ReadViews)->Arg(300)->Arg(3'000);
BENCHMARK(FindViewsByName)->Arg(1'000)->Arg(10'000);
BENCHMARK(ReadSheets)->Arg(300)->Arg(3'000);
BENCHMARK(ReadTexts)->Arg(300)->Arg(3'000);
BENCHMARK(ReadDimensions)->Arg(300)->Arg(3'000);
BENCHMARK(ReadComponents)->Arg(300)->Arg(3'000);
BENCHMARK(FlipProjection)->Arg(100)->Arg(1'000);
BENCHMARK(Redisplay)->Iterations(50'000)->Arg(kFew)->Arg(kMany);
BENCHMARK(DeleteViews)->Apply(Once)->Arg(2'000)->Arg(20'000);
BENCHMARK(CutViews)->Apply(Once)->Arg(2'000)->Arg(20'000);
BENCHMARK(DeleteSheets)->Apply(Once)->Arg(1'000)->Arg(10'000);
BENCHMARK(DeleteComponents)->Apply(Once)->Arg(100)->Arg(1'000);
BENCHMARK(FillNewComponents)->Apply(Once)->Arg(10)->Arg(100);
BENCHMARK(MoveIntoComponent)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(MoveEachInItsOwnStep)->Apply(Once)->Arg(kFewInstances)->Arg(kManyInstances);
BENCHMARK(EraseAndDraw)->Arg(kFew)->Arg(kMany);
BENCHMARK(RenameAndDraw)->Arg(kFew)->Arg(kMany);
BENCHMARK(ChangeBesideAndDraw)->Arg(kFew)->Arg(kMany);
BENCHMARK(DeleteInstanceAndDraw)->Arg(kFew)->Arg(kMany);
BENCHMARK(InterfaceQuery)->Iterations(5'000'000);
BENCHMARK(CrossCast)->Iterations(5'000'000);
BENCHMARK(Startup)->Apply(Once);

} // namespace
} // namespace bench
