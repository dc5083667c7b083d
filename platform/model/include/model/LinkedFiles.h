#pragma once

#include <filesystem>

class VQTDocument;

namespace vqt {

struct ExternalAddress;

/// Notes down where a document lies that is about to be closed. Links to it may date from before it got that file.
void RememberFileOf(const VQTDocument& document);

/// Notes down that a document is about to be saved to `file`, away from the one it had, where links may still lead.
void RememberMoveOf(const VQTDocument& document, const std::filesystem::path& file);

/// The file to look in for the target of a link whose document is not in the session: where the document went from
/// the link's own file, through each save away, when that file holds it; else the document's last file, when the link
/// leads to none or to one that holds another document or none.
std::filesystem::path FileOf(const ExternalAddress& address);

/// `FileOf`, where that file holds the link's document; else nothing, for a link as broken as one to a missing file.
std::filesystem::path FileHolding(const ExternalAddress& address);

/// The document of the session at the link's own file. Only where that file is not the link's document (it holds
/// another, or none, or the document was saved away from it) may one at another file stand for it: the one at `FileOf`
/// if that is open.
const VQTDocument* DocumentStandingFor(const ExternalAddress& address);

/// While one lives, what each file holds is read once: writing a document asks it for each link, and the files are
/// taken not to change meanwhile.
class ReadingLinkedFilesOnce {
public:
    ReadingLinkedFilesOnce();
    ~ReadingLinkedFilesOnce();
    ReadingLinkedFilesOnce(const ReadingLinkedFilesOnce&) = delete;
    ReadingLinkedFilesOnce& operator=(const ReadingLinkedFilesOnce&) = delete;
};

} // namespace vqt
