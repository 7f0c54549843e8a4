#pragma once

#include "host/math/Vector.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"

namespace quintet {

enum class MessageTypes {
    Msg_None = 0,
    Msg_Follow = 1,
    Msg_Chase = 2,
    Msg_MoveToTarget = 3,
    Msg_MoveOut = 4,
    Msg_MoveIn = 5,
    Msg_ActiveAppearTinyEffect = 6,
    Msg_Dead = 7,
    Msg_BossMoveOut = 8,
};

// A message between entities, offered to a state machine's states. Nothing in
// the game sends one yet; the states answer them through State::OnMessage.
struct Telegram {
    static constexpr float SmallestDelay = 0.25f;

    int Sender = 0;
    int Receiver = 0;
    MessageTypes Msg = MessageTypes::Msg_None;
    float DispatchTime = 0.0f;  // seconds of game time
    host::Ref<host::GameObject> ExtraObject;
    host::Vector3 ExtraVector;
};

}  // namespace quintet
