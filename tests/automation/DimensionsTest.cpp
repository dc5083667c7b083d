/*
 * Drives the scripting interfaces of drawing dimensions on a view that holds a circle and two
 * lines, and compares what they return with known measures, codes and texts. A test adds a
 * dimension through the view's collection and then reaches its value, dimension line and extension
 * lines by converting the same reference to another interface. Results are also checked from
 * outside: in the model beneath, in the recorded change notices and in what the sheet paints.
 * Tests that save and reopen have to fetch their references again from the new sheet.
 */
#include "AutomationTest.h"
#include "annotation/Dimension.h"
#include "annotation/DimensionFactory.h"
#include "annotation/TextProperties.h"
#include "drafting/automation/Dimension.h"
#include "support/EventRecorder.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

using Dimension = OVRINDrawingDimension;
using Value = OVRINDrawingDimValue;
using Line = OVRINDrawingDimLine;
using ExtLine = OVRINDrawingDimExtLine;
using testing::DoubleNear;

// The mode used where a test does not choose one. On the slope it measures the full length 5,
// where mode 1 measures 3.
constexpr int kAuto = 3;

// The members are built in the order they are declared: the view has to come first, since the
// geometry and the collection are taken from it.
class Dimensions : public DrawingTest {
protected:
    // An empty point list and the automatic mode are the defaults, so most tests name just the
    // type and the elements.
    OVRINDrawingDimension_var Add(int type, const SAFEARRAY& elements, const SAFEARRAY& points = {},
                                  int mode = kAuto) const
    {
        return Ask<OVRINDrawingDimension_var>(dimensions, &OVRINDrawingDimensions::Add, type, elements, points, mode);
    }

    // Callers may pass a dimension; converting it to the parameter type asks it for its value
    // interface.
    static double MeasureOf(const OVRINDrawingDimValue_var& value) { return GET(value, Value); }
    // Adding a dimension sends one such notice too, so a test that adds one starts from 1 and not
    // from 0.
    int Notices() const { return events.SendersOf(VQTDrwDimModifyNotif::ClassName()).Size(); }

    VQTISketch_var view = AddDrawnView();
    // The numbers make the measures easy to foresee: the centre lies 40 above the level line,
    // which is 20 long, and the slope spans 3 across and 4 up, so its length is 5.
    VQTI2DWFGeometry_var circle = view->AddGeometry(vqt::Arc2D{{30, 40}, 4});
    VQTI2DWFGeometry_var level = view->AddGeometry(vqt::Segment2D{{0, 0}, {20, 0}});
    VQTI2DWFGeometry_var slope = view->AddGeometry(vqt::Segment2D{{0, 0}, {3, 4}});
    OVRINDrawingDimensions_var dimensions = view;
    EventRecorder events;
};

