/*
 * Moves the attributes of profile and detail callouts into one set of values and writes that set
 * back. Read is called for one callout after another, so each value ends as that of the last one
 * read, while its comparison state remembers whether they agreed. Write does the common work for
 * Apply, which serves the selected callouts, and for Preview, which serves their copies. ArrowLook
 * carries the arrow attributes that both kinds of callout share.
 */
#include "CalloutValues.h"

#include "annotation/Text.h"
#include "drafting/ModelToolboxes.h"

namespace {

VQTIDrwText_var FullTextOf(const VQTIDrwDetailCallout& callout)
{
    return callout.GetFirstText();
}

VQTIDrwLeader_var LeaderOf(const VQTIDrwDetailCallout& callout)
{
    const VQTIDrwEltWithLeader_var text = FullTextOf(callout);
    return text ? text->GetLeader(1) : nullptr;
}

/// Gives the text a leader, or takes its leaders away, as the kind demands. True if it took any.
bool FitLeaders(VQTIDrwDetailCallout& callout, int kind)
{
    const VQTIDrwEltWithLeader_var text = FullTextOf(callout);
    if (!text) return false;
    const int count = text->GetLeaderCount();
    if (kind == vqt::DetailKind::kLeader) {
        // Existing leaders are kept; one is created only for a text that has none.
        if (count == 0) callout.CreateLeader();
        return false;
    }
    // Leaders are numbered from 1. Removal runs from the last one down so that the numbers still
    // to come stay valid: with three leaders it removes 3, 2 and 1.
    for (int number = count; number >= 1; --number) text->RemoveLeader(number);
    return count > 0;
}

// Accepts null, so callers can pass a text that may not exist without testing it first.
void Announce(const IUnknown* element)
{
    if (element) VQTDfsVisuEventsToolbox::DispatchModify(element->GetImpl(), CLSID_VQTBaseUnknown);
}

} // namespace

ArrowLook ArrowLook::Of(const VQTIDrwMarkupArrow& arrow)
{
    return {arrow.GetSymbolType(), arrow.GetLength(), arrow.GetSymbolLength(), arrow.GetSymbolAngle()};
}

void ArrowLook::WriteTo(const VQTIDrwStyledCallout& callout) const
{
    for (const VQTIDrwMarkupArrow_var& arrow : {callout.GetFirstArrow(), callout.GetSecondArrow()}) {
        if (!arrow) continue;
        arrow->SetSymbolType(symbol);
        arrow->SetLength(length);
        arrow->SetSymbolLength(headLength);
        arrow->SetSymbolAngle(headAngle);
    }
}

void ArrowUse::NoteTextOf(const VQTIDrwDetailCallout& callout, int detailKind)
{
    // The flags are set here and not cleared, so one ArrowUse can gather over several callouts; a
    // single arrowed one is enough to make IsLeadersOnly false.
    if (FullTextOf(callout)) (detailKind == vqt::DetailKind::kLeader ? leaderText : arrowed) = true;
    if (vqt::Answers<VQTIDrwSimpleText>(callout.GetFirstText())) arrowed = true;
}

ArrowLook CalloutValues::GetArrowLook() const
{
    return {arrowSymbol.value, arrowLength.value, headLength.value, headAngle.value};
}

VQTIDrwMarkupArrow_var CalloutValues::ReadArrow(const VQTIDrwStyledCallout& callout)
{
    // The second arrow stands in when there is no first. With neither, the values keep what the
    // previous callout left in them.
    const VQTIDrwMarkupArrow_var arrow = callout.GetFirstArrow() ? callout.GetFirstArrow() : callout.GetSecondArrow();
    if (!arrow) return nullptr;
    const ArrowLook look = ArrowLook::Of(*arrow);
    arrowSymbol.value = look.symbol;
    arrowLength.value = look.length;
    headLength.value = look.headLength;
    headAngle.value = look.headAngle;
    return arrow;
}

void CalloutValues::CompareArrow()
{
    arrowSymbol.Compare();
    arrowLength.Compare();
    headLength.Compare();
    headAngle.Compare();
}

void CalloutValues::Read(const VQTIDrwProfileCallout& callout)
{
    sectionThickness.Take(callout.GetThickness());
    sectionLineType.Take(callout.GetLineType());
    cornerThickness.Take(callout.GetEndThickness());
    cornerLength.Take(callout.GetEndLength());
    styleWord = callout.GetTypeCode();
    arrowPosition.Take(callout.GetArrowPosition());
    anchor.Take(callout.GetAnchor());

    const VQTIDrwMarkupArrow_var arrow = ReadArrow(callout);
    // Without an arrow the present thickness is counted again, which cannot disagree with itself:
    // after a lone callout of thickness 2 the value stays 2 and uniform.
    arrowThickness.Take(arrow ? arrow->GetThickness() : arrowThickness.value);
    CompareArrow();
}

void CalloutValues::Read(const VQTIDrwDetailCallout& callout)
{
    detailThickness.Take(callout.GetThickness());
    detailLineType.Take(callout.GetLineType());
    detailKind = callout.GetTypeCode();

    ReadArrow(callout);
    // The leader's symbol replaces that of the arrows. This has to come before CompareArrow, which
    // counts one final value per callout.
    if (const VQTIDrwLeader_var leader = LeaderOf(callout)) arrowSymbol.value = leader->GetSymbolType();
    CompareArrow();
}

void CalloutValues::Write(VQTIDrwProfileCallout& callout, int word) const
{
    callout.SetLineType(sectionLineType.value);
    callout.SetThickness(sectionThickness.value);
    callout.SetEndThickness(cornerThickness.value);
    callout.SetEndLength(cornerLength.value);
    callout.SetArrowPosition(arrowPosition.value);
    if (styleChosen) callout.SetTypeCode(word);

    // The arrows change their length while their tips lie on the profile; the last anchor then puts them in place.
    callout.SetAnchor(vqt::CalloutAnchor::Iso);
    GetArrowLook().WriteTo(callout);
    for (const VQTIDrwMarkupArrow_var& arrow : {callout.GetFirstArrow(), callout.GetSecondArrow()}) {
        if (arrow) arrow->SetThickness(arrowThickness.value);
    }
    callout.SetAnchor(anchor.value);
    Announce(&callout);
}

bool CalloutValues::Write(VQTIDrwDetailCallout& callout, int kind) const
{
    callout.SetLineType(detailLineType.value);
    callout.SetThickness(detailThickness.value);
    if (detailKindChosen) callout.SetTypeCode(kind);
    // Runs before the look is written, so that a leader created here receives its symbol and head
    // angle below.
    const bool lostLeaders = detailKindChosen && FitLeaders(callout, detailKind);

    GetArrowLook().WriteTo(callout);
    if (const VQTIDrwLeader_var leader = LeaderOf(callout)) {
        leader->SetSymbolType(arrowSymbol.value);
        leader->SetSymbolAngle(headAngle.value);
    }
    return lostLeaders;
}

void CalloutValues::Apply(VQTIDrwDetailCallout& callout) const
{
    Write(callout, detailKind);
    Announce(&callout);
    Announce(FullTextOf(callout));
}

void CalloutValues::Preview(VQTIDrwDetailCallout& copy) const
{
    // The copy receives only the layout bits of the kind, whereas the leaders are fitted by the
    // whole detailKind. The update after a loss of leaders comes before the events that announce
    // the change.
    if (Write(copy, detailKind & vqt::ProfileStyle::kLayoutMask)) VQTISpecObject_var(&copy)->Update();
    Announce(FullTextOf(copy));
    Announce(&copy);
}
