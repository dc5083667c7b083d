/*
 * Collects report entries for the session, from errors or as information, until TakeEntries hands
 * them over.
 */
#include "model/Reporter.h"

#include "model/Session.h"

VQT_DEFINE_PLATFORM_CLASS(VQTInternalError, VQTError);

namespace vqt {
namespace {

class Reporter final : public Implements<VQTIReporter> {
public:
    VQTReportEntry_var Report(const VQTInternalError& error) override
    {
        return Add(error, error.GetErrorType(), error.GetNLSMessage());
    }

    VQTReportEntry_var CreateInfo(const VQTUnicodeString& message, const VQTError& cause) override
    {
        // The cause lends only its message identifier; type and text are given here, so an error
        // can be reported as mere information.
        return Add(cause, VQTErrorType::Information, message);
    }

    // The list is left empty, so each entry is handed out once.
    std::vector<VQTReportEntry_var> TakeEntries() override { return std::exchange(entries_, {}); }

private:
    VQTReportEntry_var Add(const VQTError& error, VQTErrorType type, const VQTUnicodeString& text)
    {
        return entries_.emplace_back(Make<VQTReportEntry>(error.GetMsgId(), type, text));
    }

    std::vector<VQTReportEntry_var> entries_;
};

const ExtensionOf<Reporter> kReporter{VQTSession::ClassName()};

} // namespace
} // namespace vqt
