/*
 * Keeps the session's command headers in a list and turns a press on one into a running command.
 * `Press` checks the availability, then `StartCommand` builds the command through the factory of
 * its class, subscribes to its events and passes it to the selector. Those events keep the
 * header's active flag up to date. The push buttons made for menus, toolbars and context menus
 * lead back to the same `Press`.
 */
#include "frame/CommandHeader.h"

#include "Living.h"
#include "dialog/Controls.h"
#include "frame/CommandAccess.h"
#include "frame/CommandRep.h"
#include "frame/CommandSelector.h"
#include "frame/Editor.h"
#include "runtime/Dictionary.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTCommandHeader, VQTEventSubscriber);
VQT_DEFINE_PLATFORM_CLASS(VQTCheckHeader, VQTCommandHeader);
VQT_DEFINE_PLATFORM_CLASS(VQTRadioHeader, VQTCommandHeader);
VQT_DEFINE_PLATFORM_CLASS(VQTCCPEditHeader, VQTCommandHeader);

namespace {

struct HeaderList {
    std::vector<vqt::Weak<VQTCommandHeader>> headers;

    void CloseSession()
    {
        // The list is emptied before the first release, so a lookup made while headers go finds
        // none of them. Headers that are already gone are skipped through their weak references.
        for (const auto& header : std::exchange(headers, {})) {
            if (header) header.Get()->Release();
        }
    }
};

std::vector<vqt::Weak<VQTCommandHeader>>& Headers()
{
    return vqt::SessionLocal<HeaderList>().headers;
}

/// Shows a header as a push button.
class PushRep final : public VQTCmdStarterRep {
public:
    PushRep(VQTCmdStarter* starter, VQTDialog* parent, VQTCommandHeader& header)
        : VQTCmdStarterRep(starter, parent, &header)
    {
        auto* const button = new VQTDlgPushButton(parent, header.GetID());
        if (!header.GetTitle().empty()) button->SetTitle(header.GetTitle());
        // The button may outlive its header, so it holds the header weakly and a press then does
        // nothing.
        button->On(button, button->GetPushBActivateNotification(), [pressed = vqt::Weak(&header)] {
            if (pressed) pressed.Get()->Press();
        });
        SetDialog(button);
    }

    ~PushRep() override
    {
        // The button goes with its rep, but delayed, as the rep may be ending while the button is
        // still at work.
        if (GetDialog()) GetDialog()->RequestDelayedDestruction();
    }
};

VQTCmdRep* CreatePlainRep(VQTCommandHeader& header, VQTCmdStarter* starter, VQTDialog* parent)
{
    VQTCmdRep* const rep = new PushRep(starter, parent, header);
    // The starter remembers its rep for `DestroyRep`. Without a starter the caller alone receives
    // it.
    if (starter) starter->SetRep(rep);
    return rep;
}

void DestroyRep(VQTCmdStarter* starter)
{
    if (!starter || !starter->GetRep()) return;
    starter->GetRep()->RequestDelayedDestruction();
    // Forgetting the rep makes a second call for the same starter do nothing.
    starter->SetRep(nullptr);
}

} // namespace

VQTCommandHeader::VQTCommandHeader(Description description) : description_(std::move(description))
{
    // The other constructors end up here, so a header enters the list once, clones included.
    Headers().emplace_back(this);
}

VQTCommandHeader::VQTCommandHeader(VQTString id, VQTString library, VQTString commandClass, void* argument,
                                   VQTFrmState state)
    : VQTCommandHeader(Description{std::move(id), std::move(library), std::move(commandClass), argument,
                                   state == VQTFrmState::Available})
{}

VQTCommandHeader::VQTCommandHeader(VQTString id, VQTString library, VQTFrmState state)
    : VQTCommandHeader(std::move(id), std::move(library), {}, nullptr, state)
{}

VQTCommandHeader::VQTCommandHeader(const VQTCommandHeader* source) : VQTCommandHeader(source->description_) {}

VQTCommandHeader* VQTCommandHeader::GetHeaderFromList(std::string_view id)
{
    for (const auto& header : Headers()) {
        // The list is in order of creation, so of two living headers with one ID the older is
        // found, such as an original before its clone.
        if (header && header.Get()->GetID() == id) return header.Get();
    }
    return nullptr;
}

std::vector<VQTCommandHeader*> VQTCommandHeader::ListHeaders()
{
    return vqt::Living(Headers());
}

VQTCommandHeader* VQTCommandHeader::Clone()
{
    return new VQTCommandHeader(this);
}

VQTString VQTCommandHeader::GetResourceFile(int level) const
{
    return level <= 0 ? ClassName() : "";
}

const char* VQTCommandHeader::GetFW() const
{
    return MetaObject()->GetFramework().c_str();
}

