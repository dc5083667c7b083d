/*
 * Makes a drawing show a changed group of settings. The refreshes that concern views go from the
 * drawing to its sheets, then to all views or just the current one of each sheet, and send
 * notifications to the elements found there. The Expecting helpers report an object of the wrong
 * type and carry on, so one bad element does not stop the rest. Parameters that visus share are
 * reloaded before the notifications that rely on them.
 */
#include "SettingRefresh.h"

#include "annotation/Dimension.h"
#include "constraints/VQTDrwConstraintVisu.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/StatusColours.h"
#include "drafting/ViewVisu.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "runtime/Log.h"
#include "runtime/Settings.h"
#include "sketcher/Constraint.h"
#include "sketcher/Detail.h"
#include "sketcher/ElementProperties.h"
#include "sketcher/Sketch.h"

#include <ranges>

using vqt::AssertionFailed;

namespace {

using Features = VQTListValVQTISpecObject_var;

/// The objects that answer `T`. Each of the others is reported.
template <class T>
vqt::List<vqt::Ref<T>> Expecting(const Features& objects, std::string_view complaint,
                                 vqt::Assertion kind = vqt::Assertion::Plain)
{
    // Keeps the order of the input but may be shorter, even empty, so positions in the two lists
    // need not match.
    vqt::List<vqt::Ref<T>> answering;
    for (const VQTISpecObject_var& object : objects) {
        if (const vqt::Ref<T> answer = object) {
            answering.Append(answer);
        } else {
            AssertionFailed(kind, complaint);
        }
    }
    return answering;
}

template <class T>
vqt::List<vqt::Ref<T>> ExpectingHandlers(const Features& objects)
{
    return Expecting<T>(objects, "NULL handler", vqt::Assertion::OnPointer);
}

// Null, or an object that is not a drawing, is reported once and gives an empty list, so loops
// over the sheets need no check of their own.
vqt::List<VQTISheet_var> SheetsOf(const VQTIDrawing_var& drawing)
{
    if (drawing) return Expecting<VQTISheet>(drawing->GetSheetList(), "not a Sheet");
    AssertionFailed("not a VQTIDrawing");
    return {};
}

Features GetAllViews(const IUnknown* drawing)
{
    Features views;
    for (const VQTISheet_var& sheet : SheetsOf(drawing)) views.AppendAll(sheet->GetViewList());
    return views;
}

// Gives at most one view per sheet: of three sheets, one without a current view, two views are
// returned and one assertion is raised.
Features GetActiveViews(const IUnknown* drawing)
{
    Features views;
    for (const VQTISheet_var& sheet : SheetsOf(drawing)) {
        if (const VQTIView_var view = sheet->GetCurrentView()) {
            views.Append(view);
        } else {
            AssertionFailed("NO Activ View");
        }
    }
    return views;
}

template <class T>
vqt::List<vqt::Ref<T>> DescendantsOf(const VQTIDescendants& view)
{
    return vqt::Select<T>(view.GetAllChildren(T::ClassId()));
}

template <class Notification = VQTModify>
void Send(const IUnknown* element, const IID& iid = CLSID_VQTBaseUnknown)
{
    Notification notification(element, iid);
    VQTDfsVisuEventsToolbox::DispatchNotification(element, notification);
}

/// Dimensional constraints have no symbol.
bool HasSymbol(VQT2DCstType type)
{
    // An unknown type is reported and then treated as having no symbol, because only Geometric
    // passes.
    const VQT2DCstGenericType generic = Get2DCstGenericType(type);
    if (generic == VQT2DCstGenericType::Unknown) AssertionFailed(" Unknown cst type");
    return generic == VQT2DCstGenericType::Geometric;
}

// An element that answers both constraint interfaces needs a symbol from only one of them; the
// clash is reported only if the first has already given one. An element that answers neither can
// still qualify through VQTI2DFixTogether.
bool HasSymbol(const VQTISpecObject_var& element)
{
    const VQTI2DConstraint_var constraint = element;
    bool hasSymbol = constraint && HasSymbol(constraint->GetConstraintType());
    if (const VQTI2DHybConstraint_var hybrid = element) {
        if (hasSymbol) AssertionFailed(" CST cannot be VQTI2DConstraint and VQTI2DHybConstraint");
        if (const std::optional<VQT2DCstType> type = hybrid->GetConstraintType()) {
            hasSymbol |= HasSymbol(*type);
        } else {
            AssertionFailed("2DHybConstraint without cst type");
        }
    }
    return hasSymbol || vqt::Answers<VQTI2DFixTogether>(element);
}

constexpr std::string_view kNoFeature = " List of VQTISpecObject_var";

void RefreshConstraintList(const Features& constraints)
{
    // The entries are VQTISpecObject handles already, so this pass merely reports and drops the
    // null ones.
    for (const VQTISpecObject_var& constraint : Expecting<VQTISpecObject>(constraints, kNoFeature)) {
        if (HasSymbol(constraint)) VQTDfsVisuEventsToolbox::DispatchModify(constraint);
    }
}

void RefreshDittos(const Features& dittos)
{
    for (const VQTISpecObject_var& ditto : Expecting<VQTISpecObject>(dittos, kNoFeature))
        VQTDfsVisuEventsToolbox::DispatchModify(ditto);
}

void DispatchDimensionColorStatus(const Features& dimensions)
{
    for (const auto& dimension : ExpectingHandlers<VQTIDrwDimDimension>(dimensions))
        Send<VQTDrwDimColorStatusNotif>(dimension);
}

bool HasColourOfItsOwn(const VQTI2DProperties& element)
{
    unsigned char flags = 0;
    ElementUse use{};
    // If either query fails the element is left alone, instead of being judged by the initial
    // values above.
    if (FAILED(element.GetTypeFlags(flags)) || FAILED(element.GetUse(use))) return false;
    // One reason is enough: an isolated element of standard use passes, and so does construction
    // geometry with neither flag.
    return use == ElementUse::Construction || (flags & (EltType_ISOLATED | EltType_NOMODIFY)) != 0;
}

} // namespace

