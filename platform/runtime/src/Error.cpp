/*
 * Describes an error by catalogue, key and parameters, and keeps the last one in session-local
 * storage. The text is looked up only when GetNLSMessage asks for it. VQTSetLastError returns
 * E_FAIL, so that a failing method can store its error and return in one statement.
 */
#include "runtime/Error.h"

#include "runtime/Messages.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTError, VQTBaseUnknown);

namespace {

struct LastError {
    vqt::Ref<VQTError> error;
};

} // namespace

VQTError::VQTError(VQTString key, VQTString catalog, int id)
    : key_(std::move(key)), catalog_(std::move(catalog)), id_(id)
{}

VQTError& VQTError::Setup(VQTString key, int id)
{
    key_ = std::move(key);
    id_ = id;
    return *this;
}

VQTUnicodeString VQTError::GetNLSMessage() const
{
    return VQTMsgCatalog::BuildMessage(catalog_, key_, parameters_);
}

HRESULT VQTError::VQTSetLastError(vqt::Ref<VQTError> error)
{
    vqt::SessionLocal<LastError>().error = std::move(error);
    return E_FAIL;
}

vqt::Ref<VQTError> VQTError::VQTGetLastError()
{
    return vqt::SessionLocal<LastError>().error;
}

void VQTError::VQTCleanLastError()
{
    VQTSetLastError(nullptr);
}

void vqt::ThrowNullHandle()
{
    throw VQTError("NullHandle", "VQTRuntime");
}
