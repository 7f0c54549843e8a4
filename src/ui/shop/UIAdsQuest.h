#pragma once

#include "core/WatchVideoRewardType.h"
#include "host/object/Component.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class AdsQuest;
class UIItem;
class UIProgressBar;

// One quest of the ADS tab that asks for a number of watched videos, one per cooldown, and pays
// on its claim, a limited number of times a day.
class UIAdsQuest : public host::Component {
public:
    static constexpr int kTextDescription = 334;
    static constexpr int kTextLimit = 343;

    void Awake() override;
    void Update() override;

    void Setup(AdsQuest* quest);
    void OnWatch();
    void OnWatchSuccess();
    void OnClaim();
    bool IsWaitingVideo() const { return m_Video.IsWaiting(); }

    // Editor-set.
    WatchVideoRewardType m_AdsType = WatchVideoRewardType::NONE;
    UIItem* m_UIItemReward = nullptr;
    host::Text* m_TextWaitingTime = nullptr;
    host::Text* m_TextLimit = nullptr;
    host::Text* m_TextDescription = nullptr;
    UIProgressBar* m_UIProgressBar = nullptr;
    host::GameObject* m_PanelWaiting = nullptr;
    host::GameObject* m_Ticked = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonClaim = nullptr;

    AdsQuest* m_AdsQuest = nullptr;

private:
    void UpdateButtons();

    RewardedVideo m_Video;
};

}  // namespace quintet
