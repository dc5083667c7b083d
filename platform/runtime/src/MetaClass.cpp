/*
 * Keeps one meta-object for each class name. fct_FindMetaObject makes a blank one for a name not
 * seen before, and fct_RetrieveMetaObject fills it in place from the first description, so classes
 * can refer to each other in any order. The map does not move its entries, so the pointers handed
 * out stay valid.
 */
#include "runtime/MetaClass.h"

#include "Registry.h"

#include <map>

namespace {

auto& MetaObjects()
{
    // Never destroyed: objects with static storage still ask for their meta-objects at exit.
    static auto* const metaObjects = new std::map<std::string, VQTMetaClass, std::less<>>;
    return *metaObjects;
}

} // namespace

bool VQTMetaClass::IsAKindOf(std::string_view name) const
{
    return name_ == name || (base_ && base_->IsAKindOf(name));
}

bool VQTMetaClass::IsAKindOf(const VQTMetaClass* other) const
{
    return this == other || (base_ && base_->IsAKindOf(other));
}

VQTMetaClass* fct_FindMetaObject(std::string_view name)
{
    return &MetaObjects().try_emplace(std::string(name), name).first->second;
}

VQTMetaClass* fct_RetrieveMetaObject(const VQTMetaClass::Description& description)
{
    VQTMetaClass* const meta = fct_FindMetaObject(description.name);
    // Only the first description counts; a later one for the same name changes nothing.
    if (meta->described_) return meta;

    meta->described_ = true;
    meta->kind_ = description.kind;
    meta->base_ = description.base;
    meta->framework_ = description.framework;
    meta->create_ = description.create;
    meta->cast_ = description.cast;
    meta->uncast_ = description.uncast;
    // Without an id in the description, the meta-object keeps the one it has.
    if (description.id != GUID{}) meta->id_ = description.id;
    if (description.kind != vqt::ClassKind::Implementation) {
        for (const std::string_view type : description.lateTypes) meta->SetExtensionOf(fct_FindMetaObject(type));
    }
    return meta;
}

namespace vqt {

const VQTMetaClass* FindExistingMetaObject(std::string_view name)
{
    const auto found = MetaObjects().find(name);
    // Unlike fct_FindMetaObject, adds no entry for an unknown name.
    return found == MetaObjects().end() ? nullptr : &found->second;
}

const VQTMetaClass* FindKindOf(std::string_view name, const VQTMetaClass* base)
{
    const VQTMetaClass* const meta = FindExistingMetaObject(name);
    return meta && meta->IsAKindOf(base) ? meta : nullptr;
}

LateTypes::LateTypes(std::string_view base, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        fct_RetrieveMetaObject({.name = name, .kind = ClassKind::LateType, .base = fct_FindMetaObject(base)});
    }
}

} // namespace vqt
