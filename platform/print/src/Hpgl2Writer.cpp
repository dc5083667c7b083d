/*
 * Writes pages as HP-GL/2 instructions, appended as text to a single string. WriteHpgl2 makes a
 * new Plotter for every page, whose Plot sets up the sheet, lets the page paint itself and ejects
 * it. The drawing methods first call TakePen, which sends pen instructions when the pen has
 * changed. The palette and the pen kept here mirror the plotter's own state, so they have to start
 * afresh along with the IN that resets the device.
 */
#include "Writers.h"
#include "print/PrintableText.h"

#include <charconv>

namespace vqt {
namespace {

// A unit is 0.025 mm, so 210 mm become 8400.
constexpr double kUnitsPerMillimetre = 40;
constexpr int kPenCount = 256;

/// Without exponent, which a plotter does not read, and without idle zeros.
void AppendNumber(std::string& plot, double value)
{
    std::array<char, 32> buffer;
    // Four decimals are written and idle ones cut: 0.125 passes through 0.1250, and 40 through
    // 40.0000 and "40." on its way back to 40. The point stops the search, so the zeros of 100
    // stay. A tiny negative value ends as -0 and is written as 0.
    const char* const end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, 4).ptr;
    std::string_view digits(buffer.data(), end);
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.remove_suffix(1);
    plot += digits == "-0" ? "0" : digits;
}

double ToUnits(double millimetres)
{
    return std::round(millimetres * kUnitsPerMillimetre);
}

class Plotter final : public Painter {
public:
    explicit Plotter(std::string& plot) : plot_(plot) {}

    void Plot(const Page& page)
    {
        constexpr double kSymbolSet = 1, kLatin1 = 14;
        constexpr double kLineEnds = 1, kLineJoins = 2, kRound = 4;

        Put("IN");
        Put("PS", {ToUnits(page.width), ToUnits(page.height)});
        Put("NP", {kPenCount});
        Put("TR", {0}); // White covers what lies below it.
        Put("LA", {kLineEnds, kRound, kLineJoins, kRound});
        Put("SD", {kSymbolSet, kLatin1});
        const auto [low, high] = page.clip;
        Put("IW", {ToUnits(low.x), ToUnits(low.y), ToUnits(high.x), ToUnits(high.y)});
        page.Paint(*this);
        Put("PU");
        // Pen 0 puts the pen away before PG ejects the sheet.
        Put("SP", {0});
        Put("PG");
    }

    void Stroke(std::span<const VQTMathPoint2D> points, const Pen& pen) override
    {
        TakePen(pen);
        PutPoints("PU", points.first(1));
        PutPoints("PD", points.subspan(1));
    }

    void StrokeArc(const Arc2D& arc, const Pen& pen) override
    {
        constexpr double kDegreesPerChord = 1;
        TakePen(pen);
        MoveTo(arc.PointAt(arc.startAngle));
        // PD without coordinates lowers the pen at the start of the arc. AA takes its radius from
        // the distance between pen and centre: a quarter circle of 10 mm around the origin is
        // PU400,0 then PD then AA0,0,90,1.
        Put("PD");
        const double sweep = ToDegrees(arc.endAngle - arc.startAngle);
        Put("AA", {ToUnits(arc.centre.x), ToUnits(arc.centre.y), sweep, kDegreesPerChord});
    }

    void Fill(std::span<const Contour> contours, Rgb colour) override
    {
        constexpr double kBegin = 0, kCloseContour = 1, kEnd = 2;
        // The pen is chosen and moved before PM0, because polygon mode takes the pen's position as
        // the first corner. Later contours move after PM1 has closed the one before. Both PM2 and
        // FP are needed: the first ends the polygon, the second fills it.
        TakePen({.colour = colour});
        MoveTo(contours.front().front());
        Put("PM", {kBegin});
        for (const Contour& contour : contours) {
            if (&contour != &contours.front()) {
                Put("PM", {kCloseContour});
                MoveTo(contour.front());
            }
            PutPoints("PD", std::span(contour).subspan(1));
            PutPoints("PD", std::span(contour).first(1));
        }
        Put("PM", {kEnd});
        Put("FP");
    }

