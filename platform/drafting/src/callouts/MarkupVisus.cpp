/*
 * Draws arrows and texts from figures, which are plain values gathered from the feature and its
 * view. A visu builds its rep from a fresh figure, remembers the figure when the rep is set, and
 * compares it with a new one to decide whether to rebuild. Texts are measured on paper and carried
 * into the view by a single matrix, which also serves their frames and leaders. The colour of a
 * text goes through its font, so the display properties are redirected there.
 */
#include "CalloutLayout.h"
#include "annotation/Text.h"
#include "annotation/TextProperties.h"
#include "model/Feature.h"
#include "visualisation/CustomRep.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

#include <ranges>

namespace vqt {
namespace {

using Head = VQT2DArrowSymbolRep::Head;

// Wraps the symbol rep as a primitive, so that a head can stand in a custom rep beside its line.
class ArrowHeadGP final : public VQTGraphicPrimitive {
public:
    explicit ArrowHeadGP(const Head& head) : rep_(head) {}

    void Draw(VQTRender& render) const override { rep_.DrawShading(render); }
    VQT2DBoundingBox GetBoundingBox() const override { return rep_.GetBoundingElement(); }

private:
    VQT2DArrowSymbolRep rep_;
};

void AddArrow(VQT2DCustomRep& rep, VQTMathPoint2D tail, const Head& head)
{
    rep.AddGP(std::make_shared<VQT2DLineGP>(std::vector{tail, head.tip}));
    rep.AddGP(std::make_shared<ArrowHeadGP>(head));
}

/// Draws from a `Figure`, which holds all that the rep depends on. A callout announces only itself when its arrows or
/// texts change, so their visus notice for themselves that the figure is no longer the one that they drew.
template <class Figure>
class FigureVisu : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        // A text's leaders are drawn in its own rep.
        if (const VQTIDrwEltWithLeader_var withLeaders = this) {
            // Leaders are numbered from 1, and the first number without one ends the loop.
            for (int number = 1; const VQTIDrwLeader_var leader = withLeaders->GetLeader(number); ++number)
                VQTVisManager::GetVisManager()->DrawsFrom(*this, leader);
        }
        return Figure::Of(this).Draw();
    }

    // Before a rep is set `drawn_` is empty and equals no figure, so the answer is false.
    bool IsRepUpToDate() override { return VQTExtIVisu::IsRepUpToDate() && drawn_ == Figure::Of(this); }

    RepState ModifyRep(const VQTNotification& notification) override
    {
        // A notification by itself does not force a rebuild; only a figure that differs, or a base
        // that is out of date, does.
        return IsRepUpToDate() ? VQTExtIVisu::ModifyRep(notification) : RepState::Rebuild;
    }

    void SetVisuRep(VQTRep* rep) override
    {
        // Dropping the rep also drops the figure, so a later check cannot match a drawing that is
        // gone.
        drawn_ = rep ? std::optional(Figure::Of(this)) : std::nullopt;
        VQTExtIVisu::SetVisuRep(rep);
    }

private:
    std::optional<Figure> drawn_;
};

// Holds lengths already multiplied by the size factor, so a new view scale changes the figure of
// an arrow that keeps its size, though no attribute of the arrow has changed.
struct ArrowFigure {
    Head head;
    double length;
    int thickness;
    ShowMode show;

    static ArrowFigure Of(const VQTIDrwMarkupArrow_var& arrow)
    {
        const double factor = SizeFactorOf(*arrow);
        return {{arrow->GetPosition(), VQTMathVector2D::AtAngle(ToRadians(arrow->GetAngle())),
                 arrow->GetSymbolLength() * factor, ToRadians(arrow->GetSymbolAngle()), arrow->GetSymbolType()},
                arrow->GetLength() * factor,
                arrow->GetThickness(),
                VQTDftVisPropertiesToolbox::GetShowMode(arrow)};
    }

