/*
 * Supplies the layout's side of the container initialisation that the base class drives. Before
 * set-up it reports layouts of a kind that can no longer be read, and during migration it looks
 * for models damaged by an early release. At the end it restores the members, activates the view
 * and registers the container as a provider with its document. The release flags link these steps
 * to saving: what one session writes, a later one reads to judge the model.
 */
#include "DrawingAccess.h"
#include "SubContainers.h"
#include "VQTExtInitDrwContAdapter.h"
#include "drafting/ModelToolboxes.h"
#include "model/ContainerServices.h"
#include "model/DocumentServices.h"
#include "model/Knowledge.h"
#include "model/Reporter.h"
#include "model/Session.h"
#include "runtime/Environment.h"
#include "runtime/Log.h"

using vqt::Assertion;
using vqt::AssertionFailed;

namespace {

using Flags = VQTListValVQTUnicodeString;

// Stored with a layout to tell which release wrote it. The first two are still recognised, but
// only the last is written.
constexpr const char* kEarlyReleaseFlag = "Planquet RLX15";
constexpr const char* kGeneralReleaseFlag = "Planquet RLX15GA00";
constexpr const char* kCurrentReleaseFlag = "Planquet RLX16";

constexpr int kOldLayoutErrorCode = 6;

/// Null, after an assertion, for a container that lies in none.
VQTDocument* RequireDocument(const VQTILinkableObject_var& container)
{
    VQT_REQUIRE_HANDLER_OR(container, nullptr);
    if (!container->GetDocument()) AssertionFailed(Assertion::OnPointer);
    return container->GetDocument();
}

/// One member that cannot be restored does not keep the others from it.
void RestoreMembers(const VQTIContainer_var& container)
{
    for (VQTIMfRestore* member : container->ListMembers<VQTIMfRestore>()) {
        // Only VQTError is swallowed; an exception of another type ends the whole loop.
        try {
            member->Restore();
        } catch (const VQTError&) {
            continue;
        }
    }
}

/// S_FALSE for a model that the early release has corrupted, which it did whenever it made a mirror container.
HRESULT CheckForCorruptedModel(const VQTIContainer_var& container)
{
    // Both switches must be set for damaged models to be tolerated, and they are read once per
    // process.
    static const bool tolerated = vqt::IsSwitchSet("DRW_ALLOW_READING_CORRUPTED") && vqt::IsSwitchSet("QWD_QRT_IN");
    if (!container) return AssertionFailed(Assertion::OnPointer);
    const VQTIStoredProjectFlag_var stored = container;
    VQT_REQUIRE_HANDLER(stored);
    Flags flags;
    // Flags that cannot be read are no evidence of damage, so the model passes.
    if (FAILED(stored->GetStoredFlags(flags))) return S_OK;
    // With the early flag alone the search goes on. With both the early and the general flag, or
    // with just the current one, the model passes here.
    if (!flags.Contains(kEarlyReleaseFlag) || flags.Contains(kGeneralReleaseFlag)) return S_OK;

    const VQTDocument* const document = RequireDocument(container);
    if (!document) return E_UNEXPECTED;
    const VQTIContainer_var root = document->GetRootContainer(VQTIContainer::ClassName());
    VQT_REQUIRE_HANDLER(root);
    const VQTIContainer_var references = FirstSubContainerOfKind(*root, vqt::kLocalReferencesType);
    if (!references) return S_OK;
    const VQTIUserId_var user = references;
    VQT_REQUIRE_HANDLER(user);
    // A references container whose user id differs from its type name is not the one meant, and
    // its contents are not examined.
    if (user->GetUserId() != vqt::kLocalReferencesType) return S_OK;
    // Groups as (mirror found && !tolerated), so a tolerated model gives S_OK like an undamaged
    // one.
    return FirstSubContainerOfKind(*references, vqt::kMirrorContainerType) && !tolerated ? S_FALSE : S_OK;
}

} // namespace

/// Initialises the container of a 2D layout.
class VQTExtInitPLQCont final : public VQTExtInitDrwContAdapter {
    VQT_DECLARE_CLASS(VQTExtInitPLQCont);

    // The layout container is its own root, so no document is asked.
    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) { return QueryInterface(interfaceName); }

