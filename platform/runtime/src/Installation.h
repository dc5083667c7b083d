#pragma once

#include <filesystem>

namespace vqt {

/// The folder that holds the platform's library, and the modules beside it.
std::filesystem::path LibraryDirectory();

} // namespace vqt
