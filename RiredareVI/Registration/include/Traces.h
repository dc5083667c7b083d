/*
 * Defines the traces for links and generation tasks, with their levels.
 */
#pragma once

#include "runtime/Log.h"

inline constexpr VQTTrace kPdmLinksTrace({.name = "GEN_PXM_LNK", .title = "Drafting PXM Links", .level = 2});
inline constexpr VQTTrace kGenerationTaskTrace({.name = "GEN_DRW_TASK", .level = 1024});
