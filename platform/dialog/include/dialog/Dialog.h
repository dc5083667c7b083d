#pragma once

#include "dialog/Resources.h"
#include "runtime/Command.h"

#include <optional>
#include <set>
#include <vector>

/// A set of style bits. Each kind of widget names its own.
using VQTDlgStyle = unsigned;

namespace vqt {

enum class Visibility { Shown = 2, Hidden = 4 };

enum class Sensitivity {
    Enabled = 8,
    Disabled = 16,
    Undetermined = 32, ///< Takes input, but shows that the edited objects differ.
};

constexpr Sensitivity EnabledIf(bool condition)
{
    return condition ? Sensitivity::Enabled : Sensitivity::Disabled;
}

constexpr Visibility ShownIf(bool condition)
{
    return condition ? Visibility::Shown : Visibility::Hidden;
}

/// Whether a change made by the program sends the notification that the same change made by the user would.
enum class Notify : bool { No, Yes };

/// The place of a widget in a parent that has the style `GridLayout`.
struct GridCell {
    enum Justification : unsigned {
        Left = 0x2,
        Right = 0x4,
        Top = 0x8,
        Bottom = 0x10,
        FourSides = Left | Right | Top | Bottom,
        FixedWidth = 0x20,
        FixedHeight = 0x40,
    };

    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    unsigned justification = FourSides;

    bool operator==(const GridCell&) const = default;
};

/// Ties a widget to a numbered tabulation line of a parent that has no grid.
struct Attachment {
    enum class Line { Vertical, Horizontal };
    enum class Mode { TopOrLeft = 1, BottomOrRight = 4, Center = 5 };

    Line line;
    int tabulation;
    Mode mode;

    bool operator==(const Attachment&) const = default;
};

} // namespace vqt

/// The base of all widgets: a node of a named tree, which draws nothing but keeps everything a screen would show.
///
/// A widget is made with `new`, or by its parent's `Add`, and ends on request or with its parent. What the user can do
/// to a widget is an ordinary operation (`Press`, `Tick`, `Type`, `Choose`), which answers false and changes nothing
/// while the widget takes no input. Notifications reach the widget's own callbacks first, then those of its fathers.
class VQTDialog : public VQTCommand, public vqt::ResourceOwner {
    VQT_DECLARE_CLASS(VQTDialog);

    static constexpr VQTDlgStyle GridLayout = 0x1;

