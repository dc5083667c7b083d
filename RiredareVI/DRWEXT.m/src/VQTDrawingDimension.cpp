/*
 * Presents a whole dimension to scripts: its type, line counts, position, clipping point,
 * tolerances and the objects for its value and lines. Simple attributes map to one key of the
 * model through Read and Write, while setters of the model that may refuse go through Change(),
 * which notifies on success. Codes are translated wherever scripts and model number things
 * differently. Several methods lean on checks made by one they call, above all get_SymbolCount on
 * get_ExtLineCount.
 */
#include "AliasedObject.h"
#include "DimensionAccess.h"
#include "annotation/TextProperties.h"
#include "automation/Knowledge.h"
#include "drafting/View.h"
#include "model/Knowledge.h"
#include "runtime/Log.h"

namespace {

using ToleranceKind = VQTIDrwDimTolerance::Kind;

/// Scripts know each by its position.
constexpr std::array kTextBoxDisplays{VQTDftTextBoxDisplay::None, VQTDftTextBoxDisplay::Rectangle,
                                      VQTDftTextBoxDisplay::Details};

/// Only these two types go back to the codes by which a script creates them.
int ScriptCodeOf(VQTDrwDimType type)
{
    // Slope answers 16 and DistanceMinimum 20 whatever their enumerators are; each other type
    // answers its own numeric value.
    switch (type) {
    case VQTDrwDimType::Slope: return 16;
    case VQTDrwDimType::DistanceMinimum: return 20;
    default: return static_cast<int>(type);
    }
}

VQTDrwDimAnalysis MostImportant(const std::vector<VQTDrwDimAnalysis>& findings)
{
    // No findings count as Basic. The test also has to precede front(), which is undefined on an
    // empty vector.
    if (findings.empty()) return VQTDrwDimAnalysis::Basic;
    // NotUpToDate wins wherever it stands in the list; without it the first finding is answered,
    // so the order of the rest matters.
    const bool outOfDate = std::ranges::count(findings, VQTDrwDimAnalysis::NotUpToDate) > 0;
    return outOfDate ? VQTDrwDimAnalysis::NotUpToDate : findings.front();
}

} // namespace

class VQTDrawingDimension final : public DimensionAccess<AliasedObject> {
    VQT_DECLARE_CLASS(VQTDrawingDimension);

    using Model = VQTIDrwDimDimension;
    using LineModel = VQTIDrwDimDimensionLine;

