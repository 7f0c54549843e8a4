/*
 * Holds the links to the tab's widgets and the countdown; Setup may be called before Awake has
 * run, and either one starts the listening.
 */
#pragma once

#include "host/object/Component.h"
#include "ui/shop/CountdownLabel.h"

namespace host {
class Text;
}

namespace quintet {

class UIAdsPackage2;
class UIAdsQuest;

// The shop's ADS tab: the profile's four ad-offer ladders and its three video quests.
class UIPanelAdsPackages : public host::Component {
public:
    static constexpr int kTextNewOffersIn = 344;

    void Awake() override;
    void Update() override;

    void Setup();
    void UpdateAdsPackage();
    void UpdateAdsQuest();
    void UpdateText();

    // Editor-set.
    host::Text* m_TextResetTime = nullptr;
    UIAdsPackage2* m_UIAdsPackage_Gold = nullptr;
    UIAdsPackage2* m_UIAdsPackage_Essence = nullptr;
    UIAdsPackage2* m_UIAdsPackage_Item = nullptr;
    UIAdsPackage2* m_UIAdsPackage_Spin = nullptr;
    UIAdsQuest* m_UIAdsQuestGem = nullptr;
    UIAdsQuest* m_UIAdsQuestNormalBox = nullptr;
    UIAdsQuest* m_UIAdsQuestEpicBox = nullptr;

private:
    void Listen();

    // Set by the first Listen, whether from Awake or Setup, and not cleared here, so later calls
    // do nothing.
    bool m_IsListening = false;
    CountdownLabel m_StringResetTime;
};

}  // namespace quintet
