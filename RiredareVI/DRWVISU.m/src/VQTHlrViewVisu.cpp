/*
 * Builds the display and print reps of a view's result and keeps the display rep in step with
 * notifications. BuildRep and BuildPrintableRep share FillHlrViewRep, which gathers the reps of
 * the elements in a set order. ModifyRep decides whether a change needs a refill, new attributes
 * or only a message to a few elements. Two fields link these paths: printBag_ spares a second
 * fetch of the print source, and inPreUpdate_ keeps the result from being read while the rep is
 * emptied.
 */
#include "VQTHlrViewNotifPreUpdate.h"
#include "drafting/AreaFill.h"
#include "drafting/HlrContent.h"
#include "drafting/ModelToolboxes.h"
#include "print/PrintableRep.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"
#include "runtime/Settings.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Visu.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_CLASS(VQTHlrViewNotifPreUpdate, Implementation, VQTModify);

vqt::Ref<VQTHlrViewNotifPreUpdate> VQTHlrViewNotifPreUpdate::Clone() const
{
    // The copy is a new notification about the same element.
    return vqt::Make<VQTHlrViewNotifPreUpdate>(GetElement());
}

int VQTPreCondHlrViewGProp(IUnknown*)
{
    return 0;
}

/// Gathers the reps of all that a view's result holds, and shows a cross while there is none.
class VQTHlrViewVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTHlrViewVisu);

    VQTRep_var BuildRep() override;
    vqt::RepState ModifyRep(const VQTNotification& notification) override;
    VQTRep_var BuildPrintableRep();

private:
    using Mode = VQTDftVisuToolbox::RetrievingMode;

    bool HasResult() const;
    void FillHlrViewRep(VQT2DBagRep& bag, Mode mode);
    void AddDrawItemModeElements(VQT2DBagRep& bag, const VQTIHlrViewContent& content, Mode mode);
    bool FollowPositionMatrix(VQTModifyPositionMatrix::Kind kind) const;
    void EmptyBeforeUpdate();

    /// Holds the print source from a printable fill until the next build.
    VQT2DBagRep_var printBag_;
    // Set only by EmptyBeforeUpdate. While it is true, ModifyRep ignores what arrives and BuildRep
    // does not fill a bag.
    bool inPreUpdate_ = false;
};

VQT_DEFINE_CLASS(VQTHlrViewVisu, DataExtension, VQTExtIVisu, "HlrViewFeat");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTHlrViewVisu);
VQT_REGISTER_TIE(VQTIDrwPrintable, VQTHlrViewVisu);

// Takes all its behaviour from the base. The class exists to tie that behaviour to HlrViewFeat.
class VQTDrwHlrViewExtIGraphicProperties final : public VQTElementGraphicProperties {
    VQT_DECLARE_CLASS(VQTDrwHlrViewExtIGraphicProperties);
};

VQT_DEFINE_CLASS(VQTDrwHlrViewExtIGraphicProperties, DataExtension, VQTBaseUnknown, "HlrViewFeat");
VQT_REGISTER_TIE(VQTIGraphicProperties, VQTDrwHlrViewExtIGraphicProperties);

