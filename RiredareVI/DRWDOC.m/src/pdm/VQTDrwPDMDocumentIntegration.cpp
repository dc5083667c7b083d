#include "Registration.h"
#include "Traces.h"
#include "drafting/DittoServices.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Generative.h"
#include "exchange/ExternalLinks.h"
#include "exchange/PdmIntegration.h"
#include "export/GeneratedViews.h"
#include "model/Document.h"
#include "runtime/Environment.h"

#include <ranges>
#include <unordered_set>

namespace {

using Adapter = VQTDrwPDMDocumentIntegrationAdpt;

void Trace(const std::string& line)
{
    if (VQTDevelopmentStage()) kPdmLinksTrace.TraPutLN("GEN_PXM_LNK : " + line);
}

void TraceQuery(std::string_view query, int number)
{
    Trace("VQTDrwPDMDocumentIntegration::" + std::string(query) + std::to_string(number));
}

VQTBaseUnknown_var LinksOf(OVRINDrawingView& view)
{
    OVRINGenerativeViewLinks_var links;
    view.get_GenerativeLinks(links);
    return links;
}

/// Not symmetric: a view of one object has the same source as a view of several that begins with that object.
bool HaveSameSource(const VQTIDftGenViewLinks_var& first, const VQTIDftGenViewLinks_var& second)
{
    if (!first || !second) return false;
    const VQTListValVQTBaseUnknown_var objects = first->GetLinkedObjects();
    const VQTListValVQTBaseUnknown_var others = second->GetLinkedObjects();
    if (objects.Size() > 1 && others.Size() > 1 && objects.Size() != others.Size()) return false;

    const auto leading = others | std::views::take(objects.Size());
    return std::ranges::all_of(
        objects, [&](const auto& object) { return object && std::ranges::find(leading, object) != leading.end(); });
}

/// The first view of each source, from the last of them to the first.
vqt::List<OVRINDrawingView_var> OneViewPerSource(const vqt::List<OVRINDrawingView_var>& views)
{
    std::vector<VQTIDftGenViewLinks_var> links;
    for (OVRINDrawingView* view : views) links.emplace_back(LinksOf(*view));

    vqt::List<OVRINDrawingView_var> kept;
    for (int position = views.Size(); position >= 1; --position) {
        const auto own = links.begin() + (position - 1);
        if (std::none_of(links.begin(), own, [&](const auto& earlier) { return HaveSameSource(*own, earlier); }))
            kept.Append(views[position]);
    }
    return kept;
}

bool IsFailing(OVRINDrawingView& view)
{
    bool isGenerative = false;
    view.IsGenerative(isGenerative);
    const VQTIDftGenViewLinksState_var links = isGenerative ? LinksOf(view) : nullptr;
    return links && links->HasBrokenLink();
}

template <class Interface>
vqt::List<vqt::Ref<Interface>> DescendantsOf(const VQTIDescendants_var& feature)
{
    return feature ? vqt::Select<Interface>(feature->GetAllChildren(Interface::ClassId()))
                   : vqt::List<vqt::Ref<Interface>>();
}

/// The details that dittos use and that are copies from other documents, each once.
vqt::List<VQTIStandard_var> ListCopiedDetails(const VQTIDftDrawing_var& drawing)
{
    vqt::List<VQTIStandard_var> details;
    if (!drawing) return details;
    std::unordered_set<const IUnknown*> seen;
    for (const VQTISheet_var& sheet : drawing->GetSheets()) {
        for (const VQTI2DDitto* ditto : DescendantsOf<VQTI2DDitto>(sheet)) {
            const VQTIStandard_var detail = ditto->GetDetail();
            if (detail && detail->GetLinkState() == S_OK && seen.insert(detail.Identity()).second)
                details.Append(detail);
        }
    }
    return details;
}

/// What a drawing points to: the sources of its generated views, and the originals of its 2D components.
class VQTDrwPDMDocumentIntegration final : public Adapter {
    VQT_DECLARE_CLASS(VQTDrwPDMDocumentIntegration);

    HRESULT GetARPathCount(int& count) override
    {
        if (!Rebuild()) return E_UNEXPECTED;
        Adapter::GetARPathCount(count);
        TraceQuery("GetARPathCount ", count);
        return S_OK;
    }

    HRESULT GetPointedDocumentCount(int& count) override
    {
        if (!Rebuild()) return E_UNEXPECTED;
        Adapter::GetPointedDocumentCount(count);
        TraceQuery("GetPointedDocumentCount ", count);
        return S_OK;
    }

    HRESULT GetARPath(int index, VQTUnicodeString& name, VQTIPDMARPath_var& path) override
    {
        TraceQuery("GetARPath # ", index);
        return HasLists() ? NameEntry(Adapter::GetARPath(index, name, path), name) : E_UNEXPECTED;
    }

