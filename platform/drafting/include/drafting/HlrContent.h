#pragma once

#include "model/SpecObject.h"
#include "runtime/UnknownList.h"
#include "visualisation/CustomRep.h"

VQT_HANDLE(VQTDrwItem);
VQT_HANDLE(VQTIDftHRVStabilizer);
VQT_HANDLE(VQTIHlrViewContent);

/// What a view's result holds besides its draw items.
class VQTIHlrViewContent : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIHlrViewContent);

    /// Raised by the result when its draw items have been displayed and need not stay at hand.
    static constexpr std::string_view DrawItemsReleasedEvent() { return "DrawItemsReleased"; }

    /// False for a result in the approximate mode, which has a stabiliser in place of draw items.
    virtual bool IsInDrawItemMode() const = 0;
    virtual void ReleaseDrawItems() = 0;

    /// Generated elements of either mode, such as the fills of a section.
    virtual VQTListValVQTBaseUnknown_var GetFurtherElements() const = 0;
    /// What goes with the draw items, such as a shaded image.
    virtual VQTListValVQTBaseUnknown_var GetDrawItemModeElements() const = 0;
    /// What is printed for those.
    virtual VQTRep_var GetPrintSource() const = 0;

    /// The objects of a result in the approximate mode.
    virtual VQTIUnknownList_var GetResultEnumerator() const = 0;
    /// Puts the result into the approximate mode.
    virtual VQTIDftHRVStabilizer_var SetApproximateResult(const std::vector<vqt::Curve2D>& curves) = 0;
};

/// Holds all curves of an approximate result, which are displayed as the primitives of one rep.
class VQTIDftHRVStabilizer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftHRVStabilizer);

    virtual VQT2DCustomRep* GetRep() = 0;
};

/// One primitive of a stabiliser, as something that can be selected.
class VQTDrwItem : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwItem);

    VQTDrwItem(std::shared_ptr<const VQTGraphicPrimitive> primitive, int index, const VQTIDftHRVStabilizer* stabiliser);

    /// Whether both stand for the same primitive.
    bool IsEqual(const VQTDrwItem& other) const { return index_ == other.index_ && stabiliser_ == other.stabiliser_; }
    /// Shows the primitive alone; null without one.
    VQT2DCustomRep* GetHLRep() const { return highlight_; }

private:
    int index_;
    VQTBaseUnknown_WR stabiliser_;
    VQT2DCustomRep_var highlight_;
};

class VQTDrwItemPoint final : public VQTDrwItem {
    VQT_DECLARE_CLASS(VQTDrwItemPoint);
    using VQTDrwItem::VQTDrwItem;
};

class VQTDrwItemLine final : public VQTDrwItem {
    VQT_DECLARE_CLASS(VQTDrwItemLine);
    using VQTDrwItem::VQTDrwItem;
};

class VQTDrwItemCurve final : public VQTDrwItem {
    VQT_DECLARE_CLASS(VQTDrwItemCurve);
    using VQTDrwItem::VQTDrwItem;
};

class VQTDrwItemCircle final : public VQTDrwItem {
    VQT_DECLARE_CLASS(VQTDrwItemCircle);
    using VQTDrwItem::VQTDrwItem;
};

class VQTDrwItemEllipse final : public VQTDrwItem {
    VQT_DECLARE_CLASS(VQTDrwItemEllipse);
    using VQTDrwItem::VQTDrwItem;
};

namespace vqt {

// The children of a view's result that `VQTIHlrViewContent` lists.
inline constexpr ChildAttribute kFurtherElements{"FurtherElements"};
inline constexpr ChildAttribute kDrawItemModeElements{"DrawItemModeElements"};

} // namespace vqt
