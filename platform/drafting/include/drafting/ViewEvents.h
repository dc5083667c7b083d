#pragma once

#include "visualisation/VisuEvents.h"

/// The frame of a make-up's view has been shown or hidden.
class VQTModifyViewFrameStatus final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyViewFrameStatus);
    using VQTModify::VQTModify;
};

/// See `VQTIDftFramingDefinition`.
class VQTModifyFramingDefinition final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyFramingDefinition);

    enum class Kind { Activation = 0, Profile = 1 };

    VQTModifyFramingDefinition(const IUnknown* view, Kind kind) : VQTModify(view), kind_(kind) {}

    Kind GetModificationKind() const { return kind_; }

private:
    Kind kind_;
};
