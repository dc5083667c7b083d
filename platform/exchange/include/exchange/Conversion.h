#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

#include <filesystem>
#include <optional>

VQT_HANDLE(VQTIConvert);
VQT_HANDLE(VQTIDataObject);
VQT_HANDLE(VQTIPublishSettingAtt);

/// Where the user has asked a document to be saved.
struct VQTSaveAsTarget {
    std::optional<std::filesystem::path> path;
};

/// Saves a document in formats other than its own, each named by its file extension.
class VQTIDataObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDataObject);

    virtual void ConvertTo(const VQTUnicodeString& extension, const VQTSaveAsTarget* target) = 0;
    /// The formats to offer to the user.
    virtual VQTListValVQTUnicodeString GetFormats() = 0;
    virtual bool SelectFormat(const VQTUnicodeString& extension) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDataObject)
    VQT_FORWARD(void, ConvertTo, (const VQTUnicodeString& extension, const VQTSaveAsTarget* target),
                (extension, target))
    VQT_FORWARD(VQTListValVQTUnicodeString, GetFormats, (), ())
    VQT_FORWARD(bool, SelectFormat, (const VQTUnicodeString& extension), (extension))
VQT_END_FORWARDER

/// Writes one format. It is an extension of the late type that the format's file extension names.
class VQTIConvert : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIConvert);

    /// There is no status: the outcome is the file, and what the system log holds.
    virtual void Transcript(IUnknown* document, const VQTSaveAsTarget* target) = 0;
};

VQT_BEGIN_FORWARDER(VQTIConvert)
    VQT_FORWARD(void, Transcript, (IUnknown * document, const VQTSaveAsTarget* target), (document, target))
VQT_END_FORWARDER

/// How the user wants drawings of several sheets to be saved. Both settings are off by default.
class VQTIPublishSettingAtt : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPublishSettingAtt);

    virtual bool GetAllSheetsInOneFile() const = 0;
    virtual void SetAllSheetsInOneFile(bool all) = 0;
    virtual bool GetCurrentSheetFirst() const = 0;
    virtual void SetCurrentSheetFirst(bool first) = 0;
};

/// The session's setting controller, which answers `VQTIPublishSettingAtt`.
VQTBaseUnknown_var GetVQTPublishSettingCtrl();
