// The same seed, step and clock give the same run: two runs of the game in one process, each
// in a fresh engine, leave the same preferences, log and objects. A second run that differs
// means state outlived the first engine (a process-wide static) or something read real time
// or an unseeded random source.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/GameScenes.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/internal/PreferenceStore.h"

using namespace quintet;

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3000;  // the start-up scenes, then most of a minute in the main scene

// What a run leaves, one line per fact, in a stable order.
using Digest = std::vector<std::string>;

// A part of the digest read while the engine still lives. Later subsystems add theirs here.
using LivePart = std::function<void(host::Engine&, Digest&)>;

std::string Number(double value) {
    std::ostringstream text;
    text << std::setprecision(9) << value;
    return text.str();
}

void DigestObject(const host::GameObject& object, const std::string& path, Digest& digest) {
    const auto p = object.transform().position();
    std::string line = "object " + path + " active=" + std::to_string(object.activeSelf()) + " tag=" + object.tag() +
                       " layer=" + std::to_string(object.layer) + " at=" + Number(p.x) + "," + Number(p.y) + "," +
                       Number(p.z) + " generation=" + std::to_string(object.generation());
    for (const auto& component : object.components()) {
        line += std::string(" ") + typeid(*component).name() + (component->enabled() ? "" : "(off)");
    }
    digest.push_back(std::move(line));
    for (const host::Transform* child : object.transform().children()) {
        DigestObject(child->gameObject(), path + "/" + child->gameObject().name(), digest);
    }
}

void DigestScene(const host::Scene& scene, Digest& digest) {
    digest.push_back("scene " + scene.name() + " objects=" + std::to_string(scene.objectCount()));
    for (const host::GameObject* root : scene.GetRootGameObjects()) DigestObject(*root, root->name(), digest);
}

const std::vector<LivePart>& LiveParts() {
    static const std::vector<LivePart> parts = {
        [](host::Engine& engine, Digest& digest) {
            digest.push_back("frame " + std::to_string(kFrames) + " active " + host::SceneManager::GetActiveScene().name());
            for (std::size_t i = 0; i < host::SceneManager::sceneCount(); ++i) {
                DigestScene(host::SceneManager::GetSceneAt(i), digest);
            }
            DigestScene(engine.world().persistentScene(), digest);
        },
    };
    return parts;
}

// Every preference the run saved, read back from its file once the engine is gone.
void DigestPreferences(const fs::path& file, Digest& digest) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &select, nullptr), SQLITE_OK);
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        digest.push_back(std::string("pref ") + (key ? key : "") + " " + std::to_string(sqlite3_column_int(select, 1)) +
                         " " + (value ? value : "<null>"));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
}

Digest RunGame(const fs::path& folder) {
    fs::remove_all(folder);
    Digest digest;
    host::LogCapture log;  // made first and dropped last: it hears the whole run, teardown included
    {
        host::EngineOptions options;
        options.seed = 20240101;
        options.preferenceFile = folder / host::PreferenceStore::kFileName;
        host::Engine engine(options);
        GameScenes::Register();
        host::SceneManager::LoadScene(GameScenes::kStartScene);
        engine.RunFrames(kFrames);
        for (const LivePart& part : LiveParts()) part(engine, digest);
        EXPECT_TRUE(host::PlayerPrefs::Save());
    }
    DigestPreferences(folder / host::PreferenceStore::kFileName, digest);
    for (const host::LogEntry& entry : log.Entries()) {
        digest.push_back("log " + std::to_string(static_cast<int>(entry.level)) + " " + entry.text);
    }
    return digest;
}

TEST(DeterminismTest, TwoRunsInFreshEnginesLeaveTheSameState) {
    // One folder for both runs, so that a path in a log line reads the same.
    const fs::path folder = fs::temp_directory_path() / ("quintet-determinism-" + std::to_string(::getpid()));
    const Digest first = RunGame(folder);
    const Digest second = RunGame(folder);
    fs::remove_all(folder);

    // The run reached the main scene and left something in each part.
    auto has = [&](const std::string& prefix) {
        for (const auto& line : first) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("frame " + std::to_string(kFrames) + " active " + GameScenes::kMainScene));
    EXPECT_TRUE(has("object "));
    EXPECT_TRUE(has("log "));

    ASSERT_EQ(first.size(), second.size()) << "the runs left different amounts of state";
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "first difference at line " << i;
    }
}

}  // namespace