    HRESULT get_DimType(Out<int> type)
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        // The model's type is translated here only; get_ExtLineCount switches on the untranslated
        // one.
        return dimension && type ? Answer(type, ScriptCodeOf(dimension->Get(Model::kType))) : E_FAIL;
    }

    HRESULT get_Parameters(OVRINParameters_var& parameters)
    {
        const VQTIParmPublisher_var publisher = this;
        VQT_REQUIRE_HANDLER(publisher);
        // Only directly published parameters are included, as the depth says; those published
        // further down are left out.
        return vqt::HandOut(vqt::Make<OVRINParametersImpl>(publisher, vqt::PublishedDepth::Direct), parameters);
    }

    HRESULT get_SymbolCount(Out<int> count)
    {
        // This call also does the checking: its success means that count is present and that
        // Line() gave an object, which the next line uses without a test. Keep it first.
        if (FAILED(get_ExtLineCount(count))) return E_FAIL;
        const LineModel::Kind kind = Line()->Get(LineModel::kKind);
        const bool hasLeader = kind == LineModel::Kind::LeaderOnePart || kind == LineModel::Kind::LeaderTwoParts;
        // A leader adds one symbol to the number of extension lines: a radius with a leader gives
        // 1 + 1 = 2, and a type with the usual two lines gives 3.
        return Answer(count, Wrapped(std::int64_t{*count} + hasLeader));
    }

    HRESULT get_ExtLineCount(Out<int> count)
    {
        // The 2 set after this check is the answer for types without a case of their own, and
        // CountChamferLines relies on it too.
        if (!count) return E_FAIL;
        *count = 2;
        const VQTIDrwDimDimensionLine_var line = Line();
        if (!line) return E_FAIL;

        using enum VQTDrwDimType;
        // The test of the line above stands for the dimension as well, since the line is part of
        // it.
        switch (Dimension()->Get(Model::kType)) {
        case Radius:
        case RadiusTangent:
        case RadiusCylinder:
        case RadiusEdge:
        case RadiusFillet:
        case RadiusTorus: return Answer(count, 1);
        // A diameter may show one side or more, so the count is taken from the line instead of
        // being fixed by the type.
        case Diameter: return Answer(count, line->Get(LineModel::kSideCount));
        case Chamfer: return CountChamferLines(count);
        default: return S_OK;
        }
    }

    HRESULT IsCumulate(Out<bool> isCumulate)
    {
        const VQTIDftDimCumulate_var cumulate = this;
        // A dimension that does not offer the cumulate interface fails here; it does not answer
        // false.
        return cumulate && isCumulate ? Answer(isCumulate, cumulate->IsCumulate()) : E_FAIL;
    }

    HRESULT get_DimFlag(Out<bool> half) { return Read(Dimension(), Model::kHalf, half); }
    HRESULT put_DimFlag(bool half) { return Write(Dimension(), Model::kHalf, half); }

    HRESULT get_OrientationFlag(Out<bool> isTrueDimension)
    {
        const VQTIDrwDimDimensionLine_var line = Line();
        if (!line || !isTrueDimension) return E_FAIL;
        return Answer(isTrueDimension, line->Get(LineModel::kOrientation) == VQTDrwDimOrientation::TrueDim);
    }

    HRESULT get_LinearLineFlag(Out<bool> on)
    {
        // Works only where StraightLine() finds a linear dimension line; the setter below has the
        // same limit.
        return Read(StraightLine(), VQTIDrwDimDimensionLineLinear::kForeshortened, on);
    }
    HRESULT put_LinearLineFlag(bool on)
    {
        return Write(StraightLine(), VQTIDrwDimDimensionLineLinear::kForeshortened, on);
    }

    HRESULT get_ValueAttr1(Out<int> side) { return Read(Value(), VQTIDrwDimValue::kInOut, side); }
    HRESULT put_ValueAttr1(int side) { return Write(Value(), VQTIDrwDimValue::kInOut, side); }

    HRESULT get_ValueAttr2(Out<int> code)
    {
        if (FAILED(Read(Value(), VQTIDrwDimValue::kReference, code))) return E_FAIL;
        // Scripts number references from kFirstReferenceCode, so the offset is added on reading
        // and taken off in put_ValueAttr2. This differs from get_LineAttr1 of the dimension line,
        // which takes it off on reading too. Adding in 64 bits avoids an int overflow before
        // Wrapped.
        return Answer(code, Wrapped(std::int64_t{*code} + kFirstReferenceCode));
    }

    HRESULT put_ValueAttr2(int code)
    {
        return Write(Value(), VQTIDrwDimValue::kReference, WithoutReferenceOffset(code));
    }

    HRESULT get_ValueAttr3(Out<int> orientation) { return Read(Value(), VQTIDrwDimValue::kOrientation, orientation); }
    HRESULT put_ValueAttr3(int orientation) { return Write(Value(), VQTIDrwDimValue::kOrientation, orientation); }
    HRESULT get_ValueAttr4(Out<double> angle) { return Read(Value(), VQTIDrwDimValue::kAngle, angle); }
    HRESULT put_ValueAttr4(double angle) { return Write(Value(), VQTIDrwDimValue::kAngle, angle); }
    HRESULT get_ValueAttr5(Out<int> shape) { return Read(FrameStyle(), VQTIDrwDimFrameStyle::kShape, shape); }
    HRESULT put_ValueAttr5(int shape) { return Write(FrameStyle(), VQTIDrwDimFrameStyle::kShape, shape); }

    HRESULT get_TextBoxDisplay(Out<int> code)
    {
        const VQTIDrwTextProperties_var properties = this;
        if (!code || !properties) return E_FAIL;
        // Starts from the first entry, so if the query leaves display untouched the code becomes
        // 0.
        VQTDftTextBoxDisplay display = kTextBoxDisplays.front();
        const HRESULT result = properties->GetTextBoxDisplay(display);
        const auto found = std::ranges::find(kTextBoxDisplays, display);
        // The code is the position in the table: None is 0, Rectangle 1 and Details 2. A display
        // outside the table leaves the caller's code as it was, and the result is still that of
        // the query.
        if (found != kTextBoxDisplays.end()) *code = static_cast<int>(found - kTextBoxDisplays.begin());
        return result;
    }

    HRESULT put_TextBoxDisplay(int code)
    {
        const VQTIDrwTextProperties_var properties = this;
        if (!properties) return E_FAIL;
        const bool known = code >= 0 && code < std::ssize(kTextBoxDisplays);
        // An unknown code is not refused but treated as None: 7 or -1 selects entry 0. The range
        // check must come before the subscript.
        return Notify(properties->SetTextBoxDisplay(kTextBoxDisplays[known ? code : 0]));
    }

    HRESULT get_DimAttr1(Out<int> display) { return ReadCode(&Model::GetDualDisplay, display); }
    HRESULT put_DimAttr1(int display) { return Change(&Model::SetDualDisplay, display); }
    HRESULT get_DimAttr2(Out<int> placement) { return ReadCode(&Model::GetValuePlacement, placement); }
    HRESULT put_DimAttr2(int placement) { return Change(&Model::SetValuePlacement, placement); }

    HRESULT get_DimLineAttr(Out<int> side) { return Read(Line(), LineModel::kSymbolSide, side); }
    HRESULT put_DimLineAttr(int side) { return Write(Line(), LineModel::kSymbolSide, side); }

    HRESULT get_AnalysisType(Out<int> type)
    {
        const auto findings = VQTAnnServices::GetAnalysisType(this);
        // Findings that are absent altogether are a failure, whereas an empty list is a valid
        // answer and becomes Basic.
        return findings && type ? Answer(type, static_cast<int>(MostImportant(*findings))) : E_FAIL;
    }

    // The value, the dimension line and the extension lines are handed out from this same object
    // under other interfaces, so changes made through them act on this dimension.
    HRESULT GetValue(Out<OVRINDrawingDimValue_var> value) { return value ? vqt::HandOut(this, *value) : E_FAIL; }
    HRESULT GetDimLine(Out<OVRINDrawingDimLine_var> line) { return line ? vqt::HandOut(this, *line) : E_FAIL; }
    HRESULT GetDimExtLine(Out<OVRINDrawingDimExtLine_var> line) { return line ? vqt::HandOut(this, *line) : E_FAIL; }

    HRESULT SetPosition(double x, double y, int withLine, int asInitial)
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        // Scripts pass the two switches as integers; every value but 0 counts as yes.
        return dimension ? Notify(dimension->SetPosition({x, y}, withLine != 0, asInitial != 0)) : E_FAIL;
    }

    HRESULT RestorePosition()
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        if (!dimension) return E_FAIL;
        const VQTMathPoint2D initial = dimension->GetPosition(Model::Position::Initial);
        // A dimension already in place returns S_FALSE, which still passes as success, and nothing
        // is written or notified. The comparison is that of the point type, made before the move.
        if (dimension->GetPosition(Model::Position::Current) == initial) return S_FALSE;
        // The initial position is passed as the new current one only; asInitial stays false so
        // that the move is not recorded as a new starting point.
        dimension->SetPosition(initial, /*withLine=*/true, /*asInitial=*/false);
        return Notify();
    }

    HRESULT GetTolerances(Out<int> kind, Out<BSTR> name, Out<BSTR> upperText, Out<BSTR> lowerText,
                          Out<double> upperValue, Out<double> lowerValue, Out<int> mode);
    HRESULT SetTolerances(int kind, const BSTR& name, const BSTR& upperText, const BSTR& lowerText, double upperValue,
                          double lowerValue, int mode);

    HRESULT GetBoxPoints(SAFEARRAY& points)
    {
        const VQTIDrwAnnotationComponent_var annotation = this;
        if (!annotation) return E_FAIL;
        const auto [a, b, c, d] = annotation->GetBoxPoints();
        // Four corners become eight numbers, x before y, in the order the annotation gives them;
        // the last corner takes the seventh and eighth.
        FillSafeArrayVariant(points, {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y});
        return S_OK;
    }

    HRESULT HasPoint(bool& hasPoint)
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        return dimension ? Answer<bool>(hasPoint, dimension->GetClip().has_value()) : E_FAIL;
    }

    // Point and side travel as one clip, so a new call replaces both; there is no way here to
    // change the side alone.
    HRESULT SetPoint(double x, double y, int side) { return Change(&Model::SetClip, Model::Clip{{x, y}, side}); }
    HRESULT RemovePoint() { return Change(&Model::RemoveClip); }

    HRESULT GetPoint(double& x, double& y, int& side)
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        if (!dimension) return E_FAIL;
        const std::optional<Model::Clip> clip = dimension->GetClip();
        // Without a clip the outputs receive the values of an empty Clip and the call fails, so
        // the result must be looked at before the coordinates. HasPoint tells the two cases apart
        // without an error.
        const Model::Clip answer = clip.value_or(Model::Clip{});
        x = answer.point.x;
        y = answer.point.y;
        side = answer.side;
        return clip ? S_OK : E_FAIL;
    }

    HRESULT get_Parent(VQTBaseDispatch_var& parent) override
    {
        const VQTIDrwEltInView_var element = this;
        // The parent is the view presented as its collection of dimensions, not as a view.
        return element && SUCCEEDED(vqt::HandOutAs<OVRINDrawingDimensions>(element->GetView(), parent)) ? S_OK : E_FAIL;
    }

