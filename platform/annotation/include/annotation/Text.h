#pragma once

#include "annotation/Annotation.h"
#include "model/Attribute.h"

VQT_HANDLE(VQTICkeParm);
VQT_HANDLE(VQTIDrwSimpleText);
VQT_HANDLE(VQTIDrwText);

/// A text that can show the values of parameters. Its position is that of `VQTIDrwAnnotation`.
class VQTIDrwText : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwText);

    /// With the present values of the parameters in their places. Lines are separated by '\n'.
    virtual VQTUnicodeString GetString() const = 0;
    /// Drops the parameters.
    virtual void SetString(const VQTUnicodeString& text) = 0;

    /// Shows a parameter before the character at `position`, counted from 1 in the text as it was set, or at the end
    /// for a position beyond it. In a format, "%s" stands for the value. E_FAIL, and nothing changes, where the text
    /// lies in a component that has no room for one element more.
    virtual HRESULT InsertParameter(int position, const VQTICkeParm_var& parameter, const VQTUnicodeString& format) = 0;
    /// The number of parameters shown.
    virtual int GetLinkCount() const = 0;
};

/// A text of fixed characters, such as the letter of a callout. Its position is that of `VQTIDrwAnnotation`.
class VQTIDrwSimpleText : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwSimpleText);

    virtual VQTUnicodeString GetString() const = 0;
    virtual void SetString(const VQTUnicodeString& text) = 0;
};

struct VQTTextBasicServices {
    /// Frees the copy of a text from the elements that its original follows. Anything but an annotation is ignored.
    static void AdjustForCopy(const IUnknown* text);
};

namespace vqt {

inline constexpr std::string_view kTextType = "DrwText";
inline constexpr std::string_view kSimpleTextType = "DrwSimpleText";

/// Makes a text the last child in an attribute of `owner`. `type` is a kind of `kTextType` or of `kSimpleTextType`.
/// Empty, and nothing is made, where `owner` lies in a component that has no room for one element more.
VQTIDrwAnnotation_var CreateText(const IUnknown* owner, ChildAttribute attribute, const VQTUnicodeString& text,
                                 VQTMathPoint2D position, std::string_view type = kTextType);

/// What a text of either kind shows; empty for anything else.
VQTUnicodeString StringOf(const IUnknown* text);

} // namespace vqt
