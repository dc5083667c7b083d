#pragma once

#include "VQTDrwHdrDefines.h"

// These headers act on the selection at once when they are started, and return no command. What each changes is one
// undo step, called after the header.

/// Makes the selected view, or the selected sheet, the active one.
class VQT_EXPORT VQTActiveHeader : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTActiveHeader);

    /// A hidden header. The second text is not used.
    VQTActiveHeader(const VQTString& id, const VQTString& unused);
    VQTActiveHeader(const VQTString& id, unsigned style);

    VQTCommandHeader* Clone() override { return new VQTActiveHeader(this); }
    VQTCommand* StartCommand() override;

protected:
    explicit VQTActiveHeader(const VQTCommandHeader* source) : VQTCommandHeader(source) {}
};

/// Records the selected element, or else its view, as the default for new elements of its type.
class VQT_EXPORT VQTDefaultHeader : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTDefaultHeader);

    VQTDefaultHeader(const VQTString& id, const VQTString& unused);
    VQTDefaultHeader(const VQTString& id, unsigned style);

    VQTCommandHeader* Clone() override { return new VQTDefaultHeader(this); }
    VQTCommand* StartCommand() override;

protected:
    explicit VQTDefaultHeader(const VQTCommandHeader* source) : VQTCommandHeader(source) {}
};

/// Sets the positioning link of the selected views under the identifier "DrwLink", and removes it under any other.
class VQT_EXPORT VQTLinkHeader : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTLinkHeader);

    VQTLinkHeader(const VQTString& id, const VQTString& unused);
    VQTLinkHeader(const VQTString& id, unsigned style);

    VQTCommandHeader* Clone() override { return new VQTLinkHeader(this); }
    VQTCommand* StartCommand() override;

protected:
    explicit VQTLinkHeader(const VQTCommandHeader* source) : VQTCommandHeader(source) {}
};
