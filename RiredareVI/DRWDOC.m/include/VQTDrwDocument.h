#pragma once

#include "Registration.h"
#include "runtime/Events.h"

#include <string_view>

class VQTDocument;
class VQTFrmEditor;
VQT_HANDLE(VQTIContainer);

/// The drawing document's own extension: it builds a new drawing, or makes an opened one ready for use, and keeps
/// its editor.
class VQT_EXPORT VQTDrwDocument : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDocument);

    /// A refused document shows only in the session's save/load error list.
    virtual void Init(bool isNew);
    virtual VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName);

    /// The document's one editor, made on the first request, and anew once that one has closed.
    VQTFrmEditor* GetEditor();

private:
    VQTDocument& Document() const;
    VQTIContainer_var FindDrawingContainer() const;

    // Each returns whether the document can be used.
    bool InitNew();
    bool InitOpened(const VQTIContainer_var& root, bool isNew);

    void _OnEditLinks(const vqt::Event& event);
    void _OnEditorClosed(const vqt::Event& event);
    void _OnSaveLoad(const vqt::Event& event);

    vqt::Weak<VQTFrmEditor> editor_;
};
