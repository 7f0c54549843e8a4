#pragma once

namespace quintet::SDK {

// What the formats that stay on screen share.
class IBannerAdUnit {
public:
    virtual ~IBannerAdUnit() = default;
    virtual void Hide() = 0;
    virtual void OnAdCollapsed() = 0;
    virtual void OnAdExpanded() = 0;
};

}  // namespace quintet::SDK
