#pragma once

#include "Chance.h"

#include <string>

/// A document's file with one to four faults. Most leave it well formed, so that they reach the model.
std::string Damaged(const std::string& file, Chance& chance);

/// A document's file in which each node that an XPath selects has this text or value.
std::string WithValue(const std::string& file, const char* xpath, const char* value);