TEST_F(Dimensions, ANewDimensionIsNamedAndWrittenThroughItsParts)
{
    // The type read back can differ from the one asked for: this circle is added as 17 and reads
    // as 23.
    const OVRINDrawingDimension_var dimension = Add(17, {circle});
    EXPECT_EQ(GET(dimension, Name), "Dimension 1");
    EXPECT_EQ(GET(dimension, DimType), 23);
    EXPECT_EQ(GET(dimension, ExtLineCount), 1);
    EXPECT_EQ(GET(dimension, Parent), view);

    // The parts are fetched here through the dimension's own methods, where other tests convert
    // the reference.
    const auto line = Ask<OVRINDrawingDimLine_var>(dimension, &Dimension::GetDimLine);
    const auto value = Ask<OVRINDrawingDimValue_var>(dimension, &Dimension::GetValue);
    const auto lines = Ask<OVRINDrawingDimExtLine_var>(dimension, &Dimension::GetDimExtLine);
    std::vector<int> codes;
    // Other model events pass through the same publisher; the cast gives null for them and they
    // are skipped.
    vqt::AddCallback(&events, vqt::ModelEventPublisher(), vqt::kModelEvent, [&](const vqt::Event& event) {
        if (const auto* const notice = dynamic_cast<VQTDrwDimModifyNotif*>(event.notification)) {
            codes.push_back(static_cast<int>(notice->change));
        }
    });
    line->put_LineAttr1(3);
    value->SetTextFlag(2, true);
    lines->SetLineSetting(2, 1, 1, 2, 3);
    EXPECT_THAT(codes, ElementsAre(10, 10, 10));
    // The callback writes to the local `codes`, so it has to go before the test ends.
    vqt::RemoveCallbacksOn(&events, vqt::ModelEventPublisher(), vqt::kModelEvent);

    // LineAttr1 was written as 3 and reads as 1, so this property does not simply return the
    // number it was given.
    EXPECT_EQ(GET(line, LineAttr1), 1);
    const VQTIDrwDimTextLayout_var layout =
        vqt::Descend(VQTIDrwDimDimension_var(dimension), VQTIDrwDimDimension::kValue, VQTIDrwDimValue::kParts[0],
                     VQTIDrwDimValuePart::kTexts, VQTIDrwDimTexts::kLayout);
    // Scripts count the texts from 1 and the model from 0, so flag 2 shows up at index 1, and flag
    // 1 stays off.
    EXPECT_EQ(static_cast<int>(layout->Get(VQTIDrwDimTextLayout::kUnderlines[1])), 2);
    EXPECT_FALSE(Ask<bool>(value, &Value::GetTextFlag, 1));

    const auto settingOf = [&](int n) {
        std::tuple setting{9, 9.0, 9.0, 9.0};
        std::apply([&](auto&... outputs) { EXPECT_EQ(lines->GetLineSetting(n, outputs...), S_OK); }, setting);
        return setting;
    };
    EXPECT_EQ(settingOf(2), std::tuple(1, 1.0, 2.0, 3.0));
    EXPECT_EQ(settingOf(1), std::tuple(0, 0.0, 0.0, 0.0));
    for (const VQTBaseDispatch_var& parent : {GET(line, Parent), GET(value, Parent), GET(lines, Parent)}) {
        EXPECT_EQ(parent.Get(), dimension.Get());
    }
}

TEST_F(Dimensions, EachTypeMeasuresItsElements)
{
    // `type` is what the script asks for and `typeRead` what the dimension then reports; they
    // differ for 18, which reads as 25, and 19, which reads as 24.
    struct Case {
        int type;
        SAFEARRAY elements;
        int mode;
        int typeRead;
        double measure;
        int extensionLines;
    };
    // The slope gives 5 in the automatic mode and in mode 7, but 3 in mode 1, its extent along x.
    // The circle gives its radius 4 for types 5 and 19 and its diameter 8 for 9 and 18. Type 16
    // gives the angle of the slope in radians, about 0.927.
    for (const Case& each : std::vector<Case>{
             {0, {level, circle}, kAuto, 0, 40, 2},
             {2, {slope}, kAuto, 2, 5, 2},
             {2, {slope}, 1, 2, 3, 2},
             {2, {slope}, 7, 2, 5, 2},
             {5, {circle}, kAuto, 5, 4, 1},
             {9, {circle}, kAuto, 9, 8, 2},
             {16, {slope}, kAuto, 16, std::atan2(4, 3), 2},
             {18, {circle}, kAuto, 25, 8, 2},
             {19, {circle}, kAuto, 24, 4, 1},
             {20, {circle, level}, kAuto, 20, 40, 2},
         }) {
        const OVRINDrawingDimension_var dimension = Add(each.type, each.elements, {}, each.mode);
        EXPECT_EQ(GET(dimension, DimType), each.typeRead);
        EXPECT_NEAR(MeasureOf(dimension), each.measure, 1e-9) << each.type;
        EXPECT_EQ(GET(dimension, ExtLineCount), each.extensionLines) << each.type;
        EXPECT_EQ(GET(OVRINDrawingDimLine_var(dimension), OrientationCode), each.mode);
    }
}

