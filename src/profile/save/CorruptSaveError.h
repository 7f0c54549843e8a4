#pragma once

#include <stdexcept>

namespace quintet {

// A save text that cannot be loaded: it does not parse, or holds a value of the wrong type or
// out of range. The message names the reason.
class CorruptSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quintet
