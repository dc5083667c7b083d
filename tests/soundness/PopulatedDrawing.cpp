/*
 * Builds a drawing with generated views, callouts, fills, nested details, constraints and
 * dimensions, and lets tests paint, compare, export, close and reopen it. The constructor fills
 * the sheet step by step through the base fixture's members. Painted turns what the sheets paint
 * into sorted lines of text, and Differences compares two such lists, so a change shows up as
 * readable lines. CloseDrawings and Open belong together: after the first, the fixture's members
 * stand for nothing usable until the second has set them again.
 */
#include "PopulatedDrawing.h"

#include "annotation/DimensionFactory.h"
#include "dialog/Notify.h"
#include "drafting/AreaFill.h"
#include "drafting/BrokenView.h"
#include "drafting/automation/View.h"
#include "exchange/Conversion.h"
#include "glue/Application.h"
#include "model/Container.h"
#include "print/PrintDevice.h"
#include "sketcher/Constraint.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

#include <iomanip>
#include <sstream>

namespace {

using vqt::Arc2D;
using vqt::Segment2D;

// The position of an element in the list becomes its index in the definition, so the order matters
// to the caller. A dimension that cannot be created is recorded as a failure, but the building
// goes on.
void Measure(const VQTIView_var& view, VQTDrwDimType type, const std::vector<VQTBaseUnknown_var>& elements)
{
    VQTDimensionDefinition definition(type);
    for (std::size_t number = 0; number < elements.size(); ++number) {
        definition.SetDimElement(number, {elements[number], {1, 1}});
    }
    EXPECT_TRUE(VQTDrwDimFactory(view).CreateDimension(definition));
}

// The contour is a square of side 8 standing on y 0. With x 50 its corners are (50, 0), (58, 0),
// (58, 8) and (50, 8); the first is not repeated at the end.
void Fill(const VQTIView_var& view, double x, const vqt::PatternDescription& pattern)
{
    vqt::AddAreaFill(view, {{{x, 0}, {x + 8, 0}, {x + 8, 8}, {x, 8}}})->SetPattern(pattern);
}

/// A line of text for each thing painted, with the name of its sheet.
void Describe(const std::string& sheet, const RecordingPainter& painted, std::vector<std::string>& items)
{
    // Three fixed decimals keep tiny differences in computed values from making two paintings look
    // different. The casts print the colour channels as numbers even if a character type holds
    // them.
    const auto item = [&](const char* kind, vqt::Rgb colour) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(3) << sheet << ' ' << kind << " #" << int(colour.red) << ','
             << int(colour.green) << ',' << int(colour.blue);
        return text;
    };
    const auto at = [](std::ostringstream& text, VQTMathPoint2D point) {
        // Adding 0.0 turns a negative zero into a positive one. Without it the same point could
        // read "-0.000" in one painting and "0.000" in another.
        text << " (" << point.x + 0.0 << ' ' << point.y + 0.0 << ')';
    };
    for (const auto& line : painted.lines) {
        auto text = item("line", line.pen.colour);
        text << ' ' << line.pen.width;
        for (const VQTMathPoint2D point : line.points) at(text, point);
        items.push_back(text.str());
    }
    for (const auto& arc : painted.arcs) {
        auto text = item("arc", arc.pen.colour);
        at(text, arc.arc.centre);
        text << ' ' << arc.arc.radius << ' ' << arc.arc.startAngle << ' ' << arc.arc.endAngle;
        items.push_back(text.str());
    }
    for (const auto& area : painted.areas) {
        auto text = item("area", area.colour);
        // The brackets keep contours apart, so that one contour of eight points does not read like
        // two of four.
        for (const vqt::Contour& contour : area.contours) {
            text << " [";
            for (const VQTMathPoint2D point : contour) at(text, point);
            text << " ]";
        }
        items.push_back(text.str());
    }
    for (const auto& written : painted.texts) {
        auto text = item("text", written.colour);
        text << ' ' << written.text;
        at(text, written.anchor);
        text << ' ' << written.height << ' ' << written.angle;
        items.push_back(text.str());
    }
}

} // namespace

// The ASSERT macros return from their function and cannot be used in a constructor, so a failed
// save is recorded here and the building goes on.
PopulatedDrawing::PopulatedDrawing()
{
    host::StartApplication();
    SetVariable("VQTTemp", TemporaryPath());
    EXPECT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("Block.VQTPart")), S_OK);
    GiveFormat(sheet);
    AddGeneratedViews();
    AddComponents();
    AddSketch();
    Write(sheet->GetBackgroundView(), "Title");
}