private:
    // Converting to the linear interface leaves this empty for dimension lines that do not offer
    // it.
    VQTIDrwDimDimensionLineLinear_var StraightLine() const { return Line(); }
    // Tolerances are read and written on part 1 of the value only.
    VQTIDrwDimTolerance_var Tolerance() const { return vqt::Descend(ValuePart(1), VQTIDrwDimValuePart::kTolerance); }

    HRESULT ReadCode(int (Model::*query)() const, Out<int> code) const
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        // The query is a pointer to a member of the model, so one body serves both the dual
        // display and the value placement.
        return dimension && code ? Answer(code, std::invoke(query, *dimension)) : E_FAIL;
    }

    /// Runs a setter that may refuse.
    template <class Setter, class... Arguments>
    HRESULT Change(Setter setter, const Arguments&... arguments) const
    {
        const VQTIDrwDimDimension_var dimension = Dimension();
        // Listeners hear of the change only if the setter reports success. SetPosition and
        // put_TextBoxDisplay instead pass their result to Notify.
        return dimension ? NotifyOnSuccess(std::invoke(setter, *dimension, arguments...)) : E_FAIL;
    }

    HRESULT CountChamferLines(Out<int> count) const
    {
        const VQTIDftDimChamfer_var chamfer = this;
        if (!chamfer) return E_FAIL;
        // Writes only the exceptional 1. For other representations the count keeps the 2 that
        // get_ExtLineCount stored, so this must not be called with an unset count.
        if (chamfer->Get(VQTIDftDimChamfer::kRepresentation) == VQTIDftDimChamfer::Representation::OneSymbol)
            *count = 1;
        return S_OK;
    }
};