    VQTRep_var Draw() const
    {
        const auto rep = Make<VQT2DCustomRep>();
        // The tail lies one length behind the tip: tip (10, 0), direction (1, 0) and length 6 put
        // it at (4, 0).
        AddArrow(*rep, head.tip - length * head.direction, head);
        rep->SetThickness(thickness);
        return rep;
    }

    // Compares every member, so whatever else Draw comes to depend on must be a member too, or a
    // change of it goes unnoticed.
    bool operator==(const ArrowFigure&) const = default;
};

class ArrowVisu final : public FigureVisu<ArrowFigure> {
public:
    /// Whether an arrow can be hidden depends on the version of its callout, which therefore decides.
    void SetGlobalGraphicAttribute(VQTRep*, VQTVisPropertyType, VQTVisPropertiesValues&) override {}
};

std::string_view SignOf(TextSymbol symbol)
{
    switch (symbol) {
    case TextSymbol::Diameter: return "Ø";
    case TextSymbol::Radius: return "R";
    case TextSymbol::PlusMinus: return "±";
    // An empty sign leaves the text as it is when put before it.
    default: return {};
    }
}

/// The circle frame passes through the corners of the box.
Arc2D CircleAround(const VQTMathBox2D& box)
{
    // A box of 6 by 8 has a diagonal of 10 and so a radius of 5.
    return {box.low.MidpointTo(box.high), box.low.DistanceTo(box.high) / 2};
}

/// A text is laid out in millimetres on paper, upright, and then placed in its view.
struct TextFigure {
    // In paper units; DrawLeaders multiplies it by the scale.
    static constexpr double kHeadLength = 3;

    struct Leader {
        VQTMathPoint2D tip;
        ArrowSymbol symbol;
        double angle;

        bool operator==(const Leader&) const = default;
    };

    std::string text;
    VQTMathPoint2D position;
    // Units of the view for one millimetre on paper, the inverse of the view's own scale.
    double scale = 1;
    double angle = 0;
    double height = 0;
    double spacing = 0;
    double margin = 0;
    unsigned colour = 0;
    Justification justification{};
    TextAnchor anchor{};
    TextFrame frame{};
    bool underlined = false;
    std::vector<Leader> leaders;

    static TextFigure Of(const VQTIDrwTextProperties_var& properties);
    VQTRep_var Draw() const;
    bool operator==(const TextFigure&) const = default;

private:
    std::vector<std::string> Lines() const;
    void DrawFrame(VQT2DCustomRep& rep, const VQTMathBox2D& box, const VQT3x3Matrix& toView) const;
    void DrawLeaders(VQT2DCustomRep& rep, const VQTMathBox2D& box, const VQT3x3Matrix& toView) const;
    VQTMathPoint2D LeaderStart(VQTMathPoint2D tip, const VQTMathBox2D& box) const;
};

TextFigure TextFigure::Of(const VQTIDrwTextProperties_var& properties)
{
    TextSymbol symbol = TextSymbol::None;
    properties->GetSymbolType(symbol);
    TextFigure figure{.text = std::string(SignOf(symbol)) + StringOf(properties),
                      .position = VQTIDrwAnnotation_var(properties)->GetPosition()};
    if (const VQTIDftViewMakeUp_var makeUp = MakeUpOfMarkup(properties)) {
        // A view at 0.5 gives 2, so a text of height 5 takes 10 units in the view and is 5 high on
        // paper again.
        figure.scale = 1 / makeUp->GetScale();
        // Turns against the view, which keeps the text upright on the sheet.
        figure.angle = -makeUp->GetAngle();
    }
    properties->GetFontSize(figure.height);
    properties->GetLineSpacing(figure.spacing);
    properties->GetFrameMargin(figure.margin);
    properties->GetFontColor(figure.colour);
    properties->GetJustification(figure.justification);
    properties->GetAnchorPoint(figure.anchor);
    properties->GetFrameType(figure.frame);
    properties->GetUnderline(figure.underlined);

    const VQTIDrwEltWithLeader_var withLeaders = properties;
    for (int number = 1; const VQTIDrwLeader_var leader = withLeaders->GetLeader(number); ++number)
        figure.leaders.push_back({leader->GetTip(), leader->GetSymbolType(), ToRadians(leader->GetSymbolAngle())});
    return figure;
}

