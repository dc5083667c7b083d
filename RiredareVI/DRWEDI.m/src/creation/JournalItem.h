#pragma once

#include "frame/Journal.h"

/// A call of one argument, as the macro journal notes it down.
struct JournalItem {
    const char* interfaceName;
    IUnknown* object;
    const char* member;
    VQTICallTrac2::MemberKind kind;
    VQTICallTrac2::Value argument;
    IUnknown* result = nullptr;

    /// Does nothing while the journal is not active.
    void Record() const
    {
        const VQTICallTrac2_var item = VQTIExecLogEnv::QueryActiveLog2();
        if (!item) return;
        item->SetInterfaceName(interfaceName);
        item->SetObject(object);
        item->SetMethodName(member, kind);
        item->AddArgument(argument);
        item->SetResult(result);
        VQTIExecLogEnv::InsertLogItem(item);
    }
};
