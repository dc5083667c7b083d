/*
 * Exposes the sheets of a drawing to automation: the collection that creates, finds and removes
 * them, and each sheet's format, scale, projection method, print area and page setup. The adapters
 * hold no state of their own here, but query the underlying object for a model interface on each
 * call and answer E_FAIL where it is lacking. Paper properties share one path: Format reads the
 * format with its sides turned to match its orientation, a setter changes part of it, and
 * SetFormat writes it back and announces the change. Setters therefore rely on the next read to
 * turn the sides.
 */
#include "drafting/automation/SheetAdapters.h"

#include "automation/PageSetupImpl.h"
#include "drafting/DrawingEditor.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ElementQueries.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/NewDrawing.h"
#include "drafting/Standards.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/PageSetup.h"
#include "drafting/automation/ViewAdapters.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "math/Finite.h"
#include "model/Document.h"
#include "print/PrintParameters.h"
#include "runtime/Dictionary.h"
#include "runtime/Log.h"

VQT_DEFINE_PLATFORM_CLASS(VQTVBSheetsAdapter, VQTBaseCollection);
VQT_DEFINE_PLATFORM_CLASS(VQTDrawingSheetsAdapter, VQTVBSheetsAdapter);
VQT_DEFINE_PLATFORM_CLASS(VQTVBSheetAdapter, VQTBaseObject);

namespace {

constexpr const char* kUserFormatName = "User";

/// The size that the format's name names, where its sides agree; or else the size of its sides.
VqtPaperSize PaperSizeOf(const VQTDrwStdSheetFormat& format)
{
    // The name decides before the sides do: a format named User that measures 210 by 297 is still
    // reported as User, not as the paper with those sides.
    if (format.name == kUserFormatName) return VqtPaperSize::User;
    const auto [width, height] = format.size;
    return vqt::PaperSizeOf(width, height, VQTDftFormatToolbox::GetPaperSizeFromFormatName(format.name));
}

/// The name of the standard's format of that size, if it has one; or else the paper's own.
VQTUnicodeString PaperNameIn(const vqt::Standard* standard, const vqt::PaperFormat& paper)
{
    if (standard) {
        for (const vqt::SheetStyle& style : standard->sheetStyles) {
            // The first match wins, so the order of the standard's sheet styles matters where two
            // of them have the same size.
            if (PaperSizeOf(style.format) == paper.size) return style.format.name;
        }
    }
    return VQTUnicodeString(paper.name);
}

HRESULT NameAndHandOut(const VQTISheet_var& created, const BSTR& name, OVRINDrawingSheet_var& sheet)
{
    // The sheet already belongs to the drawing at this point. With automatic naming, or on a sheet
    // that has no alias, it keeps the name that it was created with.
    if (const VQTIAlias_var alias = created; alias && name != kAutomaticNaming) alias->SetAlias(name);
    return vqt::HandOut(created, sheet);
}

/// A 2D layout gets its sheets from the platform.
class LayoutSheets final : public vqt::AutomationCollection<OVRINDrawingSheets, VQTDrawingSheetsAdapter> {
    using Body = VQTDrawingSheetsAdapter;

public:
    // These forward to the adapter, whose Add and AddDetail come back through the virtual
    // DoCreateSheet and DoCreateDetailSheet below, so only the creation itself is particular to a
    // layout.
    HRESULT Add(const BSTR& name, OVRINDrawingSheet_var& sheet) override { return Body::Add(name, sheet); }
    HRESULT AddDetail(const BSTR& name, OVRINDrawingSheet_var& sheet) override { return Body::AddDetail(name, sheet); }
    HRESULT get_ActiveSheet(OVRINDrawingSheet_var& sheet) override { return Body::get_ActiveSheet(sheet); }
    HRESULT Remove(const VARIANT& index) override { return Body::Remove(index); }
    HRESULT Item(const VARIANT& index, OVRINDrawingSheet_var& sheet) override { return Body::Item(index, sheet); }

private:
    HRESULT DoCreateSheet(VQTISheet_var& sheet) override { return Create(SheetKind::Ordinary, sheet); }
    HRESULT DoCreateDetailSheet(VQTISheet_var& sheet) override { return Create(SheetKind::Detail, sheet); }

