#pragma once

#include "drafting/Callout.h"

VQT_HANDLE(VQTIDftTechnoCtor);

/// What a section's profile was taken from, if it was not drawn in the view. Every section answers it.
class VQTIDftTechnoCtor : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftTechnoCtor);

    virtual VQTBaseUnknown_var GetConstructor() const = 0;
    virtual void SetConstructor(const IUnknown* constructor) = 0;
};

struct VQTDftGenModelToolbox {
    enum class ProfileType {
        AlignedSection = 0, ///< A chain of lines.
        OffsetSection = 1,  ///< A chain of lines that are parallel or square to each other.
        Detail = 2,         ///< A closed contour.
        Projection = 3,     ///< One line.
    };

    /// A profile is kept in the coordinates of the unbroken view, and edited where the broken view shows it.
    enum class ProfilePlace { AsShown = 0, AsKept = 1 };

    struct BrokenPlacement {
        bool liesInBreak = false;
        /// Takes the profile to the other of the two places; nothing for a view that is not broken.
        std::optional<VQTMathTransformation2D> toOtherPlace;
    };

    /// A section is an offset one unless its attribute "Aligned" is set.
    static ProfileType GetSectionProfileType(const VQTISection& section);
    /// Whether the sketch's curves make a profile of that type.
    static bool AnalyzeSketch(const VQTISketch& sketch, ProfileType type);

    static BrokenPlacement CheckDetailProfileBesidesBroken(const VQTIDetail& detail, ProfilePlace place);
    /// How many of the break's two lines the profile crosses; nothing without a complete break.
    static std::optional<int> DetailProfileIntersectsBroken(const VQTIDetail& detail, ProfilePlace place);

    /// Whether the view that a section or a projection defines has its x axis along the profile, and is turned on the
    /// sheet to make up for it. The attributes "SectionMode" and "ProjectionMode" say so.
    static bool IsOrientedByProfile(const VQTIDirectedDefinition& definition);
    /// Gives a section or a projection view the plane that faces its line of sight, unless it has such a plane.
    static void FaceProfile(VQTIGenerSpec& definedView);

    /// The angle that the profile of a section or a projection makes in the view that it lies in.
    static std::optional<double> GetOrientationAccordingToProfile(const VQTIView& definedView);
};
