/*
 * Initialises the container of a drawing and brings stored data up to the current release. The
 * project flags saved with the data decide which converters run: the first matching step starts a
 * cascade through all later ones, for the container itself and, if they are at the same release,
 * for its mirror containers. A member remembers whether the mirrors are up to date and is written
 * back as a flag on saving, so that the next load can tell.
 */
#include "VQTExtInitDrwContAdapter.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/Knowledge.h"
#include "runtime/Environment.h"
#include "runtime/Library.h"
#include "runtime/Log.h"

namespace {

using Flags = VQTListValVQTUnicodeString;

constexpr const char* kMirrorsFlag = "MirrorConts_OK";
// Not among kReleaseSteps, so this flag by itself starts no converter.
constexpr const char* kCurrentReleaseFlag = "Drafting RLX16";
constexpr const char* kOldTextsFlag = "Drafting RLX8";

/// Data that carries the flag needs the converter, and all that follow it.
constexpr struct {
    // The order of the entries matters, because the cascade runs from the first match to the end
    // of the table. A new step belongs after the older ones.
    const char* flag;
    const char* converter;
} kReleaseSteps[] = {
    {"Drafting RLX1", "ConvertR1R2"},    {"Drafting RLX2", "ConvertR2R3"},    {"Drafting RLX3dev", "ConvertR3R4"},
    {"Drafting RLX4", "ConvertR4R7"},    {"Drafting RLX7", "ConvertR7R8"},    {kOldTextsFlag, "ConvertR8R9"},
    {"Drafting RLX9", "ConvertR9R10"},   {"Drafting RLX10", "ConvertR10R12"}, {"Drafting RLX12", "ConvertR12R13"},
    {"Drafting RLX13", "ConvertR13R14"},
};

/// The library of the converters is optional.
void RunConverter(const char* name, VQTIContainer* container)
{
    // A converter that is not found is skipped without a message.
    if (auto* const convert = VQTGetFunctionAddress<void(VQTIContainer*)>("VQTDuiBridgeR1", name)) convert(container);
}

// Stored flag "Drafting RLX9" runs ConvertR9R10, ConvertR10R12, ConvertR12R13 and ConvertR13R14.
// With no flag from the table nothing runs, unless `fromFirstStep` is set, which runs all of them.
void RunReleaseCascade(VQTIContainer* target, const Flags& storedFlags, bool fromFirstStep)
{
    bool running = fromFirstStep;
    for (const auto& [flag, converter] : kReleaseSteps) {
        // Once true it stays true, so a later step needs no flag of its own.
        running = running || storedFlags.Contains(flag);
        if (running) RunConverter(converter, target);
    }
}

} // namespace

/// Initialises the container of a drawing.
class VQTExtInitDrwCont final : public VQTExtInitDrwContAdapter {
    VQT_DECLARE_CLASS(VQTExtInitDrwCont);

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName)
    {
        if (!vqt::Answers<VQTIContainer>(this)) return nullptr;
        // The document decides which root to give; only a container without a document answers for
        // itself, after an assertion.
        if (VQTDocument* const document = vqt::DocumentOf(this)) return RootContainerThrough(*document, interfaceName);
        vqt::AssertionFailed("VQTDrwCont without Doc");
        return QueryInterface(interfaceName);
    }

private:
    // Flags that cannot be read count as an empty list, so an old container then starts with its
    // mirrors marked as not up to date.
    HRESULT CheckDocumentBeforeInit(bool isNew) override
    {
        // Taken over here, so that the next save keeps the flag even if the migration is never reached.
        if (isNew || ReadStoredFlags().value_or(Flags()).Contains(kMirrorsFlag)) mirrorsUpToDate_ = true;
        return S_OK;
    }

    HRESULT InitContainerSpecifics(bool isNew) override
    {
        SpecBindNativeFormat("VQTDrwCont");
        SpecBindNativeFormat("VQTPrtCont");
        if (const VQTICkeParmFactory_var factory = this) factory->InitEnvironment();
        // The rest checks an existing annotation standard and is skipped for a new container. One
        // without a standard is accepted too.
        if (isNew) return S_OK;

        const VQTIDrwAccessContainer_var access = this;
        VQT_REQUIRE_HANDLER(access);
        const VQTIAnnotationStandard_var standard = access->GetAnnotationStandard();
        if (!standard) return S_OK;

        if (!vqt::Answers<VQTILinkableObject>(this)) vqt::AssertionFailed("VQTDrwCont without Doc");
        const VQTDocument* const document = vqt::DocumentOf(this);
        // Fonts are checked only if the container lies in a drawing; one in a document of another
        // kind is passed over.
        if (document && document->IsAKindOf("VQTDrawing")) CheckStandardFonts(standard);
        return S_OK;
    }

    HRESULT MigrateContainerData(bool) override
    {
        const VQTIContainer_var container = this;
        VQT_REQUIRE_HANDLER(container);
        const std::optional<Flags> flags = ReadStoredFlags();
        // Without readable flags the release of the data is unknown, so the mirrors are left alone
        // and the call still succeeds.
        if (!flags) return S_OK;

        VQTListValVQTBaseUnknown_var mirrors;
        if (FAILED(VQTDbiMirrorContToolbox::GetAllAssociatedMirrorConts(container, mirrors))) {
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse, "internal error");
        }
        // With no mirrors there is nothing out of date, so the flag may be written on the next
        // save.
        if (mirrors.IsEmpty()) mirrorsUpToDate_ = true;

        for (VQTIContainer* mirror : vqt::Select<VQTIContainer>(mirrors)) {
            // Mirrors that are up to date carry no release of their own here: the flags of this
            // container drive their cascade. The others get just the catch-up for old texts, and
            // only for data with kOldTextsFlag; the member then stays false, so they are not
            // declared up to date on saving.
            if (mirrorsUpToDate_) {
                static const bool fromFirstStep = vqt::IsSwitchSet("MigrateToEarly");
                RunReleaseCascade(mirror, *flags, fromFirstStep);
            } else if (flags->Contains(kOldTextsFlag)) {
                RunConverter("CatchUpForPreR8Texts", mirror);
            }
        }
        return S_OK;
    }

    HRESULT MigrateReleases(const Flags& storedFlags) override
    {
        // Being static, the switch is read on the first call and holds for the rest of the
        // process.
        static const bool fromFirstStep = vqt::IsSwitchSet("MigrateToEarly");
        const VQTIContainer_var container = this;
        VQT_REQUIRE_HANDLER(container);
        RunReleaseCascade(container, storedFlags, fromFirstStep);
        return S_OK;
    }

    HRESULT CompleteInit() override
    {
        // The default container is attempted only after the standard ones have succeeded; the
        // switch leaves it out and still reports success.
        if (const HRESULT result = CreateStandardSubContainers(); FAILED(result)) return result;
        static const bool withoutDefaults = vqt::IsSwitchSet("WITHOUT_DEFAULTCONT");
        return withoutDefaults ? S_OK : CreateSubContainer("VQTDrwDefaultCont", "VQTDrwCont");
    }

    HRESULT GetKnownProjectFlags(Flags& flags) override
    {
        // Takes the flags from the table itself, so that a step added there is known here without
        // a second entry.
        for (const auto& step : kReleaseSteps) flags.Append(step.flag);
        flags.AppendAll(std::array{"Drafting RLX14", "Drafting RLX15", kMirrorsFlag, kCurrentReleaseFlag,
                                   kBackgroundFlag, "Mk2_CALLOUT_GENERATION_RLX19SP3"});
        return S_OK;
    }

    HRESULT GetProjectFlagsToWrite(Flags& flags) override
    {
        // Left out while the mirrors lag behind; CheckDocumentBeforeInit looks for this flag on
        // the next load.
        if (mirrorsUpToDate_) flags.Append(kMirrorsFlag);
        flags.Append(kCurrentReleaseFlag);
        return S_OK;
    }

    std::optional<Flags> ReadStoredFlags() const
    {
        const VQTIStoredProjectFlag_var stored = this;
        Flags flags;
        // An empty optional means the flags could not be read, which differs from a successful
        // read that found none.
        return stored && SUCCEEDED(stored->GetStoredFlags(flags)) ? std::optional(flags) : std::nullopt;
    }

    /// Whether the mirror containers are at the same release as this one, and so can be migrated along with it.
    bool mirrorsUpToDate_ = false;
};

VQT_DEFINE_CLASS(VQTExtInitDrwCont, DataExtension, VQTExtInitDrwContAdapter, "VQTDrwCont");
VQT_REGISTER_TIE(VQTInit, VQTExtInitDrwCont);
VQT_REGISTER_TIE(VQTIProjectFlag, VQTExtInitDrwCont);
VQT_REGISTER_TIE(VQTIDocPersistencyExits, VQTExtInitDrwCont);