    // Makes the sheet with the factory of the feature container that holds the layout, then adds
    // it to the drawing as the given kind. A missing factory and a factory that makes nothing both
    // give E_FAIL; otherwise the result is that of AddSheet.
    HRESULT Create(SheetKind kind, VQTISheet_var& sheet)
    {
        const VQTIDrwFactory_var factory = VQTISpecObject_var(this)->GetFeatContainer();
        sheet = factory ? factory->CreateSheet() : nullptr;
        return sheet ? VQTIDrawing_var(this)->AddSheet(sheet, kind) : E_FAIL;
    }
};

// Extends the sheet itself rather than standing for a separate object, which is why its parent is
// the same object under its sheet interface.
class PrintArea final : public vqt::AutomationObject<OVRIN2DPrintArea> {
public:
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override { return vqt::HandOutAs<OVRINDrawingSheet>(this, parent); }

    HRESULT get_ActivationState(bool& active) override
    {
        active = Area()->IsActive();
        return S_OK;
    }

    HRESULT put_ActivationState(bool active) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        // An area must be set before it can be activated. Deactivation needs none.
        if (active && !Area()->GetArea()) return E_FAIL;
        Area()->SetActive(active);
        return S_OK;
    }

    // Gives the low corner and the size, not two corners: a box from (10, 20) to (110, 70) comes
    // out as 10, 20, 100 and 50. Without an area the arguments are left untouched.
    HRESULT GetArea(double& x, double& y, double& width, double& height) override
    {
        const std::optional<VQTMathBox2D> box = Area()->GetArea();
        if (!box) return E_FAIL;
        std::tie(x, y, width, height) =
            std::tuple(box->low.x, box->low.y, box->high.x - box->low.x, box->high.y - box->low.y);
        return S_OK;
    }

    HRESULT SetArea(double x, double y, double width, double height) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        const VQTMathPoint2D high{x + width, y + height};
        // Testing the far corner covers all four numbers, because a NaN or an infinity in any of
        // them carries over into its sum, and so does a sum that overflows. The signs need their
        // own test, since a negative width can still give a finite corner.
        if (!vqt::AllFinite(high) || width <= 0 || height <= 0) return E_INVALIDARG;
        Area()->SetArea({{x, y}, high});
        return S_OK;
    }

private:
    // Converts this object to its print area interface, so the methods above work on the sheet's
    // own data.
    VQTIDft2DPrintArea_var Area() const { return this; }
};

/// The page setup of a drawing's window is that of the sheet that it shows.
class DrawingWindow final : public vqt::AutomationObject<OVRINWindow> {
public:
    HRESULT get_PageSetup(OVRINPageSetup_var& pageSetup) override
    {
        // A window without an editor is treated like one without a drawing.
        const VQTFrmEditor* const editor = vqt::As<VQTFrmWindow>(GetImpl())->GetEditor();
        const VQTIDrawing_var drawing = editor ? vqt::DrawingOf(editor->GetDocument()) : nullptr;
        // Without a sheet, the parameters would pass for the session's defaults and keep nothing.
        if (!drawing) {
            VQTSysLogError(std::string(OVRINWindow::ClassName()) + "::get_PageSetup FAILED: its drawing was closed\n");
            return E_FAIL;
        }
        return vqt::HandOut(vqt::PageSetupOf(drawing->GetCurrentSheet()), pageSetup);
    }
};

const vqt::ExtensionOf<DrawingWindow> kDrawingWindow{VQTGraphAndDrwWindow::ClassName()};
const vqt::ExtensionOf<PrintArea> kPrintArea(vqt::kSheetTypes);
const vqt::ExtensionOf<LayoutSheets> kLayoutSheets{"LayoutPLQ"};

} // namespace

// An object that is not a drawing gives a null list rather than an error.
VQTListValVQTBaseUnknown_var VQTVBSheetsAdapter::ListElements() const
{
    const VQTIDrawing_var drawing = this;
    return drawing ? vqt::Select<VQTBaseUnknown>(drawing->GetSheetList()) : VQTListValVQTBaseUnknown_var{};
}

IID VQTVBSheetsAdapter::GetParentIID() const
{
    return OVRINDrawingDrawing::ClassId();
}

