#pragma once

#include "runtime/Command.h"

class VQTCmdRep;
class VQTCmdStarter;
class VQTDialog;
class VQTFrmEditor;

enum class VQTFrmState { Unavailable = 0, Available = 1 };

/// The special states of the application in which a header has to say whether it may be used.
enum class VQTFrmAvailabilityMode { ReadOnlyDocument = 8, VisualisationOnly = 16 };

/// The lasting description of a command: starters name it by its identifier, and it makes the command by class name.
///
/// A header is made with `new` and from then on belongs to the session's header list. Releasing it takes it out.
class VQTCommandHeader : public VQTEventSubscriber {
    VQT_DECLARE_CLASS(VQTCommandHeader);

    /// `argument` goes to the command's factory, and must outlive the header.
    VQTCommandHeader(VQTString id, VQTString library, VQTString commandClass, void* argument,
                     VQTFrmState state = VQTFrmState::Available);
    /// A header that names no command.
    VQTCommandHeader(VQTString id, VQTString library, VQTFrmState state = VQTFrmState::Available);
    VQTCommandHeader(const VQTCommandHeader&) = delete;

    /// The oldest header of that identifier, or null.
    static VQTCommandHeader* GetHeaderFromList(std::string_view id);
    /// In the order of creation.
    static std::vector<VQTCommandHeader*> ListHeaders();

    /// A further header in the list, with the same description.
    virtual VQTCommandHeader* Clone();
    /// The catalogue of the header's own class at level 0, of its base at level 1, and so on; empty beyond the last.
    virtual VQTString GetResourceFile(int level) const;
    virtual const char* GetFW() const;

    const VQTString& GetID() const { return description_.id; }
    const VQTString& GetLibrary() const { return description_.library; }
    const VQTString& GetCommandClass() const { return description_.commandClass; }
    void* GetArgument() const { return description_.argument; }
    void SetArgument(void* argument) { description_.argument = argument; }
    const VQTUnicodeString& GetTitle() const { return description_.title; }
    virtual void SetTitle(const VQTUnicodeString& title) { description_.title = title; }

    /// A hidden header is left out of the list from which users pick commands. It can be started all the same.
    bool IsVisible() const { return description_.visible; }
    void SetVisibility(bool visible) { description_.visible = visible; }
    bool IsRepeatable() const { return description_.repeatable; }
    void SetRepeatability(bool repeatable) { description_.repeatable = repeatable; }

    bool IsAvailable() const { return description_.available; }
    virtual void BecomeAvailable() { description_.available = true; }
    virtual void BecomeUnavailable() { description_.available = false; }
    void SetAvailable(bool available) { available ? BecomeAvailable() : BecomeUnavailable(); }
    VQTFrmState GetAvailability(VQTFrmAvailabilityMode mode) const;
    void SetAvailability(VQTFrmAvailabilityMode mode, VQTFrmState state);

    /// The editor in which the header's command runs; while there is no such command, the current editor.
    VQTFrmEditor* GetEditor() const;
    /// Whether the header's command is active, which its starters show.
    bool IsCommandActive() const { return commandActive_; }

    /// What the user does with a starter: nothing happens unless the header is available.
    virtual VQTCommand* Press();
    /// Makes the command and starts it; null when no factory is registered for its class.
    virtual VQTCommand* StartCommand();

    /// Called when the header's command is activated, cancelled and deleted. The command is the sender.
    virtual void ActivateCB(const vqt::Event& event);
    virtual void CancelCB(const vqt::Event& event);
    virtual void DeleteCB(const vqt::Event& event);

    /// Each shows the header within `parent`, on behalf of `starter`, which may be null.
    virtual VQTCmdRep* CreateMenuRep(VQTCmdStarter* starter, VQTDialog* parent);
    virtual VQTCmdRep* CreateToolbarRep(VQTCmdStarter* starter, VQTDialog* parent);
    virtual VQTCmdRep* CreateCtxMenuRep(VQTCmdStarter* starter, VQTDialog* parent);
    virtual void DestroyMenuRep(VQTCmdStarter* starter);
    virtual void DestroyToolbarRep(VQTCmdStarter* starter);
    virtual void DestroyCtxMenuRep(VQTCmdStarter* starter);

protected:
    /// For `Clone`.
    explicit VQTCommandHeader(const VQTCommandHeader* source);

private:
    struct Description {
        VQTString id;
        VQTString library;
        VQTString commandClass;
        void* argument = nullptr;
        bool available = true;
        bool visible = true;
        bool repeatable = true;
        unsigned availableModes = 0;
        VQTUnicodeString title;
    };

    explicit VQTCommandHeader(Description description);

    Description description_;
    vqt::Weak<VQTCommand> command_;
    vqt::Weak<VQTFrmEditor> editor_;
    bool commandActive_ = false;
};

/// A header that is shown as a check item. Pressing it toggles the state, and then starts it.
class VQTCheckHeader : public VQTCommandHeader {
    VQT_DECLARE_CLASS(VQTCheckHeader);
    using VQTCommandHeader::VQTCommandHeader;

    VQTCommandHeader* Clone() override { return new VQTCheckHeader(this); }
    VQTString GetResourceFile(int level) const override;
    VQTCommand* Press() override;

    bool IsChecked() const { return checked_; }
    void SetCheck(bool checked) { checked_ = checked; }
    void SetUnChecked() { SetCheck(false); }

protected:
    explicit VQTCheckHeader(const VQTCommandHeader* source);

private:
    bool checked_ = false;
};

/// A header that is shown as a group of radio items.
class VQTRadioHeader final : public VQTCommandHeader {
    VQT_DECLARE_CLASS(VQTRadioHeader);
    using VQTCommandHeader::VQTCommandHeader;

    static constexpr int kNoChoice = -1;

    /// Choices count from 1.
    int GetChoice() const { return choice_; }
    void SetChoice(int choice) { choice_ = choice; }

private:
    int choice_ = kNoChoice;
};

/// The header of a cut, copy, paste or delete command, whose factory receives a pointer to the mode as an `unsigned`.
class VQTCCPEditHeader final : public VQTCommandHeader {
    VQT_DECLARE_CLASS(VQTCCPEditHeader);

    enum CCP_MODE : unsigned { CCP_CUT = 1, CCP_DELETE = 4 };

    VQTCCPEditHeader(VQTString id, VQTString library, VQTString commandClass, CCP_MODE mode);
    VQTCommandHeader* Clone() override;

private:
    unsigned mode_;
};
