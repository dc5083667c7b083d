/*
 * Exports the populated drawing in many formats and checks where the files land, what they contain
 * and what they replace. ExportEveryFormat is the common path: it saves the drawing, runs the
 * converters and the scene exporter, and turns reported errors into failures. The tests then look
 * at the whole temporary folder, pass the files to other programs, or compare two exports. The
 * last test uses the writers one by one instead, because each is expected to refuse.
 */
#include "PopulatedDrawing.h"
#include "dialog/Notify.h"
#include "exchange/Conversion.h"
#include "exchange/LiteScene.h"
#include "print/PrintDevice.h"

#include <clocale>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The XML scene is not listed, because it has an exporter of its own and does not go through
// Export.
constexpr const char* kExtensions[] = {"svg", "pdf", "ps", "gl2", "cgm", "tif", "jpg", "catalog"};

class SafeExport : public PopulatedDrawing {
protected:
    /// Into a new folder, which is returned. A small sheet keeps the raster formats quick.
    fs::path ExportEveryFormat(const std::string& folderName)
    {
        const fs::path folder = TemporaryPath(folderName);
        // An existing folder is accepted too, and a second call with the same name then writes
        // over the files of the first.
        fs::create_directories(folder);
        for (const VQTIDftSheetFormat_var& format : vqt::Select<VQTIDftSheetFormat>(drawing->GetSheetList())) {
            format->SetFormat({"Small", {297.5, 120.25}, SheetOrientation::Landscape});
        }
        EXPECT_EQ(session.SaveAs(*document, folder / "D.VQTDrawing"), S_OK);
        for (const char* extension : kExtensions) Export((folder / "D").replace_extension(extension));
        const VQTIExportTypeManager_var liteScene = vqt::Make<VQTObject>("VQTDrawing_litescene");
        EXPECT_EQ(liteScene->ExportData(document.Get(), (folder / "D.xml").string()), S_OK);
        for (const VQTError& error : session.TakeErrors()) ADD_FAILURE() << error.GetNLSMessage();
        return folder;
    }

    // Searches the whole temporary folder and not just the target, so a file that landed elsewhere
    // in it is found. Folders themselves are left out.
    std::set<fs::path> Files()
    {
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(TemporaryPath())) {
            if (!entry.is_directory()) files.insert(entry.path());
        }
        return files;
    }

    void Run(const fs::path& folder, const std::string& command)
    {
        // The parentheses make the redirection cover a command of several parts, while its error
        // output stays visible. The folder is in single quotes and so must not contain one.
        const std::string line = "cd '" + folder.string() + "' && (" + command + ") >/dev/null";
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
    }

    /// Without what differs from one export to the next: dates, and the numbers of documents and of surfaces.
    static std::string LastingContents(const fs::path& file)
    {
        std::string contents = Contents(file);
        for (const std::string_view mark : {"CreationDate", "<document ", "surface"}) {
            for (std::size_t at = contents.find(mark); at != std::string::npos; at = contents.find(mark, at)) {
                contents.erase(at, contents.find_first_of(">&\n", at) - at);
            }
        }
        return contents;
    }
};

