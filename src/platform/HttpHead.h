#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quintet::platform {

// The end of one HEAD request: whether a connection was made and the HTTP status it got.
struct HttpHeadResult {
    bool connectionError = false;
    int status = 0;

    bool IsSuccess() const { return !connectionError && status >= 200 && status < 400; }
};

// HTTP HEAD with a timeout. The answer comes later, through the host's main-thread dispatcher.
class HttpHead {
public:
    virtual ~HttpHead() = default;
    virtual bool NetworkReachable() const = 0;
    virtual void Head(const std::string& url, std::chrono::milliseconds timeout,
                      std::function<void(HttpHeadResult)> done) = 0;
};

}  // namespace quintet::platform
