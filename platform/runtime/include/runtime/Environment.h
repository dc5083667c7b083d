#pragma once

/// The value of an environment variable, or null when it is unset.
const char* VQTGetEnv(const char* name);

/// Whether the application runs in its development stage, which the variable VQT_DEVELOPMENT_STAGE switches on.
bool VQTDevelopmentStage();

namespace vqt {

/// Whether a switch is on: only the presence of its variable counts.
inline bool IsSwitchSet(const char* name)
{
    return VQTGetEnv(name) != nullptr;
}

} // namespace vqt
