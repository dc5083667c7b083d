#pragma once

#include "runtime/Text.h"

#include <map>
#include <optional>
#include <string_view>

/// The recorder that captures a session's interactions, or replays them.
///
/// A record carries named levels, by which the software tells what it was like when the record was captured.
class VQTRecord {
public:
    enum class Mode { Capture, Replay };

    /// Null while nothing is captured or replayed.
    static VQTRecord* GetMain();
    static VQTRecord& Start(Mode mode);

    explicit VQTRecord(Mode mode) : mode_(mode) {}

    bool IsCapture() const { return mode_ == Mode::Capture; }
    bool IsReplay() const { return mode_ == Mode::Replay; }

    /// 0 for a level that the record does not carry.
    int GetSoftwareRecordLevel(std::string_view name) const;
    void SetSoftwareRecordLevel(std::string_view name, int level) { levels_[VQTString(name)] = level; }

private:
    Mode mode_;
    std::map<VQTString, int, std::less<>> levels_;
};
