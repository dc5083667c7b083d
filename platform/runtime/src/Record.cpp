/*
 * Keeps at most one main record per session, absent until it is started.
 */
#include "runtime/Record.h"

#include "runtime/SessionLocal.h"

namespace {

std::optional<VQTRecord>& MainRecord()
{
    return vqt::SessionLocal<std::optional<VQTRecord>>();
}

} // namespace

VQTRecord* VQTRecord::GetMain()
{
    return MainRecord() ? &*MainRecord() : nullptr;
}

VQTRecord& VQTRecord::Start(Mode mode)
{
    // Destroys any earlier record, so references to it end here.
    return MainRecord().emplace(mode);
}

int VQTRecord::GetSoftwareRecordLevel(std::string_view name) const
{
    const auto found = levels_.find(name);
    return found == levels_.end() ? 0 : found->second;
}
