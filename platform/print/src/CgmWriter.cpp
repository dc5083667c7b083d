// The binary encoding of the Computer Graphics Metafile, ISO/IEC 8632-3.

#include "Writers.h"
#include "print/PrintableText.h"

#include <bit>
#include <map>

namespace vqt {
namespace {

// Writes pages as a binary metafile, a sequence of elements that each consist of a class, an id
// and parameters. Parameters packs values into big-endian bytes, and AppendElement puts the header
// with this code and the length in front of them. CgmPainter turns the shapes of a page into
// elements, but keeps them in two strings, because line types have to be defined ahead of the
// picture body that uses them. AppendPicture therefore paints first and writes the picture's
// descriptor, definitions and body afterwards.
struct Code {
    int elementClass;
    int id;
};

constexpr Code kBeginMetafile{0, 1}, kEndMetafile{0, 2}, kBeginPicture{0, 3}, kBeginPictureBody{0, 4},
    kEndPicture{0, 5};
constexpr Code kMetafileVersion{1, 1}, kMetafileDescription{1, 2}, kElementList{1, 11}, kDefaultsReplacement{1, 12},
    kFontList{1, 13}, kCharacterSetList{1, 14}, kCharacterCoding{1, 15};
constexpr Code kScalingMode{2, 1}, kColourSelectionMode{2, 2}, kLineWidthMode{2, 3}, kVdcExtent{2, 6},
    kBackgroundColour{2, 7}, kLineTypeDefinition{2, 17};
constexpr Code kVdcIntegerPrecision{3, 1}, kClipRectangle{3, 5};
constexpr Code kPolyline{4, 1}, kText{4, 4}, kPolygonSet{4, 8}, kCircularArcCentre{4, 15};
constexpr Code kLineType{5, 2}, kLineWidth{5, 3}, kLineColour{5, 4}, kTextPrecision{5, 11}, kTextColour{5, 14},
    kCharacterHeight{5, 15}, kCharacterOrientation{5, 16}, kAlternateCharacterSet{5, 20}, kInteriorStyle{5, 22},
    kFillColour{5, 23};

// The values of enumerated parameters.
constexpr int kMetricScaling = 1, kDirectColour = 1, kAbsoluteWidth = 0, kStrokePrecision = 2, kSolidInterior = 1;
constexpr int kFinalText = 1, kEdgeInvisible = 0, kEdgeCloseInvisible = 2, kBasicEightBit = 1;
constexpr int kSetOf94 = 0, kSetOf96 = 1, kDrawingPlusControlSet = 1, kVersion3Set = 4;
enum StandardLineType { Solid = 1, Dash, Dot, DashDot, DashDotDot };

// A length of 210 mm is written as 21000. Coordinates of 16 bits would end at 327.67 mm, which is
// why they take 32.
constexpr double kMillimetresPerUnit = 0.01;
constexpr int kBitsPerCoordinate = 32;

/// The parameters of one element, at the default precisions except for coordinates.
class Parameters {
public:
    // Two bytes in two's complement, so -1 becomes FF FF.
    Parameters& Integer(long value) { return Bytes(value, 2); }
    Parameters& Float(float value) { return Bytes(std::bit_cast<std::uint32_t>(value), 4); }
    Parameters& Length(double millimetres) { return Bytes(std::lround(millimetres / kMillimetresPerUnit), 4); }
    Parameters& Point(VQTMathPoint2D point) { return Length(point.x).Length(point.y); }
    Parameters& Box(const VQTMathBox2D& box) { return Point(box.low).Point(box.high); }
    // One byte each for red, green and blue: 255, 128, 0 becomes FF 80 00.
    Parameters& Colour(Rgb colour) { return Bytes(colour.red << 16 | colour.green << 8 | colour.blue, 3); }

    /// As a long vector, so that rounding hardly turns it.
    Parameters& Direction(double radians) { return Point(VQTMathPoint2D{} + 1000 * VQTMathVector2D::AtAngle(radians)); }

    // The length comes first, in one byte if it is below 255. Otherwise a byte of 255 announces a
    // length of two bytes: 300 characters start with FF 01 2C. The top bit of that length is kept
    // free, hence the cut at 0x7FFF. Counting follows the conversion, because the length is that
    // of the Latin-1 bytes.
    Parameters& String(std::string_view text)
    {
        constexpr long kLongForm = 255;
        constexpr std::size_t kLongest = 0x7FFF;
        const std::string encoded = ToPrintableLatin1(text).substr(0, kLongest);
        const long length = std::ssize(encoded);
        Bytes(std::min(length, kLongForm), 1);
        if (length >= kLongForm) Integer(length);
        return Raw(encoded);
    }

    Parameters& Raw(std::string_view bytes)
    {
        bytes_ += bytes;
        return *this;
    }

    std::string_view View() const { return bytes_; }

private:
    // Writes the lowest `count` bytes of the value, the highest of them first. The condition has
    // already lowered `count` when the shift uses it, so two bytes are shifted by 8 and then by 0.
    Parameters& Bytes(long value, int count)
    {
        while (count-- > 0) bytes_ += static_cast<char>(value >> (8 * count));
        return *this;
    }

