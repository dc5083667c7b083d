#include "DocumentFile.h"
#include "model/Container.h"
#include "model/Persistency.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <unordered_map>

namespace vqt {
namespace {

// No sound document comes near these. They keep a damaged one from exhausting the stack or the identifiers.
constexpr int kMaxDepth = 64;
constexpr int kMaxFeatureId = 1'000'000'000;

std::vector<ReadRule::Check>& ReadRules()
{
    static std::vector<ReadRule::Check> rules;
    return rules;
}

[[noreturn]] void Refuse(const std::string& reason)
{
    throw DocumentFileError(reason);
}

template <class Number>
Number TakeNumber(std::string_view& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) Refuse("it holds a malformed number");
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (text.starts_with(' ')) text.remove_prefix(1);
    return number;
}

template <class Number>
Number ParseNumber(std::string_view text)
{
    const auto number = TakeNumber<Number>(text);
    if (!text.empty()) Refuse("it holds a malformed number");
    return number;
}

template <class Number>
std::vector<Number> ParseNumbers(std::string_view text)
{
    std::vector<Number> numbers;
    numbers.reserve(static_cast<std::size_t>(std::ranges::count(text, ' ')) + 1);
    while (!text.empty()) numbers.push_back(TakeNumber<Number>(text));
    return numbers;
}

const VQTMetaClass* TypeOf(pugi::xml_node element, std::string_view base)
{
    const char* const name = element.attribute("type").value();
    const VQTMetaClass* const type = FindKindOf(name, fct_FindMetaObject(base));
    if (!type) Refuse(std::string("it holds a ") + element.name() + " of the unknown type \"" + name + '"');
    return type;
}

AttributeValue PlainValueOf(pugi::xml_node element, std::string_view kind)
{
    const std::string_view text = element.value();
    if (kind == "integer") return ParseNumber<int>(text);
    if (kind == "reals") return ParseNumbers<double>(text);
    if (kind == "real") return ParseNumber<double>(text);
    if (kind == "integers") return ParseNumbers<int>(text);
    if (kind == "text") return std::string(element.attribute("value").value());
    if (kind != "texts") Refuse("it holds an attribute of an unknown kind");

    std::vector<std::string> texts;
    for (const pugi::xml_node item : element.children()) texts.emplace_back(item.attribute("value").value());
    return texts;
}

} // namespace

ReadRule::ReadRule(Check check)
{
    ReadRules().push_back(check);
}

class DocumentReader {
public:
    explicit DocumentReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    VQTDocument_var Read(pugi::xml_node element)
    {
        if (element.attribute("format").as_int() != kFileFormat) Refuse("it is not a document of this application");
        const auto document = Make<VQTDocument>(TypeOf(element, "VQTDocument"), "", element.attribute("id").value());

        if (const pugi::xml_node root = element.child("root")) {
            ReadContainer(root, *Ref<Container>(document->CreateRootContainer(TypeOf(root, kContainerType)->IsA())), 0);
        }
        ReadSubContainers(element, *document->GetCompoundContainer(), 0);

        for (const auto& [owner, key, references] : pending_) {
            owner->SlotOf(key) =
                std::string_view(references.name()) == "links" ? LinksOf(references) : ChildrenOf(*owner, references);
        }
        for (const Pending& entry : pending_) CheckAncestry(*entry.owner);
        for (const ReadRule::Check check : ReadRules()) {
            if (std::string reason = check(*document); !reason.empty()) Refuse(reason);
        }
        return document;
    }

private:
    /// An attribute that names other features, and so has to wait until all of them exist.
    struct Pending {
        Feature* owner;
        AttributeKey key;
        pugi::xml_node references;
    };

    void ReadSubContainers(pugi::xml_node element, Container& parent, int depth)
    {
        if (depth > kMaxDepth) Refuse("its containers are nested too deeply");
        for (const pugi::xml_node member : element.children("container")) {
            ReadContainer(member, *Ref<Container>(parent.CreateContainer(TypeOf(member, kContainerType)->IsA())),
                          depth + 1);
        }
    }

