#pragma once

#include <string>
#include <vector>

#include "ui/framework/UICanvas.h"

namespace host {
class Text;
}  // namespace host

namespace quintet {

class UIDailyGift;

// The ladder of daily gifts, one claimed a day, with the countdown to the next local midnight.
class PopupDailyGift : public UICanvas {
public:
    static constexpr int kRewardTextID = 270;

    PopupDailyGift() : UICanvas(UIID::POPUP_DAILY_GIFT) {}

    void Awake() override;
    void Update() override;

    void Setup();
    void UpdateText();

    // Editor-set: entry i is day i + 1.
    host::Text* m_TextTimeToNextDay = nullptr;
    std::vector<UIDailyGift*> m_UIDailyGift;

    std::string m_DailyRewardText;

private:
    // The entries follow the wall clock: a day's 24 hours may end while the popup is open.
    bool m_WasClaimable = false;
    std::string m_Countdown;
};

}  // namespace quintet
