#pragma once

#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace host

namespace quintet {

class MineData;
struct MineEssenceConfig;
class UIHeroIcon;
class UIProgressBar;

// One floor of the mine tab: locked with its guards, next to challenge, idle, digging with its
// timer, or its bag ready to claim.
class UIMinerFloor : public host::Component {
public:
    static constexpr float kCheckSeconds = 0.5f;

    void Awake() override;
    void Update() override;

    void Setup(int mineID);
    void UpdateMineStatus();
    void UpdateDiggingStatus();
    void UpdateHero();
    void LockFightButton(bool isLock);
    bool IsUnlockedMineFloor() const;
    bool IsDigging() const;

    void OnChangeLineUp();
    void OnFight();
    void OnSpeedUp();
    // Only a finished bag is claimed: a second tap finds the floor idle and does nothing.
    void OnClaim();

    int MineID() const { return m_MineID; }
    // The working mine of this floor, looked up anew: the profile's list moves its entries when
    // a floor is added or claimed.
    MineData* GetMineData() const;

    host::Text* m_TextStage = nullptr;
    host::Text* m_TextGoldPerSecond = nullptr;
    std::vector<host::Text*> m_TextRewards;
    std::vector<host::Image*> m_EnemyImages;
    std::vector<UIHeroIcon*> m_UIHeroIcons;
    // Locked; idle or bag ready; digging.
    std::vector<std::string> m_StatusSprites;
    host::RawImage* m_ImageBG = nullptr;
    // One a world; later worlds take them again from the first.
    std::vector<std::string> m_MineBGSprites;
    host::Image* m_ImageStatus = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::GameObject* m_PanelEnemy = nullptr;
    host::GameObject* m_PanelHero = nullptr;
    host::GameObject* m_PanelAddHero = nullptr;
    host::GameObject* m_IconWorking = nullptr;
    host::Button* m_ButtonChangeLineUp = nullptr;
    host::Button* m_ButtonFight = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonSpeedUp = nullptr;
    UIProgressBar* m_UIProgressTime = nullptr;
    bool IsLockFight = false;

private:
    void ShowStatusSprite(int index);
    void ShowTimer(bool shown);

    int m_MineID = 0;
    const MineEssenceConfig* m_MineConfig = nullptr;
    float m_CheckingTime = kCheckSeconds;
    long m_ShownSecond = -1;
};

}  // namespace quintet
