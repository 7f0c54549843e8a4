#pragma once

#include <string>
#include <vector>

#include "data/DailyGift.h"
#include "host/object/Component.h"
#include "ui/offers/DailyGiftState.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class TweenAnimation;
}  // namespace host

namespace quintet {

class UIItem;

// One day of the daily gift ladder: its reward, and whether it is claimed, claimable now or ahead.
class UIDailyGift : public host::Component {
public:
    static constexpr int kDayTextID = 158;
    static constexpr const char* kGemPicture = "img-PackGems_01_Shop";

    void Awake() override;

    // False, showing nothing, when the table has no such day.
    bool Setup(int day);
    void UpdateState();
    void UpdateButton();
    // Claims only while the entry is the claimable one now.
    void OnClaim();
    DailyGiftState State() const { return m_CurrentDailyGiftState; }
    static DailyGiftState StateOf(int day);

    // Editor-set.
    UIItem* m_UIItem = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Text* m_TextDay = nullptr;
    host::Image* m_ImageBG = nullptr;
    host::TweenAnimation* m_ActiveAnimation = nullptr;
    host::GameObject* m_PanelClaimed = nullptr;
    host::GameObject* m_PanelActiveGlow = nullptr;
    std::vector<std::string> m_BGSprites;

    int m_Day = 0;
    DailyGift m_DailyGift;
    DailyGiftState m_CurrentDailyGiftState = DailyGiftState::NOT_PASSED;

private:
    void SetBackground(std::size_t index);
};

}  // namespace quintet
