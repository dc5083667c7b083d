#pragma once

#include "Registration.h"
#include "drafting/DrawingContainer.h"
#include "model/Container.h"
#include "model/Persistency.h"
#include "runtime/Events.h"

class VQTInternalError;

/// Initialises the container of a drawing or of a 2D layout. It fixes the order of the work and does what both kinds
/// share. A step that fails is logged, and the container is still initialised as far as it can be.
class VQTExtInitDrwContAdapter : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTExtInitDrwContAdapter);

    void Init(bool initFlag);

    HRESULT BeforeSave(IUnknown* document);
    HRESULT AfterSave(IUnknown*) { return S_OK; }
    HRESULT AfterLoad(IUnknown*) { return S_OK; }
    HRESULT BeforeClose(IUnknown*) { return S_OK; }

    VQTListValVQTUnicodeString ListFlagsToWrite();
    VQTListValVQTUnicodeString ListKnownFlags();

protected:
    /// Marks data that is to be kept readable by the previous edition.
    static constexpr const char* kBackgroundFlag = "DFT_VQTBack";

    /// Runs before anything else.
    virtual HRESULT CheckDocumentBeforeInit(bool isNew) = 0;
    /// Runs last, even after a failed set-up.
    virtual HRESULT InitContainerSpecifics(bool isNew) = 0;
    /// Runs for an opened container that is no clip source, once its sub-containers are initialised.
    virtual HRESULT MigrateContainerData(bool initFlag) = 0;
    /// Runs for an opened container that was stored with flags.
    virtual HRESULT MigrateReleases(const VQTListValVQTUnicodeString& storedFlags) = 0;
    /// Gives a new container its sub-containers.
    virtual HRESULT CompleteInit() = 0;
    virtual HRESULT GetKnownProjectFlags(VQTListValVQTUnicodeString& flags) = 0;
    virtual HRESULT GetProjectFlagsToWrite(VQTListValVQTUnicodeString& flags) = 0;

    HRESULT CreateStandardSubContainers();
    HRESULT CreateSubContainer(std::string_view type, std::string_view kind);
    /// Warns of the fonts that the standard could not map, and fails if there are any.
    static HRESULT CheckStandardFonts(VQTIAnnotationStandard* standard);

private:
    HRESULT Prepare(VQTIContainer& container, bool isNew);
    HRESULT SetUp(VQTIContainer& container, bool isNew);
    HRESULT SetUpOpened(const VQTIDrwAccessContainer& access);
    HRESULT Subscribe(VQTIContainer& container);

    static HRESULT CheckModelerScale(VQTIContainer* container);
    HRESULT RefreshLoadedMembers();
    static HRESULT ReportError(const VQTInternalError& error);

    void _OnBeforeUndo(const vqt::Event& event);
    static void _OnRemoveContainer(const vqt::Event& event);

    bool backgroundFlag_ = false;
};

/// What the `VQTInit` of a document gives as its root container; empty if the document has none.
VQTBaseUnknown_var RootContainerThrough(VQTDocument& document, std::string_view interfaceName);
