/*
 * Converts a drawing through the document's data object and checks what comes out: print jobs,
 * files in the temporary folder, log lines, boxes shown to the user, and a catalogue that is
 * opened again. Convert takes the format from its first argument and the file from its second, and
 * the two need not agree. Tests that loop take away the jobs or files of one pass before the next
 * begins, since leftovers would be counted there.
 */
#include "dialog/Notify.h"
#include "exchange/Catalog.h"
#include "exchange/Conversion.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "print/PrintDevice.h"
#include "support/DrawingTest.h"

#include <set>

namespace {

using Names = std::set<std::string>;

class SaveAs : public DrawingTest {
protected:
    // Converters log an error for a sheet without a size, so the first sheet gets one before a
    // test starts.
    SaveAs() { GiveFormat(sheet); }

    void Convert(const std::string& extension, const std::string& name)
    {
        const VQTSaveAsTarget target{TemporaryPath(name)};
        VQTIDataObject_var(document)->ConvertTo(extension, &target);
    }

    /// Names the first sheet, and adds one for each further name.
    void NameSheets(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            // Addresses are compared, not texts. In {"A", "A", "A_1"} the second "A" equals the
            // first but must still get a sheet of its own.
            const VQTISheet_var named = &name == &names.front() ? sheet : AddSheet();
            GiveFormat(named);
            VQTIAlias_var(named)->SetAlias(name);
        }
    }

    Names TakeFiles()
    {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(TemporaryPath()))
            names.insert(entry.path().filename());
        // Deletion waits for a loop of its own, because it is unspecified whether a directory
        // iterator notices files that are removed while it runs.
        for (const std::string& name : names) std::filesystem::remove(TemporaryPath(name));
        return names;
    }
};

TEST_F(SaveAs, OffersTheFormatsThatTheSessionCanWrite)
{
    using Formats = VQTListValVQTUnicodeString;
    const VQTIDataObject_var data = document;
    EXPECT_EQ(data->GetFormats(),
              (Formats{"dxf", "dwg", "cgm", "svg", "gl2", "ps", "catalog", "pdf", "tif", "jpg", "ig2"}));
    EXPECT_TRUE(data->SelectFormat("kdf"));
    EXPECT_FALSE(data->SelectFormat("JPG"));

    SetVariable("DRW_KDFTOMk2");
    // Lists count from 1, so 6 is the place right after "gl2". When the session scale changes
    // below, kdf disappears together with the print formats.
    EXPECT_EQ(data->GetFormats().Locate("kdf"), 6);
    VQTGMKSessionScale::SetSessionScale(10);
    EXPECT_EQ(data->GetFormats(), (Formats{"dxf", "dwg", "catalog", "ig2"}));
}

TEST_F(SaveAs, PrintsTheCurrentSheetAtItsTrueSize)
{
    AddGeneratedView();
    for (const auto& [extension, format, profile] :
         std::vector<std::tuple<std::string, std::string, vqt::PrintProfile>>{
             {"cgm", "CGM", "V3"},
             {"gl2", "HPGL2", {}},
             {"ps", "EPS", {}},
             {"svg", "SVG", {}},
             {"pdf", "PDF", {}},
             {"jpg", "RASTER", VQTPrintRasterProfile{100, "JPEG"}},
             {"tif", "RASTER", VQTPrintRasterProfile{100, "TIFF"}},
         }) {
        SCOPED_TRACE(extension);
        Convert(extension, "out");
        const vqt::PrintJob job = vqt::TakePrintJobs().at(0);
        EXPECT_EQ(job.format, format);
        EXPECT_EQ(job.profile, profile);
        ASSERT_EQ(job.pages.size(), 1U);
        EXPECT_EQ(job.pages[0].parameters.GetCurrentForm(), (VQTPrintForm{420, 297}));
        EXPECT_EQ(job.pages[0].parameters.GetMargins(), VQTPrintParameters::Margins{});
        EXPECT_EQ(TakeFiles(), Names{"out"});
    }
    Convert("dxf", "out");
    EXPECT_EQ(TakeFiles(), Names{});
}

TEST_F(SaveAs, LogsASheetWithoutSizeInEachConvertersWords)
{
    // The new sheet gets no format and becomes the current one, while the first keeps its size.
    // That is why the PDF converter, which treats the sheets one by one, logs an error and still
    // leaves a file. The tif conversion adds no line to the log.
    drawing->SetCurrentSheet(AddSheet());
    for (const char* extension : {"cgm", "ps", "tif", "pdf"}) Convert(extension, "D.pdf");
    VQTIConvert_var(vqt::Make<VQTObject>("svg"))->Transcript(document, nullptr);
    ExpectLog({">>> FATAL ERROR in VQTDrwSaveAsCGM::Transcript - The sheet size could not be retrieved.\n",
               "VQTDrwSaveAsPostScript::Transcript - No Size available for sheet.\n",
               "VQTDrwSaveAsPDF::Transcript - No sheet size.\n",
               ">> INVALID ARGUMENTS in VQTDrwSaveAsSVG::Transcript.\n"});
    EXPECT_EQ(TakeFiles(), Names{"D_Sheet_1.pdf"});
}

