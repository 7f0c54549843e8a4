/*
 * Ties a component to its GameObject: names, transform and activity are read through the owner,
 * enable changes are passed to its World, and coroutines go to the current Engine's scheduler. The
 * transform and name accessors need an attached component.
 */
#include "host/object/Component.h"

#include "host/coroutine/internal/CoroutineScheduler.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/internal/World.h"

namespace host {

Component::~Component() {
    // Handles may hold the shared block longer than the component lives; the null tells them it is
    // gone.
    if (m_Life) m_Life->object = nullptr;
}

const std::shared_ptr<ObjectLife>& Component::life() const {
    if (!m_Life) {
        m_Life = std::make_shared<ObjectLife>();
        // A block first requested after destruction starts out null, so a late handle never looks
        // alive.
        const bool gone = m_Destroyed || m_GameObject == nullptr || m_GameObject->IsDestroyed();
        m_Life->object = gone ? nullptr : m_GameObject;
        m_Life->generation = m_GameObject != nullptr ? m_GameObject->generation() : 0;
    }
    return m_Life;
}

Transform& Component::transform() const { return m_GameObject->transform(); }

const std::string& Component::name() const { return m_GameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Before attachment only the flag changes, as there is no World to tell.
    if (m_GameObject != nullptr) m_GameObject->m_World->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject != nullptr && m_GameObject->activeInHierarchy() && !m_GameObject->IsDestroyed();
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    if (m_GameObject == nullptr || m_GameObject->IsDestroyed() || !m_GameObject->activeInHierarchy()) {
        Log::Warning("Coroutine not started: \"" + (m_GameObject != nullptr ? m_GameObject->name() : std::string("?")) +
                     "\" is inactive or destroyed");
        return {};
    }
    return Engine::Current().coroutines().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(const CoroutineHandle& handle) { Engine::Current().coroutines().Stop(handle); }

void Component::StopAllCoroutines() {
    // With no coroutines counted, the Engine is not needed at all.
    if (m_CoroutineCount > 0) Engine::Current().coroutines().StopAll(*this);
}

}  // namespace host
