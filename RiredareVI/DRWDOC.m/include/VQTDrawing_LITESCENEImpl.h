#pragma once

#include "Registration.h"
#include "exchange/LiteScene.h"

/// Exports a drawing as LiteScene: the 3D product that its views show, with the drawing as an alternate representation.
class VQT_EXPORT VQTDrawing_LITESCENEImpl : public VQTIExportTypeManager {
    VQT_DECLARE_CLASS(VQTDrawing_LITESCENEImpl);

    HRESULT ExportData(const VQTUnicodeString& sourcePath, const VQTUnicodeString& targetPath) override;
    HRESULT ExportData(VQTDocument* document, const VQTUnicodeString& targetPath) override;
};