TEST_F(Dimensions, AnAngleIsTheSmallerOneBetweenThePickedHalves)
{
    // The four numbers are one picked point on each line. Picking the level line at x = 20 gives
    // about 0.927, and at x = -20, on the far side of the corner, pi less that, about 2.214.
    const double acute = std::atan2(4, 3);
    EXPECT_NEAR(MeasureOf(Add(4, {slope, level}, {3, 4, 20, 0})), acute, 1e-9);
    EXPECT_NEAR(MeasureOf(Add(4, {slope, level}, {3, 4, -20, 0})), VQTPI - acute, 1e-9);

    // With the elements in the other order the angle is the same, but it is kept as sector 3.
    const OVRINDrawingDimension_var complemented = Add(4, {level, slope}, {20, 0, 3, 4});
    EXPECT_NEAR(MeasureOf(complemented), acute, 1e-9);
    EXPECT_EQ(VQTIDrwDimDimension_var(complemented)->GetAngleSector(), 3);

    // Calls that an angle does not support fail, while its other properties can still be read.
    bool flag = false;
    EXPECT_EQ(complemented->get_LinearLineFlag(flag), E_FAIL);
    EXPECT_EQ(OVRINDrawingDimExtLine_var(complemented)->SetLineSetting(1, 0, 0, 0, 0), E_FAIL);
    EXPECT_EQ(GET(OVRINDrawingDimLine_var(complemented), BlockState), 1);
}

TEST_F(Dimensions, AnOrientedDimensionFollowsItsReference)
{
    OVRINDrawingDimension_var dimension;
    EXPECT_EQ(dimensions->AddOriented(17, {circle}, {}, level, 0, dimension), E_INVALIDARG);
    // The slope points along (0.6, 0.8). Turned by 90 degrees this becomes (-0.8, 0.6), the
    // direction expected below.
    ASSERT_EQ(dimensions->AddOriented(10, {circle}, {}, slope, 90, dimension), S_OK);
    double x = 0;
    double y = 0;
    EXPECT_EQ(OVRINDrawingDimLine_var(dimension)->GetOrientationVector(x, y), S_OK);
    EXPECT_THAT((std::vector{x, y}), ElementsAre(DoubleNear(-0.8, 1e-9), DoubleNear(0.6, 1e-9)));

    // A dimension with no reference has no such direction. The call fails and still sets both
    // outputs to zero, over the values left by the call above.
    EXPECT_EQ(OVRINDrawingDimLine_var(Add(2, {slope}))->GetOrientationVector(x, y), E_FAIL);
    EXPECT_THAT((std::vector{x, y}), ElementsAre(0, 0));
}

