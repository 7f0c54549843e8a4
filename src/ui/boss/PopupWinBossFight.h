#pragma once

#include <vector>

#include "core/MiniPool.h"
#include "ui/boss/PopupBossFightResult.h"

namespace host {
class Template;
class Transform;
}  // namespace host

namespace quintet {

class UIItem;

// The beaten boss with its rewards; its close claims them and leaves the boss fight.
class PopupWinBossFight : public PopupBossFightResult {
public:
    PopupWinBossFight() : PopupBossFightResult(UIID::POPUP_WIN_BOSS_FIGHT) {}

    void Awake() override;
    void Setup(const std::vector<HeroDamaged>& damages);
    void OnClose() override;

    host::Transform* m_PanelRewards = nullptr;
    const host::Template* m_ItemTemplate = nullptr;
    MiniPool<UIItem> m_MiniPoolItem;
};

}  // namespace quintet
