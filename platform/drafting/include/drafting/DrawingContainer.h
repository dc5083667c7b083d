#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIAnnotationStandard);
VQT_HANDLE(VQTIDrwAccessContainer);
VQT_HANDLE(VQTIDrwMappingTable);

/// The parts of the container of a drawing or a 2D layout. Each is empty while the container lacks it.
class VQTIDrwAccessContainer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAccessContainer);

    virtual VQTIContainer_var GetGeometryContainer() const = 0;
    virtual VQTIAnnotationStandard_var GetAnnotationStandard() const = 0;
    /// Holds nothing that outlasts the session.
    virtual VQTIContainer_var GetScratchContainer() const = 0;
    /// Holds the elements whose properties new ones start with.
    virtual VQTIContainer_var GetDefaultContainer() const = 0;
};

/// What the annotations of a drawing have in common. It is a container, and holds the table that maps their fonts.
class VQTIAnnotationStandard : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIAnnotationStandard);

    /// Enters in the table which font stands in for those that are not installed.
    virtual void ChooseSubstituteFont() = 0;
    /// Looks up the fonts of the drawing's texts among those that are installed.
    virtual void MapFonts() = 0;
    /// Notes down the scale of the session's geometric modeler as that of the drawing's geometry.
    virtual void RecordModelerScale() = 0;
};

class VQTIDrwMappingTable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwMappingTable);

    /// The number of fonts that the last mapping did not find, with their names and the font that stands in for them.
    virtual int GetUnmappedFonts(VQTListValVQTUnicodeString& names, VQTUnicodeString& substitute) const = 0;
};

struct VQTDrawingTolerances {
    static double GetSessionScaleFactor();

    /// Reads the modeler scale of a geometry container, if it has one. S_FALSE when the session's is another.
    static HRESULT GetAndCheckGMKScale(const VQTIContainer* container, double& scale);
};

/// A mirror container holds the copies of what one drawing container uses of another document. It lies among its
/// document's local references, and has the type of that drawing container as its user identifier.
struct VQTDbiMirrorContToolbox {
    static HRESULT GetAllAssociatedMirrorConts(const VQTIContainer* container, VQTListValVQTBaseUnknown_var& mirrors);
    /// Empty if the document keeps no local references.
    static VQTIContainer_var CreateMirrorCont(const VQTIContainer* container);
};

/// Connects a feature to the model events of its father.
void VQTDoVisuConnections(const VQTISpecObject* feature);

namespace vqt {

inline constexpr std::string_view kAnnotationContainerType = "Mk1AnndCont";
inline constexpr std::string_view kScratchContainerType = "VQTGEO3D";
inline constexpr std::string_view kMirrorContainerType = "VQTDrwMirrorCont";
inline constexpr std::string_view kMappingTableType = "DrwMappingTable";

} // namespace vqt