    void ReadContainer(pugi::xml_node element, Container& container, int depth)
    {
        container.SetUserId(element.attribute("userId").value());
        for (const pugi::xml_node flag : element.children("flag"))
            container.storedFlags_.Append(flag.attribute("value").value());
        for (const pugi::xml_node feature : element.children("feature")) ReadFeature(feature, container);
        ReadSubContainers(element, container, depth);
    }

    void ReadFeature(pugi::xml_node element, Container& container)
    {
        const int id = ParseNumber<int>(element.attribute("id").value());
        if (id < 1 || id > kMaxFeatureId) Refuse("it holds a feature without a valid number");
        // Features of one type come in long runs.
        if (!lastType_ || std::string_view(lastType_->IsA()) != element.attribute("type").value()) {
            lastType_ = TypeOf(element, kFeatureType);
        }
        Feature& feature = container.AddFeature(lastType_, id);
        if (!features_.emplace(id, &feature).second) Refuse("it holds two features of the same number");

        feature.slots_.reserve(static_cast<std::size_t>(std::distance(element.begin(), element.end())));
        for (const pugi::xml_node attribute : element.children()) {
            const AttributeKey key = AttributeKey::Named(attribute.attribute("name").value());
            if (std::ranges::count(feature.slots_, key, &Feature::Slot::key)) Refuse("it holds an attribute twice");
            const std::string_view kind = attribute.name();
            const bool namesFeatures = kind == "links" || kind == "children";
            feature.slots_.push_back({key, namesFeatures ? AttributeValue() : PlainValueOf(attribute, kind)});
            if (namesFeatures) pending_.push_back({&feature, key, attribute});
        }
    }

    Feature& FeatureNumbered(int id) const
    {
        const auto found = features_.find(id);
        if (found == features_.end()) Refuse("it links to feature " + std::to_string(id) + ", which it does not hold");
        return *found->second;
    }

    AttributeValue LinksOf(pugi::xml_node element) const
    {
        Links links;
        for (const pugi::xml_node to : element.children()) {
            const int id = ParseNumber<int>(to.attribute("feature").value());
            if (const pugi::xml_attribute document = to.attribute("document")) {
                const std::string_view path = to.attribute("path").value();
                links.links.emplace_back(
                    ExternalAddress{document.value(), path.empty() ? "" : (folder_ / path).lexically_normal(), id});
            } else {
                links.links.emplace_back(&FeatureNumbered(id));
            }
        }
        return links;
    }

    AttributeValue ChildrenOf(Feature& owner, pugi::xml_node element) const
    {
        Children children;
        for (const int id : ParseNumbers<int>(element.value())) {
            Feature& child = FeatureNumbered(id);
            if (child.GetParent()) Refuse("it holds a feature that is a part of two others");
            child.placement_.parent = &owner;
            children.links.emplace_back(&child);
        }
        return children;
    }

    static void CheckAncestry(const Feature& feature)
    {
        int depth = 0;
        for (const Feature* ancestor = &feature; ancestor; ancestor = ancestor->GetParent()) {
            if (++depth > kMaxDepth) Refuse("it holds a feature that is a part of itself");
        }
    }

    std::filesystem::path folder_;
    std::unordered_map<int, Feature*> features_;
    std::vector<Pending> pending_;
    const VQTMetaClass* lastType_ = nullptr;
};

VQTDocument_var ReadDocument(std::string contents, const std::filesystem::path& folder)
{
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
        contents.data(), contents.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    if (!parsed)
        Refuse(xml.child("document") ? "it is cut short or damaged" : "it is not a document of this application");
    return DocumentReader(folder).Read(xml.child("document"));
}

std::string IdentifierInFile(const std::filesystem::path& file)
{
    // The identifier stands in the document's first tag, so that a file of any size is known by its head.
    constexpr std::size_t kHead = 4096;
    std::string head(kHead, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::streamsize{kHead});
    head.resize(static_cast<std::size_t>(stream.gcount()));

    // What is cut off makes the parse fail, and leaves the tree that was read before it.
    pugi::xml_document xml;
    xml.load_buffer_inplace(head.data(), head.size(), pugi::parse_minimal, pugi::encoding_utf8);
    return xml.child("document").attribute("id").value();
}

} // namespace vqt