namespace {

VQTRep_var BuildHlrPlaceholderRep()
{
    constexpr double kHalfSide = 18;
    const auto cross = vqt::Make<VQT2DBagRep>();
    // The two passes draw from (-18, 18) to (18, -18) and from (18, 18) to (-18, -18), the
    // diagonals of a square of side 36 around the origin.
    for (const double x : {-kHalfSide, kHalfSide}) {
        const auto diagonal = vqt::Make<VQT2DLineRep>(VQTMathPoint2D{x, kHalfSide}, VQTMathPoint2D{-x, -kHalfSide});
        diagonal->SetColor(vqt::kPlaceholderColour);
        diagonal->SetThickness(vqt::kMediumLine);
        cross->AddChild(diagonal);
    }
    cross->SetPickMode(vqt::PickMode::Pickable);
    return cross;
}

/// The grey shows only while the setting has the rep impose it.
void ApplyHlrGraphicAttributes(VQTRep& rep)
{
    const bool filtered = vqt::ReadSetting("DraftingOptions", "HLRFilter", 0) != 0;
    // The attributes below are written in either case and only this mode switches them on or off,
    // so a change of the setting needs no new rep.
    rep.SetInheritanceMode(filtered ? vqt::Inheritance::All : vqt::Inheritance::None);
    rep.SetLineType(vqt::kSolidLine);
    rep.SetThickness(vqt::kMediumLine);
    constexpr int kGrey = 185;
    rep.SetColorRGBA({kGrey, kGrey, kGrey});
}

/// Activates the buffers that serve one rep until the scope ends, unless somebody else has.
auto UseRepBuffers()
{
    VQTDrwGenBufferMgr& buffers = VQTDrwGenBufferMgr::GetDrwGenBufferMgr();
    // A nested call finds the buffers active and leaves their release to the outer one. The
    // returned guard must be kept in a named variable, or the buffers would be released at once.
    const bool ours = !buffers.IsBufferTypeActivated(BufferLife::OneRep);
    if (ours) buffers.ActivateBuffer(BufferLife::OneRep);
    return vqt::ScopeExit([&buffers, ours] {
        if (ours) buffers.ResetAndReleaseAllBuffer(BufferLife::OneRep);
    });
}

/// Keeps the view from being generated until the scope ends.
auto HoldResult(const VQTIDrwEltInView_var& result)
{
    const VQTIDftGenView_var view = result ? result->GetView() : nullptr;
    const VQTIDftGenManager_var manager = view ? view->GetGenerationManager() : nullptr;
    if (manager) manager->BeginReadingResult();
    // The guard holds its own copy of the manager, so that the end of reading reaches the one that
    // was told of the beginning. Without a manager nothing is held.
    return vqt::ScopeExit([manager] {
        if (manager) manager->EndReadingResult();
    });
}

void AnnounceZigzags(const VQTIHlrView& result)
{
    for (const VQTIDrawItem_var& item : result.GetDrawItems()) {
        if (!item) {
            VQTSysLogAbend(">> FATAL ERROR in VQTHlrViewVisu::ModifyRep, BAD DrawItem structure.\n");
        } else if (item->GetKind() == DrawItemKind::Zigzag ||
                   (item->GetKind() != DrawItemKind::Support &&
                    VQTDftVisPropertiesToolbox::GetLineType(item) == vqt::kZigzagLine)) {
            VQTDfsVisuEventsToolbox::DispatchModify(item);
        }
    }
}

bool IsHatchedOrDotted(const VQTIDrawShape& shape)
{
    const VQTIDrwPattern_var pattern = shape.GetPattern();
    const std::optional<vqt::PatternDescription> description = pattern ? pattern->GetDescription() : std::nullopt;
    // A shape with no pattern, or with a pattern that has no description, gives false.
    return description && (std::holds_alternative<vqt::HatchingPattern>(*description) ||
                           std::holds_alternative<vqt::DottingPattern>(*description));
}

} // namespace

bool VQTHlrViewVisu::HasResult() const
{
    const VQTIHlrView_var result = GetImpl();
    return result && !result->HasNoResult();
}

VQTRep_var VQTHlrViewVisu::BuildRep()
{
    // Dropped before any return, so that the next print fetches its source afresh even if this
    // build gives only the cross.
    printBag_ = nullptr;
    if (!HasResult()) return BuildHlrPlaceholderRep();
    // During the pre-update the result is not read: an existing rep is answered with the cross, a
    // missing one with nothing.
    if (inPreUpdate_) return GiveRep() ? BuildHlrPlaceholderRep() : nullptr;

    const auto bag = vqt::Make<VQT2DBagRep>();
    FillHlrViewRep(*bag, Mode::Display);
    ApplyHlrGraphicAttributes(*bag);
    return bag;
}

VQTRep_var VQTHlrViewVisu::BuildPrintableRep()
{
    if (!HasResult()) return BuildHlrPlaceholderRep();
    const auto bag = vqt::Make<VQT2DBagRep>();
    // Unlike BuildRep, this leaves out the grey attributes and keeps printBag_, so prints between
    // two builds share one source.
    FillHlrViewRep(*bag, Mode::Print);
    return bag;
}

void VQTHlrViewVisu::FillHlrViewRep(VQT2DBagRep& bag, Mode mode)
{
    const auto buffers = UseRepBuffers();
    const VQTIHlrView_var result = GetImpl();
    const VQTIHlrViewContent_var content = result;
    if (!content) return;

    // Declared after the buffers and so destroyed before them: the hold on the result ends first,
    // then the buffers are released.
    const auto held = HoldResult(GetImpl());
    const auto addRepsOf = [&](const auto& elements) {
        for (const auto& element : elements) VQTDftVisuToolbox::RetrieveAndAddRep(bag, element, mode);
    };
    const bool inDrawItemMode = content->IsInDrawItemMode();
    // In draw item mode the order is draw items, further elements, then the elements of that mode.
    // Otherwise the further elements come first and the items of the result enumerator follow.
    if (const auto items = inDrawItemMode ? result->GetDrawItems() : VQTListValVQTIDrawItem_var(); !items.IsEmpty()) {
        addRepsOf(items);
        // The draw items are released only after their reps have been added, since the loop still
        // needs them.
        content->ReleaseDrawItems();
    }
    addRepsOf(content->GetFurtherElements());
    if (inDrawItemMode) {
        AddDrawItemModeElements(bag, *content, mode);
    } else {
        addRepsOf(content->GetResultEnumerator()->Items());
    }
}

