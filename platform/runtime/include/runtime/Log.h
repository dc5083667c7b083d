#pragma once

#include "runtime/Result.h"

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

/// Writes a condition that must not happen to the system log, as an abnormal end. Processing goes on.
void VQTSysLogAbend(std::string_view text);
void VQTSysLogError(std::string_view text);

/// A channel of diagnostic lines, which is written to while an environment variable of its name is set.
class VQTTrace {
public:
    struct Description {
        const char* name;
        std::string_view title = {};
        std::string_view prefix = {};
        std::string_view output = "STDERR"; ///< "STDERR" or "STDOUT".
        int level = 0; ///< A variable that holds a number above 1 opens the channel only up to that level.
    };

    explicit constexpr VQTTrace(Description description) : description_(description) {}

    bool IsActive() const;
    void TraPutLN(std::string_view line) const;

private:
    Description description_;
};

namespace vqt {

struct LogEntry {
    enum class Severity { Error, AbnormalEnd };

    Severity severity;
    std::string text;
};

/// What has been written to the system log since it was last taken.
std::vector<LogEntry> TakeSystemLog();

enum class Assertion {
    Plain,       ///< No kind is named.
    OnPointer,   ///< "ON POINTER ": an object is missing.
    BoolIsFalse, ///< "BOOL IS FALSE": a condition or a call failed.
};

/// Logs a failed expectation, and returns E_UNEXPECTED for the caller to pass on if it wants to.
HRESULT AssertionFailed(Assertion kind, std::string_view detail = {},
                        std::source_location where = std::source_location::current());

inline HRESULT AssertionFailed(std::string_view detail, std::source_location where = std::source_location::current())
{
    return AssertionFailed(Assertion::Plain, detail, where);
}

/// Logs that a handle which must not be empty is.
inline HRESULT NullHandler(std::source_location where = std::source_location::current())
{
    return AssertionFailed(Assertion::OnPointer, "NULL handler", where);
}

} // namespace vqt

/// Logs the assertion "NULL handler" and returns E_UNEXPECTED when `handle` is empty.
#define VQT_REQUIRE_HANDLER(handle) VQT_REQUIRE_HANDLER_OR(handle, E_UNEXPECTED)

/// The same for a function that returns something else, or nothing.
#define VQT_REQUIRE_HANDLER_OR(handle, ...)                                                                            \
    do {                                                                                                               \
        if (!(handle)) {                                                                                               \
            ::vqt::NullHandler();                                                                                      \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)
