/*
 * Puts the live profile's save text in the preference store and commits the store.
 */
#include "profile/record/GameSave.h"

#include "host/storage/PlayerPrefs.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

bool GameSave::Now() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) {
        const std::string text = profile->SaveText();
        // An empty text must not overwrite the stored save; the commit still runs.
        if (!text.empty()) host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text);
    }
    return host::PlayerPrefs::Save();
}

}  // namespace quintet