    HRESULT GetPointedDocId(int index, VQTUnicodeString& name, VQTIDocId_var& id) override
    {
        TraceQuery("GetPointedDocId # ", index);
        return HasLists() ? NameEntry(Adapter::GetPointedDocId(index, name, id), name) : E_UNEXPECTED;
    }

    HRESULT GetPointedDocTimeStamp(int index, VQTTime& time) override
    {
        return HasLists() ? Adapter::GetPointedDocTimeStamp(index, time) : E_UNEXPECTED;
    }

private:
    static HRESULT NameEntry(HRESULT found, VQTUnicodeString& name)
    {
        if (FAILED(found)) return E_FAIL;
        name = "VQTDrawing";
        return S_OK;
    }

    bool HasLists() { return lists_ || Rebuild(); }

    /// One failing view leaves no lists at all.
    bool Rebuild()
    {
        lists_.reset();
        Trace("============> Building ARPaths & doc lists...");

        Lists lists;
        for (const OVRINDrawingView_var& view : OneViewPerSource(ListGenerativeViews(this, true))) {
            if (IsFailing(*view)) return false;
            for (VQTIPDMDocumentIntegration1* source : DescendantsOf<VQTIPDMDocumentIntegration1>(view)) {
                AddPaths(*source, lists);
                AddDocuments(*source, lists);
            }
        }
        for (auto& detail : vqt::Select<VQTIPDMDocumentIntegration1>(ListCopiedDetails(vqt::DrawingOf(this))))
            AddDocuments(*detail, lists);
        lists_ = std::move(lists);
        return true;
    }

    static void AddPaths(VQTIPDMDocumentIntegration1& source, Lists& lists)
    {
        int count = 0;
        if (FAILED(source.GetARPathCount(count))) return;
        for (int index = 0; index < count; ++index) {
            if (ARPath entry; SUCCEEDED(source.GetARPath(index, entry.name, entry.path)))
                lists.paths.push_back(std::move(entry));
        }
    }

    static void AddDocuments(VQTIPDMDocumentIntegration1& source, Lists& lists)
    {
        int count = 0;
        if (FAILED(source.GetPointedDocumentCount(count))) return;
        for (int index = 0; index < count; ++index) {
            PointedDocument entry;
            if (SUCCEEDED(source.GetPointedDocId(index, entry.name, entry.id)) &&
                SUCCEEDED(source.GetPointedDocTimeStamp(index, entry.timeStamp.emplace()))) {
                lists.documents.push_back(std::move(entry));
            }
        }
    }
};

/// A 2D component points to the one document that holds its original.
class VQTDrwDetailPDMDocumentIntegrationExt final : public Adapter {
    VQT_DECLARE_CLASS(VQTDrwDetailPDMDocumentIntegrationExt);

    HRESULT GetPointedDocumentCount(int& count) override
    {
        count = 1;
        return S_OK;
    }

    HRESULT GetPointedDocId(int, VQTUnicodeString& name, VQTIDocId_var& id) override
    {
        id = nullptr;
        const VQTIStandard_var standard = GetImpl();
        if (!standard) return E_FAIL;
        const VQTI2DDetail_var original = standard->GetReference();
        id = original ? VQTIDocId_var(vqt::DocumentOf(original)) : VQTFindDocId(standard->GetReferenceName());
        if (!id) return E_FAIL;
        name = "VQTDrw2DComponentReference";
        return S_OK;
    }

    HRESULT GetPointedDocTimeStamp(int, VQTTime& time) override
    {
        std::optional<VQTTime> stamp = VQTDfsDetailServices::GetPDMTimeStamp(this);
        if (stamp == 0) {
            VQTUnicodeString name;
            VQTIDocId_var id;
            GetPointedDocId(0, name, id);
            stamp = VQTDfsTimeServices::GetTimeStampFromDocID(id);
        }
        time = stamp.value_or(0);
        return stamp ? S_OK : E_FAIL;
    }
};

/// Answers the older interface just as the adapter does.
class VQTDrwDocPDMIntegrationExt final : public Adapter {
    VQT_DECLARE_CLASS(VQTDrwDocPDMIntegrationExt);
};

} // namespace

VQT_DEFINE_CLASS(VQTDrwPDMDocumentIntegration, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIPDMDocumentIntegration1, VQTDrwPDMDocumentIntegration);

VQT_DEFINE_CLASS(VQTDrwDetailPDMDocumentIntegrationExt, DataExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTIPDMDocumentIntegration1, VQTDrwDetailPDMDocumentIntegrationExt);

VQT_DEFINE_CLASS(VQTDrwDocPDMIntegrationExt, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIPDMDocumentIntegration, VQTDrwDocPDMIntegrationExt);
