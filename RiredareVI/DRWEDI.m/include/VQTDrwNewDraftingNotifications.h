#pragma once

#include "Registration.h"
#include "runtime/Events.h"

// What a new-drafting panel that sits inside another dialog sends to its father.

class VQT_EXPORT VQTDrwNewDraftingPushOk final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTDrwNewDraftingPushOk);

    /// The argument only keeps `CreateItself` from making one.
    explicit VQTDrwNewDraftingPushOk(std::in_place_t) {}
};

class VQT_EXPORT VQTDrwNewDraftingPushCancel final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTDrwNewDraftingPushCancel);

    explicit VQTDrwNewDraftingPushCancel(std::in_place_t) {}
};
