#include "frame/Journal.h"

#include "runtime/SessionLocal.h"

namespace {

struct Journal {
    bool active = false;
    int steps = 0;
    std::vector<VQTICallTrac2_var> items;

    void CloseSession() { *this = {}; }
};

Journal& TheJournal()
{
    return vqt::SessionLocal<Journal>();
}

} // namespace

VQTICallTrac2_var GenTrac()
{
    return vqt::Make<VQTICallTrac2>();
}

void VQTIExecLogEnv::StartLog()
{
    TheJournal() = {.active = true};
}

bool VQTIExecLogEnv::IsLogActive()
{
    return TheJournal().active;
}

VQTICallTrac2_var VQTIExecLogEnv::QueryActiveLog2()
{
    return IsLogActive() ? GenTrac() : nullptr;
}

void VQTIExecLogEnv::InsertLogItem(VQTICallTrac2* item)
{
    Journal& journal = TheJournal();
    if (!journal.active || !item) return;
    ++journal.steps;
    if (!item->GetMethodName().empty()) journal.items.emplace_back(item);
}

const std::vector<VQTICallTrac2_var>& VQTIExecLogEnv::GetItems()
{
    return TheJournal().items;
}

int VQTIExecLogEnv::GetStepCount()
{
    return TheJournal().steps;
}

vqt::RunState& vqt::GetRunState()
{
    return SessionLocal<RunState>();
}