// A type that is not accepted or a wrong set of elements gives E_INVALIDARG. An element of a kind
// that cannot be measured that way, such as a line for a radius or a sheet for a length, gives
// E_FAIL.
TEST_F(Dimensions, BadRequestsCreateNothingAndEmptyTheOutput)
{
    const OVRINDrawingDimension_var first = Add(5, {circle});
    for (const auto& [type, elements, result] : std::vector<std::tuple<int, SAFEARRAY, HRESULT>>{
             {-1, {circle}, E_INVALIDARG},
             {15, {circle}, E_INVALIDARG},
             {21, {circle}, E_INVALIDARG},
             {27, {circle}, E_INVALIDARG},
             {0, {circle}, E_INVALIDARG},
             {0, {circle, {}, level}, E_INVALIDARG},
             {5, {level}, E_FAIL},
             {2, {sheet}, E_FAIL},
         }) {
        // The output starts out holding a dimension, so finding it empty proves that the failed
        // call cleared it.
        OVRINDrawingDimension_var dimension = first;
        EXPECT_EQ(dimensions->Add(type, elements, {}, kAuto, dimension), result) << type;
        EXPECT_FALSE(dimension);
    }
    // The one dimension counted is `first`; a refused request must not leave a half-made one
    // behind.
    EXPECT_EQ(GET(dimensions, Count), 1);

    // Without this interface the view can no longer take a dimension, and its count reads as 0
    // with S_OK although `first` was added.
    HideInterface<VQTIView>(view);
    OVRINDrawingDimension_var dimension;
    EXPECT_EQ(dimensions->Add(5, {circle}, {}, kAuto, dimension), E_FAIL);
    int count = 9;
    EXPECT_EQ(dimensions->get_Count(count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST_F(Dimensions, ANewDimensionThatCannotBeHandedOutIsAFailure)
{
    // Stands in front of the real factory and passes the request on, so the dimension really is
    // created. Hiding its scripting interface afterwards makes the handing out fail, and not the
    // creation.
    struct Factory final : vqt::Implements<VQTIDrwAnnotationFactory> {
        explicit Factory(VQTIDrwAnnotationFactory* original) : real(original) {}

        VQTIDrwDimDimension_var CreateDimension(VQTDrwDimType type) override
        {
            const VQTIDrwDimDimension_var made = real->CreateDimension(type);
            HideInterface<OVRINDrawingDimension>(made);
            return made;
        }

        VQTIDrwAnnotationFactory* real;
    };
    // Added through the real factory, before it is replaced, so that the output holds something
    // the failing call has to clear.
    OVRINDrawingDimension_var dimension = Add(5, {circle});
    ReplaceInterface<VQTIDrwAnnotationFactory, Factory>(view, VQTIDrwAnnotationFactory_var(view));
    EXPECT_EQ(dimensions->Add(5, {circle}, {}, kAuto, dimension), E_NOINTERFACE);
    EXPECT_FALSE(dimension);
}

TEST_F(Dimensions, AnEnumeratorOutlastsChangesAndNamesFollowTheHeldCount)
{
    VQTBaseUnknown_var enumerator;
    // With no dimensions in the view there is no enumerator to be had, and asking for one is a
    // failure rather than an empty walk.
    EXPECT_EQ(dimensions->get__NewEnum(enumerator), E_FAIL);
    const OVRINDrawingDimension_var first = Add(5, {circle});
    const OVRINDrawingDimension_var second = Add(9, {circle});
    // Taken while both dimensions are there. It gives both of them further down, although the
    // first has been removed and another added since, so it walks the items as they were when it
    // was made.
    enumerator = GET(dimensions, _NewEnum);

    EXPECT_EQ(dimensions->Remove(3), E_FAIL);
    EXPECT_EQ(dimensions->Remove("Dimension 1"), S_OK);
    // The number in the name is the count held plus one: one is left after the removal, so the new
    // one is number 2. Names are not checked against those in use, unlike the names of views and
    // texts.
    EXPECT_EQ(GET(Add(2, {level}), Name), "Dimension 2");
    EXPECT_THAT(Drain(enumerator), ElementsAre(first, second));

    // The old references belong to the document before reopening. The view is the third in the
    // sheet's list, and its circle is looked up again as well. Two dimensions were saved, so the
    // next one is number 3.
    SaveAndReopen();
    view = sheet->GetViewList()[3];
    dimensions = view;
    EXPECT_EQ(GET(Add(5, {view->GetComponents<VQTI2DCircle>()[1]}), Name), "Dimension 3");
}

// Writes a different number into each property, reopens the document and reads all of them back.
// Two properties that shared a place would show up, as the later number would have replaced the
// earlier one.
TEST_F(Dimensions, EveryPropertyHasItsOwnPlaceAndSurvivesReopening)
{
    using Setter = std::function<HRESULT(const OVRINDrawingDimension_var&, int)>;
    using Getter = std::function<double(const OVRINDrawingDimension_var&)>;
// Makes one row of the table: the name for messages, a setter and a getter. The lambdas take the
// part's interface, and the dimension passed in the loops converts to it.
#define PLAIN(Interface, name)                                                                                         \
    {                                                                                                                  \
#name, [](const vqt::Ref <Interface>& part,                                                                    \
                  int number) { return part->put_##name(number); }, [](const vqt::Ref <Interface>&                     \
                                                                           part) { return GET(part, name); }           \
    }
// The same for a property with a number: `n` is added to the printed name and passed to both the
// setter and the getter.
#define INDEXED(Interface, name, Type, n)                                                                              \
    {                                                                                                                  \
#name #n, [](const vqt::Ref<Interface>& part, int number) { return part->Set##name(n, number); },                 \
     [](const vqt::Ref<Interface>& part) { return Ask<Type>(part, &Interface::Get##name, n); }    \
    }
#define PAIR(Interface, name, Type) INDEXED(Interface, name, Type, 1), INDEXED(Interface, name, Type, 2)
    // clang-format off
    const std::vector<std::tuple<const char*, Setter, Getter>> properties{
        PLAIN(Dimension, ValueAttr1), PLAIN(Dimension, ValueAttr2), PLAIN(Dimension, ValueAttr3),
        PLAIN(Dimension, ValueAttr4), PLAIN(Dimension, ValueAttr5), PLAIN(Dimension, DimAttr1),
        PLAIN(Dimension, DimAttr2), PLAIN(Dimension, DimLineAttr),
        PLAIN(Value, FakeMode), PLAIN(Value, PartAttr), PLAIN(Value, TextAttr1), PLAIN(Value, TextAttr2),
        PAIR(Value, FormatAttr1, int), PAIR(Value, FormatAttr3, double), PAIR(Value, FormatAttr4, int),
        PAIR(Value, FormatCount, int),
        PLAIN(Line, LineKind), PLAIN(Line, LineAttr2), PLAIN(Line, PairCode), PLAIN(Line, PairValue),
        PAIR(Line, EndAttr, int), INDEXED(Line, EndAttr, int, 3), PAIR(Line, SymbolType, int),
        PAIR(Line, SymbolSize, double),
        PLAIN(ExtLine, LinearValue), PLAIN(ExtLine, PairCode), PLAIN(ExtLine, PairValue),
        PAIR(ExtLine, LineValue1, double), PAIR(ExtLine, LineValue2, double), PAIR(ExtLine, LineAttr, int),
    };
    // clang-format on

    OVRINDrawingDimension_var dimension = Add(2, {level});
    // The numbers start at 11 and go up by one for each row.
    int number = 10;
    for (const auto& [name, set, get] : properties) EXPECT_EQ(set(dimension, ++number), S_OK) << name;
    // One notice for each write, and one for adding the dimension.
    EXPECT_EQ(Notices(), std::ssize(properties) + 1);

    SaveAndReopen();
    dimension = Ask<OVRINDrawingDimension_var>(OVRINDrawingDimensions_var(sheet->GetViewList()[3]),
                                               &OVRINDrawingDimensions::Item, 1);
    // Starts again at the same number and goes through the table in the same order, so each
    // property is compared with the value it was given.
    number = 10;
    for (const auto& [name, set, get] : properties) EXPECT_EQ(get(dimension), ++number) << name;
}

TEST_F(Dimensions, TextsKeepTheirOrderAndTheirPart)
{
    // Parts 1 and 2 receive different texts, so that a text kept under the wrong part would be
    // noticed.
    const OVRINDrawingDimValue_var value = Add(2, {level});
    value->SetBAULTexts(2, "b", "a", "", "l");
    value->SetPSTexts(1, "p", "s");
    value->SetFakeText(2, BSTR("fake"));
    value->SetFormatText(1, BSTR("inch"));

    std::array<BSTR, 4> texts;
    value->GetBAULTexts(2, texts[0], texts[1], texts[2], texts[3]);
    EXPECT_THAT(texts, ElementsAre("b", "a", "", "l"));
    // The array still holds the texts read before, with "l" in the last place. The empty strings
    // for part 2 therefore show that the call writes its outputs even when there is nothing to
    // give.
    value->GetPSTexts(1, texts[0], texts[1]);
    value->GetPSTexts(2, texts[2], texts[3]);
    EXPECT_THAT(texts, ElementsAre("p", "s", "", ""));
    EXPECT_EQ(Ask<BSTR>(value, &Value::GetFakeText, 1), "");
    EXPECT_EQ(Ask<BSTR>(value, &Value::GetFakeText, 2), "fake");
    EXPECT_EQ(Ask<BSTR>(value, &Value::GetFormatText, 1), "inch");
}

TEST_F(Dimensions, CodesAreMappedAsScriptsExpect)
{
    const OVRINDrawingDimension_var dimension = Add(6, {circle});
    // Written as 1, read as 3: the code is translated on the way.
    dimension->put_ValueAttr2(1);
    EXPECT_EQ(GET(dimension, ValueAttr2), 3);

    dimension->put_TextBoxDisplay(2);
    EXPECT_EQ(GET(dimension, TextBoxDisplay), 2);
    // A code that is not known is taken as 0, without a failure being reported on reading.
    dimension->put_TextBoxDisplay(7);
    EXPECT_EQ(GET(dimension, TextBoxDisplay), 0);
    // This setting has no code for scripts. Reading it succeeds but leaves the output as it was,
    // hence the 9.
    VQTIDrwTextProperties_var(dimension)->SetTextBoxDisplay(VQTDftTextBoxDisplay::ByStandard);
    int code = 9;
    EXPECT_EQ(dimension->get_TextBoxDisplay(code), S_OK);
    EXPECT_EQ(code, 9);

    const OVRINDrawingDimLine_var line = dimension;
    // Line kind 3 gives two symbols. The type set under number 3 is then read under number 2.
    line->put_LineKind(3);
    EXPECT_EQ(GET(dimension, SymbolCount), 2);
    line->SetSymbolType(3, 17);
    EXPECT_EQ(Ask<int>(line, &Line::GetSymbolType, 2), 17);

    // A chamfer shown with one symbol has one extension line. Once its chamfer interface is gone
    // the call fails, yet the output is set to 2.
    const OVRINDrawingDimension_var chamfer = Add(14, {level, slope});
    VQTIDftDimChamfer_var(chamfer)->Set(VQTIDftDimChamfer::kRepresentation,
                                        VQTIDftDimChamfer::Representation::OneSymbol);
    EXPECT_EQ(GET(chamfer, ExtLineCount), 1);
    HideInterface<VQTIDftDimChamfer>(chamfer);
    EXPECT_EQ(chamfer->get_ExtLineCount(code), E_FAIL);
    EXPECT_EQ(code, 2);

    // Read before the version is changed, as the measure of the same dimension then comes out
    // larger by a factor of 1 + 5 * VQTEpsilon. The comparison is exact.
    const double exact = MeasureOf(dimension);
    VQTDrwAnnComponentServices::SetVersionNumber(dimension, 1);
    EXPECT_EQ(MeasureOf(dimension), exact * (1 + 5 * VQTEpsilon));
}

TEST_F(Dimensions, TheKindOfAToleranceDecidesWhatIsWrittenAndRead)
{
    using Bounds = std::tuple<BSTR, BSTR, double, double>;
    // The expected outputs for each kind: 1 gives the numbers and leaves the texts alone, 2 gives
    // the texts and sets the numbers to zero, 3 touches none of them, and 4 gives both.
    for (const auto& [kind, expected] : std::vector<std::pair<int, Bounds>>{{1, {"?", "?", 0.2, -0.1}},
                                                                            {2, {"H7", "g6", 0, 0}},
                                                                            {3, {"?", "?", 9, 9}},
                                                                            {4, {"H7", "g6", 0.2, -0.1}}}) {
        // A new dimension for each kind, so that nothing written for the kind before can be read
        // back.
        const OVRINDrawingDimension_var dimension = Add(2, {level});
        EXPECT_EQ(dimension->SetTolerances(kind, "Fit", "H7", "g6", 0.2, -0.1, 5), S_OK);

        // "?" and 9 are marks: where they are still there after reading, the call has left that
        // output alone.
        Bounds bounds{"?", "?", 9, 9};
        auto& [upperText, lowerText, upper, lower] = bounds;
        int kindRead = 0;
        int mode = 0;
        BSTR name;
        // A missing output makes the whole call fail, and the name is empty even though "Fit" is
        // stored.
        EXPECT_EQ(dimension->GetTolerances(kindRead, name, upperText, lowerText, upper, lower, nullptr), E_FAIL);
        EXPECT_EQ(name, "");
        EXPECT_EQ(dimension->GetTolerances(kindRead, name, upperText, lowerText, upper, lower, mode), S_OK);
        EXPECT_EQ(std::tuple(kindRead, name, mode), std::tuple(kind, "Fit", 5));
        EXPECT_EQ(bounds, expected) << kind;
    }
}

TEST_F(Dimensions, PositionsAndPointsAreSetAndTakenBack)
{
    const OVRINDrawingDimension_var dimension = Add(2, {level});
    // Nothing has been moved yet, so there is nothing to restore, which is reported as S_FALSE and
    // not as a failure.
    EXPECT_EQ(dimension->RestorePosition(), S_FALSE);
    dimension->SetPosition(5, 30, 1, 0);
    // The array needs its size before the call: eight numbers hold the four corners. They run from
    // the measured line at y = 0 to the dimension line at y = 30.
    SAFEARRAY points(8);
    dimension->GetBoxPoints(points);
    EXPECT_THAT(NumbersOf(points), ElementsAre(0, 0, 20, 0, 20, 30, 0, 30));
    EXPECT_EQ(dimension->RestorePosition(), S_OK);
    // Six numbers hold three points, the two ends and the middle of the dimension line. It is back
    // at y = 10, which shows that the position was restored.
    points.resize(6);
    OVRINDrawingDimLine_var(dimension)->GetLinePoints(points);
    EXPECT_THAT(NumbersOf(points), ElementsAre(0, 10, 20, 10, 10, 10));

    const OVRINDrawingDimExtLine_var lines = dimension;
    points.resize(2);
    lines->GetPoints(2, points);
    EXPECT_THAT(NumbersOf(points), ElementsAre(20, 0));
    // Four numbers give the extension line two points of its own, and its code turns to 1.
    // Clearing the line sets the code back to 0.
    EXPECT_EQ(lines->SetPoints(2, SAFEARRAY{20, 2, 20, 4}), S_OK);
    EXPECT_EQ(Ask<int>(lines, &ExtLine::GetLineCode, 2), 1);
    lines->ClearLine(2);
    EXPECT_EQ(Ask<int>(lines, &ExtLine::GetLineCode, 2), 0);

    EXPECT_EQ(dimension->SetPoint(1, 2, 2), S_OK);
    std::tuple point{0.0, 0.0, 0};
    dimension->GetPoint(std::get<0>(point), std::get<1>(point), std::get<2>(point));
    EXPECT_EQ(point, std::tuple(1.0, 2.0, 2));
    EXPECT_EQ(dimension->RemovePoint(), S_OK);
    EXPECT_FALSE(Ask<bool>(dimension, &Dimension::HasPoint));
}

// Every refused call has to leave the dimension as it is and send nothing. The cases are null
// outputs, numbers outside the range, a point list of the wrong length, and requests that do not
// fit this dimension.
TEST_F(Dimensions, RefusalsSendNoNotice)
{
    const OVRINDrawingDimension_var dimension = Add(2, {level});
    const OVRINDrawingDimValue_var value = dimension;
    const OVRINDrawingDimLine_var line = dimension;
    const OVRINDrawingDimExtLine_var lines = dimension;
    // Passed as output to several of the failing calls below; it must still be 9 at the end.
    int number = 9;
    EXPECT_THAT((std::vector{dimension->get_DimType(nullptr), dimension->GetValue(nullptr), dimension->RemovePoint(),
                             value->SetFormatAttr1(0, 1), value->SetTextFlag(3, true), value->SetFakeText(1, nullptr),
                             line->GetSymbolType(4, number), line->SetEndAttr(0, 1), lines->SetLineAttr(3, 1),
                             lines->SetPoints(1, nullptr), lines->SetPoints(1, SAFEARRAY{1, 2, 3}),
                             lines->put_LinearValue(90), lines->ClearLine(0)}),
                testing::Each(E_FAIL));
    EXPECT_EQ(dimension->put_DimAttr1(-1), E_INVALIDARG);

    // Takes the parts out of the dimension while its interfaces are still held, so the calls that
    // follow find nothing to read or write.
    for (const auto& part : VQTIDescendants_var(dimension)->GetDirectChildren(CLSID_VQTBaseUnknown)) {
        LifeCycleObject_var(part)->Remove();
    }
    EXPECT_THAT((std::vector{dimension->put_ValueAttr5(1), dimension->get_AnalysisType(number),
                             dimension->SetTolerances(1, "", "", "", 0, 0, 0), value->SetPSTexts(1, "", ""),
                             line->get_BlockState(number), lines->put_PairCode(1)}),
                testing::Each(E_FAIL));
    double measure = 9;
    // Reading the measure fails in a way of its own: it gives E_UNEXPECTED, leaves a line in the
    // log and sets the output to 0, where the calls above leave theirs alone.
    EXPECT_EQ(value->get_Value(measure), E_UNEXPECTED);
    ExpectLog({"NULL handler"});
    EXPECT_EQ(measure, 0);
    EXPECT_EQ(number, 9);
    // The one notice comes from adding the dimension.
    EXPECT_EQ(Notices(), 1);
}

TEST_F(Dimensions, TheSheetShowsWhatAScriptHasWritten)
{
    // Mode 1 measures the slope across, so the value shown is 3. The two texts are then put before
    // and after it, which gives "2x3 min".
    const OVRINDrawingDimValue_var value = Add(2, {slope}, {}, 1);
    // Paints the sheet anew at every call, so a text written in between is seen.
    const auto shown = [&] { return RecordingPainter(vqt::RepOf(sheet)).texts; };
    EXPECT_THAT(shown(), testing::Contains(testing::Field(&RecordingPainter::Text::text, "3")));
    value->SetPSTexts(1, "2x", " min");
    EXPECT_THAT(shown(), testing::Contains(testing::Field(&RecordingPainter::Text::text, "2x3 min")));
}

TEST_F(Dimensions, AValueReadsFromBelowOrFromTheRightOnTheSheetOfATurnedView)
{
    constexpr double kNear = 1e-6;
    using vqt::Segment2D;
    // In the view the lines run right, up, left and down.
    const std::vector<Segment2D> measured{{{0, 0}, {20, 0}}, {{0, 0}, {0, 20}}, {{20, 0}, {0, 0}}, {{0, 20}, {0, 0}}};
    // The scales make the view larger and smaller than its geometry, while the value has to read
    // 20 and keep its height of 3.5 in both.
    for (const double scale : {2.0, 0.5}) {
        for (const double degrees : {90.0, 30.0, 180.0}) {
            for (const Segment2D& segment : measured) {
                const VQTIView_var turned = AddDrawnView();
                const VQTIDftViewMakeUp_var makeUp = turned->GetMakeUp();
                makeUp->SetPosition({100, 50});
                makeUp->SetScale(scale);
                Ask<OVRINDrawingDimension_var>(OVRINDrawingDimensions_var(turned), &OVRINDrawingDimensions::Add, 2,
                                               SAFEARRAY{VQTISketch_var(turned)->AddGeometry(segment)}, SAFEARRAY{},
                                               kAuto);
                // Shown before the turn, so that the turn has to build the value again.
                RecordingPainter{vqt::RepOf(makeUp)};
                makeUp->SetAngle(vqt::ToRadians(degrees));

                const RecordingPainter painted(vqt::RepOf(makeUp));
                SCOPED_TRACE(testing::Message()
                             << "scale " << scale << ", turn " << degrees << ", line (" << segment.start.x << ", "
                             << segment.start.y << ")-(" << segment.end.x << ", " << segment.end.y << ")");
                // Stops here if the count is wrong, since the next line takes the first text.
                ASSERT_EQ(painted.texts.size(), 1U);
                const RecordingPainter::Text& value = painted.texts[0];
                EXPECT_EQ(value.text, "20");
                EXPECT_NEAR(value.height, 3.5, kNear);
                // The allowed range leaves out -90 degrees and includes +90. A line that runs left
                // in a view turned by 90 degrees points straight down, and its value has to be
                // turned round to read upwards.
                EXPECT_GT(value.angle, -VQTPI / 2 + kNear);
                EXPECT_LE(value.angle, VQTPI / 2 + kNear);
                // The line and the dimension line, as the sheet draws them.
                int alongside = 0;
                for (const RecordingPainter::Line& line : painted.lines) {
                    const VQTMathVector2D run = line.points.back() - line.points.front();
                    // Picks lines by their length on the sheet, 40 at scale 2 and 10 at scale 0.5,
                    // and passes over others such as extension lines.
                    if (std::abs(run.Norm() - 20 * scale) > kNear) continue;
                    // The cross product of two unit vectors is zero when they are parallel,
                    // whichever way the line was drawn.
                    EXPECT_NEAR(run.Normalized().Cross(VQTMathVector2D::AtAngle(value.angle)), 0, kNear);
                    ++alongside;
                }
                // Makes sure that both lines were found; had none matched, the check in the loop
                // would have passed without testing anything.
                EXPECT_EQ(alongside, 2);
            }
        }
    }
}

TEST_F(Dimensions, BeingOutOfDateOutranksOtherFindings)
{
    const OVRINDrawingDimension_var dimension = Add(2, {level});
    EXPECT_EQ(GET(dimension, AnalysisType), 6);
    // The faked value changes the finding from 6 to 2. It stays in force when the measured line is
    // removed, and yet the result becomes 1, so the lost element comes first.
    OVRINDrawingDimValue_var(dimension)->put_FakeMode(1);
    EXPECT_EQ(GET(dimension, AnalysisType), 2);
    LifeCycleObject_var(level)->Remove();
    EXPECT_EQ(GET(dimension, AnalysisType), 1);
}

} // namespace
