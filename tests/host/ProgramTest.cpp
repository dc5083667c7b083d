/*
 * Starts the drafting-host executable as a separate process and judges it from outside, by its
 * exit status, its two output streams and the files it leaves. Commands run in the temporary
 * folder of the test, where the streams go into the files output and errors. The next command
 * overwrites both, so a test has to read them before it starts another.
 */
#include "support/SessionTest.h"

#include <sys/wait.h>

using testing::HasSubstr;

namespace {

class Program : public SessionTest {
protected:
    Program() { SetVariable("VQTTemp", TemporaryPath()); }

    // Holds the text of the errors file as read right after the run, so it stays valid when later
    // commands overwrite that file.
    struct Outcome {
        int status;
        std::string errors;
    };

    /// Runs the host in the test's own folder.
    Outcome Run(const std::string& arguments)
    {
        // The link /proc/self/exe leads to the running test program on Linux. The host must
        // therefore lie in the same folder as the tests, while the working directory does not
        // matter.
        const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const int status = Shell("'" + (bin / "drafting-host").string() + "' " + arguments);
        return {status, Contents(TemporaryPath("errors"))};
    }

    // The change of folder comes first and is joined by &&, so the command does not run if the
    // folder cannot be entered, and both the redirections and relative names in the command refer
    // to that folder.
    int Shell(const std::string& command)
    {
        const int status =
            std::system(("cd '" + TemporaryPath().string() + "' && " + command + " >output 2>errors").c_str());
        // The result of std::system is a wait status, not the exit code: on Linux a command that
        // exits with 1 gives 256 here, which the macro turns back into 1.
        return WEXITSTATUS(status);
    }
};

TEST_F(Program, DemoWritesFilesThatOtherProgramsRead)
{
    const Outcome demo = Run("demo .");
    ASSERT_EQ(demo.status, 0) << demo.errors;
    EXPECT_EQ(demo.errors, "");

    // Each tool must accept the file and print the given text. At 25.4 dots per inch a pixel is
    // one millimetre, so the A3 sheet comes out of gs as 420 by 297.
    for (const auto& [command, expected] : std::vector<std::pair<std::string, std::string>>{
             {"rsvg-convert bracket.svg", "PNG"},
             {"gs -q -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r25.4 -dEPSCrop -sOutputFile=- bracket.ps", "420 297"},
             {"hp2xx -q -m pbm -f - bracket.gl2", "P6"},
             {"qpdf --check bracket.pdf", "No syntax or stream encoding errors"},
             {"pdfinfo bracket.pdf", "(A3)"},
             {"pdftotext bracket.pdf -", "Section A-A"},
             {"tiffinfo bracket.tif", "100, 100 pixels/inch"},
         }) {
        EXPECT_EQ(Shell(command), 0) << command;
        EXPECT_NE(Contents(TemporaryPath("output")).find(expected), std::string::npos) << command;
    }

    // The saved drawing, read back, must give the same SVG byte for byte. Comparing inside
    // EXPECT_TRUE keeps a failure from printing both files.
    EXPECT_EQ(Run("convert bracket.VQTDrawing again.svg").status, 0);
    EXPECT_TRUE(Contents(TemporaryPath("again.svg")) == Contents(TemporaryPath("bracket.svg")));
}

TEST_F(Program, DemoMakesItsFolder)
{
    const Outcome demo = Run("demo new/folder");
    ASSERT_EQ(demo.status, 0) << demo.errors;
    EXPECT_EQ(demo.errors, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(TemporaryPath("new/folder/bracket.VQTDrawing")));
    EXPECT_THAT(Contents(TemporaryPath("output")), HasSubstr("new/folder/bracket.pdf\n"));
}

TEST_F(Program, ReportsBadInputInOneLineAndLeavesEarlierFilesAlone)
{
    ASSERT_EQ(Run("demo .").status, 0);
    const std::string drawing = Contents(TemporaryPath("bracket.VQTDrawing"));
    const std::string link = "<to feature=\"";
    WriteFile(TemporaryPath("cut"), drawing.substr(0, drawing.size() / 2));
    // The digits go in front of the number in the first reference, so 12, for example, would
    // become 999912. The markup stays intact and only the target is wrong.
    WriteFile(TemporaryPath("dangling"), std::string(drawing).insert(drawing.find(link) + link.size(), "9999"));
    WriteFile(TemporaryPath("kept.svg"), "earlier");

    // The last case uses kept.svg as if it were a folder, which works only because it was written
    // as an ordinary file above.
    for (const auto& [arguments, reason] : std::vector<std::pair<std::string, std::string>>{
             {"convert missing kept.svg", "No such file"},
             {"convert cut kept.svg", "cut short"},
             {"convert dangling kept.svg", "which it does not hold"},
             {"convert bracket.pdf kept.svg", "not a document of this application"},
             {"convert bracket.VQTPart kept.svg", "is not a drawing"},
             {"convert bracket.VQTDrawing out.dxf", "no converter"},
             {"convert bracket.VQTDrawing nowhere/out.svg", "nowhere/out.svg"},
             {"demo kept.svg/inside", "Cannot make the folder kept.svg/inside: Not a directory."},
         }) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    // None of the failed conversions may have touched their target. The statuses differ by cause:
    // 1 for a failed job, 2 for incomplete arguments and 0 for a request for help.
    EXPECT_EQ(Contents(TemporaryPath("kept.svg")), "earlier");
    EXPECT_EQ(Run("convert").status, 2);
    EXPECT_EQ(Run("--help").status, 0);
}

} // namespace
