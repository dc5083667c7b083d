#pragma once

#include <filesystem>

class VQTDocument;

namespace vqt {

struct ExternalAddress;

/// Notes down where a document lies that is about to be closed. Links to it may date from before it got that file.
void RememberFileOf(const VQTDocument& document);

/// The file to look in for the target of a link whose document is not in the session.
std::filesystem::path FileOf(const ExternalAddress& address);

} // namespace vqt