// Refuses to remove the last ordinary sheet. With one ordinary sheet and two detail sheets, either
// detail sheet may go but the ordinary one may not, since detail sheets do not count as remaining.
HRESULT VQTVBSheetsAdapter::Remove(const VARIANT& index)
{
    const VQTISheet_var sheet = FindElement(index);
    if (!sheet) return E_FAIL;
    const auto remains = [&](const VQTISheet_var& other) { return other != sheet && !other->IsDetail(); };
    // The list is searched only for an ordinary sheet, as removing a detail sheet cannot leave the
    // drawing without one.
    if (!sheet->IsDetail() && std::ranges::none_of(vqt::Select<VQTISheet>(ListElements()), remains)) return E_FAIL;
    return VQTDftModelToolbox::DeleteSpec(sheet);
}

// Describes, for the journal, how to reach a sheet from this collection: a call of Item with the
// sheet's present position, whose result is the child. The position holds only as long as the
// sheets before it stay in place.
VQTICallTrac2_var VQTVBSheetsAdapter::GiveTrace(VQTBaseDispatch* child)
{
    const int position = child && child->IsAKindOf(OVRINDrawingSheet::ClassName()) ? ListElements().Locate(child) : 0;
    // Positions start at 1, so 0 stands both for a child that is not a sheet and for a sheet that
    // is not in this collection.
    if (position == 0) return nullptr;

    VQTICallTrac2_var call = GenTrac();
    call->SetInterfaceName(OVRINDrawingSheets::ClassName());
    call->SetMethodName("Item", VQTICallTrac2::MemberKind::Method);
    call->AddArgument(position);
    call->SetObject(OVRINDrawingSheets_var(this));
    call->SetResult(child);
    return call;
}

// The derived class decides how a sheet is made; naming it and handing it out are common to all.
// If creation fails, its result is passed on and the output stays as it was.
HRESULT VQTDrawingSheetsAdapter::Add(const BSTR& name, OVRINDrawingSheet_var& sheet)
{
    VQTISheet_var created;
    const HRESULT result = DoCreateSheet(created);
    return FAILED(result) ? result : NameAndHandOut(created, name, sheet);
}

HRESULT VQTDrawingSheetsAdapter::AddDetail(const BSTR& name, OVRINDrawingSheet_var& sheet)
{
    VQTISheet_var created;
    const HRESULT result = DoCreateDetailSheet(created);
    return FAILED(result) ? result : NameAndHandOut(created, name, sheet);
}

HRESULT VQTDrawingSheetsAdapter::get_ActiveSheet(OVRINDrawingSheet_var& sheet)
{
    const VQTIDrawing_var drawing = this;
    // A drawing without a current sheet fails in the same way as an object that is not a drawing.
    const VQTISheet_var current = drawing ? drawing->GetCurrentSheet() : nullptr;
    return current ? vqt::HandOut(current, sheet) : E_FAIL;
}

HRESULT VQTVBSheetAdapter::get_Parent(VQTBaseDispatch_var& parent)
{
    const VQTISheet_var sheet = this;
    // GetParentIID is asked for the interface, so a derived adapter can present the same drawing
    // under another one.
    return sheet ? vqt::HandOutAs(GetParentIID(), sheet->GetDrawing(), parent) : E_FAIL;
}

// Makes the sheet current in the model first, and then brings the workshop of its editor in line.
// A sheet that no editor shows is still activated, and the call succeeds.
HRESULT VQTVBSheetAdapter::Activate()
{
    const VQTISheet_var sheet = this;
    const VQTIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
    if (!drawing || FAILED(drawing->SetCurrentSheet(sheet))) return E_FAIL;
    if (VQTFrmEditor* const editor = vqt::FindEditorOf(this))
        VQTDftEditorToolbox::LaunchUpdateWorkshopCmd(drawing, editor);
    return S_OK;
}

HRESULT VQTVBSheetAdapter::IsDetail(bool& isDetail)
{
    const VQTISheet_var sheet = this;
    if (!sheet) return E_FAIL;
    isDetail = sheet->IsDetail();
    return S_OK;
}

HRESULT VQTVBSheetAdapter::get_PageSetup(OVRINDrawingPageSetup_var& pageSetup)
{
    return vqt::HandOut(vqt::PageSetupOf(this), pageSetup);
}

HRESULT VQTVBSheetAdapter::get_PrintArea(OVRIN2DPrintArea_var& area)
{
    // The area is the sheet itself under another interface, so the sheet must support print areas
    // before it is handed out.
    return vqt::Answers<VQTIDft2DPrintArea>(this) ? vqt::HandOut(this, area) : E_FAIL;
}