HRESULT VQTDrawingDimension::GetTolerances(Out<int> kind, Out<BSTR> name, Out<BSTR> upperText, Out<BSTR> lowerText,
                                           Out<double> upperValue, Out<double> lowerValue, Out<int> mode)
{
    const VQTIDrwDimTolerance_var tolerance = Tolerance();
    // Every output is required, even those that the stored kind will not fill.
    if (!tolerance || !kind || !name || !upperText || !lowerText || !upperValue || !lowerValue || !mode) return E_FAIL;

    const ToleranceKind stored = tolerance->Get(VQTIDrwDimTolerance::kKind);
    *kind = static_cast<int>(stored);
    *name = tolerance->Get(VQTIDrwDimTolerance::kName);
    *mode = tolerance->Get(VQTIDrwDimTolerance::kMode);

    // Texts are filled for the alphanumeric and combined kinds only. For other kinds upperText and
    // lowerText keep what the caller passed in, so callers should initialise them.
    const bool hasTexts = stored == ToleranceKind::AlphaNumeric || stored == ToleranceKind::Combined;
    // Both conditions are needed: the object must offer the interface, and the stored kind must
    // make the texts meaningful.
    if (const VQTIDrwDimToleranceAlphaNum_var texts = tolerance; texts && hasTexts) {
        *upperText = texts->Get(VQTIDrwDimToleranceAlphaNum::kUpper);
        *lowerText = texts->Get(VQTIDrwDimToleranceAlphaNum::kLower);
    }
    // The texts of an alphanumeric tolerance stand for numbers, which can be read but not written.
    if (const VQTIDrwDimToleranceNum_var numbers = tolerance;
        numbers && (hasTexts || stored == ToleranceKind::Numeric)) {
        *upperValue = numbers->Get(VQTIDrwDimToleranceNum::kUpper);
        *lowerValue = numbers->Get(VQTIDrwDimToleranceNum::kLower);
    }
    return S_OK;
}

