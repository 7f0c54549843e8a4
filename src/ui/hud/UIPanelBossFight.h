#pragma once

#include <string>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

class UIProgressBar;

// The boss panel of a boss fight: name, hit points, fight time and the creep-summon bar.
class UIPanelBossFight : public host::Component {
public:
    void Init(const std::string& bossName, float progressHP, const std::string& hps);
    void SetProgress(float f, const std::string& hps);
    void SetProgressCreepTime(float p);
    // "MM:SS"; the text is rebuilt only when the second changes.
    void SetFightTingTime(double seconds);

    host::Text* m_TextBossName = nullptr;
    host::Text* m_TextBossHP = nullptr;
    host::Text* m_TextFightingTime = nullptr;
    host::Text* m_TextBossStatus = nullptr;
    host::GameObject* m_PanelBossHPBar = nullptr;
    host::Image* m_UIBossHPBar = nullptr;
    UIProgressBar* m_UIBossCreepTimeProgressBar = nullptr;

private:
    long long m_ShownSecond = -1;
};

}  // namespace quintet