std::vector<std::string> TextFigure::Lines() const
{
    std::vector<std::string> lines;
    // An empty text yields no line at all, while a closing line break yields an empty last line.
    for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
    return lines;
}

VQTRep_var TextFigure::Draw() const
{
    const std::vector<std::string> lines = Lines();
    // Spacing lies only between lines: two of height 5 with spacing 2 give 12. Without lines the
    // sum would be minus the spacing, hence the lower bound of 0.
    VQTMathVector2D size{0, std::max(std::ssize(lines) * (height + spacing) - spacing, 0.0)};
    for (const std::string& line : lines) size.x = std::max(size.x, EstimateTextWidth(line, height));

    // The nine anchors run down the left column first.
    const int cell = std::clamp(static_cast<int>(anchor), 1, 9) - 1;
    // Anchor 1 is cell 0, the top left at (0, size.y). Anchor 5 is cell 4, column 1 and row 1, the
    // middle of the block.
    const int column = cell / 3;
    const VQTMathVector2D anchorPoint{size.x * column / 2, size.y * (2 - cell % 3) / 2};
    // Read from the right: the anchor point is first moved to the origin, and the block is then
    // scaled, turned and set at its position.
    const auto toView = VQT3x3Matrix::Placement(position, angle, scale) * VQT3x3Matrix::Translation(-anchorPoint);
    const double indent = (std::clamp(static_cast<int>(justification), 1, 3) - 1) / 2.0;

    const auto rep = Make<VQT2DCustomRep>();
    VQTGraphicAttributeSet font;
    font.SetColorRGBA(ToRgb(colour));
    VQT2DTextBlockGP::Parts parts;
    // Lines run downwards from the top, y pointing up. With height 5, spacing 2 and two lines, the
    // bases are 7 and 0.
    double base = size.y - height;
    for (const std::string& line : lines) {
        const double width = EstimateTextWidth(line, height);
        const VQTMathPoint2D start{indent * (size.x - width), base};
        // Each line is given its final place, height and angle in the view.
        parts.push_back(std::make_shared<VQT2DGeometricTextGP>(toView * start, line, height * scale, angle));
        // The underline runs a fifth of the height below the base.
        if (const VQTMathPoint2D under{start.x, base - height / 5}; underlined) {
            parts.push_back(std::make_shared<VQT2DLineGP>(
                std::vector{toView * under, toView * (under + VQTMathVector2D{width, 0})}));
        }
        base -= height + spacing;
    }
    // The font colour is given for this block alone; frame and leaders are added without it.
    rep->AddGP(std::make_shared<VQT2DTextBlockGP>(toView, size, std::move(parts)), font);

    // Frame and leaders share this box, so leaders start at its edge even when no frame is drawn.
    const VQTMathBox2D box{{-margin, -margin}, {size.x + margin, size.y + margin}};
    DrawFrame(*rep, box, toView);
    DrawLeaders(*rep, box, toView);
    return rep;
}

void TextFigure::DrawFrame(VQT2DCustomRep& rep, const VQTMathBox2D& box, const VQT3x3Matrix& toView) const
{
    if (frame == TextFrame::Circle) {
        const Arc2D around = CircleAround(box);
        // The matrix scales evenly, so moving the centre and scaling the radius is enough to carry
        // the circle over.
        rep.AddGP(std::make_shared<VQT2DArcCircleGP>(Arc2D{toView * around.centre, around.radius * scale}));
    } else if (frame == TextFrame::Rectangle) {
        // The first corner is repeated at the end to close the outline.
        const Polyline2D outline{{box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}, box.low}};
        rep.AddGP(std::make_shared<VQT2DLineGP>(Tessellate(Transformed(outline, toView))));
    }
}

