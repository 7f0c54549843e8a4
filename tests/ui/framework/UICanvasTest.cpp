/*
 * Runs GUIManager and its popups through real engine frames and checks fades, slides, the back
 * key, click bounces, missing screens, screen sizes and late registration. The shared fixture
 * registers the popup templates before it makes the manager; a test then fetches a popup by id,
 * acts on it, lets frames pass and reads the resulting alpha, scale, offset or active flag. A time
 * scale of zero tells effects on unscaled time from those that stall with the game. The last two
 * suites need another screen size or another creation order, so they build their own engine.
 */
#include "ui/framework/UICanvas.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/GUIManager.h"

namespace quintet {
namespace {

// Counts the closes that begin, leaving out calls made while a close is already running.
struct Popup final : UICanvas {
    explicit Popup(UIID id) : UICanvas(id) {}
    void OnClose() override {
        // Read before the base call, which may itself set the flag; read afterwards, a first close
        // would look like a repeat.
        const bool wasClosing = IsClosing;
        UICanvas::OnClose();
        if (!wasClosing) ++followUps;
    }
    int followUps = 0;
};

// A main canvas with faded popups (a canvas group each) made from their templates.
class ScreenTransitionsTest : public ::testing::Test {
protected:
    ScreenTransitionsTest() {
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("MainCanvas").AddComponent<host::RectTransform>();
        for (UIID id : {UIID::POPUP_MISSION, UIID::POPUP_INVENTORY, UIID::POPUP_MESSAGE}) {
            // The id is captured by value because the template's function can run after the loop
            // variable is gone.
            host::Templates::Register("UI/" + std::string(GUIManager::TemplateName(static_cast<int>(id))),
                                      [id](host::GameObject& root) {
                                          root.AddComponent<host::RectTransform>();
                                          root.AddComponent<host::CanvasGroup>();
                                          root.AddComponent<Popup>(id);
                                      });
        }
        manager = &host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
    }

    // Meant for the ids registered in the constructor: a screen of another type makes the
    // reference cast throw std::bad_cast.
    Popup& Get(UIID id) { return dynamic_cast<Popup&>(*manager->GetUICanvasByID(id)); }
    // Counts in frames of 1/60 s, rounded to the nearest: 0.25 s gives 15.5, cut to 15 frames, and
    // 0.1 s gives 6.
    void Wait(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static float Alpha(Popup& popup) { return popup.gameObject().GetComponent<host::CanvasGroup>()->alpha; }
    void Back() {
        host::Input::QueueKeyDown(host::KeyCode::Escape);
        engine.RunFrame();
    }

    // A member, so it exists before the constructor body creates the first game object.
    host::Engine engine;
    GUIManager* manager = nullptr;
};

TEST_F(ScreenTransitionsTest, FadesRunUnscaledAndAReopenCancelsThePendingHide) {
    host::Time::SetTimeScale(0.0f);
    Popup& a = Get(UIID::POPUP_MISSION);
    manager->ShowUIPopup(&a, false);
    EXPECT_EQ(Alpha(a), 0.0f);
    // The fade-in starts transparent and 5% too large, and settles at full alpha and scale 1
    // within 0.25 s.
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.05f);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.0f);

    a.OnClose();
    a.OnClose();  // closing already: no second follow-up
    EXPECT_EQ(a.followUps, 1);
    EXPECT_TRUE(a.gameObject().activeSelf());  // fading out
    // Short enough to land inside the fade-out. The next wait ends 0.4 s after the close, past the
    // moment its hide was due, so a hide left pending would show up as an inactive popup.
    Wait(0.1f);
    manager->ShowUIPopup(&a, false);  // reopened within the fade-out
    Wait(0.3f);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(a), 1.0f);

    a.OnClose();
    Wait(0.25f);
    EXPECT_FALSE(a.gameObject().activeSelf());

    // Without fading a close hides in the same frame.
    Popup& b = Get(UIID::POPUP_INVENTORY);
    b.IsUsingFading = false;
    manager->ShowUIPopup(&b, false);
    // With fading off there is no enlarged start, even before a frame has run.
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    b.OnClose();
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(ScreenTransitionsTest, BackKeyReachesOnlyTheTopAndNeverDuringASlide) {
    Popup& a = Get(UIID::POPUP_MISSION);
    Popup& b = Get(UIID::POPUP_INVENTORY);
    manager->ShowUIPopup(&a, false);
    manager->ShowUIPopup(&b, false);
    // The top popup b swallows the key, and it must not fall through to a below it.
    b.IsAvoidBackKey = true;
    Back();
    EXPECT_EQ(b.followUps, 0);
    EXPECT_EQ(a.followUps, 0);
    b.IsAvoidBackKey = false;

    host::Time::SetTimeScale(0.0f);
    // Here a slides in from the right, 1440 to 0, while b leaves to the left, 0 to -1440; the back
    // key is held until both arrive.
    manager->SwitchPopup(&a, &b, true);
    EXPECT_TRUE(manager->IsHoldBackKey());
    Back();
    EXPECT_EQ(b.followUps, 0);
    Wait(1.0f);  // slides follow the time scale: stalled
    EXPECT_TRUE(manager->IsHoldBackKey());
    EXPECT_FLOAT_EQ(a.RectTransform()->offsetMin().x, 1440.0f);

    host::Time::SetTimeScale(1.0f);
    Wait(0.25f);
    // The test bounds the halfway offset instead of naming a value, so it doesn't depend on the
    // easing curve.
    const float midway = a.RectTransform()->offsetMin().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1440.0f);
    Wait(0.25f);
    EXPECT_FALSE(manager->IsHoldBackKey());
    EXPECT_FLOAT_EQ(a.RectTransform()->offsetMin().x, 0.0f);
    EXPECT_FLOAT_EQ(b.RectTransform()->offsetMin().x, -1440.0f);
    Wait(0.25f);
    EXPECT_FALSE(b.gameObject().activeSelf());  // slid out, then faded
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_INVENTORY));

    Back();
    EXPECT_EQ(a.followUps, 1);
    Back();  // nothing open: nothing happens
    EXPECT_EQ(a.followUps, 1);
}

