#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/engine/Engine.h"

namespace host {

// The one way a lower layer calls up: the lower layer declares the face `T`, a higher layer registers
// an implementer for the running engine, and the lower layer calls `Current()`. Registrations stack:
// the newest answers, dropping an older one leaves the newer in place, and each ends with its handle
// (harmless once the engine is gone). With none registered, `Current()` is nullptr and `Call` does
// nothing and says so.
template <class T>
class Seam {
    struct Entry {
        std::uint64_t id;
        T* implementer;
    };
    struct Stack {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };
    // Engine-local so that each engine (each test) starts with no implementer.
    struct Slot {
        std::shared_ptr<Stack> stack = std::make_shared<Stack>();
    };

public:
    class Registration {
    public:
        Registration() = default;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        Registration(Registration&& other) noexcept
            : m_Stack(std::move(other.m_Stack)), m_Id(std::exchange(other.m_Id, 0)) {}
        Registration& operator=(Registration&& other) noexcept {
            if (this != &other) {
                Reset();
                m_Stack = std::move(other.m_Stack);
                m_Id = std::exchange(other.m_Id, 0);
            }
            return *this;
        }
        ~Registration() { Reset(); }

        void Reset() {
            if (auto stack = m_Stack.lock()) {
                std::erase_if(stack->entries, [this](const Entry& entry) { return entry.id == m_Id; });
            }
            m_Stack.reset();
            m_Id = 0;
        }
        bool IsRegistered() const { return m_Id != 0 && !m_Stack.expired(); }

    private:
        friend class Seam;
        Registration(std::weak_ptr<Stack> stack, std::uint64_t id) : m_Stack(std::move(stack)), m_Id(id) {}

        std::weak_ptr<Stack> m_Stack;
        std::uint64_t m_Id = 0;
    };

    // Registers `implementer` for the running engine; without one, the handle registers nothing.
    [[nodiscard]] static Registration Register(T& implementer) {
        if (!Engine::HasCurrent()) return {};
        Stack& stack = *Engine::Current().Local<Slot>().stack;
        const std::uint64_t id = stack.nextId++;
        stack.entries.push_back({id, &implementer});
        return Registration(Engine::Current().Local<Slot>().stack, id);
    }

    // The newest implementer registered for the running engine, or nullptr.
    static T* Current() {
        if (!Engine::HasCurrent()) return nullptr;
        const Slot* slot = Engine::Current().FindLocal<Slot>();
        if (slot == nullptr || slot->stack->entries.empty()) return nullptr;
        return slot->stack->entries.back().implementer;
    }

    // Runs `action` on the current implementer; false (and nothing run) when there is none.
    template <class F>
    static bool Call(F&& action) {
        T* implementer = Current();
        if (implementer == nullptr) return false;
        std::forward<F>(action)(*implementer);
        return true;
    }
};

}  // namespace host