VQTFrmState VQTCommandHeader::GetAvailability(VQTFrmAvailabilityMode mode) const
{
    // Each mode is a bit mask, and one shared bit is enough to count as available.
    const bool available = description_.availableModes & static_cast<unsigned>(mode);
    return available ? VQTFrmState::Available : VQTFrmState::Unavailable;
}

void VQTCommandHeader::SetAvailability(VQTFrmAvailabilityMode mode, VQTFrmState state)
{
    // The bits of this mode are cleared first and set again if wanted, which leaves the other
    // modes as they were. With a mask of 3, making mode 2 unavailable leaves 1.
    description_.availableModes &= ~static_cast<unsigned>(mode);
    if (state == VQTFrmState::Available) description_.availableModes |= static_cast<unsigned>(mode);
}

VQTFrmEditor* VQTCommandHeader::GetEditor() const
{
    // While the last started command lives, its header stays with the editor it was started in,
    // even if the user has moved to another. Otherwise the current editor counts.
    return command_ && editor_ ? editor_.Get() : VQTFrmEditor::GetCurrentEditor();
}

VQTCommand* VQTCommandHeader::Press()
{
    return IsAvailable() ? StartCommand() : nullptr;
}

VQTCommand* VQTCommandHeader::StartCommand()
{
    const vqt::CommandFactory factory = vqt::FindCommandFactory(GetCommandClass());
    VQTCommand* const command = factory ? factory(GetArgument()) : nullptr;
    // An unknown class or a factory that yields nothing leaves the previous command and editor in
    // place.
    if (!command) return nullptr;

    // The command, its editor and the callbacks must be set before the start, because the selector
    // asks the command to activate within that call. Subscribed later, the header could miss the
    // activation and its flag would stay false.
    command_ = command;
    editor_ = VQTFrmEditor::GetCurrentEditor();
    vqt::AddCallback(this, command, VQTCommand::Activated(), &VQTCommandHeader::ActivateCB);
    vqt::AddCallback(this, command, VQTCommand::Cancelled(), &VQTCommandHeader::CancelCB);
    vqt::AddCallback(this, command, VQTCommand::Delete(), &VQTCommandHeader::DeleteCB);
    vqt::StartCommand(command);
    return command;
}

void VQTCommandHeader::ActivateCB(const vqt::Event&)
{
    commandActive_ = true;
}

// An earlier command of this header may end after the next has been started.
void VQTCommandHeader::CancelCB(const vqt::Event& event)
{
    if (event.sender->IsEqual(command_.Get())) commandActive_ = false;
}

void VQTCommandHeader::DeleteCB(const vqt::Event& event)
{
    // A command can be deleted without having been cancelled, so its deletion lowers the flag as
    // well.
    VQTCommandHeader::CancelCB(event);
}

VQTCmdRep* VQTCommandHeader::CreateMenuRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return CreatePlainRep(*this, starter, parent);
}

VQTCmdRep* VQTCommandHeader::CreateToolbarRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return CreatePlainRep(*this, starter, parent);
}

VQTCmdRep* VQTCommandHeader::CreateCtxMenuRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return CreatePlainRep(*this, starter, parent);
}

void VQTCommandHeader::DestroyMenuRep(VQTCmdStarter* starter)
{
    DestroyRep(starter);
}

void VQTCommandHeader::DestroyToolbarRep(VQTCmdStarter* starter)
{
    DestroyRep(starter);
}

void VQTCommandHeader::DestroyCtxMenuRep(VQTCmdStarter* starter)
{
    DestroyRep(starter);
}

VQTCheckHeader::VQTCheckHeader(const VQTCommandHeader* source) : VQTCommandHeader(source)
{
    // A source that is not a check header has no state to copy, and the default remains.
    if (const auto* const check = vqt::As<VQTCheckHeader>(source)) checked_ = check->checked_;
}

VQTString VQTCheckHeader::GetResourceFile(int level) const
{
    // Level 0 gives the own class name, level 1 asks the base with level 0, and level 2 reaches it
    // as 1 and gives an empty name.
    return level <= 0 ? ClassName() : VQTCommandHeader::GetResourceFile(level - 1);
}

VQTCommand* VQTCheckHeader::Press()
{
    // The state flips before the command starts, so code run by the start already sees the new
    // one. An unavailable header neither flips nor starts.
    if (IsAvailable()) checked_ = !checked_;
    return VQTCommandHeader::Press();
}

VQTCCPEditHeader::VQTCCPEditHeader(VQTString id, VQTString library, VQTString commandClass, CCP_MODE mode)
    : VQTCommandHeader(std::move(id), std::move(library), std::move(commandClass), &mode_), mode_(mode)
{}

VQTCommandHeader* VQTCCPEditHeader::Clone()
{
    // Building from the parts gives the clone the address of its own mode. A copied description
    // would point into this header, which may go first.
    return new VQTCCPEditHeader(GetID(), GetLibrary(), GetCommandClass(), static_cast<CCP_MODE>(mode_));
}
