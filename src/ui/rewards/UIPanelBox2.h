#pragma once

#include <vector>
#include <string>

#include "data/BoxType.h"
#include "host/object/Component.h"
#include "ui/rewards/NormalBoxVideo.h"

namespace host {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class UIBox2;

// The box tab of the wheel popup: four box icons, the chosen box's preview, and opening one or
// ten (for nine) with owned boxes or with gems, and a normal box for a video.
class UIPanelBox2 : public host::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Setup();
    void OnSelectBoxType(BoxType type);
    void UpdateBox();
    void UpdateOpenStatus();
    void OnOpenBox();
    void OnOpenBox10();
    void OnOpenBox_Gem();
    void OnOpenBox10_Gem();
    void OnOpenNormalBoxByWatch();
    void OnOpenAdsBox();
    BoxType SelectedType() const { return m_BoxType; }

    // Editor-set.
    host::Image* m_ImageBox = nullptr;
    host::Image* m_ImageBox2 = nullptr;
    host::Text* m_TextRemaining = nullptr;
    host::Text* m_TextPrice1 = nullptr;
    host::Text* m_TextPrice10 = nullptr;
    host::Button* m_ButtonOpen = nullptr;
    host::Button* m_ButtonOpenX10 = nullptr;
    host::Button* m_ButtonOpen_Gem = nullptr;
    host::Button* m_ButtonOpenX10_Gem = nullptr;
    UIBox2* m_UINormalBox = nullptr;
    UIBox2* m_UIEpicBox = nullptr;
    UIBox2* m_UIHeroBox = nullptr;
    UIBox2* m_UIEquipmentBox = nullptr;
    host::Transform* m_SelectedBorder = nullptr;
    std::vector<host::GameObject*> m_PreviewRewards;
    std::vector<std::string> m_BoxSprites;

    int m_Price1 = 0;
    int m_Price10 = 0;

private:
    static int IndexOf(BoxType type);
    UIBox2* IconOf(BoxType type) const;
    // Opens `amount` of the chosen kind; a normal box also uses up a ready free box.
    void Open(int amount, int consumeAmount, bool isConsume);

    BoxType m_BoxType = BoxType::NORMAL;
    host::Transform* m_SelectedUIBox = nullptr;
    NormalBoxVideo m_Video;
};

}  // namespace quintet