// The one place where the paper properties are read. A sheet without a format of its own gets the
// default one, and the result is empty only if the sheet has no format interface or there is no
// default either.
std::optional<VQTDrwStdSheetFormat> VQTVBSheetAdapter::Format() const
{
    const VQTIDftSheetFormat_var sheet = this;
    if (!sheet) return std::nullopt;
    std::optional<VQTDrwStdSheetFormat> format = sheet->GetFormat();
    if (!format) format = VQTDfsFormatManagementToolbox::GetDefaultFormatForSheet(this);
    // Afterwards the width exceeds the height exactly when the orientation is landscape, square
    // sheets apart. Sides of 210 by 297 with a landscape orientation are returned as 297 by 210.
    // For a square the swap changes nothing.
    if (format && (format->size.width > format->size.height) != (format->orientation == SheetOrientation::Landscape)) {
        std::swap(format->size.width, format->size.height);
    }
    return format;
}

// Callers must have had a result from Format first, which proves that the sheet has the interface
// used here. The display is told of the change only if the format was accepted.
HRESULT VQTVBSheetAdapter::SetFormat(const VQTDrwStdSheetFormat& format)
{
    const HRESULT result = VQTIDftSheetFormat_var(this)->SetFormat(format);
    if (SUCCEEDED(result)) VQTDfsVisuEventsToolbox::DispatchModify(this);
    return result;
}

// Sets one side, chosen by a pointer to member, and keeps the other. The name is found anew from
// both sides, and becomes the user format's if no known paper has them.
HRESULT VQTVBSheetAdapter::Resize(double SheetSize::*side, double length)
{
    std::optional<VQTDrwStdSheetFormat> format = Format();
    if (!format) return E_FAIL;
    SheetSize& size = format->size;
    size.*side = length;
    const vqt::PaperFormat* const paper = vqt::FindPaperFormat(vqt::PaperSizeOf(size.width, size.height));
    // The orientation has to follow the new sides, or the next read would swap them back. Widening
    // a portrait sheet of 210 by 297 to 420 gives 420 by 297, which is stored as landscape; left
    // as portrait, it would be read as 297 by 420. Equal sides count as portrait.
    return SetFormat({paper ? PaperNameIn(vqt::StandardOf(this), *paper) : kUserFormatName, size,
                      size.width > size.height ? SheetOrientation::Landscape : SheetOrientation::Portrait});
}

HRESULT VQTVBSheetAdapter::get_PaperSize(VqtPaperSize& size)
{
    const auto format = Format();
    if (!format) return E_FAIL;
    size = PaperSizeOf(*format);
    return S_OK;
}

HRESULT VQTVBSheetAdapter::put_PaperSize(VqtPaperSize size)
{
    const auto format = Format();
    if (!format) return E_FAIL;
    // Choosing the user size changes only the name; the sheet keeps its present sides and
    // orientation as the starting point for later changes.
    if (size == VqtPaperSize::User) return SetFormat({kUserFormatName, format->size, format->orientation});

    const vqt::PaperFormat* const paper = vqt::FindPaperFormat(size);
    if (!paper) return E_INVALIDARG;
    // The sides go in as the paper table has them, even if they disagree with the orientation kept
    // from the sheet. Format turns them on reading: paper of 210 by 297 on a landscape sheet reads
    // as 297 by 210.
    return SetFormat({PaperNameIn(vqt::StandardOf(this), *paper), {paper->width, paper->height}, format->orientation});
}

HRESULT VQTVBSheetAdapter::get_PaperName(BSTR& name)
{
    const auto format = Format();
    if (!format) return E_FAIL;
    name = format->name;
    return S_OK;
}

HRESULT VQTVBSheetAdapter::put_PaperName(const BSTR& name)
{
    // The user format has no entry to look up, so it must be dealt with before the searches below.
    if (name == kUserFormatName) return put_PaperSize(VqtPaperSize::User);
    const vqt::Standard* const standard = vqt::StandardOf(this);
    // The standard's own formats take precedence over the general table, which is searched only if
    // the standard is missing or does not know the name.
    const VQTDrwStdSheetFormat* const ofStandard = standard ? standard->FindSheetFormat(name) : nullptr;
    const vqt::PaperFormat* const paper = ofStandard ? nullptr : vqt::FindPaperFormat(name);
    // From here on exactly one of the two is set, which the choice of the sides below depends on.
    if (!ofStandard && !paper) return E_INVALIDARG;
    const auto format = Format();
    if (!format) return E_FAIL;
    // A name of the general table is kept as given, even where the standard names that size otherwise.
    const SheetSize sides = ofStandard ? ofStandard->size : SheetSize{paper->width, paper->height};
    return SetFormat({name, sides, format->orientation});
}

