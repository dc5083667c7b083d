/*
 * Opens, saves and closes the session's documents and keeps the index of which document has which
 * file. Open reads a file, registers the document, then initialises it, and takes it out again if
 * a member refuses. SaveAs checks that no other open document has the target, runs the exits
 * around the write, and only then moves the document to its new file. The list documents_ and the
 * paired indexes byFile_ and fileOf_ must change together, which GiveFile, ForgetFileOf and Remove
 * see to. Failures to read or write reach the caller as E_FAIL, with the reason in the error list.
 */
#include "model/Session.h"

#include "DocumentFile.h"
#include "model/AutoSave.h"
#include "model/Container.h"
#include "model/LinkedFiles.h"
#include "model/Persistency.h"
#include "runtime/Events.h"
#include "runtime/Files.h"
#include "runtime/SessionLocal.h"

#include <utility>

VQT_DEFINE_PLATFORM_CLASS(VQTSaveLoadError, VQTError);
VQT_DEFINE_PLATFORM_CLASS(VQTSession, VQTBaseUnknown);

namespace {

constexpr int kFileErrorCode = 1;

// Calls one exit, chosen by the member pointer, on the document first and then on each container
// that implements the interface.
void RunExits(VQTDocument& document, HRESULT (VQTIDocPersistencyExits::*exit)(IUnknown*))
{
    if (const VQTIDocPersistencyExits_var own = &document) (own.Get()->*exit)(&document);
    for (VQTIDocPersistencyExits* exits : vqt::Select<VQTIDocPersistencyExits>(document.ListContainers())) {
        (exits->*exit)(&document);
    }
}

void StoreProjectFlags(const VQTDocument& document)
{
    for (const vqt::Ref<vqt::Container>& container : document.ListContainers()) {
        if (const VQTIProjectFlag_var flags = container) container->SetStoredFlags(flags->ListFlagsToWrite());
    }
}

/// The path made absolute and without `.` or `..`, for the file that the system takes it to name. A `..` after a link
/// to a folder leads up from where the link leads, and so the folders up to the last `..` are looked up.
std::filesystem::path Absolute(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::filesystem::path upToLast;
    std::filesystem::path rest;
    for (const std::filesystem::path& part : absolute) {
        rest /= part;
        // For `/a/link/../b/c`, the part to look up is `/a/link/..` and the rest is `b/c`. If the
        // link leads to `/d/e`, the result is `/d/b/c`, where dropping `link/..` as text would
        // give `/a/b/c`.
        if (part == "..") upToLast /= std::exchange(rest, {});
    }
    // Without a `..`, normalising the text alone is enough, and no folder is looked up.
    if (upToLast.empty()) return absolute.lexically_normal();
    // Where a folder on the way is missing, the system finds no file, and neither does any other spelling.
    const std::filesystem::path folder = std::filesystem::canonical(upToLast, error);
    return error ? absolute : (folder / rest).lexically_normal();
}

/// Whether a document was read from, or saved to, this file, by this path or by another, such as a link's.
bool HasFile(const VQTDocument& document, const std::filesystem::path& file)
{
    // A document that has no file yet has an empty path and matches nothing.
    return !document.GetPath().empty() && vqt::IsSameFile(document.GetPath(), file);
}

/// The open document that was read from, or saved to, this file. Only the documents of the identifier that the file's
/// head gives are asked whether they have it by another path, so that opening looks at no other document's file.
VQTDocument* FindOpen(const vqt::List<VQTDocument_var>& documents, const std::filesystem::path& file)
{
    if (file.empty()) return nullptr;
    // An equal path settles it without reading the file's head.
    if (const auto byPath = std::ranges::find(documents, file, &VQTDocument::GetPath); byPath != documents.end())
        return *byPath;
    // Reading a pipe would wait for a writer.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    const std::string identifier = vqt::IdentifierInFile(file);
    const auto byFile = std::ranges::find_if(documents, [&](const VQTDocument* open) {
        return open->GetIdentifier() == identifier && HasFile(*open, file);
    });
    return byFile != documents.end() ? *byFile : nullptr;
}

} // namespace

