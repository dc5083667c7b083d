/*
 * Gives sheet features their behaviour: the views they hold, the current view, scale, projection
 * method and paper format. The extension classes have no fields of their own; all they know is
 * read from and written to the attributes and children of the feature behind Self(). Views join
 * through AddView, which names them and checks components against the sheet's bounds, and the main
 * and background views are then found by their type. The projection method falls back on the
 * drawing's standard until one is set on the sheet.
 */
#include "drafting/Sheet.h"

#include "Structure.h"
#include "drafting/Standards.h"
#include "drafting/ViewPositioning.h"
#include "model/Undo.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

using namespace structure;

constexpr LinkAttribute kCurrentView{"CurrentView"};
constexpr Attribute<double> kScale{"Scale", 1.0};
constexpr Attribute<ProjectionMethod> kProjectionMethod{"ProjectionMethod"};
constexpr Attribute<std::string> kFormatName{"FormatName"};
// The sides are stored by length, not as width and height, so turning the sheet changes the
// orientation alone.
constexpr Attribute<double> kShortSide{"ShortSide"};
constexpr Attribute<double> kLongSide{"LongSide"};
constexpr Attribute<SheetOrientation> kOrientation{"Orientation"};

// The main view and the background view; SetAsDetail takes any view beyond this number as a reason
// to refuse.
constexpr int kStandingViewCount = 2;

// Infinity is greater than zero, so it needs the finiteness test; NaN fails both.
bool IsPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

// These texts become the aliases of new views. Changing one leaves views that already have a name
// as they are.
std::string_view NameOf(DrwViewType type)
{
    switch (type) {
    case DrwViewType::Background: return "Background View";
    case DrwViewType::Main: return "Main View";
    case DrwViewType::Front: return "Front view";
    case DrwViewType::Left: return "Left view";
    case DrwViewType::Right: return "Right view";
    case DrwViewType::Top: return "Top view";
    case DrwViewType::Bottom: return "Bottom view";
    case DrwViewType::Rear: return "Rear view";
    case DrwViewType::Auxiliary: return "Auxiliary view";
    case DrwViewType::Isometric: return "Isometric view";
    case DrwViewType::Section: return "Section view";
    case DrwViewType::SectionCut: return "Section cut";
    case DrwViewType::Detail: return "Detail";
    case DrwViewType::Unfolded: return "Unfolded view";
    default: return "View";
    }
}

// Restricts the search for used names to the views, so other children of the sheet may bear the
// same name.
bool IsAView(AttributeKey attribute, const Feature& /*child*/)
{
    return attribute == kViews.key;
}

/// For a view that is to join `sheet`.
std::string AutomaticName(const Feature& view, const Feature& sheet)
{
    if (view.IsAKindOf("DrwDetail")) return sheet.UnusedChildAlias(IsAView, "2D Component");
    const std::string_view name = NameOf(view.Get(kViewType));
    // The plain name is taken while it is free: the first front view becomes "Front view", and
    // only a further one gets a derived name. Components above always get a derived one.
    return sheet.HasChildAlias(IsAView, name) ? sheet.UnusedChildAlias(IsAView, name) : std::string(name);
}

class Sheet final : public FeatureExtension<VQTISheet, VQTIDftSheet, VQTIDbsViewsOfComponent> {
public:
    VQTIDrawing_var GetDrawing() const override { return Self().GetParent(); }

    bool IsCurrent() const override
    {
        const VQTIDrawing_var drawing = GetDrawing();
        return drawing && drawing->GetCurrentSheet() == this;
    }

    bool IsDetail() const override { return Self().Get(kIsDetailSheet); }

    HRESULT SetAsDetail() override
    {
        // Counts the views without looking at their types: a plain sheet with three views is
        // refused. A sheet that is a detail sheet already succeeds with any number.
        if (!IsDetail() && Views().Size() > kStandingViewCount) return E_FAIL;
        Self().Set(kIsDetailSheet, true);
        return S_OK;
    }

    VQTListValVQTISpecObject_var GetViewList() const override { return Select<VQTISpecObject>(Views()); }
    VQTIView_var GetMainView() const override { return FindView(DrwViewType::Main); }
    VQTIView_var GetBackgroundView() const override { return FindView(DrwViewType::Background); }

    HRESULT AddView(VQTIDftViewMakeUp* makeUp) override
    {
        const Ref<Feature> view = makeUp ? makeUp->GetView() : nullptr;
        // A view that already has a parent is refused, so a view cannot end up on two sheets.
        if (!view || view->GetParent()) return E_INVALIDARG;
        // A component paints on the sheet that it lies on.
        if (Answers<VQTI2DDetail>(view) && !MayLieOn(view, this)) return E_FAIL;
        // Named before it is appended, so the new view is not itself among the names that are
        // searched. A name given beforehand is kept.
        if (view->Get(kAlias).empty()) VQTIAlias_var(view)->SetAlias(AutomaticName(*view, Self()));
        const auto append = [&] { return Self().AppendChild(kViews, *view); };
        // Only a component is laid within the bounds, with the appending passed in as a step;
        // other views are appended directly.
        return Answers<VQTI2DDetail>(view) ? LayWithinBounds(view, this, append) : append();
    }

    VQTIView_var GetCurrentView() const override
    {
        const VQTIView_var current = Self().GetLink(kCurrentView);
        // There are three cases: a link that leads to a view gives that view, an attribute that
        // was never written gives null, and an attribute whose target is no longer there gives the
        // main view.
        return current || !Self().Has(kCurrentView.key) ? current : GetMainView();
    }

