/*
 * Reads environment variables; one that is not set gives null.
 */
#include "runtime/Environment.h"

#include <cstdlib>

const char* VQTGetEnv(const char* name)
{
    return std::getenv(name);
}

bool VQTDevelopmentStage()
{
    return vqt::IsSwitchSet("VQT_DEVELOPMENT_STAGE");
}