VQTSession* VQTSession::GetPtrSession()
{
    return &vqt::SessionLocal<VQTSession>();
}

VQTDocument* VQTSession::FindDocument(std::string_view identifier) const
{
    const auto found = std::ranges::find(documents_, identifier,
                                         [](const VQTDocument* d) -> std::string_view { return d->GetIdentifier(); });
    return found == documents_.end() ? nullptr : found->Get();
}

VQTDocument_var VQTSession::New(std::string_view type, VQTUnicodeString name)
{
    VQTDocument_var document = VQTDocument::Create(type, std::move(name));
    // True stands for a new document; InitialiseOpened passes false for one that was read.
    if (const VQTInit_var init = document) init->Init(true);
    return document;
}

HRESULT VQTSession::Open(const std::filesystem::path& path, VQTDocument_var& document)
{
    const std::filesystem::path file = Absolute(path);
    document = FindOpen(documents_, file);
    // S_FALSE tells the caller that the document was open already. Otherwise `document` is null
    // from here on, and stays so on every failure.
    if (document) return S_FALSE;

    std::error_code error;
    std::optional<std::string> contents = vqt::ReadFile(file, error);
    if (!contents) return Report("CannotOpen", path, error.message());

    VQTDocument_var read;
    try {
        read = vqt::ReadDocument(*std::move(contents), file.parent_path());
    } catch (const vqt::DocumentFileError& refusal) {
        return Report("CannotOpen", path, refusal.what());
    } catch (const std::bad_alloc&) {
        // Memory running out while the contents are read into a document is reported as a file
        // that is too large, and the session goes on.
        return Report("CannotOpen", path, make_error_code(vqt::FileRefusal::TooLarge).message());
    }
    // The document is listed and has its file before its members are initialised. Remove depends
    // on this too: it would turn away an unlisted document without closing it.
    documents_.Append(read);
    GiveFile(*read, file);
    // No report is added here, as the member that refused has already put its own error in the
    // list.
    if (FAILED(InitialiseOpened(*read))) {
        Remove(*read);
        return E_FAIL;
    }
    document = read;
    return S_OK;
}

HRESULT VQTSession::InitialiseOpened(VQTDocument& document)
{
    // A document or a container refuses to be opened by adding to the error list.
    const std::size_t earlierErrors = errors_.size();
    // All members are initialised before the errors are counted, so one opening can gather several
    // refusals. The document's own turn comes after its members.
    for (VQTInit* member : document.GetCompoundContainer()->ListMembers<VQTInit>()) member->Init(false);
    if (const VQTInit_var init = &document) init->Init(false);
    if (errors_.size() > earlierErrors) return E_FAIL;

    RunExits(document, &VQTIDocPersistencyExits::AfterLoad);
    // Comes after the initialisation and the exits, so that what they change does not make a
    // freshly opened document count as modified.
    document.SetDirty(false);
    vqt::RaiseEvent(&document, VQTIDocEvents::SaveLoadEvent());
    return S_OK;
}

HRESULT VQTSession::SaveAs(VQTDocument& document, const std::filesystem::path& path)
{
    if (document.IsNull()) return Report("CannotSave", path, "the document is closed");
    const std::filesystem::path file = Absolute(path);
    // Asked before the exits run, so that a refused save changes nothing in the document.
    if (const std::optional<std::string> refusal = RefusalToWrite(file, &document))
        return Report("CannotSave", path, *refusal);
    RunExits(document, &VQTIDocPersistencyExits::BeforeSave);
    // The exits and the flags can alter what is stored, so both come before WriteDocument.
    StoreProjectFlags(document);
    try {
        const std::error_code error = vqt::WriteFileAtomically(file, vqt::WriteDocument(document, file.parent_path()));
        // A failed write returns before the document is given the new file, so it keeps its
        // earlier path and index entry.
        if (error) return Report("CannotSave", path, error.message());
    } catch (const vqt::DocumentFileError& refusal) {
        return Report("CannotSave", path, refusal.what());
    }

    // Must come before GiveFile: it reads the document's present path as the file it is saved away
    // from.
    vqt::RememberMoveOf(document, file);
    GiveFile(document, file);
    if (VQTOmbAutoSaveManager* const autoSave = VQTOmbAutoSaveManager::GetAutoSaveManager())
        autoSave->DocumentSaved(document);
    RunExits(document, &VQTIDocPersistencyExits::AfterSave);
    vqt::RaiseEvent(&document, VQTIDocEvents::SaveLoadEvent());
    return S_OK;
}

