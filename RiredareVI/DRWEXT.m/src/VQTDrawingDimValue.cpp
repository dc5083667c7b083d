/*
 * Gives scripts the value of a dimension: its measure, the fake texts that can replace it, the
 * texts around it, its format and its frames. The private accessors at the end walk down the model
 * from Value() or from a numbered part of the value, and the public methods read or write one key
 * on what they return. Methods that write several texts do so directly and notify once at the end.
 */
#include "DimensionAccess.h"
#include "runtime/Log.h"

namespace {

/// The one version of the data whose measures need no correction.
constexpr int kExactVersion = 62140;
/// Lifts a measure that lies just below a boundary of rounding onto it.
constexpr double kMeasureCorrection = 1.0 + 5.0 * VQTEpsilon;

} // namespace

class VQTDrawingDimValue final : public DimensionPart {
    VQT_DECLARE_CLASS(VQTDrawingDimValue);

    HRESULT get_Value(Out<double> measure)
    {
        // After this check the output is cleared, so a dimension without a value leaves 0 behind.
        if (!measure) return E_FAIL;
        *measure = 0;
        const VQTIDrwDimValue_var value = Value();
        VQT_REQUIRE_HANDLER(value);

        *measure = value->Get(VQTIDrwDimValue::kMeasure);
        // The correction is a factor, so it grows with the measure and leaves 0 at 0. It applies
        // only to the number handed out; the model keeps its own.
        if (VQTDrwAnnComponentServices::GetVersionNumber(this) != kExactVersion) *measure *= kMeasureCorrection;
        return S_OK;
    }

    HRESULT get_FakeMode(Out<int> mode) { return Read(Fake(), VQTIDrwDimFake::kMode, mode); }
    HRESULT put_FakeMode(int mode) { return Write(Fake(), VQTIDrwDimFake::kMode, mode); }

    HRESULT get_PartAttr(Out<int> extent) { return Read(FrameStyle(), VQTIDrwDimFrameStyle::kExtent, extent); }
    HRESULT put_PartAttr(int extent) { return Write(FrameStyle(), VQTIDrwDimFrameStyle::kExtent, extent); }

    HRESULT get_TextAttr1(Out<int> extent) { return Read(TextFrame(), VQTIDrwDimTextFrame::kExtent, extent); }
    HRESULT put_TextAttr1(int extent) { return Write(TextFrame(), VQTIDrwDimTextFrame::kExtent, extent); }
    HRESULT get_TextAttr2(Out<int> alignment) { return Read(Layout(), VQTIDrwDimTextLayout::kAlignment, alignment); }
    HRESULT put_TextAttr2(int alignment) { return Write(Layout(), VQTIDrwDimTextLayout::kAlignment, alignment); }

    HRESULT GetPSTexts(int n, Out<BSTR> prefix, Out<BSTR> suffix)
    {
        const VQTIDrwDimTexts_var texts = Texts(n);
        // The outputs are all checked before the first string is fetched, so a refused call hands
        // out no strings that the caller would have to free.
        if (!texts || !prefix || !suffix) return E_FAIL;
        *prefix = texts->Get(VQTIDrwDimTexts::kPrefix);
        *suffix = texts->Get(VQTIDrwDimTexts::kSuffix);
        return S_OK;
    }

    HRESULT SetPSTexts(int n, const BSTR& prefix, const BSTR& suffix)
    {
        const VQTIDrwDimTexts_var texts = Texts(n);
        if (!texts) return E_FAIL;
        // Both texts are overwritten each time. To change only the prefix, read the pair with
        // GetPSTexts and pass the suffix back.
        texts->Set(VQTIDrwDimTexts::kPrefix, prefix);
        texts->Set(VQTIDrwDimTexts::kSuffix, suffix);
        return Notify();
    }

    HRESULT GetBAULTexts(int n, Out<BSTR> before, Out<BSTR> after, Out<BSTR> upper, Out<BSTR> lower)
    {
        const VQTIDrwDimTexts_var texts = Texts(n);
        // As with the prefix and suffix, a single missing output refuses the call before a string
        // is created.
        if (!texts || !before || !after || !upper || !lower) return E_FAIL;
        *before = texts->Get(VQTIDrwDimTexts::kBefore);
        *after = texts->Get(VQTIDrwDimTexts::kAfter);
        *upper = texts->Get(VQTIDrwDimTexts::kUpper);
        *lower = texts->Get(VQTIDrwDimTexts::kLower);
        return S_OK;
    }

    HRESULT SetBAULTexts(int n, const BSTR& before, const BSTR& after, const BSTR& upper, const BSTR& lower)
    {
        const VQTIDrwDimTexts_var texts = Texts(n);
        if (!texts) return E_FAIL;
        // The four texts are replaced together and announced by one notification, so listeners are
        // not told of a half-written set.
        texts->Set(VQTIDrwDimTexts::kBefore, before);
        texts->Set(VQTIDrwDimTexts::kAfter, after);
        texts->Set(VQTIDrwDimTexts::kUpper, upper);
        texts->Set(VQTIDrwDimTexts::kLower, lower);
        return Notify();
    }

    HRESULT GetFormatText(int n, Out<BSTR> name) { return Read(Format(n), VQTIDrwDimFormat::kName, name); }

