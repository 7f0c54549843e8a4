#pragma once

#include "core/BigNumber.h"
#include "core/WatchVideoRewardType.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class HeroDataConfig;

// The spider's offer: gold paid on closing and five times as much in all after a video, or a
// mystery box opened after a video.
class PopupOfferBox : public UICanvas {
public:
    static constexpr int kGoldWaves = 15;
    static constexpr int kGoldFloor = 25000;
    static constexpr int kVideoGoldTimes = 4;
    static constexpr float kCloseDelaySeconds = 3.0f;
    static constexpr int kFirstTopPrizeHero = 3;

    PopupOfferBox() : UICanvas(UIID::POPUP_OFFER_BOX) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Pays the offer's gold once an opening and lets the spider go.
    void OnClose() override;

    void Setup(WatchVideoRewardType type);
    void OnWatch();
    BigNumber GoldOffer() const { return m_GoldOffer; }
    WatchVideoRewardType Type() const { return m_Type; }
    const HeroDataConfig* TopPrizeHero() const { return m_TopPrizeHero; }

    // Editor-set.
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonWatchGold = nullptr;
    host::Button* m_ButtonClose = nullptr;
    host::Button* m_ButtonClaimGold = nullptr;
    host::Text* m_TextGoldEarn = nullptr;
    host::Image* m_ImageTopPrize = nullptr;
    host::GameObject* m_PanelGold = nullptr;
    host::GameObject* m_PanelMysteryBox = nullptr;

private:
    void SetupGold();
    void SetupMysteryBox();
    void OnWatchSuccess();
    void OpenMysteryBox(bool isFirst);

    BigNumber m_GoldOffer;
    WatchVideoRewardType m_Type = WatchVideoRewardType::OFFER_GOLD;
    const HeroDataConfig* m_TopPrizeHero = nullptr;
    RewardedVideo m_Video;
};

}  // namespace quintet
