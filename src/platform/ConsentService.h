/*
 * Declares the interface through which a caller asks for a consent update, shows a consent form
 * and learns whether ads may be requested. Outcomes travel through callbacks carrying an optional
 * FormError, and only CanRequestAds answers directly.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintet::platform {

struct FormError {
    int code = 0;
    std::string message;
};

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// A default-made request is untagged, with debug geography disabled and no test devices listed.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

using FormDone = std::function<void(std::optional<FormError>)>;

class ConsentForm {
public:
    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~ConsentForm() = default;
    virtual void Show(FormDone done) = 0;
};

// The user-consent service of the advertising SDK. Answers come on the SDK's thread.
class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void Update(ConsentRequestParameters parameters, FormDone done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(FormDone done) = 0;
    virtual bool CanRequestAds() const = 0;
    // Unlike LoadAndShowConsentFormIfRequired, this hands the form to the caller, who decides when
    // to call Show.
    virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) = 0;
};

}  // namespace quintet::platform