    HRESULT SetFormatText(int n, vqt::In<BSTR> name)
    {
        // The name is dereferenced only once it is known to be there; an absent one fails without
        // touching the format.
        return name ? Write(Format(n), VQTIDrwDimFormat::kName, *name) : E_FAIL;
    }

    HRESULT GetFormatAttr1(int n, Out<int> notation) { return Read(Format(n), VQTIDrwDimFormat::kNotation, notation); }
    HRESULT SetFormatAttr1(int n, int notation) { return Write(Format(n), VQTIDrwDimFormat::kNotation, notation); }
    // The unit can be read but has no setter here, unlike the notation, precision and rounding.
    HRESULT GetFormatAttr2(int n, Out<int> unit) { return Read(Format(n), VQTIDrwDimFormat::kUnit, unit); }
    HRESULT GetFormatAttr3(int n, Out<double> step) { return Read(Format(n), VQTIDrwDimFormat::kPrecision, step); }
    HRESULT SetFormatAttr3(int n, double step) { return Write(Format(n), VQTIDrwDimFormat::kPrecision, step); }
    HRESULT GetFormatAttr4(int n, Out<int> rounding) { return Read(Format(n), VQTIDrwDimFormat::kRounding, rounding); }
    HRESULT SetFormatAttr4(int n, int rounding) { return Write(Format(n), VQTIDrwDimFormat::kRounding, rounding); }

    HRESULT GetFormatCount(int n, Out<int> count)
    {
        const VQTIDrwDimFormat_var format = Format(n);
        if (!format || !count) return E_FAIL;
        const std::int64_t last = format->Get(VQTIDrwDimFormat::kLastFactor);
        // Both ends count: a first factor of 2 and a last of 4 give 4 - 2 + 1 = 3. The sum is done
        // in 64 bits because the distance between two int values may not fit in an int; Wrapped
        // brings it back.
        return Answer(count, Wrapped(last - format->Get(VQTIDrwDimFormat::kFirstFactor) + 1));
    }

    HRESULT SetFormatCount(int n, int count)
    {
        const VQTIDrwDimFormat_var format = Format(n);
        if (!format) return E_FAIL;
        const std::int64_t last = format->Get(VQTIDrwDimFormat::kLastFactor);
        // The last factor stays and the first one moves. With a last factor of 4, a count of 3
        // puts the first at 4 - 3 + 1 = 2, and a count of 0 puts it at 5, which GetFormatCount
        // reads back as 0.
        return Write(format, VQTIDrwDimFormat::kFirstFactor, Wrapped(last - count + 1));
    }

    HRESULT GetFakeText(int n, Out<BSTR> text) { return ReadNth(Fake(), VQTIDrwDimFake::kTexts, n, text); }

    HRESULT SetFakeText(int n, vqt::In<BSTR> text)
    {
        return text ? WriteNth(Fake(), VQTIDrwDimFake::kTexts, n, *text) : E_FAIL;
    }

    HRESULT GetTextFlag(int n, Out<bool> underlined)
    {
        // The stored state is wider than a bool, so it is read into a local first and translated
        // afterwards.
        Underline stored{};
        if (!underlined || FAILED(ReadNth(Layout(), VQTIDrwDimTextLayout::kUnderlines, n, Out<Underline>(stored)))) {
            return E_FAIL;
        }
        // A state other than On or Off has no true or false to stand for it, so the call fails
        // instead of choosing one.
        if (stored != Underline::On && stored != Underline::Off) return E_FAIL;
        return Answer(underlined, stored == Underline::On);
    }

    HRESULT SetTextFlag(int n, bool underlined)
    {
        // Only On and Off are ever written here, the two states that GetTextFlag can answer.
        return WriteNth(Layout(), VQTIDrwDimTextLayout::kUnderlines, n, underlined ? Underline::On : Underline::Off);
    }

private:
    using Underline = VQTIDrwDimTextLayout::Underline;

    VQTIDrwDimFake_var Fake() const { return vqt::Descend(Value(), VQTIDrwDimValue::kFake); }
    // Here n chooses the part of the value, and each part has its own format and texts.
    VQTIDrwDimFormat_var Format(int n) const { return vqt::Descend(ValuePart(n), VQTIDrwDimValuePart::kFormat); }
    VQTIDrwDimTexts_var Texts(int n) const { return vqt::Descend(ValuePart(n), VQTIDrwDimValuePart::kTexts); }
    // The layout is taken from the texts of part 1 whatever a caller asks for. The n of
    // GetTextFlag and SetTextFlag therefore selects an underline within this one layout, not a
    // part of the value.
    VQTIDrwDimTextLayout_var Layout() const { return vqt::Descend(Texts(1), VQTIDrwDimTexts::kLayout); }
    // Reached through the layout, so the text frame too belongs to part 1.
    VQTIDrwDimTextFrame_var TextFrame() const { return vqt::Descend(Layout(), VQTIDrwDimTextLayout::kFrame); }
};

VQT_DEFINE_CLASS(VQTDrawingDimValue, DataExtension, VQTBaseUnknown, "DrwDimension");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDimValue);
VQT_REGISTER_TIE(OVRINDrawingDimValue, VQTDrawingDimValue);