    std::string bytes_;
};

// The header word holds the class in its top 4 bits, the id in the next 7 and the length in the
// last 5. A polyline of two points has 16 bytes of parameters and starts with 0x4030. A length
// field of 31 means that the real length follows in a word of its own.
void AppendElement(std::string& file, Code code, const Parameters& parameters = {})
{
    constexpr std::size_t kLongForm = 31;
    constexpr std::size_t kLongestPartition = 0x7FFE;
    constexpr std::size_t kMorePartitions = 0x8000;
    const auto appendWord = [&file](std::size_t word) {
        file += {static_cast<char>(word >> 8), static_cast<char>(word)};
    };

    std::string_view rest = parameters.View();
    // Elements start at even offsets. The parity is taken before the loop shortens `rest`; it
    // holds for the last partition too, since the others have an even size. The filling byte is
    // not part of the length.
    const bool padded = rest.size() % 2 != 0;
    appendWord(code.elementClass << 12 | code.id << 5 | std::min(rest.size(), kLongForm));
    if (rest.size() >= kLongForm) {
        // Long parameters are split, and the top bit of a partition's length says that another one
        // follows. For 40000 bytes, the word FFFE precedes the first 32766, and a plain 7234
        // precedes the remainder.
        for (; rest.size() > kLongestPartition; rest.remove_prefix(kLongestPartition)) {
            appendWord(kMorePartitions | kLongestPartition);
            file += rest.substr(0, kLongestPartition);
        }
        appendWord(rest.size());
    }
    file += rest;
    if (padded) file += '\0';
}

// Needs at least one dash. More than four lengths count as dash-dot-dot, three or four as
// dash-dot. With two, the stroke is compared to the gap: 1 and 2 give dots, 3 and 1 give dashes.
StandardLineType NearestStandardType(std::span<const double> dashes)
{
    if (dashes.size() > 4) return DashDotDot;
    if (dashes.size() > 2) return DashDot;
    return dashes.front() < dashes.back() ? Dot : Dash;
}

/// Draws the body of a picture, and gathers the line types that its descriptor has to define.
class CgmPainter final : public Painter {
public:
    explicit CgmPainter(CgmVersion version) : version_(version) {}

    const std::string& GetLineTypeDefinitions() const { return definitions_; }
    const std::string& GetBody() const { return body_; }

    void Stroke(std::span<const VQTMathPoint2D> points, const Pen& pen) override
    {
        TakePen(pen);
        Parameters line;
        for (const VQTMathPoint2D point : points) line.Point(point);
        AppendElement(body_, kPolyline, line);
    }

    void StrokeArc(const Arc2D& arc, const Pen& pen) override
    {
        // Equal directions stand for a whole circle, so an arc must be long enough to keep them apart.
        constexpr double kSmallestSweep = 1e-4;
        // Direction writes vectors 100,000 units long, so ends that are 1e-4 radians apart still
        // differ by about 10 units after rounding. Shorter arcs are drawn as a polyline.
        if (arc.endAngle - arc.startAngle < kSmallestSweep) return Stroke(Tessellate(arc), pen);

        // Likewise, rounding must not carry the end of a whole circle past its start.
        const bool whole = arc.endAngle - arc.startAngle > 2 * VQTPI - kSmallestSweep;
        TakePen(pen);
        Parameters shape;
        shape.Point(arc.centre).Direction(arc.startAngle).Direction(whole ? arc.startAngle : arc.endAngle);
        AppendElement(body_, kCircularArcCentre, shape.Length(arc.radius));
    }

    void Fill(std::span<const Contour> contours, Rgb colour) override
    {
        Parameters edges;
        for (const Contour& contour : contours) {
            for (const VQTMathPoint2D& point : contour) {
                // The flag on a contour's last point closes it, and the next point starts a new
                // contour: a square yields 0, 0, 0, 2. Addresses are compared because an earlier
                // point may have the same coordinates as the last. Contours share one polygon set
                // so that inner ones can be holes.
                edges.Point(point).Integer(&point == &contour.back() ? kEdgeCloseInvisible : kEdgeInvisible);
            }
        }
        AppendElement(body_, kFillColour, Parameters().Colour(colour));
        AppendElement(body_, kPolygonSet, edges);
    }

    void Write(const TextRun& run) override
    {
        AppendElement(body_, kTextColour, Parameters().Colour(run.colour));
        AppendElement(body_, kCharacterHeight, Parameters().Length(run.height));
        // The upward direction of the letters comes first, then that of the baseline.
        AppendElement(body_, kCharacterOrientation, Parameters().Direction(run.angle + VQTPI / 2).Direction(run.angle));
        AppendElement(body_, kText, Parameters().Point(run.anchor).Integer(kFinalText).String(run.text));
    }

private:
    // Line attributes stay in force until they are changed, so they are written when the pen
    // differs from the last one. At the start pen_ is empty and differs from any pen. Fills and
    // texts have colours of their own and leave it alone.
    void TakePen(const Pen& pen)
    {
        if (pen_ == pen) return;
        pen_ = pen;
        AppendElement(body_, kLineType, Parameters().Integer(LineTypeOf(pen.dashes)));
        AppendElement(body_, kLineWidth, Parameters().Length(pen.width));
        AppendElement(body_, kLineColour, Parameters().Colour(pen.colour));
    }

