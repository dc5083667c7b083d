#pragma once

#include "Chance.h"

#include <string>

/// A document's file with one to four faults. Most leave it well formed, so that they reach the model.
std::string Damaged(const std::string& file, Chance& chance);
