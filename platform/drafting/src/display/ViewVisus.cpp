/*
 * Builds what is displayed for sheets, make-ups, views, axes and dittos. A sheet's bag holds the
 * reps of its make-ups, a make-up's bag applies the placement to the rep of its view, and the
 * view's bag holds its elements and its axis. Placement changes are found by comparison:
 * FollowPlacement checks the make-up against the values it last saw and tells the content. A
 * detail also prepares a bag that its dittos can hang in their own; dittos that cannot use it
 * build their children one by one.
 */
#include "dittos/DittoParts.h"
#include "drafting/DittoServices.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/Subscriber.h"
#include "drafting/ViewVisu.h"
#include "model/Feature.h"
#include "runtime/Settings.h"
#include "runtime/UnknownList.h"
#include "sketcher/Detail.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Visu.h"
#include "visualisation/VisuEvents.h"

// A ditto lists the elements of its detail with its own copies in their place. A view lists its
// generated result, if it has one, ahead of its elements. Anything else gets an empty list.
VQTListValVQTBaseUnknown_var VQTViewExtIVisuHierarchy::GetVisualizedChildren() const
{
    if (const VQTI2DDitto_var ditto = GetImpl()) {
        VQTIUnknownListImpl shown;
        VQTDfsDittoServices::GetDittoChildrenList(ditto, &shown);
        return shown.Items();
    }

    const VQTIView_var view = GetImpl();
    VQTListValVQTBaseUnknown_var children;
    if (!view) return children;
    const VQTIDrwResult_var generation = view;
    if (const VQTISpecObject_var result = generation ? generation->GetResult() : nullptr) children.Append(result);
    children.AppendAll(view->GetElements());
    return children;
}

VQTBaseUnknown_var VQTViewExtIVisuHierarchy::GetVisualizingParent() const
{
    // The parent of a view is its make-up and not its father, which matches MakeUpVisu hanging the
    // view's rep in its own bag.
    if (const VQTIView_var view = GetImpl()) return view->GetMakeUp();
    return VQTISpecObject_var(GetImpl())->GetFather();
}

namespace vqt {
namespace {

const ExtensionOf<VQTViewExtIVisuHierarchy> kViewHierarchy{"View", "ViewPLQ"};

/// The sheet's rep stays the same, because commands hang reps of their own into it.
class SheetVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        VQT2DBagRep_var sheet = GiveRep();
        if (!sheet) {
            sheet = Make<VQT2DBagRep>();
            sheet->AddChild(views_);
            // From now on the drawing has reps that the settings bear on.
            if (const VQTIDrwSubscriber_var drawing = VQTISheet_var(GetImpl())->GetDrawing())
                drawing->SubscribeSettings();
        }
        // This inner bag alone is emptied and refilled, so reps that were hung directly in the
        // outer one stay.
        views_->Empty();
        for (const VQTIDftViewMakeUp_var& makeUp : MakeUps()) views_->AddChild(RepOf(makeUp));
        return sheet;
    }

    // The make-ups' reps are asked for their side effect: MakeUpVisu::GetRep compares the
    // placement and passes on a change.
    VQTRep* GetRep() override
    {
        // Make-ups do not announce their changes.
        for (const VQTIDftViewMakeUp_var& makeUp : MakeUps()) RepOf(makeUp);
        return VQTExtIVisu::GetRep();
    }

private:
    List<VQTIDftViewMakeUp_var> MakeUps() const { return VQTIDftSheet_var(GetImpl())->GetMakeUps(); }

    VQT2DBagRep_var views_ = Make<VQT2DBagRep>();
};
const ExtensionOf<SheetVisu> kSheetVisu{kSheetTypes};

/// Innermost first, so that each element is rebuilt from parts that are up to date.
void AnnouncePlacement(const Feature& element, VQTModifyPositionMatrix::Kind kind)
{
    for (const Ref<Feature>& part : element.GetChildren()) AnnouncePlacement(*part, kind);
    Announce<VQTModifyPositionMatrix>(&element, kind);
}

class MakeUpVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const VQTIDftViewMakeUp_var makeUp = GetImpl();
        // Records the placement that this rep is built with, so that later calls compare against
        // it.
        FollowPlacement();
        const auto bag = Make<VQT2DBagRep>();
        bag->SetMatrix(makeUp->GetTransformation());
        bag->AddChild(RepOf(makeUp->GetView()));
        return bag;
    }

    VQTRep* GetRep() override
    {
        FollowPlacement();
        return VQTExtIVisu::GetRep();
    }

    RepState ModifyRep(const VQTNotification& notification) override
    {
        FollowPlacement();
        VQTExtIVisu::ModifyRep(notification);
        // Whatever the base class answers, the bag counts as up to date, because FollowPlacement
        // has already set the new matrix on it.
        return RepState::UpToDate;
    }

    /// Tells the view's content of a placement that has changed since the last call, and keeps the rep's matrix.
    void FollowPlacement()
    {
        const VQTIDftViewMakeUp_var makeUp = GetImpl();
        const Placement now{makeUp->GetScale(), makeUp->GetAngle(), makeUp->GetTransformation()};
        // The new placement is stored before anyone is told, so a call that comes back here during
        // the announcements finds nothing changed.
        const std::optional<Placement> before = std::exchange(shown_, now);
        // The first call merely records the placement, since there is nothing to compare it with.
        if (!before || before->matrix == now.matrix) return;

        if (const VQT2DBagRep_var bag = GiveRep()) bag->SetMatrix(now.matrix);
        // One kind is told for each change, and scale goes before angle: if the scale goes from 1
        // to 2 while the angle changes as well, the content hears Scale. Rotation means that the
        // scale stayed the same, and Translation that both did.
        TellContent(makeUp->GetView(), before->scale != now.scale   ? Kind::Scale
                                       : before->angle != now.angle ? Kind::Rotation
                                                                    : Kind::Translation);
    }

private:
    using Kind = VQTModifyPositionMatrix::Kind;

    struct Placement {
        double scale;
        double angle;
        VQT3x3Matrix matrix;
    };

    /// What has a size or a direction on paper must be built again.
    static void TellContent(const IUnknown* view, Kind kind)
    {
        const VisuTransaction transaction;
        for (const Ref<Feature>& child : Select<Feature>(VisualizedChildrenOf(view))) {
            // A child that answers VQTIHlrView is told of translations too. Other children hear of
            // a scale or a rotation, together with their parts.
            if (Answers<VQTIHlrView>(child)) {
                Announce<VQTModifyPositionMatrix>(child, kind);
            } else if (kind != Kind::Translation) {
                AnnouncePlacement(*child, kind);
            }
        }
        // The length of the axis is computed from the view scale, so a scale change makes it
        // stale, while a rotation or a translation does not.
        if (kind == Kind::Scale) AnnounceModified(AxisOf(view));
    }

    // Empty until FollowPlacement has run once.
    std::optional<Placement> shown_;
};
const ExtensionOf<MakeUpVisu> kMakeUpVisu{kMakeUpType};

class AxisVisu final : public VQTExtIVisu {
public:
    explicit AxisVisu(VQTBaseUnknown* view) : view_(view) {}

    VQTRep_var BuildRep() override
    {
        constexpr std::string_view kOptions = "DraftingOptions";
        const auto axis = Make<VQT2DBagRep>();
        axis->SetPickOnly(true);
        // With the setting at 0, which is also the default, the bag stays empty, yet the view
        // still gets a rep to add for its axis.
        if (ReadSetting(kOptions, "ViewReferential", 0) == 0) return axis;

        const bool zooms = ReadSetting(kOptions, "ViewRefZoom", 0) != 0;
        // Without zoom the size is divided by the view scale to cancel the scaling by the make-up:
        // 10 at scale 0.5 becomes 20 in the view and shows as 10 on paper. With zoom it stays 10
        // in the view and shows as 5.
        const double size = ReadSetting(kOptions, "ViewAxisSize", 10.0) / (zooms ? 1 : ViewScaleOf(view_.Get()));
        axis->AddChild(Make<VQT2DLineRep>(std::vector<VQTMathPoint2D>{{size, 0}, {0, 0}, {0, size}}));
        return axis;
    }

private:
    // Weak, because the view's own ViewVisu holds the axis: a counted reference back would keep
    // both alive.
    VQTBaseUnknown_WR view_;
};

class ViewVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const auto bag = Make<VQT2DBagRep>();
        for (const VQTBaseUnknown_var& child : VisualizedChildrenOf(this)) bag->AddChild(RepOf(child));
        bag->AddChild(RepOf(GetAxis()));
        const VQTI2DDetail_var detail = GetImpl();
        shared_ = detail ? SharedContent() : nullptr;
        // The dittos' bags may hold the previous shared content, so a rebuild tells them to take
        // the new one. On a first build no earlier content can be in use, and a ditto that is
        // being built may itself have asked for this rep.
        if (detail && CurrentRep()) {
            for (const VQTI2DDitto_var& ditto : detail->GetDittos()) AnnounceModified(ditto);
        }
        return bag;
    }

    RepState ModifyRep(const VQTNotification& notification) override
    {
        // A make-up that has a rep follows its placement before the view reacts. One without a rep
        // is left alone, so that none is built just for this.
        if (const VQTI2DGeoVisu_var makeUp = MakeUpVisuOf(); makeUp && makeUp->GiveRep()) makeUp->GetRep();
        return VQTExtIVisu::ModifyRep(notification);
    }

    /// The make-up is a part of the view, so it hears nothing when the view is removed.
    void SetVisuRep(VQTRep* rep) override
    {
        VQTExtIVisu::SetVisuRep(rep);
        if (!rep) shared_ = nullptr;
        if (rep || !makeUp_) return;
        // The make-up's bag still holds the rep that the view gave up, so it is cleared as well
        // and marked for rebuilding.
        makeUp_.Get()->SetVisuRep(nullptr);
        makeUp_.Get()->SetRepNotUpToDate();
    }

    VQTRep* GetRep() override
    {
        if (!makeUp_) makeUp_ = MakeUpVisuOf();
        return VQTExtIVisu::GetRep();
    }

    VQTBaseUnknown* GetAxis()
    {
        // Made on first demand and then kept, so that a change announced through AxisOf concerns
        // the same axis whose rep hangs in this view.
        if (!axis_) axis_ = Make<AxisVisu>(GetImpl());
        return axis_.Identity();
    }

    /// What every instance of this detail that has no copies of its own shows alike; null where an element is
    /// drawn anew for each instance.
    const VQT2DBagRep_var& SharedByInstances() const { return shared_; }

