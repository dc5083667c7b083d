#pragma once

#include "VQTDrwHdrDefines.h"

/// The standard drafting header, which starts its command by class name.
class VQT_EXPORT VQTDrwHeader : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTDrwHeader);

    VQTDrwHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument,
                 unsigned style);
    /// These two leave the modes as the platform sets them.
    VQTDrwHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument);
    VQTDrwHeader(const VQTString& id, const VQTString& library, VQTFrmState state);

    VQTCommandHeader* Clone() override { return new VQTDrwHeader(this); }

protected:
    explicit VQTDrwHeader(const VQTDrwHeader* source) : VQTCommandHeader(source) {}
};

/// Starts an empty command named "kill" in place of its own while the active view is locked.
class VQT_EXPORT VQTDrwLockHeader : public VQTDrwHeader {
    VQT_DECLARE_HEADER(VQTDrwLockHeader);

    VQTDrwLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument,
                     unsigned style);

    VQTCommandHeader* Clone() override { return new VQTDrwLockHeader(this); }
    VQTCommand* StartCommand() override;

protected:
    explicit VQTDrwLockHeader(const VQTDrwLockHeader* source) : VQTDrwHeader(source) {}
};

/// A header without command that never becomes available. Its clone is a plain header of the platform.
class VQT_EXPORT VQTDrwHdrUnavailable : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTDrwHdrUnavailable);

    explicit VQTDrwHdrUnavailable(const VQTString& id);

    VQTCommand* StartCommand() override { return nullptr; }
    void BecomeAvailable() override {}
};

/// An on/off feature shown as a check item: it starts one header when checked and another when unchecked.
class VQT_EXPORT VQTDrwCheckItemHeader : public VQTCheckHeader {
    VQT_DECLARE_HEADER(VQTDrwCheckItemHeader);

    VQTDrwCheckItemHeader(const VQTString& id, const VQTString& checkHeader, const VQTString& uncheckHeader,
                          void* checkArgument, void* uncheckArgument);
    VQTDrwCheckItemHeader(const VQTString& id, const VQTString& checkHeader, const VQTString& uncheckHeader,
                          void* checkArgument, void* uncheckArgument, unsigned style);

    void SetCheckCommand(const VQTString& header, void* argument) { check_ = {header, argument}; }
    void SetUncheckCommand(const VQTString& header, void* argument) { uncheck_ = {header, argument}; }

    VQTCommandHeader* Clone() override { return new VQTDrwCheckItemHeader(this); }
    /// Null even when a command was started. The argument stays on the header that started it.
    VQTCommand* StartCommand() override;

protected:
    explicit VQTDrwCheckItemHeader(const VQTCommandHeader* source);

private:
    struct Target {
        VQTString header;
        void* argument = nullptr;
    };

    Target check_;
    Target uncheck_;
};
