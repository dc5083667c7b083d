#pragma once

#include "math/Transformation3D.h"
#include "runtime/Ref.h"

VQT_HANDLE(VQTIDftGenViewLinksAnalyzer);

/// Says which parts of a view's shapes an analysis is about.
class VQTDftGenContext {
public:
    static constexpr int kCurves = 1;
    static constexpr int kSurfaces = 2;
    static constexpr int kSolids = 3;

    void SetMinMaxDim(int least, int greatest)
    {
        least_ = least;
        greatest_ = greatest;
    }

    bool Includes(int dimension) const { return dimension >= least_ && dimension <= greatest_; }

private:
    int least_ = kSurfaces;
    int greatest_ = kSolids;
};

/// Looks at the 3D shapes that a view is generated from. The view's generation manager answers it.
class VQTIDftGenViewLinksAnalyzer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenViewLinksAnalyzer);

    /// The box around those that are in the session.
    virtual VQTMathBox Get3DBox(const VQTDftGenContext& context) const = 0;
};
