// The checks of `VQTDrwCCPCmdAdapter`.

#include "VQTDrwCCPCmdAdapter.h"

#include "annotation/AnnotationKinds.h"
#include "drafting/AreaFill.h"
#include "drafting/CalloutKinds.h"
#include "drafting/Sheet.h"
#include "model/Document.h"
#include "runtime/Environment.h"
#include "runtime/Log.h"
#include "runtime/Settings.h"
#include "sketcher/Detail.h"
#include "sketcher/SktEditorToolbox.h"

#include <ranges>

using vqt::Assertion;

namespace {

constexpr std::string_view kQuestionTitle = "DefaultDeleteTitle";

/// The bit of the header's word which says that the removal of a sheet may not be undoable.
constexpr unsigned kWithoutSheetUndo = 0x8;

// Cut and delete go through the same checks; the difference only selects the message keys.
bool IsDeleting()
{
    return VQTCCP_Actor::GetDeleteType() == VQTCCP_Actor::DeleteType::Delete;
}

std::string_view RefusalTitle()
{
    return IsDeleting() ? "DeleteInvalid" : "CutInvalid";
}

/// The key of the reason why an element can never be removed; empty if it can.
std::string_view WhyIrremovable(const VQTBaseUnknown& leaf)
{
    // The first match gives the reason, so the order decides for a leaf that fits several tests.
    if (leaf.IsAKindOf(vqt::kDecodedAnnotationLeafType)) return "DrwAnndDecodeLeafDelete";
    if (vqt::Answers<VQTIPlanquet>(&leaf)) return IsDeleting() ? "DeleteLayout" : "CutLayout";
    if (vqt::Answers<VQTIDrawing>(&leaf)) return "DeleteDrawing";
    if (leaf.IsAKindOf(vqt::kDressUpType)) return "DrwDressupDelete";
    return {};
}

/// Whether a 2D component of a detail sheet has an instance on another sheet.
bool HasExternalInstances(const VQTISheet& sheet)
{
    constexpr int kFirstComponent = 3; // After the main view and the background view.

    const auto views = sheet.GetViewList();
    // Filled from all views, the main and background views included, before the search starts,
    // because an instance may lie in any view of the sheet, also in one that comes later in the
    // list.
    std::set<const VQTBaseUnknown*> ownViews;
    for (const auto& view : views) ownViews.insert(view.Identity());

    // kFirstComponent counts from 1, so drop(3 - 1) passes over the first two views and begins
    // with the third.
    for (const auto& view : views | std::views::drop(kFirstComponent - 1)) {
        if (!vqt::Answers<VQTIView>(view)) vqt::AssertionFailed(Assertion::BoolIsFalse, "no VQTIView on view !");
        const VQTI2DDetail_var detail = view;
        if (!detail) continue;
        // An instance is external if its father is not one of the sheet's own views. One without a
        // father is passed over.
        for (const VQTISpecObject_var instance : detail->GetDittos()) {
            if (!instance) {
                vqt::AssertionFailed(Assertion::BoolIsFalse, "not a VQTISpecObject");
            } else if (const auto father = instance->GetFather(); father && !ownViews.contains(father.Identity())) {
                return true;
            }
        }
    }
    return false;
}

/// S_OK if the user wants to be asked about the support geometry of area fills.
HRESULT ReadAskForDelSupport()
{
    const auto ask =
        VQTSettingRepository::GetRepository("DraftingOptions")->ReadSetting<int>("VQTDrwAFAskForDelSupport");
    if (ask == 0) return S_FALSE;
    if (ask == 1) return S_OK;
    // A failed read gives no value, which equals neither 0 nor 1, so it ends here just like a
    // stored 2. CheckAreaFillSupport goes on only with S_OK and so does not ask the user in either
    // case.
    vqt::AssertionFailed(Assertion::BoolIsFalse,
                         ask ? "Unknown value for VQTDrwAFAskForDelSupport option" : "Failed to ReadSetting");
    return E_FAIL;
}

} // namespace

auto VQTDrwCCPCmdAdapter::Confirm(std::string_view messageKey) -> Verdict
{
    return Agrees(kQuestionTitle, messageKey, Panel::Choice) ? Verdict::Accept : Verdict::Refuse;
}

