#pragma once

#include "dialog/Resources.h"
#include "math/Geometry2D.h"
#include "runtime/Command.h"
#include "visualisation/PathElement.h"

#include <optional>

class VQTFrmEditor;

/// How an agent or a state command behaves. The flags combine with `|`.
enum class VQTDlgEngBehavior : unsigned {
    None = 0,
    UndoStepPerInput = 0x40,        ///< Of a command: what each input changes is undone by itself.
    WithTooltip = 0x800,            ///< The element under the mouse is named.
    Repeat = 0x1000,                ///< An agent that has a value takes a new one without being reset.
    AcceptOnMove = 0x8000,          ///< An indication follows the mouse, without waiting for a click.
    MultiAcquisition = 0x40000,     ///< All elements that are picked together are taken, not only the first.
    ValuedFromSelection = 0x200000, ///< The agent starts with what is selected already.
    WithPrehighlight = 0x800000,    ///< The element under the mouse is lit.
};

constexpr VQTDlgEngBehavior operator|(VQTDlgEngBehavior left, VQTDlgEngBehavior right)
{
    return static_cast<VQTDlgEngBehavior>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

namespace vqt {

using PathList = List<Ref<VQTPathElement>>;

/// One thing that the user does in a viewer: picks elements, or points at a place in the active view.
struct UserInput {
    PathList picked;
    std::optional<VQTMathPoint2D> point;
    bool clicked = true; ///< False while the mouse only moves.
};

} // namespace vqt

/// Acquires one value for a state command. By itself it waits for a notification; see `AcceptOnNotify`.
class VQTDialogAgent : public VQTCommand, public vqt::ResourceOwner {
    VQT_DECLARE_CLASS(VQTDialogAgent);

    explicit VQTDialogAgent(VQTString name, VQTDlgEngBehavior behavior = VQTDlgEngBehavior::None,
                            VQTCommandMode mode = VQTCommandMode::Undefined);

    /// The editor that was current when the agent was made; null if there was none, or it has gone.
    VQTFrmEditor* GetEditor() const { return editor_.Get(); }

    void AddBehavior(VQTDlgEngBehavior flags) { behavior_ = behavior_ | flags; }
    bool HasBehavior(VQTDlgEngBehavior flag) const { return (behavior_ | flag) == behavior_; }

    /// The name that the keys of a level begin with when `IsOtherResourceFile` says that its file is shared.
    virtual VQTString GetResourceClass(int level) const { return GetResourceFilename(level); }
    virtual bool IsOtherResourceFile(int level) const;

    /// Has the agent valued whenever `sender` sends a notification of that class.
    void AcceptOnNotify(VQTCommand* sender, std::string_view notificationClass);

    virtual bool IsOutputSet() const { return valued_; }
    /// Forgets the value.
    virtual void InitializeAcquisition() { valued_ = false; }

    /// Offers an input to the agent, and tells whether it was taken.
    bool Offer(const vqt::UserInput& input);

protected:
    virtual bool Acquire(const vqt::UserInput& input);

private:
    vqt::Weak<VQTFrmEditor> editor_;
    VQTDlgEngBehavior behavior_;
    bool valued_ = false;
};

/// Acquires picked elements.
class VQTPathElementAgent final : public VQTDialogAgent {
public:
    using VQTDialogAgent::VQTDialogAgent;

    /// Accepts only the paths in which some element answers the interface, or is of the class, of that name.
    void SetElementType(VQTString name) { elementType_ = std::move(name); }

    /// The first value, or null.
    VQTPathElement* GetValue() const { return values_.IsEmpty() ? nullptr : values_[1].Get(); }
    const vqt::PathList& GetListOfValues() const { return values_; }
    void InitializeAcquisition() override;

private:
    bool Acquire(const vqt::UserInput& input) override;
    bool Accepts(const VQTPathElement& path) const;

    VQTString elementType_;
    vqt::PathList values_;
};

/// Acquires a point, in the coordinates of the active view.
class VQTIndicationAgent final : public VQTDialogAgent {
public:
    using VQTDialogAgent::VQTDialogAgent;

    VQTMathPoint2D GetValue() const { return point_; }

private:
    bool Acquire(const vqt::UserInput& input) override;

    VQTMathPoint2D point_;
};

/// Gives each input to the first of its agents that takes it. Its own output is set once all of theirs are.
class VQTAgentSet final : public VQTDialogAgent {
public:
    using VQTDialogAgent::VQTDialogAgent;

    void AddDialogAgent(VQTDialogAgent* agent) { agents_.emplace_back(agent); }
    bool IsOutputSet() const override;

private:
    bool Acquire(const vqt::UserInput& input) override;

    std::vector<vqt::Weak<VQTDialogAgent>> agents_;
};
