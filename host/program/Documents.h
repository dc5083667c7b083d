#pragma once

#include "model/Document.h"

#include <filesystem>
#include <stdexcept>

namespace host {

/// What keeps the program from doing what it was asked, as one line for the user.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `Failure` for the first problem that the session has noted down, if there is one.
void CheckSession();

// Each throws a `Failure`.

VQTDocument_var OpenDrawing(const std::filesystem::path& file);
void Save(VQTDocument& document, const std::filesystem::path& file);

/// Saves a drawing in the format of the file's extension. Returns the files written, which may be one per sheet.
std::vector<std::filesystem::path> Export(VQTDocument& drawing, const std::filesystem::path& file);
void ExportLiteScene(VQTDocument& drawing, const std::filesystem::path& file);

} // namespace host
