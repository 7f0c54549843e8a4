#pragma once

#include <string>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

class ItemPackage;
class UIEquipItem;
class UIStars;

// The reward card: any reward's icon and amount, a hero piece with its class badge, a stone
// with its stars, or an equipment item as its card.
class UIItem : public host::Component {
public:
    void Setup(const ItemPackage& ip);
    void Setup(const std::string& icon, BigNumber amount);
    void Setup(const std::string& icon, const std::string& amount);
    void SetHeroPiece(int heroID, Class classType, int amount);
    void ShowStars(bool isActive);

    host::Image* m_ImageItem = nullptr;
    host::GameObject* m_ImagePiece = nullptr;
    host::GameObject* m_Content = nullptr;
    host::GameObject* m_PanelClass = nullptr;
    host::Text* m_TextAmount = nullptr;
    UIStars* m_UIStars = nullptr;
    UIEquipItem* m_UIEquipItem = nullptr;
    host::Image* m_ImageClass = nullptr;

private:
    void ShowEquipCard(bool shown);
};

}  // namespace quintet
