#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quintet {

// The ordered unit ids of one format and the cursor of the one in use. The list may be
// shared with the setup record it came from.
class AdScheduleUnitID {
public:
    using List = std::shared_ptr<std::vector<std::string>>;

    AdScheduleUnitID() = default;
    explicit AdScheduleUnitID(std::vector<std::string> ids) : AndroidID(std::make_shared<std::vector<std::string>>(std::move(ids))) {}

    List AndroidID;
    int CurrentID = 0;

    const List& CurrentPlatformID() const { return AndroidID; }
    void SetCurrentPlatformID(List list) { AndroidID = std::move(list); }

    // The id in use; "" when the list is missing or empty. A cursor off the list goes back to 0.
    std::string ID();
    void ChangeID();
    void Refresh() { CurrentID = 0; }
    bool IsActive() const { return AndroidID && !AndroidID->empty(); }
};

}  // namespace quintet
