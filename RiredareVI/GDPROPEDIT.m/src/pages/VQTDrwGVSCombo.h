#pragma once

#include "dialog/Lists.h"

VQT_HANDLE(VQTDocument);

/// Lists the generative view styles that a document may use. It shows their names without extension, and takes and
/// gives them with it.
class VQTDrwGVSCombo final : public VQTDlgCombo {
public:
    using VQTDlgCombo::VQTDlgCombo;

    HRESULT SetDocument(VQTDocument* document);
    /// Selects no line. After a failure the combo is empty.
    HRESULT FillStyles();

    /// Fails, and leaves `style` as it is, when no line is selected.
    HRESULT GetSelectedStyle(VQTUnicodeString& style) const;
    HRESULT SetSelectedStyle(std::string_view style);

private:
    VQTDocument_var document_;
};
