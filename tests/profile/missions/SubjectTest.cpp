/*
 * Checks how a Subject passes events to its observers: in order of registration, over a snapshot
 * taken when Notify begins, and nested when an observer raises another event. The recorders write
 * to one shared log, so an expected list fixes both who was called and in what order. An optional
 * callback lets a recorder change the subject in the middle of a delivery.
 */
#include "profile/missions/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quintet {
namespace {

// An entry reads name:target number:info, so "a:1:1" is a being told of KILL_ENEMY with "1". It is
// written before onEvent runs, which puts the entries of a nested event after it.
struct Recorder final : Observer {
    Recorder(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(log) {}
    void onNotify(MissionTargetID id, const std::string& info) override {
        calls.push_back(name + ":" + std::to_string(static_cast<int>(id)) + ":" + info);
        if (onEvent) onEvent();
    }
    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> onEvent;
};

TEST(SubjectTest, DeliversInRegistrationOrderAndTwiceToATwiceAddedObserver) {
    std::vector<std::string> calls;
    Subject subject;
    auto a = std::make_shared<Recorder>("a", calls);
    auto b = std::make_shared<Recorder>("b", calls);
    subject.addObserver(a);
    subject.addObserver(b);
    subject.addObserver(a);
    subject.Notify(MissionTargetID::KILL_ENEMY, "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1:1", "b:1:1", "a:1:1"}));

    calls.clear();
    subject.removeObserver(a.get());  // the first occurrence only
    subject.removeObserver(nullptr);
    subject.Notify(MissionTargetID::KILL_BOSS, "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2:2", "a:2:2"}));
    EXPECT_FALSE(subject.AnyToClaim());
}

TEST(SubjectTest, ChangesDuringDeliveryFollowTheSnapshot) {
    std::vector<std::string> calls;
    Subject subject;
    auto a = std::make_shared<Recorder>("a", calls);
    auto b = std::make_shared<Recorder>("b", calls);
    auto late = std::make_shared<Recorder>("late", calls);
    std::weak_ptr<Recorder> watchB = b;
    // a drops b (the manager's only other reference too) and adds a newcomer mid-delivery.
    a->onEvent = [&] {
        subject.removeObserver(b.get());
        b.reset();
        subject.addObserver(late);
        // Clears itself so that the second Notify changes nothing. It has to come last, since it
        // destroys the lambda being run.
        a->onEvent = nullptr;
    };
    subject.addObserver(a);
    subject.addObserver(b);
    subject.Notify(MissionTargetID::PASSED_LEVEL, "1");
    // b was in the snapshot but is gone by its turn, and late joined after the snapshot was taken,
    // so neither is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0:1"}));
    EXPECT_TRUE(watchB.expired());

    calls.clear();
    subject.Notify(MissionTargetID::PASSED_LEVEL, "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0:1", "late:0:1"}));
    subject.clearObserver();
    subject.Notify(MissionTargetID::PASSED_LEVEL, "1");
    EXPECT_EQ(calls.size(), 2u);
}

TEST(SubjectTest, AnEventRaisedDuringDeliveryIsDeliveredWholeInsideIt) {
    std::vector<std::string> calls;
    Subject subject;
    auto a = std::make_shared<Recorder>("a", calls);
    auto b = std::make_shared<Recorder>("b", calls);
    int nested = 0;
    a->onEvent = [&] {
        // Even counts raise the inner event; a's own receipt of it is odd, which ends the
        // recursion. A round uses two counts, so the second round starts on an even one again.
        if (nested++ % 2 == 0) subject.Notify(MissionTargetID::KILL_BOSS, "inner");
    };
    subject.addObserver(a);
    subject.addObserver(b);
    for (int round = 0; round < 2; ++round) {  // the second round reuses the kept snapshots
        calls.clear();
        subject.Notify(MissionTargetID::KILL_ENEMY, "outer");
        EXPECT_EQ(calls, (std::vector<std::string>{"a:1:outer", "a:2:inner", "b:2:inner", "b:1:outer"}));
    }
}

}  // namespace
}  // namespace quintet
