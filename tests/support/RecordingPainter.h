/*
 * Records painting calls so that tests can examine them afterwards. The four overrides copy their
 * arguments into a list per kind and add a letter to `order`, which keeps the sequence across the
 * kinds that the separate lists lose. The box functions work from these lists, and the helpers
 * below compare boxes and lines within small tolerances.
 */
#pragma once

#include "visualisation/CustomRep.h"
#include "visualisation/Paint.h"
#include "visualisation/Rep.h"

#include <gmock/gmock.h>
#include <ostream>
#include <string>

/// Notes down what is painted.
struct RecordingPainter final : vqt::Painter {
    struct Line {
        std::vector<VQTMathPoint2D> points;
        vqt::Pen pen;
    };
    struct Arc {
        vqt::Arc2D arc;
        vqt::Pen pen;
    };
    struct Area {
        std::vector<vqt::Contour> contours;
        vqt::Rgb colour;
    };
    struct Text {
        std::string text;
        VQTMathPoint2D anchor;
        double height;
        double angle;
        vqt::Rgb colour;
    };

    RecordingPainter() = default;
    /// Paints the rep, if there is one.
    explicit RecordingPainter(const VQTRep* rep)
    {
        if (rep) vqt::Paint(*rep, *this);
    }

    void Stroke(std::span<const VQTMathPoint2D> points, const vqt::Pen& pen) override
    {
        // Copies the points, because a span does not own them and they may be gone once the call
        // returns.
        lines.push_back({{points.begin(), points.end()}, pen});
        // After "LFL", for example, `lines[1]` was painted third, on top of `areas[0]`.
        order += 'L';
    }

    void StrokeArc(const vqt::Arc2D& arc, const vqt::Pen& pen) override
    {
        arcs.push_back({arc, pen});
        order += 'A';
    }

    void Fill(std::span<const vqt::Contour> contours, vqt::Rgb colour) override
    {
        areas.push_back({{contours.begin(), contours.end()}, colour});
        order += 'F';
    }

    void Write(const vqt::TextRun& run) override
    {
        texts.push_back({std::string(run.text), run.anchor, run.height, run.angle, run.colour});
        order += 'T';
    }

    /// The box around all that was painted, in the coordinates taken by `to`.
    VQTMathBox2D GetBox(const VQT3x3Matrix& to = {}) const
    {
        // Pen widths do not count, and text enters by an estimated outline, so the box is
        // approximate where text reaches furthest.
        VQTMathBox2D box;
        const auto add = [&](VQTMathPoint2D point) { box.Add(to * point); };
        for (const Line& line : lines) std::ranges::for_each(line.points, add);
        // The arc is transformed before its box is taken. Turning a finished box would enlarge it:
        // that of a unit circle, turned by 45 degrees, would reach 1.41 instead of 1.
        for (const Arc& arc : arcs) box.Add(vqt::BoxOf(vqt::Transformed(arc.arc, to)));
        for (const Area& area : areas) {
            for (const vqt::Contour& contour : area.contours) std::ranges::for_each(contour, add);
        }
        for (const Text& text : texts) {
            std::ranges::for_each(vqt::EstimateTextOutline({text.text, text.anchor, text.height, text.angle}), add);
        }
        return box;
    }

    /// The middle of the box around the lines.
    VQTMathPoint2D MiddleOfLines() const
    {
        // Arcs, fills and texts are left out. A single line from (0, 0) to (10, 4) gives (5, 2).
        VQTMathBox2D box;
        for (const Line& line : lines) {
            for (const VQTMathPoint2D point : line.points) box.Add(point);
        }
        return box.low.MidpointTo(box.high);
    }

    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Area> areas;
    std::vector<Text> texts;
    /// A letter for each line, arc, fill and text.
    std::string order;
};

inline void PrintTo(const RecordingPainter::Line& line, std::ostream* out)
{
    // GoogleTest finds this overload by its name and argument, and prints the points in failure
    // messages.
    for (const VQTMathPoint2D point : line.points) *out << '(' << point.x << ", " << point.y << ')';
}

inline void ExpectNear(const VQTMathBox2D& box, const VQTMathBox2D& expected)
{
    constexpr double kNear = 1e-6;
    EXPECT_NEAR(box.low.x, expected.low.x, kNear);
    EXPECT_NEAR(box.low.y, expected.low.y, kNear);
    EXPECT_NEAR(box.high.x, expected.high.x, kNear);
    EXPECT_NEAR(box.high.y, expected.high.y, kNear);
}

/// Matches a painted line of two points.
MATCHER_P4(RunsBetween, x1, y1, x2, y2, "")
{
    const auto isAt = [](VQTMathPoint2D point, double x, double y) { return point.DistanceTo({x, y}) < 1e-4; };
    // Direction matters: a line from (0, 0) to (10, 0) does not match `RunsBetween(10, 0, 0, 0)`.
    return arg.points.size() == 2 && isAt(arg.points[0], x1, y1) && isAt(arg.points[1], x2, y2);
}
