#pragma once

namespace quintet {

// Every number read from the remote configuration passes here: the server is outside input.
struct RemoteNumber {
    // A non-finite value reads as 0.
    static double Finite(double value);
    // Truncated toward zero, saturating at the int range; non-finite reads as 0.
    static int ToInt(double value);
    // Seconds of a period or cooldown: finite and 0 or more.
    static double Period(double value);
    static float PeriodFloat(double value);
};

}  // namespace quintet