private:
    /// The first 2D layouts were plain drawings, and could lie in products. Neither can be read any more.
    HRESULT CheckDocumentBeforeInit(bool isNew) override
    {
        if (isNew) return S_OK;
        const VQTDocument* const document = RequireDocument(this);
        if (!document) return E_UNEXPECTED;
        const VQTBaseUnknown_var drawing = VQTDftModelToolbox::FindDrawing(this);
        // Either sign is enough: a drawing object of type DrwDrawing, or a product as the
        // document. A layout without a drawing object passes.
        if (!drawing || !(drawing->GetImpl()->IsAKindOf("DrwDrawing") || document->IsAKindOf("VQTProduct")))
            return S_OK;

        VQTSession* const session = VQTSession::GetPtrSession();
        // The session is told even if it offers no interface for load errors. S_OK follows in
        // either case, so the old layout is made known through the session and not through the
        // result.
        session->NoteOldLayout();
        if (const VQTISaveLoadError_var errors = session) {
            errors->AddError({kOldLayoutErrorCode, "CRIT_OLDPLQDOC_01", "VQTPLQInfSaveLoadError"});
        }
        return S_OK;
    }

    HRESULT InitContainerSpecifics(bool isNew) override
    {
        // Needed for new and opened containers alike; the restoring below concerns stored content
        // alone.
        SpecBindNativeFormat("VQTPLQCont");
        if (!isNew) {
            RestoreMembers(this);
            if (const VQTIDftDrawing_var drawing = VQTDftModelToolbox::FindDrawing(this)) {
                ActivateActiveView(*drawing, "could not activate view");
            }
            // Relies on SetUpOpened having mapped the fonts, since it reports those left unmapped.
            // The result is dropped: missing fonts bring a warning but do not end the
            // initialisation.
            if (const VQTIDrwAccessContainer_var access = this) CheckStandardFonts(access->GetAnnotationStandard());
        }

        VQTDocument* const document = RequireDocument(this);
        if (!document) return E_UNEXPECTED;
        const VQTIProviders_var providers = document;
        VQT_REQUIRE_HANDLER(providers);
        // A failed registration is logged and tolerated, whereas a missing document ends the
        // method above with E_UNEXPECTED.
        if (FAILED(providers->AddProvider(IID_VQTIParmProvider, this))) AssertionFailed("AddProvider FAILED");
        return S_OK;
    }

    HRESULT MigrateContainerData(bool) override
    {
        // Compared with S_FALSE itself, because SUCCEEDED would hold for S_FALSE too. Both S_OK
        // and real errors return here, and just a damaged model goes on to be reported.
        if (const HRESULT check = CheckForCorruptedModel(this); check != S_FALSE) return check;
        const VQTIReporter_var reporter = VQTSession::GetPtrSession();
        VQT_REQUIRE_HANDLER(reporter);

        VQTInternalError error("VQTDrwError.CorruptedPreMk2R15GAModel", "VQTDrwError");
        error.SetInformationOnErrorType(VQTErrorType::Information);
        if (!reporter->CreateInfo(error.GetNLSMessage(), error)) AssertionFailed("VQTIReporter CreateInfo FAILED");
        return S_FALSE;
    }

    HRESULT MigrateReleases(const Flags&) override { return S_OK; }
    HRESULT CompleteInit() override { return CreateStandardSubContainers(); }

    HRESULT GetKnownProjectFlags(Flags& flags) override
    {
        // Holds the flag that GetProjectFlagsToWrite writes together with older ones that stored
        // layouts may carry.
        flags.AppendAll(std::array{kEarlyReleaseFlag, kGeneralReleaseFlag, kCurrentReleaseFlag, "VQT_MPSV_19_3DM",
                                   "Mk2_CALLOUTPLQ_RLX19SP3"});
        return S_OK;
    }

    HRESULT GetProjectFlagsToWrite(Flags& flags) override
    {
        flags.Append(kCurrentReleaseFlag);
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTExtInitPLQCont, DataExtension, VQTExtInitDrwContAdapter, "VQTPLQCont");
VQT_REGISTER_TIE(VQTInit, VQTExtInitPLQCont);
VQT_REGISTER_TIE(VQTIProjectFlag, VQTExtInitPLQCont);
VQT_REGISTER_TIE(VQTIDocPersistencyExits, VQTExtInitPLQCont);
