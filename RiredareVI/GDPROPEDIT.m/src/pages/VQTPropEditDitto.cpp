/*
 * Shows where the component of one selected ditto comes from, and lets the user change the ditto's
 * angle, scale and position. FillEditor turns the matrix into a Placement and the component into
 * an Origin for the frame. CommitEditor goes the other way: it reads the frame, takes an emptied
 * angle or coordinate from the current matrix, checks the scale and writes a new matrix. The frame
 * does not show the mirror, so that is read from the sign of the determinant and put back on
 * writing.
 */
#include "Registration.h"
#include "drafting/DittoServices.h"
#include "drafting/PropertyControls.h"
#include "drafting/PropertyPages.h"
#include "drafting/View.h"
#include "frame/Dialogs.h"
#include "model/Document.h"
#include "runtime/Messages.h"
#include "sketcher/Detail.h"
#include "visualisation/PathElement.h"

namespace {

constexpr const char* kCatalog = "VQTPropEditDittoFrame";
constexpr double kSmallestScale = 0.01;
constexpr double kLargestScale = 10000.0;
constexpr int kDecimals = 3;

/// A ditto's matrix as the user edits it, without the mirror.
struct Placement {
    // A negative determinant means mirrored, and the first axis is then turned back before it is
    // measured. Only that axis is read: its length is the scale and its direction the angle.
    // Unmirrored, an axis of (0, -2) gives scale 2, acos(0) = π/2 and, since y is negative, an
    // angle of 3π/2.
    static Placement Of(const VQTMathTransformation2D& matrix)
    {
        const VQTMathVector2D axis = matrix.Determinant() < 0 ? -matrix.first : matrix.first;
        const double scale = axis.Norm();
        // Rounding can push the quotient just past 1, where acos gives NaN. An axis of length 0
        // has no direction and gets angle 0.
        const double angle = scale > 0 ? std::acos(std::clamp(axis.x / scale, -1.0, 1.0)) : 0.0;
        // acos only gives 0 to π, so a negative y needs the rest of the full turn. The translation
        // goes from millimetres to metres: 250 becomes 0.25.
        return {axis.y < 0 ? 2 * VQTPI - angle : angle, scale, matrix.translation / vqt::kMillimetresPerMetre};
    }

    // The inverse of Of. The mirror reverses the first axis only, as Of expects: angle 0 and scale
    // 1 give the axes (-1, 0) and (0, 1), whose determinant is -1. The second axis is as long as
    // the first, so both directions get the same scale.
    VQTMathTransformation2D ToMatrix(bool mirrored) const
    {
        const VQTMathVector2D axis = scale * VQTMathVector2D::AtAngle(angle);
        return {mirrored ? -axis : axis, axis.Perpendicular(), position * vqt::kMillimetresPerMetre};
    }

    // Both limits are themselves allowed, and a NaN fails the comparisons.
    bool HasUsableScale() const { return scale >= kSmallestScale && scale <= kLargestScale; }

    double angle;
    double scale;
    VQTMathVector2D position; ///< In metres.
};

/// Where a ditto's 2D component lies.
struct Origin {
    VQTUnicodeString document;
    VQTUnicodeString location;
};

VQTUnicodeString Message(std::string_view key)
{
    return VQTMsgCatalog::BuildMessage(kCatalog, key);
}

VQTUnicodeString AliasOf(const VQTIAlias_var& feature)
{
    return feature ? feature->GetAlias() : VQTUnicodeString();
}

/// A component that lies on no sheet is the local copy of one that does, in another document.
VQTISpecObject_var FindOnSheet(VQTISpecObject_var component)
{
    VQTListValVQTISpecObject_var copies;
    // Each step goes from a copy to what it refers to, until a component has a father, its sheet.
    // The list of visited copies ends a chain that leads back to itself, which would otherwise
    // loop for ever. An empty reference ends the loop as well and gives null.
    while (component && !component->GetFather()) {
        const VQTIStandard_var copy = component;
        if (!copy || copies.Contains(component)) return nullptr;
        copies.Append(component);
        component = copy->GetReference();
    }
    return component;
}

// Without a component both texts stay empty, while a component that cannot be traced to a sheet
// puts the same message in both. The document text also stays empty when either document is
// unknown.
Origin OriginOf(const VQTI2DDitto_var& ditto)
{
    if (!ditto->GetDetail()) return {};
    const VQTISpecObject_var component = FindOnSheet(ditto->GetDetail());
    if (!component) return {Message("DocNotFound"), Message("DocNotFound")};

    // The father is there, since FindOnSheet returns no component without one. A component Bolt on
    // Sheet.2 reads "Sheet.2/Bolt".
    Origin origin{.location = AliasOf(component->GetFather()) + "/" + AliasOf(component)};
    const VQTDocument* const own = vqt::DocumentOf(ditto);
    const VQTDocument* const other = vqt::DocumentOf(component);
    if (own && other) origin.document = own == other ? Message("LocalDocument") : other->DisplayName();
    return origin;
}

VQTI2DDitto_var DittoOf(const vqt::Ref<VQTPathElement>& path)
{
    return path ? path->FindElement<VQTI2DDitto>() : nullptr;
}

class VQTPropEditDittoFrame final : public VQTDlgFrame {
    VQT_RESOURCE_FILE(kCatalog, VQTDlgFrame);

