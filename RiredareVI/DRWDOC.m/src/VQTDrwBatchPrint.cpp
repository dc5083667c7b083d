/*
 * Extends a drawing document so that its sheets can be printed as a batch without a window.
 * CreateImages reads the filter and layer from the print parameters, makes them current for the
 * whole application, and then builds one image per requested sheet. What was current before is
 * kept in the members of the object, and EndBatch uses it to put things back, so the two calls
 * must be made on the same object and in that order.
 */
#include "DrawingAccess.h"
#include "Registration.h"
#include "drafting/DocumentRoles.h"
#include "model/Document.h"
#include "print/PrintImage.h"
#include "visualisation/Layers.h"

#include <charconv>

namespace {

// The defaults stand for whatever the text leaves out: empty strings and layer 0.
struct PrintFilter {
    VQTUnicodeString name;
    VQTUnicodeString contents;
    int layer = 0;
};

/// Takes a part and the "|" that ends it off the front of `text`. An empty or unfinished part ends the whole text.
VQTUnicodeString TakePart(std::string_view& text)
{
    // "A|B|3" gives "A" and leaves "B|3". For "|B|3" the bar is at 0, so the part is empty and
    // nothing is left, which makes the later parts empty too.
    const std::size_t end = text.find('|');
    const bool found = end != 0 && end != std::string_view::npos;
    VQTUnicodeString part(text.substr(0, found ? end : 0));
    text.remove_prefix(found ? end + 1 : text.size());
    return part;
}

/// Reads "name|contents|layer".
PrintFilter ParsePrintFilter(std::string_view text)
{
    PrintFilter filter;
    filter.name = TakePart(text);
    filter.contents = TakePart(text);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first: "
    // +12" becomes 12. If no number follows, it leaves `layer` at 0.
    text = vqt::Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), filter.layer);
    return filter;
}

/// One entry per image, empty where no sheet stands.
VQTListValVQTISpecObject_var RequestedSheets(const VQTListValVQTISpecObject_var& sheets, const VQTRawCollint& positions)
{
    // Gaps are kept so that images stay in step with the numbers asked for: positions {2, 9} in a
    // drawing of three sheets give the second sheet and then an empty entry.
    VQTListValVQTISpecObject_var requested;
    for (const int position : positions) requested.Append(sheets.HasPosition(position) ? sheets[position] : nullptr);
    return requested;
}

// The ratio is a setting of the print manager, not of one image, and stays until EndBatch resets
// it. A sheet that has no ratio to give leaves the setting alone.
void TakeStrokeRatioFrom(const VQTISheet_var& sheet)
{
    const VQTIPrintDraftingInformations_var information = sheet;
    const std::optional<double> ratio = information ? information->GetStrokeFontPrintRatio() : std::nullopt;
    if (ratio) VQTPrintPropertiesManager::SetStrokeFontPrintRatio(*ratio);
}

std::vector<VQTPrintImage_var> CreateSheetImages(const VQTIDrawing& drawing, const VQTPrintVisuParameters& parameters)
{
    // The list holds either sheet positions, counted from 1, or a single special value for all
    // sheets or for the current one. The special value must be the only entry to be recognised;
    // next to others it is looked up as a position.
    const VQTRawCollint& numbers = parameters.GetImageNumList();
    const bool all = numbers == VQTRawCollint{VQTPrintVisuParameters::kAllImages};
    const bool current = numbers == VQTRawCollint{VQTPrintVisuParameters::kCurrentImage};
    const auto sheets = current ? VQTListValVQTISpecObject_var{drawing.GetCurrentSheet()} : drawing.GetSheetList();
    const auto requested = all || current ? sheets : RequestedSheets(sheets, numbers);
    // The ratio comes from the first sheet of the drawing even if that one is not requested; with
    // {3} it is still sheet 1 that decides. When only the current sheet is printed, `sheets` holds
    // just that one, so it decides itself.
    if (!requested.IsEmpty() && !sheets.IsEmpty()) TakeStrokeRatioFrom(sheets[1]);

    std::vector<VQTPrintImage_var> images;
    for (const VQTISheet_var sheet : requested) {
        const VQTIPrintableDrafting_var printable = sheet;
        const bool wanted = printable && (parameters.GetPrintDetailSheets() || !sheet->IsDetail());
        // An unwanted or missing sheet still gets a null image, so the result has as many entries
        // as `requested`. Detail sheets are left out this way unless the parameters ask for them.
        images.push_back(wanted ? printable->CreateSheetImage(parameters.GetClipToSheet()) : nullptr);
    }
    return images;
}

// The session and the stored settings are changed together so that they name the same layer.
void MakeLayerCurrent(int number)
{
    VQTLayer::SetCurrentLayer(number);
    VQTLayerPersistence::WriteCurrentInSettings(number);
}

} // namespace