private:
    VQT2DBagRep_var SharedContent() const
    {
        const auto content = Make<VQT2DBagRep>();
        content->SetSharedByInstances(true);
        for (const Feature* element : ElementsOf(GetImpl())) {
            // One element that must be drawn for each instance rules out sharing for the whole
            // detail.
            if (Answers<VQTIDftDittoVisu>(element)) return nullptr;
            content->AddChild(RepOf(element));
        }
        return content;
    }

    VQTI2DGeoVisu_var MakeUpVisuOf() const { return VQTIView_var(GetImpl())->GetMakeUp(); }

    /// Kept, since a removed view no longer knows its make-up.
    Weak<VQTI2DGeoVisu> makeUp_;
    Ref<AxisVisu> axis_;
    VQT2DBagRep_var shared_;
};
const ExtensionOf<ViewVisu> kViewVisu{kViewTypes};

/// The content that the instance may share with the other instances of its detail, if any.
VQT2DBagRep_var SharedContentFor(const VQTI2DDitto& ditto)
{
    // The shared bag shows the detail's elements, so a single own copy is enough to bar the
    // instance from using it.
    if (!As<Feature>(&ditto)->GetChildren(kOwnElements).empty()) return nullptr;
    const VQTI2DDetail_var detail = ditto.GetDetail();
    auto* const visu = detail ? dynamic_cast<ViewVisu*>(As<VQTI2DGeoVisu>(detail.Get())) : nullptr;
    return visu ? visu->SharedByInstances() : nullptr;
}

class DittoVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const VQTI2DDitto_var ditto = GetImpl();
        // Only a detail that is displayed tells its dittos when it gains an element.
        RepOf(ditto->GetDetail());

        const auto bag = Make<VQT2DBagRep>();
        bag->SetMatrix(ditto->GetMatrix());
        bag->SetShowsInstance(true);
        // This depends on the detail having been asked for its rep just before: building that rep
        // is what fills the shared content.
        if (const VQT2DBagRep_var shared = SharedContentFor(*ditto)) {
            bag->AddChild(shared);
            return bag;
        }
        const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(ditto);
        // Takes coordinates of the detail to the sheet: the matrix of the instance applies first,
        // then that of the make-up. A default matrix stands in where there is no make-up.
        const VQT3x3Matrix toSheet = (makeUp ? makeUp->GetTransformation() : VQT3x3Matrix()) * ditto->GetMatrix();
        for (const VQTBaseUnknown_var& child : VisualizedChildrenOf(this)) {
            if (const VQTIDftDittoVisu_var own = child) {
                // The matrix is handed over by address, so each rep is ended at once, while the
                // matrix still exists and before the next child begins.
                bag->AddChild(own->BuildDittoRep(&toSheet));
                own->EndDittoRep();
            } else {
                bag->AddChild(RepOf(child));
            }
        }
        return bag;
    }
};
const ExtensionOf<DittoVisu> kDittoVisu{kDittoType};

} // namespace

VQTListValVQTBaseUnknown_var VisualizedChildrenOf(const IUnknown* element)
{
    const VQTIVisuHierarchy_var hierarchy = element;
    return hierarchy ? hierarchy->GetVisualizedChildren() : VQTListValVQTBaseUnknown_var();
}

void FollowPlacementOf(const IUnknown* makeUp)
{
    // Nothing happens for an object that is not displayed by a MakeUpVisu.
    if (auto* const visu = dynamic_cast<MakeUpVisu*>(As<VQTI2DGeoVisu>(makeUp))) visu->FollowPlacement();
}

VQTBaseUnknown* AxisOf(const IUnknown* view)
{
    auto* const visu = dynamic_cast<ViewVisu*>(As<VQTI2DGeoVisu>(view));
    return visu ? visu->GetAxis() : nullptr;
}

double ViewScaleOf(const IUnknown* element)
{
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(element);
    // An element without a make-up gets 1, which leaves a size divided by the scale unchanged.
    return makeUp ? makeUp->GetScale() : 1;
}

} // namespace vqt
