#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/math/Color.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

struct StoneConfig;
class UIStars;

// A stone card: its picture, level stars, rarity frame and amount. Taps and drags are bound to
// the card's pointer events by its template and reach whoever set the callbacks.
class UIStone : public host::Component {
public:
    void Setup(int stoneID, int amount);
    void SetText(std::string_view text);
    void SetTextColor(host::Color color);
    void ShowTextAmount(bool shown);
    void ActiveNewTitle(bool shown);
    void SetOnClickEvent(std::function<void(UIStone&)> callback) { m_OnClick = std::move(callback); }

    void OnClick();
    void OnBeginDrag();
    void OnEndDrag();

    // Editor-set.
    host::Image* m_ImageBG = nullptr;
    host::Image* m_ImageBorder = nullptr;
    host::Image* m_ImageStone = nullptr;
    host::Text* m_TextAmount = nullptr;
    host::GameObject* m_NewTitle = nullptr;
    UIStars* m_UIStars = nullptr;
    std::vector<std::string> m_BgSprites;

    int m_StoneID = 0;
    int m_Amount = 0;
    // nullptr for an id the stone table lacks.
    const StoneConfig* m_StoneConfig = nullptr;
    std::function<void(UIStone&)> m_OnClick;
    std::function<void(int)> m_OnStartDrag;
    std::function<void(int)> m_OnEndDrag;
};

}  // namespace quintet
