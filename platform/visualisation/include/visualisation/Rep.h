#pragma once

#include "runtime/Ref.h"
#include "visualisation/GraphicAttributes.h"

class VQTPathElement;
class VQTRender;
class VQTRepPath;
VQT_HANDLE(VQT2DBagRep);
VQT_HANDLE(VQT2DRep);
VQT_HANDLE(VQTRep);

/// The placement of a 2D bag.
using VQT3x3Matrix = VQTMathTransformation2D;
using VQT2DBoundingBox = VQTMathBox2D;

namespace vqt {
class RepGroup;
class UnfoldingBudget;
} // namespace vqt

/// Leads from a rep back to the element that it shows, without keeping that alive.
class VQTModelIdentificator {
public:
    VQTModelIdentificator() = default;
    explicit VQTModelIdentificator(const IUnknown* element) : element_(element ? element->GetImpl() : nullptr) {}

    /// Null when there is no element, or no longer.
    VQTBaseUnknown* GetId() const { return element_.Get(); }

private:
    VQTBaseUnknown_WR element_;
};

/// A node of what is displayed. Reps are made with `vqt::Make` and live as long as a parent, a visu or anybody else
/// holds them; so one rep can have several parents and be a visu's current rep too.
class VQTRep : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTRep);

    /// Takes the rep out of all its parents and lets go of its children. A visu no longer gives it out.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    /// A parent that holds the rep twice counts twice.
    int GetNbParents() const;
    /// `index` starts at 0.
    VQTRep* GetRepParents(int index) const;
    vqt::List<VQTRep_var> GetParentListCopy() const;
    /// Puts `successor` in this rep's place in all its parents. The time does not depend on the number of siblings.
    void ReplaceInParents(VQTRep* successor);

    /// Null unless the rep is a bag.
    virtual vqt::RepGroup* AsGroup() { return nullptr; }

    const VQTModelIdentificator& GetIdentificator() const { return identificator_; }
    void SetNewId(VQTModelIdentificator identificator) { identificator_ = std::move(identificator); }

    const VQTGraphicAttributeSet& GetGraphicAttributeSet() const { return attributes_; }
    void SetGraphicAttributeSet(const VQTGraphicAttributeSet& attributes) { attributes_ = attributes; }
    void SetColor(int index) { attributes_.SetColor(index); }
    void SetColorRGBA(vqt::Rgb colour, std::uint8_t alpha = vqt::kOpaque) { attributes_.SetColorRGBA(colour, alpha); }
    void SetLineType(int lineType) { attributes_.SetLineType(lineType); }
    void SetThickness(int thickness) { attributes_.SetThickness(thickness); }
    void SetPickMode(vqt::PickMode mode) { attributes_.SetPickMode(mode); }
    void SetPriority(VQTDftVisualObjectTypes priority) { attributes_.SetPriority(priority); }
    void SetShowMode(vqt::ShowMode mode) { attributes_.SetShowMode(mode); }
    bool IsHidden() const { return attributes_.IsHidden(); }

    vqt::Inheritance GetInheritanceMode() const { return inheritance_; }
    void SetInheritanceMode(vqt::Inheritance mode) { inheritance_ = mode; }

    bool IsHighlighted() const { return highlighted_; }
    void SetHighlightMode(bool highlighted) { highlighted_ = highlighted; }
    /// Whether a layer filter leaves the rep out.
    bool IsFiltered() const { return filtered_; }
    void SetFiltered(bool filtered) { filtered_ = filtered; }
    /// Whether the rep is only there to be picked, like the inside of a frame, and is not painted.
    bool IsPickOnly() const { return pickOnly_; }
    void SetPickOnly(bool pickOnly) { pickOnly_ = pickOnly; }
    /// Whether the rep shows an instance of a component: what it holds is drawn again wherever it is reached, and
    /// counts toward what a walk may unfold.
    bool ShowsInstance() const { return showsInstance_; }
    void SetShowsInstance(bool showsInstance) { showsInstance_ = showsInstance; }
    /// Whether the rep holds what every instance of a component shows alike: within an instance, it counts for
    /// nothing and its children count as the instance's own.
    bool IsSharedByInstances() const { return sharedByInstances_; }
    void SetSharedByInstances(bool shared) { sharedByInstances_ = shared; }

    /// Opens the rep in the render, has `DrawShading` draw it if the render wants it, and closes it.
    virtual void Draw(VQTRender* render) const;
    virtual void DrawShading(VQTRender& render) const;

    /// Adds the reps that stand for the element when it is highlighted: this one.
    HRESULT BuildHightlightLook(const VQTPathElement& path, VQTRepPath& look);

