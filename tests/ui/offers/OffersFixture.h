#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/Seam.h"
#include "host/ui/UiPath.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RemoteValues.h"
#include "profile/missions/MissionTargetID.h"
#include "ui/hud/PanelIngame.h"
#include "ui/rewards/RewardScreensFixture.h"

namespace quintet::test {

// The reward screens' set-up with the offer templates, the HUD's spider and win bonus box, and a
// record of the spider-box mission events.
class OffersTest : public RewardScreensTest {
protected:
    struct SpiderBoxMissions final : MissionNotifier {
        int count = 0;
        void NotifyMission(int mID, const std::string&) override {
            count += mID == static_cast<int>(MissionTargetID::OPEN_SPIDER_BOX);
        }
    };

    OffersTest() { host::TemplateLoader::LoadResource("templates/ui/Offers"); }

    PanelIngame& Hud() { return *GUIManager::Instance()->GetPanelIngame(); }
    template <class Popup>
    Popup& Shown(UIID id) {
        Popup& popup = Open<Popup>(id);
        GUIManager::Instance()->ShowUIPopup(&popup, false);
        driver->Advance(0.3);
        return popup;
    }
    BigNumber Gold() { return Profile().GetGold(); }
    static bool IsShown(const std::string& path) { return host::UiPath::Find(path) != nullptr; }
    // A video loaded that ends this way.
    void ReadyVideo(bool earns = true) {
        NextVideo(earns, false);
        ASSERT_TRUE(VideoReady());
    }

    SpiderBoxMissions missions;
    host::Seam<MissionNotifier>::Registration missionSeam = host::Seam<MissionNotifier>::Register(missions);
};

}  // namespace quintet::test
