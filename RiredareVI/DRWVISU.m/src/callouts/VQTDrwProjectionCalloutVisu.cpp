/*
 * Draws the callout of a projection: BuildCalloutRep takes the first two profile points, moves
 * them into the view and lets ProfileDrawing fill the bag that the base class hands in.
 */
#include "ProfileDrawing.h"
#include "Registration.h"

class VQTDrwProjectionCalloutVisu final : public CalloutVisuOf<VQTIProjection> {
    VQT_DECLARE_CLASS(VQTDrwProjectionCalloutVisu);

protected:
    HRESULT BuildCalloutRep(const VQTISpecObject_var& definition, const VQTMathPlane& viewPlane,
                            const VQTIDrwBreakView_var& viewBreak, VQT2DBagRep& bag) override
    {
        const VQTIDrwProjectionCallout_var callout = this;
        if (!callout) return S_OK;
        const VQTIProjection_var projection = definition;
        // GetGenerativeData answers only when the definition has a callout view, so the view
        // dereferenced below is not null once this check has passed.
        if (!projection || !GetGenerativeData()) return E_FAIL;
        const std::vector<VQTMathPoint> line = projection->GetProfilePoints();
        // The call of first(2) below needs at least two points, and the vector must outlive the
        // span taken from it.
        if (line.size() < 2) return E_FAIL;

        using enum ProfileDrawing::EndsFollow;
        const VQTIView_var view = projection->GetCalloutView();
        const int version = vqt::DataVersionOf(definition);
        ProfileDrawing{.callout = *callout,
                       .view = *view,
                       .points = ProfileInView(std::span(line).first(2), viewPlane, *view),
                       .tint = GetTint(viewPlane),
                       .version = version,
                       .broken = viewBreak != nullptr,
                       .endsFollow = version >= vqt::DataVersion::kEndsFollowProjectionLine ? Line : Arrows}
            .Draw(bag);
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTDrwProjectionCalloutVisu, DataExtension, vqt::NoBase, "DrwProjectionCallout");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrwProjectionCalloutVisu);
