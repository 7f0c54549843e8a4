/*
 * Gives game code static access to the preferences by passing each call on to the store owned by
 * the current Engine. Nothing is kept here: setters and deletes change the store's memory, and
 * Save is what takes them to the file.
 */
#include "host/storage/PlayerPrefs.h"

#include "host/engine/Engine.h"
#include "host/storage/internal/PreferenceStore.h"

namespace host {
namespace {
// Looked up anew on each call, so no reference to an earlier Engine's store is held.
PreferenceStore& Store() { return Engine::Current().preferences(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace host
