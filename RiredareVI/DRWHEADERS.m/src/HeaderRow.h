/*
 * Defines the rows of the header tables and the class that turns them into headers. Helpers such
 * as Plain, Lock or Switch build a Row from an id and a spec, and the row's modifiers return
 * changed copies, so a whole table can be constexpr. HeaderMaker keeps a copy of the Circumstances
 * and tests the conditions of the rows against it when Create runs.
 */
#pragma once

#include "LoadTimeSwitches.h"
#include "VQTDrwCheckOptionHeader.h"

#include <span>
#include <variant>

/// The vocabulary of the header catalogue's tables.
namespace catalogue {

/// What rows may depend on, as it stands when the catalogue is called.
struct Circumstances {
    // These two start as false and are for the caller to set before a HeaderMaker copies the
    // struct.
    bool workingViews = false;
    bool separateTextFormats = false;

    bool oldGeometricTolerances = kSwitches.oldGeometricTolerances;
    bool oldBalloons = kSwitches.oldBalloons;
    bool upgradePositions = kSwitches.upgradePositions;
    bool toolPart = kSwitches.toolPart;

    // Queried anew for each Circumstances that is built, whereas the four above are copied from
    // kSwitches.
    bool applyBroken = vqt::IsSwitchSet("DRW_GEN_APPLYBROKEN");
    bool exportComponents = vqt::IsSwitchSet("EXPORT_2DCOMPONENT");
    bool alignUsingElements = vqt::IsSwitchSet("VQT_AVUE_LA");
    bool measureModes = vqt::IsSwitchSet("VQT_TDE_LA");
    bool rerouteOnUpperProduct = vqt::IsSwitchSet("DRWReroutOnUpPrdInst");
};

using When = Circumstances;

inline constexpr const char* kInteractive = "VQTDraftingIntCommands";
inline constexpr const char* kGenerative = "VQTDraftingGenUI";
inline constexpr const char* kSketcher = "VQTSkuCommands";
inline constexpr const char* kBase = "VQTDraftingBaseCommands";
inline constexpr const char* kTexts = "VQTDiaText";

inline constexpr unsigned kUsualStyle = DrwHdrAvailableWhenReadOnly | DrwHdrAvailableInVisualisation;

// What a factory receives: null, a pointer to a `VQTString`, a number in place of a pointer, or a pointer to an `int`.
struct Number {
    // Handed over as the pointer value itself; IntegerAt is for a factory that reads the number
    // through the pointer.
    std::uintptr_t value;
};
struct IntegerAt {
    int value;
};
using Argument = std::variant<std::monostate, const char*, Number, IntegerAt>;

enum class HeaderClass { Plain, ForView, Lock, SketchLock };
enum class ActionClass { Active, Default, Link };
enum class OptionClass { Plain, SketcherSettings, ConstraintCreation };

struct CommandSpec {
    HeaderClass headerClass;
    const char* library;
    const char* command;
    Argument argument;
};

struct EditSpec {
    const char* command;
    VQTCCPEditHeader::CCP_MODE mode;
};

struct PropertySpec {};

// The last three fields have defaults, so a plain option needs only icon, setting and default
// value. The setter is passed on only for SketcherSettings.
struct OptionSpec {
    const char* icon;
    const char* setting;
    int defaultValue;
    const char* repository = "DraftingOptions";
    OptionClass optionClass = OptionClass::Plain;
    VQTDrwCheckOptionSktSettings::Setter setter = nullptr;
};

struct CheckItemSpec {
    const char* checkHeader;
    Argument checkArgument;
    const char* uncheckHeader;
    Argument uncheckArgument;
};

/// A hidden header and a check item that starts it, with the same argument, in either state.
struct SwitchSpec {
    const char* checkItem;
    const char* command;
    const char* argument;
};

// The modifiers rebuild this aggregate by position, so a new or moved field has to be followed in
// Styled, If and Unless.
struct Row {
    const char* id;
    std::variant<CommandSpec, EditSpec, PropertySpec, OptionSpec, CheckItemSpec, SwitchSpec, ActionClass> spec;
    unsigned style = kUsualStyle;
    bool Circumstances::*condition = nullptr;
    bool wanted = true;

    // Replaces the whole style word, while the modifiers below add to it.
    // Plain(...).Hidden().Once() ends with kUsualStyle | DrwHdrHidden | DrwHdrNotRepeatable, but a
    // Styled call after Hidden would lose the hidden flag.
    constexpr Row Styled(unsigned word) const { return {id, spec, word, condition, wanted}; }
    constexpr Row Hidden() const { return Styled(style | DrwHdrHidden); }
    constexpr Row Once() const { return Styled(style | DrwHdrNotRepeatable); }
    constexpr Row Points() const { return Styled(style | DrwHdrPointCommand); }
    constexpr Row Curves() const { return Styled(style | DrwHdrCurveCommand); }
    constexpr Row EvenIfLocked() const { return Styled(style | DrwHdrNoLockCheck); }

    // A row has room for one condition: a second If or Unless replaces the first.
    constexpr Row If(bool Circumstances::*holds) const { return {id, spec, style, holds, true}; }
    constexpr Row Unless(bool Circumstances::*holds) const { return {id, spec, style, holds, false}; }
};

template <HeaderClass headerClass>
constexpr Row CommandRow(const char* id, const char* library, const char* command, Argument argument = {})
{
    return {id, CommandSpec{headerClass, library, command, argument}};
}

// Taking the fields by value turns string literals into const char*, which Argument accepts; with
// three fields the argument stays empty.
constexpr Row Plain(auto... fields)
{
    return CommandRow<HeaderClass::Plain>(fields...);
}

constexpr Row ForView(auto... fields)
{
    return CommandRow<HeaderClass::ForView>(fields...);
}

constexpr Row Lock(auto... fields)
{
    return CommandRow<HeaderClass::Lock>(fields...);
}

constexpr Row Sketch(auto... fields)
{
    return CommandRow<HeaderClass::SketchLock>(fields...);
}

constexpr Row Property(const char* id)
{
    return {id, PropertySpec{}};
}

constexpr Row Switch(const char* id, const char* checkItem, const char* command, const char* argument)
{
    return {id, SwitchSpec{checkItem, command, argument}};
}

} // namespace catalogue

/// Turns rows into headers, which go to the header list.
class HeaderMaker {
public:
    explicit HeaderMaker(const catalogue::Circumstances& circumstances) : circumstances_(circumstances) {}

    const catalogue::Circumstances& GetCircumstances() const { return circumstances_; }
    /// In order, leaving out those whose condition does not hold.
    void Create(std::span<const catalogue::Row> rows) const;

private:
    catalogue::Circumstances circumstances_;
};
