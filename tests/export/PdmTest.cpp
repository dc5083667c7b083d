/*
 * Runs a drawing's PDM functions in an editor session: loading a stored context, listing the
 * documents the drawing points to, and bringing a component's local copy in step with its
 * original. A test double for the vault is connected before a test body runs and records the
 * contexts it is asked to recover. Helpers put blocks and library drawings into real files in the
 * temporary folder, and others read the list back through the integration interface. What is
 * saved, moved or removed, and in which order, decides the expected paths and time stamps.
 */
#include "VQTDftPDMContextMgr.h"
#include "dialog/Notify.h"
#include "drafting/DittoServices.h"
#include "drafting/EditorToolboxes.h"
#include "exchange/ExternalLinks.h"
#include "exchange/PdmIntegration.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

namespace {

// Takes the place of a PDM system. RecoverContext succeeds whatever it is given and keeps the
// context, so a test can tell both what was asked and whether the vault was reached at all.
struct Vault final : vqt::Implements<VQTIPDMVault> {
    HRESULT RecoverContext(VQTDocument&, const VQTUnicodeString& context) override
    {
        recovered.push_back(context);
        return S_OK;
    }

    std::vector<std::string> recovered;
};

class Pdm : public EditorTest {
protected:
    // The initialiser of the vault member runs before this body, so Connect receives a finished
    // object.
    Pdm() { VQTPDMContextManagement::Connect(vault); }

    // Saves the document that holds the element under its display name in the temporary folder,
    // and hands that document back so that a caller can go on to its path. A failed save is
    // reported without ending the test.
    VQTDocument* Saved(const IUnknown* element)
    {
        VQTDocument* const holder = vqt::DocumentOf(element);
        EXPECT_EQ(session.SaveAs(*holder, TemporaryPath(holder->DisplayName())), S_OK);
        return holder;
    }

    /// A component with one line, in a saved drawing of its own.
    VQTI2DDetail_var NewLibraryComponent()
    {
        const VQTIDrawing_var library = vqt::DrawingOf(session.New("VQTDrawing", "L.VQTDrawing"));
        const VQTIDftViewMakeUp_var makeUp =
            VQTIDrwFactory_var(VQTISpecObject_var(library)->GetFeatContainer())->CreateDetail();
        library->GetCurrentSheet()->AddView(makeUp);
        VQTISketch_var(makeUp->GetView())->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
        Saved(library);
        return makeUp->GetView();
    }

    VQTI2DDitto_var Instantiate(VQTI2DDetail* detail)
    {
        VQTI2DDitto_var ditto;
        EXPECT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(sheet->GetMainView()), detail, ditto), S_OK);
        return ditto;
    }

    // Keeps order and repeats: "L.VQTDrawing" is answered as "L", and a source that is listed
    // twice shows up twice.
    std::vector<std::string> PointedFiles() const
    {
        std::vector<std::string> stems;
        for (const std::filesystem::path& file : PointedPaths()) stems.push_back(file.stem());
        return stems;
    }

    std::vector<std::filesystem::path> PointedPaths() const
    {
        const VQTIPDMDocumentIntegration1_var integration = document;
        int count = 0;
        EXPECT_EQ(integration->GetPointedDocumentCount(count), S_OK);
        std::vector<std::filesystem::path> files;
        // The name and the id come from one call and the stamp from another, both by the same
        // zero-based index. Comparing the stamp with the one computed from the id shows that the
        // two have not slipped against each other.
        for (int index = 0; index < count; ++index) {
            VQTUnicodeString name;
            VQTIDocId_var id;
            VQTTime stamp = 0;
            EXPECT_EQ(integration->GetPointedDocId(index, name, id), S_OK);
            EXPECT_EQ(integration->GetPointedDocTimeStamp(index, stamp), S_OK);
            EXPECT_EQ(name, "VQTDrawing");
            EXPECT_EQ(stamp, VQTDfsTimeServices::GetTimeStampFromDocID(id));
            files.push_back(id->GetFile());
        }
        return files;
    }

    vqt::Ref<Vault> vault = vqt::Make<Vault>();
};