TEST_F(SafeExport, NamesCannotLeaveTheFolderOrBreakAFile)
{
    // Each name means something to one of the formats or tools: path steps, shell quoting, markup,
    // PostScript, control characters, printf directives, or letters beyond ASCII.
    const std::vector<std::string> names{
        "/../../up",
        "..\\..\\up",
        "..",
        "\"'`$(touch up)`",
        "]]></svg><!--&amp;",
        ") show (\\",
        "a\n%%EOF\r\t\x03PG;\x1b\x7f",
        "Größe ⌀ 図面 😀",
        "%s%n%999999d",
    };
    std::string all;
    for (const std::string& name : names) {
        const VQTISheet_var added = AddSheet();
        VQTIAlias_var(added)->SetAlias(name);
        VQTIAlias_var(AddGeneratedView())->SetAlias(name);
        VQTIAlias_var(AddDetail(VQTISheet_var(drawing->GetSheetList()[2])))->SetAlias(name);
        all += name;
    }
    // The first sheet gets all the names joined together, and the same string is also written as
    // text, so it passes through both the naming and the drawing of text.
    VQTIAlias_var(sheet)->SetAlias(all);
    Write(sheet->GetMainView(), all);

    const std::set<fs::path> before = Files();
    // Three folders deep, so that a name climbing two levels would still land where Files looks.
    const fs::path folder = ExportEveryFormat("far/down/target");
    std::size_t sheetFiles = 0;
    for (const fs::path& file : Files()) {
        EXPECT_TRUE(before.contains(file) || file.parent_path() == folder) << file;
        sheetFiles += file.extension() == ".pdf";
    }
    // Eleven: one for each of the nine sheets added above, and two more. Two sheets whose names
    // led to the same file would make the count fall short.
    EXPECT_EQ(sheetFiles, names.size() + 2);

    // Without the exit, the loop would report the last file's result alone. The leading ./ keeps a
    // file name from being taken for an option.
    Run(folder, R"(for file in ./*.pdf; do qpdf --check "$file" || exit; done)");
    Run(folder, "rsvg-convert D.svg");
    Run(folder, "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage D.ps");
    Run(folder, "hp2xx -q -m eps -f - D.gl2");
    Run(folder, "tiffinfo -D D.tif");
    // In HP-GL the character 3 ends a label, so the rest of this name would be run as commands if
    // it were written as it stands.
    EXPECT_THAT(Contents(folder / "D.gl2"), testing::Not(testing::HasSubstr("\x03PG;\x1b")));

    const VQTLightXmlElement product = VQTLightXmlParser::Parse(Contents(folder / "D.xml")).value().children.at(0);
    const std::string& data = product.children.back().children.at(0).children.at(0).value;
    // The drawing's tree is encoded inside the product's XML. It is decoded and parsed again,
    // which fails if a name has broken the markup inside.
    const std::string tree = VQTBinaryXmlCodec::Decode(data, "http://example.org/xsd/LITESCENE/Drawing").value();
    EXPECT_EQ(VQTLightXmlParser::Parse(tree).value().children.size(), names.size() + 1);

    VQTDocument_var catalogue;
    EXPECT_TRUE(SUCCEEDED(session.Open(folder / "D.catalog", catalogue)));
    CloseDrawings();
    ASSERT_TRUE(Open(folder / "D.VQTDrawing"));
    EXPECT_EQ(AliasOf(sheet), all);
}

TEST_F(SafeExport, ADecimalCommaChangesNoFile)
{
    // A fractional scale, like the fractional sheet size, puts decimals into the files, where a
    // comma could show.
    VQTIView_var(sheet->GetViewList()[3])->GetMakeUp()->SetScale(0.75);
    const fs::path plain = ExportEveryFormat("plain");
    CloseDrawings();

    UseDecimalComma();
    ASSERT_TRUE(Open(plain / "D.VQTDrawing"));
    const fs::path comma = ExportEveryFormat("exported");
    // Asked after the export: had something reset the locale on the way, the files would be equal
    // without proving anything.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(plain), {})) {
        // Compared inside EXPECT_TRUE, so that a difference does not print whole files, some of
        // them binary.
        EXPECT_TRUE(LastingContents(file) == LastingContents(comma / file.filename())) << file.filename();
    }
}

TEST_F(SafeExport, EveryWriterKeepsThePrivateModeOfTheFileThatItReplaces)
{
    const fs::path folder = ExportEveryFormat("kept");
    const std::set<fs::path> written = Files();
    // Covers all files in the temporary folder, including those that the fixture saved before the
    // export.
    for (const fs::path& file : written) ASSERT_EQ(chmod(file.c_str(), 0600), 0) << file;
    CloseDrawings();
    ASSERT_TRUE(Open(folder / "D.VQTDrawing"));

    vqt::QueueAnswer(vqt::Answer::Yes); // to writing over the files of the sheets
    ExportEveryFormat("kept");
    // The second export must leave the same set of files, with no temporary file left behind and
    // none under a new name.
    EXPECT_EQ(Files(), written);
    for (const fs::path& file : written) {
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0) << file;
        // The mask drops the file type and keeps the permission bits along with the set-ID and
        // sticky bits; 0600 lets the owner alone read and write.
        EXPECT_EQ(status.st_mode & 07777, 0600) << file.filename();
    }
}