// The insertion tells whether the question is new and marks it as asked in one step: the first
// view with callouts brings up the question, the second is accepted without it.
auto VQTDrwCCPCmdAdapter::ConfirmOnce(Question question, std::string_view messageKey) -> Verdict
{
    // A refusal ends the run, so a question that has been asked was answered with yes.
    return asked_.insert(question).second ? Confirm(messageKey) : Verdict::Accept;
}

auto VQTDrwCCPCmdAdapter::RefuseWith(std::string_view titleKey, std::string_view messageKey) -> Verdict
{
    // Called only to show the warning; the answer does not matter.
    Agrees(titleKey, messageKey, Panel::Warning);
    return Verdict::Refuse;
}

bool VQTDrwCCPCmdAdapter::Passes(VQTPathElement& element)
{
    using Self = VQTDrwCCPCmdAdapter;
    // The checks stop at the first refusal, so their order counts: an element that can never be
    // removed is turned away before the user is asked anything about it.
    constexpr std::array kChecks{&Self::CheckInvalidElement, &Self::CheckSheet,           &Self::CheckDetailDittos,
                                 &Self::CheckView,           &Self::CheckAreaFillSupport, &Self::CheckByCCPCmdCheck,
                                 &Self::CheckElement};
    return std::ranges::all_of(kChecks, [&](auto check) { return (this->*check)(element) == Verdict::Accept; });
}

auto VQTDrwCCPCmdAdapter::CheckInvalidElement(VQTPathElement& element) -> Verdict
{
    if (!element.GetLeaf()) {
        // A path without a leaf is refused with an assertion only, as there is no message for the
        // user to read.
        vqt::AssertionFailed(Assertion::OnPointer);
        return Verdict::Refuse;
    }
    const std::string_view reason = WhyIrremovable(*element.GetLeaf());
    return reason.empty() ? Verdict::Accept : RefuseWith(RefusalTitle(), reason);
}

auto VQTDrwCCPCmdAdapter::CheckSheet(VQTPathElement& element) -> Verdict
{
    const VQTISheet_var sheet = element.GetLeaf();
    if (!sheet) return Verdict::Accept;
    const VQTIDrawing_var drawing = sheet->GetDrawing();
    VQT_REQUIRE_HANDLER_OR(drawing, Verdict::Refuse);

    // Comes before the switch is looked at, so a drawing keeps at least one sheet even when the
    // warnings are silenced.
    if (RemovesEverySheetOf(*drawing)) return RefuseWith(RefusalTitle(), "DeleteSheet");

    // Read once for the whole process; a change of the switch after the first sheet has no effect.
    static const bool silent = vqt::IsSwitchSet("DRW_DELETE_NO_WARNING_SHEET");
    if (silent) return Verdict::Accept;

    // Tests a single bit of the word: 0xA contains it, 0x4 does not.
    const bool withoutUndo = ccpType_ & kWithoutSheetUndo;
    if (sheet->IsDetail() && HasExternalInstances(*sheet)) {
        // A detail sheet with instances elsewhere needs a question even if its removal can be
        // undone. The missing undo is then told in the same message, so the user is not asked
        // twice about one sheet.
        return ConfirmOnce(Question::DetailSheets,
                           withoutUndo ? "DetailSheetsNoUndoDeleteWarning" : "DetailSheetsDeleteWarning");
    }
    return withoutUndo ? ConfirmOnce(Question::SheetUndo, "SheetDeleteUndoNotAvailableWarning") : Verdict::Accept;
}

bool VQTDrwCCPCmdAdapter::RemovesEverySheetOf(const VQTIDrawing& drawing)
{
    // The same for each selected sheet of the drawing, unless a command run during a question changed its sheets.
    const std::uint64_t version = vqt::DocumentOf(&drawing)->GetStructureVersion();
    // A new entry already carries the current version but only a placeholder as its result, so
    // fresh is needed to force the first measurement.
    const auto [found, fresh] = removesEverySheet_.try_emplace(drawing.GetImpl(), version, false);
    // References into the map's entry, so the assignments below update what later calls find.
    auto& [measuredAt, removesAll] = found->second;
    if (fresh || measuredAt != version) {
        const auto isCandidate = [this](const auto& other) { return candidateSheets_.contains(other.Identity()); };
        measuredAt = version;
        // With the sheets A and B in the drawing, candidates A and B give true, A alone gives
        // false.
        removesAll = std::ranges::all_of(drawing.GetSheetList(), isCandidate);
    }
    return removesAll;
}

