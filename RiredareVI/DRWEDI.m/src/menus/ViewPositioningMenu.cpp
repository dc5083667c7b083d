/*
 * Builds the part of a menu that positions the selected views, item by item in a fixed order, from
 * facts already gathered about the selection. When the facts carry a positioning link, its state
 * decides between creating, switching, setting, replacing and deleting it. The link's current
 * alignment and orientation become the preselected choice of two radio items. Nothing here changes
 * a view; the items merely name the command headers to start.
 */
#include "ViewPositioningMenu.h"

#include "MenuHelpers.h"
#include "SelectionFacts.h"
#include "VQTDrwContextualMenu.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "runtime/Messages.h"

namespace {

using Services = VQTDrwCtxMenuServices;
using LinkInfos = VQTDftViewLinkPositioningInfos;

VQTCmdStarter* Add(VQTCmdContainer& menu, const MenuItem& item)
{
    return Services::AddStarterTo(menu, item.name, item.header);
}

void AddRadio(VQTCmdContainer& menu, const MenuItem& item, int choice)
{
    // The item is added in either case; the choice is set only if its header turns out to be a
    // radio header.
    if (auto* const radio = vqt::As<VQTRadioHeader>(Add(menu, item)->GetHeader())) radio->SetChoice(choice);
}

int ChoiceOf(LinkInfos::AlignmentStatus alignment)
{
    switch (alignment) {
    case LinkInfos::AlignmentStatus::AlongProjection: return 1;
    case LinkInfos::AlignmentStatus::Free: return 2;
    case LinkInfos::AlignmentStatus::Superposed: return 3;
    default: return VQTRadioHeader::kNoChoice;
    }
}

int ChoiceOf(LinkInfos::OrientStatus orientation)
{
    switch (orientation) {
    case LinkInfos::OrientStatus::LikeReference: return 1;
    case LinkInfos::OrientStatus::Free: return 2;
    default: return VQTRadioHeader::kNoChoice;
    }
}

void NameAfterReferenceView(VQTCmdContainer& menu, const VQTUnicodeString& viewName)
{
    const VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
    // Without a frame, a view name or a catalogued title the sub-menu keeps the title it was
    // created with.
    if (!frame || viewName.empty()) return;
    const auto title = VQTMsgCatalog::FindMessage(frame->GetCurrentWorkshop(), "DrwViewLinkPositioning.Title");
    if (!title || title->empty()) return;

    menu.SetTitle(*title + " " + VQTMsgCatalog::BuildMessage("VQTDrwHeader", "LeftParenthesis") + viewName +
                  VQTMsgCatalog::BuildMessage("VQTDrwHeader", "RightParenthesis"));
}

void AddLinkSettings(VQTCmdContainer& menu, const LinkInfos& link)
{
    VQTCmdContainer& settings = *Services::AddContainerTo(menu, "DrwViewLinkPositioning");
    NameAfterReferenceView(settings, link.referenceViewName);
    AddRadio(settings, {"VQTDrwAlignViewPosLinkRadioStr", "VQTDrwAlignViewPosLinkRadioHdr"}, ChoiceOf(link.alignment));
    Services::AddSeparatorTo(settings, "ModifyViewLinkPositionningSep");
    AddRadio(settings, {"VQTDrwOrientViewPosLinkRadioStr", "VQTDrwOrientViewPosLinkRadioHdr"}, ChoiceOf(link.orient));
}

void AddLinkSwitch(VQTCmdContainer& menu, const LinkInfos& link)
{
    // Two separate tests, so that any other activation status adds neither item.
    if (link.activation == LinkInfos::ActivationStatus::Inactive) Add(menu, "DrwLink");
    if (link.activation == LinkInfos::ActivationStatus::Active) Add(menu, "DrwUnLink");
}

void AddLinkItems(VQTCmdContainer& menu, const LinkInfos& link)
{
    // A projection view leaves here before `linked` is looked at: its link can be switched, but
    // not created, replaced or deleted from this menu.
    if (link.behavior == LinkInfos::Behavior::Projection) return AddLinkSwitch(menu, link);
    if (!link.linked) {
        Add(menu, {"VQTDrwCreateViewPosLinkStr", "VQTDrwCreateViewPosLinkHdr"});
        return;
    }
    // An inactive link offers no settings and no replacement, though it can still be switched on
    // or deleted.
    if (link.activation == LinkInfos::ActivationStatus::Active) {
        AddLinkSettings(menu, link);
        Add(menu, {"VQTDrwReplaceViewPosLinkStr", "VQTDrwReplaceViewPosLinkHdr"});
    }
    AddLinkSwitch(menu, link);
    Add(menu, {"VQTDrwDeleteViewPosLinkStr", "VQTDrwDeleteViewPosLinkHdr"});
    Services::AddSeparatorTo(menu, "ViewPosLinkSep");
}

} // namespace

void FillViewPositioningMenu(VQTCmdContainer& menu, const SelectionFacts& facts, bool fullMenu)
{
    constexpr MenuItem kAlignItem{"VQTDrwAlignViewsEltStr", "VQTDrwAlignViewsEltHdr"};
    // Taken off the context size below. With a context of 5, two positionable views leave
    // superposing available (2 < 3), while three do not (3 < 3 fails).
    constexpr int kMainAndBackground = 2;
    const bool oneParticipant = facts.positioningParticipants == 1;

    if (fullMenu && oneParticipant) Add(menu, "RelativePosition");
    if (facts.link) AddLinkItems(menu, *facts.link);
    if (facts.positionable > 1) Add(menu, {"VQTDrwEltPositioningStr", "DrwPositioning"});

    // There has to be a view left to lay the selected ones on.
    SetStarterAvailability(Add(menu, {"VQTDrwSuperposeOnStr", "VQTDrwSuperposeOnHdr"}),
                           facts.positionable < facts.contextSize - kMainAndBackground);
    // Unlike superposing, which is added and then perhaps made unavailable, aligning is left out
    // altogether when its header is not in the list.
    if (oneParticipant && VQTCommandHeader::GetHeaderFromList(kAlignItem.header)) Add(menu, kAlignItem);
}
