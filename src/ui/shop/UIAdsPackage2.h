#pragma once

#include "core/WatchVideoRewardType.h"
#include "host/object/Component.h"
#include "ui/shop/CountdownLabel.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class AdsPackage;
class AdsSalePackage;
class UIItem;

// One ad-offer ladder of the ADS tab, at its current step: a video pays the step, then the next
// one waits for its refill; a ladder whose steps are all taken shows its tick.
class UIAdsPackage2 : public host::Component {
public:
    static constexpr int kTextResetsIn = 161;
    static constexpr int kTextDescription = 334;
    static constexpr int kTextLimit = 343;

    void Awake() override;
    void Update() override;

    void Setup(AdsPackage* package);
    void UpdateItemReward();
    void UpdateText();
    void OnWatch();
    void OnWatchSuccess();
    void OnBuySuccess();
    void BoughtPackage();
    bool IsWaitingVideo() const { return m_Video.IsWaiting(); }

    // Editor-set.
    WatchVideoRewardType m_AdsType = WatchVideoRewardType::NONE;
    UIItem* m_UIItemReward = nullptr;
    host::Text* m_TextDescription = nullptr;
    host::Text* m_TextTimeToNextDay = nullptr;
    host::Text* m_TextCooldownTime = nullptr;
    host::Text* m_TextLimit = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::GameObject* m_PanelWaiting = nullptr;
    host::GameObject* m_PanelTicked = nullptr;

    AdsPackage* m_AdsPackage = nullptr;
    const AdsSalePackage* m_AdsSalePackage = nullptr;

private:
    void UpdateButtons();

    CountdownLabel m_DailyRewardText;
    RewardedVideo m_Video;
};

}  // namespace quintet
