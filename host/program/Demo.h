#pragma once

#include <filesystem>
#include <vector>

namespace host {

/// Makes a drawing of the sample bracket, saves it in `folder`, which is made if need be, opens it again and exports
/// it in every format. Returns the files written; throws a `Failure`.
std::vector<std::filesystem::path> RunDemo(const std::filesystem::path& folder);

} // namespace host