    void Write(const TextRun& run) override
    {
        // The plotter's letters stand half their width apart; this gives a text about the length it has in print.
        constexpr double kWidthPerHeight = 0.55;
        constexpr double kUsualStrokeRatio = 0.1;
        constexpr char kEndOfLabel = '\x03';

        const double ratio = VQTPrintPropertiesManager::GetStrokeFontPrintRatio();
        // A plotter's letters are strokes, so their weight is a pen width: 0.5 mm for a text 5 mm
        // high at the ratio of 0.1, which also replaces ratios outside 0 to 1.
        TakePen({.colour = run.colour, .width = run.height * (ratio > 0 && ratio < 1 ? ratio : kUsualStrokeRatio)});
        const double centimetres = run.height / 10;
        Put("SI", {centimetres * kWidthPerHeight, centimetres});
        Put("DI", {std::cos(run.angle), std::sin(run.angle)});
        MoveTo(run.anchor);
        // The label runs up to the end character. The text cannot contain it, since control
        // characters have become blanks.
        plot_ += "LB" + ToPrintableLatin1(run.text) + kEndOfLabel + ";\n";
    }

private:
    void Put(std::string_view instruction, const std::vector<double>& parameters = {})
    {
        plot_ += instruction;
        for (const double& parameter : parameters) {
            // The address, not the value, tells the first parameter, as values may repeat.
            if (&parameter != parameters.data()) plot_ += ',';
            AppendNumber(plot_, parameter);
        }
        plot_ += ";\n";
    }

    void PutPoints(std::string_view instruction, std::span<const VQTMathPoint2D> points)
    {
        coordinates_.clear();
        for (const auto [x, y] : points) coordinates_.insert(coordinates_.end(), {ToUnits(x), ToUnits(y)});
        Put(instruction, coordinates_);
    }

    void MoveTo(VQTMathPoint2D point) { PutPoints("PU", {&point, 1}); }

    void TakePen(const Pen& pen)
    {
        if (pen_ == pen) return;
        pen_ = pen;
        // NumberOf may write a PC instruction, so it runs before SP selects that pen.
        const double number = NumberOf(pen.colour);
        Put("SP", {number});
        Put("PW", {pen.width, number});
        SetDashes(pen.dashes);
    }

    /// Pen 0 stands for no pen. Once all others have a colour, they are given out again.
    double NumberOf(Rgb colour)
    {
        const auto known = std::ranges::find(palette_, colour);
        if (known != palette_.end()) return static_cast<double>(known - palette_.begin() + 1);

        // Numbers 1 to 255 are in use at this point. The next colour gets number 1 again, and an
        // earlier colour that returns is defined anew before it is used.
        if (palette_.size() == kPenCount - 1) palette_.clear();
        palette_.push_back(colour);
        const auto number = static_cast<double>(palette_.size());
        Put("PC", {number, 1.0 * colour.red, 1.0 * colour.green, 1.0 * colour.blue});
        return number;
    }

    void SetDashes(std::span<const double> dashes)
    {
        constexpr double kLineType = 1, kLengthInMillimetres = 1;
        if (dashes.empty()) return Put("LT");

        const double cycle = CycleOf(dashes);
        std::vector<double> percentages{kLineType};
        // UL takes shares of the cycle in percent: 3 and 1 in a cycle of 4 mm give 75 and 25. The
        // LT that follows selects this definition and gives the cycle's real length.
        for (const double dash : dashes) percentages.push_back(100 * dash / cycle);
        Put("UL", percentages);
        Put("LT", {kLineType, cycle, kLengthInMillimetres});
    }

    std::string& plot_;
    std::optional<Pen> pen_;
    std::vector<Rgb> palette_;
    std::vector<double> coordinates_;
};

} // namespace

std::string WriteHpgl2(Pages pages)
{
    std::string plot = "BP;\n";
    for (const Page& page : pages) Plotter(plot).Plot(page);
    return plot;
}

} // namespace vqt
