/*
 * Records which class implements which interface and finds the row that serves a given type and
 * interface id. The constructors of VQTFillDictionary append rows and index them;
 * ResolveImplementation searches the index from the type up through its bases and remembers the
 * answer until another row is added. The listing functions scan the rows themselves, and
 * VQTInstantiateComponent resolves the interface that creates instances in order to make a
 * component by name. All of them share one process-wide dictionary, to which even a first lookup
 * writes.
 */
#include "runtime/Dictionary.h"

#include "Registry.h"
#include "runtime/Adapters.h"

#include <deque>
#include <map>
#include <unordered_map>

VQT_DEFINE_PLATFORM_CLASS(VQTImplementationAdapter, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTExtensionAdapter, VQTBaseUnknown);

namespace vqt {
namespace {

struct Key {
    const VQTMetaClass* type;
    IID iid;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept
    {
        // Mixes in only a part of the id. Equality compares the whole key, so ids that share this
        // part cost time but are not confused.
        return reinterpret_cast<std::size_t>(key.type) ^ key.iid.low;
    }
};

struct Dictionary {
    using Table = std::unordered_map<Key, const Implementation*, KeyHash>;

    // A deque, as the tables below point to its rows, and appending to a deque leaves the rows
    // already there where they are.
    std::deque<Implementation> implementations;
    Table registered;
    // Answers of earlier searches, with null for a pair that has no implementation. Valid only as
    // long as no row is added.
    Table resolved;
    /// Keyed without a type.
    std::unordered_map<Key, const VQTMetaClass*, KeyHash> interfaces;
    std::map<std::string, CommandFactory, std::less<>> factories;

    void Register(const VQTMetaClass* type, const Implementation& implementation)
    {
        // The last row for exactly this interface wins, also over an entry that was only filled in
        // for a base below. If B derives from A, a row for B answers for both, and a later row for
        // A takes over A alone.
        registered[{type, implementation.interface->GetClassId()}] = &implementation;
        // An interface also answers for those it derives from, unless they have an implementation of their own.
        for (const VQTMetaClass* base = implementation.interface->GetBase();
             base && base->GetKind() == ClassKind::Interface; base = base->GetBase()) {
            registered.try_emplace({type, base->GetClassId()}, &implementation);
            // Makes the base interface known by its id even if no row names it directly.
            interfaces[{nullptr, base->GetClassId()}] = base;
        }
    }

