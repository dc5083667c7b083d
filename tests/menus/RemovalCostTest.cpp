#include "MenuTest.h"

#include "dialog/Notify.h"
#include "support/Timing.h"

namespace {

/// Removing many elements at once costs what each removal changes, whatever else the drawing holds.
class RemovalCost : public MenuTest {
protected:
    /// A drawing of its own, open in its editor, with the elements to be removed.
    struct Removal {
        VQTDocument_var document;
        VQTDrwFrmEditor* editor = nullptr;
        VQTListValVQTBaseUnknown_var removed;
    };
    using Fill = std::function<VQTListValVQTBaseUnknown_var(VQTIDrawing&, int count)>;

    /// Four times the elements take at most this many times longer, which leaves room for the caches and for noise:
    /// the work grows by sixteen where each removal passes all the others.
    static constexpr double kLinear = 10;

    /// How many times longer the header takes to remove four times the elements: the best of a few runs at each size,
    /// each in a new drawing, the sizes in turn, which keeps a busy spell of the machine out of the figure. Both sizes
    /// are large enough that neither fits in the processor's caches.
    double Growth(std::string_view header, int count, const Fill& fill, const std::vector<vqt::Answer>& answers = {})
    {
        constexpr int kSamples = 5;
        double fewer = std::numeric_limits<double>::infinity();
        double more = fewer;
        for (int sample = 0; sample < kSamples; ++sample) {
            fewer = std::min(fewer, Seconds(header, count, sample, fill, answers));
            more = std::min(more, Seconds(header, count * 4, sample, fill, answers));
        }
        return more / fewer;
    }

    static VQTIDrwFactory_var FactoryOf(VQTIDrawing& drawing)
    {
        return VQTISpecObject_var(&drawing)->GetFeatContainer();
    }

    /// Views and sheets named as they are made, so that what is timed does not wait on the making.
    static VQTISheet_var NewSheet(VQTIDrawing& drawing, int number, SheetKind kind = SheetKind::Ordinary)
    {
        const VQTISheet_var added = FactoryOf(drawing)->CreateSheet();
        VQTIAlias_var(added)->SetAlias("S" + std::to_string(number));
        EXPECT_EQ(drawing.AddSheet(added, kind), S_OK);
        return added;
    }

    static VQTIDftViewMakeUp_var NamedView(const VQTIDftViewMakeUp_var& made, int number)
    {
        VQTIAlias_var(made->GetView())->SetAlias("V" + std::to_string(number));
        return made;
    }

private:
    /// The processor time that the header takes to remove `count` elements of a new drawing.
    double Seconds(std::string_view header, int count, int sample, const Fill& fill,
                   const std::vector<vqt::Answer>& answers)
    {
        const std::string name = "Many" + std::to_string(count) + '_' + std::to_string(sample) + ".VQTDrawing";
        const VQTDocument_var made = session.New("VQTDrawing", name);
        VQTDrwFrmEditor* const opened = OpenEditor(made);
        const VQTListValVQTBaseUnknown_var removed = fill(*vqt::DrawingOf(made), count);
        opened->GetCSO()->Empty();
        for (const VQTBaseUnknown* element : removed) opened->GetCSO()->AddElement(VQTPathElement::To(element));
        for (const vqt::Answer answer : answers) vqt::QueueAnswer(answer);

        const double start = ThreadSeconds();
        Start(header);
        vqt::Idle();
        const double seconds = ThreadSeconds() - start;

        EXPECT_TRUE(std::ranges::all_of(removed, IsRemoved)) << header << ' ' << count;
        vqt::TakeShownBoxes();
        session.Remove(*made);
        return seconds;
    }
};

TEST_F(RemovalCost, ManyViewsGoAtTheCostOfEach)
{
    const Fill views = [](VQTIDrawing& drawing, int count) {
        const VQTISheet_var on = drawing.GetCurrentSheet();
        VQTListValVQTBaseUnknown_var added;
        for (int number = 0; number < count; ++number) {
            const VQTIDftViewMakeUp_var makeUp = NamedView(FactoryOf(drawing)->CreateView(), number);
            EXPECT_EQ(on->AddView(makeUp), S_OK);
            added.Append(makeUp->GetView());
        }
        return added;
    };
    for (const char* header : {"Delete", "Cut"}) EXPECT_LT(Growth(header, 1000, views), kLinear) << header;
}

TEST_F(RemovalCost, ManySheetsGoAtTheCostOfEach)
{
    const Fill sheets = [](VQTIDrawing& drawing, int count) {
        VQTListValVQTBaseUnknown_var added;
        for (int number = 0; number < count; ++number) added.Append(NewSheet(drawing, number));
        return added;
    };
    EXPECT_LT(Growth("Delete", 1000, sheets), kLinear);
}

TEST_F(RemovalCost, ManyComponentsGoWithTheirInstancesAtTheCostOfEach)
{
    // As many on a sheet as a user would put there, each shown once on the first sheet.
    constexpr int kOnASheet = 100;
    const Fill components = [](VQTIDrawing& drawing, int count) {
        const VQTIView_var main = drawing.GetCurrentSheet()->GetMainView();
        VQTListValVQTBaseUnknown_var added;
        VQTISheet_var details;
        for (int number = 0; number < count; ++number) {
            if (number % kOnASheet == 0) details = NewSheet(drawing, number, SheetKind::Detail);
            const VQTIDftViewMakeUp_var makeUp = NamedView(FactoryOf(drawing)->CreateDetail(), number);
            EXPECT_EQ(details->AddView(makeUp), S_OK);
            const VQTI2DDetail_var detail = makeUp->GetView();
            EXPECT_TRUE(detail->Instantiate(main));
            added.Append(detail);
        }
        return added;
    };
    EXPECT_LT(Growth("Delete", 300, components, {vqt::Answer::Ok}), kLinear);
}

} // namespace
