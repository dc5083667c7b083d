/*
 * Turns table rows into header objects. Create drops the rows whose condition fails, then
 * std::visit picks the CreateHeader overload by the type held in the row's spec, and that overload
 * constructs the matching header with the row's id and style. Arguments go through ToPointer,
 * whose static maps are shared between rows.
 */
#include "HeaderRow.h"

#include "VQTDrwActionHeaders.h"
#include "VQTDrwHeaderForView.h"
#include "VQTDrwSktLockHeader.h"
#include "drafting/PropertyToolbar.h"

#include <map>

using namespace catalogue;

namespace {

/// Headers keep the pointer, so what it points to lasts until the module is unloaded.
void* ToPointer(const Argument& argument)
{
    // Map nodes do not move, so an address handed out stays good while later rows add entries, and
    // equal arguments share one object. The key only views the caller's characters, so a text must
    // have static lifetime, as a literal does.
    static std::map<std::string_view, VQTString> texts;
    static std::map<int, int> integers;

    if (const auto* const text = std::get_if<const char*>(&argument)) {
        return &texts.try_emplace(*text, *text).first->second;
    }
    if (const auto* const integer = std::get_if<IntegerAt>(&argument)) {
        return &integers.try_emplace(integer->value, integer->value).first->second;
    }
    const auto* const number = std::get_if<Number>(&argument);
    // A number travels as the pointer value itself and must not be dereferenced; an empty argument
    // passes both tests above and gives null.
    return number ? reinterpret_cast<void*>(number->value) : nullptr;
}

void CreateHeader(const Row& row, const CommandSpec& spec)
{
    void* const argument = ToPointer(spec.argument);
    switch (spec.headerClass) {
    case HeaderClass::Plain: new VQTDrwHeader(row.id, spec.library, spec.command, argument, row.style); break;
    case HeaderClass::ForView: new VQTDrwHeaderForView(row.id, spec.library, spec.command, argument, row.style); break;
    case HeaderClass::Lock: new VQTDrwLockHeader(row.id, spec.library, spec.command, argument, row.style); break;
    case HeaderClass::SketchLock:
        new VQTDrwSktLockHeader(row.id, spec.library, spec.command, argument, row.style);
        break;
    }
}

void CreateHeader(const Row& row, const EditSpec& spec)
{
    // The constructor takes no style, so the style is applied to the finished header.
    VQTDrwHdrDefines::SetBasicModesOnHeader(new VQTCCPEditHeader(row.id, kLibraryName, spec.command, spec.mode),
                                            row.style);
}

void CreateHeader(const Row& row, const PropertySpec&)
{
    // Any result but S_OK leaves the row without a header and reports nothing.
    if (VQTDrwHdrDefines::CanCreateHdr(row.id, VQTDrwPropertiesHeader::MetaObject()) != S_OK) return;
    VQTDrwHdrDefines::SetBasicModesOnHeader(VQTDrwPropTbServices::CreateWksPropHeader(row.id), row.style);
}

void CreateHeader(const Row& row, const OptionSpec& spec)
{
    switch (spec.optionClass) {
    case OptionClass::Plain:
        new VQTDrwCheckOptionHeader(row.id, spec.icon, spec.setting, spec.repository, spec.defaultValue, row.style);
        break;
    case OptionClass::SketcherSettings:
        // Here the repository comes before the setting, the reverse of the other two classes. Both
        // are const char*, so the types do not reveal a swap.
        new VQTDrwCheckOptionSktSettings(row.id, spec.icon, spec.repository, spec.setting, spec.defaultValue,
                                         spec.setter, row.style);
        break;
    case OptionClass::ConstraintCreation:
        new VQTDrwCstCreationOptHeader(row.id, spec.icon, spec.setting, spec.repository, spec.defaultValue, row.style);
        break;
    }
}

void CreateHeader(const Row& row, const CheckItemSpec& spec)
{
    new VQTDrwCheckItemHeader(row.id, spec.checkHeader, spec.uncheckHeader, ToPointer(spec.checkArgument),
                              ToPointer(spec.uncheckArgument), row.style);
}

void CreateHeader(const Row& row, const SwitchSpec& spec)
{
    void* const argument = ToPointer(spec.argument);
    // Only this header gets the hidden flag; the check item keeps the row's own style and names
    // row.id for both states.
    new VQTDrwHeader(row.id, kInteractive, spec.command, argument, row.style | DrwHdrHidden);
    new VQTDrwCheckItemHeader(spec.checkItem, row.id, row.id, argument, argument, row.style);
}

void CreateHeader(const Row& row, ActionClass actionClass)
{
    switch (actionClass) {
    case ActionClass::Active: new VQTActiveHeader(row.id, row.style); break;
    case ActionClass::Default: new VQTDefaultHeader(row.id, row.style); break;
    case ActionClass::Link: new VQTLinkHeader(row.id, row.style); break;
    }
}

} // namespace

void HeaderMaker::Create(std::span<const Row> rows) const
{
    for (const Row& row : rows) {
        // A null condition means that the row applies in all circumstances. With
        // Unless(&When::toolPart), wanted is false, so a set toolPart gives true != false and the
        // row is skipped.
        if (row.condition && circumstances_.*row.condition != row.wanted) continue;
        std::visit([&row](const auto& spec) { CreateHeader(row, spec); }, row.spec);
    }
}