TEST_F(Pdm, LoadsTheContextAndRefreshesTheGeneratedViews)
{
    const VQTIDrwResult_var view = AddGeneratedView();
    AddDrawnView();
    const VQTIDrwResult_var second = AddGeneratedView();
    // The recorders start after the views are made, so that events from making them are not
    // counted.
    const EventRecorder events;
    const EventRecorder redraws(VQTFrmLayout::GetCurrentLayout(), VQTDfuSpecsTreeToolbox::RedrawEvent());
    Start("VQTDrwLoadPDMContextHdr");
    const std::vector<vqt::ShownBox> boxes = vqt::TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].name, "Error");
    EXPECT_EQ(boxes[0].style, VQTDlgStyle{0x4000200});
    EXPECT_EQ(redraws.Count(), 0);
    EXPECT_TRUE(events.SendersOf().IsEmpty());

    VQTPDMContextManagement::StoreContext(*document, "Gearbox");
    Start("VQTDrwLoadPDMContextHdr");
    EXPECT_THAT(vault->recovered, testing::ElementsAre("Gearbox"));
    EXPECT_EQ(events.SendersOf(), (VQTListValVQTBaseUnknown_var{view->GetResult(), second->GetResult()}));
    EXPECT_EQ(redraws.Count(), 1);
    EXPECT_TRUE(vqt::TakeShownBoxes().empty());
}

TEST_F(Pdm, RecoversTheSessionOnlyForLinksIntoTheVault)
{
    // Compared exactly because S_FALSE is a success code too: it marks a drawing without a
    // generated view, while S_OK marks one whose links needed no vault.
    EXPECT_EQ(VQTDftPDMContextMgr::LoadPDMData(document), S_FALSE);
    AddGeneratedView();
    EXPECT_EQ(VQTDftPDMContextMgr::LoadPDMData(document), S_OK);

    VQTIPDMPersistency_var(vqt::DocumentOf(Block()))->SetVaultMode(VQTIPDMPersistency::VaultMode::InVault);
    EXPECT_EQ(VQTDftPDMContextMgr::LoadPDMData(document), E_FAIL);
    VQTPDMContextManagement::StoreContext(*document, "Gearbox");
    EXPECT_EQ(VQTDftPDMContextMgr::LoadPDMData(document), S_OK);
    EXPECT_EQ(vault->recovered.size(), 1U);

    session.Remove(*vqt::DocumentOf(Block()));
    EXPECT_EQ(VQTDftPDMContextMgr::LoadPDMData(document), E_FAIL);
    int count = 0;
    EXPECT_EQ(VQTIPDMDocumentIntegration1_var(document)->GetPointedDocumentCount(count), E_UNEXPECTED);
}

TEST_F(Pdm, ListsEachSourceOnceAndThenTheOriginalsOfComponents)
{
    Saved(Block());
    const VQTIView_var first = AddGeneratedView();
    AddGeneratedView();
    Instantiate(NewLibraryComponent());
    EXPECT_THAT(PointedFiles(), testing::ElementsAre("Block", "L"));

    // Links that cannot be compared must not hide the sources of later views.
    HideInterface<VQTIDftGenViewLinks>(VQTIDftView_var(first)->GetGenView()->GetLinks());
    // The links of the first view can no longer be matched with those of the second, so Block
    // comes twice, while L still ends the list.
    EXPECT_THAT(PointedFiles(), testing::ElementsAre("Block", "Block", "L"));
}

TEST_F(Pdm, LeavesOutADocumentWithoutTimeStampAndKeepsTheOthersInStep)
{
    const VQTIPrtPart_var third = NewBlock("Third");
    Saved(Block());
    // Five hours apart, the stamps of Block and Third differ clearly, so PointedPaths would notice
    // a stamp taken from the wrong place. The view links to Block, NeverSaved and Third in that
    // order. The second has no file, hence index 1 must answer Third for both the id and the
    // stamp.
    std::filesystem::last_write_time(Saved(third)->GetPath(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
    const VQTIGenerSpec_var view = AddGeneratedView();
    view->AddLink(NewBlock("NeverSaved"));
    view->AddLink(third);
    EXPECT_THAT(PointedFiles(), testing::ElementsAre("Block", "Third"));
}

TEST_F(Pdm, NamesTheFileThatAComponentsOriginalWasSavedToAsTheDrawingDoes)
{
    const VQTI2DDetail_var original = NewLibraryComponent();
    const VQTI2DDitto_var ditto = Instantiate(original);
    std::filesystem::create_directories(TemporaryPath("moved"));
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(original), TemporaryPath("moved/L.VQTDrawing")), S_OK);
    session.Remove(*vqt::DocumentOf(original));

    // The order of the passes matters, since the old file is deleted in the second and not
    // restored. In the first both files exist, and the new place must win although the instance
    // was made while the original was in the old one.
    for (const bool oldFileKept : {true, false}) {
        if (!oldFileKept) std::filesystem::remove(TemporaryPath("L.VQTDrawing"));
        EXPECT_THAT(PointedPaths(), testing::ElementsAre(TemporaryPath("moved/L.VQTDrawing"))) << oldFileKept;
        VQTString named;
        EXPECT_EQ(VQTIExternalLink_var(ditto)->GetPointedDocumentName(named), S_OK);
        EXPECT_EQ(named, TemporaryPath("moved/L.VQTDrawing"));
    }

    // A file that holds another document names no original, as a missing one does.
    ASSERT_EQ(session.SaveAs(*session.New("VQTDrawing", "Other"), TemporaryPath("moved/L.VQTDrawing")), S_OK);
    EXPECT_THAT(PointedPaths(), testing::IsEmpty());
}

