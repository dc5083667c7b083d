/*
 * Prints pictures to a binary CGM file and reads the file back with a small parser of its own.
 * Print splits the file into elements and stores their raw parameters by class and identifier, in
 * file order; the tests then decode them as numbers of the expected size. Results add up over
 * calls, so each test prints once.
 */
#include "SamplePicture.h"

#include <bit>

using testing::ElementsAre;

namespace {

using Code = std::pair<int, int>;

constexpr Code kVersion{1, 1}, kBeginPicture{0, 3}, kScalingMode{2, 1}, kExtent{2, 6}, kLineTypeDefinition{2, 17},
    kPolyline{4, 1}, kText{4, 4}, kPolygonSet{4, 8}, kArc{4, 15}, kLineType{5, 2}, kLineWidth{5, 3}, kLineColour{5, 4};

/// Big-endian signed numbers of one size.
std::vector<int> Numbers(std::string_view bytes, std::size_t size)
{
    std::vector<int> numbers;
    for (; bytes.size() >= size; bytes.remove_prefix(size)) {
        // Only the first byte carries the sign; the others are added unsigned. FF FE gives -1 *
        // 256 + 254 = -2.
        int number = static_cast<signed char>(bytes[0]);
        for (const unsigned char byte : bytes.substr(1, size - 1)) number = number * 256 + byte;
        numbers.push_back(number);
    }
    return numbers;
}

class Cgm : public SessionTest {
protected:
    void Print(const IUnknown* object, const VQTString& profile)
    {
        ASSERT_TRUE(VQTPrintFileDevice(TemporaryPath("file"), "CGM", profile).Print(object, AtImageSize()));
        rest_ = Contents(TemporaryPath("file"));
        while (!rest_.empty()) ReadElement();
    }

    /// The parameters of each element, by its class and identifier.
    std::map<Code, std::vector<std::string>> elements_;
    /// The identifiers of the elements of class 0, which give the file its structure.
    std::vector<int> delimiters_;

private:
    std::string Take(std::size_t count)
    {
        EXPECT_LE(count, rest_.size());
        const std::string taken = rest_.substr(0, count);
        // Parameters are padded to an even length, so 3 bytes are taken but 4 removed.
        rest_.erase(0, count + count % 2);
        return taken;
    }

    // The mask undoes the sign, since headers and lengths are bit fields.
    int TakeWord() { return Numbers(Take(2), 2).at(0) & 0xFFFF; }

    void ReadElement()
    {
        const int header = TakeWord();
        // The header holds 4 bits of class, 7 of identifier and 5 of length: 0x1022 is class 1,
        // identifier 1 with 2 bytes. A length of 31 announces partitions instead.
        const Code code{header >> 12, header >> 5 & 0x7F};
        bool partitioned = (header & 31) == 31;
        std::string parameters = partitioned ? "" : Take(header & 31);
        while (partitioned) {
            const int word = TakeWord();
            // The low 15 bits are the length of this partition; the top bit says that another
            // follows.
            parameters += Take(word & 0x7FFF);
            partitioned = word & 0x8000;
        }
        elements_[code].push_back(parameters);
        if (code.first == 0) delimiters_.push_back(code.second);
    }

    std::string rest_;
};

TEST_F(Cgm, HoldsAPictureAtTrueSizeForEachPage)
{
    Print(TwoPages(), "V3");

    EXPECT_THAT(delimiters_, ElementsAre(1, 3, 4, 5, 3, 4, 5, 2));
    EXPECT_THAT(Numbers(elements_[kVersion].at(0), 2), ElementsAre(3));
    EXPECT_EQ(elements_[kBeginPicture].at(1), "\x06Second");
    // After the two bytes of the mode comes a float, the millimetres per unit. At 0.01 the extent
    // of 20000 by 15000 is 200 by 150 mm.
    EXPECT_EQ(std::bit_cast<float>(Numbers(elements_[kScalingMode].at(0).substr(2), 4).at(0)), 0.01F);
    EXPECT_THAT(Numbers(elements_[kExtent].at(0), 4), ElementsAre(0, 0, 20000, 15000));
    EXPECT_THAT(Numbers(elements_[kExtent].at(1), 4), ElementsAre(0, 0, 10000, 5000));

    EXPECT_THAT(Numbers(elements_[kPolyline].at(0), 4), ElementsAre(5000, 12000, 15000, 12000));
    EXPECT_THAT(Numbers(elements_[kLineWidth].at(0), 4), ElementsAre(100));
    EXPECT_EQ(elements_[kLineColour].at(0), std::string("\xFF\0\0", 3));
    EXPECT_THAT(Numbers(elements_[kLineType].at(1), 2), ElementsAre(-1));
    // The dash and the gap, 1200 and 800, add up to the pattern length of 2000.
    EXPECT_THAT(Numbers(elements_[kLineTypeDefinition].at(0), 2), ElementsAre(-1, 0, 2000, 1200, 800));
    EXPECT_THAT(Numbers(elements_[kArc].at(0), 4), ElementsAre(15000, 4000, 100000, 0, -100000, 0, 2000));
    // Each of the eight vertices takes two 4-byte coordinates and a 2-byte flag.
    EXPECT_EQ(elements_[kPolygonSet].at(0).size(), 8U * 10);
    EXPECT_THAT(elements_[kText].at(0), testing::EndsWith("\x03H\xD8H"));
}

TEST_F(Cgm, Version1HasStandardLineTypesOnly)
{
    Print(SamplePicture(), "OVRIN Mk1");

    EXPECT_THAT(Numbers(elements_[kVersion].at(0), 2), ElementsAre(1));
    EXPECT_THAT(Numbers(elements_[kLineType].at(1), 2), ElementsAre(2));
    EXPECT_FALSE(elements_.contains(kLineTypeDefinition));
}

TEST_F(Cgm, ALongLineIsPartitioned)
{
    // 10,000 points of 8 bytes make 80,000 bytes, more than the 32,767 one partition can hold.
    const vqt::Contour points(10'000, {1, 2});
    Print(vqt::Make<DrawnImage>(10, 10, [&](vqt::Painter& painter) { painter.Stroke(points, {}); }), "V3");

    const std::vector<int> coordinates = Numbers(elements_[kPolyline].at(0), 4);
    EXPECT_EQ(coordinates.size(), 20'000U);
    EXPECT_EQ(coordinates.back(), 200);
}

} // namespace
