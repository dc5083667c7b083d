#pragma once

#include "math/Transformation3D.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"

VQT_HANDLE(VQT3DRep);
VQT_HANDLE(VQTIDftGenViewLinksAnalyzer);

/// Says which parts of a view's shapes an analysis is about.
class VQTDftGenContext {
public:
    static constexpr int kCurves = 1;
    static constexpr int kSurfaces = 2;
    static constexpr int kSolids = 3;

    /// The description names the form of the shapes that is meant, such as "Unfolded", for those that have several.
    explicit VQTDftGenContext(VQTListValVQTString description = {}) : description_(std::move(description)) {}

    const VQTListValVQTString& GetDescription() const { return description_; }

    bool Get3DPointGeneration() const { return points_; }
    void Set3DPointGeneration(bool generated) { points_ = generated; }

    void SetMinMaxDim(int least, int greatest)
    {
        least_ = least;
        greatest_ = greatest;
    }

    bool Includes(int dimension) const { return dimension >= least_ && dimension <= greatest_; }

private:
    VQTListValVQTString description_;
    bool points_ = false;
    int least_ = kSurfaces;
    int greatest_ = kSolids;
};

/// Looks at the 3D shapes that a view is generated from. The view's generation manager answers it.
class VQTIDftGenViewLinksAnalyzer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenViewLinksAnalyzer);

    /// The box around those that are in the session.
    virtual VQTMathBox Get3DBox(const VQTDftGenContext& context) const = 0;
    /// A new rep of them; empty if there are none.
    virtual VQT3DRep_var Build3DRep(const VQTDftGenContext& context) const = 0;

    /// The identifiers of the other documents that the view is linked to, whether or not they are in the session.
    virtual VQTListValVQTString ListLinkedDocuments() const = 0;
};