TEST_F(SafeExport, NoWriterReplacesTheFileOfAnOpenDocument)
{
    enum class Road { Converter, SceneExporter, Printer };
    struct Writer {
        Road road;
        // The name given to the writer. It differs from the written one where the writer makes a
        // file for each sheet or where a link leads elsewhere.
        std::string target;
        /// The file that the writer would write, which another document has.
        std::string written;
        bool allSheetsInOneFile = false;
    };
    using enum Road;
    const std::vector<Writer> writers{
        {Converter, "P.svg", "P.svg"},
        {Converter, "P.ps", "P.ps"},
        {Converter, "P.gl2", "P.gl2"},
        {Converter, "P.cgm", "P.cgm"},
        {Converter, "P.jpg", "P.jpg"},
        {Converter, "P.tif", "P.tif"},
        {Converter, "P.pdf", "P_Sheet_2.pdf"},
        {Converter, "P.pdf", "P.pdf", true},
        {Converter, "P.catalog", "P.catalog"},
        {Converter, "link.svg", "P.svg"}, // through a link, to the file that it leads to
        {SceneExporter, "P.xml", "P.xml"},
        {Printer, "P.pdf", "P.pdf"},
    };
    for (const VQTIDftSheetFormat_var& format : vqt::Select<VQTIDftSheetFormat>(drawing->GetSheetList()))
        format->SetFormat({"Small", {297.5, 120.25}, SheetOrientation::Landscape});
    VQTDocument& other = *vqt::DocumentOf(NewBlock("Other"));
    const fs::path folder = TemporaryPath("open");
    fs::create_directories(folder);
    ASSERT_EQ(session.SaveAs(*document, folder / "D.VQTDrawing"), S_OK);

    for (const auto& [road, exported, written, allSheetsInOneFile] : writers) {
        SCOPED_TRACE(exported + " onto " + written);
        const fs::path file = folder / written;
        // The other document moves on to the file of each row in turn, so the writer meets a file
        // that is open at that moment.
        ASSERT_EQ(session.SaveAs(other, file), S_OK);
        const std::string saved = Contents(file);
        const std::string reason = "another open document, " + other.DisplayName() + ", has this file";
        const fs::path target = folder / exported;
        // The link holds a bare file name, which is resolved in the link's own folder: link.svg
        // leads to the P.svg beside it.
        if (exported != written && !fs::is_symlink(target)) fs::create_symlink(written, target);
        VQTIPublishSettingAtt_var(GetVQTPublishSettingCtrl())->SetAllSheetsInOneFile(allSheetsInOneFile);
        if (written.starts_with("P_")) vqt::QueueAnswer(vqt::Answer::Yes); // to writing over the files of the sheets

        if (road == SceneExporter) {
            const VQTIExportTypeManager_var liteScene = vqt::Make<VQTObject>("VQTDrawing_litescene");
            // The three roads refuse differently: the exporter returns E_FAIL, the printer returns
            // false, and the converter is judged by the errors and the log below.
            EXPECT_EQ(liteScene->ExportData(document.Get(), target.string()), E_FAIL);
        } else if (road == Printer) {
            EXPECT_FALSE(VQTPrinterDevice(std::nullopt, target).Print(sheet, VQTPrintParameters()));
        } else {
            Export(target);
        }
        std::vector<std::string> errors;
        for (const VQTError& error : session.TakeErrors()) errors.push_back(error.GetNLSMessage());
        // The catalogue reports its refusal as a session error with the full message. The other
        // writers must leave no session error and give the reason in the log.
        if (exported.ends_with(".catalog")) {
            EXPECT_THAT(errors, testing::ElementsAre("Cannot save " + target.string() + ": " + reason + '.'));
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
            EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr(": " + reason)));
        }
        EXPECT_TRUE(Contents(file) == saved) << "The open document's file was written.";
        // Drops the boxes and log entries of this row, so that the next one cannot pass on an old
        // message.
        DismissMessages();
    }
}

} // namespace
