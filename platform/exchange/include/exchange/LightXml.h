#pragma once

#include "runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

VQT_HANDLE(VQTIXMLInputStream);
VQT_HANDLE(VQTIXMLPPOutputSource);

/// An XML element in memory. Attributes and children keep the order in which they were added.
struct VQTLightXmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string value;
    std::vector<VQTLightXmlElement> children;

    void AddAttribute(std::string key, std::string text) { attributes.emplace_back(std::move(key), std::move(text)); }
};

struct VQTLightXmlParser {
    /// The tree as a document in UTF-8; nothing if an element has no name.
    static std::optional<std::string> GetXml(const VQTLightXmlElement& root);
    /// Nothing for a text that is not well-formed.
    static std::optional<VQTLightXmlElement> Parse(std::string_view xml);
};

class VQTIXMLInputStream : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIXMLInputStream);

    virtual std::string_view ReadAll() const = 0;
};

class VQTIXMLPPOutputSource : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIXMLPPOutputSource);

    virtual void Write(std::string_view bytes) = 0;
};

class VQTLiteSceneByteArrayInputStream final : public vqt::Implements<VQTIXMLInputStream> {
public:
    explicit VQTLiteSceneByteArrayInputStream(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string_view ReadAll() const override { return bytes_; }

private:
    std::string bytes_;
};

class VQTLiteSceneByteArrayOutputStream final : public vqt::Implements<VQTIXMLPPOutputSource> {
public:
    explicit VQTLiteSceneByteArrayOutputStream(std::size_t capacity) { bytes_.reserve(capacity); }
    void Write(std::string_view bytes) override { bytes_ += bytes; }
    const std::string& GetBytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Packs an XML document, with the name of its schema, into bytes that can stand as text inside another.
struct VQTBinaryXmlCodec {
    /// Fails, and leaves the reason as the last error, for input that is not well-formed.
    static HRESULT Encode(const VQTIXMLInputStream& input, std::string_view schema, VQTIXMLPPOutputSource& output);
    /// Nothing for bytes that were not encoded for that schema.
    static std::optional<std::string> Decode(std::string_view bytes, std::string_view schema);
};
