#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIIsolate);

/// Cuts an element loose from what it was made from.
class VQTIIsolate : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIIsolate);

    virtual HRESULT Isolate() = 0;
};

/// The scale of the geometric modeler: 1.0, unless the session is set up for very large or very small designs.
struct VQTGMKSessionScale {
    static double GetSessionScale();
    static void SetSessionScale(double scale);
};

/// Keeps a transaction of the geometric modeler open until the scope ends.
class VQTGMKTransaction {
public:
    VQTGMKTransaction();
    VQTGMKTransaction(const VQTGMKTransaction&) = delete;
    VQTGMKTransaction& operator=(const VQTGMKTransaction&) = delete;
    ~VQTGMKTransaction();

    static bool IsOpen();
};