void RefreshHlrFilter(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    for (const VQTIView_var& view : Expecting<VQTIView>(GetAllViews(drawing), "not a View")) {
        const VQTIDrwResult_var generation = view;
        // Both are ordinary cases, an isolated view and a view that is not generated, so they are
        // skipped without an assertion.
        if (view->IsIsolated() || !generation) continue;
        if (const VQTIHlrView_var result = generation->GetResult()) Send(result, VQTIHlrView::ClassId());
    }
}

void RefreshConstraints(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    // Read before the first dispatch, so that constraint visus redrawing in answer to it find the
    // new settings.
    VQTDrwConstraintVisu::ReadConstraintVisuSettings();
    for (const auto& view : Expecting<VQTIDescendants>(GetActiveViews(drawing), "view not a VQTIDescendants")) {
        Features constraints;
        // These are the interfaces that HasSymbol tests. A further kind of constraint has to be
        // added in both places, or it is either not collected or filtered out again.
        for (const IID& iid :
             {VQTI2DConstraint::ClassId(), VQTI2DHybConstraint::ClassId(), VQTI2DFixTogether::ClassId()})
            constraints.AppendAll(view->GetAllChildren(iid));
        RefreshConstraintList(constraints);
        RefreshDittos(view->GetAllChildren(VQTI2DDitto::ClassId()));
    }
}

void RefreshDimensionColors(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    for (const VQTIView_var& view : Expecting<VQTIView>(GetAllViews(drawing), "not a view")) {
        const auto lists = vqt::DimensionListsOf(view);
        // Views without dimensions are passed over before the parameters are reloaded, so a
        // drawing that has none never causes a reload.
        if (std::ranges::all_of(lists, &Features::IsEmpty)) continue;
        VQT2DAnnotationRep::UpdateVisuParameters();
        std::ranges::for_each(lists, DispatchDimensionColorStatus);
    }
}

