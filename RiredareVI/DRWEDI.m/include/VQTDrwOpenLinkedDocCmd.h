#pragma once

#include "Registration.h"
#include "model/Document.h"
#include "runtime/Command.h"

/// Brings a document in front of the user, opening a window on it if it has none, and ends.
class VQT_EXPORT VQTDrwOpenLinkedDocCmd : public VQTCommand {
public:
    explicit VQTDrwOpenLinkedDocCmd(VQTDocument* document);

    VQTStatusChangeRC Activate(VQTCommand* from, VQTNotification* notification) override;

private:
    vqt::Weak<VQTDocument> document_;
};
