#pragma once

#include <functional>
#include <string>

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
}

namespace quintet {

// The request to rate the game: yes (rated, the store page opens, the popup stays), no (never
// asked again) or later (asked again after a later qualifying win).
class PopupRateGame : public UICanvas {
public:
    PopupRateGame() : UICanvas(UIID::POPUP_RATE_GAME) {}

    void Awake() override;

    void Setup();
    void SetCallback(std::function<void()> callback) { m_CloseCallback = std::move(callback); }
    void OnRate();
    void OnNo();
    void OnLater();

    // The game's own page in the store.
    std::string linkRate = "market://details?id=quintet";
    host::Button* m_BtnNo = nullptr;
    host::Button* m_BtnYes = nullptr;
    host::Button* m_ButtonClose = nullptr;

private:
    void RunCallback() const;

    std::function<void()> m_CloseCallback;
};

}  // namespace quintet
