/*
 * Answers what menus and commands ask about drafting elements, such as whether a view can be
 * shown, positioned or given another support, and which print area a sheet has. The extension
 * classes hold no data members: they read and write the feature behind Self(), so what a setter
 * stores lives in that feature's attributes. The constants after the classes attach them to
 * feature types. ViewAllows stands apart and asks a view's editor whether a command may run.
 */
#include "drafting/ElementQueries.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/Standards.h"
#include "drafting/ViewPositioning.h"
#include "model/Feature.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

using LinkInfos = VQTDftViewLinkPositioningInfos;

// Both the positioning query and the support query refuse these two view types through this one
// test.
bool IsFixtureOfSheet(const VQTIView& view)
{
    return view.GetViewType() == DrwViewType::Main || view.GetViewType() == DrwViewType::Background;
}

/// Serves a view and its make-up alike.
class ViewQueries final
    : public FeatureExtension<VQTIDftContextualMenuInfos, VQTIDftViewPositioning, VQTIDbsContextSpecific> {
public:
    bool CanDisplayView() const override
    {
        return Answers<VQTIPLQView>(View()) &&
               VQTDfsViewActivationToolbox::GetActivationState(View()) == ActivationState::Inactive;
    }

    bool IsExcludedFromPositioning() const override { return !View() || IsFixtureOfSheet(*View()); }

    // Needs a reference view on the sheet or a view that answers VQTIPLQView; with neither, the
    // result is empty. Behavior follows the second test alone: a VQTIPLQView without a reference
    // gives Free, not linked and an empty name, while another view with a reference gives
    // Projection, linked and the reference's alias.
    std::optional<LinkInfos> GetLinkPositioningInfos() const override
    {
        const VQTIView_var view = View();
        const VQTIAlias_var reference = ReferenceOnSheetOf(view);
        const bool free = Answers<VQTIPLQView>(view);
        if (!reference && !free) return std::nullopt;

        const VQTIDrwRelation_var relation = PositioningRelationOf(view->GetMakeUp());
        return LinkInfos{
            .behavior = free ? LinkInfos::Behavior::Free : LinkInfos::Behavior::Projection,
            .linked = reference != nullptr,
            .activation = relation && relation->IsAligned() ? LinkInfos::ActivationStatus::Active
                                                            : LinkInfos::ActivationStatus::Inactive,
            .referenceViewName = reference ? reference->GetAlias() : "",
        };
    }

    // Capturing and editing exclude each other: once the attribute exists, the area can be edited
    // or removed, but not captured anew.
    bool CanCaptureDisplayArea() const override { return Answers<VQTI2DDetail>(&Self()) && !CanEditDisplayArea(); }
    bool CanEditDisplayArea() const override { return Self().Has(kDisplayArea.key); }
    bool CanRemoveDisplayArea() const override { return CanEditDisplayArea(); }

    VQTListValVQTISpecObject_var GetContextFeatures() const override
    {
        const VQTISheet_var sheet = Self().FindUpwards<VQTISheet>();
        return sheet ? sheet->GetViewList() : VQTListValVQTISpecObject_var();
    }

private:
    // A make-up is a child of its view, so the search upwards reaches the view from either of
    // them.
    VQTIView_var View() const { return Self().FindUpwards<VQTIView>(); }
};

class ViewSupport final : public FeatureExtension<VQTIPLQChangeViewSupport> {
public:
    bool CanChangeSupport() const override
    {
        return !IsFixtureOfSheet(*VQTIView_var(&Self())) && VQTDfuDSVToolbox::GetLockStatus(&Self()) == false;
    }
};

constexpr Attribute<std::vector<VQTMathPoint2D>> kPrintArea{"PrintArea"};
constexpr Attribute<bool> kPrintAreaActive{"PrintAreaActive"};

class PrintArea final : public FeatureExtension<VQTIDft2DPrintArea> {
public:
    std::optional<VQTMathBox2D> GetArea() const override
    {
        VQTMathBox2D area;
        // The box grows around however many corners are stored. SetArea stores two, such as (0, 0)
        // and (210, 297); with none stored the box stays empty and is reported as no area.
        for (const VQTMathPoint2D corner : Self().Get(kPrintArea)) area.Add(corner);
        return area.IsEmpty() ? std::nullopt : std::optional(area);
    }

    void SetArea(const VQTMathBox2D& area) override { Self().Set(kPrintArea, {area.low, area.high}); }
    bool IsActive() const override { return Self().Get(kPrintAreaActive); }
    void SetActive(bool active) override { Self().Set(kPrintAreaActive, active); }
};

constexpr Attribute<bool> kStylesEnforced{"StylesEnforced"};

class StyleManager final : public FeatureExtension<VQTIDftStyleManager> {
public:
    bool AreStylesEnforced() const override { return Self().Get(kStylesEnforced); }
    void SetStylesEnforced(bool enforced) override { Self().Set(kStylesEnforced, enforced); }
};

const ExtensionOf<ViewQueries> kQueriesOfViews(kViewTypes);
const ExtensionOf<ViewQueries> kQueriesOfMakeUps{kMakeUpType};
const ExtensionOf<ViewSupport> kViewSupport{"ViewPLQ"};
const ExtensionOf<PrintArea> kPrintAreas(kSheetTypes);
const ExtensionOf<StyleManager> kStyleManager{kStandardType};
const ExtensionOf<Implements<VQTIDftReorderableObject>> kReorderableViews(kViewTypes);
const ExtensionOf<Implements<VQTIDftReorderableObject>> kReorderableSheets(kSheetTypes);

const LateTypes kDatumCurveType{"2DCurve", {"2DDatumCurve"}};
const ExtensionOf<Implements<VQTI2DDatumCurve>> kDatumCurve{"2DDatumCurve"};

} // namespace

bool ViewAllows(const IUnknown* view, std::string_view command)
{
    const VQTIDftViewEditor_var editor = view;
    // A view without an editor, or whose editor has no command test, allows every command. Only a
    // test that exists can refuse one.
    if (!editor || !editor->FindInterface(editor->GetCommandTestId())) return true;
    const VQTIDftViewCommandTest_var test = editor;
    return !test || test->Allows(command);
}

} // namespace vqt
