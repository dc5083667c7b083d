/*
 * Lets scripts read and change the dimension line: its kind, colours, thickness, end symbols and
 * direction. Most calls pass a key of the model straight to the Read and Write helpers. The
 * exceptions are the reference code, whose offset is removed, and the symbols, whose end number
 * first goes through SymbolOf().
 */
#include "DimensionAccess.h"

class VQTDrawingDimLine final : public DimensionPart {
    VQT_DECLARE_CLASS(VQTDrawingDimLine);

    using Model = VQTIDrwDimDimensionLine;

    HRESULT get_BlockState(Out<int> state) { return ReadBlockState(Line(), DimensionLineBlock, state); }
    HRESULT get_OrientationCode(Out<int> code) { return Read(Line(), Model::kOrientation, code); }

    HRESULT get_LineKind(Out<int> kind) { return Read(Line(), Model::kKind, kind); }
    HRESULT put_LineKind(int kind) { return Write(Line(), Model::kKind, kind); }

    // The offset is taken off in both directions, and existing scripts allow for that.
    HRESULT get_LineAttr1(Out<int> code)
    {
        // The stored code must have arrived before the offset can be taken from it, so a failed
        // read returns first.
        if (FAILED(Read(Line(), Model::kSecondPartReference, code))) return E_FAIL;
        return Answer(code, WithoutReferenceOffset(*code));
    }

    HRESULT put_LineAttr1(int code) { return Write(Line(), Model::kSecondPartReference, WithoutReferenceOffset(code)); }

    HRESULT get_LineAttr2(Out<int> code) { return Read(Line(), Model::kSecondPartOrientation, code); }
    HRESULT put_LineAttr2(int code) { return Write(Line(), Model::kSecondPartOrientation, code); }

    HRESULT get_PairCode(Out<int> colour) { return Read(Line(), Model::kColour, colour); }
    HRESULT put_PairCode(int colour) { return Write(Line(), Model::kColour, colour); }
    HRESULT get_PairValue(Out<double> thickness) { return Read(Line(), Model::kThickness, thickness); }
    HRESULT put_PairValue(double thickness) { return Write(Line(), Model::kThickness, thickness); }

    HRESULT GetLinePoints(Out<SAFEARRAY> points)
    {
        const VQTIDrwDimDimensionLine_var line = Line();
        if (!points || !line) return E_FAIL;
        const VQTMathPoint2D start = line->Get(Model::kPoints[0]);
        const VQTMathPoint2D end = line->Get(Model::kPoints[1]);
        const VQTMathPoint2D anchor = line->Get(Model::kPoints[2]);
        // Three points become six numbers in the order start, end, anchor; the anchor's x is
        // therefore the fifth.
        FillSafeArrayVariant(*points, {start.x, start.y, end.x, end.y, anchor.x, anchor.y});
        return S_OK;
    }

    // Colours take the end number unmapped, so end 3 is not redirected to end 2 as it is for
    // symbols.
    HRESULT GetEndAttr(int end, Out<int> colour) { return ReadNth(Line(), Model::kEndColours, end, colour); }
    HRESULT SetEndAttr(int end, int colour) { return WriteNth(Line(), Model::kEndColours, end, colour); }

    HRESULT GetSymbolType(int end, Out<int> type) { return ReadNth(Line(), Model::kSymbolTypes, SymbolOf(end), type); }
    // Because of SymbolOf, setting the type for end 3 writes entry 2 and so changes what end 2
    // shows as well.
    HRESULT SetSymbolType(int end, int type) { return WriteNth(Line(), Model::kSymbolTypes, SymbolOf(end), type); }
    HRESULT GetSymbolSize(int end, Out<double> size)
    {
        return ReadNth(Line(), Model::kSymbolSizes, SymbolOf(end), size);
    }
    // Sizes follow the same mapping as types, so that both describe one symbol. Mapping only one
    // of them would pair the type of one entry with the size of another.
    HRESULT SetSymbolSize(int end, double size) { return WriteNth(Line(), Model::kSymbolSizes, SymbolOf(end), size); }

    HRESULT GetOrientationVector(Out<double> x, Out<double> y)
    {
        // Both outputs are needed before either is written; from then on a failure leaves the
        // vector at (0, 0).
        if (!x || !y) return E_FAIL;
        *x = *y = 0;
        const VQTIDrwDimDimensionLine_var line = Line();
        // A direction is answered only for a user-defined orientation. For the others the call
        // fails, so a script should look at get_OrientationCode first.
        if (!line || line->Get(Model::kOrientation) != VQTDrwDimOrientation::UserDefined) return E_FAIL;

        const VQTMathVector2D direction = line->Get(Model::kDirection);
        *x = direction.x;
        *y = direction.y;
        return S_OK;
    }

private:
    /// The third end, that of the leader, shares the symbol of the second.
    static int SymbolOf(int end) { return end == 3 ? 2 : end; }
};

VQT_DEFINE_CLASS(VQTDrawingDimLine, DataExtension, VQTBaseUnknown, "DrwDimension");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDimLine);
VQT_REGISTER_TIE(OVRINDrawingDimLine, VQTDrawingDimLine);
