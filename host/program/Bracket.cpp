/*
 * Builds the sample part as loose segments and arcs in its main body: an L-shaped outline swept
 * along Y, then three holes. The outline and the holes share the thickness, so each hole ends on
 * the far face of its plate.
 */
#include "program/Bracket.h"

#include <span>

namespace host {
namespace {

constexpr double kLength = 100;
constexpr double kWidth = 60;
constexpr double kHeight = 70;
constexpr double kThickness = 12;

constexpr VQTMathVector kAlongX{1, 0, 0};
constexpr VQTMathVector kAlongY{0, 1, 0};
constexpr VQTMathVector kAlongZ{0, 0, 1};

void AddPrism(VQTIBasicTool& body, std::span<const VQTMathPoint> outline, VQTMathVector depth)
{
    // The remainder joins the last corner to the first, so the outline must not repeat its first
    // point. Six corners give 18 edges: six on each end and six between.
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const VQTMathPoint from = outline[corner];
        const VQTMathPoint to = outline[(corner + 1) % outline.size()];
        body.AddEdge(vqt::Segment3D{from, to});
        body.AddEdge(vqt::Segment3D{from + depth, to + depth});
        body.AddEdge(vqt::Segment3D{from, from + depth});
    }
}

/// The hole runs from `mouth` along that plane's normal.
void AddHole(VQTIBasicTool& body, const VQTMathPlane& mouth, double radius)
{
    // The normal must point into the material. For the wall, Y then Z gives a normal along X, so
    // the hole runs from x = 0 to 12; swapping the axes would send it outside.
    const VQTMathVector depth = kThickness * mouth.GetNormal();
    body.AddEdge(vqt::Arc3D{mouth, radius});
    body.AddEdge(vqt::Arc3D{{mouth.origin + depth, mouth.first, mouth.second}, radius});
    // Four lines a quarter turn apart join the two rims.
    for (const VQTMathVector side : {mouth.first, mouth.second, -mouth.first, -mouth.second}) {
        body.AddEdge(vqt::Segment3D{mouth.origin + radius * side, mouth.origin + radius * side + depth});
    }
}

} // namespace

VQTIPrtPart_var NewBracket()
{
    constexpr VQTMathPoint profile[] = {{0, 0, 0},
                                        {kLength, 0, 0},
                                        {kLength, 0, kThickness},
                                        {kThickness, 0, kThickness},
                                        {kThickness, 0, kHeight},
                                        {0, 0, kHeight}};

    const VQTIPrtPart_var part = vqt::NewPart("bracket");
    VQTIBasicTool& body = *part->GetMainBody();
    AddPrism(body, profile, kWidth * kAlongY);
    AddHole(body, {{45, kWidth / 2, 0}, kAlongX, kAlongY}, 7);
    AddHole(body, {{80, kWidth / 2, 0}, kAlongX, kAlongY}, 7);
    AddHole(body, {{0, kWidth / 2, 44}, kAlongY, kAlongZ}, 13);
    return part;
}

} // namespace host
