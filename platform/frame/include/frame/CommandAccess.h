#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <optional>

class VQTCmdRep;
class VQTCommand;
class VQTCommandHeader;
VQT_HANDLE(VQTCmdAccess);
VQT_HANDLE(VQTCmdContainer);
VQT_HANDLE(VQTCmdSeparator);
VQT_HANDLE(VQTCmdStarter);
VQT_HANDLE(VQTCmdWorkbench);

/// An item of a toolbar or a menu. Items are made with `vqt::Make`; each holds a reference to the next, and a
/// container to its first.
class VQTCmdAccess : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTCmdAccess);

    /// Whether the item is a lasting part of a workbench, or is built anew each time that its menu opens.
    enum Persistence { Persistent = 1, Volatile = 2 };

    VQTCmdAccess(VQTString name, Persistence persistence) : name_(std::move(name)), persistence_(persistence) {}

    const VQTString& GetName() const { return name_; }
    Persistence GetPersistence() const { return persistence_; }

    VQTCmdAccess* GetNext() const { return next_; }
    void SetNext(VQTCmdAccess* next) { next_ = next; }
    /// This item and those that follow it.
    std::vector<VQTCmdAccess*> GetChain();
    VQTCmdAccess* GetLast() { return GetChain().back(); }

    const VQTUnicodeString& GetTitle() const { return title_; }
    void SetTitle(VQTUnicodeString title) { title_ = std::move(title); }

    /// The item of the application's own menu beside which this one goes.
    const VQTString& GetAnchorName() const { return anchor_; }
    void SetAnchorName(VQTString anchor) { anchor_ = std::move(anchor); }

    /// What shows the item on the screen, if anything does.
    VQTCmdRep* GetRep() const { return rep_.Get(); }
    void SetRep(VQTCmdRep* rep);

private:
    VQTString name_;
    Persistence persistence_;
    VQTUnicodeString title_;
    VQTString anchor_;
    VQTCmdAccess_var next_;
    vqt::Weak<VQTCmdRep> rep_;
};

class VQTCmdSeparator final : public VQTCmdAccess {
    VQT_DECLARE_CLASS(VQTCmdSeparator);
    using VQTCmdAccess::VQTCmdAccess;
};

/// Starts the command of a header, which it knows by its identifier only.
class VQTCmdStarter final : public VQTCmdAccess {
    VQT_DECLARE_CLASS(VQTCmdStarter);
    using VQTCmdAccess::VQTCmdAccess;

    const VQTString& GetCommand() const { return headerId_; }
    void SetCommand(VQTString headerId) { headerId_ = std::move(headerId); }
    /// Null while the header list holds none of that identifier.
    VQTCommandHeader* GetHeader() const;

    /// What the user does; see `VQTCommandHeader::Press`.
    VQTCommand* Press() const;

private:
    VQTString headerId_;
};

/// A toolbar, an icon box, a menu bar or a menu.
class VQTCmdContainer : public VQTCmdAccess {
    VQT_DECLARE_CLASS(VQTCmdContainer);
    using VQTCmdAccess::VQTCmdAccess;

    enum class ComponentPosition { Top = 0, Bottom = 1, Left = 2, Right = 3, Floating = 4 };
    enum class Display { Hidden = -1, Shown = 1 };

    struct Placement {
        Display display;
        ComponentPosition position;
        /// Toolbars at one position line up in the order in which they were placed.
        int rank;
    };

    VQTCmdAccess* GetChild() const { return child_; }
    /// The children are `first` and those that follow it.
    void SetChild(VQTCmdAccess* first) { child_ = first; }
    std::vector<VQTCmdAccess*> GetChildren() const;
    /// Appends an item, with those that follow it. Null is ignored.
    void AddChild(VQTCmdAccess* item);
    /// Takes out the first child of that name; false if there is none.
    bool RemoveChild(std::string_view name);
    /// The first item of that name at any depth, or null.
    VQTCmdAccess* Find(std::string_view name) const;

    /// Gives a toolbar its place in the main window.
    void AddView(Display display, ComponentPosition position);
    const std::optional<Placement>& GetPlacement() const { return placement_; }

private:
    VQTCmdAccess_var child_;
    std::optional<Placement> placement_;
};

/// The toolbars, which are its children, and the menu bar of one kind of work.
class VQTCmdWorkbench final : public VQTCmdContainer {
    VQT_DECLARE_CLASS(VQTCmdWorkbench);
    using VQTCmdContainer::VQTCmdContainer;

    VQTCmdContainer* GetMenu() const { return menu_; }
    void SetMenu(VQTCmdContainer* menuBar) { menu_ = menuBar; }

    int GetPriority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    /// Hides one of the application's own toolbars while this workbench is shown.
    void RemoveToolbar(VQTString name) { removedToolbars_.Append(std::move(name)); }
    const VQTListValVQTString& GetRemovedToolbars() const { return removedToolbars_; }

private:
    VQTCmdContainer_var menu_;
    int priority_ = 0;
    VQTListValVQTString removedToolbars_;
};
