#pragma once

#include "VQTDrwHdrDefines.h"
#include "sketcher/SketcherSettings.h"

VQT_HANDLE(VQTIDrwHdrAvailabilityListener);
VQT_HANDLE(VQTIDrwPropTBManager);

/// Tells those who manage the availability of headers what kind of command a header starts.
class VQT_EXPORT VQTIDrwHdrAvailabilityListener : public virtual VQTBaseUnknown {
    VQT_MODULE_INTERFACE(VQTIDrwHdrAvailabilityListener, VQTBaseUnknown, "{1DDF107E-9C88-49CE-AD87-23A217FE8A0A}");

    /// A set of `DrwHdrStyle` bits.
    virtual unsigned GetDrwHdrStyle() = 0;
};

VQT_BEGIN_FORWARDER(VQTIDrwHdrAvailabilityListener)
    VQT_FORWARD(unsigned, GetDrwHdrStyle, (), ())
VQT_END_FORWARDER

/// Starts a command of the sketcher within a drawing. Its style word says whether a locked view refuses the command,
/// and whether the property toolbar follows it as one that makes points or curves.
class VQT_EXPORT VQTDrwSktLockHeader : public DYSCommandHeader {
    VQT_DECLARE_HEADER(VQTDrwSktLockHeader);

    VQTDrwSktLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument);
    VQTDrwSktLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument,
                        unsigned style);

    virtual unsigned GetDrwHdrStyle() { return style_; }

    VQTCommandHeader* Clone() override { return new VQTDrwSktLockHeader(this, style_); }
    VQTCommand* StartCommand() override;
    void ActivateCB(const vqt::Event& event) override;
    void CancelCB(const vqt::Event& event) override;
    void DeleteCB(const vqt::Event& event) override;

protected:
    /// Keeps `style` without applying it.
    VQTDrwSktLockHeader(const VQTCommandHeader* source, unsigned style) : DYSCommandHeader(source), style_(style) {}

private:
    /// Empty for a command that makes neither points nor curves.
    VQTIDrwPropTBManager_var GetToolbarManager() const;

    unsigned style_ = 0;
};
