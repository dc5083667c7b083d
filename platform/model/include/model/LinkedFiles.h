#pragma once

#include <filesystem>

class VQTDocument;

namespace vqt {

struct ExternalAddress;

/// Notes down where a document lies that is about to be closed. Links to it may date from before it got that file.
void RememberFileOf(const VQTDocument& document);

/// Notes down that a document is about to be saved to `file`, away from the one it had, where links may still lead.
void RememberMoveOf(const VQTDocument& document, const std::filesystem::path& file);

/// The file to look in for the target of a link whose document is not in the session: the document's last file when
/// the link leads to none or to one the document was saved away from; else the link's own, when it holds the document.
std::filesystem::path FileOf(const ExternalAddress& address);

} // namespace vqt