void VQTHlrViewVisu::AddDrawItemModeElements(VQT2DBagRep& bag, const VQTIHlrViewContent& content, Mode mode)
{
    for (const VQTBaseUnknown_var& element : content.GetDrawItemModeElements()) {
        if (mode == Mode::Display) {
            VQTDftVisuToolbox::RetrieveAndAddRep(bag, element, mode);
            continue;
        }
        // For print the source is fetched at the first element and reused from then on, also by
        // later prints until BuildRep drops it.
        if (!printBag_) {
            printBag_ = vqt::Make<VQT2DBagRep>();
            printBag_->AddChild(content.GetPrintSource());
        }
        // An empty bag has no first child to take.
        if (printBag_->GetNbChildren() > 0) bag.AddChild(printBag_->GetChildren().front());
    }
}

vqt::RepState VQTHlrViewVisu::ModifyRep(const VQTNotification& notification)
{
    // Without a rep there is nothing to adapt, and during the pre-update the rep is being emptied,
    // so both cases count as up to date.
    if (!CurrentRep() || inPreUpdate_) return vqt::RepState::UpToDate;

    if (const auto* const placement = dynamic_cast<const VQTModifyPositionMatrix*>(&notification)) {
        // If the component is no result, control leaves the chain and the base class handles the
        // notification.
        if (FollowPositionMatrix(placement->GetModificationKind())) return vqt::RepState::UpToDate;
    } else if (vqt::IsAnyOf<VQTHlrViewNotifPreUpdate>(notification)) {
        EmptyBeforeUpdate();
        return vqt::RepState::UpToDate;
    } else if (const auto* const modification = dynamic_cast<const VQTModify*>(&notification);
               modification && modification->GetInterfaceIID() == VQTIHlrView::ClassId()) {
        // A modification of the VQTIHlrView interface only renews the attributes and leaves the
        // children in place.
        ApplyHlrGraphicAttributes(*CurrentRep());
        return vqt::RepState::UpToDate;
    }
    return VQTExtIVisu::ModifyRep(notification);
}

/// Has the elements rebuilt that keep a size or a direction on paper. False if the component is no result.
bool VQTHlrViewVisu::FollowPositionMatrix(VQTModifyPositionMatrix::Kind kind) const
{
    using enum VQTModifyPositionMatrix::Kind;
    // Opened first so that all the messages below fall within one transaction.
    const auto transaction = VQTDftVisuToolbox::BeginTransaction();
    const VQTIHlrView_var result = GetImpl();
    const VQTIHlrViewContent_var content = result;
    if (!content) return false;
    if (kind == Scale) AnnounceZigzags(*result);
    // A pure translation changes neither size nor direction, so nothing is sent. A rotation
    // reaches hatched or dotted shapes and the draw item mode elements, and a scale reaches the
    // zigzags as well.
    if (kind != Scale && kind != Rotation) return true;

    for (const VQTIDrawShape_var& shape : vqt::Select<VQTIDrawShape>(content->GetFurtherElements())) {
        if (IsHatchedOrDotted(*shape)) VQTDfsVisuEventsToolbox::DispatchModify(shape);
    }
    for (const VQTBaseUnknown_var& element : content->GetDrawItemModeElements())
        VQTDfsVisuEventsToolbox::DispatchModify(element);
    return true;
}

void VQTHlrViewVisu::EmptyBeforeUpdate()
{
    const auto transaction = VQTDftVisuToolbox::BeginTransaction();
    // Set before the rep is touched, so that a notification or build set off by the emptying finds
    // the flag up. At the end of the scope it is restored first and the transaction closes after
    // it.
    const auto preUpdate = vqt::ScopedValue(inPreUpdate_, true);
    if (VQTRep* const rep = GiveRep()) {
        VQTDftVisuToolbox::EmptyRepAndDestroyOrphans(*rep);
    } else {
        VQTSysLogAbend("VQTHlrViewVisu::ModifyRep#VQTHlrViewNotifPreUpdate - la Rep est deja detruite");
    }
}
