#include "game/GameScenes.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/LoadingMainScene.h"
#include "battle/flow/LoadingStart.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "game/GameAds.h"
#include "game/GameFaces.h"
#include "game/GameMainCanvas.h"
#include "game/GameServices.h"
#include "game/GameTemplates.h"
#include "game/HeadlessPilot.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/resources/Templates.h"
#include "host/scene/SceneManager.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/hud/PanelIngame.h"

namespace quintet {

namespace GameScenes {

namespace {

void BuildStartScene() { host::GameObject::Create("LoadingStart").AddComponent<LoadingStart>(); }

// The long-lived managers come with the loading scene and survive the load of the main scene.
// The bus comes first: the others may listen at creation; the outside services and the faces
// before anything calls them; the tables are read before anything that reads them exists.
void BuildLoadingScene() {
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    host::GameObject::Create("GameServices").AddComponent<GameServices>();
    host::GameObject::Create("GameFaces").AddComponent<GameFaces>();
    host::GameObject::Create("GameData").AddComponent<GameData>();
    host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
    // The profile hands itself to the tutorial at its first step.
    host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    host::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    host::GameObject::Create("SpriteManager").AddComponent<SpriteManager>();
    GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
    host::GameObject::Create("LoadingMainScene").AddComponent<LoadingMainScene>();
}

// The battlefield's authored objects (camera, backgrounds, platform, formations, the director and its
// managers); a bare camera when the template is missing, so the shell still starts.
host::Camera& PlaceBattlefield() {
    if (const host::Template* field = host::Templates::Find(kMainSceneTemplate)) {
        host::GameObject& root = host::Instantiate(*field, {}, host::Quaternion::Identity());
        if (host::Transform* camera = root.transform().Find("Main Camera"))
            if (auto* component = camera->gameObject().GetComponent<host::Camera>()) return *component;
    } else {
        host::Log::Error(std::string("The main scene's template \"") + kMainSceneTemplate + "\" is missing: no battlefield");
    }
    return host::GameObject::Create("Main Camera").AddComponent<host::Camera>();
}

void BuildMainScene(const std::function<void(const LevelResult&)>& onLevelEnded) {
    host::Camera& camera = PlaceBattlefield();
    GameAds::Place();
    // The interface, with the HUD "PanelIngame", before the shell: the director's first level
    // prepares before the shell's start returns.
    host::GameObject* canvas = GameMainCanvas::Build();
    host::Transform* hudObject = canvas != nullptr ? canvas->transform().Find("PanelIngame") : nullptr;
    PanelIngame* hud = hudObject != nullptr ? hudObject->gameObject().GetComponent<PanelIngame>() : nullptr;
    if (hud == nullptr) {
        host::Log::Error("The main canvas holds no \"PanelIngame\": the battle runs without its HUD");
    } else if (onLevelEnded) {
        auto& pilot = host::GameObject::Create("HeadlessPilot").AddComponent<HeadlessPilot>();
        pilot.onLevelEnded = onLevelEnded;
    }
    auto& shell = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    shell.m_MainCamera = host::Ref<host::Camera>(camera);
}

}  // namespace

void Register(std::function<void(const LevelResult&)> onLevelEnded) {
    host::SceneManager::Register(kStartScene, BuildStartScene);
    host::SceneManager::Register(kLoadingScene, BuildLoadingScene);
    host::SceneManager::Register(kMainScene, [onLevelEnded = std::move(onLevelEnded)] { BuildMainScene(onLevelEnded); });
}

}  // namespace GameScenes

}  // namespace quintet
