#include "model/LinkedFiles.h"

#include "DocumentFile.h"
#include "model/Document.h"
#include "runtime/SessionLocal.h"

#include <map>
#include <set>

namespace vqt {
namespace {

struct Whereabouts {
    /// Where the document was when it was last closed.
    std::filesystem::path file;
    /// The files it was saved away from.
    std::set<std::filesystem::path> left;
};

struct ClosedDocuments {
    std::map<VQTString, Whereabouts> byIdentifier;
};

bool Holds(const std::filesystem::path& file, const std::string& identifier)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && IdentifierInFile(file) == identifier;
}

} // namespace

void RememberFileOf(const VQTDocument& document)
{
    SessionLocal<ClosedDocuments>().byIdentifier[document.GetIdentifier()].file = document.GetPath();
}

void RememberMoveOf(const VQTDocument& document, const std::filesystem::path& file)
{
    if (document.GetPath().empty() || document.GetPath() == file) return;
    SessionLocal<ClosedDocuments>().byIdentifier[document.GetIdentifier()].left.insert(document.GetPath());
}

std::filesystem::path FileOf(const ExternalAddress& address)
{
    const std::filesystem::path own = address.documentPath;
    const auto& known = SessionLocal<ClosedDocuments>().byIdentifier;
    const auto found = known.find(address.documentId);
    std::error_code ignored;
    if (found == known.end() || !std::filesystem::exists(found->second.file, ignored)) return own;

    // A drawing copied with its part keeps to the copy beside it, whatever the original did meanwhile.
    const bool moved = own.empty() || found->second.left.contains(own);
    return moved || !Holds(own, address.documentId) ? found->second.file : own;
}

} // namespace vqt
