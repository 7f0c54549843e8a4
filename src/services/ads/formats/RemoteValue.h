/*
 * Turns remote configuration entries into typed values for the ad managers. Each read looks up the
 * analytics service afresh and uses the fallback just when there is no instance; with one, the
 * service's own answer is taken whatever the fallback says. Period and Integer read through Number
 * and then convert its double.
 */
#pragma once

#include <string>

#include "services/analytics/FirebaseManager.h"
#include "services/remote/RemoteNumber.h"

namespace quintet::SDK {

// The managers' reads of the remote configuration; without the analytics service the
// registered default stands.
struct RemoteValue {
    static double Number(const char* key, double fallback) {
        const FirebaseManager* firebase = FirebaseManager::instance();
        return firebase ? firebase->GetConfigDouble(key) : fallback;
    }
    static float Period(const char* key, double fallback) { return RemoteNumber::PeriodFloat(Number(key, fallback)); }
    // An int fallback widens to double without loss, so it can take the same conversion as a
    // remote number.
    static int Integer(const char* key, int fallback) { return RemoteNumber::ToInt(Number(key, fallback)); }
    static bool Flag(const char* key, bool fallback) {
        const FirebaseManager* firebase = FirebaseManager::instance();
        return firebase ? firebase->GetConfigBool(key) : fallback;
    }
    static std::string Text(const char* key, std::string fallback) {
        const FirebaseManager* firebase = FirebaseManager::instance();
        return firebase ? firebase->GetConfigString(key) : fallback;
    }
};

}  // namespace quintet::SDK