    VQTPropEditDittoFrame(VQTDialog* parent, VQTString name) : VQTDlgFrame(parent, std::move(name), NoBorder)
    {
        auto* const locationTitle = Add<VQTDrwPropertiesTitle>("_locationTitle");
        auto* const positionTitle = Add<VQTDrwPropertiesTitle>("_positionTitle", VQTDrwPropertiesTitle::SpaceAbove);
        // Building the two frames also sets the field pointers that SetValues and GetValues use
        // without a test.
        const std::vector<VQTDialog*> column{locationTitle, BuildLocationFrame(), positionTitle, BuildPositionFrame()};
        SetVerticalAttachment(0, Mode::TopOrLeft, column);
        SetVerticalAttachment(1, Mode::BottomOrRight, column);
    }

    void SetValues(const Origin& origin, const Placement& placement)
    {
        document_->SetTitle(origin.document);
        location_->SetTitle(origin.location);
        angle_->SetFloatValue(placement.angle);
        scale_->SetCurrentValue(placement.scale);
        x_->SetFloatValue(placement.position.x);
        y_->SetFloatValue(placement.position.y);
    }

    /// A field that the user has emptied keeps the instance's own value; an empty scale reads 0, which is refused.
    Placement GetValues(const Placement& own) const
    {
        const auto valueOf = [](const VQTDlgEditor& field, double ownValue) {
            return field.IsEmpty() ? ownValue : field.GetFloatValue();
        };
        return {valueOf(*angle_, own.angle),
                scale_->GetCurrentValue().value_or(0.0),
                {valueOf(*x_, own.position.x), valueOf(*y_, own.position.y)}};
    }

private:
    using Mode = vqt::Attachment::Mode;

    static VQTDlgLabel* AddLabel(VQTDialog& frame, VQTString name, VQTUnicodeString title)
    {
        auto* const label = frame.Add<VQTDlgLabel>(std::move(name));
        label->SetTitle(std::move(title));
        return label;
    }

    static VQTDlgEditor* AddEditor(VQTDialog& frame, VQTString name, void (*setUnit)(VQTDlgField&, int))
    {
        auto* const editor = frame.Add<VQTDlgEditor>(std::move(name), VQTDlgEditor::Real);
        editor->SetFloatValue(0.0);
        setUnit(*editor, kDecimals);
        return editor;
    }

    /// Puts each widget of the lower row, which may have gaps, under the one at its position in the upper row.
    static void Arrange(VQTDialog& frame, const std::vector<VQTDialog*>& upper, const std::vector<VQTDialog*>& lower)
    {
        frame.SetHorizontalAttachment(0, Mode::Center, upper);
        frame.SetHorizontalAttachment(1, Mode::Center, lower);
        // Runs over the lower row alone, so the upper one must be at least as long. In the
        // position frame seven widgets stand over six: the scale comes under the angle's label,
        // and nothing under the angle editor.
        for (int column = 0; column < std::ssize(lower); ++column) {
            frame.SetVerticalAttachment(column, Mode::TopOrLeft, {upper[column], lower[column]});
        }
    }

    VQTDlgFrame* BuildLocationFrame()
    {
        VQTDlgFrame& frame = *Add<VQTDlgFrame>("_locationFrame", NoBorder);
        document_ = AddLabel(frame, "_sheetName", "");
        location_ = AddLabel(frame, "_detailName", "");
        Arrange(frame,
                {AddLabel(frame, "_labelSpace11", "  "), frame.Add<VQTDlgLabel>("_sheetLabel"),
                 AddLabel(frame, "_labelSpace12", "   "), document_},
                {nullptr, frame.Add<VQTDlgLabel>("_detailLabel"), nullptr, location_});
        return &frame;
    }

