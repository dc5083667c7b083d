#pragma once

#include "drafting/Drawing.h"

VQT_HANDLE(VQTIDftSheet);
VQT_HANDLE(VQTIDftSheetFormat);
VQT_HANDLE(VQTIPLQSheet);

enum class SheetOrientation { Portrait = 0, Landscape = 1 };
enum class ProjectionMethod { FirstAngle = 0, ThirdAngle = 1 };

/// In millimetres.
struct SheetSize {
    double width = 0;
    double height = 0;

    bool operator==(const SheetSize&) const = default;
};

struct VQTDrwStdSheetFormat {
    VQTUnicodeString name;
    /// The two sides; the orientation decides which of them is the width.
    SheetSize size;
    SheetOrientation orientation = SheetOrientation::Portrait;
};

class VQTISheet : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISheet);

    virtual VQTIDrawing_var GetDrawing() const = 0;
    virtual bool IsCurrent() const = 0;
    virtual bool IsDetail() const = 0;
    /// Fails for a sheet that holds more than its main and background views.
    virtual HRESULT SetAsDetail() = 0;

    /// The main view, the background view, then the others.
    virtual VQTListValVQTISpecObject_var GetViewList() const = 0;
    virtual VQTIView_var GetMainView() const = 0;
    virtual VQTIView_var GetBackgroundView() const = 0;
    /// A view that has no name yet is named after its type. Fails for a 2D component that would take the sheet past
    /// what may be painted.
    virtual HRESULT AddView(VQTIDftViewMakeUp* makeUp) = 0;

    /// When the current view is removed, the main view takes its place. Null leaves the sheet without one.
    virtual VQTIView_var GetCurrentView() const = 0;
    virtual HRESULT SetCurrentView(VQTIView* view) = 0;

    /// The scale that new views are meant to take. It must be positive.
    virtual double GetScale() const = 0;
    virtual HRESULT SetScale(double scale) = 0;

    virtual ProjectionMethod GetProjectionMethod() const = 0;
    virtual void SetProjectionMethod(ProjectionMethod method) = 0;
};

class VQTIDftSheet : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftSheet);

    virtual vqt::List<VQTIDftViewMakeUp_var> GetMakeUps() const = 0;
};

class VQTIDftSheetFormat : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftSheetFormat);

    /// Nothing while the sheet has no format.
    virtual std::optional<VQTDrwStdSheetFormat> GetFormat() const = 0;
    /// The size as the sheet lies.
    virtual std::optional<SheetSize> GetSize() const = 0;

    /// Fails for sides that are not positive.
    virtual HRESULT SetFormat(const VQTDrwStdSheetFormat& format) = 0;
    /// Fails while the sheet has no format.
    virtual HRESULT SetOrientation(SheetOrientation orientation) = 0;
};

/// Marks the sheets of a 2D layout.
class VQTIPLQSheet : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPLQSheet);
};

namespace vqt {

/// Whether a new 2D component, as a drawing makes it, may lie on `sheet` within what may be painted there.
bool MayTakeNewDetail(const VQTISheet* sheet);

} // namespace vqt
