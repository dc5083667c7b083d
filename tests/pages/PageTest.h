#pragma once

#include "dialog/Notify.h"
#include "drafting/GenerationOptions.h"
#include "drafting/PropertyControls.h"
#include "frame/OpenProperty.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

/// Opens the Properties dialog as the user does, and reaches its controls by name.
class PageTest : public EditorTest {
protected:
    /// Cancels the dialog that is open, if any.
    void Open(const VQTListValVQTBaseUnknown_var& elements)
    {
        Select(elements);
        OpenProperty::GetHeader()->Press();
        vqt::Idle();
        dialog = vqt::GetMainWindow()->Find<VQTPropertiesDialog>("Properties");
    }

    /// Throws for a control that is not there.
    template <class Widget = VQTDialog>
    Widget& Control(std::string_view name) const
    {
        return *vqt::Ref<Widget>(dialog->Find<Widget>(name));
    }

    VQTDlgToggle& Toggle(std::string_view name) const { return Control<VQTDlgToggle>(name); }
    VQTDlgEditor& Editor(std::string_view name) const { return Control<VQTDlgEditor>(name); }
    VQTDlgCombo& Combo(std::string_view name) const { return Control<VQTDlgCombo>(name); }
    VQTDlgSpinner& Spinner(std::string_view name) const { return Control<VQTDlgSpinner>(name); }
    VQTDfuDlgFractionalEditors& Scale(std::string_view name = "scaleEditors") const
    {
        return Control<VQTDfuDlgFractionalEditors>(name);
    }

    void Tick(std::string_view name, bool checked = true) const { EXPECT_TRUE(Toggle(name).Tick(checked)) << name; }
    void Press(std::string_view name) const { EXPECT_TRUE(Control<VQTDlgPushButton>(name).Press()) << name; }
    void Apply() const { EXPECT_TRUE(dialog->PressApply()); }

    /// Those of the controls that take input.
    std::vector<std::string> Enabled(std::vector<std::string> names) const
    {
        std::erase_if(names, [this](const std::string& name) { return !Control(name).TakesInput(); });
        return names;
    }

    /// The views generated since the last call.
    VQTListValVQTBaseUnknown_var TakeGenerated()
    {
        VQTListValVQTBaseUnknown_var views;
        for (const auto& entry : std::exchange(generations_.entries, {})) {
            views.Append(VQTISpecObject_var(entry.sender)->GetFather());
        }
        return views;
    }

    /// An up-to-date view, whose first generation is not counted.
    VQTIView_var AddView()
    {
        const VQTIView_var view = AddGeneratedView();
        TakeGenerated();
        return view;
    }

    static VQTIDftGenOptions_var Options(const VQTIView_var& view) { return view; }
    static int ValueOf(const VQTIView_var& view, vqt::DressUp dressUp)
    {
        return Options(view)->GetDressUp(dressUp)->value;
    }

    VQTPropertiesDialog* dialog = nullptr;

private:
    EventRecorder generations_{vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration};
};
