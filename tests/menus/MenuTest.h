/*
 * Gives the menu tests a way to turn a chain of menu items into text and to fill a drawing with
 * elements, lines and section views. Describe looks up each starter's header when it is called, so
 * the text shows availability at that moment and not when the menu was built.
 */
#pragma once

#include "annotation/Text.h"
#include "drafting/CalloutKinds.h"
#include "drafting/ContextualMenu.h"
#include "model/Feature.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"

class MenuTest : public EditorTest {
protected:
    static constexpr vqt::ChildAttribute kElements{"Elements"};

    /// The names of a chain of items. "(u)" follows a starter whose header is unavailable, braces hold a sub-menu.
    static std::string Describe(const VQTCmdAccess* item)
    {
        // A null item gives an empty text, which is how an absent menu reads. An unavailable
        // starter A followed by a container B holding C gives "A(u) B{C}".
        std::string text;
        for (; item; item = item->GetNext()) {
            text += (text.empty() ? "" : " ") + item->GetName();
            if (const auto* const menu = vqt::As<VQTCmdContainer>(item)) text += "{" + Describe(menu->GetChild()) + "}";
            if (const auto* const starter = vqt::As<VQTCmdStarter>(item)) {
                text += Header(starter->GetCommand()).IsAvailable() ? "" : "(u)";
            }
        }
        return text;
    }

    static void SetOption(std::string_view key, int value)
    {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting(key, value);
    }

    static VQTBaseUnknown_var AddElement(const IUnknown* view, std::string_view type)
    {
        return &vqt::As<vqt::Feature>(view)->CreateChild(kElements, type);
    }

    static VQTBaseUnknown_var AddLine(const IUnknown* view)
    {
        return VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, 0}, {10, 0}});
    }

    static bool IsRemoved(const IUnknown* feature) { return VQTISpecObject_var(feature)->IsNull(); }

    /// A generated section view, whose callout lies in `parent`.
    VQTIView_var AddSectionOf(VQTIView* parent)
    {
        // The section must exist first, because the callout is created with it as its target.
        const VQTIView_var section = AddGeneratedView(nullptr, DrwViewType::Section);
        vqt::CreateSectionCallout(parent, section, {{50, -10}, {50, 50}}, "A");
        return section;
    }
};
