/*
 * Surrounds a test with a session, a log check and a private folder, and undoes what the test
 * changed in its process. The helpers note their changes in the fixture's private members, from
 * which the destructor restores variables and locale and removes the folder. Two further helpers
 * run test code in another process, one started anew and one forked, and report its failure in
 * this one.
 */
#include "support/SessionTest.h"

#include "runtime/Files.h"
#include "runtime/Library.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kFreshProcessMark = "TEST_IN_FRESH_PROCESS";

// The initialiser is there for its effect: the module is loaded during static initialisation,
// before the tests run.
[[maybe_unused]] const bool kModuleLoaded = vqt::LoadModule("VQTRiredareVI");

} // namespace

// The members of derived fixtures are gone by now, so nothing of theirs holds on to the session.
SessionTest::~SessionTest()
{
    // The session ends before the log is taken, so entries written while it closes down count as
    // well.
    vqt::EndSession();
    EXPECT_THAT(TakeLog(), testing::IsEmpty()) << "The system log holds entries that the test did not expect.";

    if (restoreLocale_) std::locale::global(std::locale::classic());
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    for (const auto& [name, value] : earlierVariables_) {
        // No earlier value means that the variable did not exist, so it is removed rather than set
        // to an empty text.
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
}

std::vector<std::string> SessionTest::TakeLog()
{
    std::vector<std::string> texts;
    for (vqt::LogEntry& entry : vqt::TakeSystemLog()) texts.push_back(std::move(entry.text));
    return texts;
}

void SessionTest::ExpectLog(const std::vector<std::string>& fragments)
{
    std::vector<testing::Matcher<std::string>> matchers;
    for (const std::string& fragment : fragments) matchers.push_back(testing::HasSubstr(fragment));
    // Number and order must both agree: entry i has to contain fragment i, and an empty list
    // expects an empty log.
    EXPECT_THAT(TakeLog(), testing::ElementsAreArray(matchers));
}

std::filesystem::path SessionTest::TemporaryPath(const std::string& name)
{
    if (folder_.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "drafting-test-XXXXXX";
        // `mkdtemp` writes the final name into the buffer it is given, so the pattern must be a
        // modifiable string.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
        folder_ = pattern;
    }
    return name.empty() ? folder_ : folder_ / name;
}

std::string SessionTest::Contents(const std::filesystem::path& file)
{
    std::error_code error;
    std::optional<std::string> contents = vqt::ReadFile(file, error);
    EXPECT_FALSE(error) << file << ": " << error.message();
    return contents.value_or("");
}

void SessionTest::WriteFile(const std::filesystem::path& file, const std::string& contents)
{
    EXPECT_FALSE(vqt::WriteFileAtomically(file, contents)) << file;
}

void SessionTest::SetVariable(const std::string& name, const std::string& value)
{
    const char* const earlier = std::getenv(name.c_str());
    // `try_emplace` keeps the first note. When a test sets a variable twice, the value from before
    // the test is still the one restored.
    earlierVariables_.try_emplace(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

void SessionTest::UseDecimalComma()
{
    const std::filesystem::path folder = TemporaryPath();
    const std::string make = "cd '" + folder.string() + "' && localedef -i de_DE -f ISO-8859-1 ./comma >/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    // `setlocale` below finds the freshly built locale through this variable, so it has to be set
    // first.
    SetVariable("LOCPATH", folder);

    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Set before the locale changes, so the destructor restores it even if an assertion below
    // fails.
    restoreLocale_ = true;
    // A locale made with an added facet has no name, so installing it leaves the C library as it
    // was. Hence the separate `setlocale`.
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    ASSERT_TRUE(std::setlocale(LC_ALL, "comma"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
}

bool SessionTest::InFreshProcess(const std::vector<std::string>& variables)
{
    std::string assignments;
    for (const std::string& variable : variables) assignments += " '" + variable + "'";
    // The mark tells apart the processes of a test that asks for several.
    const std::string mark = std::to_string(vqt::HashText(assignments));
    // In a started process this returns before the command below, so it starts no further ones. It
    // is true just for the call whose variables match the mark.
    if (const char* const given = std::getenv(kFreshProcessMark)) return given == mark;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "env " + std::string(kFreshProcessMark) + '=' + mark + assignments + " '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_brief=1 '--gtest_filter=" + test.test_suite_name() + '.' + test.name() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return false;
}

void SessionTest::InForkedProcess(const std::function<void()>& body)
{
    // Output still buffered at the fork would be copied to the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& thrown) {
            ADD_FAILURE() << "The forked process threw: " << thrown.what();
        }
        std::fflush(nullptr);
        // `_exit` skips destructors and exit handlers, so the child does not remove the folder
        // that the parent still uses.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal fails the first condition, whatever its status holds.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The forked process failed, status " << status;
}
