#pragma once

#include <string>
#include <string_view>

namespace host {

class GameObject;

// Addresses an interface object by a path of segments separated by '/':
//  the first segment is an active object of that name anywhere in the loaded scenes (a popup;
//  a template's copy named "UI/PopupShop" answers to its last part, "PopupShop");
//  a later one is a field of the object so far (ObjectFields), else its active child of that
//  name, else its first active descendant of that name;
//  "#N" is the object's N-th active child counting from 0 (pooled rows: hidden rows skipped).
// nullptr when nothing answers; why() tells which segment failed.
class UiPath {
public:
    static GameObject* Find(std::string_view path, std::string* why = nullptr);
    // The path that finds the object (names from the first active ancestor under a canvas).
    static std::string Of(const GameObject& object);
};

}  // namespace host
