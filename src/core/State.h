#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/Telegram.h"

namespace quintet {

// One behaviour of an owner of type T (Hero, Enemy, Bullet). A state keeps no
// per-owner data: each concrete state is one shared instance, and whatever it
// must remember lives on the owner it is handed.
template <class T>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(T& go) = 0;
    virtual void Execute(T& go) = 0;
    virtual void Exit(T& go) = 0;
    // True when handled; units answer no telegram.
    virtual bool OnMessage(T& go, const Telegram& msg) {
        (void)go;
        (void)msg;
        return false;
    }

    // The state's name, by default its class name ("HeroAttackState"). Worked out once: a state
    // is one shared instance, and units rename themselves on every state change.
    virtual const std::string& ToString() const {
        if (m_Name.empty()) m_Name = ClassName();
        return m_Name;
    }

protected:
    State() = default;
    State(const State&) = default;
    State& operator=(const State&) = default;

private:
    std::string ClassName() const {
        const char* mangled = typeid(*this).name();
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
        std::string name = status == 0 && plain ? plain.get() : mangled;
        const auto scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    mutable std::string m_Name;
};

}  // namespace quintet
