/*
 * Declares further feature types during static initialisation, based on the text, annotation or
 * plain feature type, and attaches one interface to each that is declared through the template.
 */
#include "annotation/AnnotationKinds.h"

#include "annotation/Text.h"
#include "model/Feature.h"

namespace vqt {
namespace {

template <class Interface>
struct Kind {
    Kind(std::string_view base, std::string_view type)
    {
        // Both statements make temporaries whose constructors do the work, so a Kind holds nothing
        // itself. The type comes first because the extension names it.
        LateTypes{base, {type}};
        ExtensionOf<Implements<Interface>>{type};
    }
};

const Kind<VQTIDftBalloon> kBalloon{kTextType, "DrwBalloon"};
const Kind<VQTIDftDatumFeature> kDatumFeature{kTextType, "DrwDatumFeature"};
const Kind<VQTIDftDatumTarget> kDatumTarget{kTextType, "DrwDatumTarget"};

const Kind<VQTIDftCoordDimension> kCoordinateDimension{kAnnotationType, "DrwCoordDimension"};
const Kind<VQTIDftRough> kRoughness{kAnnotationType, "DrwRough"};
const Kind<VQTIDftTable> kTable{kAnnotationType, "DrwTable"};
const Kind<VQTIDftWelding> kWelding{kAnnotationType, "DrwWelding"};
const Kind<VQTIDrwGDT> kTolerance{kAnnotationType, "DrwGDT"};

const Kind<VQTIDrwAxisLine> kAxisLine{kFeatureType, "DrwAxisLine"};
const Kind<VQTIDrwCenterLine> kCentreLine{kFeatureType, "DrwCenterLine"};
const Kind<VQTIDrwThread> kThread{kFeatureType, "DrwThread"};

// These two types are only declared here, with no interface attached.
const LateTypes kDependentParts{kFeatureType, {kDressUpType, kDecodedAnnotationLeafType}};

} // namespace
} // namespace vqt
