/*
 * Gathers errors and abnormal ends in a process-wide list, writes trace lines and reports failed
 * assertions. TakeSystemLog hands the entries over and leaves the list empty. AssertionFailed does
 * not end the process: it logs the failure, in the development stage as an abnormal end that is
 * also printed, and returns E_UNEXPECTED.
 */
#include "runtime/Log.h"

#include "runtime/Environment.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace {

constexpr std::size_t kAssertionBufferSize = 287;

std::vector<vqt::LogEntry>& SystemLog()
{
    // It outlives the session, so that what goes wrong while the session ends can be read.
    static auto* const log = new std::vector<vqt::LogEntry>;
    return *log;
}

const char* TextOf(vqt::Assertion kind)
{
    switch (kind) {
    case vqt::Assertion::OnPointer: return "ON POINTER ";
    case vqt::Assertion::BoolIsFalse: return "BOOL IS FALSE";
    case vqt::Assertion::Plain: break;
    }
    return "";
}

/// A source file by framework, module and name, wherever the sources were built.
std::string ProjectPath(std::string_view path)
{
    // Goes back two folders from the last "/src/": "/home/build/platform/runtime/src/Log.cpp"
    // becomes "platform/runtime/src/Log.cpp". With fewer folders before it, the path stays whole.
    std::size_t root = path.rfind("/src/");
    for (int folders = 2; folders > 0 && root != std::string_view::npos && root > 0; --folders)
        root = path.rfind('/', root - 1);
    return std::string(root == std::string_view::npos ? path : path.substr(root + 1));
}

} // namespace

void VQTSysLogAbend(std::string_view text)
{
    SystemLog().push_back({vqt::LogEntry::Severity::AbnormalEnd, std::string(text)});
}

void VQTSysLogError(std::string_view text)
{
    SystemLog().push_back({vqt::LogEntry::Severity::Error, std::string(text)});
}

bool VQTTrace::IsActive() const
{
    const char* const value = VQTGetEnv(description_.name);
    if (!value) return false;
    // A value of 1 or less, or one that is no number and so reads as 0, lets every level through;
    // 3 lets through levels up to 3.
    const int highestLevel = std::atoi(value);
    return highestLevel <= 1 || description_.level <= highestLevel;
}

void VQTTrace::TraPutLN(std::string_view line) const
{
    if (!IsActive()) return;
    std::ostream& stream = description_.output == "STDOUT" ? std::cout : std::cerr;
    if (!description_.title.empty()) stream << description_.title << ": ";
    stream << description_.prefix << line << '\n';
}

namespace vqt {

std::vector<LogEntry> TakeSystemLog()
{
    return std::exchange(SystemLog(), {});
}

HRESULT AssertionFailed(Assertion kind, std::string_view detail, std::source_location where)
{
    std::array<char, kAssertionBufferSize> text{};
    // The precisions limit each text, so the line takes at most 247 characters, 11 of them for the
    // number, and fits the buffer.
    std::snprintf(text.data(), text.size(), ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", TextOf(kind),
                  std::string(detail).c_str(), ProjectPath(where.file_name()).c_str(), static_cast<int>(where.line()));
    if (VQTDevelopmentStage()) {
        std::cerr << text.data();
        VQTSysLogAbend(text.data());
    } else {
        VQTSysLogError(text.data());
    }
    return E_UNEXPECTED;
}

} // namespace vqt
