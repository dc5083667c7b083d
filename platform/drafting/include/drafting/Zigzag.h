#pragma once

#include "math/Curve2D.h"
#include "runtime/Result.h"

/// The zigzags of break lines, whose teeth have one size on paper. Each operation answers S_FALSE, and gives no
/// points, for a curve too short for a tooth, and E_FAIL for one of no usable length.
struct VQTDrwComputingToolbox {
    /// `scale` takes the coordinates to millimetres on paper.
    static HRESULT ComputeLineicZigzagPoints(const vqt::Segment2D& line, std::vector<VQTMathPoint2D>& points,
                                             double scale = 1);
    /// In millimetres on paper.
    static HRESULT ComputeCircularZigzagPoints(const vqt::Arc2D& arc, std::vector<VQTMathPoint2D>& points);
};