void TextFigure::DrawLeaders(VQT2DCustomRep& rep, const VQTMathBox2D& box, const VQT3x3Matrix& toView) const
{
    // Tips are stored in view coordinates but the box is on paper, so each tip is taken back to
    // paper, its start found there, and the start returned to the view. A matrix without an
    // inverse gives no leaders.
    const std::optional<VQT3x3Matrix> toPaper = toView.Inverse();
    if (!toPaper || box.IsEmpty()) return;
    for (const auto& [tip, symbol, opening] : leaders) {
        const VQTMathPoint2D tail = toView * LeaderStart(*toPaper * tip, box);
        AddArrow(rep, tail, {tip, tip - tail, kHeadLength * scale, opening, symbol});
    }
}

/// Where the frame that is drawn meets the line towards the tip; the tip itself when it lies within the frame.
VQTMathPoint2D TextFigure::LeaderStart(VQTMathPoint2D tip, const VQTMathBox2D& box) const
{
    if (frame != TextFrame::Circle) {
        // Clamping gives the point of the box nearest to the tip: with a box from (0, 0) to (10,
        // 5), a tip at (20, 3) starts at (10, 3).
        return {std::clamp(tip.x, box.low.x, box.high.x), std::clamp(tip.y, box.low.y, box.high.y)};
    }
    const Arc2D circle = CircleAround(box);
    const VQTMathVector2D out = tip - circle.centre;
    // A centre at (0, 0) with radius 5 and a tip at (6, 8), 10 away, gives (3, 4). The comparison
    // also keeps a tip at the centre from dividing by zero.
    return out.Norm() > circle.radius ? circle.centre + circle.radius / out.Norm() * out : tip;
}

/// The colour of a text is that of its font.
class TextVisProperties final : public PlainVisProperties<VQTVisGeomType::Line> {
public:
    HRESULT GetPropertiesAtt(Values& values, Type type, Geometry geometry, Unset unset) override
    {
        const HRESULT result = PlainVisProperties::GetPropertiesAtt(values, type, geometry, unset);
        // Failures, and requests that do not concern the line colour, keep the answer of the base.
        if (FAILED(result) || !CoversColour(type, geometry)) return result;
        ColourWord colour = 0;
        VQTIDrwTextProperties_var(this)->GetFontColor(colour);
        values.SetColor(ToRgb(colour));
        return S_OK;
    }

    HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry, Redisplay redisplay) override
    {
        // The font takes the colour and the base still gets all values. As the colour is part of
        // the figure, the change also makes the drawn rep out of date.
        if (const auto colour = values.GetColor(); colour && CoversColour(type, geometry))
            VQTIDrwTextProperties_var(this)->SetFontColor(ToColourWord(*colour));
        return PlainVisProperties::SetPropertiesAtt(values, type, geometry, redisplay);
    }

    HRESULT GetOneStandardProperty(Values& values, Type type, Geometry geometry) override
    {
        const HRESULT result = PlainVisProperties::GetOneStandardProperty(values, type, geometry);
        // The standard width of a text's lines is the thin line, whatever the base answered.
        if (geometry == Geometry::Line && (type == Type::Width || type == Type::All)) values.SetWidth(kThinLine);
        return result;
    }

private:
    static bool CoversColour(Type type, Geometry geometry)
    {
        // A request for all properties includes the colour, so it must count here as well.
        return geometry == Geometry::Line && (type == Type::Colour || type == Type::All);
    }
};

const ExtensionOf<ArrowVisu> kArrowVisu{kMarkupArrowType};
const ExtensionOf<PlainVisProperties<VQTVisGeomType::Global>> kArrowProperties{kMarkupArrowType};
// Full and simple texts share one visu.
const ExtensionOf<FigureVisu<TextFigure>> kTextVisu{kTextType, kSimpleTextType};
const ExtensionOf<TextVisProperties> kTextProperties{kTextType, kSimpleTextType};

} // namespace
} // namespace vqt
