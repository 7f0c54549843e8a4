/*
 * Holds an RGBA colour as four floats, compared exactly.
 */
#pragma once

namespace host {

// Channels from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend constexpr bool operator==(Color, Color) = default;
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // Alpha is zero too, as in a default-made Color.
    static constexpr Color Clear() { return {}; }
};

}  // namespace host
