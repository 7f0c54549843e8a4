/*
 * Builds a plain record of the interface at one moment, in two stages. Base first gathers the hook
 * results and the spies' records from the object trees of the loaded scenes. Then an interface
 * pass is held while Walk adds texts and buttons, over every root canvas for TakeAll, or over the
 * last active popup and the canvases lifted above it for Take. The helpers only append to the
 * snapshot handed down, so the order of the calls is the order of the lists.
 */
#include "host/ui/UiSnapshot.h"

#include "host/anim/Animator.h"
#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/storage/internal/PreferenceStore.h"
#include "host/media/AudioSource.h"
#include "host/media/ParticleSystem.h"
#include "host/object/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiPath.h"
#include "host/ui/UiRules.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {
namespace {

// Falls back to the object's name when no text inside is both visible and non-empty, so a button
// with only an icon still gets a label.
std::string LabelOf(const GameObject& object) {
    for (Text* text : object.GetComponentsInChildren<Text>()) {
        if (UiRules::IsVisible(*text) && !text->text.empty()) return text->text;
    }
    return object.name();
}

// An inactive or destroyed object ends the walk of its subtree, but one that merely fails
// IsVisible is still descended into, as each child is judged by itself.
void Walk(Transform& at, UiSnapshot& snapshot) {
    GameObject& object = at.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    for (Text* text : object.GetComponents<Text>()) {
        if (!text->text.empty() && UiRules::IsVisible(*text)) snapshot.texts.push_back(text->text);
    }
    for (Button* button : object.GetComponents<Button>()) {
        if (!UiRules::IsVisible(object)) continue;
        snapshot.buttons.push_back({UiPath::Of(object), LabelOf(object), UiRules::IsClickable(*button), button});
    }
    for (Transform* child : at.children()) Walk(*child, snapshot);
}

// The parts lifted above the popup on top: nested canvases that sort on their own (a tutorial's
// marker), which draw and take taps over it.
void WalkLifted(Transform& at, const GameObject& popup, UiSnapshot& snapshot, bool isRoot) {
    GameObject& object = at.gameObject();
    // The popup's subtree was already walked by Take; entering it again would list its texts and
    // buttons twice.
    if (&object == &popup || !object.activeInHierarchy() || object.IsDestroyed()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); !isRoot && canvas != nullptr && canvas->enabled() &&
                                                             canvas->overrideSorting) {
        // Walk covers the whole subtree, deeper overriding canvases included, so the descent stops
        // here.
        Walk(at, snapshot);
        return;
    }
    for (Transform* child : at.children()) WalkLifted(*child, popup, snapshot, false);
}

// Unlike Walk, this does not stop at inactive objects: a sound played by an object since switched
// off is still reported.
void Spy(Transform& at, UiSnapshot& snapshot) {
    GameObject& object = at.gameObject();
    if (object.IsDestroyed()) return;
    // The lookups answer from the object's cache: only the few objects that have one list them.
    if (object.GetComponent<AudioSource>() != nullptr) {
        for (AudioSource* source : object.GetComponents<AudioSource>()) {
            for (const AudioPlay& play : source->played()) snapshot.sounds.push_back(play.clip.name());
        }
    }
    if (object.GetComponent<Animator>() != nullptr) {
        for (Animator* animator : object.GetComponents<Animator>()) {
            for (const std::string& trigger : animator->triggersSet()) snapshot.animatorTriggers.push_back(object.name() + ": " + trigger);
        }
    }
    if (object.GetComponent<ParticleSystem>() != nullptr) {
        for (ParticleSystem* particles : object.GetComponents<ParticleSystem>()) {
            if (particles->isPlaying()) snapshot.particlesPlaying.push_back(object.name());
        }
    }
    for (Transform* child : at.children()) Spy(*child, snapshot);
}

UiSnapshot Base(Engine& engine) {
    engine.KeepTestRecords();
    UiSnapshot snapshot;
    const UiHooks& hooks = UiHooks::Of(engine);
    // An unset hook leaves its list empty.
    if (hooks.popupStack) snapshot.popups = hooks.popupStack();
    if (hooks.messageLog) snapshot.messages = hooks.messageLog();
    if (hooks.adRequests) snapshot.adRequests = hooks.adRequests();
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) Spy(root->transform(), snapshot);
    }
    // These follow all the sources' clips, so the list is not chronological as a whole.
    for (const AudioPlay& play : AudioSource::playedAtPoint()) snapshot.sounds.push_back(play.clip.name());
    snapshot.urlsOpened = Application::openedUrls();
    snapshot.preferenceWrites = engine.preferences().writes();
    snapshot.preferenceSaves = engine.preferences().saves();
    return snapshot;
}

}  // namespace

UiSnapshot UiSnapshot::TakeAll(Engine& engine) {
    UiSnapshot snapshot = Base(engine);
    // One interface pass answers every rule the walk asks.
    const InterfaceFrame::Scope pass;
    for (Canvas* canvas : UiRules::RootCanvases()) Walk(canvas->transform(), snapshot);
    return snapshot;
}

UiSnapshot UiSnapshot::Take(Engine& engine) {
    UiSnapshot snapshot = Base(engine);
    // Taken after Base has run the hooks, so a pass computed here sees the state they leave.
    const InterfaceFrame::Scope pass;
    const PopupEntry* top = nullptr;
    for (const PopupEntry& entry : snapshot.popups) {
        // No break, so the last active entry wins: active, active, inactive picks the second. The
        // pointer aims into snapshot.popups, which must not change while it is used.
        if (entry.active) top = &entry;
    }
    // An active entry without a root also falls back to every canvas, and topPopup stays empty.
    if (top == nullptr || top->root == nullptr) {
        for (Canvas* canvas : UiRules::RootCanvases()) Walk(canvas->transform(), snapshot);
        return snapshot;
    }
    snapshot.topPopup = top->id;
    Walk(top->root->transform(), snapshot);
    for (Canvas* canvas : UiRules::RootCanvases()) WalkLifted(canvas->transform(), *top->root, snapshot, true);
    return snapshot;
}

}  // namespace host