void RefreshCalloutColors(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    const VQTIDbsViewsOfComponent_var component = drawing;
    VQT_REQUIRE_HANDLER_OR(component);
    Features views;
    if (FAILED(component->GetViews(views))) {
        AssertionFailed(vqt::Assertion::BoolIsFalse);
        return;
    }
    for (const VQTISpecAttrAccess_var& view : ExpectingHandlers<VQTISpecAttrAccess>(views)) {
        // Callouts are reached through the view's attributes, each of which may hold a list of
        // mixed objects. Select drops the others without a report, and a callout listed under two
        // keys is notified twice.
        for (const vqt::AttributeKey key : view->ListAttrKeys()) {
            for (const VQTIAnnCallout_var& callout : vqt::Select<VQTIAnnCallout>(view->GetListSpecObject(key)))
                Send<VQTAnnColorStatusNotif>(callout);
        }
    }
}

void RefreshFakeDimensions(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    const auto views = vqt::Select<VQTIView>(GetAllViews(drawing));
    // Runs from last to first on both levels: with views A and B, the broken annotations of B are
    // announced before those of A.
    for (const VQTIView_var& view : views | std::views::reverse) {
        const auto annotations = vqt::Select<VQTIDrwAnnBroken>(view->GetElements());
        for (const VQTIDrwAnnBroken_var& annotation : annotations | std::views::reverse) Send(annotation);
    }
}

void RefreshSpecsTree(const IUnknown*)
{
    vqt::SetBusyCursor();
    VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
}

void RefreshDiagnosticColors(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    for (const auto& view : Expecting<VQTIDescendants>(GetAllViews(drawing), "not a VQTIDescendants")) {
        for (const VQTI2DCstDiagnostic_var& element : DescendantsOf<VQTI2DCstDiagnostic>(*view)) {
            // Only elements that carry a diagnostic are announced, so the rest of the view is not
            // redrawn for a change of these colours.
            if (element->GetDiagnostic()) Send(element, VQTI2DCstDiagnostic::ClassId());
        }
    }
}

void RefreshElementColors(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    for (const auto& view : Expecting<VQTIDescendants>(GetAllViews(drawing), "view must be a VQTIDescendants")) {
        for (const VQTI2DProperties_var& element : DescendantsOf<VQTI2DProperties>(*view)) {
            if (HasColourOfItsOwn(*element)) Send(element, VQTI2DProperties::ClassId());
        }
    }
}

void RefreshViewAxes(const IUnknown* drawing)
{
    vqt::SetBusyCursor();
    // The notification goes to the axis and not to the sketch that owns it, so the view itself is
    // not announced as modified.
    for (const VQTISketch_var& sketch : Expecting<VQTISketch>(GetActiveViews(drawing), "not a VQTISketch"))
        VQTDfsVisuEventsToolbox::DispatchModify(vqt::AxisOf(sketch));
}

void RefreshBackground(const IUnknown* drawing)
{
    const VQTIDrawing_var root = drawing;
    // Unlike SheetsOf, this stays silent when the object is null or not a drawing.
    if (!root) return;
    for (const VQTISheet_var& sheet : vqt::Select<VQTISheet>(root->GetSheetList()))
        VQTDfuViewerToolbox::ApplyBackgroundColorOnViewer(sheet);
}

void UpdateForceGVSStyleHeader(const IUnknown*)
{
    VQTCommandHeader* const header = VQTCommandHeader::GetHeaderFromList("VQTDrwForceGVSStyleHdr");
    // The setting forbids while the flag allows: 0 makes the header available, and another value
    // such as 1 makes it unavailable.
    const bool allowed = vqt::ReadSetting("DraftingOptions", "DrwPreventGVS", 1) == 0;
    // The header is switched only when its state differs from the wanted one, so repeated calls
    // with the same setting change nothing.
    if (!header || header->IsAvailable() == allowed) return;
    allowed ? header->BecomeAvailable() : header->BecomeUnavailable();
}
