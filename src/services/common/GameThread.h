#pragma once

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quintet {

// The managers' state belongs to the game thread; in debug and sanitizer builds each manager
// remembers the thread that created it and stops the run when touched from another.
class GameThread {
public:
    GameThread() : m_Id(std::this_thread::get_id()) {}

    void Check() const {
#if !defined(NDEBUG) || defined(QUINTET_CHECK_THREADS)
        if (std::this_thread::get_id() != m_Id) {
            std::fputs("game state touched off the game thread\n", stderr);
            std::abort();
        }
#endif
    }

private:
    std::thread::id m_Id;
};

}  // namespace quintet
