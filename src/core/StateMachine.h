#pragma once

#include "core/State.h"
#include "core/Telegram.h"

namespace quintet {

// The finite-state machine of one owner: a global state that runs every frame
// and a current state that can be switched. States are shared instances the
// machine only points at; the owner owns the machine.
template <class T>
class StateMachine {
public:
    using StateType = State<T>;

    explicit StateMachine(T& owner) : m_Owner(&owner) {}

    // Plain assignment: no Enter or Exit runs.
    void SetCurrentState(StateType* state) { m_CurrentState = state; }
    void SetGlobalState(StateType* state) { m_GlobalState = state; }
    void SetPreviousState(StateType* state) { m_PreviousState = state; }

    // While paused only the global state runs each frame.
    void PauseCurrentState(bool isPause) { IsPauseCurrentState = isPause; }

    void Update() {
        if (m_GlobalState != nullptr) m_GlobalState->Execute(*m_Owner);
        if (m_CurrentState != nullptr && !IsPauseCurrentState) m_CurrentState->Execute(*m_Owner);
    }

    // Exit of the current state, then Enter of the new one, even when they are
    // the same state. A missing state (none current yet, or a change to none)
    // is skipped; the change itself still happens.
    void ChangeState(StateType* newState) {
        m_PreviousState = m_CurrentState;
        if (m_CurrentState != nullptr) m_CurrentState->Exit(*m_Owner);
        m_CurrentState = newState;
        if (m_CurrentState != nullptr) m_CurrentState->Enter(*m_Owner);
    }

    void RevertToPreviousState() { ChangeState(m_PreviousState); }

    // The current state first, then the global state.
    bool HandleMessage(const Telegram& msg) {
        if (m_CurrentState != nullptr && m_CurrentState->OnMessage(*m_Owner, msg)) return true;
        return m_GlobalState != nullptr && m_GlobalState->OnMessage(*m_Owner, msg);
    }

    StateType* CurrentState() const { return m_CurrentState; }
    StateType* PreviousState() const { return m_PreviousState; }
    StateType* GlobalState() const { return m_GlobalState; }
    StateType* NextState() const { return m_NextState; }

    // Identity: two owners in one shared state both answer true for it.
    bool isInState(const StateType& st) const { return m_CurrentState == &st; }
    bool isInState(const StateType* st) const { return m_CurrentState != nullptr && m_CurrentState == st; }

    bool IsPauseCurrentState = false;

private:
    T* m_Owner;
    StateType* m_CurrentState = nullptr;
    StateType* m_PreviousState = nullptr;
    StateType* m_GlobalState = nullptr;
    StateType* m_NextState = nullptr;
};

}  // namespace quintet
