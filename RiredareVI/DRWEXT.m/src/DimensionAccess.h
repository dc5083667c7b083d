#pragma once

#include "Registration.h"
#include "annotation/Dimension.h"
#include "automation/BaseObject.h"
#include "automation/Forwarding.h"
#include "drafting/automation/Dimension.h"

/// How the four objects of a dimension read and write its model.
///
/// Each step takes what the one before found, which may be nothing: a missing record, a missing output and a number
/// that names no part all end in E_FAIL, with nothing written.
template <class Base>
class DimensionAccess : public Base {
protected:
    template <class T>
    using Out = vqt::Out<T>;

    VQTIDrwDimDimension_var Dimension() const { return this; }
    VQTIDrwDimValue_var Value() const { return vqt::Descend(Dimension(), VQTIDrwDimDimension::kValue); }
    VQTIDrwDimDimensionLine_var Line() const { return vqt::Descend(Dimension(), VQTIDrwDimDimension::kLine); }

    VQTIDrwDimValuePart_var ValuePart(int n) const
    {
        return Names(n, VQTIDrwDimValue::kParts) ? vqt::Descend(Value(), VQTIDrwDimValue::kParts[n - 1]) : nullptr;
    }

    VQTIDrwDimFrameStyle_var FrameStyle() const
    {
        return vqt::Descend(ValuePart(1), VQTIDrwDimValuePart::kFrame, VQTIDrwDimFrame::kStyle);
    }

    /// Whether `n`, counted from 1, names one of the fields.
    template <class Field, std::size_t Count>
    static bool Names(int n, const std::array<Field, Count>&)
    {
        return n >= 1 && std::cmp_less_equal(n, Count);
    }

    template <class T>
    static HRESULT Answer(Out<T> output, std::type_identity_t<T> value)
    {
        *output = std::move(value);
        return S_OK;
    }

    template <class Record, class Stored, class T>
    static HRESULT Read(const vqt::Ref<Record>& record, const vqt::Field<Record, Stored>& field, Out<T> output)
    {
        return record && output ? Answer(output, static_cast<T>(record->Get(field))) : E_FAIL;
    }

    template <class Record, class Stored, class T>
    HRESULT Write(const vqt::Ref<Record>& record, const vqt::Field<Record, Stored>& field, const T& value) const
    {
        if (!record) return E_FAIL;
        record->Set(field, static_cast<Stored>(value));
        return Notify();
    }

    template <class Record, class Fields, class T>
    static HRESULT ReadNth(const vqt::Ref<Record>& record, const Fields& fields, int n, Out<T> output)
    {
        return Names(n, fields) ? Read(record, fields[n - 1], output) : E_FAIL;
    }

    template <class Record, class Fields, class T>
    HRESULT WriteNth(const vqt::Ref<Record>& record, const Fields& fields, int n, const T& value) const
    {
        return Names(n, fields) ? Write(record, fields[n - 1], value) : E_FAIL;
    }

    static HRESULT ReadBlockState(const VQTIEarlySpec_var& spec, const VQTDrwAttributeBlock& block, Out<int> state)
    {
        return spec && state ? Answer(state, spec->GetBlockState(block)) : E_FAIL;
    }

    /// Announces a write, and passes its result on.
    HRESULT Notify(HRESULT result = S_OK) const
    {
        if (const VQTIDrwDimDimensionMdl_var model = this) {
            model->NotifyModified(VQTIDrwDimDimensionMdl::Change::Attributes);
        }
        return result;
    }

    HRESULT NotifyOnSuccess(HRESULT result) const { return SUCCEEDED(result) ? Notify(result) : result; }
};

/// The value, the dimension line or the extension lines of a dimension.
class DimensionPart : public DimensionAccess<VQTBaseObject> {
public:
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override
    {
        return vqt::HandOutAs<OVRINDrawingDimension>(this, parent);
    }
};

/// Scripts number some kinds of reference from 2, the model from 0. Smaller numbers stay as they are.
inline constexpr int kFirstReferenceCode = 2;

constexpr int WithoutReferenceOffset(int code)
{
    return code >= kFirstReferenceCode ? code - kFirstReferenceCode : code;
}

/// Sums of numbers that a script or a file has chosen wrap around instead of overflowing.
constexpr int Wrapped(std::int64_t number)
{
    return static_cast<int>(number);
}