TEST_F(ScreenTransitionsTest, ClickBounceRunsTheCallbackOnceTheButtonStillActs) {
    auto& button = host::GameObject::Create("Button").AddComponent<host::Button>();
    int calls = 0;
    GUIManager::AddClickEvent(button, [&] {
        ++calls;
        button.gameObject().SetActive(false);
    });
    button.onClick.Invoke();
    // Two frames are 0.033 s, short of the 0.05 s delay: the button has shrunk but the callback is
    // still to come.
    engine.RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(button.transform().localScale().x, 1.0f);
    button.onClick.Invoke();  // a second click a frame later
    engine.RunFrame();
    EXPECT_EQ(calls, 1);  // 0.05 s after the first click
    engine.RunFrames(10);
    EXPECT_EQ(calls, 1);  // the first hid the button: the second does nothing

    button.gameObject().SetActive(true);
    button.interactable = false;
    button.onClick.Invoke();
    engine.RunFrames(10);
    EXPECT_EQ(calls, 1);

    button.interactable = true;
    host::Time::SetTimeScale(0.0f);
    button.onClick.Invoke();
    // Half a second of frames, ten times the delay, yet no scaled time passes. The four frames
    // after the scale returns make 0.067 s, enough for the callback.
    engine.RunFrames(30);
    EXPECT_EQ(calls, 1);  // stalled with the game
    host::Time::SetTimeScale(1.0f);
    engine.RunFrames(4);
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenTransitionsTest, ShortcutsIgnoreMissingScreens) {
    // The fixture has templates for three popups and nothing else, so these calls meet null or
    // absent screens. SwitchPopup with a null first popup opens nothing, though its second one is
    // valid.
    manager->HideUIPopupImmediate(nullptr);
    manager->SwitchPopup(nullptr, &Get(UIID::POPUP_MISSION), true);
    manager->ShowUIPanel(nullptr);
    manager->HideUIPanel(16);
    manager->ShowLoading(true);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);

    Popup& a = Get(UIID::POPUP_MISSION);
    Popup& b = Get(UIID::POPUP_INVENTORY);
    manager->ShowUIPopup(&a, false);
    manager->HideUIPopupAndOpenOther(&a, &b);
    EXPECT_EQ(manager->GetCurrentPopup(), &b);
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_MISSION));
    // This overload takes the id as a number. The message popup now lies over b, so hiding
    // everything has two popups to close.
    manager->ShowUIPopup(static_cast<int>(UIID::POPUP_MESSAGE), false);
    manager->HideAllUIPopup();
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_FALSE(b.gameObject().activeSelf());
    // A hidden popup is also moved aside, not just deactivated.
    EXPECT_FLOAT_EQ(b.transform().position().x, -14.0f);
}

// One row: the device's size, the size expected after the cap, the centre's vertical offset and
// the inset at the top.
struct ScreenSize {
    int width, height;
    int cappedWidth, cappedHeight;
    float offsetTop, inset;
};

class ScreenSizeTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(ScreenSizeTest, TallScreensAreInsetAndTheHeightCapped) {
    const ScreenSize size = GetParam();
    host::Engine engine;
    host::Application::SetScreenSize(size.width, size.height);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    auto& manager = host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
    auto& screen = host::GameObject::Create("Screen");
    auto& rect = screen.AddComponent<host::RectTransform>();
    // Stretched over its parent with no size of its own, the rect starts with offsetMax at zero,
    // so what is read later is the inset alone.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto& popup = screen.AddComponent<Popup>(UIID::POPUP_MESSAGE);
    engine.RunFrame();
    EXPECT_EQ(host::Application::screenWidth(), size.cappedWidth);
    EXPECT_EQ(host::Application::screenHeight(), size.cappedHeight);
    EXPECT_FLOAT_EQ(manager.GetCenterPosition().y, size.offsetTop);
    EXPECT_FLOAT_EQ(popup.OffsetY(), size.inset);
    EXPECT_FLOAT_EQ(popup.RectTransform()->offsetMax().y, -size.inset);
}

// The cap keeps the aspect: 1080 * 1280 / 2400 = 576, and 1080 * 1280 / 1920 = 720. Just the first
// row is taller than 16:9, so it alone has an inset, and its centre moves by half of that.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest,
                         ::testing::Values(ScreenSize{1080, 2400, 576, 1280, -50.0f, 100.0f},
                                           ScreenSize{720, 1280, 720, 1280, 0.0f, 0.0f},
                                           ScreenSize{1080, 1920, 720, 1280, 0.0f, 0.0f}));

TEST(ScreenBeforeManagerTest, RegistersAtTheEndOfTheFrameAndEndsInactive) {
    host::Engine engine;
    auto& screen = host::GameObject::Create("Screen");
    auto& popup = screen.AddComponent<Popup>(UIID::POPUP_MESSAGE);
    EXPECT_TRUE(screen.activeSelf());
    auto& manager = host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
    // The screen came first, and creating the manager doesn't pick it up at once; the frame that
    // follows registers and deactivates it.
    EXPECT_EQ(manager.GetRegistered(UIID::POPUP_MESSAGE), nullptr);
    engine.RunFrame();
    EXPECT_EQ(manager.GetRegistered(UIID::POPUP_MESSAGE), &popup);
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
}  // namespace quintet
