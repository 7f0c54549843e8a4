#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "profile/missions/Observer.h"

namespace quintet {

// Hands each mission event to its observers in registration order. The list shares the
// observers with the manager's own lists; removing one here never destroys it.
class Subject {
public:
    virtual ~Subject() = default;

    // The same observer may be added twice and then hears each event twice.
    void addObserver(std::shared_ptr<Observer> observer);
    // The first occurrence; nothing when absent.
    void removeObserver(const Observer* observer);
    void clearObserver();

    // Delivers from the list as it stood when the event arrived: an observer added
    // meanwhile waits for the next event, one removed meanwhile hears nothing more.
    virtual void Notify(MissionTargetID id, const std::string& info);
    virtual bool AnyToClaim() const { return false; }

    const std::vector<std::shared_ptr<Observer>>& observers() const { return m_Observers; }

private:
    bool IsRegistered(const Observer* observer) const;

    std::vector<std::shared_ptr<Observer>> m_Observers;
    // One snapshot per nesting depth of Notify, kept for the next event so that a steady game
    // allocates nothing for it (a deque: a deeper one added never moves the outer ones).
    std::deque<std::vector<std::shared_ptr<Observer>>> m_Snapshots;
    std::size_t m_Depth = 0;
};

}  // namespace quintet
