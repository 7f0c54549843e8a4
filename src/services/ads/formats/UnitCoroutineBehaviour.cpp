/*
 * Keeps the handles of the routines started for one manager and runs them on the owner's
 * component, so they can be stopped together without touching the owner's other coroutines.
 */
#include "services/ads/formats/UnitCoroutineBehaviour.h"

#include <algorithm>

#include "host/object/Component.h"

namespace quintet::SDK {

void UnitCoroutineBehaviour::StartCoroutine(host::Coroutine coroutine) {
    // Finished handles are dropped at each start, which keeps the list from growing over a long
    // session.
    std::erase_if(m_Routines, [](const host::CoroutineHandle& handle) { return !handle.IsRunning(); });
    m_Routines.push_back(m_Owner.StartCoroutine(std::move(coroutine)));
}

void UnitCoroutineBehaviour::StopAllCoroutines() {
    for (const auto& handle : m_Routines) {
        if (handle.IsRunning()) m_Owner.StopCoroutine(handle);
    }
    m_Routines.clear();
}

int UnitCoroutineBehaviour::RunningCount() const {
    return static_cast<int>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                          [](const host::CoroutineHandle& handle) { return handle.IsRunning(); }));
}

}  // namespace quintet::SDK
