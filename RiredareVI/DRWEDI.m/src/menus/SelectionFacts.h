#pragma once

#include "drafting/ElementQueries.h"
#include "frame/Selection.h"

VQT_HANDLE(VQTDocument);

/// What the contextual menu needs to know of the selection. Each count is of the selected elements of that sort.
struct SelectionFacts {
    static SelectionFacts Of(const VQTCSO& selection);

    bool IsSingle() const { return size == 1; }

    int size = 0;
    VQTBaseUnknown_var lastLeaf;

    // Structure.
    int drawings = 0;
    int sheets = 0;
    int views = 0;
    bool viewWithCallout = false;
    bool allUpToDate = true;
    VQTDocument_var drawingDocument;

    // Positioning.
    int positionable = 0;
    int positioningParticipants = 0;
    int displayableViews = 0;
    /// The number of views on the sheet, with its main view and its background view.
    int contextSize = 0;
    bool canChangeViewSupport = false;
    /// Stands for the links of all elements that have one. Nothing if none has, or if they differ in kind.
    std::optional<VQTDftViewLinkPositioningInfos> link;
    bool anyLink = false;

    // Geometry. Each handle is the first element of its sort.
    VQTBaseUnknown_var geometry;
    VQTBaseUnknown_var drawItem;
    VQTBaseUnknown_var pathObject;
    bool duplicable = false;
    int callouts = 0;
    int fixTogethers = 0;
    int axisAndCentreLines = 0;
    int areaFills = 0;
    int isolableAreaFills = 0;
    int details = 0;
    int dittos = 0;
    int exposableDittos = 0;

    // Annotations; the systems of dimensions count among them.
    int annotations = 0;
    int texts = 0;
    int textsInDetails = 0;
    int balloons = 0;
    int roughnesses = 0;
    int tolerances = 0;
    int weldings = 0;
    int tables = 0;
    bool positionalLink = false;
    bool allLinksRigid = true;
    bool orientationLink = false;
    bool leaderLink = false;
    bool textLinks = false;
    bool unmodifiableText = false;

    // Dimensions.
    int dimensions = 0;
    int freeDimensions = 0;
    int dimensionSystems = 0;
    int coordinateDimensions = 0;
    bool movedValue = false;
    bool generatedDimension = false;

    // Defaults.
    int defaults = 0;
    bool stylesEnforced = false;
};
