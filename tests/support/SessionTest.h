#pragma once

#include "runtime/Ref.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Gives each test a fresh session, and fails it on an entry of the system log that it did not take.
class SessionTest : public testing::Test {
protected:
    ~SessionTest() override;

    /// The texts logged since the last call.
    static std::vector<std::string> TakeLog();
    /// Expects exactly one entry per fragment since the log was last taken, each holding its fragment.
    static void ExpectLog(const std::vector<std::string>& fragments);

    /// A path in a folder of the test's own, which is removed afterwards.
    std::filesystem::path TemporaryPath(const std::string& name = {});
    static std::string Contents(const std::filesystem::path& file);
    static void WriteFile(const std::filesystem::path& file, const std::string& contents);

    /// Sets an environment variable until the test ends.
    void SetVariable(const std::string& name, const std::string& value = "1");

    /// Until the test ends, the C library and the global C++ locale write numbers with a decimal comma.
    void UseDecimalComma();

    /// For what is read at load or at first use. Runs the test again in a process that starts with these variables,
    /// and is true only there:
    ///
    ///     if (!InFreshProcess({"DRW_DEV=1"})) return;
    static bool InFreshProcess(const std::vector<std::string>& variables = {});

    /// Runs `body` in a forked copy of this process, for what must not touch the test's own process, such as giving up
    /// rights or limiting memory. Its failures fail the test.
    static void InForkedProcess(const std::function<void()>& body);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::optional<std::string>> earlierVariables_;
    bool restoreLocale_ = false;
};

/// Makes one component answer no `Interface`.
template <class Interface>
void HideInterface(const IUnknown* component)
{
    component->BindInterface(Interface::ClassId(), nullptr);
}

/// Makes one component answer `Interface` with a new `Double`, which derives from it and lives as long as the
/// component.
template <class Interface, class Double, class... Arguments>
Double& ReplaceInterface(const IUnknown* component, Arguments&&... arguments)
{
    auto owned = std::make_unique<Double>(std::forward<Arguments>(arguments)...);
    Double& replacement = *owned;
    component->AdoptExtension(std::move(owned));
    component->BindInterface(Interface::ClassId(), static_cast<Interface*>(&replacement));
    return replacement;
}