std::optional<std::string> VQTSession::RefusalToWrite(const std::filesystem::path& file, const VQTDocument* saved) const
{
    const VQTDocument* const owner = FindDocumentWithFile(file, saved);
    // The document being saved is left out of the search, so it may be written over its own file.
    if (!owner) return std::nullopt;
    return "another open document, " + owner->DisplayName() + ", has this file";
}

VQTDocument* VQTSession::FindDocumentWithFile(const std::filesystem::path& path, const VQTDocument* other) const
{
    // Several documents may be indexed under one file, so the range is searched for one that is
    // not `other`. With a null `other`, the first entry is taken.
    const auto [first, last] = byFile_.equal_range(vqt::FileWrittenAt(path));
    const auto found = std::find_if(first, last, [&](const Files::value_type& entry) { return entry.second != other; });
    return found != last ? found->second : nullptr;
}

void VQTSession::GiveFile(VQTDocument& document, const std::filesystem::path& file)
{
    document.SetFile(file);
    // The earlier entry is dropped first, so that a document saved elsewhere no longer claims its
    // old file.
    ForgetFileOf(document);
    fileOf_.emplace(&document, byFile_.emplace(vqt::FileWrittenAt(file), &document));
}

void VQTSession::ForgetFileOf(const VQTDocument& document)
{
    // The stored position removes just this document's entry, without working out again where its
    // path leads. A document that was never given a file is passed over.
    if (const auto indexed = fileOf_.extract(&document)) byFile_.erase(indexed.mapped());
}

HRESULT VQTSession::Remove(VQTDocument& document)
{
    // Holds a reference until the end, since the list may have had the last one and the document
    // is still used below.
    const VQTDocument_var leaving = &document;
    if (!documents_.Contains(leaving)) return E_FAIL;
    // Taken off the list before the event and the exits, so that a second Remove from one of them
    // returns E_FAIL instead of closing the document twice.
    documents_.RemoveValue(leaving);
    vqt::RaiseEvent(this, DocumentRemovalEvent(), nullptr, &document);
    RunExits(document, &VQTIDocPersistencyExits::BeforeClose);
    // The path is noted before the document closes, so that FileOf can later find the file for
    // links to it.
    vqt::RememberFileOf(document);
    ForgetFileOf(document);
    if (VQTOmbAutoSaveManager* const autoSave = VQTOmbAutoSaveManager::GetAutoSaveManager())
        autoSave->DocumentClosing(document);
    document.Close();
    return S_OK;
}

// Closes from the end of the list, whose positions count from 1. Remove takes the document off the
// list before anything else, so each turn shortens it.
void VQTSession::CloseSession()
{
    while (!documents_.IsEmpty()) Remove(*documents_[documents_.Size()]);
}

// Adds the error and returns E_FAIL, so that a caller can report and leave in one statement. The
// key picks the message, which receives the path and then the reason.
HRESULT VQTSession::Report(const VQTString& key, const std::filesystem::path& path, const std::string& reason)
{
    VQTSaveLoadError error(kFileErrorCode, key, "VQTFMSaveLoadError");
    error.SetNLSParameters({path.string(), reason});
    AddError(std::move(error));
    return E_FAIL;
}