protected:
    VQTRep() = default;
    /// A copy looks the same, and has no parents.
    VQTRep(const VQTRep& other);
    VQTRep& operator=(const VQTRep& other);

private:
    friend class vqt::RepGroup;

    struct Place {
        vqt::RepGroup* parent = nullptr;
        std::size_t index = 0;

        bool operator==(const Place&) const = default;
    };

    Place& PlaceAt(int index);
    /// Where the place is kept, which its parent keeps in turn.
    int AddPlace(Place place);
    void RemovePlace(int position);

    vqt::Inheritance inheritance_ = vqt::Inheritance::None;
    VQTGraphicAttributeSet attributes_;
    bool destroyed_ : 1 = false;
    bool highlighted_ : 1 = false;
    bool filtered_ : 1 = false;
    bool pickOnly_ : 1 = false;
    bool showsInstance_ : 1 = false;
    bool sharedByInstances_ : 1 = false;
    VQTModelIdentificator identificator_;
    // Nearly every rep has one parent, which so costs no allocation.
    Place firstPlace_;
    std::unique_ptr<std::vector<Place>> furtherPlaces_;
};

namespace vqt {

/// The ordered children of a bag.
class RepGroup {
public:
    RepGroup(const RepGroup&) = delete;
    RepGroup& operator=(const RepGroup&) = delete;

    /// Null is ignored, and so is a rep that would become its own descendant.
    void AddChild(VQTRep* child);
    /// Takes out one occurrence, if there is any. The time does not depend on the number of children.
    void RemoveChild(VQTRep* child);
    void Empty();

    int GetNbChildren() const { return static_cast<int>(children_.size() - gaps_); }
    const std::vector<VQTRep_var>& GetChildren() const;

protected:
    explicit RepGroup(VQTRep& bag) : bag_(bag) {}
    ~RepGroup() { Empty(); }

private:
    friend class ::VQTRep;

    bool Accepts(VQTRep* child) const;
    bool LiesIn(const VQTRep& rep) const;
    void ReplaceAt(std::size_t index, VQTRep* successor);
    void CloseGaps() const;

    VQTRep& bag_;
    /// A removed child leaves a gap until the list is next read.
    mutable std::vector<VQTRep_var> children_;
    /// Where each child keeps its place in this bag among its places in all its parents, so that a rep shown in
    /// thousands of places leaves one of them at once.
    mutable std::vector<int> slots_;
    mutable std::size_t gaps_ = 0;
};

} // namespace vqt

class VQT2DRep : public VQTRep {
    VQT_DECLARE_CLASS(VQT2DRep);

    /// In the coordinates of the parent: the box that was set, or else the one around what the rep draws.
    VQT2DBoundingBox GetBoundingElement() const { return box_ ? *box_ : ComputeBox(); }
    void SetBoundingElement(const VQT2DBoundingBox& box) { box_ = std::make_unique<VQT2DBoundingBox>(box); }
    void AddBoundingElement(VQT2DBoundingBox box);
    /// Forgets the box that was set.
    void ComputeBoundingElement() { box_.reset(); }
    /// The same, for a walk that unfolds instances within `budget`.
    VQT2DBoundingBox GetBoundingElement(vqt::UnfoldingBudget& budget) const
    {
        return box_ ? *box_ : ComputeBoxWithin(budget);
    }

protected:
    VQT2DRep() = default;
    VQT2DRep(const VQT2DRep& other);
    VQT2DRep& operator=(const VQT2DRep& other);

    virtual VQT2DBoundingBox ComputeBox() const = 0;
    /// Only a rep that holds others unfolds anything.
    virtual VQT2DBoundingBox ComputeBoxWithin(vqt::UnfoldingBudget&) const { return ComputeBox(); }
    /// Whether the render, having opened the rep, takes what it draws now.
    bool OkToDraw(const VQTRender& render) const;

private:
    std::unique_ptr<VQT2DBoundingBox> box_;
};

class VQT2DBagRep : public VQT2DRep, public vqt::RepGroup {
    VQT_DECLARE_CLASS(VQT2DBagRep);

    VQT2DBagRep() : RepGroup(static_cast<VQTRep&>(*this)) {}

    /// Takes the children's coordinates to the parent's.
    const std::optional<VQT3x3Matrix>& GetMatrix() const { return matrix_; }
    void SetMatrix(const std::optional<VQT3x3Matrix>& matrix) { matrix_ = matrix; }

    vqt::RepGroup* AsGroup() override { return this; }
    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override;
    VQT2DBoundingBox ComputeBoxWithin(vqt::UnfoldingBudget& budget) const override;

private:
    std::optional<VQT3x3Matrix> matrix_;
};
