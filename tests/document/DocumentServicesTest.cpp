/*
 * Exercises the services that a drawing document offers through its interfaces: containers by
 * role, sheet comparison, OLE insertion, layers and filters, legacy unit conversion and batch
 * printing. The DocumentServices tests work on the fixture's own document, and some save and
 * reopen it to see what was really stored. The BatchPrint tests put a Paper in place of each
 * sheet's printing side, so that an image can be traced back to its sheet and every end of
 * printing is counted. Current layer, current filter and stroke ratio are read through static
 * functions, so the order of steps within a test matters.
 */
#include "model/DocumentServices.h"
#include "VQTIDftPrivateLayersAndFilters.h"
#include "drafting/DocumentRoles.h"
#include "drafting/Standards.h"
#include "exchange/LegacyModel.h"
#include "frame/OleSites.h"
#include "model/AutoSave.h"
#include "model/Container.h"
#include "model/ContainerServices.h"
#include "print/PrintImage.h"
#include "runtime/Library.h"
#include "runtime/Settings.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Visu.h"

namespace {

using namespace vqt;
using testing::ElementsAre;
using testing::IsEmpty;
using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

class DocumentServices : public DrawingTest {
protected:
    Ref<Container> container = VQTISpecObject_var(drawing)->GetFeatContainer();
};

TEST_F(DocumentServices, GiveTheCurrentSheetAsRootAndTheContainersByRole)
{
    EXPECT_THAT(VQTIDocRoots_var(document)->GiveDocRoots(), ElementsAre(sheet));
    // Without a current sheet the list of roots is empty; no other sheet steps in.
    drawing->SetCurrentSheet(nullptr);
    EXPECT_THAT(VQTIDocRoots_var(document)->GiveDocRoots(), IsEmpty());

    // The geometry role is filled only now, which shows that the lookup sees containers added to
    // an existing document.
    const VQTIContainer_var later = container->CreateContainer("GMKGeom");
    const VQTIContainerOfDocument_var roles = document;
    VQTIContainer_var found;
    EXPECT_EQ(roles->GetProductContainer(found), E_FAIL);
    roles->GetSpecContainer(found);
    EXPECT_EQ(found, container);
    roles->GetGeometryContainer(found);
    EXPECT_EQ(found, later);
    roles->GetBRepContainer(found);
    EXPECT_EQ(found, container->FindContainer("VQTMFBRP"));

    // A document made by Create, and not by the session, lacks the container, so the lookup fails
    // and the failure is logged.
    EXPECT_EQ(VQTIContainerOfDocument_var(VQTDocument::Create("VQTDrawing", "Bare"))->GetSpecContainer(found), E_FAIL);
    ExpectLog({"incomplete document structure"});
}

TEST_F(DocumentServices, TheLocalReferencesContainerIsCreatedOnce)
{
    // Makes the creation of any container fail, which the working factory of the fixture's
    // document would not do.
    struct Barren final : Implements<VQTIFactoryOfContainers> {
        VQTIContainer_var CreateContainer(std::string_view, std::string_view) override { return nullptr; }
    };
    VQTIContainer_var first;
    VQTIContainer_var second;
    // The service writes 0 or 1 here, so -1 shows that a failing call left the value alone.
    int created = -1;
    const VQTDocument_var barren = session.New("VQTDrawing", "Barren");
    ReplaceInterface<VQTIFactoryOfContainers, Barren>(barren->GetRoot());
    EXPECT_EQ(VQTILocalReferenceServices_var(barren)->GetLocalReferencesCont(&first, &created), E_INVALIDARG);
    EXPECT_EQ(created, -1);

    const VQTILocalReferenceServices_var services = document;
    EXPECT_EQ(services->GetLocalReferencesCont(&first, &created), S_OK);
    EXPECT_EQ(created, 1);
    // The second call finds the container of the first one: same object, still S_OK, but created
    // falls from 1 to 0.
    EXPECT_EQ(services->GetLocalReferencesCont(&second, &created), S_OK);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(first, second);
    // The second argument is required even where the container exists and nothing would have to be
    // created.
    EXPECT_EQ(services->GetLocalReferencesCont(&second, nullptr), E_INVALIDARG);
    ExpectLog({"POTENTIAL REGRESSION", "POTENTIAL REGRESSION"});
}

TEST_F(DocumentServices, TheComparisonGetsANameForEverySheet)
{
    const VQTISheet_var second = AddSheet();
    // A sheet without an alias must still get an entry, an empty one, or the names would no longer
    // line up with the objects.
    HideInterface<VQTIAlias>(sheet);
    VQTListValVQTBaseUnknown_var objects{drawing};
    VQTListValVQTUnicodeString names{"Stale"};
    // Objects and names start with contents that must be replaced, whereas this list is added to:
    // its one entry stays in front and two sheets make it three.
    List<IID> visus{IUnknown::ClassId()};
    EXPECT_EQ(VQTIDMUDrawingCompare_var(document)->GetDisplayedObjects(objects, names, visus), S_OK);
    EXPECT_THAT(objects, ElementsAre(sheet, second));
    EXPECT_THAT(names, ElementsAre("", "Sheet.2"));
    EXPECT_THAT(visus, ElementsAre(IUnknown::ClassId(), VQTI2DGeoVisu::ClassId(), VQTI2DGeoVisu::ClassId()));
}

TEST_F(DocumentServices, AnImportDocumentHasTheStandardAndItsDefaultFormat)
{
    const VQTDocument_var imported = VQTIDrwImportDocument_var(document)->CreateDraftingDocument("ANSI");
    const VQTIDftSheetFormat_var paper = DrawingOf(imported)->GetCurrentSheet();
    EXPECT_EQ(StandardOf(paper)->name, "ANSI");
    // The paper format comes from the first sheet style of the chosen standard.
    EXPECT_EQ(paper->GetFormat().value().name, FindStandard("ANSI")->sheetStyles.front().format.name);
}

TEST_F(DocumentServices, AnInsertedSiteJoinsTheCurrentViewOrIsDeleted)
{
    // Auto-saving runs from here on, so each commit that an insertion causes can be counted and
    // leaves files in the folder.
    const VQTOmbAutoSaveManager& autoSave = VQTOmbAutoSaveManager::Start(TemporaryPath());
    const VQTIOleInsertion_var insertion = document;
    const VQTISpecObject_var site = VQTOleInsertionManager::Insert(document, "Chart");
    EXPECT_THAT(VQTISpecAttrAccess_var(sheet->GetCurrentView())->GetListSpecObject("OLESiteList"), ElementsAre(site));
    EXPECT_EQ(autoSave.GetCommitCount(), 1);
    EXPECT_FALSE(std::filesystem::is_empty(TemporaryPath()));

    // A view cannot hold a feature of another document.
    const VQTISpecObject_var foreign = VQTOleInsertionManager::Insert(session.New("VQTDrawing", "Other"), "Table");
    insertion->ProcessAfterInsertion(foreign);
    // The refused site is deleted, not left without a view; the reference still held here tells so
    // by IsNull.
    EXPECT_TRUE(foreign->IsNull());
    // No current sheet means no current view, so the new site has nowhere to go and Insert answers
    // nothing.
    drawing->SetCurrentSheet(nullptr);
    EXPECT_FALSE(VQTOleInsertionManager::Insert(document, "Homeless"));
    insertion->ProcessAfterInsertion(document);
    ExpectLog({"NULL handler", "NULL handler", "NULL handler"});
    // The count rises from 1 to 4 although none of these steps left another site in this document,
    // as CountSites confirms below.
    EXPECT_EQ(autoSave.GetCommitCount(), 4);

    int count = 0;
    EXPECT_EQ(insertion->CountSites(&count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(insertion->CountSites(nullptr), E_INVALIDARG);

    EXPECT_TRUE(VQTInPlaceSite_var(document)->OnUIActivate());
    EXPECT_FALSE(VQTInPlaceSite_var(drawing)->OnUIActivate());
}

TEST_F(DocumentServices, ANewDrawingWorksWithTheStandardLayers)
{
    const VQTILayersAndFilters_var layers = document;
    // These lists count from 1, while layer numbers start at 0.
    EXPECT_EQ(layers->GetListOfLayers()[1]->GetName(), "General");
    EXPECT_TRUE(layers->IsLayerVisible(5));
    // With no filter set, layer 5 was visible; the first standard filter shows layer 0 and hides
    // 5.
    layers->SetCurrentFilter(layers->GetListOfFilters()[1]);
    EXPECT_TRUE(layers->IsLayerVisible(0));
    EXPECT_FALSE(layers->IsLayerVisible(5));
}

TEST_F(DocumentServices, LayersAndFiltersAreSavedWithTheDrawing)
{
    SaveAndReopen();
    VQTILayersAndFilters_var layers = document;
    ASSERT_EQ(layers->GetListOfFilters().Size(), 2);
    EXPECT_FALSE(layers->GetCurrentFilter());
    // Reading the layers and filters of a document just opened must not mark it as changed.
    EXPECT_TRUE(document->IsSaved());

    const auto notes = Make<VQTLayersFilter>("Notes", "");
    // Position 3 holds layer number 2, which is why layer 2 is visible after the reopening and
    // layer 0 is not.
    notes->SetListOfLayers({layers->GetListOfLayers()[3]});
    layers->SetListOfFilters({notes});
    layers->SetCurrentFilter(notes);
    layers->SetCurrentLayer(1);
    EXPECT_FALSE(document->IsSaved());

    SaveAndReopen();
    // The interface is fetched again, because the earlier one belongs to the document as it was
    // before the reopening.
    layers = document;
    EXPECT_EQ(layers->GetListOfLayers()[1]->GetComment(), "Geometry");
    EXPECT_THAT(layers->GetListOfFilters(), ElementsAre(layers->GetCurrentFilter()));
    EXPECT_TRUE(layers->IsLayerVisible(2) && !layers->IsLayerVisible(0));
    EXPECT_EQ(layers->GetCurrentLayer(), 1);
    EXPECT_EQ(VQTIDftPrivateLayersAndFilters_var(document)->GetStoredCurrentFilter()->GetName(), "Notes");
}

TEST_F(DocumentServices, ABatchPrintsTheSheetThroughItsFilter)
{
    GiveFormat(sheet);
    const VQTISketch_var sketch = AddDrawnView();
    VQTILayersAndFilters_var(document)->SetCurrentLayer(1);
    sketch->AddGeometry(Segment2D{{10, 10}, {50, 10}});
    // Moves the second segment off the current layer, so that the two lines lie on layers 0 and 1
    // and a filter can separate them.
    VQTDftVisPropertiesToolbox::SetLayer(sketch->AddGeometry(Segment2D{{10, 20}, {50, 20}}));

    const VQTIBatchPrintable_var batch = document;
    VQTPrintVisuParameters parameters;
    parameters.SetImageNumList({VQTPrintVisuParameters::kAllImages});
    // The text holds a name, the contents and the current layer. Contents "0" leave one line and
    // "0,1" both. Layer 2 is empty, yet "Notes|2|0" still expects one line, the one on the text's
    // current layer 0. An empty text applies no filter, so both lines are painted.
    for (const auto& [filter, lines] :
         {std::pair{"Geometry|0|0", 1U}, {"Both|0,1|0", 2U}, {"Notes|2|0", 1U}, {"", 2U}}) {
        parameters.SetPrintFilterName(filter);
        RecordingPainter painter;
        batch->CreateImages(&parameters).value().at(0)->Paint(painter);
        EXPECT_EQ(painter.lines.size(), lines) << filter;
        // Ending the batch in each pass lets the next filter start from the drawing's own state.
        EXPECT_EQ(batch->EndBatch(), S_OK);
    }
}

TEST_F(DocumentServices, StoredLayersAndFiltersAreReadOnceAndAsFarAsTheirListsAgree)
{
    // Asked before anything is stored, the document answers no filter and the number that stands
    // for no layer.
    EXPECT_FALSE(VQTIDftPrivateLayersAndFilters_var(document)->GetStoredCurrentFilter());
    EXPECT_EQ(VQTIDftPrivateLayersAndFilters_var(document)->GetStoredCurrentLayer(),
              VQTLayerNumber::GetNoneLayerNumber());

    // The stored lists are features of the start-up type that are told apart by their alias.
    const auto startUp = [&](const char* name) -> Feature& {
        Feature& feature = container->CreateFeature(kStartUpType);
        feature.Set(kAlias, name);
        return feature;
    };
    Feature& layers = startUp("Layers");
    // The three lists run in parallel and the shortest decides: 3 numbers, 3 names and 2 comments
    // give 2 layers, so layer 9, "Lost", is dropped.
    layers.SetValue("ListOfLayerNumbers", Numbers{3, 7, 9});
    layers.SetValue("ListOfLayerNames", Texts{"Axes", "Notes", "Lost"});
    layers.SetValue("ListOfLayerComments", Texts{"", ""});
    Feature& filters = startUp("Filters");
    filters.SetValue("ListOfFilterVisibility", Numbers{1, 1});
    filters.SetValue("ListOfFilterNames", Texts{"Print", "ALL"});
    filters.SetValue("ListOfFilterContents", Texts{"7", ""});
    // Layer 8 is not among the stored layers 3 and 7, so the first filter ends up with layer 7
    // alone.
    filters.CreateChild({"ListOfFilterLayers"}, kStartUpType).SetValue("LayersNumbers", Numbers{7, 8});
    // This child has no layer numbers, which gives the second filter no list at all, as opposed to
    // an empty one.
    filters.CreateChild({"ListOfFilterLayers"}, kStartUpType);
    startUp("CurrentLayer").SetValue("LayerNumber", 7);
    startUp("LayersListLink").SetLink({"LinkToListOfLayers"}, &layers);
    startUp("FiltersListLink").SetLink({"LinkToListOfFilters"}, &filters);
    // The document was already asked for its stored values above, so only a reopened one reads the
    // features planted here.
    SaveAndReopen();

    const VQTIDftPrivateLayersAndFilters_var stored = document;
    EXPECT_EQ(stored->GetStoredCurrentLayer(), 7);
    ASSERT_EQ(stored->GetStoredLayers()->Size(), 2);
    EXPECT_THAT((*stored->GetStoredFilters())[1]->GetListOfLayers().value(),
                ElementsAre((*stored->GetStoredLayers())[2]));
    // Both filters are marked visible, and the later of the two is the current one.
    EXPECT_EQ(stored->GetStoredCurrentFilter(), (*stored->GetStoredFilters())[2]);
    EXPECT_FALSE(stored->GetStoredCurrentFilter()->GetListOfLayers());

    // Once released, the lists stay empty and are not read again from the features, while the
    // current layer number is kept.
    stored->ReleaseStoredLists();
    EXPECT_THAT(*stored->GetStoredLayers(), IsEmpty());
    EXPECT_EQ(stored->GetStoredCurrentLayer(), 7);
}

std::vector<LegacyConverter> legacyConverters;

TEST_F(DocumentServices, TheLegacyEngineRunsOnlyWhenSomethingIsPendingWithoutError)
{
    // Hands the first two arguments back as the pending count and the error code, so each
    // ConvertUnit call below chooses its own case.
    const auto gather = +[](int wanted, int error, int, int& pending, int& code) {
        pending = wanted;
        code = error;
    };
    const auto convert = +[](const std::vector<LegacyConverter>& converters, int&) {
        legacyConverters = converters;
        return 42;
    };
    // The functions are called through a pointer cast back from AnyFunction, so their signatures
    // must match exactly what the caller expects.
    PublishFunction(kLegacyLibrary, "cvtoolw", reinterpret_cast<AnyFunction>(gather));
    PublishFunction(kLegacyLibrary, "vqtntengine", reinterpret_cast<AnyFunction>(convert));

    // Nothing pending gives 0, and pending work with error 5 gives 5 without the engine. Only
    // pending work without error reaches it and returns its 42.
    EXPECT_EQ(VQTIUnitData_var(container)->ConvertUnit(0, 0, 0), 0);
    EXPECT_EQ(VQTIUnitData_var(container)->ConvertUnit(1, 5, 0), 5);
    EXPECT_EQ(VQTIUnitData_var(document->GetRoot())->ConvertUnitAsResult(1, 0, 0), 42);
    EXPECT_EQ(legacyConverters.size(), 46U);
    EXPECT_THAT(legacyConverters, testing::IsSupersetOf(std::vector<LegacyConverter>{
                                      {1, "cvt001"}, {255, "cvt255"}, {133, "cvttct"}, {46, "cvnothing", true}}));
}

// Stands in for the printing side of a sheet: it hands out images that name it as their source,
// and counts how often its printing is ended.
class Paper final : public Implements<VQTIPrintableDrafting, VQTIPrintDraftingInformations> {
public:
    explicit Paper(double ratio) : ratio_(ratio) {}

    VQTPrintImage_var CreateSheetImage(bool) override
    {
        const VQTPrintImage_var image = Make<VQTPrint2DRepImage>(nullptr);
        image->SetSource(this);
        return image;
    }

    HRESULT EndPrinting() override
    {
        ++ends;
        return endResult;
    }

    std::optional<double> GetStrokeFontPrintRatio() const override { return ratio_; }

    int ends = 0;
    // A test can set this to a failure to see how the batch passes it on.
    HRESULT endResult = S_OK;

private:
    double ratio_;
};

class BatchPrint : public DrawingTest {
protected:
    BatchPrint()
    {
        for (const VQTISheet_var& each : sheets) {
            // The ratio is taken before the paper is added, so the sheets get 1.0, 2.0 and 3.0 and
            // a ratio tells which sheet it came from.
            Paper& paper =
                ReplaceInterface<VQTIPrintableDrafting, Paper>(each, 1.0 + static_cast<double>(papers.size()));
            // The replacement above covers one interface only. The other needs its own binding,
            // cast to that base, whose address within the Paper may differ.
            each->BindInterface(VQTIPrintDraftingInformations::ClassId(),
                                static_cast<VQTIPrintDraftingInformations*>(&paper));
            papers.push_back(&paper);
        }
        parameters.SetPrintDetailSheets(false);
    }

    /// The position of each image's sheet; 0 for no image.
    Numbers Print(const VQTRawCollint& numbers, const std::string& filter = {})
    {
        // Print leaves the batch open, so a test that wants the earlier layer and filter back must
        // call EndBatch itself.
        parameters.SetImageNumList(numbers);
        parameters.SetPrintFilterName(filter);
        const VQTIBatchPrintable::Images images = batch->CreateImages(&parameters);
        Numbers printed;
        for (const VQTPrintImage* image : images.value())
            printed.push_back(image ? sheets.Locate(image->GetSource()) : 0);
        return printed;
    }

    // Puts the current state into one text, such as "F:c on 7" for filter F with contents c on
    // layer 7.
    static std::string Current()
    {
        const VQTLayersFilter* const filter = VQTLayersFilter::GetCurrentFilter();
        const VQTLayer* const layer = VQTLayer::GetCurrentLayer();
        return (filter ? filter->GetName() + ':' + filter->GetContents() : "none") + " on " +
               (layer ? std::to_string(layer->GetNumber()) : "none");
    }

    // The sheets must exist before the constructor's body runs, which gives each a Paper. The
    // second is a detail sheet, so it yields no image while detail sheets are switched off.
    List<VQTISheet_var> sheets{sheet, AddSheet(SheetKind::Detail), AddSheet()};
    std::vector<Paper*> papers;
    VQTIBatchPrintable_var batch = document;
    VQTPrintVisuParameters parameters;
};

TEST_F(BatchPrint, SwitchesLayerAndFilterForTheTimeOfTheBatch)
{
    VQTLayer::Add(3);
    VQTLayer::SetCurrentLayer(3);
    VQTApplyFilter("Old", "3", document, VQTFilterChange::Switch);
    std::vector<VQTFilterChange> changes;
    // Registered after "Old" is applied, so only the changes made by the batch are recorded.
    AddCallback(batch, document, VQTFilterAppliedNotif::ClassName(), [&](const Event& event) {
        changes.push_back(dynamic_cast<VQTFilterAppliedNotif&>(*event.notification).change);
    });

    EXPECT_THAT(Print({-1}, "F|c|7"), ElementsAre(1, 0, 3));
    EXPECT_EQ(Current(), "F:c on 7");

    papers[0]->endResult = E_FAIL;
    EXPECT_EQ(batch->EndBatch(), E_FAIL);
    // One failing sheet does not stop the others: each paper is ended exactly once, even that of
    // the detail sheet without an image.
    EXPECT_THAT(papers, testing::Each(testing::Field(&Paper::ends, 1)));
    EXPECT_EQ(VQTPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.0);
    EXPECT_EQ(Current(), "Old:3 on 3");
    // The saved setting must be the user's layer 3 again, and layer 7, needed only by the batch,
    // must be gone from the list.
    EXPECT_EQ(ReadSetting("LayersAndFilters", "CurrentLayer", 0), 3);
    EXPECT_EQ(VQTLayer::GetLayers().Size(), 1);
    EXPECT_THAT(changes, ElementsAre(VQTFilterChange::Switch, VQTFilterChange::Restore));

    // The next batch starts without a filter, and must not bring back the one of this batch.
    VQTApplyFilter("", "", document, VQTFilterChange::Switch);
    Print({}, "||3");
    batch->EndBatch();
    EXPECT_EQ(Current(), "none on 3");
}

TEST_F(BatchPrint, ReadsOnlyTheFinishedPartsOfTheFilterText)
{
    // A name or contents count only when a bar closes them, and a later part only if the earlier
    // ones are there. "F" thus sets nothing, "F|c" sets a filter without contents, and "F||7"
    // ignores the 7. The layer is read up to the first letter, and a number too large for an int
    // gives 0.
    for (const auto& [text, current] : {std::pair{"F", "none on 0"},
                                        {"|c|7", "none on 0"},
                                        {"F|c", "F: on 0"},
                                        {"F||7", "F: on 0"},
                                        {"F|c| 12th", "F:c on 12"},
                                        {"F|c|99999999999", "F:c on 0"}}) {
        // No EndBatch comes between the passes, so each text must also replace what the previous
        // one left, such as layer 12 before the last.
        Print({}, text);
        EXPECT_EQ(Current(), current) << text;
    }
}

TEST_F(BatchPrint, MakesAnEntryPerRequestWithTheFirstSheetsStrokeRatio)
{
    EXPECT_THAT(Print({}), IsEmpty());
    EXPECT_EQ(VQTPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.0);
    // Repeated numbers give repeated entries, and 4 is beyond the last sheet. -1 means all sheets
    // only when it stands alone; in a longer list it is a request without an image.
    EXPECT_THAT(Print({3, 3, 4, -1}), ElementsAre(3, 3, 0, 0));
    // The ratio is that of the first sheet, 1.0, although only sheet 3, with 3.0, was printed.
    EXPECT_EQ(VQTPrintPropertiesManager::GetStrokeFontPrintRatio(), 1.0);
    drawing->SetCurrentSheet(sheets[3]);
    // -2 asks for the current sheet, and without one the entry remains but is empty.
    EXPECT_THAT(Print({-2}), ElementsAre(3));
    drawing->SetCurrentSheet(nullptr);
    EXPECT_THAT(Print({-2}), ElementsAre(0));
    EXPECT_FALSE(batch->CreateImages(nullptr));

    int count = 0;
    VQTUnicodeString name;
    EXPECT_EQ(batch->GetImageCount(count), S_OK);
    EXPECT_EQ(batch->GetImageName(count, name), S_OK);
    // Names count from 1 up to the image count; beyond that the call fails and leaves the earlier
    // name in place.
    EXPECT_EQ(batch->GetImageName(count + 1, name), E_FAIL);
    EXPECT_EQ(name, "Sheet.3");
}

} // namespace
