#pragma once

#include "host/object/Component.h"

namespace host {

enum class SingletonRule {
    KeepFirst,   // a second copy destroys its own object at creation
    KeepLatest,  // a later copy becomes the instance
};

// A single-instance manager: derive as `class GameData : public Singleton<GameData>` and put
// creation work in AwakeSingleton(), which runs only for the copy that became the instance.
// The instance is cleared when it is freed, so each Engine starts with none.
template <class T, SingletonRule Rule = SingletonRule::KeepFirst>
class Singleton : public Component {
public:
    static T* Instance() { return static_cast<T*>(s_Instance); }
    static bool HasInstance() { return s_Instance != nullptr; }

    void Awake() final {
        // An instance already destroyed (freed at the end of the frame) does not count: its
        // successor, made in the same frame, takes over instead of leaving none.
        if (Rule == SingletonRule::KeepFirst && s_Instance != nullptr && s_Instance != this &&
            !s_Instance->gameObject().IsDestroyed()) {
            Destroy(gameObject());
            return;
        }
        s_Instance = this;
        AwakeSingleton();
    }

protected:
    virtual void AwakeSingleton() {}
    ~Singleton() override {
        if (s_Instance == this) s_Instance = nullptr;
    }

private:
    static inline Singleton* s_Instance = nullptr;
};

}  // namespace host