HRESULT VQTVBSheetAdapter::get_Orientation(VqtPaperOrientation& orientation)
{
    const auto format = Format();
    if (!format) return E_FAIL;
    const bool landscape = format->orientation == SheetOrientation::Landscape;
    orientation = landscape ? VqtPaperOrientation::Landscape : VqtPaperOrientation::Portrait;
    return S_OK;
}

// Changes the orientation alone. The sides stay as they were, and Format swaps them when next
// read, so a portrait sheet of 210 by 297 made landscape then has a width of 297.
HRESULT VQTVBSheetAdapter::put_Orientation(VqtPaperOrientation orientation)
{
    const bool landscape = orientation == VqtPaperOrientation::Landscape;
    // Refuses values outside the enumeration, which a script can pass as plain numbers, instead of
    // taking them for portrait.
    if (!landscape && orientation != VqtPaperOrientation::Portrait) return E_INVALIDARG;
    const auto format = Format();
    if (!format) return E_FAIL;
    return SetFormat(
        {format->name, format->size, landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait});
}

HRESULT VQTVBSheetAdapter::get_ProjectionMethod(VqtSheetProjectionMethod& method)
{
    const VQTISheet_var sheet = this;
    if (!sheet) return E_FAIL;
    // Whatever is not third angle is reported as first angle.
    const bool third = sheet->GetProjectionMethod() == ProjectionMethod::ThirdAngle;
    method = third ? VqtSheetProjectionMethod::ThirdAngle : VqtSheetProjectionMethod::FirstAngle;
    return S_OK;
}

HRESULT VQTVBSheetAdapter::put_ProjectionMethod(VqtSheetProjectionMethod method)
{
    const bool third = method == VqtSheetProjectionMethod::ThirdAngle;
    // The setter is stricter than the getter: a value that is neither of the two is refused before
    // the sheet is touched.
    if (!third && method != VqtSheetProjectionMethod::FirstAngle) return E_INVALIDARG;
    const VQTISheet_var sheet = this;
    if (!sheet) return E_FAIL;
    sheet->SetProjectionMethod(third ? ProjectionMethod::ThirdAngle : ProjectionMethod::FirstAngle);
    return S_OK;
}

// The width is that of the sheet as oriented, so it changes with the orientation even though the
// paper stays the same.
HRESULT VQTVBSheetAdapter::DoHelper_GetPaperWidth(double& width) const
{
    const auto format = Format();
    if (!format) return E_FAIL;
    width = format->size.width;
    return S_OK;
}

HRESULT VQTVBSheetAdapter::DoHelper_SetPaperWidth(double width)
{
    return Resize(&SheetSize::width, width);
}

HRESULT VQTVBSheetAdapter::DoHelper_GetPaperHeight(double& height) const
{
    const auto format = Format();
    if (!format) return E_FAIL;
    height = format->size.height;
    return S_OK;
}

// As with the width, this may change the sheet's name and orientation too: a height of 100 on a
// sheet 210 wide makes it landscape.
HRESULT VQTVBSheetAdapter::DoHelper_SetPaperHeight(double height)
{
    return Resize(&SheetSize::height, height);
}

HRESULT VQTVBSheetAdapter::DoHelper_getScale(double& scale) const
{
    const VQTISheet_var sheet = this;
    if (!sheet) return E_FAIL;
    scale = sheet->GetScale();
    return S_OK;
}

HRESULT VQTVBSheetAdapter::DoHelper_putScale(double scale)
{
    const VQTISheet_var sheet = this;
    // The scale is not checked here; the sheet's own result is what the caller gets.
    return sheet ? sheet->SetScale(scale) : E_FAIL;
}

// Signals through the given view, not through this sheet, that its converter is outdated.
void VQTVBSheetAdapter::UpdateConverter(VQTIView* view)
{
    vqt::RaiseEvent(view, vqt::kConverterOutdated);
}
