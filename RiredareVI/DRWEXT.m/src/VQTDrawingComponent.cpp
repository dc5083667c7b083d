/*
 * Lets scripts read and change a placed 2D component, called a ditto here, mostly through its
 * transformation matrix. The length of the first column is the scale and its direction the angle,
 * the sign of the determinant tells whether it is mirrored, and the translation is the position.
 * Reads pass through ReadMatrix; edits of single properties pass through EditMatrix, which writes
 * the whole matrix back and then announces the change. The other methods explode the component,
 * list its children or expose its detail in a sheet.
 */
#include "AliasedObject.h"
#include "Common.h"
#include "drafting/DittoServices.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "model/Document.h"
#include "model/ModelEvents.h"
#include "runtime/UnknownList.h"
#include "sketcher/SktEditorToolbox.h"

namespace {

using Matrix = VQTMathTransformation2D;

constexpr double kFullTurn = 2 * VQTPI;

/// From 0 up to, but not including, a full turn.
double AngleOf(VQTMathVector2D column)
{
    // A column pointing along (0, -1), at minus a quarter turn, comes out as three quarters of a
    // turn. A y of -0.0 is not below 0, so std::abs removes any minus sign it leaves on the angle.
    const double angle = column.y < 0 ? column.Angle() + kFullTurn : std::abs(column.Angle());
    // A tiny negative angle plus a full turn can round to the full turn itself, which has to be
    // reported as 0.
    return angle < kFullTurn ? angle : 0;
}

/// Nothing for more than a full turn either way.
std::optional<double> NormalisedAngle(double angle)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::abs(angle) <= kFullTurn)) return std::nullopt;
    const double tolerance = GetDrwTolerance(DrwTolerance::Angle);
    if (std::abs(angle) < tolerance) return 0;
    // Minus a quarter turn becomes three quarters, and minus a full turn becomes 0. A positive
    // full turn is left as it is.
    if (angle < -tolerance) angle += kFullTurn;
    return angle < 0 ? std::nullopt : std::optional(angle);
}

/// The position that a number or an alias designates, or 0.
int FindChildIndex(const VQTIUnknownList& children, const VARIANT& index)
{
    return GetSpecObjectByVariantIndex(children.Items(), index).value_or(0);
}

} // namespace

// Has no fields of its own: each call converts `this` to the interfaces it needs and fetches the
// matrix afresh, so nothing can go stale between calls.
class VQTDrawingComponent final : public AliasedObject {
    VQT_DECLARE_CLASS(VQTDrawingComponent);

    HRESULT get_DetailView(OVRINDrawingView_var& detail)
    {
        const VQTI2DDitto_var ditto = this;
        return ditto && SUCCEEDED(vqt::HandOut(ditto->GetDetail(), detail)) ? S_OK : E_FAIL;
    }

    // The order is first column, second column, translation, the same that SetTransformation
    // expects.
    HRESULT GetTransformation(SAFEARRAY& array)
    {
        return ReadMatrix([&](const Matrix& m) {
            FillSafeArrayVariant(array,
                                 {m.first.x, m.first.y, m.second.x, m.second.y, m.translation.x, m.translation.y});
        });
    }

    HRESULT SetTransformation(const SAFEARRAY& array)
    {
        const VQTI2DDitto_var ditto = this;
        std::array<double, 6> m{};
        // Fewer than six converted numbers are refused before the model is touched.
        if (!ditto || ConvertSafeArrayVariant(array, m) < m.size()) return E_FAIL;
        // A matrix that the ditto rejects sends no modify event.
        if (FAILED(ditto->SetMatrix({{m[0], m[1]}, {m[2], m[3]}, {m[4], m[5]}}))) return E_FAIL;
        SendModifyEvent();
        return S_OK;
    }

    HRESULT get_x(double& x)
    {
        return ReadMatrix([&](const Matrix& m) { x = m.translation.x; });
    }
    HRESULT put_x(double x)
    {
        return EditMatrix([&](Matrix& m) { m.translation.x = x; });
    }
    HRESULT get_y(double& y)
    {
        return ReadMatrix([&](const Matrix& m) { y = m.translation.y; });
    }
    HRESULT put_y(double y)
    {
        return EditMatrix([&](Matrix& m) { m.translation.y = y; });
    }

