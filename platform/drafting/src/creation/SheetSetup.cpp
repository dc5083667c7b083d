/*
 * Sets up the standard, style and background of existing sheets, and gives access to a standard's
 * line widths. The page setup chooser keeps the standard it last showed and uses it both to fill
 * the styles and to tell listeners what was replaced. The copier lists the sheets of other open
 * drawings and moves the elements of a chosen background view into a target sheet. That copy is
 * made in full before the old elements go, so a refused element leaves the target with its own.
 */
#include "drafting/SheetSetup.h"

#include "drafting/View.h"
#include "model/Container.h"
#include "model/ModelEvents.h"
#include "model/Session.h"
#include "sketcher/Detail.h"

VQT_DEFINE_PLATFORM_CLASS(VQTStdModifiedNotification, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTStdUpgradeNotification, VQTNotification);

namespace {

/// The name of the style that was applied to a sheet, or else of the one that has the sheet's format.
VQTUnicodeString StyleNameOf(const VQTIDftSheetFormat& sheet, const vqt::Standard& standard)
{
    const std::optional<VQTDrwStdSheetFormat> format = sheet.GetFormat();
    // The list of styles must not be empty here, as its first entry answers for a sheet without a
    // format.
    if (!format) return standard.sheetStyles.front().name;
    // A style keeps its sides short side first, and a sheet gives them as it lies.
    const auto sides = [](const SheetSize& size) { return std::minmax({size.width, size.height}); };
    const auto hasFormat = [&](const vqt::SheetStyle& style) {
        // Comparing sorted sides leaves orientation out: a sheet of 420 by 297 matches a style of
        // 297 by 420.
        return sides(style.format.size) == sides(format->size);
    };

    const vqt::SheetStyle* const applied = standard.FindSheetStyle(VQTDftStandardToolbox::GetStyleName(&sheet));
    // The applied style counts only while its format still fits; for a sheet resized since, the
    // search below decides.
    if (applied && hasFormat(*applied)) return applied->name;
    const auto found = std::ranges::find_if(standard.sheetStyles, hasFormat);
    return found == standard.sheetStyles.end() ? "" : found->name;
}

} // namespace

VQTDfuDlgStdAndSheetStylePgSetup::VQTDfuDlgStdAndSheetStylePgSetup(VQTDialog* parent, VQTString name,
                                                                   VQTIDrawing* drawing)
    : VQTDbuDlgStdAndSheetStyleChooser(parent, std::move(name)), drawing_(drawing),
      upgrade_(AddAt<VQTDlgPushButton>({.row = 0, .column = 2}, "buttonUpgrade"))
{
    On(standards_, VQTDlgCombo::GetComboSelectNotification(), [this] {
        const VQTUnicodeString chosen = GetDrawingStandard().value_or("");
        // Built before the shown standard changes, because it carries both the new name and the
        // old.
        VQTStdModifiedNotification modified(chosen, shown_);
        // Picking the standard already shown refills its styles here. A different one is only
        // recorded and announced by this handler.
        if (chosen == shown_) InitializeChooserStyles(chosen);
        shown_ = chosen;
        SendNotification(this, modified);
    });
    On(upgrade_, VQTDlgPushButton::GetPushBActivateNotification(), [this] {
        VQTStdUpgradeNotification upgrade(shown_);
        SendNotification(this, upgrade);
    });
}

HRESULT VQTDfuDlgStdAndSheetStylePgSetup::InitializeChooserStandards()
{
    standards_->ClearLines();
    for (const vqt::Standard& standard : vqt::AvailableStandards()) standards_->AppendLine(standard.name);
    standards_->SetSelect(shown_);
    return standards_->GetLineCount() > 0 ? S_OK : E_FAIL;
}

HRESULT VQTDfuDlgStdAndSheetStylePgSetup::InitializeChooserStyles(const VQTUnicodeString& standard)
{
    // The shown standard changes only after the chooser has accepted the new one.
    if (FAILED(ShowChoice(standard, {}, std::nullopt))) return E_FAIL;
    shown_ = standard;
    const VQTIDftSheetFormat_var sheet = drawing_ ? drawing_.Get()->GetCurrentSheet() : nullptr;
    // The sheet's own style and orientation are shown only if the sheet uses this very standard.
    return sheet && vqt::StandardOf(sheet) == vqt::FindStandard(standard) ? SetChooserWithSheetProperties(*sheet)
                                                                          : S_OK;
}

HRESULT VQTDfuDlgStdAndSheetStylePgSetup::SetChooserWithSheetProperties(const VQTIDftSheetFormat& sheet)
{
    // This fails for an unknown standard, which keeps the dereference on the next line from
    // meeting null.
    if (FAILED(SetChooserWithUpgradedSheetProperties(sheet))) return E_FAIL;
    // If no style has the sheet's format, the selection is cleared so that none passes for the
    // sheet's own. The upgraded variant skips this step and keeps what ShowChoice selected.
    if (StyleNameOf(sheet, *vqt::FindStandard(shown_)).empty()) styles_->ClearSelect();
    return S_OK;
}

