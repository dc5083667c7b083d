#pragma once

#include "model/Document.h"

#include <stdexcept>
#include <string>

// A document's file is XML:
//
//     <document format="1" type="VQTDrawing" id="...">
//      <root type="...">...</root>
//      <container type="..." userId="...">
//       <flag value="..."/>
//       <feature id="1" type="...">
//        <integer name="...">1</integer>    also real, integers, reals, children
//        <text name="..." value="..."/>
//        <texts name="..."><item value="..."/></texts>
//        <links name="..."><to feature="2"/><to feature="7" document="..." path="..."/></links>
//       </feature>
//       <container>...</container>
//      </container>
//     </document>

namespace vqt {

inline constexpr int kFileFormat = 1;

/// What keeps a document from being read or written, in words for the user.
struct DocumentFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Paths of other documents are written, and read, relative to `folder`.
std::string WriteDocument(const VQTDocument& document, const std::filesystem::path& folder);

/// The document is not yet in the session, and not initialised.
VQTDocument_var ReadDocument(std::string contents, const std::filesystem::path& folder);

/// The identifier of the document that a file holds, as its head gives it; empty when it gives none, or cannot be read.
std::string IdentifierInFile(const std::filesystem::path& file);

} // namespace vqt
