#pragma once

#include "runtime/Adapters.h"
#include "runtime/Text.h"

#include <concepts>

class VQTDialog;
VQT_HANDLE(VQTIEditProperties);
VQT_HANDLE(VQTIGenericFactory);

/// One page of the Properties dialog. All lists hold `VQTPathElement`s.
///
/// The dialog filters, builds and fills, then commits once per OK or Apply, or cancels.
class VQTIEditProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIEditProperties);

    /// Leaves the elements that the page edits in `accepted`. Without any the page is not offered.
    virtual void FilterSelection(VQTListValVQTBaseUnknown_var& accepted,
                                 const VQTListValVQTBaseUnknown_var& selection) = 0;
    /// `parent` owns the widgets that the page makes.
    virtual void BuildEditor(VQTDialog* parent) = 0;
    virtual void FillEditor(const VQTListValVQTBaseUnknown_var& accepted) = 0;
    virtual void CommitEditor(const VQTListValVQTBaseUnknown_var& accepted) = 0;
    virtual void CancelModification(const VQTListValVQTBaseUnknown_var& accepted) = 0;
    /// Whether the accepted elements are to be redrawn for the page after a commit.
    virtual bool OKToRepaintOnCommit() = 0;
    virtual void CloseWindowFromEditor() = 0;
    virtual VQTUnicodeString GetEditorTitle() = 0;
    /// Tells pages apart, and orders their tabs.
    virtual int GetEditorKind() = 0;
    /// Whether the page records its own undo steps.
    virtual bool GetUndoFromEditor() = 0;
};

VQT_BEGIN_FORWARDER(VQTIEditProperties)
    VQT_FORWARD(void, FilterSelection,
                (VQTListValVQTBaseUnknown_var & accepted, const VQTListValVQTBaseUnknown_var& selection),
                (accepted, selection))
    VQT_FORWARD(void, BuildEditor, (VQTDialog * parent), (parent))
    VQT_FORWARD(void, FillEditor, (const VQTListValVQTBaseUnknown_var& accepted), (accepted))
    VQT_FORWARD(void, CommitEditor, (const VQTListValVQTBaseUnknown_var& accepted), (accepted))
    VQT_FORWARD(void, CancelModification, (const VQTListValVQTBaseUnknown_var& accepted), (accepted))
    VQT_FORWARD(bool, OKToRepaintOnCommit, (), ())
    VQT_FORWARD(void, CloseWindowFromEditor, (), ())
    VQT_FORWARD(VQTUnicodeString, GetEditorTitle, (), ())
    VQT_FORWARD(int, GetEditorKind, (), ())
    VQT_FORWARD(bool, GetUndoFromEditor, (), ())
VQT_END_FORWARDER

/// The base of pages, which answer `VQTIEditProperties` through a forwarder.
class VQTEditor : public VQTImplementationAdapter {
    VQT_DECLARE_CLASS(VQTEditor);

    virtual void FilterSelection(VQTListValVQTBaseUnknown_var& accepted,
                                 const VQTListValVQTBaseUnknown_var& selection) = 0;
    virtual void BuildEditor(VQTDialog* parent) = 0;
    virtual void FillEditor(const VQTListValVQTBaseUnknown_var& accepted) = 0;
    virtual void CommitEditor(const VQTListValVQTBaseUnknown_var& accepted) = 0;
    virtual VQTUnicodeString GetEditorTitle() = 0;
    virtual int GetEditorKind() = 0;

    virtual void CancelModification(const VQTListValVQTBaseUnknown_var&) {}
    virtual bool OKToRepaintOnCommit() { return true; }
    virtual void CloseWindowFromEditor() {}
    virtual bool GetUndoFromEditor() { return false; }
};

/// Makes pages by name. Every factory is a code extension of "VQTEditorManager" with an interface of its own, derived
/// from this one; a factory class "<Page>Factory" is asked for the page "<Page>".
class VQTIGenericFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGenericFactory);

    virtual bool Support(const VQTUnicodeString& editorName) = 0;
    virtual VQTBaseUnknown_var Create(const VQTUnicodeString& editorName) = 0;
};

/// The one forwarder of all factory interfaces.
template <std::derived_from<VQTIGenericFactory> Factory, class Class>
class vqt::Tie<Factory, Class> final : public vqt::TieBase<Factory, Class> {
public:
    using vqt::TieBase<Factory, Class>::TieBase;

    VQT_FORWARD(bool, Support, (const VQTUnicodeString& editorName), (editorName))
    VQT_FORWARD(VQTBaseUnknown_var, Create, (const VQTUnicodeString& editorName), (editorName))
};

class VQTEditorFactory : public VQTExtensionAdapter {
public:
    virtual bool Support(const VQTUnicodeString& editorName) = 0;
    virtual VQTBaseUnknown_var Create(const VQTUnicodeString& editorName) = 0;
};

namespace vqt {

/// The factory of one page, which goes by its class name.
template <class Editor>
class EditorFactoryOf : public VQTEditorFactory {
public:
    bool Support(const VQTUnicodeString& editorName) override { return editorName == Editor::ClassName(); }

    /// Empty for a name that the page does not answer to.
    VQTBaseUnknown_var Create(const VQTUnicodeString& editorName) override
    {
        return Make<Editor>()->QueryInterface(editorName);
    }
};

/// A new page from the factory that supports the name; empty if there is none.
VQTIEditProperties_var CreatePropertyEditor(const VQTUnicodeString& editorName);

} // namespace vqt
