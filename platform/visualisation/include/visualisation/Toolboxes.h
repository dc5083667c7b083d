#pragma once

#include "visualisation/VisManager.h"
#include "visualisation/VisProperties.h"

struct VQTDftVisuToolbox {
    enum class RetrievingMode { Display = 0, Print = 2 };

    static void SetVisualPriority(VQTDftVisualObjectTypes priority, VQTRep& rep) { rep.SetPriority(priority); }
    static void SetVisualPriority(VQTDftVisualObjectTypes priority, VQTGraphicAttributeSet& attributes)
    {
        attributes.SetPriority(priority);
    }

    /// The transaction ends with the object that is returned.
    [[nodiscard]] static vqt::VisuTransaction BeginTransaction() { return {}; }

    /// Adds the element's rep, if it has one. For printing, an element that is hidden is left out.
    static void RetrieveAndAddRep(VQT2DBagRep& bag, const IUnknown* element,
                                  RetrievingMode mode = RetrievingMode::Display);
    /// Empties a bag, and destroys the children that are left without a parent.
    static void EmptyRepAndDestroyOrphans(VQTRep& rep);

    static void DispatchModify(const IUnknown* element, const IID& iid = CLSID_VQTBaseUnknown);
};

/// Single visual properties of any element, with standard values for those that are not set.
struct VQTDftVisPropertiesToolbox {
    /// Each gives nothing for an element that has no such property.
    static std::optional<vqt::Rgb> GetColor(const IUnknown* element);
    static std::optional<int> GetLineType(const IUnknown* element);

    static vqt::ShowMode GetShowMode(const IUnknown* element);

    /// Puts a new element on the current layer of its document, if there is one.
    static void SetLayer(const IUnknown* element);
};
