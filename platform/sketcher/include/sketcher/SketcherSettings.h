#pragma once

#include "frame/CommandHeader.h"
#include "runtime/Forwarder.h"
#include "visualisation/Painter.h"

class VQTSettingRepository;
VQT_HANDLE(VQTISketcherSettings);

/// The options of the sketcher, as an application that embeds it keeps them in a repository of its own.
class VQTSketcherSettings : public VQTBaseUnknown {
public:
    struct Keys {
        const char* repository;
        const char* gridDisplay;
        const char* gridSnap;
        const char* constraintCreation;
        const char* fixedColour; ///< Holds 0xRRGGBB.
    };

    explicit VQTSketcherSettings(const Keys& keys) : keys_(keys) {}

    /// Those that the current editor has installed; null if it has none.
    static VQTSketcherSettings* GetSketcherSettings();
    static void SetSketcherSettings(VQTSketcherSettings* settings);

    /// Each writes its key, without saving the repository.
    void SetGridDisplay(bool on);
    void SetGridSnap(bool on);
    void SetConstraintCreation(bool on);
    void Save();

    /// The colour of fixed elements, unless the user has left it to the default.
    std::optional<vqt::Rgb> GetFixedColour() const;

private:
    VQTSettingRepository& Repository() const;

    Keys keys_;
};

/// Leads from a sketch, or from what holds sketches, to the settings that apply to it.
class VQTISketcherSettings : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISketcherSettings);

    /// Adds no reference.
    virtual HRESULT GetCurrentSettings(VQTSketcherSettings** settings) = 0;
};

VQT_BEGIN_FORWARDER(VQTISketcherSettings)
    VQT_FORWARD(HRESULT, GetCurrentSettings, (VQTSketcherSettings * *settings), (settings))
VQT_END_FORWARDER

/// The header of a command of the sketcher.
class DYSCommandHeader : public VQTCommandHeader {
    VQT_DECLARE_CLASS(DYSCommandHeader);
    using VQTCommandHeader::VQTCommandHeader;

    VQTCommandHeader* Clone() override { return new DYSCommandHeader(this); }
    VQTString GetResourceFile(int level) const override;
};
