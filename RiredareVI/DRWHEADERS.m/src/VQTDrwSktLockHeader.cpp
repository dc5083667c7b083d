/*
 * Runs sketch commands behind a lock check and keeps the property toolbar in step with the kinds
 * of element they make. The style bits given at construction steer both: one bit skips the lock
 * check, and the point and curve bits decide whether the toolbar is touched at all. Activation
 * sets the toolbar context, cancelling or deleting empties it, and the event then goes on to
 * DYSCommandHeader.
 */
#include "VQTDrwSktLockHeader.h"

#include "LockCheck.h"
#include "drafting/PropertyToolbar.h"
#include "frame/Editor.h"
#include "runtime/Log.h"

VQT_DEFINE_HEADER(VQTDrwSktLockHeader, DYSCommandHeader, "VQTDrwSktLockHeader");
VQT_REGISTER_INTERFACE(VQTIDrwHdrAvailabilityListener);
VQT_REGISTER_TIE(VQTIDrwHdrAvailabilityListener, VQTDrwSktLockHeader);

namespace {

/// A point command leaves what it has made selected.
void ApplyToSelectedPoints(VQTIDrwPropTBManager& manager, const VQTCSO& selection)
{
    if (!manager.HasGraphicProperties()) return;
    for (const VQTBaseUnknown* selected : VQTListValVQTBaseUnknown_var(selection.GetElements())) {
        if (!vqt::Answers<VQTPathElement>(selected)) {
            vqt::AssertionFailed(vqt::Assertion::OnPointer);
            // An element that is not a path is reported and skipped, so the remaining points still
            // get their properties.
            continue;
        }
        const VQTIVisProperties_var properties = vqt::LeafOf(selected);
        if (properties && SUCCEEDED(properties->IsGeomTypeDefined(VQTVisGeomType::Point))) {
            manager.ApplyProperties(*properties, VQTVisGeomType::Point, VQTVisPropertyType::All);
        }
    }
}

} // namespace

VQTDrwSktLockHeader::VQTDrwSktLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass,
                                         void* argument)
    : DYSCommandHeader(id, library, commandClass, argument)
{}

VQTDrwSktLockHeader::VQTDrwSktLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass,
                                         void* argument, unsigned style)
    : DYSCommandHeader(id, library, commandClass, argument), style_(style)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
}

VQTCommand* VQTDrwSktLockHeader::StartCommand()
{
    // The unchecked branch names VQTCommandHeader explicitly and so passes over any StartCommand
    // of DYSCommandHeader.
    return style_ & DrwHdrNoLockCheck ? VQTCommandHeader::StartCommand() : StartUnlessLocked(*this);
}

VQTIDrwPropTBManager_var VQTDrwSktLockHeader::GetToolbarManager() const
{
    // Null tells the callers to leave the toolbar alone; it is also the result, after a report,
    // when the editor gives no manager.
    if (!(style_ & (DrwHdrPointCommand | DrwHdrCurveCommand))) return nullptr;
    VQTIDrwPropTBManager_var manager = GetEditor();
    if (!manager) vqt::AssertionFailed("No editor for VQTIDrwPropTBManager");
    return manager;
}

void VQTDrwSktLockHeader::ActivateCB(const vqt::Event& event)
{
    if (const VQTIDrwPropTBManager_var manager = GetToolbarManager()) {
        VQTListValVQTString types;
        // The two tests are independent: a style with both bits yields four types, curves first.
        if (style_ & DrwHdrCurveCommand) types.AppendAll(std::array{"Curve", "ConstructionCurve"});
        if (style_ & DrwHdrPointCommand) types.AppendAll(std::array{"Point", "ConstructionPoint"});
        manager->SetContext(std::move(types));
    }
    DYSCommandHeader::ActivateCB(event);
}

void VQTDrwSktLockHeader::CancelCB(const vqt::Event& event)
{
    if (const VQTIDrwPropTBManager_var manager = GetToolbarManager()) manager->SetContext({});
    DYSCommandHeader::CancelCB(event);
}

void VQTDrwSktLockHeader::DeleteCB(const vqt::Event& event)
{
    if (const VQTIDrwPropTBManager_var manager = GetToolbarManager()) {
        // A command that the lock refused has made nothing: what is selected lies in the locked view.
        if ((style_ & DrwHdrPointCommand) && !IsRefusedCommand(event.sender)) {
            // Runs while the context still names the point types; it is emptied just below.
            ApplyToSelectedPoints(*manager, *GetEditor()->GetCSO());
        }
        manager->SetContext({});
    }
    DYSCommandHeader::DeleteCB(event);
}