    HRESULT get_Angle(double& angle)
    {
        return IsFlattened() ? E_FAIL : ReadMatrix([&](const Matrix& m) { angle = AngleOf(m.first); });
    }

    /// The instance is then no longer mirrored.
    HRESULT put_Angle(double angle)
    {
        const std::optional<double> normalised = NormalisedAngle(angle);
        if (!normalised) return E_FAIL;
        return EditMatrix([&](Matrix& m) {
            // Keeping the length of the first column keeps the scale. The second column is rebuilt
            // from it at a right angle: with scale 2 and a quarter turn they become (0, 2) and
            // (-2, 0), whose determinant is 4 and so not mirrored.
            m.first = m.first.Norm() * VQTMathVector2D::AtAngle(*normalised);
            m.second = m.first.Perpendicular();
        });
    }

    HRESULT get_Scale(double& scale)
    {
        return ReadMatrix([&](const Matrix& m) { scale = m.first.Norm(); });
    }

    HRESULT put_Scale(double scale)
    {
        // The negated test refuses NaN along with zero and negative scales. A flattened matrix is
        // refused because the factor below divides by the length of its first column.
        if (!(scale > 0) || IsFlattened()) return E_FAIL;
        return EditMatrix([&](Matrix& m) {
            // One factor for both columns preserves angle, mirroring and proportions. A first
            // column (3, 4) has length 5, so scale 10 gives factor 2 and (6, 8).
            const double factor = scale / m.first.Norm();
            m.first = factor * m.first;
            m.second = factor * m.second;
        });
    }

    HRESULT get_Mirrored(bool& mirrored)
    {
        return ReadMatrix([&](const Matrix& m) { mirrored = m.Determinant() < 0; });
    }
    HRESULT Mirror()
    {
        // Turning the second column round flips the sign of the determinant and leaves scale,
        // angle and position alone. A second call restores the matrix.
        return EditMatrix([](Matrix& m) { m.second = -m.second; });
    }

    HRESULT Explode() { return ExplodeInto(nullptr); }

    HRESULT ExplodeAndSelect()
    {
        const auto elements = vqt::Make<VQTIUnknownListImpl>();
        if (FAILED(ExplodeInto(elements))) return E_FAIL;
        // The selection is emptied only after the explosion has succeeded, so a failure leaves the
        // user's selection alone.
        VQTSktEditorToolbox::EmptySO();

        VQTListValVQTBaseUnknown_var selected;
        for (const VQTBaseUnknown_var& element : elements->Items()) {
            if (element) {
                selected.Append(element->GetImpl());
            } else {
                vqt::AssertionFailed("Item method  FAILED");
            }
        }
        VQTSktEditorToolbox::PutElemsInSO(selected);
        return S_OK;
    }

    HRESULT GetChildrenCount(int& count)
    {
        const VQTIUnknownList_var children = OwnChildren();
        // The count is set to 0 even when the call fails.
        count = children ? children->Count() : 0;
        return children ? S_OK : E_FAIL;
    }

    HRESULT GetChildText(const VARIANT& index, OVRINDrawingText_var& text)
    {
        const VQTIUnknownList_var children = OwnChildren();
        const int position = children ? FindChildIndex(*children, index) : 0;
        // Positions count from 1 and Item counts from 0, so position 3 reads Item(2). Position 0
        // covers both children that cannot be listed and an index that matches none.
        return position > 0 && SUCCEEDED(vqt::HandOut(children->Item(position - 1), text)) ? S_OK : E_FAIL;
    }

    HRESULT Expose() { return ExposeInSheet(nullptr); }
    HRESULT ExposeInSheet(OVRINDrawingSheet* given);

