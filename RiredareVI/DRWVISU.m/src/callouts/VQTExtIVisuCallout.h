#pragma once

#include "SharedCalloutOperations.h"
#include "drafting/BrokenView.h"
#include "drafting/Generation.h"
#include "sketcher/Sketch.h"

/// The colour in which the pieces of a callout are drawn.
struct CalloutTint {
    vqt::Rgb colour;
    bool outOfDate;

    /// Colours a rep and adds it to a bag; null is ignored. While the callout is out of date the colour also overrides
    /// those of the rep's own parts.
    void Add(VQT2DBagRep& bag, VQTRep* rep, std::optional<VQTDftVisualObjectTypes> priority = {}) const;
    /// The same for a piece of the profile.
    void AddPiece(VQT2DBagRep& bag, const VQTRep_var& piece, const VQTGraphicAttributeSet& attributes) const;
};

VQTGraphicAttributeSet CalloutAttributes(int thickness, int lineType);

/// The base of the visus of detail, projection and section callouts.
class VQTExtIVisuCallout : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTExtIVisuCallout);

    /// A bag in every case.
    VQTRep_var BuildRep() override;
    vqt::RepState ModifyRep(const VQTNotification& notification) override;
    /// A pick on an arrow means the callout itself.
    HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) override;

protected:
    /// Draws the callout into `bag`. `viewBreak` is empty for a view that is not broken.
    virtual HRESULT BuildCalloutRep(const VQTISpecObject_var& definition, const VQTMathPlane& viewPlane,
                                    const VQTIDrwBreakView_var& viewBreak, VQT2DBagRep& bag);
    /// Keeps the profile sketch red while the callout is out of date.
    virtual void UpdateOutOfDateColor(const VQTMathPlane& viewPlane, const VQTISketch_var& sketch);
    virtual VQTISketch_var GetProfileSketch() const = 0;
    /// The plane of the view in which the definition places the callout. A failure leaves `plane` as it was.
    virtual HRESULT GetProjPlane(VQTMathPlane& plane) const = 0;
    /// Whether the view has been turned away from the plane that the profile was drawn on.
    virtual bool IsCalloutOutOfDate(const VQTMathPlane& viewPlane) const;

    CalloutTint GetTint(const VQTMathPlane& viewPlane) const;

private:
    /// The sketch's own colour, while it is drawn red.
    std::optional<vqt::Rgb> savedColour_;
};

/// The visu of a callout whose definition answers `Definition`.
template <class Definition>
class CalloutVisuOf : public VQTExtIVisuCallout {
public:
    vqt::RepState ModifyRep(const VQTNotification& notification) override
    {
        return VQTSharedShowPickLayerModifyRep(*this, notification);
    }

protected:
    vqt::Ref<Definition> GetDefinition() const
    {
        const VQTIDrwCallout_var callout = this;
        return callout ? callout->GetDefinition() : nullptr;
    }

    /// That of the view in which the definition places the callout.
    VQTIGenerSpec_var GetGenerativeData() const
    {
        const vqt::Ref<Definition> definition = GetDefinition();
        const VQTIView_var view = definition ? definition->GetCalloutView() : nullptr;
        return view ? view->GetGenerSpec() : nullptr;
    }

    VQTISketch_var GetProfileSketch() const override
    {
        const vqt::Ref<Definition> definition = GetDefinition();
        return definition ? definition->GetProfileSketch() : nullptr;
    }

    HRESULT GetProjPlane(VQTMathPlane& plane) const override
    {
        const VQTIGenerSpec_var data = GetGenerativeData();
        if (data) plane = data->GetProjectionPlane();
        return data ? S_OK : E_FAIL;
    }
};