    const Implementation* Search(const VQTMetaClass* type, const IID& iid) const
    {
        // The nearest type wins, so a class overrides what its bases implement. A null type ends
        // the loop at once and finds nothing.
        for (; type; type = type->GetBase()) {
            if (const auto found = registered.find({type, iid}); found != registered.end()) return found->second;
        }
        return nullptr;
    }
};

Dictionary& TheDictionary()
{
    // Made on first use, so that it is there for whichever static object registers first, and
    // never deleted, so that it can still be asked at exit.
    static auto* const dictionary = new Dictionary;
    return *dictionary;
}

} // namespace

const Implementation* ResolveImplementation(const VQTMetaClass* type, const IID& iid)
{
    Dictionary& dictionary = TheDictionary();
    // A new entry starts as null, and stays so if the search fails; the failure is thereby
    // remembered too.
    const auto [entry, isNew] = dictionary.resolved.try_emplace({type, iid});
    if (isNew) entry->second = dictionary.Search(type, iid);
    return entry->second;
}

std::vector<Implementation> ListImplementations(std::string_view framework)
{
    std::vector<Implementation> listed;
    std::ranges::copy_if(TheDictionary().implementations, std::back_inserter(listed),
                         [&](const Implementation& row) { return row.implementer->GetFramework() == framework; });
    return listed;
}

std::vector<Implementation> ListExtensionsOf(const VQTMetaClass* type)
{
    std::vector<Implementation> listed;
    std::ranges::copy_if(TheDictionary().implementations, std::back_inserter(listed), [&](const Implementation& row) {
        // Compares the extended types themselves, so an extension of a base of the type is not
        // listed.
        return std::ranges::count(row.implementer->GetExtendedTypes(), type) != 0;
    });
    return listed;
}

const VQTMetaClass* FindImplementer(const IID& iid)
{
    const VQTMetaClass* implementer = nullptr;
    for (const Implementation& row : TheDictionary().implementations) {
        // Goes on after a match, so that the last row wins, as it does in Register.
        if (row.interface->GetClassId() == iid) implementer = row.implementer;
    }
    return implementer;
}

CommandFactory FindCommandFactory(std::string_view className)
{
    const auto& factories = TheDictionary().factories;
    const auto found = factories.find(className);
    return found == factories.end() ? nullptr : found->second;
}

const VQTMetaClass* FindInterfaceMetaObject(const IID& iid)
{
    const auto& interfaces = TheDictionary().interfaces;
    const auto found = interfaces.find({nullptr, iid});
    return found == interfaces.end() ? nullptr : found->second;
}

void RegisterExtension(std::initializer_list<std::string_view> lateTypes, VQTBaseUnknown* (*create)(),
                       const std::vector<const VQTMetaClass*>& interfaces)
{
    // The rows added below move the count on, which keeps the names apart: with 12 rows and two
    // interfaces this is Extension#12, and the next is Extension#14.
    const std::string name = "Extension#" + std::to_string(TheDictionary().implementations.size());
    const VQTMetaClass* const meta = fct_RetrieveMetaObject(
        {.name = name, .kind = ClassKind::DataExtension, .lateTypes = lateTypes, .create = create});
    for (const VQTMetaClass* interface : interfaces) {
        // The temporary is there for its constructor, which adds the row. The creator hands back
        // the object it is given.
        VQTFillDictionary(meta, interface, [](VQTBaseUnknown* object) { return object; });
    }
}

} // namespace vqt

VQTFillDictionary::VQTFillDictionary(const VQTMetaClass* implementer, const VQTMetaClass* interface,
                                     vqt::InterfaceCreator creator)
    : VQTFillDictionary(interface->GetClassId(), CLSID_VQTMetaClass, interface)
{
    vqt::Dictionary& dictionary = vqt::TheDictionary();
    // The row must be in the deque before it is indexed, as the tables keep its address.
    const auto& implementation =
        dictionary.implementations.emplace_back(vqt::Implementation{implementer, interface, creator});
    // An extension is indexed under the types that it extends, not under its own.
    if (!implementer->IsExtension()) dictionary.Register(implementer, implementation);
    for (const VQTMetaClass* type : implementer->GetExtendedTypes()) dictionary.Register(type, implementation);
    // The new row may change answers already given, among them the null ones.
    dictionary.resolved.clear();
}

VQTFillDictionary::VQTFillDictionary(std::string_view className, vqt::CommandFactory factory)
{
    vqt::TheDictionary().factories[std::string(className)] = factory;
}

VQTFillDictionary::VQTFillDictionary(const IID& iid, const CLSID& metaClassId, const VQTMetaClass* interface)
{
    if (metaClassId == CLSID_VQTMetaClass) vqt::TheDictionary().interfaces[{nullptr, iid}] = interface;
}

VQTBaseUnknown_var VQTInstantiateComponent(std::string_view type)
{
    const VQTMetaClass* const meta = vqt::FindExistingMetaObject(type);
    // An unknown name gives a null meta-object, for which nothing is found, so the return below
    // also guards the use of `meta` further down.
    const vqt::Implementation* const implementation = vqt::ResolveImplementation(meta, VQTICreateInstance::ClassId());
    if (!implementation) return nullptr;

    // An extension needs only a component of the right type to stand on; a class that creates itself needs an instance.
    const VQTICreateInstance_var creator = VQTBaseUnknown_var::Adopt(
        implementation->implementer->IsExtension() ? new VQTObject(type) : meta->CreateInstance());
    VQTBaseUnknown* instance = nullptr;
    if (!creator || FAILED(creator->CreateInstance(&instance))) return nullptr;
    return VQTBaseUnknown_var::Adopt(instance);
}
