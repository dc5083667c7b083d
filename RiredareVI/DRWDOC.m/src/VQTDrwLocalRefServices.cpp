/*
 * Finds the container of local references in a document, or creates it on the first request. A
 * second request finds the one made before, so a document does not gain another.
 */
#include "Registration.h"
#include "SubContainers.h"
#include "drafting/DrawingContainer.h"
#include "model/Document.h"
#include "model/DocumentServices.h"
#include "runtime/Log.h"

class VQTDrwLocalRefServices final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwLocalRefServices);

    HRESULT GetLocalReferencesCont(VQTIContainer_var* container, int* created)
    {
        // Both pointers are tested before they are dereferenced. A container that cannot be
        // created ends in the same log entry and E_INVALIDARG as a null argument.
        if (container && created && FindOrCreate(*container, *created)) return S_OK;
        VQTSysLogAbend(">> POTENTIAL REGRESSION in VQTDrwLocalRefServices::GetLocalReferencesCont.\n");
        return E_INVALIDARG;
    }

    VQTString GetMirrorContType() { return VQTString(vqt::kMirrorContainerType); }

private:
    bool FindOrCreate(VQTIContainer_var& container, int& created)
    {
        const VQTDocument_var document = this;
        const VQTIContainer_var root = document->GetRootContainer(VQTIContainer::ClassName());
        if (!root) return false;

        // Looks among the direct members of the root and takes the first match, with `created` set
        // to 0.
        if (const VQTIContainer_var existing = FirstSubContainerOfKind(*root, vqt::kLocalReferencesType)) {
            container = existing;
            created = 0;
            return true;
        }

        const VQTIFactoryOfContainers_var factory = root;
        const VQTIContainer_var made =
            factory ? factory->CreateContainer(vqt::kLocalReferencesType, "VQTFeatCont") : nullptr;
        if (!made) return false;
        // The new container is put under the document's transactions before the caller receives
        // it. On the failing paths above, both outputs stay unchanged.
        document->AddTransactionsOnNewContainers(made);
        container = made;
        created = 1;
        return true;
    }
};

VQT_DEFINE_CLASS(VQTDrwLocalRefServices, CodeExtension, VQTBaseUnknown, "VQTDrawing", "VQTPart", "VQTProduct",
                 "VQTProcess");
VQT_REGISTER_TIE(VQTILocalReferenceServices, VQTDrwLocalRefServices);