void PopulatedDrawing::AddGeneratedViews()
{
    using enum DrwViewType;
    const auto add = [this](DrwViewType type, VQTMathPoint2D position) {
        const VQTIView_var view = AddGeneratedView(nullptr, type);
        view->GetMakeUp()->SetPosition(position);
        return view;
    };
    // All three views are made before the callouts below, which take both the view they are drawn
    // in and the view they lead to.
    const VQTIView_var front = add(Front, {30, 220});
    const VQTIView_var top = add(Top, {30, 120});
    const VQTIView_var section = add(Section, {170, 220});
    top->SetReferenceView(front);

    // The cutting line has a step: it runs at y 10 as far as x 50, climbs to y 30 and runs on to x
    // 108.
    vqt::CreateSectionCallout(front, section, {{-8, 10}, {50, 10}, {50, 30}, {108, 30}}, "A");
    vqt::CreateProjectionCallout(front, top, {{20, 50}, {80, 50}}, "B");
    vqt::CreateDetailCallout(front, AddDrawnView(nullptr, Detail), {Arc2D{{0, 0}, 10}}, "C");
    // This detail has a composed outline instead of a circle. The lower segment ends at (9, -5),
    // where the half circle of radius 5 about (9, 0) begins; the arc ends at (9, 5), where the
    // upper segment starts back to x 0.
    vqt::CreateDetailCallout(
        top, AddDrawnView(nullptr, Detail),
        {Segment2D{{0, -5}, {9, -5}}, Arc2D{{9, 0}, 5, -VQTPI / 2, VQTPI / 2}, Segment2D{{9, 5}, {0, -5}}}, "D");
    vqt::CreateBreakCallout(top, {1, 0}, {{{30, 0}, {30, 60}}, 0}, {{{70, 0}, {70, 60}}, -35});
    vqt::AddBreakout(front)->GetProfileSketch()->AddGeometry(Arc2D{{80, 20}, 9});
    vqt::AddClipping(section)->GetProfileSketch()->AddGeometry(Arc2D{{50, 20}, 45});
    Fill(section, 0, vqt::HatchingPattern{{vqt::HatchFamily{}}});
}

// Nests one detail in another and places the outer one in the main view, so painting has to go
// through two levels of instances. The inner one is also placed directly in the background view.
// The sheet of the first detail is handed to the second, which puts both on one sheet.
void PopulatedDrawing::AddComponents()
{
    const VQTI2DDetail_var inner = AddDetail();
    const VQTISheet_var detailSheet = VQTIView_var(inner)->GetSheet();
    const VQTI2DDetail_var outer = AddDetail(detailSheet);
    GiveFormat(detailSheet);
    VQTISketch_var(inner)->AddGeometry(Arc2D{{0, 0}, 3});
    Write(inner, "Screw");
    inner->Instantiate(outer);
    // The first two pairs are perpendicular and have length 2: a quarter turn that also doubles
    // the size, before the move to (300, 50). A length of 3 in the detail becomes 6.
    outer->Instantiate(sheet->GetMainView())->SetMatrix({{0, 2}, {-2, 0}, {300, 50}});
    inner->Instantiate(sheet->GetBackgroundView());
}

void PopulatedDrawing::AddSketch()
{
    const VQTIView_var view = AddDrawnView(nullptr, DrwViewType::Sketched);
    view->GetMakeUp()->SetPosition({170, 60});
    const VQTISketch_var sketch = view;
    // The geometry already meets the constraints set below. The lowest point of the seat is (20,
    // 0), which lies on the base and within its angles of 3.5 to 6, so the two are tangent; the
    // bore shares its centre; the point at x 50 lies on the base's line, beyond its end at x 40.
    const VQTBaseUnknown_var base = sketch->AddGeometry(Segment2D{{0, 0}, {40, 0}});
    const VQTBaseUnknown_var side = sketch->AddGeometry(Segment2D{{0, 0}, {0, 30}});
    const VQTBaseUnknown_var bore = sketch->AddGeometry(Arc2D{{20, 8}, 4});
    const VQTBaseUnknown_var seat = sketch->AddGeometry(Arc2D{{20, 8}, 8, 3.5, 6});
    const VQTBaseUnknown_var point = sketch->AddGeometry(VQTMathPoint2D{50, 0});
    const VQTBaseUnknown_var outline = sketch->AddGeometry(vqt::Polyline2D{{{0, 30}, {40, 30}, {40, 0}}});

    using enum VQT2DCstType;
    vqt::CreateConstraint(view, Horizontality, {base});
    vqt::CreateConstraint(view, Perpendicularity, {base, side});
    vqt::CreateConstraint(view, Concentricity, {bore, seat});
    vqt::CreateConstraint(view, Tangency, {base, seat});
    vqt::CreateConstraint(view, On, {base, point});
    vqt::CreateHybridConstraint(view, Fix, {side});
    vqt::CreateFixTogether(view, {base, outline});

    Measure(view, VQTDrwDimType::Length, {base});
    Measure(view, VQTDrwDimType::Angle, {base, side});
    Measure(view, VQTDrwDimType::Diameter, {bore});

    Fill(view, 50, vqt::DottingPattern{});
    // The three corners lie on the bore's circle, each 4 away from its centre (20, 8), which is
    // why the bore can be named as the support.
    const VQTIDrawShape_var disc = vqt::AddAreaFill(view, {{{16, 8}, {20, 4}, {24, 8}}});
    disc->SetPattern(vqt::ColouringPattern{});
    VQTIDrwAreaFill_var(disc)->AddSupportGeometry(bore);
    Write(view, "Shim");
    // Constraint symbols show in the active view only.
    sheet->SetCurrentView(view);
}

