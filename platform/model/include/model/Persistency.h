#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

class VQTDocument;

VQT_HANDLE(VQTInit);
VQT_HANDLE(VQTIDocPersistencyExits);
VQT_HANDLE(VQTIProjectFlag);
VQT_HANDLE(VQTIStoredProjectFlag);

/// Makes a new or an opened document, or one of its containers, ready for use.
class VQTInit : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTInit);

    /// The platform passes true for what it has just created, false for what it has read from a file.
    virtual void Init(bool isNew) = 0;
    virtual VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) = 0;
};

VQT_BEGIN_FORWARDER(VQTInit)
    VQT_FORWARD(void, Init, (bool isNew), (isNew))
    VQT_FORWARD(VQTBaseUnknown_var, GetRootContainer, (std::string_view interfaceName), (interfaceName))
VQT_END_FORWARDER

/// Lets a container act around the saving, opening and closing of its document.
class VQTIDocPersistencyExits : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocPersistencyExits);

    virtual HRESULT BeforeSave(IUnknown* document) = 0;
    virtual HRESULT AfterSave(IUnknown* document) = 0;
    virtual HRESULT AfterLoad(IUnknown* document) = 0;
    virtual HRESULT BeforeClose(IUnknown* document) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDocPersistencyExits)
    VQT_FORWARD(HRESULT, BeforeSave, (IUnknown * document), (document))
    VQT_FORWARD(HRESULT, AfterSave, (IUnknown * document), (document))
    VQT_FORWARD(HRESULT, AfterLoad, (IUnknown * document), (document))
    VQT_FORWARD(HRESULT, BeforeClose, (IUnknown * document), (document))
VQT_END_FORWARDER

/// The flags by which a container tells the level of its data.
class VQTIProjectFlag : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProjectFlag);

    virtual VQTListValVQTUnicodeString ListFlagsToWrite() = 0;
    virtual VQTListValVQTUnicodeString ListKnownFlags() = 0;
};

VQT_BEGIN_FORWARDER(VQTIProjectFlag)
    VQT_FORWARD(VQTListValVQTUnicodeString, ListFlagsToWrite, (), ())
    VQT_FORWARD(VQTListValVQTUnicodeString, ListKnownFlags, (), ())
VQT_END_FORWARDER

class VQTIStoredProjectFlag : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIStoredProjectFlag);

    /// The flags that the container was stored with.
    virtual HRESULT GetStoredFlags(VQTListValVQTUnicodeString& flags) const = 0;
};

namespace vqt {

/// A rule that a document read from a file must keep before anything uses it; one that breaks it is refused. The
/// check answers the reason, in words for the user, or nothing. A facility declares its rule at load:
///
///     const ReadRule kNesting{&NestingFaultOf};
struct ReadRule {
    using Check = std::string (*)(const VQTDocument& document);
    explicit ReadRule(Check check);
};

} // namespace vqt
