#pragma once

#include <vector>

#include "host/coroutine/Coroutine.h"

namespace host {
class Component;
}

namespace quintet::SDK {

// Hosts the timed routines of one manager's auto-loader and cooldown on the manager's own
// component, so that stopping either service ends both services' routines.
class UnitCoroutineBehaviour {
public:
    explicit UnitCoroutineBehaviour(host::Component& owner) : m_Owner(owner) {}
    ~UnitCoroutineBehaviour() { StopAllCoroutines(); }
    UnitCoroutineBehaviour(const UnitCoroutineBehaviour&) = delete;
    UnitCoroutineBehaviour& operator=(const UnitCoroutineBehaviour&) = delete;

    void StartCoroutine(host::Coroutine coroutine);
    void StopAllCoroutines();
    int RunningCount() const;

private:
    host::Component& m_Owner;
    std::vector<host::CoroutineHandle> m_Routines;
};

}  // namespace quintet::SDK
