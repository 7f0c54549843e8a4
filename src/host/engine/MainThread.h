#pragma once

#include <functional>

namespace host {

// Services running on other threads hand their results back to the game thread here: the
// work runs in the next frame's dispatcher step (after the message bus drains). With no
// engine alive the work is dropped with a warning.
struct MainThread {
    static void Post(std::function<void()> work);
};

}  // namespace host
