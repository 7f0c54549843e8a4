#pragma once

#include "core/BigNumber.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

// The gold earned while the game was closed: paid once, on closing; three times after a video,
// five times for 20 gems.
class PopupOfflineGold : public UICanvas {
public:
    static constexpr int kVideoTimes = 3;
    static constexpr int kGemTimes = 5;
    static constexpr int kClaimTextID = 127;

    PopupOfflineGold() : UICanvas(UIID::POPUP_OFFLINE_GOLD) {}

    void Awake() override;
    void Update() override;
    // Pays the income and clears it from the profile, once an opening.
    void OnClose() override;

    void Setup(BigNumber income);
    // The HUD's set-up by name: the income the profile reckoned.
    void Setup();
    void OnGemX3();
    void OnWatch();
    BigNumber Income() const { return m_Income; }

    // Editor-set.
    host::Text* m_TextBaseIncome = nullptr;
    host::Text* m_TextGetX5 = nullptr;
    host::Text* m_TextGetX3 = nullptr;
    host::Text* m_TextGemPrice = nullptr;
    host::Button* m_ButtonWatchX2 = nullptr;
    host::Button* m_ButtonGemX3 = nullptr;
    host::Button* m_ButtonClose = nullptr;

    BigNumber m_Income;
    int m_X3Cost = 20;

private:
    void ShowGemButton();

    RewardedVideo m_Video;
};

}  // namespace quintet
