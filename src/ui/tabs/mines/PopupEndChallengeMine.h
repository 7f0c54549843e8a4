#pragma once

#include <vector>

#include "core/MiniPool.h"
#include "data/ItemPackage.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Image;
class Text;
class Transform;
}  // namespace host

namespace quintet {

// The won mine challenge: the floor's unlock rewards, paid as it is set up; closing it returns
// to the campaign.
class PopupEndChallengeMine : public UICanvas {
public:
    PopupEndChallengeMine() : UICanvas(UIID::POPUP_END_CHALLENGE_MINE) {}

    void Setup(int mineID);
    void SetupRewards(const std::vector<ItemPackage>& rewards);
    void OnNext() { OnClose(); }
    void OnClose() override;

    host::Text* m_TextFloor = nullptr;
    host::Text* m_TextResult = nullptr;
    host::Image* m_ImageResult = nullptr;
    const host::Template* m_UIRewardTemplate = nullptr;
    host::Transform* m_UIRewardParent = nullptr;
    MiniPool<UIItem> m_UIRewards;
};

}  // namespace quintet
