#pragma once

#include "drafting/CalloutKinds.h"

#include <cstdint>
#include <optional>

/// The look of an arrow, as the property page and the format painter pass it on. Millimetres and degrees.
struct ArrowLook {
    vqt::ArrowSymbol symbol;
    double length;
    double headLength;
    double headAngle;

    static ArrowLook Of(const VQTIDrwMarkupArrow& arrow);
    /// Gives the look to those of the callout's two arrows that exist.
    void WriteTo(const VQTIDrwStyledCallout& callout) const;
};

/// A value of the page, and whether the loaded callouts agreed on it.
template <class T>
class Gathered {
public:
    explicit Gathered(T initial) : value(initial) {}

    /// Counts the present value as that of one more callout.
    void Compare()
    {
        if (!reference_) reference_ = value;
        if (value != *reference_) uniform_ = false;
    }

    void Take(T next)
    {
        value = next;
        Compare();
    }

    bool IsUniform() const { return uniform_; }

    T value;

private:
    std::optional<T> reference_;
    bool uniform_ = true;
};

/// How the loaded callouts point at things, which tells whether the controls of the arrows are of any use.
struct ArrowUse {
    bool leaderText = false;
    bool arrowed = false;

    void NoteTextOf(const VQTIDrwDetailCallout& callout, int detailKind);
    bool IsLeadersOnly() const { return leaderText && !arrowed; }
};

/// What the callout page edits. Each value is that of the last callout read; millimetres and degrees.
struct CalloutValues {
    Gathered<int> sectionLineType{1};
    Gathered<int> sectionThickness{1};
    Gathered<int> cornerThickness{1};
    Gathered<double> cornerLength{1.0};
    Gathered<vqt::CalloutAnchor> anchor{vqt::CalloutAnchor::Iso};
    Gathered<vqt::ArrowPosition> arrowPosition{vqt::ArrowPosition::Middle};
    int styleWord = vqt::ProfileStyle::kEndsAndMiddles;
    /// Until the user chooses one, each callout keeps its own style word.
    bool styleChosen = false;

    Gathered<int> detailLineType{1};
    Gathered<int> detailThickness{1};
    int detailKind = vqt::DetailKind::kLeader;
    bool detailKindChosen = false;

    Gathered<vqt::ArrowSymbol> arrowSymbol{vqt::ArrowSymbol::Filled};
    Gathered<double> arrowLength{10.0};
    Gathered<double> headLength{2.0};
    Gathered<double> headAngle{45.0};
    Gathered<int> arrowThickness{1};

    void Read(const VQTIDrwProfileCallout& callout);
    void Read(const VQTIDrwDetailCallout& callout);

    /// Writes the values into a selected callout, and has it redrawn.
    void Apply(VQTIDrwProfileCallout& callout) const { Write(callout, styleWord); }
    void Apply(VQTIDrwDetailCallout& callout) const;

    /// The same for a copy in the preview.
    void Preview(VQTIDrwProfileCallout& copy) const { Write(copy, static_cast<std::uint16_t>(styleWord)); }
    void Preview(VQTIDrwDetailCallout& copy) const;

private:
    ArrowLook GetArrowLook() const;
    VQTIDrwMarkupArrow_var ReadArrow(const VQTIDrwStyledCallout& callout);
    void CompareArrow();
    void Write(VQTIDrwProfileCallout& callout, int word) const;
    /// True if the text has lost its leaders.
    bool Write(VQTIDrwDetailCallout& callout, int kind) const;
};
