#pragma once

#include "model/ModelEvents.h"

// The kinds of modification that a visu can follow without building its rep again.

/// The colour, line type, width, symbol or inheritance of the element has changed.
class VQTModifyVisProperties final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyVisProperties);
    using VQTModify::VQTModify;
};

/// The same, for a change made through the lineic graphic properties.
class VQTModifyAttribut final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyAttribut);
    using VQTModify::VQTModify;
};

class VQTModifyShowAttribut final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyShowAttribut);
    using VQTModify::VQTModify;
};

class VQTModifyPickAttribut final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyPickAttribut);
    using VQTModify::VQTModify;
};

class VQTModifyLayerFilter final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyLayerFilter);
    using VQTModify::VQTModify;
};

/// The rep no longer fits its surroundings, although the element is the same.
class VQTModifyInvalidate final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyInvalidate);
    using VQTModify::VQTModify;
};

/// The view that the element lies in has been placed differently.
class VQTModifyPositionMatrix final : public VQTModify {
    VQT_DECLARE_CLASS(VQTModifyPositionMatrix);

    enum class Kind { Scale = 0, Rotation = 1, Translation = 2, Any = 3 };

    VQTModifyPositionMatrix(const IUnknown* element, Kind kind) : VQTModify(element), kind_(kind) {}

    Kind GetModificationKind() const { return kind_; }

private:
    Kind kind_;
};

namespace vqt {

template <class... Kinds>
bool IsAnyOf(const VQTNotification& notification)
{
    return (notification.IsAKindOf(Kinds::ClassName()) || ...);
}

/// Dispatches a modification of that kind.
template <class Kind, class... Arguments>
void Announce(const IUnknown* element, Arguments... arguments)
{
    Kind modification(element, arguments...);
    DispatchModelEvent(element, modification);
}

} // namespace vqt
