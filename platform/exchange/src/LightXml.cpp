/*
 * Turns trees of elements into XML text and back, and wraps XML text as Base64 with the name of
 * its schema in front. Writing is recursive and fails as a whole if one element has no name;
 * reading goes through pugixml. The codec does not use the element tree: it checks that the text
 * is well formed and then encodes the bytes as they came.
 */
#include "exchange/LightXml.h"

#include "print/PrintableText.h"
#include "runtime/Error.h"

#include <pugixml.hpp>

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void AppendEscaped(std::string& xml, std::string_view text)
{
    for (;;) {
        // Serves both attributes and content. Quotes would end an attribute, and a parser would
        // turn raw tabs and line breaks in one into blanks. So "a<b" becomes "a&#60;b".
        const std::size_t special = text.find_first_of("<>&\"\t\n\r");
        // XML has no way to write the other control characters, or bytes that are not UTF-8.
        xml += vqt::ToPrintableUtf8(text.substr(0, special));
        if (special == std::string_view::npos) return;
        xml += "&#" + std::to_string(text[special]) + ';';
        text.remove_prefix(special + 1);
    }
}

bool AppendElement(std::string& xml, const VQTLightXmlElement& element)
{
    xml += '<' + element.name;
    for (const auto& [key, text] : element.attributes) {
        xml += ' ' + key + "=\"";
        AppendEscaped(xml, text);
        xml += '"';
    }
    xml += '>';
    AppendEscaped(xml, element.value);
    // Stops at the first child that fails. The text is then incomplete, and `GetXml` drops it.
    const bool complete =
        std::ranges::all_of(element.children, [&](const auto& child) { return AppendElement(xml, child); });
    xml += "</" + element.name + '>';
    return complete && !element.name.empty();
}

VQTLightXmlElement ElementOf(pugi::xml_node node)
{
    // The value is the element's first piece of text. Child elements are kept apart from it, so
    // their position relative to the text is not recorded.
    VQTLightXmlElement element{.name = node.name(), .value = node.child_value()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.AddAttribute(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(ElementOf(child));
    }
    return element;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Without the cast to unsigned, a byte above 127 could be negative and overwrite the bits
        // gathered before it.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6) text += kBase64[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits. The single byte 65 gives 16 and, from its last two
    // bits, 16 again: "QQ", padded to "QQ==".
    if (count > 0) text += kBase64[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char character : text.substr(0, text.find('='))) {
        const std::size_t digit = kBase64.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // Whole bytes are taken as soon as 8 bits are there. "QQ==" gives 12 bits, hence the byte
        // 65, and the 4 left over are dropped.
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

std::string HeaderFor(std::string_view schema)
{
    // The closing null character ends the name, so that text encoded for schema "ab" is not
    // accepted for schema "a".
    return std::string(schema) + '\0';
}

} // namespace

std::optional<std::string> VQTLightXmlParser::GetXml(const VQTLightXmlElement& root)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    return AppendElement(xml, root) ? std::optional(std::move(xml)) : std::nullopt;
}

std::optional<VQTLightXmlElement> VQTLightXmlParser::Parse(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return ElementOf(document.document_element());
}

HRESULT VQTBinaryXmlCodec::Encode(const VQTIXMLInputStream& input, std::string_view schema,
                                  VQTIXMLPPOutputSource& output)
{
    const std::string_view xml = input.ReadAll();
    // Checked before writing, so a text that is not well formed leaves the output untouched.
    if (!pugi::xml_document().load_buffer(xml.data(), xml.size())) {
        return VQTError::VQTSetLastError(vqt::Make<VQTError>("NotWellFormed", "VQTBinaryXmlCodec"));
    }
    output.Write(ToBase64(HeaderFor(schema).append(xml)));
    return S_OK;
}

std::optional<std::string> VQTBinaryXmlCodec::Decode(std::string_view bytes, std::string_view schema)
{
    const std::string header = HeaderFor(schema);
    const std::optional<std::string> decoded = FromBase64(bytes);
    return decoded && decoded->starts_with(header) ? std::optional(decoded->substr(header.size())) : std::nullopt;
}
