#include "export/GeneratedViews.h"

#include "drafting/Sheet.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Sheet.h"

namespace {

/// The items of an automation collection that can be had.
template <class Item, class Collection>
vqt::List<vqt::Ref<Item>> ItemsOf(const vqt::Ref<Collection>& collection)
{
    vqt::List<vqt::Ref<Item>> items;
    int count = 0;
    if (!collection || FAILED(collection->get_Count(count))) return items;
    for (int index = 1; index <= count; ++index) {
        if (vqt::Ref<Item> item; SUCCEEDED(collection->Item(VARIANT(index), item)) && item) items.Append(item);
    }
    return items;
}

} // namespace

vqt::List<VQTIDftGenViewLinks_var> ListViewLinks(const IUnknown* document)
{
    vqt::List<VQTIDftGenViewLinks_var> found;
    const VQTIDrawing_var drawing = vqt::DrawingOf(document);
    if (!drawing) return found;
    for (const VQTISheet* sheet : vqt::Select<VQTISheet>(drawing->GetSheetList())) {
        for (const VQTIDftView* view : vqt::Select<VQTIDftView>(sheet->GetViewList())) {
            const VQTIDftGenView_var generated = view->GetGenView();
            if (const VQTIDftGenViewLinks_var links = generated ? generated->GetLinks() : nullptr) found.Append(links);
        }
    }
    return found;
}

vqt::List<OVRINDrawingView_var> ListGenerativeViews(const IUnknown* document, bool presumed)
{
    OVRINDrawingSheets_var sheets;
    if (const OVRINDrawingDocument_var scripted = document) scripted->get_Sheets(sheets);

    vqt::List<OVRINDrawingView_var> found;
    for (OVRINDrawingSheet* sheet : ItemsOf<OVRINDrawingSheet>(sheets)) {
        OVRINDrawingViews_var views;
        sheet->get_Views(views);
        for (const OVRINDrawingView_var& view : ItemsOf<OVRINDrawingView>(views)) {
            bool isGenerative = presumed;
            view->IsGenerative(isGenerative);
            if (isGenerative) found.Append(view);
        }
    }
    return found;
}
