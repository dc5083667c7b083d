/*
 * Connects the callout page to the property editor. The selection arrives as paths, which
 * FilterSelection narrows to those leading to a suitable callout; filling and committing then turn
 * the accepted paths into callouts again through CalloutsOf. The frame does the real work: it
 * loads the callouts, applies its values to them and drops its preview on cancel. BuildEditor has
 * to come first, as the other methods do nothing for the frame until it exists.
 */
#include "Registration.h"
#include "VQTDrwFrameCallout.h"
#include "frame/PropertyEditor.h"
#include "runtime/Messages.h"

namespace {

/// The outermost callout of a selected path. One whose profile is being edited does not count.
VQTIDrwCallout_var GetCalloutOfPath(const VQTBaseUnknown_var& element)
{
    const vqt::Ref<VQTPathElement> path = element;
    if (!path) return nullptr;
    const auto callouts = vqt::Select<VQTIDrwCallout>(path->GetElements());
    // Lists count from 1, so the first entry is the outermost callout, and emptiness is tested
    // before it is read. If its type code is negative the path yields nothing; callouts further in
    // are not tried.
    return !callouts.IsEmpty() && callouts[1]->GetTypeCode() >= 0 ? callouts[1] : nullptr;
}

// Paths without a callout are dropped, so the result can be shorter than the input. Two paths to
// the same callout give it twice.
VQTListValVQTBaseUnknown_var CalloutsOf(const VQTListValVQTBaseUnknown_var& paths)
{
    VQTListValVQTBaseUnknown_var callouts;
    for (const VQTBaseUnknown_var& path : paths) {
        if (const VQTIDrwCallout_var callout = GetCalloutOfPath(path)) callouts.Append(callout);
    }
    return callouts;
}

} // namespace

/// The "Callout" page of the Properties dialog.
class VQTDrwEditorCallout final : public VQTEditor {
    VQT_DECLARE_CLASS(VQTDrwEditorCallout);

    void FilterSelection(VQTListValVQTBaseUnknown_var& accepted, const VQTListValVQTBaseUnknown_var& selection) override
    {
        // Gathered in a separate list and assigned after the loop, so the selection stays whole
        // while it is walked, even if both arguments are the same list. It keeps the paths, not
        // the callouts.
        VQTListValVQTBaseUnknown_var kept;
        for (const VQTBaseUnknown_var& path : selection) {
            const VQTIDrwCallout_var callout = GetCalloutOfPath(path);
            if (callout && !vqt::Answers<VQTIDrwBreakViewCallout>(callout)) kept.Append(path);
        }
        accepted = std::move(kept);
    }

    void BuildEditor(VQTDialog* parent) override
    {
        frame_ = new VQTDrwFrameCallout(parent, "DrwFrameCallout");
        frame_.Get()->Build();
    }

    void FillEditor(const VQTListValVQTBaseUnknown_var& accepted) override
    {
        if (frame_ && !accepted.IsEmpty()) frame_.Get()->LoadCallouts(CalloutsOf(accepted));
    }

    void CommitEditor(const VQTListValVQTBaseUnknown_var& accepted) override
    {
        for (const VQTBaseUnknown_var& callout : CalloutsOf(accepted)) {
            // The frame is held weakly and is tested on each turn. The first refusal ends the
            // commit, and callouts already written keep their new values.
            if (!frame_ || !frame_.Get()->ApplyToCallout(callout)) return;
        }
    }

    void CancelModification(const VQTListValVQTBaseUnknown_var&) override
    {
        if (frame_) frame_.Get()->ReleasePreview();
    }

    VQTUnicodeString GetEditorTitle() override { return VQTMsgCatalog::BuildMessage("VQTDrwFrameCallout", "Callout"); }
    int GetEditorKind() override { return kCalloutPage; }

private:
    // Only the factory makes pages; the meta-object's creator finds no constructor and answers null.
    friend vqt::Ref<VQTDrwEditorCallout> vqt::Make<VQTDrwEditorCallout>();
    VQTDrwEditorCallout() = default;

    static constexpr int kCalloutPage = 2;

    vqt::Weak<VQTDrwFrameCallout> frame_;
};

VQT_DEFINE_CLASS(VQTDrwEditorCallout, Implementation, VQTImplementationAdapter);
VQT_REGISTER_TIE(VQTIEditProperties, VQTDrwEditorCallout);

class VQTIDrwEditorCalloutFactory : public VQTIGenericFactory {
    VQT_MODULE_INTERFACE(VQTIDrwEditorCalloutFactory, VQTIGenericFactory, "{8D431D81-4804-0000-0280-030BF0000000}");
};

VQT_REGISTER_INTERFACE(VQTIDrwEditorCalloutFactory);

// The base template, given the page class, supplies the behaviour; this class exists to be
// registered under the factory interface.
class VQT_EXPORT VQTDrwEditorCalloutFactory final : public vqt::EditorFactoryOf<VQTDrwEditorCallout> {
    VQT_DECLARE_CLASS(VQTDrwEditorCalloutFactory);
};

VQT_DEFINE_CLASS(VQTDrwEditorCalloutFactory, CodeExtension, VQTExtensionAdapter, "VQTEditorManager");
VQT_REGISTER_TIE(VQTIDrwEditorCalloutFactory, VQTDrwEditorCalloutFactory);