// A snapshot of references: features made later are not in it, and one deleted later can still be
// asked whether it is null.
std::vector<vqt::Ref<vqt::Feature>> PopulatedDrawing::Features() const
{
    std::vector<vqt::Ref<vqt::Feature>> features;
    for (const vqt::Container* container : document->ListContainers()) {
        for (vqt::Feature* feature : container->GetFeatures()) features.emplace_back(feature);
    }
    return features;
}

void PopulatedDrawing::CloseDrawings()
{
    // Documents that do not answer to this interface stay open.
    for (const VQTDocument_var& open : vqt::List(session.ListDocuments())) {
        if (vqt::Answers<VQTIDataObject>(open)) session.Remove(*open);
    }
    // These would otherwise still point to what went with the drawings. The members document,
    // drawing and sheet are left as they are, so call Open before using them again.
    editor = nullptr;
    window = nullptr;
    vqt::Idle();
}

bool PopulatedDrawing::Open(const std::filesystem::path& file)
{
    if (FAILED(session.Open(file, document))) {
        EXPECT_FALSE(session.TakeErrors().empty()) << "The file was refused without a reason.";
        return false;
    }
    drawing = vqt::DrawingOf(document);
    // A file can be opened and still hold no drawing. Its document is removed again, so that a
    // refusal leaves nothing open.
    if (!drawing) {
        session.Remove(*document);
        return false;
    }
    sheet = drawing->GetCurrentSheet();
    editor = OpenEditor(document);
    return true;
}

// The place is fixed at (5, -10), so two texts written to one view lie on top of each other.
void PopulatedDrawing::Write(const IUnknown* view, const VQTUnicodeString& content)
{
    OVRINDrawingTexts_var texts;
    OVRINDrawingText_var text;
    OVRINDrawingView_var(view)->get_Texts(texts);
    EXPECT_EQ(texts->Add(content, 5, -10, text), S_OK);
}

void PopulatedDrawing::Display(const IUnknown* sheet)
{
    // The painter does its work while it is constructed and is dropped at once; running the
    // painting code is the whole point.
    RecordingPainter{vqt::RepOf(sheet)};
}

std::vector<std::string> PopulatedDrawing::Painted() const
{
    std::vector<std::string> items;
    for (const VQTISheet* each : vqt::Select<VQTISheet>(drawing->GetSheetList()))
        Describe(AliasOf(each), RecordingPainter(vqt::RepOf(each)), items);
    // Differences needs sorted input, because std::ranges::set_difference walks both lists in
    // step.
    std::ranges::sort(items);
    return items;
}

// Repeated lines count: one painted twice before and once after is listed once as only before.
std::string PopulatedDrawing::Differences(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::vector<std::string> onlyBefore;
    std::vector<std::string> onlyAfter;
    std::ranges::set_difference(before, after, std::back_inserter(onlyBefore));
    std::ranges::set_difference(after, before, std::back_inserter(onlyAfter));
    if (onlyBefore.empty() && onlyAfter.empty()) return "";
    return "only before: " + testing::PrintToString(onlyBefore) + "\nonly after: " + testing::PrintToString(onlyAfter);
}

void PopulatedDrawing::Export(const std::filesystem::path& file) const
{
    const VQTSaveAsTarget target{file};
    // The file must have an extension, since substr(1) throws on an empty string; ".pdf" becomes
    // "pdf". The outcome is not checked here, so callers look at the session's errors and the log.
    VQTIDataObject_var(document)->ConvertTo(file.extension().string().substr(1), &target);
}

void PopulatedDrawing::DismissMessages()
{
    vqt::TakeShownBoxes();
    vqt::TakePrintJobs();
    // The messages are asked for before the log is taken, so that whatever is logged while a text
    // is looked up is still checked below.
    for (const VQTSaveLoadError& error : session.TakeErrors()) error.GetNLSMessage();
    for (const std::string& entry : TakeLog()) {
        EXPECT_THAT(entry, testing::Not(testing::HasSubstr("has no text")));
        if (std::getenv("SOUNDNESS_TRACE")) std::cerr << "  logged: " << entry << '\n';
    }
}
