/*
 * Fills a combo with the styles of the document set beforehand, and converts between its lines and
 * style names with an extension.
 */
#include "VQTDrwGVSCombo.h"

#include "drafting/GenerativeStyles.h"
#include "model/Document.h"

HRESULT VQTDrwGVSCombo::SetDocument(VQTDocument* document)
{
    if (!document) return E_INVALIDARG;
    document_ = document;
    return S_OK;
}

HRESULT VQTDrwGVSCombo::FillStyles()
{
    ClearLines();
    const auto styles = VQTDftGVSPrivateServices::GetUsableStyles(document_);
    if (!styles) return E_FAIL;
    for (const VQTUnicodeString& style : *styles) AppendLine(style);
    return S_OK;
}

HRESULT VQTDrwGVSCombo::GetSelectedStyle(VQTUnicodeString& style) const
{
    if (GetSelect() == vqt::kNoSelection) return E_FAIL;
    style = GetLine(GetSelect());
    if (style.find(vqt::kStyleExtension) == VQTUnicodeString::npos) style += vqt::kStyleExtension;
    return S_OK;
}

HRESULT VQTDrwGVSCombo::SetSelectedStyle(std::string_view style)
{
    if (style.empty()) return E_INVALIDARG;
    // Without an extension, find gives npos and substr keeps the whole name, so both forms select
    // the same line.
    SetSelect(style.substr(0, style.find(vqt::kStyleExtension)));
    return S_OK;
}
