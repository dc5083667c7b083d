/*
 * Writes an h or a v beside a constrained line. Both constructors hand their letter and marker
 * offset to Write, which takes the position from the line's ends and then asks for the marker of
 * an inactive constraint; without ends the rep stays empty.
 */
#include "ConstraintLetterReps.h"

#include "DrwVisuTrace.h"
#include "Registration.h"
#include "VQTDrwCstUtilities.h"

VQT_DEFINE_CLASS(VQTDrwCstHorizontalRep, Implementation, VQT2DCustomRep);
VQT_DEFINE_CLASS(VQTDrwCstVerticalRep, Implementation, VQT2DCustomRep);

void ConstraintLetterRep::Write(const char* letter, VQTMathVector2D markerOffset, const VQTBaseUnknown_var& constraint,
                                double size)
{
    const std::optional<vqt::Segment2D> ends = GetCurveEnds(GetConstrainedGeometry(constraint).first);
    if (!ends) return;
    // For a line from (0,0) to (10,0) and size 2 the letter goes to (6,1). With a text angle of 0,
    // the offset (-1,1) of the h then puts the marker at (4,3).
    const VQTMathPoint2D position = ends->start.MidpointTo(ends->end) + VQTMathVector2D{0.5, 0.5} * size;
    const double angle = GetTextAngle(constraint);

    const auto text = std::make_shared<VQT2DGeometricTextGP>(position, letter, size, angle);
    VQTGraphicAttributeSet attributes;
    attributes.SetThickness(vqt::kThinLine);
    AddGP(text, attributes);
    SetBoundingElement(text->GetBoundingBox());
    AddInactiveMarker(this, position + VQT3x3Matrix::Placement({}, angle, size) * markerOffset, constraint, size);
}

VQTDrwCstHorizontalRep::VQTDrwCstHorizontalRep(const VQTBaseUnknown_var& constraint, double size)
{
    Write("h", {-1, 1}, constraint, size);
}

VQTDrwCstVerticalRep::VQTDrwCstVerticalRep(const VQTBaseUnknown_var& constraint, double size)
{
    GetDrwVisuTrace().TraPutLN("---->> VQTDrwCstVerticalRep::VQTDrwCstVerticalRep() <<----");
    Write("v", {1, 1}, constraint, size);
}

VQTDrwCstVerticalRep::~VQTDrwCstVerticalRep()
{
    GetDrwVisuTrace().TraPutLN("---->> VQTDrwCstVerticalRep::~VQTDrwCstVerticalRep() <<----");
}
