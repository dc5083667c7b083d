/*
 * Presents the first and second text of a callout as a single set of text properties. The macro
 * generates a getter and a setter for each property, and these pass pointers to the matching
 * interface methods to the private templates Get and Set. Get reads both texts, answers with the
 * first and reports through its result whether the two differ. Set sends the value to whichever
 * texts exist.
 */
#include "Registration.h"
#include "annotation/TextProperties.h"
#include "drafting/CalloutKinds.h"

/// Lets the two texts of a callout be styled as one. It writes to both, and reads from the first.
class VQTDrwCalloutTextProp final : public VQTDrwExtITextProperties {
    VQT_DECLARE_CLASS(VQTDrwCalloutTextProp);

// A property of the texts, with what is answered for a callout without a first text.
#define VQT_PROPERTY_OF_TEXTS(Type, Name, missing)                                                                     \
    HRESULT Get##Name(Type& value) const override                                                                      \
    {                                                                                                                  \
        return Get<Type>(&VQTIDrwTextProperties::Get##Name, missing, value);                                           \
    }                                                                                                                  \
    HRESULT Set##Name(const Type& value) override                                                                      \
    {                                                                                                                  \
        return Set(&VQTIDrwTextProperties::Set##Name, value);                                                          \
    }

    // The third argument must have the property's type, since it is both the fallback and the
    // start value of the comparison. A callout with neither text answers with it and S_OK, for
    // instance a font size of 0.0.
    VQT_PROPERTY_OF_TEXTS(VQTUnicodeString, FontName, "")
    VQT_PROPERTY_OF_TEXTS(double, FontSize, 0.0)
    VQT_PROPERTY_OF_TEXTS(vqt::TextColor, FontRGBA, {})
    VQT_PROPERTY_OF_TEXTS(bool, Bold, true)
    VQT_PROPERTY_OF_TEXTS(bool, Italic, true)
    VQT_PROPERTY_OF_TEXTS(bool, Underline, true)
    VQT_PROPERTY_OF_TEXTS(bool, Overline, true)
    VQT_PROPERTY_OF_TEXTS(bool, Strikethrough, true)
    VQT_PROPERTY_OF_TEXTS(bool, Superscript, true)
    VQT_PROPERTY_OF_TEXTS(bool, Subscript, true)
    VQT_PROPERTY_OF_TEXTS(vqt::Justification, Justification, vqt::Justification::Centre)
    VQT_PROPERTY_OF_TEXTS(vqt::TextAnchor, AnchorPoint, vqt::TextAnchor::MiddleCentre)
    VQT_PROPERTY_OF_TEXTS(vqt::TextFrame, FrameType, vqt::TextFrame::None)
    VQT_PROPERTY_OF_TEXTS(VQTUnicodeString, FrameName, "")
    VQT_PROPERTY_OF_TEXTS(vqt::TextSymbol, SymbolType, vqt::TextSymbol::None)
    VQT_PROPERTY_OF_TEXTS(VQTUnicodeString, SymbolName, "")
    VQT_PROPERTY_OF_TEXTS(bool, AutoFlip, true)
#undef VQT_PROPERTY_OF_TEXTS

    HRESULT Refresh(const int&) override
    {
        // The caller's argument is not passed on; each text is refreshed with 0.
        return Set(&VQTIDrwTextProperties::Refresh, 0);
    }
    HRESULT CopyPropertiesFrom(const VQTIDrwTextProperties_var&) override
    {
        return E_NOTIMPL;
    }

    HRESULT GetSupportedFrameCount(int& count) const override
    {
        count = -1;
        return S_OK;
    }

    HRESULT GetSupportedOrientations(int& count, std::unique_ptr<vqt::TextOrientation[]>* values) const override
    {
        using enum vqt::TextOrientation;
        // The list is fixed and does not depend on the texts of the callout.
        return HandOver({Sheet, View, Fixed}, count, values);
    }

private:
    // An index of 2 means the second text, and other numbers mean the first. The result may be
    // null, so both templates test it.
    VQTIDrwTextProperties_var GetCalloutText(int index) const
    {
        const VQTIDrwCallout_var callout = this;
        if (!callout) return nullptr;
        return index == 2 ? callout->GetSecondText() : callout->GetFirstText();
    }

    // The fallback arrives by value in `first` and is overwritten if the first text exists. If
    // only the second text exists, with size 3.5, the answer is 0.0 and S_TEXTS_DIFFER, because
    // 0.0 is compared with 3.5.
    template <class T>
    HRESULT Get(HRESULT (VQTIDrwTextProperties::*getter)(T&) const, T first, T& value) const
    {
        if (const VQTIDrwTextProperties_var text = GetCalloutText(1)) (*text.*getter)(first);
        // The second value starts as a copy of the first, after the first has been read, so a
        // missing second text counts as equal and gives S_OK.
        T second = first;
        if (const VQTIDrwTextProperties_var text = GetCalloutText(2)) (*text.*getter)(second);
        value = first;
        return first == second ? S_OK : S_TEXTS_DIFFER;
    }

    template <class T>
    HRESULT Set(HRESULT (VQTIDrwTextProperties::*setter)(const T&), const T& value)
    {
        // A missing text is skipped, so a callout with one text, or none, still answers S_OK.
        for (const int index : {1, 2}) {
            if (const VQTIDrwTextProperties_var text = GetCalloutText(index)) (*text.*setter)(value);
        }
        return S_OK;
    }
};

// One implementation serves the three callout types named here.
VQT_DEFINE_CLASS(VQTDrwCalloutTextProp, InterfaceExtension, VQTIDrwTextProperties, "DrwProjectionCallout",
                 "DrwSectionCallout", "DrwDetailCallout");
VQT_REGISTER_TIE(VQTIDrwTextProperties, VQTDrwCalloutTextProp);
