#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/media/Sprite.h"
#include "host/object/Component.h"

namespace host {
class GameObject;
class RawImage;
class SpriteRenderer;
}  // namespace host

namespace quintet {

// The three backgrounds (campaign, boss fight, mine boss fight), the endless row of campaign
// tiles that follows the camera both ways, and the ground platform under the fighters.
class BackgroundManager : public host::Component {
public:
    static constexpr float kTileWidth = 7.15f;

    void Awake() override;

    void SetupCampaign(int world);
    void SetupBossFight();
    void SetupMineBossFight(int mineID);
    void ResetBackgroundPosition();
    void SetPlatformPosition(host::Vector3 position);
    void UpdateBGPosition(const host::Transform& target);
    void SetPosition(float x);
    void UpdateNextRoundBG() {}
    int GetLastIndex() const { return static_cast<int>(m_CampaignBGTransforms.size()) - 1; }

    std::vector<host::SpriteRenderer*> m_CampaignBGs;
    std::vector<host::Transform*> m_CampaignBGTransforms;
    std::vector<host::Sprite> m_BackgroundSprites;
    std::vector<host::Sprite> m_MineBGSprites;
    host::RawImage* m_ImageMineBG = nullptr;
    host::GameObject* m_CampaignBG = nullptr;
    host::GameObject* m_BossFightBG = nullptr;
    host::GameObject* m_MineBossFightBG = nullptr;
    host::Transform* m_Platform = nullptr;
    int m_FirstIndex = 0;

private:
    void Show(host::GameObject* shown);
};

}  // namespace quintet
