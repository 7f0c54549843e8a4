#pragma once

#include "core/Enums.h"

namespace host {
class Transform;
}

namespace quintet {

class Hero;

// A hero's model shown in a screen: its template under an interface parent, in its interface
// pose and rank skin, drawn on "UI". It stays out of the battle: never registered, no weapons,
// its body and colliders off, so nothing hits it and it pushes nothing on the field below.
class UIHeroModel {
public:
    // nullptr (logged) when the hero has no model template.
    static Hero* Show(host::Transform& parent, int heroID, Class classType, int rank, float scale, int sortingOrder);
};

}  // namespace quintet
