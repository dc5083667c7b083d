/*
 * Tries the component model on a small family of types: Polygon with Triangle and Square under it,
 * extended by a Counter and by Shapes. Counter knows nothing of the interfaces and is reached
 * through forwarders, while Shape implements its interface directly. The tests ask objects for
 * interfaces through handles and watch identity, lifetime and shared state, with Counter's running
 * number showing whether two requests reached the same extension. Events and the tree of commands
 * are tried in the same way.
 */
#include "runtime/Command.h"
#include "runtime/Dictionary.h"
#include "runtime/Error.h"
#include "support/SessionTest.h"

using vqt::Make;

VQT_HANDLE(ICounter);
VQT_HANDLE(IGreeter);
VQT_HANDLE(IShape);

class ICounter : public virtual VQTBaseUnknown {
    VQT_INTERFACE(ICounter);
    virtual int Next() = 0;
};

VQT_BEGIN_FORWARDER(ICounter)
    VQT_FORWARD(int, Next, (), ())
VQT_END_FORWARDER

class IGreeter : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IGreeter);
    virtual int Greet() = 0;
};

VQT_BEGIN_FORWARDER(IGreeter)
    VQT_FORWARD_TO(Next, int, Greet, (), ())
VQT_END_FORWARDER

class IShape : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IShape);
    virtual int Corners() = 0;
};

namespace {

class Counter final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(Counter);
    int Next() { return ++count_; }

private:
    int count_ = 0;
};

VQT_DEFINE_CLASS_IN("Test", Counter, DataExtension, VQTBaseUnknown, "Polygon");
// Counter does not derive from ICounter; the tie made here passes the calls on to it.
const VQTFillDictionary kCounter(Counter::MetaObject(), ICounter::MetaObject(),
                                 vqt::LinkOrConstructTie<ICounter, Counter>);
const VQTFillDictionary kGreeter(Counter::MetaObject(), IGreeter::MetaObject(),
                                 vqt::ConstructTransientTie<IGreeter, Counter>);

template <int count>
struct Shape final : vqt::Implements<IShape> {
    int Corners() override { return count; }
};

const vqt::LateTypes kPolygons{"Polygon", {"Triangle", "Square"}};
const vqt::ExtensionOf<Shape<0>> kAnyShape{"Polygon"};
// Square has its own Shape beside the one of its base type Polygon, and its own one wins; Triangle
// is left with Shape<0>.
const vqt::ExtensionOf<Shape<4>> kSquare{"Square"};

using Components = SessionTest;

TEST_F(Components, InheritTheExtensionsOfTheirBaseTypeUnlessTheyHaveTheirOwn)
{
    EXPECT_EQ(IShape_var(Make<VQTObject>("Triangle"))->Corners(), 0);
    EXPECT_EQ(IShape_var(Make<VQTObject>("Square"))->Corners(), 4);
    EXPECT_FALSE(IShape_var(Make<VQTObject>("Circle")));
    EXPECT_THROW(IShape_var()->Corners(), VQTError);
}

TEST_F(Components, ShareIdentityAndLifeWithTheirExtensionsAndForwarders)
{
    ICounter_var counter = Make<VQTObject>("Square");
    const VQTBaseUnknown_WR component = counter->GetImpl();
    EXPECT_EQ(counter->Next(), 1);

    // The new handle takes hold before the old value is let go, so the component lives on although
    // counter is now empty.
    IShape_var shape = std::exchange(counter, nullptr);
    EXPECT_EQ(shape, component.Get());
    // The count goes on from 1, so the extension and its data have outlived the first handle.
    EXPECT_EQ(ICounter_var(shape)->Next(), 2);
    EXPECT_TRUE(ICounter_var(shape)->IsAKindOf("ICounter"));
    // Two requests give the very same forwarder here, unlike those for IGreeter.
    EXPECT_EQ(shape->QueryInterface("ICounter").Get(), ICounter_var(shape).Get());
    EXPECT_TRUE(shape->QueryInterface("Polygon"));

    // This was the last handle, so the weak reference has to turn empty.
    shape = nullptr;
    EXPECT_FALSE(component);
}

TEST_F(Components, MakeATransientForwarderAtEveryRequestOverTheSameExtension)
{
    const auto square = Make<VQTObject>("Square");
    const IGreeter_var first = square;
    const IGreeter_var second = square;
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->Greet(), 1);
    EXPECT_EQ(ICounter_var(second)->Next(), 2);
}

TEST_F(Components, CanHaveOneInterfaceHiddenOrReplaced)
{
    const auto square = Make<VQTObject>("Square");
    HideInterface<ICounter>(square);
    ReplaceInterface<IShape, Shape<5>>(square);
    EXPECT_FALSE(ICounter_var(square));
    EXPECT_EQ(IShape_var(square)->Corners(), 5);
    // Hiding touches the one object only; a new Square still answers.
    EXPECT_TRUE(ICounter_var(Make<VQTObject>("Square")));
}

TEST_F(Components, StopHearingEventsWhenUnsubscribedDuringDispatchOrDead)
{
    const auto publisher = Make<VQTBaseUnknown>();
    auto mortal = Make<VQTBaseUnknown>();
    std::string heard;
    // Declared ahead of the first callback, which captures it by reference and reads it only when
    // the event is raised, after the id has been filled in.
    vqt::CallbackId second = 0;
    vqt::AddCallback(publisher, publisher, "Ping", [&](const vqt::Event& event) {
        heard += 'a';
        vqt::RemoveCallback(publisher, event.id);
        // The second callback is due in this same dispatch and must no longer be called, so no b
        // is heard.
        vqt::RemoveCallback(publisher, second);
    });
    second = vqt::AddCallback(publisher, publisher, "Ping", [&](const vqt::Event&) { heard += 'b'; });
    vqt::AddCallback(mortal, publisher, "Ping", [&](const vqt::Event&) { heard += 'c'; });

    vqt::RaiseEvent(publisher, "Ping");
    mortal = nullptr;
    vqt::RaiseEvent(publisher, "Ping");
    EXPECT_EQ(heard, "ac");
}

using Commands = SessionTest;

TEST_F(Commands, PassNotificationsUpToTheFirstFatherThatListensAndAreDestroyedOnce)
{
    auto* const top = new VQTCommand("top", VQTCommandMode::Exclusive);
    auto* const middle = new VQTCommand(top, "middle");
    auto* const leaf = new VQTCommand(middle, "leaf");
    int heard = 0;
    // The callback is bound to leaf as the sender. The first notification climbs past middle,
    // which has no listener, and is counted; the second one reaches top but comes from middle.
    top->AddAnalyseNotificationCB(leaf, VQTNotification::ClassName(), [&](auto*, auto*) { ++heard; });

    VQTNotification notification;
    leaf->SendNotification(middle, notification);
    middle->SendNotification(top, notification);
    EXPECT_EQ(heard, 1);

    middle->RequestDelayedDestruction();
    // A second request must not destroy the command again. After the run middle may no longer be
    // used, and leaf lives on without a father.
    middle->RequestDelayedDestruction();
    vqt::RunDelayedDestructions();
    EXPECT_THAT(vqt::ListCommands(), testing::ElementsAre(top, leaf));
    EXPECT_EQ(leaf->GetFather(), nullptr);
}

} // namespace