    /// A picture numbers its own line types from -1 downwards. Version 1 has the standard ones only.
    long LineTypeOf(std::span<const double> dashes)
    {
        if (dashes.empty()) return Solid;
        if (version_ == CgmVersion::One) return NearestStandardType(dashes);

        // The new number is worked out before the insertion: an empty map gives -1, the next
        // pattern -2. A pattern that is already known keeps its number, whatever the colour or
        // width of the pen, and is not defined again.
        const auto [entry, isNew] = lineTypes_.try_emplace({dashes.begin(), dashes.end()}, -std::ssize(lineTypes_) - 1);
        if (isNew) Define(entry->second, dashes);
        return entry->second;
    }

    void Define(long lineType, std::span<const double> dashes)
    {
        Parameters definition;
        definition.Integer(lineType).Length(CycleOf(dashes));
        // The dashes are plain integers in hundredths of a millimetre, so 3 and 1 mm become 300
        // and 100.
        for (const double dash : dashes) definition.Integer(std::lround(dash / kMillimetresPerUnit));
        AppendElement(definitions_, kLineTypeDefinition, definition);
    }

    CgmVersion version_;
    std::optional<Pen> pen_;
    std::map<std::vector<double>, long> lineTypes_;
    std::string definitions_;
    std::string body_;
};

// These elements apply to all the pictures and come once, before the first. The title is written
// even if it is empty, the description is not.
void AppendMetafileDescriptor(std::string& file, const DocumentInfo& info, CgmVersion version)
{
    AppendElement(file, kBeginMetafile, Parameters().String(info.title));
    AppendElement(file, kMetafileVersion, Parameters().Integer(static_cast<int>(version)));
    if (!info.creator.empty()) AppendElement(file, kMetafileDescription, Parameters().String(info.creator));
    const int elementSet = version == CgmVersion::One ? kDrawingPlusControlSet : kVersion3Set;
    // The list has one entry; the -1 marks it as the name of a whole set of elements, which the
    // next number selects.
    AppendElement(file, kElementList, Parameters().Integer(1).Integer(-1).Integer(elementSet));
    AppendElement(file, kFontList, Parameters().String("Helvetica"));
    // The two halves of Latin-1.
    AppendElement(file, kCharacterSetList, Parameters().Integer(kSetOf94).String("B").Integer(kSetOf96).String("A"));
    AppendElement(file, kCharacterCoding, Parameters().Integer(kBasicEightBit));

    // A picture's extent comes before its body, so the precision has to be a default of the whole file.
    std::string defaults;
    // The default is a complete element with its own header, nested as raw bytes in the parameters
    // of another.
    AppendElement(defaults, kVdcIntegerPrecision, Parameters().Integer(kBitsPerCoordinate));
    AppendElement(file, kDefaultsReplacement, Parameters().Raw(defaults));
}

void AppendPicture(std::string& file, const Page& page, CgmVersion version)
{
    // Each picture gets a new painter, so the pen is written afresh and line types are numbered
    // from -1 again. A number has no meaning outside its picture.
    CgmPainter painter(version);
    page.Paint(painter);

    AppendElement(file, kBeginPicture, Parameters().String(page.title));
    // Tells the reader how many millimetres one coordinate unit stands for; it must be the factor
    // by which Length divides.
    AppendElement(file, kScalingMode, Parameters().Integer(kMetricScaling).Float(kMillimetresPerUnit));
    AppendElement(file, kColourSelectionMode, Parameters().Integer(kDirectColour));
    AppendElement(file, kLineWidthMode, Parameters().Integer(kAbsoluteWidth));
    AppendElement(file, kVdcExtent, Parameters().Box({{0, 0}, {page.width, page.height}}));
    AppendElement(file, kBackgroundColour, Parameters().Colour(kPaperColour));
    file += painter.GetLineTypeDefinitions();

    AppendElement(file, kBeginPictureBody);
    AppendElement(file, kClipRectangle, Parameters().Box(page.clip));
    AppendElement(file, kInteriorStyle, Parameters().Integer(kSolidInterior));
    AppendElement(file, kTextPrecision, Parameters().Integer(kStrokePrecision));
    // Selects the second entry of the character set list, which holds the letters of the upper
    // half of Latin-1.
    AppendElement(file, kAlternateCharacterSet, Parameters().Integer(2));
    file += painter.GetBody();
    AppendElement(file, kEndPicture);
}

} // namespace

std::string WriteCgm(Pages pages, const DocumentInfo& info, CgmVersion version)
{
    std::string file;
    AppendMetafileDescriptor(file, info, version);
    for (const Page& page : pages) AppendPicture(file, page, version);
    AppendElement(file, kEndMetafile);
    return file;
}

} // namespace vqt
