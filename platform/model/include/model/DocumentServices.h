#pragma once

#include "model/SpecObject.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTIContainerOfDocument);
VQT_HANDLE(VQTIDocRoots);
VQT_HANDLE(VQTILocalReferenceServices);
VQT_HANDLE(VQTIProviders);

/// The objects at which the display of a document starts.
class VQTIDocRoots : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocRoots);

    virtual VQTListValVQTBaseUnknown_var GiveDocRoots() = 0;
    /// A document whose roots follow from its contents ignores this.
    virtual void SetDocRoot(VQTBaseUnknown_var root) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDocRoots)
    VQT_FORWARD(VQTListValVQTBaseUnknown_var, GiveDocRoots, (), ())
    VQT_FORWARD(void, SetDocRoot, (VQTBaseUnknown_var root), (std::move(root)))
VQT_END_FORWARDER

/// A document's containers by their role. A failure leaves the argument as it was.
class VQTIContainerOfDocument : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIContainerOfDocument);

    virtual HRESULT GetProductContainer(VQTIContainer_var& container) = 0;
    virtual HRESULT GetSpecContainer(VQTIContainer_var& container) = 0;
    virtual HRESULT GetGeometryContainer(VQTIContainer_var& container) = 0;
    virtual HRESULT GetBRepContainer(VQTIContainer_var& container) = 0;
};

VQT_BEGIN_FORWARDER(VQTIContainerOfDocument)
    VQT_FORWARD(HRESULT, GetProductContainer, (VQTIContainer_var & container), (container))
    VQT_FORWARD(HRESULT, GetSpecContainer, (VQTIContainer_var & container), (container))
    VQT_FORWARD(HRESULT, GetGeometryContainer, (VQTIContainer_var & container), (container))
    VQT_FORWARD(HRESULT, GetBRepContainer, (VQTIContainer_var & container), (container))
VQT_END_FORWARDER

/// Where a document keeps its copies of what it references in other documents.
class VQTILocalReferenceServices : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTILocalReferenceServices);

    /// `created` receives 1 if this call had to create the container, else 0.
    virtual HRESULT GetLocalReferencesCont(VQTIContainer_var* container, int* created) = 0;
    virtual VQTString GetMirrorContType() = 0;
};

VQT_BEGIN_FORWARDER(VQTILocalReferenceServices)
    VQT_FORWARD(HRESULT, GetLocalReferencesCont, (VQTIContainer_var * container, int* created), (container, created))
    VQT_FORWARD(VQTString, GetMirrorContType, (), ())
VQT_END_FORWARDER

/// The objects that offer a service for a document. Every document answers it, and keeps none of them alive.
class VQTIProviders : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProviders);

    /// S_FALSE for a provider that is listed already.
    virtual HRESULT AddProvider(const IID& service, IUnknown* provider) = 0;
    virtual VQTListValVQTBaseUnknown_var ListProviders(const IID& service) const = 0;
};

namespace vqt {

/// The type, and the user identifier, of the container of a document's local references.
inline constexpr std::string_view kLocalReferencesType = "VQTFeatLocalRef";

} // namespace vqt
