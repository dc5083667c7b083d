/*
 * Copies the look of a section, projection or detail callout to other elements. ApplyToTargets()
 * walks the list of paths; TargetOf() decides which of them may be painted, and the refused ones
 * are taken off the list. A target gets the visual properties first and, if it is a callout too,
 * the values that LookOf() reads from the source and PaintCallout() writes. CalloutLook stands
 * between the two, so that a detail can serve as source for a section and the reverse.
 */
#include "CalloutValues.h"
#include "Registration.h"
#include "annotation/TextProperties.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PainterProperties.h"
#include "drafting/View.h"
#include "frame/Selection.h"
#include "model/ModelEvents.h"
#include "runtime/Log.h"
#include "visualisation/VisProperties.h"

namespace {

/// What the painter takes from a callout. The initial values stand for what a detail callout does not have.
struct CalloutLook {
    int thickness;
    int lineType;
    int styleWord;
    int endThickness = 1;
    int endLineType = 1;
    double endLength = 1.0;
    vqt::CalloutAnchor anchor = vqt::CalloutAnchor::Ansi;
    // Length 0.0 marks a source without arrow: PaintCallout() writes an arrow only if its length
    // is above the drafting tolerance, so the target then keeps its own.
    ArrowLook arrow{.symbol = vqt::ArrowSymbol::None, .length = 0.0, .headLength = 3.0, .headAngle = 45.0};
    VQTIDrwTextProperties_var firstText;
    VQTIDrwTextProperties_var secondText;
};

CalloutLook LookOf(const VQTIDrwStyledCallout& source)
{
    CalloutLook look{.thickness = source.GetThickness(),
                     .lineType = source.GetLineType(),
                     .styleWord = source.GetTypeCode(),
                     .firstText = source.GetFirstText()};
    if (const VQTIDrwMarkupArrow_var arrow = source.GetFirstArrow()) look.arrow = ArrowLook::Of(*arrow);
    // For a detail this is empty and the initial values stay: a section painted from one gets end
    // thickness 1, end line type 1, end length 1.0 and the Ansi anchor, and its second text is
    // left alone.
    if (const VQTIDrwProfileCallout_var profile = &source) {
        look.endThickness = profile->GetEndThickness();
        look.endLineType = profile->GetEndLineType();
        look.endLength = profile->GetEndLength();
        look.anchor = profile->GetAnchor();
        look.secondText = profile->GetSecondText();
    }
    return look;
}

/// Empty for anything but a section, a projection or a detail callout.
VQTIDrwStyledCallout_var AsPaintable(const IUnknown* element)
{
    const bool paintable = vqt::Answers<VQTIDrwProfileCallout>(element) || vqt::Answers<VQTIDrwDetailCallout>(element);
    return paintable ? element : nullptr;
}

void PaintText(const VQTIDrwTextProperties_var& source, const VQTIDrwTextProperties_var& target)
{
    // Does nothing if either side lacks the text, as when the source is a detail and has no second
    // text.
    if (source && target) target->CopyPropertiesFrom(source);
}

void PaintCallout(const CalloutLook& look, VQTIDrwStyledCallout& target)
{
    target.SetThickness(look.thickness);
    target.SetLineType(look.lineType);
    if (const VQTIDrwProfileCallout_var profile = &target) {
        profile->SetEndThickness(look.endThickness);
        profile->SetEndLineType(look.endLineType);
        profile->SetEndLength(look.endLength);
        profile->SetAnchor(look.anchor);
        target.SetTypeCode(look.styleWord);
    } else {
        // A detail's kind is the whole word, so the bits of the scale link would make it one that is not drawn.
        target.SetTypeCode(look.styleWord & ~vqt::ProfileStyle::kScaleMask);
    }
    if (look.arrow.length > GetDrwTolerance(DrwTolerance::Length)) look.arrow.WriteTo(target);

    if (const VQTIModelEvents_var events = &target) {
        VQTModify modification(&target, VQTBaseUnknown::ClassId());
        events->Dispatch(modification);
    }
    PaintText(look.firstText, target.GetFirstText());
    PaintText(look.secondText, target.GetSecondText());
}

void PaintVisProperties(VQTIVisProperties& source, VQTIVisProperties& target)
{
    using enum VQTVisGeomType;
    for (const VQTVisGeomType geometry : {Global, Line, Point, Assembly}) {
        if (FAILED(source.IsGeomTypeDefined(geometry)) || FAILED(target.IsGeomTypeDefined(geometry))) continue;
        // Declared within the loop so that no value of one geometry type can reach the next.
        VQTVisPropertiesValues values;
        if (FAILED(source.GetPropertiesAtt(values, VQTVisPropertyType::All, geometry, vqt::Unset::Standard))) continue;
        target.SetPropertiesAtt(values, VQTVisPropertyType::All, geometry, vqt::Redisplay::No);
        VQTDfsVisuEventsToolbox::DispatchModifyVisProperties(&target);
    }
}

/// The visual properties of what a path designates; empty if that may not be painted.
VQTIVisProperties_var TargetOf(const VQTPathElement& path)
{
    const VQTIView_var view = path.FindElement<VQTIView>();
    // A lock status that cannot be read counts as locked.
    if (!view || VQTDfuDSVToolbox::GetLockStatus(view).value_or(true)) return nullptr;
    return path.FindElement<VQTIVisProperties>();
}

} // namespace

/// Gives other elements the look of a callout.
class VQTEDrwCalloutPainterProperties final : public VQTIDrwPainterProperties {
    VQT_DECLARE_CLASS(VQTEDrwCalloutPainterProperties);

    HRESULT ApplyToTargets(VQTSO* targets) override
    {
        if (!targets) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
        const VQTIDrwStyledCallout_var source = AsPaintable(this);
        if (!source) {
            vqt::AssertionFailed("Invalid context");
            return E_FAIL;
        }
        const VQTIVisProperties_var sourceProperties = source;
        VQT_REQUIRE_HANDLER(sourceProperties);

        // Runs from the end because refused paths are removed on the way. With three paths and the
        // second refused, the third moves to position 2, but it has been handled already and the
        // loop goes on with 1. Positions start at 1.
        for (int position = targets->GetSize(); position >= 1; --position) {
            const vqt::Ref<VQTPathElement> path = targets->GetElement(position);
            if (!path) {
                vqt::AssertionFailed(vqt::Assertion::OnPointer);
            } else if (const VQTIVisProperties_var target = TargetOf(*path)) {
                PaintVisProperties(*sourceProperties, *target);
                if (const VQTIDrwStyledCallout_var callout = AsPaintable(target))
                    PaintCallout(LookOf(*source), *callout);
                // Comes last, so that the update works on the values set above.
                if (const VQTISpecObject_var feature = target) feature->Update();
            } else {
                targets->RemoveElement(path);
            }
        }
        return S_OK;
    }
};

// A type added to this list must also answer one of the two interfaces that AsPaintable() tests,
// or ApplyToTargets() ends with E_FAIL.
VQT_DEFINE_CLASS(VQTEDrwCalloutPainterProperties, InterfaceExtension, VQTIDrwPainterProperties, "DrwSectionCallout",
                 "DrwProjectionCallout", "DrwDetailCallout");
VQT_REGISTER_BOA(VQTIDrwPainterProperties, VQTEDrwCalloutPainterProperties);
