#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIDrwDefault);
VQT_HANDLE(VQTIDrwDefaultContainer);

/// Marks the elements whose properties can be made the default for new elements of their type: annotations and views.
class VQTIDrwDefault : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDefault);
};

/// The user's defaults of a drawing. Each is a feature that holds the values, but not the links, of an element.
class VQTIDrwDefaultContainer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDefaultContainer);

    /// Replaces the default for the element's type.
    virtual HRESULT Record(VQTIDrwDefault* element) = 0;
    /// Empty if there is none.
    virtual VQTISpecObject_var GetDefault(std::string_view type) const = 0;

    /// What is recorded while this is on is held in reserve, until the user turns from the standard's defaults to
    /// their own.
    virtual void SetRecordingInReserve(bool on) = 0;
    virtual bool IsInReserve(std::string_view type) const = 0;
};
