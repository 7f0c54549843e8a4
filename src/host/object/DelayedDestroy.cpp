#include <vector>

#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/time/Time.h"

namespace host {
namespace {

// Carries out delayed destructions from the Update pass. It lives on one object of the scene
// that survives loads, made at the first delayed Destroy, so it runs whatever its targets'
// activity.
class DelayedDestroyer : public Component {
public:
    struct Entry {
        Ref<GameObject> target;
        double due;
    };

    void Add(GameObject& target, double due) { m_Entries.push_back({Ref<GameObject>(target), due}); }

    void Update() override {
        const double now = Time::timeAsDouble();
        std::size_t kept = 0;
        // By index: a target's last steps run at the frame's end, not here, so the list holds.
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            Entry& entry = m_Entries[i];
            GameObject* target = entry.target.Get();
            if (target == nullptr || target->IsDestroyed()) continue;
            if (now + 1e-6 >= entry.due) {
                Destroy(*target);
                continue;
            }
            m_Entries[kept++] = entry;
        }
        m_Entries.resize(kept);
    }

private:
    std::vector<Entry> m_Entries;
};

struct DelayedDestroyState {
    Ref<DelayedDestroyer> destroyer;
};

}  // namespace

void Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    auto& state = Engine::Current().Local<DelayedDestroyState>();
    if (!state.destroyer.IsAlive() || state.destroyer->gameObject().IsDestroyed()) {
        GameObject& holder = GameObject::Create("DelayedDestroy");
        DontDestroyOnLoad(holder);
        state.destroyer = Ref<DelayedDestroyer>(holder.AddComponent<DelayedDestroyer>());
    }
    state.destroyer->Add(object, Time::timeAsDouble() + delaySeconds);
}

}  // namespace host
