#include "model/LinkedFiles.h"

#include "model/Document.h"
#include "runtime/SessionLocal.h"

#include <map>

namespace vqt {
namespace {

struct ClosedDocuments {
    std::map<VQTString, std::filesystem::path> fileByIdentifier;
};

} // namespace

void RememberFileOf(const VQTDocument& document)
{
    SessionLocal<ClosedDocuments>().fileByIdentifier[document.GetIdentifier()] = document.GetPath();
}

std::filesystem::path FileOf(const ExternalAddress& address)
{
    const auto& files = SessionLocal<ClosedDocuments>().fileByIdentifier;
    const auto found = files.find(address.documentId);
    std::error_code ignored;
    if (found != files.end() && std::filesystem::exists(found->second, ignored)) return found->second;
    return address.documentPath;
}

} // namespace vqt