    /// The parent, which may be null, is also the widget's first father.
    VQTDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);
    ~VQTDialog() override;

    template <class Widget, class... Arguments>
    Widget* Add(VQTString name, Arguments&&... arguments)
    {
        return new Widget(this, std::move(name), std::forward<Arguments>(arguments)...);
    }

    /// Like `Add`, and places the new child in the grid.
    template <class Widget, class... Arguments>
    Widget* AddAt(const vqt::GridCell& cell, VQTString name, Arguments&&... arguments)
    {
        Widget* const child = Add<Widget>(std::move(name), std::forward<Arguments>(arguments)...);
        child->SetGridConstraints(cell);
        return child;
    }

    VQTDlgStyle GetStyle() const { return style_; }
    VQTDialog* GetParent() const { return parent_.Get(); }
    /// In the order of creation, without those whose destruction has been requested.
    std::vector<VQTDialog*> GetChildren() const;

    /// The first descendant of that name, depth first, if it is a `Widget`. Sibling names may repeat.
    template <class Widget = VQTDialog>
    Widget* Find(std::string_view name) const
    {
        return dynamic_cast<Widget*>(FindDescendant(name));
    }

    void SetVisibility(vqt::Visibility visibility) { visibility_ = visibility; }
    vqt::Visibility GetVisibility() const { return visibility_; }
    bool IsShown() const { return visibility_ == vqt::Visibility::Shown; }

    void SetSensitivity(vqt::Sensitivity sensitivity) { sensitivity_ = sensitivity; }
    vqt::Sensitivity GetSensitivity() const { return sensitivity_; }
    bool IsSensitive() const { return sensitivity_ != vqt::Sensitivity::Disabled; }

    /// False while this widget or a container around it is disabled or hidden, or a modal window covers its window.
    /// The window itself need not be shown: a program can fill one in before that.
    bool TakesInput() const;

    /// Until a text is set, it comes from the resources of the widget itself (key "Title", "Help"...) or of the
    /// nearest ancestor that has one for it (key "<name>.Title"...). A title without resource is the widget's name.
    VQTUnicodeString GetTitle() const;
    VQTUnicodeString GetHelp() const;
    VQTUnicodeString GetShortHelp() const;
    VQTUnicodeString GetLongHelp() const;
    const VQTUnicodeString& GetLongHelpId() const { return longHelpId_; }
    void SetTitle(VQTUnicodeString text) { title_ = std::move(text); }
    void SetHelp(VQTUnicodeString text) { help_ = std::move(text); }
    void SetShortHelp(VQTUnicodeString text) { shortHelp_ = std::move(text); }
    void SetLongHelp(VQTUnicodeString text) { longHelp_ = std::move(text); }
    void SetLongHelpId(VQTUnicodeString id) { longHelpId_ = std::move(id); }

    void SetGridConstraints(const vqt::GridCell& cell) { cell_ = cell; }
    const std::optional<vqt::GridCell>& GetGridConstraints() const { return cell_; }
    void SetGridRowResizable(int row) { resizableRows_.insert(row); }
    void SetGridColumnResizable(int column) { resizableColumns_.insert(column); }
    bool IsGridRowResizable(int row) const { return resizableRows_.contains(row); }
    bool IsGridColumnResizable(int column) const { return resizableColumns_.contains(column); }

    /// These four pass over a widget that is not a child of this one.
    void SetVerticalAttachment(int tabulation, vqt::Attachment::Mode mode, const std::vector<VQTDialog*>& children);
    void SetHorizontalAttachment(int tabulation, vqt::Attachment::Mode mode, const std::vector<VQTDialog*>& children);
    void Attach4Sides(VQTDialog* child);
    void ResetAttachment(VQTDialog* child);
    /// How this widget is tied to its parent.
    const std::vector<vqt::Attachment>& GetAttachments() const { return attachments_; }

    /// `AddAnalyseNotificationCB` for a reaction that needs neither sender nor notification.
    void On(VQTCommand* sender, std::string_view notificationClass, std::function<void()> reaction);

protected:
    void Send(std::string_view notificationClass, vqt::Notify notify = vqt::Notify::Yes);
    /// Sends the notification of a user's action, unless the widget takes no input.
    bool SendIfTakesInput(std::string_view notificationClass);

private:
    VQTDialog* FindDescendant(std::string_view name) const;
    std::optional<VQTUnicodeString> FindText(std::string_view kind) const;
    void Attach(const vqt::Attachment& attachment, const std::vector<VQTDialog*>& children);

    vqt::Weak<VQTDialog> parent_;
    std::vector<vqt::Weak<VQTDialog>> children_;
    VQTDlgStyle style_;
    vqt::Visibility visibility_ = vqt::Visibility::Shown;
    vqt::Sensitivity sensitivity_ = vqt::Sensitivity::Enabled;
    std::optional<VQTUnicodeString> title_;
    std::optional<VQTUnicodeString> help_;
    std::optional<VQTUnicodeString> shortHelp_;
    std::optional<VQTUnicodeString> longHelp_;
    VQTUnicodeString longHelpId_;
    std::optional<vqt::GridCell> cell_;
    std::set<int> resizableRows_;
    std::set<int> resizableColumns_;
    std::vector<vqt::Attachment> attachments_;
};

class VQTDlgFrame : public VQTDialog {
    VQT_DECLARE_CLASS(VQTDlgFrame);

    static constexpr VQTDlgStyle NoTitle = 0x40000;
    static constexpr VQTDlgStyle NoBorder = 0x80000;

    using VQTDialog::VQTDialog;
};
