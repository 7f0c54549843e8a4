#pragma once

#include <vector>

#include "core/MiniPool.h"
#include "data/ItemPackage.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class Template;
class Transform;
}  // namespace host

namespace quintet {

class GameData;
class UIItem;

// The win box's three rewards: hero pieces, gems or more pieces, and gold, granted at once on a
// video's success.
class PopupOfferWinBox : public UICanvas {
public:
    static constexpr float kSkipSeconds = 2.0f;
    static constexpr int kFirstBoxHero = 2;
    static constexpr int kFirstBoxPieces = 5;
    static constexpr int kGems = 15;
    static constexpr int kGoldFloor = 50000;

    PopupOfferWinBox() : UICanvas(UIID::POPUP_OFFER_WIN_BOX) {}

    void Awake() override;
    void OnEnable() override;
    void OnClose() override;

    void Setup();
    void GenerateRewards();
    void OnWatch();
    // Grants the rewards once a setup; a second success does nothing.
    void OnWatchSuccess();
    void OnClaim() { OnClose(); }
    const std::vector<ItemPackage>& Rewards() const { return m_Rewards; }
    bool IsGranted() const { return m_IsGranted; }

    // Editor-set.
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonSkip = nullptr;
    const host::Template* m_UIRewardTemplate = nullptr;
    host::Transform* m_UIRewardParent = nullptr;

    MiniPool<UIItem> m_UIRewards;
    std::vector<ItemPackage> m_Rewards;

private:
    static ItemPackage HeroPieces(const GameData& data, int least, int most);
    void ShowCards();

    RewardedVideo m_Video;
    bool m_IsGranted = false;
};

}  // namespace quintet
