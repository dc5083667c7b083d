#include "DocumentFile.h"
#include "model/Container.h"
#include "model/LinkedFiles.h"

#include <cmath>
#include <pugixml.hpp>

namespace vqt {
namespace {

std::string TextOf(int number)
{
    return std::to_string(number);
}

std::string TextOf(double number)
{
    if (!std::isfinite(number)) throw DocumentFileError("it holds a number that is not finite");
    return FormatNumber(number);
}

template <class Number>
std::string TextOf(const std::vector<Number>& numbers)
{
    std::string text;
    for (const Number number : numbers) text.append(text.empty() ? "" : " ").append(TextOf(number));
    return text;
}

/// Writes one attribute of a feature.
struct ValueWriter {
    pugi::xml_node feature;
    AttributeKey key;
    const std::filesystem::path& folder;

    pugi::xml_node Element(const char* kind)
    {
        pugi::xml_node element = feature.append_child(kind);
        element.append_attribute("name") = key.GetName();
        return element;
    }

    void Numbers(const char* kind, const std::string& text) { Element(kind).text() = text.c_str(); }

    void operator()(std::monostate) {}
    void operator()(int value) { Numbers("integer", TextOf(value)); }
    void operator()(double value) { Numbers("real", TextOf(value)); }
    void operator()(const std::vector<int>& values) { Numbers("integers", TextOf(values)); }
    void operator()(const std::vector<double>& values) { Numbers("reals", TextOf(values)); }
    void operator()(const std::string& value) { Element("text").append_attribute("value") = value.c_str(); }

    void operator()(const std::vector<std::string>& values)
    {
        pugi::xml_node element = Element("texts");
        for (const std::string& value : values) element.append_child("item").append_attribute("value") = value.c_str();
    }

    void operator()(const Children& children)
    {
        std::vector<int> ids;
        for (const Link& link : children.links) {
            if (const Feature* const child = link.Resolve()) ids.push_back(child->GetId());
        }
        Numbers("children", TextOf(ids));
    }

    void operator()(const Links& links)
    {
        pugi::xml_node element = Element("links");
        for (const Link& link : links.links) {
            const Feature* const target = link.Resolve();
            if (const ExternalAddress* const address = link.GetAddress()) {
                WriteAddress(element.append_child("to"), *address, target);
            } else if (target) {
                element.append_child("to").append_attribute("feature") = target->GetId();
            }
        }
    }

    void WriteAddress(pugi::xml_node element, const ExternalAddress& address, const Feature* target) const
    {
        // The other document may have been saved, or saved elsewhere, since the link was made.
        const std::filesystem::path path = target ? target->GetDocument()->GetPath() : FileOf(address);
        element.append_attribute("feature") = address.featureId;
        element.append_attribute("document") = address.documentId.c_str();
        element.append_attribute("path") = path.lexically_relative(folder).c_str();
    }
};

void WriteContainer(pugi::xml_node element, const Container& container, const std::filesystem::path& folder)
{
    element.append_attribute("type") = container.IsA();
    if (!container.GetUserId().empty()) element.append_attribute("userId") = container.GetUserId().c_str();
    for (const std::string& flag : container.GetStoredFlags())
        element.append_child("flag").append_attribute("value") = flag.c_str();
    for (const Feature* feature : container.GetFeatures()) {
        pugi::xml_node featureElement = element.append_child("feature");
        featureElement.append_attribute("id") = feature->GetId();
        featureElement.append_attribute("type") = feature->IsA();
        for (const auto& [key, value] : feature->GetSlots())
            std::visit(ValueWriter{featureElement, key, folder}, value);
    }
    for (const Container* member : container.GetContainers())
        WriteContainer(element.append_child("container"), *member, folder);
}

struct StringWriter final : pugi::xml_writer {
    std::string text;

    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

std::string WriteDocument(const VQTDocument& document, const std::filesystem::path& folder)
{
    const ReadingLinkedFilesOnce once;
    pugi::xml_document xml;
    pugi::xml_node element = xml.append_child("document");
    element.append_attribute("format") = kFileFormat;
    element.append_attribute("type") = document.IsA();
    element.append_attribute("id") = document.GetIdentifier().c_str();
    if (document.GetRoot()) WriteContainer(element.append_child("root"), *document.GetRoot(), folder);
    for (const Container* member : document.GetCompoundContainer()->GetContainers()) {
        WriteContainer(element.append_child("container"), *member, folder);
    }

    StringWriter writer;
    xml.save(writer, "", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.text);
}

} // namespace vqt
