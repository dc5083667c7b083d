/*
 * Gives a document's file, read from its current path at each call, and holds the environment
 * object that a caller has set for it.
 */
#include "model/DocId.h"

#include "model/Document.h"

namespace {

class DocId final : public vqt::DocumentExtension<VQTIDocId> {
public:
    std::filesystem::path GetFile() const override { return Self().GetPath(); }
    VQTBaseUnknown_var GetEnvironment() const override { return environment_; }
    void SetEnvironment(IUnknown* environment) override { environment_ = environment; }

private:
    VQTBaseUnknown_var environment_;
};

const vqt::ExtensionOf<DocId> kDocId{"VQTDocument"};

} // namespace
