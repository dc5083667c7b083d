/*
 * Gives scripts access to the extension lines of a dimension: their look, end points, funnel,
 * overruns, gaps and interruptions. Each call fetches the model object anew through Lines(), or
 * through LinesFor() when a line number has to be checked first, and keeps nothing between calls.
 * Lines are numbered from 1. Changes that bypass the shared Write helpers end in Notify(),
 * directly or by way of Conclude().
 */
#include "DimensionAccess.h"

class VQTDrawingDimExtLine final : public DimensionPart {
    VQT_DECLARE_CLASS(VQTDrawingDimExtLine);

    using Model = VQTIDrwDimExtensionLine;
    using Funnel = VQTIDrwDimFunnel;

    HRESULT get_BlockState(Out<int> state) { return ReadBlockState(Lines(), ExtensionLineBlock, state); }

    HRESULT get_LinearValue(Out<double> slant)
    {
        // The slant belongs to the linear interface, so this stays empty, and the call fails, for
        // extension lines that do not offer it.
        const VQTIDrwDimExtensionLineLinear_var lines = Lines();
        return lines && slant ? Answer(slant, lines->GetSlant()) : E_FAIL;
    }

    HRESULT put_LinearValue(double slant)
    {
        const VQTIDrwDimExtensionLineLinear_var lines = Lines();
        return lines ? Conclude(lines->SetSlant(slant)) : E_FAIL;
    }

    HRESULT get_PairCode(Out<int> colour) { return Read(Lines(), Model::kColour, colour); }
    HRESULT put_PairCode(int colour) { return Write(Lines(), Model::kColour, colour); }
    HRESULT get_PairValue(Out<double> thickness) { return Read(Lines(), Model::kThickness, thickness); }
    HRESULT put_PairValue(double thickness) { return Write(Lines(), Model::kThickness, thickness); }

    HRESULT GetPoints(int n, Out<SAFEARRAY> points)
    {
        const VQTIDrwDimExtensionLine_var lines = LinesFor(n);
        if (!points || !lines) return E_FAIL;
        // LinesFor has already checked n, which keeps n - 1 inside kStarts. The end is read
        // without a number, so both lines report the same one.
        const VQTMathPoint2D start = lines->Get(Model::kStarts[n - 1]);
        const VQTMathPoint2D end = lines->Get(Model::kEnd);
        FillSafeArrayVariant(*points, {start.x, start.y, end.x, end.y});
        return S_OK;
    }

    HRESULT GetLineSetting(int n, Out<int> mode, Out<double> angle, Out<double> height, Out<double> width)
    {
        // The outputs are checked together before they are cleared, so a later failure leaves
        // zeros rather than old values.
        if (!Names(n, Model::kStarts) || !mode || !angle || !height || !width) return E_FAIL;
        *mode = 0;
        *angle = *height = *width = 0;
        const VQTIDrwDimExtensionLineLinear_var lines = Lines();
        if (!lines) return E_FAIL;

        const VQTIDrwDimFunnel_var funnel = lines->GetFunnel();
        const int otherLine = 3 - n;
        // The funnel carries a single side. With it on the second line and n = 1, otherLine is 3 -
        // 1 = 2, the sides match, and the zeros go back with S_OK. A side that names neither line
        // is reported for both.
        if (!funnel || funnel->Get(Funnel::kSide) == SideOf(otherLine)) return S_OK;
        *mode = funnel->Get(Funnel::kMode);
        *angle = funnel->Get(Funnel::kAngle);
        *height = funnel->Get(Funnel::kHeight);
        *width = funnel->Get(Funnel::kWidth);
        return S_OK;
    }

    HRESULT SetLineSetting(int n, int mode, double angle, double height, double width)
    {
        const VQTIDrwDimExtensionLineLinear_var lines = LinesFor(n);
        if (!lines) return E_FAIL;
        // Has to come before GetFunnel(), since a dimension may have no funnel until it is
        // switched on.
        lines->SwitchFunnelOn();
        const VQTIDrwDimFunnel_var funnel = lines->GetFunnel();
        if (!funnel) return E_FAIL;

        funnel->Set(Funnel::kSide, SideOf(n));
        funnel->Set(Funnel::kMode, mode);
        funnel->Set(Funnel::kAngle, angle);
        funnel->Set(Funnel::kHeight, height);
        funnel->Set(Funnel::kWidth, width);
        return Notify();
    }

    // These pairs pass n on as it came, without LinesFor, and leave judging it to ReadNth and
    // WriteNth.
    HRESULT GetLineValue1(int n, Out<double> overrun) { return ReadNth(Lines(), Model::kOverruns, n, overrun); }
    HRESULT SetLineValue1(int n, double overrun) { return WriteNth(Lines(), Model::kOverruns, n, overrun); }
    HRESULT GetLineValue2(int n, Out<double> gap) { return ReadNth(Lines(), Model::kGaps, n, gap); }
    HRESULT SetLineValue2(int n, double gap) { return WriteNth(Lines(), Model::kGaps, n, gap); }
    HRESULT GetLineAttr(int n, Out<int> visibility) { return ReadNth(Lines(), Model::kVisibilities, n, visibility); }
    HRESULT SetLineAttr(int n, int visibility) { return WriteNth(Lines(), Model::kVisibilities, n, visibility); }

    HRESULT SetPoints(int n, vqt::In<SAFEARRAY> points)
    {
        const VQTIDrwDimExtensionLine_var lines = LinesFor(n);
        std::array<double, 4> numbers{};
        // Fewer than four numbers are refused, so the zeros that fill the array never pass for
        // coordinates. The values 0, 5, 0, 8 give an interruption from (0, 5) to (0, 8).
        if (!lines || !points || ConvertSafeArrayVariant(*points, numbers) < numbers.size()) return E_FAIL;
        return Conclude(lines->AddInterruption(n, {numbers[0], numbers[1]}, {numbers[2], numbers[3]}));
    }

    HRESULT ClearLine(int n)
    {
        const VQTIDrwDimExtensionLine_var lines = LinesFor(n);
        return lines ? Conclude(lines->RemoveInterruptions(n)) : E_FAIL;
    }

    HRESULT GetLineCode(int n, Out<int> code)
    {
        const VQTIDrwDimExtensionLine_var lines = LinesFor(n);
        // Missing lines, a missing output and a model without an answer all become nullopt and
        // share the failure below.
        const std::optional<int> count = lines && code ? lines->CountInterruptions(n) : std::nullopt;
        return count ? Answer(code, *count) : E_FAIL;
    }

private:
    VQTIDrwDimExtensionLine_var Lines() const { return vqt::Descend(Dimension(), VQTIDrwDimDimension::kExtensionLine); }
    /// Empty unless `n` names one of them.
    VQTIDrwDimExtensionLine_var LinesFor(int n) const { return Names(n, Model::kStarts) ? Lines() : nullptr; }

    // Everything but 1 maps to the second side, so callers must check n beforehand, as
    // GetLineSetting does with Names and SetLineSetting with LinesFor.
    static Funnel::Side SideOf(int n) { return n == 1 ? Funnel::Side::First : Funnel::Side::Second; }

    // Listeners are notified only if the model accepted the change; its own failure code is
    // reduced to E_FAIL.
    HRESULT Conclude(HRESULT modelResult) const { return FAILED(modelResult) ? E_FAIL : Notify(); }
};

VQT_DEFINE_CLASS(VQTDrawingDimExtLine, DataExtension, VQTBaseUnknown, "DrwDimension");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDimExtLine);
VQT_REGISTER_TIE(OVRINDrawingDimExtLine, VQTDrawingDimExtLine);
