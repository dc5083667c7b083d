#include "VQTDrwHeader.h"

#include "LockCheck.h"
#include "VQTDrwHeaderForView.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PropertyToolbar.h"
#include "frame/Editor.h"
#include "runtime/Log.h"

VQT_DEFINE_HEADER(VQTDrwHeader, VQTCommandHeader, "VQTDrwHeader");
VQT_DEFINE_HEADER(VQTDrwLockHeader, VQTDrwHeader, "VQTDrwHeader");
VQT_DEFINE_HEADER(VQTDrwHeaderForView, VQTDrwHeader, "VQTDrwHeader");
VQT_DEFINE_HEADER(VQTDrwHdrUnavailable, VQTCommandHeader, "VQTCommandHeader");
VQT_DEFINE_HEADER(VQTDrwCheckItemHeader, VQTCheckHeader, "VQTDrwCheckItemHeader");

namespace {

constexpr const char* kRefusedCommandName = "kill";

VQTFrmState AvailableIf(unsigned bit)
{
    return bit ? VQTFrmState::Available : VQTFrmState::Unavailable;
}

} // namespace

void VQTDrwHdrDefines::SetBasicModesOnHeader(VQTCommandHeader* header, unsigned style)
{
    if (!header) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
        return;
    }
    header->SetVisibility(!(style & DrwHdrHidden));
    header->SetRepeatability(!(style & DrwHdrNotRepeatable));
    header->SetAvailability(VQTFrmAvailabilityMode::ReadOnlyDocument, AvailableIf(style & DrwHdrAvailableWhenReadOnly));
    header->SetAvailability(VQTFrmAvailabilityMode::VisualisationOnly,
                            AvailableIf(style & DrwHdrAvailableInVisualisation));
}

HRESULT VQTDrwHdrDefines::CanCreateHdr(const VQTString& id, const VQTMetaClass* headerClass)
{
    if (!headerClass) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
    if (id.empty()) return vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
    const VQTCommandHeader* const listed = VQTCommandHeader::GetHeaderFromList(id);
    return listed && listed->GetMetaObject()->IsAKindOf(headerClass) ? S_FALSE : S_OK;
}

VQTCommand* StartUnlessLocked(VQTCommandHeader& header)
{
    if (!VQTDfuDSVToolbox::GetLockStatus(nullptr).value_or(false)) return header.VQTCommandHeader::StartCommand();

    auto* const refused = new VQTCommand(nullptr, kRefusedCommandName);
    vqt::AddCallback(&header, refused, VQTCommand::Delete(), &VQTCommandHeader::DeleteCB);
    refused->RequestStatusChange(VQTCommandMsg::Activate);
    refused->RequestDelayedDestruction();
    return refused;
}

bool IsRefusedCommand(const IUnknown* command)
{
    const auto* const asCommand = vqt::As<VQTCommand>(command);
    return asCommand && asCommand->GetName() == kRefusedCommandName;
}

VQTDrwHeader::VQTDrwHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument,
                           unsigned style)
    : VQTDrwHeader(id, library, commandClass, argument)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
}

VQTDrwHeader::VQTDrwHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass, void* argument)
    : VQTCommandHeader(id, library, commandClass, argument)
{}

VQTDrwHeader::VQTDrwHeader(const VQTString& id, const VQTString& library, VQTFrmState state)
    : VQTCommandHeader(id, library, state)
{}

VQTDrwLockHeader::VQTDrwLockHeader(const VQTString& id, const VQTString& library, const VQTString& commandClass,
                                   void* argument, unsigned style)
    : VQTDrwHeader(id, library, commandClass, argument, style)
{}

VQTCommand* VQTDrwLockHeader::StartCommand()
{
    return StartUnlessLocked(*this);
}

void VQTDrwHeaderForView::ActivateCB(const vqt::Event& event)
{
    SetToolbarContext({"Text"});
    VQTCommandHeader::ActivateCB(event);
}

void VQTDrwHeaderForView::CancelCB(const vqt::Event& event)
{
    SetToolbarContext({});
    VQTCommandHeader::CancelCB(event);
}

void VQTDrwHeaderForView::DeleteCB(const vqt::Event& event)
{
    SetToolbarContext({});
    VQTCommandHeader::DeleteCB(event);
}

void VQTDrwHeaderForView::SetToolbarContext(const VQTListValVQTString& elementTypes) const
{
    if (const VQTIDrwPropTBManager_var manager = GetEditor()) manager->SetContext(elementTypes);
}

VQTDrwHdrUnavailable::VQTDrwHdrUnavailable(const VQTString& id) : VQTCommandHeader(id, kNoLibrary)
{
    BecomeUnavailable();
}

VQTDrwCheckItemHeader::VQTDrwCheckItemHeader(const VQTString& id, const VQTString& checkHeader,
                                             const VQTString& uncheckHeader, void* checkArgument, void* uncheckArgument)
    : VQTCheckHeader(id, ""), check_{checkHeader, checkArgument}, uncheck_{uncheckHeader, uncheckArgument}
{
    SetUnChecked();
}

VQTDrwCheckItemHeader::VQTDrwCheckItemHeader(const VQTString& id, const VQTString& checkHeader,
                                             const VQTString& uncheckHeader, void* checkArgument, void* uncheckArgument,
                                             unsigned style)
    : VQTDrwCheckItemHeader(id, checkHeader, uncheckHeader, checkArgument, uncheckArgument)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
}

VQTDrwCheckItemHeader::VQTDrwCheckItemHeader(const VQTCommandHeader* source) : VQTCheckHeader(source)
{
    if (const auto* const item = vqt::As<VQTDrwCheckItemHeader>(source)) {
        check_ = item->check_;
        uncheck_ = item->uncheck_;
    }
}

VQTCommand* VQTDrwCheckItemHeader::StartCommand()
{
    if (!IsAvailable()) return nullptr;
    const Target& target = IsChecked() ? check_ : uncheck_;
    if (VQTCommandHeader* const header = GetHeaderFromList(target.header)) {
        header->SetArgument(target.argument);
        header->StartCommand();
    }
    return nullptr;
}
