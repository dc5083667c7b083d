#include "drafting/UpdateProcess.h"

#include "runtime/Dictionary.h"

VQTIDrwUpdateProcess_var VQTCreateVQTIDrwUpdateProcess()
{
    const VQTMetaClass* const implementer = vqt::FindImplementer(VQTIDrwUpdateProcess::ClassId());
    return implementer ? VQTInstantiateComponent(implementer->IsA()) : nullptr;
}