/// Prints a drawing without a window. For the time of the batch, the layer and the filter that the parameters name
/// are the application's current ones.
class VQTDrwBatchPrint final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwBatchPrint);

    VQTIBatchPrintable::Images CreateImages(const VQTPrintVisuParameters* parameters)
    {
        if (!parameters) return std::nullopt;
        const PrintFilter filter = ParsePrintFilter(parameters->GetPrintFilterName());
        // Both switches come before the drawing is looked up, so they have already taken effect
        // when this method returns nothing for want of a drawing. EndBatch is needed in that case
        // as well.
        SwitchLayer(filter.layer);
        SwitchFilter(filter);

        const VQTIDrawing_var drawing = vqt::DrawingOf(this);
        if (!drawing) return std::nullopt;
        return CreateSheetImages(*drawing, *parameters);
    }

    // The result of ending the sheets is kept aside, so that layer and filter are restored even
    // when a sheet reports a failure.
    HRESULT EndBatch()
    {
        VQTPrintPropertiesManager::SetStrokeFontPrintRatio(0.0);
        const HRESULT result = EndPrintingOfSheets();

        // The former layer becomes current again before the temporary one is removed, so that the
        // layer being removed is not the current one. The exchange empties the member first, and a
        // second call finds nothing to remove.
        if (savedLayer_ >= 0) MakeLayerCurrent(savedLayer_);
        if (temporaryLayer_) VQTLayer::Remove(std::exchange(temporaryLayer_, nullptr));
        if (!savedFilterName_.empty()) {
            VQTApplyFilter(savedFilterName_, savedFilterContents_, VQTDocument_var(this), VQTFilterChange::Restore);
        }
        return result;
    }

    HRESULT GetImageCount(int& count)
    {
        VQTIDrawing_var drawing;
        const HRESULT result = ReachDrawing(this, drawing);
        // The count is set on failure too, to 0.
        count = drawing ? drawing->GetSheetList().Size() : 0;
        return result;
    }

    HRESULT GetImageName(int position, VQTUnicodeString& name)
    {
        VQTIDrawing_var drawing;
        if (const HRESULT result = ReachDrawing(this, drawing); FAILED(result)) return result;
        const VQTListValVQTISpecObject_var sheets = drawing->GetSheetList();
        if (!sheets.HasPosition(position)) return E_FAIL;
        // A sheet without an alias still counts as success, with `name` left untouched.
        if (const VQTIAlias_var alias = VQTISheet_var(sheets[position])) name = alias->GetAlias();
        return S_OK;
    }

private:
    static constexpr int kNoLayer = -1;

    void SwitchLayer(int number)
    {
        VQTLayerPersistence::LoadListFromSettings();
        VQTListPtrVQTLayer layers;
        VQTLayerPersistence::WriteListInSettings(layers);

        // Set only when the number was not found and a layer had to be added, so that EndBatch
        // removes no layer that was there before.
        temporaryLayer_ = VQTLayer::GetLayerFromList(layers, number) ? nullptr : VQTLayer::Add(number);
        const VQTLayer* const current = VQTLayer::GetCurrentLayer();
        // Read before MakeLayerCurrent replaces it. With no current layer it becomes -1, which
        // EndBatch takes as nothing to restore.
        savedLayer_ = current ? current->GetNumber() : kNoLayer;
        MakeLayerCurrent(number);
    }

    void SwitchFilter(const PrintFilter& filter)
    {
        VQTFilterPersistence::LoadListFromSettings();
        const VQTLayersFilter* const current = VQTLayersFilter::GetCurrentFilter();
        // Name and contents are both needed, since VQTApplyFilter takes the two together when
        // EndBatch restores the filter.
        savedFilterName_ = current ? current->GetName() : "";
        savedFilterContents_ = current ? current->GetContents() : "";
        VQTApplyFilter(filter.name, filter.contents, VQTDocument_var(this), VQTFilterChange::Switch);
    }

    /// The first failure, else the last result.
    HRESULT EndPrintingOfSheets()
    {
        VQTIDrawing_var drawing;
        HRESULT result = ReachDrawing(this, drawing);
        if (FAILED(result)) return result;
        for (VQTIPrintableDrafting* sheet : vqt::Select<VQTIPrintableDrafting>(drawing->GetSheetList())) {
            const HRESULT ended = sheet->EndPrinting();
            // The loop goes on after a failure so that every selected sheet is ended. The results
            // S_OK, E_FAIL, S_OK give E_FAIL, because a failure is no longer overwritten.
            if (SUCCEEDED(result)) result = ended;
        }
        return result;
    }

    VQTUnicodeString savedFilterName_;
    VQTUnicodeString savedFilterContents_;
    VQTLayer_var temporaryLayer_;
    int savedLayer_ = kNoLayer;
};

VQT_DEFINE_CLASS(VQTDrwBatchPrint, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIBatchPrintable, VQTDrwBatchPrint);
