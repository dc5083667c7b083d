/*
 * Declares the automation interfaces of the application, its documents, the selection and the
 * windows. The members of each are a macro list that applies a given macro `M` to one member after
 * another, so that one list can serve for declaring, forwarding and implementing. A list ends with
 * that of its base interface, which brings in the inherited members.
 */
#pragma once

#include "automation/Interface.h"

// The handles come first because the member lists below name types such as `OVRINCameras_var` in
// their signatures.
VQT_HANDLE(OVRINCameras);
VQT_HANDLE(OVRINDocument);
VQT_HANDLE(OVRINDocuments);
VQT_HANDLE(OVRINPageSetup);
VQT_HANDLE(OVRINPartDocument);
VQT_HANDLE(OVRINReference);
VQT_HANDLE(OVRINSelection);
VQT_HANDLE(OVRINWindow);
VQT_HANDLE(OVRINWorkbench);

// clang-format off

#define VQT_MEMBERS_OVRINApplication(M) \
    VQT_GETTER(M, ActiveDocument, OVRINDocument_var) \
    VQT_GETTER(M, Documents, OVRINDocuments_var) \
    VQT_MEMBERS_OVRINBase(M)

// `M` receives a name, the parameters and the bare arguments. The arguments have to repeat the
// parameters in the same order, since forwarding macros such as `VQT_MEMBER_OF_BODY` paste them
// into a call.
#define VQT_MEMBERS_OVRINDocuments(M) \
    M(Add, (const BSTR& kind, OVRINDocument_var& document), (kind, document)) \
    M(Item, (const VARIANT& index, OVRINDocument_var& document), (index, document)) \
    VQT_MEMBERS_OVRINCollection(M)

// Kept apart from the base members so that `OVRINDocumentImpl` can declare just these and take the
// rest from `VQTBaseObject`. A member added here has to be implemented there too.
#define VQT_DOCUMENT_MEMBERS(M) \
    VQT_GETTER(M, FullName, BSTR) \
    VQT_GETTER(M, Path, BSTR) \
    VQT_GETTER(M, ReadOnly, bool) \
    VQT_GETTER(M, Saved, bool) \
    VQT_PROPERTY(M, SeeHiddenElements, bool) \
    VQT_GETTER(M, Cameras, OVRINCameras_var) \
    VQT_GETTER(M, Selection, OVRINSelection_var) \
    VQT_TEXT_PROPERTY(M, CurrentLayer) \
    VQT_TEXT_PROPERTY(M, CurrentFilter) \
    M(CreateFilter, (const BSTR& name, const BSTR& definition), (name, definition)) \
    M(RemoveFilter, (const BSTR& name), (name)) \
    M(Indicate2D, (const BSTR& prompt, SAFEARRAY& point, BSTR& outcome), (prompt, point, outcome)) \
    M(Indicate3D, (OVRINBase* plane, const BSTR& prompt, SAFEARRAY& inPlane, SAFEARRAY& inSpace, BSTR& outcome), \
      (plane, prompt, inPlane, inSpace, outcome)) \
    M(CreateReferenceFromName, (const BSTR& name, OVRINReference_var& reference), (name, reference)) \
    M(NewWindow, (OVRINWindow_var& window), (window)) \
    VQT_ACTION(M, Activate) \
    VQT_ACTION(M, Save) \
    M(SaveAs, (const BSTR& path), (path)) \
    M(ExportData, (const BSTR& path, const BSTR& format), (path, format)) \
    VQT_ACTION(M, Close) \
    M(GetWorkbench, (const BSTR& name, OVRINWorkbench_var& workbench), (name, workbench))

#define VQT_MEMBERS_OVRINDocument(M) VQT_DOCUMENT_MEMBERS(M) VQT_MEMBERS_OVRINBase(M)
// A part document adds no members of its own.
#define VQT_MEMBERS_OVRINPartDocument(M) VQT_MEMBERS_OVRINDocument(M)

#define VQT_MEMBERS_OVRINSelection(M) \
    VQT_ACTION(M, Cut) \
    VQT_MEMBERS_OVRINBase(M)

#define VQT_MEMBERS_OVRINWindow(M) \
    VQT_GETTER(M, PageSetup, OVRINPageSetup_var) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// Answered by the application frame.
VQT_AUTOMATION_INTERFACE(OVRINApplication, OVRINBase);
/// The documents of the session. `Add` takes the type of a document less its prefix, such as "Drawing".
VQT_AUTOMATION_INTERFACE(OVRINDocuments, OVRINCollection);
// The base given as second argument is the one whose list closes the interface's own member list;
// the two have to be changed together.
VQT_AUTOMATION_INTERFACE(OVRINDocument, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINPartDocument, OVRINDocument);
/// What is selected in the editor of a document.
VQT_AUTOMATION_INTERFACE(OVRINSelection, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINWindow, OVRINBase);

namespace vqt {

/// Empty when there is no application frame.
OVRINApplication_var TheApplication();

} // namespace vqt
