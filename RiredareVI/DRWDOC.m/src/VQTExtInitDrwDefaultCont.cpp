/*
 * Lets a drawing's default container take part in initialisation and persistency, with little more
 * to do than force the knowledge dictionary and find its root container, through its document or
 * else through its father.
 */
#include "VQTExtInitDrwContAdapter.h"
#include "model/ContainerServices.h"
#include "model/Knowledge.h"
#include "runtime/Error.h"

/// Initialises the container of a drawing's default elements, which needs none of what its father does.
class VQTExtInitDrwDefaultCont final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTExtInitDrwDefaultCont);

    void Init(bool) { VQTCkeValueServices::ForceDictionaryInit(); }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName)
    {
        const VQTIContainer_var container = this;
        if (!container) return nullptr;
        // The document has precedence, and its answer is final even when it is null. The father is
        // asked only for a container that lies in no document.
        if (VQTDocument* const document = vqt::DocumentOf(this)) return RootContainerThrough(*document, interfaceName);

        VQTIContainer_var father;
        // A failed search is an ordinary outcome: its error is cleared so that it does not linger,
        // and father is expected to stay null, which gives a null root.
        if (FAILED(VQTOmbClusterDraftingR14Service::GetContainerFather(container, father)))
            VQTError::VQTCleanLastError();
        return father ? father->QueryInterface(interfaceName) : nullptr;
    }

    HRESULT BeforeSave(IUnknown*) { return S_OK; }
    HRESULT AfterSave(IUnknown*) { return S_OK; }
    HRESULT AfterLoad(IUnknown*) { return S_OK; }
    HRESULT BeforeClose(IUnknown*) { return S_OK; }
};

VQT_DEFINE_CLASS(VQTExtInitDrwDefaultCont, DataExtension, VQTBaseUnknown, "VQTDrwDefaultCont");
VQT_REGISTER_TIE(VQTInit, VQTExtInitDrwDefaultCont);
VQT_REGISTER_TIE(VQTIDocPersistencyExits, VQTExtInitDrwDefaultCont);