TEST_F(SaveAs, PutsAllSheetsInOneFileWhenThePublishSettingsAskForIt)
{
    NameSheets({"1", "2", "3"});
    drawing->SetCurrentSheet(VQTISheet_var(drawing->GetSheetList()[2]));
    const VQTIPublishSettingAtt_var settings = GetVQTPublishSettingCtrl();
    settings->SetAllSheetsInOneFile(true);

    for (const auto& [extension, currentFirst, expected] :
         {std::tuple{"pdf", true, "213"}, {"ps", true, "213"}, {"cgm", false, "123"}}) {
        settings->SetCurrentSheetFirst(currentFirst);
        Convert(extension, "D");
        // Pages are strung together across jobs, so the check holds whether the sheets come as
        // pages of one job or as jobs of their own. With sheet 2 current and put first, the result
        // reads "213".
        std::string order;
        for (const vqt::PrintJob& job : vqt::TakePrintJobs()) {
            for (const auto& page : job.pages) order += AliasOf(page.source.Get());
        }
        EXPECT_EQ(order, expected);
        EXPECT_EQ(TakeFiles(), Names{"D"});
    }
}

TEST_F(SaveAs, GivesEverySheetAPdfFileOfItsOwn)
{
    // Characters such as dots, spaces, slashes and quotes turn into underscores, and a file name
    // already taken gets a number: "A.1" and "A 1" both become "A_1", so the second file ends in
    // "A_1_1". An empty name counts as one underscore, which after the separator gives "D__".
    for (const auto& [sheets, target, files] : std::vector<std::tuple<std::vector<std::string>, std::string, Names>>{
             {{"A", "B"}, "D.PDF", {"D_A.PDF", "D_B.PDF"}},
             {{"A", "B"}, "D", {"D_A.pdf", "D_B.pdf"}},
             {{"A.1", "A 1"}, "D.pdf", {"D_A_1.pdf", "D_A_1_1.pdf"}},
             {{"A", "A", "A_1"}, "D.pdf", {"D_A.pdf", "D_A_1.pdf", "D_A_1_1.pdf"}},
             {{"../<\"é\">", ""}, "D.pdf", {"D______é__.pdf", "D__.pdf"}},
         }) {
        // NameSheets expects a drawing with a single sheet, a state that the deletion at the end
        // of the pass restores.
        NameSheets(sheets);
        Convert("pdf", target);
        EXPECT_EQ(TakeFiles(), files);
        while (drawing->GetSheetList().Size() > 1) VQTDftModelToolbox::DeleteSpec(drawing->GetSheetList()[2]);
    }
}

TEST_F(SaveAs, NumbersThePdfFilesOfSheetsThatHaveNoName)
{
    NameSheets({"A", "B"});
    for (const VQTISpecObject_var& each : drawing->GetSheetList()) HideInterface<VQTIAlias>(each);
    Convert("pdf", "D.pdf");
    EXPECT_EQ(TakeFiles(), (Names{"D.pdf", "D_1.pdf"}));
}

TEST_F(SaveAs, AsksOnceBeforeReplacingThePdfFilesOfSheets)
{
    NameSheets({"1", "2", "3"});
    // Two files stand in the way, yet one box is shown. No leaves a single job, and Yes gives one
    // for each of the three sheets. The earlier files are written anew in each pass because
    // TakeFiles has removed them.
    for (const auto& [answer, written] : {std::pair{vqt::Answer::No, 1U}, {vqt::Answer::Yes, 3U}}) {
        WriteFile(TemporaryPath("D_2.pdf"), "earlier");
        WriteFile(TemporaryPath("D_3.pdf"), "earlier");
        vqt::QueueAnswer(answer);
        Convert("pdf", "D.pdf");
        EXPECT_EQ(vqt::TakePrintJobs().size(), written);
        EXPECT_EQ(vqt::TakeShownBoxes().size(), 1U);
        TakeFiles();
    }
}

TEST_F(SaveAs, CataloguesTheComponentsOfASavedDrawing)
{
    const VQTISheet_var bolts = AddSheet(SheetKind::Detail);
    // This second detail sheet stays without components, and so must not appear as a chapter.
    AddSheet(SheetKind::Detail);
    VQTIAlias_var(drawing)->SetAlias("Lib");
    VQTIAlias_var(bolts)->SetAlias("Bolts");
    for (const char* name : {"M6", "M8"}) VQTIAlias_var(AddDetail(bolts))->SetAlias(name);

    Convert("catalog", "Lib.catalog");
    EXPECT_EQ(session.TakeErrors().at(0).GetId(), 9999);
    EXPECT_EQ(TakeFiles(), Names{});

    SaveAndReopen();
    Convert("catalog", "Lib.catalog");
    // Writing the catalogue must not leave it open in the session, so the drawing is still the one
    // document here.
    EXPECT_EQ(session.ListDocuments().Size(), 1);
    VQTDocument_var catalog;
    ASSERT_EQ(session.Open(TemporaryPath("Lib.catalog"), catalog), S_OK);

    const VQTICatalogChapter_var mainChapter = VQTICatalogChapterFactory_var(catalog->GetRoot())->GetMainChapter();
    EXPECT_EQ(AliasOf(mainChapter), "Lib");
    ASSERT_EQ(mainChapter->GetDescriptions().Size(), 1);
    EXPECT_EQ(mainChapter->GetDescriptions()[1]->GetKeywordValue("Name"), "Bolts");
    const auto components = VQTICatalogChapter_var(mainChapter->GetDescriptions()[1]->GetObject())->GetDescriptions();
    ASSERT_EQ(components.Size(), 2);
    EXPECT_EQ(components[2]->GetName(), "M8");
    EXPECT_EQ(AliasOf(components[2]->GetObject()), "M8");
    EXPECT_EQ(components[2]->GetPreview().value().width, 650);
}

} // namespace