    VQTDlgFrame* BuildPositionFrame()
    {
        VQTDlgFrame& frame = *Add<VQTDlgFrame>("_positionFrame", NoBorder);
        scale_ = frame.Add<VQTDfuDlgFractionalEditors>("ScaleEditor", VQTDfuDlgFractionalEditors::WithLabel);
        angle_ = AddEditor(frame, "AngleEditor", VQTDfuFrameToolbox::SetAngleUnitToDlgControl);
        x_ = AddEditor(frame, "XEditor", VQTDfuFrameToolbox::SetLengthUnitToDlgControl);
        y_ = AddEditor(frame, "YEditor", VQTDfuFrameToolbox::SetLengthUnitToDlgControl);
        Arrange(frame,
                {AddLabel(frame, "_labelSpace21", "  "), frame.Add<VQTDlgLabel>("XLabel"),
                 AddLabel(frame, "_labelSpace22", "   "), x_, AddLabel(frame, "_labelSpace23", "   "),
                 frame.Add<VQTDlgLabel>("AngleLabel"), angle_},
                {nullptr, frame.Add<VQTDlgLabel>("YLabel"), nullptr, y_, nullptr, scale_});
        return &frame;
    }

    VQTDlgLabel* document_ = nullptr;
    VQTDlgLabel* location_ = nullptr;
    VQTDfuDlgFractionalEditors* scale_ = nullptr;
    VQTDlgEditor* angle_ = nullptr;
    VQTDlgEditor* x_ = nullptr;
    VQTDlgEditor* y_ = nullptr;
};

} // namespace

/// The page that shows where one ditto comes from, and places it.
class VQTPropEditDitto final : public VQTEditor {
    VQT_DECLARE_CLASS(VQTPropEditDitto);

    static constexpr int kKind = 1;

    void FilterSelection(VQTListValVQTBaseUnknown_var& accepted, const VQTListValVQTBaseUnknown_var& selection) override
    {
        VQTListValVQTBaseUnknown_var dittos;
        for (const VQTBaseUnknown_var& element : selection) {
            if (DittoOf(element)) dittos.Append(element);
        }
        // One ditto selected together with other elements is accepted; two dittos, or none, give
        // an empty list.
        accepted = dittos.Size() == 1 ? dittos : VQTListValVQTBaseUnknown_var();
    }

    void BuildEditor(VQTDialog* parent) override { frame_ = new VQTPropEditDittoFrame(parent, "Ditto"); }
    VQTUnicodeString GetEditorTitle() override { return Message("DittoTitle"); }
    int GetEditorKind() override { return kKind; }

    void FillEditor(const VQTListValVQTBaseUnknown_var& accepted) override
    {
        const VQTI2DDitto_var ditto = accepted.IsEmpty() ? nullptr : DittoOf(accepted[1]);
        if (frame_ && ditto) frame_.Get()->SetValues(OriginOf(ditto), Placement::Of(ditto->GetMatrix()));
    }

    void CommitEditor(const VQTListValVQTBaseUnknown_var& accepted) override
    {
        const VQTI2DDitto_var ditto = accepted.Size() == 1 ? DittoOf(accepted[1]) : nullptr;
        if (!frame_ || !ditto) return;

        // The matrix is read again here, so an emptied field keeps what the ditto holds now, not
        // what the page showed when it was filled.
        const Placement placement = frame_.Get()->GetValues(Placement::Of(ditto->GetMatrix()));
        if (!placement.HasUsableScale()) {
            vqt::ShowNotifyBox({.name = "Warning",
                                .style = VQTDlgNotify::Warning,
                                .title = "Warning",
                                .text = Message("ErrorOnScale")});
            // Nothing is written, so a new angle or position is held back along with the scale.
            return;
        }
        ditto->SetMatrix(placement.ToMatrix(ditto->GetMatrix().Determinant() < 0));
    }

private:
    // Weak, so the page does not keep the frame alive; FillEditor and CommitEditor test it before
    // use.
    vqt::Weak<VQTPropEditDittoFrame> frame_;
};

class VQT_EXPORT VQTPropEditDittoFactory final : public vqt::EditorFactoryOf<VQTPropEditDitto> {
    VQT_DECLARE_CLASS(VQTPropEditDittoFactory);
};

VQT_DEFINE_CLASS(VQTPropEditDitto, Implementation, VQTEditor);
VQT_REGISTER_TIE(VQTIEditProperties, VQTPropEditDitto);

VQT_DEFINE_CLASS(VQTPropEditDittoFactory, CodeExtension, VQTExtensionAdapter, "VQTEditorManager");
VQT_REGISTER_TIE(VQTIPropEditDittoFactory, VQTPropEditDittoFactory);
