#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIGenDrwDelete);

/// A generated element. The next update would bring it back, so deleting it only marks and hides it.
class VQTIGenDrwDelete : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGenDrwDelete);

    virtual bool IsDeleted() const = 0;
    /// Also enters the element in the table of its view's result.
    virtual void Delete() = 0;
    /// Leaves the table as it is.
    virtual void ResetDeletion() = 0;
};

namespace vqt {

// A view's result holds a table, which holds an entry for each generated element that the user has dealt with.
inline constexpr ChildAttribute kGeneratedElementTable{"GMETable"};
inline constexpr ChildAttribute kGeneratedElementEntries{"ListOfGME"};
inline constexpr Attribute<bool> kDeletedByUser{"DeletedByUser"};

/// All that has been generated in a view and can be deleted.
List<VQTIGenDrwDelete_var> GeneratedElementsOf(const IUnknown* view);

} // namespace vqt