HRESULT VQTDfuDlgStdAndSheetStylePgSetup::SetChooserWithUpgradedSheetProperties(const VQTIDftSheetFormat& sheet)
{
    const vqt::Standard* const standard = vqt::FindStandard(shown_);
    if (!standard) return E_FAIL;
    const std::optional<VQTDrwStdSheetFormat> format = sheet.GetFormat();
    return ShowChoice(shown_, StyleNameOf(sheet, *standard),
                      format ? std::optional(format->orientation) : std::nullopt);
}

VQTDfuDlgBkgndViewCopier::VQTDfuDlgBkgndViewCopier(VQTDialog* parent, VQTString name, const VQTIDrawing* target)
    : VQTDlgDialog(parent, std::move(name), OkButton | CancelButton),
      choice_(Add<VQTDlgCombo>("comboSource", VQTDlgCombo::DropDown))
{
    for (const VQTDocument_var& document : VQTSession::GetPtrSession()->ListDocuments()) {
        const VQTIDrawing_var drawing = vqt::DrawingOf(document);
        if (!drawing || drawing == target) continue;
        for (const VQTISheet_var& sheet : vqt::Select<VQTISheet>(drawing->GetSheetList())) {
            choice_->AppendLine(document->DisplayName() + " - " + VQTIAlias_var(sheet)->GetAlias());
            // Sources are added in step with the combo's lines, because CopyBackgroundView uses
            // the selected line number as an index into them.
            sources_.emplace_back(sheet);
        }
    }
    choice_->SetSelect(0);

    for (const std::string_view closing :
         {GetDiaOKNotification(), GetDiaCANCELNotification(), GetWindCloseNotification()}) {
        On(this, closing, [this, closing] {
            // Cancelling and closing the window both count as cancelled; only OK does not.
            cancelled_ = closing != GetDiaOKNotification();
            // The dialog is hidden and not destroyed, which lets Reopen show it again.
            SetVisibility(vqt::Visibility::Hidden);
        });
    }
    SetVisibility(vqt::ShownIf(!sources_.empty()));
}

void VQTDfuDlgBkgndViewCopier::Reopen()
{
    // The list of sources stays as the constructor filled it; documents opened since are not
    // added.
    cancelled_ = false;
    SetVisibility(vqt::Visibility::Shown);
}

HRESULT VQTDfuDlgBkgndViewCopier::CopyBackgroundView(const VQTISheet& sheet) const
{
    const VQTISheet* const source =
        sources_.empty() ? nullptr : sources_.at(static_cast<std::size_t>(choice_->GetSelect())).Get();
    const vqt::Ref<vqt::Feature> from = source ? source->GetBackgroundView() : nullptr;
    const vqt::Ref<vqt::Feature> to = sheet.GetBackgroundView();
    if (!from || !to) return E_FAIL;
    // Collected before anything is moved in, so that the new elements are not among those removed
    // at the end.
    const auto replaced = vqt::Select<vqt::Feature>(VQTIView_var(to)->GetElements());

    // The view is copied as a whole, so that the links among its elements lead to the copies.
    const vqt::Ref<vqt::Feature> copy = &from->CopyInto(*to->GetContainer());
    const VQTListValVQTISpecObject_var elements = VQTIView_var(copy)->GetElements();
    // Elements and children arrive through different interfaces, so they are matched by identity.
    const std::set<const VQTBaseUnknown*> wanted = [&] {
        std::set<const VQTBaseUnknown*> identities;
        for (const VQTISpecObject_var& element : elements) identities.insert(element.Identity());
        return identities;
    }();
    // Each element is measured where the sheet paints it, with those taken before it and those it replaces, which go
    // only once all have been taken; if one would take the sheet past what may be painted, the sheet keeps its own.
    std::vector<vqt::Ref<vqt::Feature>> taken;
    for (const vqt::AttributeKey key : VQTISpecAttrAccess_var(copy)->ListAttrKeys()) {
        if (!std::holds_alternative<vqt::Children>(copy->GetValue(key))) continue;
        for (const vqt::Ref<vqt::Feature>& child : copy->GetFeatures(key)) {
            // A child that the view does not report as an element stays in the copy and goes with
            // it.
            if (!wanted.contains(child.Identity())) continue;
            if (!vqt::MayMoveInto(*to, *child)) {
                // Undoes the work so far; the sheet's old elements have not been touched yet.
                for (const vqt::Ref<vqt::Feature>& element : taken) element->Remove();
                copy->Remove();
                return E_FAIL;
            }
            // The same key is used in the target, so each element stays under the attribute it
            // came from.
            to->AppendChild({key}, *child);
            taken.push_back(child);
        }
    }
    for (const vqt::Ref<vqt::Feature>& element : replaced) element->Remove();
    copy->Remove();
    // Announced once, after the exchange is complete; the failing paths announce nothing.
    vqt::AnnounceModified(to);
    return S_OK;
}

std::optional<vqt::List<double>> VQTDrwGraphicStandardAccess::GetGraphicValues(const VQTIDrawing* drawing)
{
    const vqt::Standard* const standard = vqt::StandardOf(drawing);
    // No value means that there is no standard, which differs from a standard with an empty list.
    return standard ? std::optional(standard->lineWidths) : std::nullopt;
}