    // Null is accepted. A removed view or one of another sheet is refused, and the link stays as
    // it was.
    HRESULT SetCurrentView(VQTIView* view) override
    {
        if (view && (view->GetSheet() != this || As<Feature>(view)->IsNull())) return E_INVALIDARG;
        Self().SetLink(kCurrentView, view);
        return S_OK;
    }

    double GetScale() const override { return Self().Get(kScale); }

    HRESULT SetScale(double scale) override
    {
        if (!IsPositive(scale)) return E_INVALIDARG;
        Self().Set(kScale, scale);
        return S_OK;
    }

    ProjectionMethod GetProjectionMethod() const override
    {
        // Find tells an unset method from a stored one, which Get with its fallback could not.
        if (const std::optional<ProjectionMethod> set = Self().Find(kProjectionMethod)) return *set;
        // Until a style or a script sets it, a sheet projects as its drawing's standard does, whichever standard the
        // drawing has taken since the sheet was made.
        const Standard* const standard = StandardOf(this);
        return standard ? standard->sheetStyles.front().projectionMethod : kProjectionMethod.fallback;
    }
    void SetProjectionMethod(ProjectionMethod method) override
    {
        // Read before the new value is stored, since afterwards the old one can no longer be told.
        // Setting a method also detaches the sheet from its standard: a later change of standard
        // no longer alters it.
        const ProjectionMethod previous = GetProjectionMethod();
        Self().Set(kProjectionMethod, method);
        FollowProjectionMethod(this, previous);
    }

    // Views without a make-up are left out, so the positions need not match those in GetViewList.
    List<VQTIDftViewMakeUp_var> GetMakeUps() const override
    {
        List<VQTIDftViewMakeUp_var> makeUps;
        for (const VQTIView* view : Views()) {
            if (const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp()) makeUps.Append(makeUp);
        }
        return makeUps;
    }

    HRESULT GetViews(VQTListValVQTISpecObject_var& views) const override
    {
        // Appends to the caller's list without clearing it, so a list used twice holds both
        // results.
        views.AppendAll(Views());
        return S_OK;
    }

private:
    List<VQTIView_var> Views() const { return Select<VQTIView>(Self().GetChildren(kViews)); }

    VQTIView_var FindView(DrwViewType type) const
    {
        for (const VQTIView_var& view : Views()) {
            if (view->GetViewType() == type) return view;
        }
        return nullptr;
    }
};

class SheetFormat final : public FeatureExtension<VQTIDftSheetFormat> {
public:
    std::optional<VQTDrwStdSheetFormat> GetFormat() const override
    {
        const std::optional<SheetSize> size = GetSize();
        if (!size) return std::nullopt;
        return VQTDrwStdSheetFormat{Self().Get(kFormatName), *size, Self().Get(kOrientation)};
    }

    // No value until both sides are positive. Sides of 210 and 297 give 297 wide by 210 high in
    // landscape, and 210 by 297 in portrait.
    std::optional<SheetSize> GetSize() const override
    {
        const double shortSide = Self().Get(kShortSide);
        const double longSide = Self().Get(kLongSide);
        if (!IsPositive(shortSide) || !IsPositive(longSide)) return std::nullopt;
        return Self().Get(kOrientation) == SheetOrientation::Landscape ? SheetSize{longSide, shortSide}
                                                                       : SheetSize{shortSide, longSide};
    }

    HRESULT SetFormat(const VQTDrwStdSheetFormat& format) override
    {
        if (!IsPositive(format.size.width) || !IsPositive(format.size.height)) return E_INVALIDARG;
        Self().Set(kFormatName, format.name);
        // The order in which the sides are given does not matter, since the orientation alone
        // decides. A format of 420 by 297 marked as portrait is stored as 297 and 420 and reads
        // back as 297 wide.
        Self().Set(kShortSide, std::min(format.size.width, format.size.height));
        Self().Set(kLongSide, std::max(format.size.width, format.size.height));
        // Comes last because SetOrientation refuses a sheet that has no valid size yet.
        return SetOrientation(format.orientation);
    }

    HRESULT SetOrientation(SheetOrientation orientation) override
    {
        if (!GetSize()) return E_FAIL;
        Self().Set(kOrientation, orientation);
        return S_OK;
    }
};

const LateTypes kTypes{kFeatureType, kSheetTypes};
const ExtensionOf<Sheet> kSheet(kSheetTypes);
const ExtensionOf<SheetFormat> kSheetFormat(kSheetTypes);
// Adds no methods: features of this type merely answer the interface.
const ExtensionOf<FeatureExtension<VQTIPLQSheet>> kLayoutSheet{"SheetPLQ"};

} // namespace

// Finds out by trial: a real component is created in the sheet's container, measured and removed
// again. The guard is declared before the creation so that it still covers the removal.
bool MayTakeNewDetail(const VQTISheet* sheet)
{
    const Feature* const on = As<Feature>(sheet);
    if (!on || on->IsNull()) return false;
    // Measured on one made and removed unrecorded, so that a refusal leaves undo and redo as they were.
    const UnrecordedChanges scratch(on);
    Feature& detail = CreateView(*on->GetContainer(), kDetailType);
    const bool fits = MayLieOn(&detail, on);
    detail.Remove();
    return fits;
}

} // namespace vqt
