#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIMfRestore);
VQT_HANDLE(VQTITriContRelatives);

/// Tells the container's document, and so whoever listens to it, that the container is ready for use.
void VQTOmbPerformAfterContainerCreation(VQTIContainer* container);

/// A clip source holds what has been cut or copied. It is no part of anything that the user edits.
bool VQTSpecIsClipSource(const IUnknown* container);
void VQTSpecSetClipSource(const IUnknown* container);

/// Lets the features of containers of that type be pasted as they are, for the rest of the session.
void SpecBindNativeFormat(std::string_view containerType);
bool SpecIsNativeFormat(std::string_view containerType);

/// The prototype of that name which the container holds itself; else, for the name of a feature type, the one that
/// all documents share; else an empty handle.
VQTISpecObject_var FindStartUp(std::string_view name, const VQTIContainer* container);

/// A new feature like the start-up; empty unless both are what they should be.
VQTISpecObject_var InstantiateStartUp(const VQTISpecObject* startUp, const VQTUnicodeString& name,
                                      const VQTIContainer* container);

/// Leads from a container to what it shares with the other containers of its document.
/// A failing query leaves a last error.
class VQTOmbClusterDraftingR14Service {
public:
    struct UndoRedoEvents {
        VQTBaseUnknown_var publisher;
        std::string_view beforeUndo;
        std::string_view beforeRedo;
    };

    /// Null for a container that lies in no document.
    static VQTDocument* GetClusterDocContext(const VQTIContainer* container);
    /// Nothing for a document that is closed.
    static std::optional<UndoRedoEvents> GetUndoRedoEvents(const VQTDocument& context);
    /// `father` is left empty for a container that lies in no other.
    static HRESULT GetContainerFather(const VQTIContainer* container, VQTIContainer_var& father);
};

/// Ties a container of features to its containers of geometry and of boundary representations. Every container
/// answers it.
class VQTITriContRelatives : public virtual VQTBaseUnknown {
    VQT_INTERFACE_WITH_ID(VQTITriContRelatives, VQTBaseUnknown, GUID::Parse("{C50F7C36-3577-11D4-947C-0004AC961C60}"),
                          {});

    /// Takes the two from the sub-containers; S_FALSE while one of them is missing.
    virtual HRESULT AddTrilogyAssociation() = 0;
    virtual bool HasTrilogyAssociation() const = 0;
};

/// A feature that has to rebuild something of its own after it has been read. It throws a `VQTError` if it cannot.
class VQTIMfRestore : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIMfRestore);

    virtual void Restore() = 0;
};

/// Marks the containers in which geometry can be made.
class VQTGeoFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTGeoFactory);
};

namespace vqt {

/// The type of a prototype that a container holds; its alias is its name.
inline constexpr std::string_view kStartUpType = "StartUp";

inline constexpr std::string_view kGeometryContainerType = "GMKGeom";
inline constexpr std::string_view kBRepContainerType = "VQTMFBRP";

} // namespace vqt
