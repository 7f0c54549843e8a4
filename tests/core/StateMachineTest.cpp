/*
 * Checks the order in which a StateMachine calls its states, using states that write each call
 * into a list on the owner. The machine is bound to one owner and passes it to whichever state it
 * runs, so states hold no owner and can be shared between machines. Tests set states with the
 * plain setters, which run no step, then call Update, ChangeState or HandleMessage and compare the
 * recorded list.
 */
#include "core/StateMachine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quintet;

namespace {

struct Owner {
    std::string name;
    std::vector<std::string> calls;
};

// A shared state that records every call on the owner it is handed.
class RecordingState : public State<Owner> {
public:
    // The flag is the answer OnMessage gives, which decides whether a message counts as handled.
    explicit RecordingState(std::string label, bool handles = false) : m_Label(std::move(label)), m_Handles(handles) {}
    void Enter(Owner& go) override { go.calls.push_back(m_Label + ".Enter"); }
    void Execute(Owner& go) override { go.calls.push_back(m_Label + ".Execute"); }
    void Exit(Owner& go) override { go.calls.push_back(m_Label + ".Exit"); }
    bool OnMessage(Owner& go, const Telegram&) override {
        go.calls.push_back(m_Label + ".OnMessage");
        return m_Handles;
    }

private:
    std::string m_Label;
    bool m_Handles;
};

// Leaves OnMessage to the base class so that its default answer can be tested. The class name is
// itself test data, as ToString must return it without the enclosing namespace.
class HeroIdleState : public State<Owner> {
public:
    void Enter(Owner&) override {}
    void Execute(Owner&) override {}
    void Exit(Owner&) override {}
};

using Calls = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
protected:
    // The machine is constructed from the owner, so the owner has to be declared first.
    Owner owner;
    StateMachine<Owner> machine{owner};
    RecordingState idle{"Idle"};
    RecordingState attack{"Attack"};
    RecordingState global{"Global"};
};

TEST_F(StateMachineTest, StartsEmptyAndSettersRunNoStep) {
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GlobalState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), nullptr);
    EXPECT_EQ(machine.NextState(), nullptr);
    EXPECT_FALSE(machine.IsPauseCurrentState);
    machine.Update();  // nothing to run
    machine.SetGlobalState(&global);
    machine.SetCurrentState(&idle);
    machine.SetPreviousState(&attack);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(machine.PreviousState(), &attack);
}

// The global state runs before the current one. A pause skips the current state's Execute but
// leaves it set, so it resumes without another Enter.
TEST_F(StateMachineTest, UpdateRunsGlobalThenCurrentAndPauseStopsOnlyCurrent) {
    machine.SetGlobalState(&global);
    machine.SetCurrentState(&idle);
    machine.Update();
    EXPECT_EQ(owner.calls, (Calls{"Global.Execute", "Idle.Execute"}));
    owner.calls.clear();
    machine.PauseCurrentState(true);
    machine.Update();
    EXPECT_EQ(owner.calls, (Calls{"Global.Execute"}));
    owner.calls.clear();
    machine.PauseCurrentState(false);
    machine.Update();
    EXPECT_EQ(owner.calls, (Calls{"Global.Execute", "Idle.Execute"}));
}

TEST_F(StateMachineTest, ChangeStateExitsThenEntersAndRemembersThePrevious) {
    machine.SetCurrentState(&idle);
    machine.ChangeState(&attack);
    EXPECT_EQ(owner.calls, (Calls{"Idle.Exit", "Attack.Enter"}));
    EXPECT_EQ(machine.PreviousState(), &idle);
    EXPECT_TRUE(machine.isInState(attack));

    owner.calls.clear();
    // Reverting is an ordinary change back, with Exit and Enter, and it records the state just
    // left as the previous one. A second revert would therefore return to attack.
    machine.RevertToPreviousState();
    EXPECT_EQ(owner.calls, (Calls{"Attack.Exit", "Idle.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &idle);
    EXPECT_EQ(machine.PreviousState(), &attack);
}

// A change to the same state is not short-circuited, so it can be used to restart a state.
TEST_F(StateMachineTest, ChangingToTheCurrentStateRunsExitAndEnter) {
    machine.SetCurrentState(&idle);
    machine.ChangeState(&idle);
    EXPECT_EQ(owner.calls, (Calls{"Idle.Exit", "Idle.Enter"}));
    EXPECT_EQ(machine.PreviousState(), &idle);
}

TEST_F(StateMachineTest, MissingStatesAreSkipped) {
    machine.ChangeState(&attack);  // no current state yet
    EXPECT_EQ(owner.calls, (Calls{"Attack.Enter"}));
    EXPECT_EQ(machine.PreviousState(), nullptr);

    owner.calls.clear();
    machine.SetPreviousState(nullptr);
    // With no previous state, the revert still exits the current one and leaves the machine
    // without a current state.
    machine.RevertToPreviousState();  // no previous state
    EXPECT_EQ(owner.calls, (Calls{"Attack.Exit"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // Asking for null gives false even though the current state is null, so this is no way to test
    // for an empty machine.
    EXPECT_FALSE(machine.isInState(nullptr));
}

// The current state is asked first, and the global state is asked when the current one declines.
// The result is true if either handles the message, and false when no state is set. Once the
// current state handles it, the global state is not called.
TEST_F(StateMachineTest, MessagesGoToCurrentThenGlobal) {
    RecordingState handling("Handling", true);
    const Telegram msg{1, 2, MessageTypes::Msg_Chase, 0.5f, {}, {}};
    EXPECT_FALSE(machine.HandleMessage(msg));

    machine.SetGlobalState(&handling);
    machine.SetCurrentState(&idle);
    EXPECT_TRUE(machine.HandleMessage(msg));
    EXPECT_EQ(owner.calls, (Calls{"Idle.OnMessage", "Handling.OnMessage"}));

    owner.calls.clear();
    machine.SetCurrentState(&handling);
    machine.SetGlobalState(&global);
    EXPECT_TRUE(machine.HandleMessage(msg));
    EXPECT_EQ(owner.calls, (Calls{"Handling.OnMessage"}));
}

// States are compared by address: the lookalike has the same label and type but is not the same
// state.
TEST_F(StateMachineTest, SharedStateIsIdentityForEveryOwner) {
    Owner other;
    StateMachine<Owner> otherMachine(other);
    machine.SetCurrentState(&idle);
    otherMachine.SetCurrentState(&idle);
    EXPECT_TRUE(machine.isInState(idle));
    EXPECT_TRUE(otherMachine.isInState(&idle));
    RecordingState lookalike{"Idle"};
    EXPECT_FALSE(machine.isInState(lookalike));
}

TEST(StateTest, NameIsTheClassNameAndUnitsAnswerNoTelegram) {
    HeroIdleState state;
    Owner owner;
    EXPECT_EQ(state.ToString(), "HeroIdleState");
    EXPECT_FALSE(state.OnMessage(owner, Telegram{}));
    EXPECT_FLOAT_EQ(Telegram::SmallestDelay, 0.25f);
    // Pins the numeric value, so adding or moving a message type in a way that shifts this one
    // fails here.
    EXPECT_EQ(static_cast<int>(MessageTypes::Msg_BossMoveOut), 8);
}

}  // namespace
