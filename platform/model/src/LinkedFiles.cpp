#include "model/LinkedFiles.h"

#include "DocumentFile.h"
#include "model/Document.h"
#include "model/Session.h"
#include "runtime/Files.h"
#include "runtime/SessionLocal.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vqt {
namespace {

struct Whereabouts {
    /// Where the document was when it was last closed.
    std::filesystem::path file;
    /// Each file that the document was saved away from, by the path that it has without links, and the path that it
    /// was saved to.
    std::map<std::filesystem::path, std::filesystem::path> movedTo;
};

struct LinkedFiles {
    std::map<VQTString, Whereabouts> byIdentifier;
    /// While a document is written, what each file holds, as read the first time it was asked.
    std::map<std::filesystem::path, std::string> identifiersRead;
    int writing = 0;
};

LinkedFiles& Known()
{
    return SessionLocal<LinkedFiles>();
}

std::string IdentifierReadFrom(const std::filesystem::path& file)
{
    LinkedFiles& known = Known();
    if (!known.writing) return IdentifierInFile(file);
    const auto [entry, added] = known.identifiersRead.try_emplace(file);
    if (added) entry->second = IdentifierInFile(file);
    return entry->second;
}

/// Where a document went that was at `file`, from one save away to the next. A save to a file ends the chain there,
/// so that it has no loop; a link changed since may still close one, and so no move is taken twice.
std::filesystem::path Followed(const Whereabouts& whereabouts, std::filesystem::path file)
{
    for (std::size_t steps = 0; steps < whereabouts.movedTo.size(); ++steps) {
        const auto move = whereabouts.movedTo.find(FileWrittenAt(file));
        if (move == whereabouts.movedTo.end()) break;
        file = move->second;
    }
    return file;
}

/// Whether the file holds the document, as its head says.
bool Holds(const std::filesystem::path& file, const std::string& identifier)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && IdentifierReadFrom(file) == identifier;
}

/// Whether the link's own file is its document: the file holds it, and the document was not saved away from it.
bool LeadsToItsOwnFile(const ExternalAddress& address)
{
    const std::filesystem::path own = address.documentPath;
    const auto& known = Known().byIdentifier;
    const auto found = known.find(address.documentId);
    if (found != known.end() && found->second.movedTo.contains(FileWrittenAt(own))) return false;
    return Holds(own, address.documentId);
}

} // namespace

ReadingLinkedFilesOnce::ReadingLinkedFilesOnce()
{
    ++Known().writing;
}

ReadingLinkedFilesOnce::~ReadingLinkedFilesOnce()
{
    if (--Known().writing == 0) Known().identifiersRead.clear();
}

void RememberFileOf(const VQTDocument& document)
{
    Known().byIdentifier[document.GetIdentifier()].file = document.GetPath();
}

void RememberMoveOf(const VQTDocument& document, const std::filesystem::path& file)
{
    if (document.GetPath().empty() || IsSameFile(document.GetPath(), file)) return;
    // A document opened through a link was saved away from the file that the link leads to, where other links lead
    // too.
    std::map<std::filesystem::path, std::filesystem::path>& moves =
        Known().byIdentifier[document.GetIdentifier()].movedTo;
    moves.erase(FileWrittenAt(file));
    moves[FileWrittenAt(document.GetPath())] = file;
}

std::filesystem::path FileOf(const ExternalAddress& address)
{
    const std::filesystem::path own = address.documentPath;
    const auto& known = Known().byIdentifier;
    const auto found = known.find(address.documentId);
    if (found == known.end()) return own;

    // A part saved away is followed from the link's own file, so that a copied folder keeps to its own part whatever
    // the other copies did meanwhile.
    if (const std::filesystem::path followed = Followed(found->second, own);
        !followed.empty() && Holds(followed, address.documentId))
        return followed;
    std::error_code ignored;
    return std::filesystem::exists(found->second.file, ignored) ? found->second.file : own;
}

std::filesystem::path FileHolding(const ExternalAddress& address)
{
    std::filesystem::path file = FileOf(address);
    return Holds(file, address.documentId) ? file : std::filesystem::path();
}

const VQTDocument* DocumentStandingFor(const ExternalAddress& address)
{
    std::vector<const VQTDocument*> copies;
    for (const VQTDocument* document : VQTSession::GetPtrSession()->ListDocuments()) {
        if (document->GetIdentifier() != address.documentId) continue;
        if (IsSameFile(document->GetPath(), address.documentPath)) return document;
        copies.push_back(document);
    }
    if (copies.empty() || LeadsToItsOwnFile(address)) return nullptr;
    // Any other copy is another folder's, and would draw what that folder holds.
    const std::filesystem::path file = FileOf(address);
    const auto atFile =
        std::ranges::find_if(copies, [&](const VQTDocument* copy) { return IsSameFile(copy->GetPath(), file); });
    return atFile != copies.end() ? *atFile : nullptr;
}

} // namespace vqt
