/*
 * Creates the shared switches, reading the environment during static initialisation.
 */
#include "LoadTimeSwitches.h"

const LoadTimeSwitches kSwitches;
