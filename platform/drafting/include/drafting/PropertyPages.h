#pragma once

#include "frame/PropertyEditor.h"
#include "model/SpecObject.h"

VQT_HANDLE(VQTIViewEditorUpdateMgr);

class VQTIPropEditDittoFactory : public VQTIGenericFactory {
    VQT_INTERFACE(VQTIPropEditDittoFactory, VQTIGenericFactory);
};

class VQTIPropEditViewFactory : public VQTIGenericFactory {
    VQT_INTERFACE(VQTIPropEditViewFactory, VQTIGenericFactory);
};

/// Lets all open view pages share one update. Each registered page makes exactly one request per OK or Apply; the
/// last request runs the update. A page is known by its address.
class VQTIViewEditorUpdateMgr : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIViewEditorUpdateMgr);

    /// The late type to instantiate for the one manager.
    static constexpr const char* kComponentType = "VQTEViewEditorUpdateMgr";

    virtual HRESULT AddEditor(const IUnknown* editor) = 0;
    virtual HRESULT RemoveEditor(const IUnknown* editor) = 0;
    /// S_FALSE while other pages have yet to ask, and when no page has a view to update.
    virtual HRESULT RequestUpdate(const IUnknown* editor, const VQTListValVQTISpecObject_var& views) = 0;
};

VQT_BEGIN_FORWARDER(VQTIViewEditorUpdateMgr)
    VQT_FORWARD(HRESULT, AddEditor, (const IUnknown* editor), (editor))
    VQT_FORWARD(HRESULT, RemoveEditor, (const IUnknown* editor), (editor))
    VQT_FORWARD(HRESULT, RequestUpdate, (const IUnknown* editor, const VQTListValVQTISpecObject_var& views),
                (editor, views))
VQT_END_FORWARDER
