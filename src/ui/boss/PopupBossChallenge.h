#pragma once

#include <string>
#include <vector>

#include "core/MiniPool.h"
#include "ui/boss/HeroChallenge.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class Image;
class Template;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class BossFightData;
class UIItem;

// The boss challenge by its saved state: the roll of the boss hero before the accept, the
// fights (free, for a video or for gems) while the hour runs, and the claim once it is beaten.
class PopupBossChallenge : public UICanvas {
public:
    static constexpr int kGemPrice = 20;
    // The gem button's label: a format of the price.
    static constexpr int kGemFightTextID = 6313;
    static constexpr float kRollStep = 0.1f;

    PopupBossChallenge();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Setup();
    void StartRoll();
    void OnAcceptBossFight();
    void OnWatchVideoToFreeFight();
    void OnFreeFight();
    void OnGemFight();
    void OnClaim() { OnClose(); }
    // Claims the rewards of a beaten boss, once.
    void OnClose() override;

    // What the roll shows, for the text view and tests.
    bool IsRollingNow() const { return IsRolling; }
    int SelectedBossIndex() const { return m_SelectedBossIndex; }
    const std::vector<HeroChallenge>& BossList() const { return m_BossList; }

    host::Text* m_TextBossName = nullptr;
    host::Text* m_TextFightTime = nullptr;
    host::Text* m_TextHP = nullptr;
    // The gem button's label with its price, red when the player cannot pay.
    host::Text* m_TextGemPrice = nullptr;
    host::Button* m_ButtonAcceptFight = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonGemFight = nullptr;
    host::Button* m_ButtonFreeFight = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonClose = nullptr;
    host::Image* m_ImageBoss = nullptr;
    host::Image* m_CurrentHPProgress = nullptr;
    host::Transform* m_PanelRewards = nullptr;
    const host::Template* m_ItemTemplate = nullptr;
    MiniPool<UIItem> m_MiniPoolItem;
    int m_GemPrice = kGemPrice;
    bool IsAutoStartRolling = false;
    std::vector<std::string> m_BossNames;

private:
    void SetupPreFight();
    void SetupFighting();
    void SetupEnd();
    void ShowBoss();
    void RollOnce();
    // The fight the player paid for: the boss fight starts and the popup closes.
    void Fight();
    bool IsChallenging() const;
    bool IsCampaign() const;

    std::vector<HeroChallenge> m_BossList;
    int m_SelectedBossIndex = -1;
    bool IsRolling = false;
    float m_RollTime = 0.0f;
    BossFightData* m_BossFightData = nullptr;
    // One video fight a showing, however many successes arrive.
    bool m_IsVideoFightUsed = false;
    bool m_IsGemPayable = true;
};

}  // namespace quintet
