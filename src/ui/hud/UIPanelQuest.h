#pragma once

#include <memory>

#include "core/Enums.h"
#include "host/coroutine/Coroutine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class Quest;
class UIItem;
class UIProgressBar;

// The bar of the active main quest on the HUD: its text, a fill that runs at one whole bar a
// second, its reward, and Go or, once the fill has reached a completed quest, Claim.
class UIPanelQuest : public host::Component {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // A null quest keeps the one shown.
    void Setup(std::shared_ptr<Quest> quest);
    void UpdateText();
    void UpdateQuestProgress();
    void UpdateQuestButton();
    void OnGo();
    void OnClaim();
    void OnChangeQuest();
    void CheckTutorial();
    const Quest* ShownQuest() const { return m_Quest.get(); }
    bool IsFilling() const { return m_Fill.IsRunning(); }

    host::Text* m_TextDescription = nullptr;
    UIProgressBar* m_UIProgress = nullptr;
    UIItem* m_UIReward = nullptr;
    host::GameObject* m_ContenQuest = nullptr;
    host::GameObject* m_CompletedTick = nullptr;
    host::Animator* m_Animator = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonGo = nullptr;
    // Where box and spin-ticket rewards fly: the HUD's wheel button.
    host::Transform* m_SpinButtonPos = nullptr;
    bool IsNewQuest = false;

private:
    host::Coroutine Fill(float from, float to);
    // The claimed reward's icons fly from the Claim button to the HUD counter of its kind.
    void FlyReward(Item item, int amount);

    std::shared_ptr<Quest> m_Quest;
    host::CoroutineHandle m_Fill;
};

}  // namespace quintet
