#pragma once

#include <functional>

#include "profile/faces/TutorialStep.h"

namespace quintet {

// A screen element a tutorial step points at. The screens implement it; the tutorial keeps
// it by reference only, so an element unregisters itself before it goes away.
class TutorialPoint {
public:
    virtual ~TutorialPoint() = default;
    virtual TutorialStep GetTutorialStep() const = 0;
    // Makes the element the way on: a tap runs `onClick` once.
    virtual void Active(std::function<void()> onClick) = 0;
    virtual void Deactive() = 0;
};

}  // namespace quintet
