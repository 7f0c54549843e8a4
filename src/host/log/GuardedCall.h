#pragma once

#include <exception>
#include <string>

#include "host/log/Log.h"

namespace host {

// Runs one step for the frame: whatever it throws, std::exception or not, is logged as an error
// and swallowed, so that the rest of the frame does not depend on one step failing.
// `describe` is called only on failure and gives the line's lead ("Update of \"Hero\" failed");
// the exception's text follows after ": ". Returns false when the step threw.
template <class Run, class Describe>
bool GuardedCall(Run&& run, Describe&& describe) {
    try {
        run();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(describe()) + ": " + error.what());
    } catch (...) {
        Log::Error(std::string(describe()));
    }
    return false;
}

}  // namespace host