    HRESULT get_Parent(VQTBaseDispatch_var& parent) override
    {
        const VQTIDrwEltInView_var element = this;
        return element && SUCCEEDED(vqt::HandOutAs<OVRINDrawingComponents>(element->GetView(), parent)) ? S_OK : E_FAIL;
    }

private:
    template <class Read>
    HRESULT ReadMatrix(Read read) const
    {
        const VQTI2DDitto_var ditto = this;
        if (!ditto) return E_FAIL;
        read(ditto->GetMatrix());
        return S_OK;
    }

    template <class Edit>
    HRESULT EditMatrix(Edit edit)
    {
        const VQTI2DDitto_var ditto = this;
        if (!ditto) return E_FAIL;
        Matrix matrix = ditto->GetMatrix();
        edit(matrix);
        // The edit was made on a copy. The event follows the write, so that whoever receives it
        // finds the new matrix.
        ditto->SetMatrix(matrix);
        SendModifyEvent();
        return S_OK;
    }

    /// A first column of zeros has no angle, and no factor can give it a length.
    bool IsFlattened() const
    {
        const VQTI2DDitto_var ditto = this;
        // Also false without a ditto; get_Angle and put_Scale then fail in ReadMatrix and
        // EditMatrix instead.
        return ditto && ditto->GetMatrix().first.Norm() == 0;
    }

    void SendModifyEvent()
    {
        // An object that offers no model events is changed without an announcement.
        if (const VQTIModelEvents_var events = this) {
            VQTModify modification(GetImpl());
            events->Dispatch(modification);
        }
    }

    HRESULT ExplodeInto(VQTIUnknownList* elements)
    {
        const VQTI2DDitto_var ditto = this;
        if (!ditto) return E_FAIL;
        if (SUCCEEDED(VQTDfsDittoServices::Explode(ditto, /*deep=*/false, elements))) return S_OK;
        vqt::AssertionFailed("Explode FAILED");
        return E_FAIL;
    }

    /// Empty if they cannot be listed.
    VQTIUnknownList_var OwnChildren() const
    {
        const VQTI2DDitto_var ditto = this;
        const VQTIUnknownList_var children = vqt::Make<VQTIUnknownListImpl>();
        return ditto && SUCCEEDED(VQTDfsDittoServices::GetTrueDittoChildrenList(ditto, children)) ? children : nullptr;
    }

    OVRINDrawingSheet_var AddDetailSheet() const
    {
        OVRINDrawingSheet_var added;
        if (const OVRINDrawingSheets_var sheets = vqt::DrawingOf(vqt::DocumentOf(this))) {
            sheets->AddDetail(BSTR(kAutomaticNaming), added);
        }
        // Stays empty if the document leads to no drawing or no sheet could be added, which
        // ExposeInSheet tests for.
        return added;
    }
};

HRESULT VQTDrawingComponent::ExposeInSheet(OVRINDrawingSheet* given)
{
    // The detail is found first, so that no sheet is made for nothing.
    OVRINDrawingView_var detailView;
    const VQTI2DDetail_var detail = SUCCEEDED(get_DetailView(detailView)) ? detailView : nullptr;
    if (!detail) return E_FAIL;

    // Remains false when no sheet is given, so that a new detail sheet is made.
    bool isDetailSheet = false;
    if (given) given->IsDetail(isDetailSheet);
    VQTISheet_var sheet = isDetailSheet ? nullptr : AddDetailSheet();
    // A given sheet that is no detail sheet is used only if no detail sheet could be added.
    if (!sheet) sheet = given;
    if (!sheet) return E_FAIL;

    VQTBaseUnknown_var exposed;
    const HRESULT result = VQTDfsDittoServices::Exposes(detail, VQTIView::ClassId(), exposed, sheet);
    // Goes by the exposed view and not by the result; a view that is already current is not set
    // again.
    if (exposed && sheet->GetCurrentView() != exposed) sheet->SetCurrentView(VQTIView_var(exposed));
    return result;
}

VQT_DEFINE_CLASS(VQTDrawingComponent, DataExtension, VQTBaseUnknown, "DrwDetail");
VQT_AUTOMATION_FORWARDER(OVRINDrawingComponent);
VQT_REGISTER_TIE(OVRINDrawingComponent, VQTDrawingComponent);