TEST_F(Pdm, SynchronisesAComponentWithItsOriginal)
{
    const VQTI2DDetail_var original = NewLibraryComponent();
    const VQTI2DDitto_var ditto = Instantiate(original);
    const VQTISynchronize_var synchronize = ditto;
    const auto status = [&] {
        SynchronizationStatus answer{};
        synchronize->GetSynchronizationStatus(answer);
        return answer;
    };
    VQTUnicodeString text;
    EXPECT_EQ(VQTIExternalLink_var(ditto)->GetLinkType(text), S_OK);
    EXPECT_EQ(text, "MML");
    EXPECT_EQ(VQTIExternalLink_var(ditto)->GetPointedDocumentName(text), S_OK);
    EXPECT_EQ(text, TemporaryPath("L.VQTDrawing"));
    LinkStatus linkStatus{};
    EXPECT_EQ(VQTIExternalLink_var(ditto)->GetLinkStatus(linkStatus), S_OK);
    EXPECT_EQ(static_cast<int>(linkStatus), 2);
    // An instance of a detail in the same drawing has no external original. The variable still
    // holds 2 from the call before, so the zero checked next must have been written by this
    // failing call.
    EXPECT_EQ(VQTIExternalLink_var(Instantiate(AddDetail()))->GetLinkStatus(linkStatus), E_FAIL);
    EXPECT_EQ(static_cast<int>(linkStatus), 0);
    EXPECT_EQ(status(), SynchronizationStatus::InStep);

    // Changes the original alone: it now has two curves and the copy in the drawing still one,
    // until Synchronize brings the copy up to date.
    VQTISketch_var(original)->AddGeometry(vqt::Arc2D{{0, 0}, 3});
    EXPECT_EQ(status(), SynchronizationStatus::OutOfStep);
    EXPECT_EQ(synchronize->Synchronize(), S_OK);
    EXPECT_EQ(status(), SynchronizationStatus::InStep);

    VQTListValVQTBaseUnknown_var links;
    VQTIExternalLinks_var(VQTISpecObject_var(drawing)->GetFeatContainer())->GetExternalLinks(links);
    EXPECT_EQ(links, VQTListValVQTBaseUnknown_var{ditto->GetDetail()});

    session.Remove(*vqt::DocumentOf(original));
    std::filesystem::remove(TemporaryPath("L.VQTDrawing"));
    EXPECT_EQ(status(), SynchronizationStatus::Unknown);
    EXPECT_EQ(synchronize->Synchronize(), E_FAIL);
    EXPECT_EQ(VQTISketch_var(ditto->GetDetail())->GetComponents<VQTI2DCurve>().Size(), 2);
}

TEST_F(Pdm, RefreshesTheInstancesBeforeASynchronisationAndCompletesThemAfterIt)
{
    const VQTI2DDetail_var original = NewLibraryComponent();
    const VQTI2DDitto_var ditto = Instantiate(original);
    const auto curves = [&] { return VQTISketch_var(ditto->GetDetail())->GetComponents<VQTI2DCurve>(); };
    // Only the refresh that follows a synchronisation gives an instance its copies of the modifiable elements.
    VQTDfsDittoServices::BecomeModifiable(curves()[1], 0);
    VQTDfsDittoServices::BecomeModifiable(VQTISketch_var(original)->AddGeometry(vqt::Arc2D{{0, 0}, 3}), 0);

    std::vector<std::pair<int, int>> curvesAndCopies;
    const EventRecorder subscriber;
    vqt::AddCallback(&subscriber, vqt::ModelEventPublisher(), vqt::kModelEvent, [&](const vqt::Event& event) {
        if (ditto != event.sender || !VQTDfsDittoServices::IsInsideRefreshDittosVisu()) return;
        const int copies = VQTIDescendants_var(ditto)->GetAllChildren(VQTI2DCurve::ClassId()).Size();
        curvesAndCopies.emplace_back(curves().Size(), copies);
    });
    EXPECT_EQ(VQTISynchronize_var(ditto)->Synchronize(), S_OK);
    // At the first refresh the local component has its one line, and the instance has no copy
    // although that line is modifiable. At the second the component has the line and the arc, and
    // the instance one copy. Leaving out either refresh would shorten the list.
    EXPECT_THAT(curvesAndCopies, testing::ElementsAre(std::pair(1, 0), std::pair(2, 1)));
}

} // namespace
