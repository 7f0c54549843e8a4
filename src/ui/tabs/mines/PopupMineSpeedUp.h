#pragma once

#include "ui/framework/UICanvas.h"
#include "ui/widgets/ClockSecond.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class MineData;

// Shortens a floor's dig: once for free on a device, then by a video or by gems.
class PopupMineSpeedUp : public UICanvas {
public:
    static constexpr float kFreeSeconds = 1800.0f;
    static constexpr float kVideoSeconds = 1800.0f;
    static constexpr float kGemSeconds = 3600.0f;

    PopupMineSpeedUp() : UICanvas(UIID::POPUP_MINE_SPEED_UP) {}
    void Awake() override;
    void Update() override;

    void Setup(int mineID);
    void OnFreeSpeedUp();
    void OnWatchVideo();
    void OnWatchVideoSuccess();
    void OnSpeedUpByGem();

    // The floor's mine while it still digs; looked up anew, as the profile's list moves.
    MineData* DiggingMine() const;
    MineData* GetMineData() const;

    host::Text* m_TextCurrentProgressTime = nullptr;
    host::Text* m_TextVideoBenefit = nullptr;
    host::Text* m_TextGemBenefit = nullptr;
    // Editor-set: the gem button's price.
    host::Text* m_TextGemPrice = nullptr;
    host::GameObject* m_PanelButton = nullptr;
    host::Button* m_ButtonFree = nullptr;
    host::Button* m_ButtonWatchVideo = nullptr;
    host::Button* m_ButtonGem = nullptr;
    int m_GemPrice = 20;

private:
    int m_MineID = 0;
    long m_ShownSecond = -1;
};

}  // namespace quintet
