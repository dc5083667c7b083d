#pragma once

#include "model/Document.h"
#include "runtime/Events.h"

VQT_HANDLE(VQTIDocLifeEvents);

/// Tells how far the initialisation of a new document has come.
class VQTDocLifeNotification : public VQTNotification {
    VQT_DECLARE_CLASS(VQTDocLifeNotification);

    void FeedDocument(VQTDocument* document) { document_ = document; }
    VQTDocument* GetDocument() const { return document_; }

private:
    VQTDocument_var document_;
};

class VQTBeforeDocInitNotification final : public VQTDocLifeNotification {
    VQT_DECLARE_CLASS(VQTBeforeDocInitNotification);
};

class VQTInitializeDocumentNotification final : public VQTDocLifeNotification {
    VQT_DECLARE_CLASS(VQTInitializeDocumentNotification);
};

class VQTAfterDocInitNotification final : public VQTDocLifeNotification {
    VQT_DECLARE_CLASS(VQTAfterDocInitNotification);
};

/// The events that a command raises when it makes a document for the user. The session answers it, and is their sender.
class VQTIDocLifeEvents : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocLifeEvents);

    static constexpr std::string_view BeforeDocInit() { return "BeforeDocInit"; }
    static constexpr std::string_view InitializeDocument() { return "InitializeDocument"; }
    static constexpr std::string_view AfterDocInit() { return "AfterDocInit"; }

    /// The publisher of the events.
    virtual VQTBaseUnknown* GetCallbackManager() = 0;
};