HRESULT VQTDrawingDimension::SetTolerances(int kind, const BSTR& name, const BSTR& upperText, const BSTR& lowerText,
                                           double upperValue, double lowerValue, int mode)
{
    const VQTIDrwDimTolerance_var tolerance = Tolerance();
    if (!tolerance) return E_FAIL;

    const auto wanted = static_cast<ToleranceKind>(kind);
    // Kind, name and mode are stored for each kind; the limits below depend on the wanted one.
    tolerance->Set(VQTIDrwDimTolerance::kKind, wanted);
    tolerance->Set(VQTIDrwDimTolerance::kName, name);
    tolerance->Set(VQTIDrwDimTolerance::kMode, mode);

    // Combined covers both parts. With Numeric only the two values are written and the texts
    // passed in are ignored; with AlphaNumeric it is the reverse, although GetTolerances also
    // reports numbers for that kind.
    const auto includes = [&](ToleranceKind part) { return wanted == part || wanted == ToleranceKind::Combined; };
    if (const VQTIDrwDimToleranceAlphaNum_var texts = tolerance; texts && includes(ToleranceKind::AlphaNumeric)) {
        texts->Set(VQTIDrwDimToleranceAlphaNum::kUpper, upperText);
        texts->Set(VQTIDrwDimToleranceAlphaNum::kLower, lowerText);
    }
    if (const VQTIDrwDimToleranceNum_var numbers = tolerance; numbers && includes(ToleranceKind::Numeric)) {
        numbers->Set(VQTIDrwDimToleranceNum::kUpper, upperValue);
        numbers->Set(VQTIDrwDimToleranceNum::kLower, lowerValue);
    }
    // One notification follows all the writes, so that listeners see the kind together with its
    // limits.
    return Notify();
}

// The classes for the value and the two sorts of line extend the same "DrwDimension" type, which
// is what lets GetValue, GetDimLine and GetDimExtLine hand out this object under their interfaces.
VQT_DEFINE_CLASS(VQTDrawingDimension, DataExtension, VQTBaseUnknown, "DrwDimension");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDimension);
VQT_REGISTER_TIE(OVRINDrawingDimension, VQTDrawingDimension);
