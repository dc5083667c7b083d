#pragma once

#include "VQTExtIVisuCallout.h"

/// The corners of a profile, projected onto a plane, in the coordinates of a view.
std::vector<VQTMathPoint2D> ProfileInView(std::span<const VQTMathPoint> corners, const VQTMathPlane& plane,
                                          const VQTIView& view);

/// Draws the line, the arrows and the texts of a section or a projection callout.
struct ProfileDrawing {
    /// What the arrow and the text of an end move with in a broken view.
    enum class EndsFollow { Arrows, Line };

    const VQTIDrwProfileCallout& callout;
    const VQTIView& view;
    /// At least one.
    std::vector<VQTMathPoint2D> points;
    CalloutTint tint;
    int version;
    bool broken;
    EndsFollow endsFollow;

    void Draw(VQT2DBagRep& bag);

private:
    struct End {
        VQTIDrwMarkupArrow_var arrow;
        VQTISpecObject_var text;
        VQTMathPoint2D point;
    };

    int KindWord() const;
    int Layout() const { return KindWord() & vqt::ProfileStyle::kLayoutMask; }
    double EndLengthInView() const;
    void DrawSegments(VQT2DBagRep& bag);
    void DrawSegment(VQT2DBagRep& bag, vqt::Segment2D segment, VQTMathVector2D along, double endLength) const;
    void DrawEnd(VQT2DBagRep& bag, const End& end) const;
};