auto VQTDrwCCPCmdAdapter::CheckDetailDittos(VQTPathElement& element) -> Verdict
{
    const VQTI2DDetail_var detail = element.GetLeaf();
    // Once the user has agreed, the instances of further details are not even listed.
    if (!detail || asked_.contains(Question::DetailInstances) || detail->GetDittos().IsEmpty()) {
        return Verdict::Accept;
    }
    return ConfirmOnce(Question::DetailInstances, "DetailsDeleteWarning");
}

auto VQTDrwCCPCmdAdapter::CheckView(VQTPathElement& element) -> Verdict
{
    const VQTIView_var view = element.GetLeaf();
    if (!view) return Verdict::Accept;
    if (view->GetViewType() == DrwViewType::Background || view->GetViewType() == DrwViewType::Main) {
        return RefuseWith("DeleteInvalid", "MainBackgroundViewDelete");
    }

    const auto isBreak = [](const auto& callout) { return vqt::Answers<VQTIDrwBreakViewCallout>(callout); };
    // Also true for a view without callouts, so the question comes only if at least one callout is
    // not a break.
    if (view->IsIsolated() || std::ranges::all_of(view->GetCallouts(), isBreak)) return Verdict::Accept;
    return ConfirmOnce(Question::ViewCallouts, "ViewWithCalloutDeleteWarning");
}

auto VQTDrwCCPCmdAdapter::CheckAreaFillSupport(VQTPathElement& element) -> Verdict
{
    const VQTIDrwAreaFill_var areaFill = element.GetLeaf();
    if (!areaFill || areaFill->IsIsolated()) return Verdict::Accept;

    // Empty until the first area fill that is not isolated; the result then holds for the later
    // ones too, so the user is asked at most once.
    if (!removesSupportGeometry_) {
        // The question is put only if the setting asks for it. Without it, or after a no, the
        // support geometry stays and the area fill is still accepted.
        removesSupportGeometry_ =
            ReadAskForDelSupport() == S_OK && Agrees(kQuestionTitle, "AreaFillSupportGeometryDelete", Panel::YesNo);
    }
    if (!*removesSupportGeometry_) return Verdict::Accept;

    // Geometry for which no path can be built is reported and left out; the rest is still added.
    for (const auto& geometry : VQTDrwAreaFillServices::GetListSupportGeometry(areaFill)) {
        if (const auto path = VQTSktEditorToolbox::BuildPath(geometry)) {
            accepted_->AddElement(path);
        } else {
            vqt::AssertionFailed(Assertion::BoolIsFalse, "Failed to BuildPath");
        }
    }
    return Verdict::Accept;
}

auto VQTDrwCCPCmdAdapter::CheckByCCPCmdCheck(VQTPathElement& element) -> Verdict
{
    const VQTIDbcCCPCmdCheck_var checker = element.GetLeaf();
    if (!checker) return Verdict::Accept;

    VQTOmxBaseVector answers;
    // The checker is handed the answers given for earlier elements. Its own are collected apart
    // and appended afterwards, so that the loop below puts only the new ones to the user.
    checker->CheckCCPElement(&element, checkResults_, answers);
    checkResults_.AppendAll(answers);

    // Each answer brings its own message, so Confirm is used and not ConfirmOnce. A null answer,
    // or one with a status other than AskUser, is reported and passed over; it does not count as a
    // refusal.
    for (const vqt::Ref<VQTDbcCCPCmdCheckNotif> answer : answers) {
        if (!answer) {
            vqt::AssertionFailed(Assertion::OnPointer);
        } else if (answer->GetContinueProcessStatus() != VQTDbcCCPCmdCheckNotif::ContinueFlag::AskUser) {
            vqt::AssertionFailed(Assertion::BoolIsFalse);
        } else if (Confirm(answer->GetMessageKey()) == Verdict::Refuse) {
            return Verdict::Refuse;
        }
    }
    return Verdict::Accept;
}

// Sets no condition of its own. As the last of kChecks it is reached only by elements that have
// passed the others.
auto VQTDrwCCPCmdAdapter::CheckElement(VQTPathElement&) -> Verdict
{
    return Verdict::Accept;
}
