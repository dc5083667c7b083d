#pragma once

#include "drafting/Callout.h"
#include "drafting/ModelToolboxes.h"

/// The section, projection or detail that stands behind a callout, whichever it is.
class CalloutDefinition {
public:
    /// Nothing for any other object, and for a definition that has lost its profile.
    static std::optional<CalloutDefinition> Of(const IUnknown* feature);

    const VQTIViewDefinition* operator->() const { return any_; }
    VQTISpecObject_var GetFeature() const { return any_; }

    /// The line of sight of a section or a projection; the x axis while it has none.
    VQTMathVector GetDirection() const;
    /// The centre and the radius of a profile that is just one circle.
    std::optional<VQTMathVector> GetCircle() const;
    /// Brings the profile up to date, and answers with its modification count.
    int UpdateProfile() const;

    // Exactly one of the three is set.
    VQTISection_var section;
    VQTIProjection_var projection;
    VQTIDetail_var detail;

private:
    VQTIViewDefinition* any_ = nullptr;
};

/// What the start of an edition leaves for its end, which tells by it whether the profile has been changed.
struct ProfileSnapshot {
    int modificationCount = 0;
    VQTMathVector signature;

    bool operator==(const ProfileSnapshot&) const = default;
};

ProfileSnapshot& SnapshotAtStart();

/// While its profile is edited, a callout's type code is negative and also says whether the tree was visible.
struct CalloutState {
    int typeCode = 0;
    bool treeWasVisible = false;

    int Encode() const;
    static CalloutState Decode(int encoded);
};

// The keys of the drawing's services.
inline constexpr std::string_view kPreviousViewKey = "PreviousCurrentView";
inline constexpr std::string_view kEditedCalloutKey = "EditCalloutMode";
// The sheet that was current, and the current view of the callout's sheet when the callout lies on another one.
inline constexpr std::string_view kPreviousSheetKey = "PreviousCurrentSheet";
inline constexpr std::string_view kEditedSheetViewKey = "EditedSheetPreviousView";

inline constexpr const char* kErrorCatalogue = "VQTDrwError";
inline constexpr const char* kErrorBoxName = "DRWERROR";
inline constexpr const char* kDefaultWarningTitle = "Drawing Warning";

/// Raises the error "<catalogue>.<name>".
void RaiseDraftingError(const VQTString& catalogue, const VQTString& name,
                        VQTDrwError::Behaviour behaviour = VQTDrwError::Behaviour::Refusal);

/// Passes over a header that the host does not have.
void SetHeaderAvailable(std::string_view id, bool available);
/// A drawing must not be saved while a callout carries its encoded state.
void SetSavingAvailable(bool available);
