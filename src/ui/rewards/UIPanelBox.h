#pragma once

#include "data/BoxType.h"
#include "host/object/Component.h"
#include "ui/rewards/NormalBoxVideo.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class UIBox;

// The list of boxes: owned normal, epic, hero and equipment boxes, the free normal box on its
// timer and a normal box for a video; locked below a level. The page that hosts it calls Setup
// when it shows it.
class UIPanelBox : public host::Component {
public:
    static constexpr int kUnlockLevel = 5;
    static constexpr int kVideoBoxLevel = 10;
    static constexpr float kRefreshSeconds = 1.0f;

    void Awake() override;
    void Update() override;

    void Setup();
    void UpdateFreeBox();
    void UpdateLock();
    void OnOpenNormalBox(bool isConsume);
    void OnOpenEpicBox(bool isConsume);
    void OnOpenHeroBox(bool isConsume);
    void OnOpenEquipmentBox(bool isConsume);
    void OpenNormalBoxByGem(int price);
    void OpenEpicBoxByGem(int price);
    void OpenHeroBoxByGem(int price);
    void OpenEquipmentBoxByGem(int price);
    void OnOpenNormalBoxByWatch();
    void OnOpenAdsBox();
    bool IsWaitingAds() const { return m_Video.IsWaiting(); }

    // Editor-set.
    host::GameObject* m_PanelLock = nullptr;
    UIBox* m_UINormalBox = nullptr;
    UIBox* m_UIEpicBox = nullptr;
    UIBox* m_UIHeroBox = nullptr;
    UIBox* m_UIEquipmentBox = nullptr;
    host::Button* m_ButtonNormalBoxVideo = nullptr;
    host::Text* m_TextNormalBoxRemainTime = nullptr;
    host::Text* m_TextUnlockRequire = nullptr;

private:
    void OpenOwned(BoxType type, bool isConsume, UIBox* row);
    void OpenByGem(BoxType type, int price, UIBox* row);
    void RefreshRow(UIBox* row, BoxType type);
    bool IsAdBoxWaiting() const;

    float m_UpdateTime = kRefreshSeconds;
    NormalBoxVideo m_Video;
};

}  // namespace quintet
