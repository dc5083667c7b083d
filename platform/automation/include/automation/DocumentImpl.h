#pragma once

#include "automation/Application.h"
#include "automation/BaseObject.h"

class VQTDocument;

/// The members of `OVRINDocument`, for an extension of a document to derive from.
///
/// Export, indication on the screen, cameras, references and workbench objects are not offered: they return E_NOTIMPL.
class OVRINDocumentImpl : public VQTBaseObject {
    VQT_DECLARE_CLASS(OVRINDocumentImpl);

    VQT_DOCUMENT_MEMBERS(VQT_MEMBER_SIGNATURE)

    /// The collection of the session's documents.
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override;
    HRESULT get_Name(BSTR& name) override;
    /// Fails: a document is named after its file.
    HRESULT put_Name(const BSTR& name) override;

    /// Whether the document has a window. Hiding it closes them all.
    HRESULT get_Visible(bool& visible);
    HRESULT put_Visible(bool visible);

private:
    VQTDocument& Document() const;

    bool seeHiddenElements_ = false;
};
