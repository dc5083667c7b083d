#pragma once

#include "drafting/Generation.h"
#include "drafting/GenerativeStyles.h"

/// The HLR result of a view; empty if it has none.
inline VQTISpecObject_var ResultOf(const VQTIView_var& view)
{
    const VQTIDrwResult_var result = view;
    return result ? result->GetResult() : nullptr;
}

inline VQTIDftGenViewStyle_var StyleOf(const VQTIView_var& view)
{
    return ResultOf(view);
}

/// Empty for a view without style.
inline VQTUnicodeString StyleNameOf(const VQTIView_var& view)
{
    const VQTIDftGenViewStyle_var style = StyleOf(view);
    return style ? style->GetStyleName() : VQTUnicodeString();
}

inline bool IsRotationRefused(const VQTIView_var& view)
{
    return VQTDftGenToolbox::IsViewRotationAllowed(view) == ViewRotation::Refused;
}
