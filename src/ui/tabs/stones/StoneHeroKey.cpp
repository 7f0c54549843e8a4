/*
 * Remembers a hero by its cid and clt instead of by pointer; setting null empties the key, and
 * each lookup asks the current profile again.
 */
#include "ui/tabs/stones/StoneHeroKey.h"

#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void StoneHeroKey::Set(const HeroProfileData* hero) {
    if (hero != nullptr) m_Key = Key{hero->cid, hero->clt};
    else m_Key.reset();
}

HeroProfileData* StoneHeroKey::Find() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return m_Key && profile != nullptr ? profile->GetHeroProfile(m_Key->cid, m_Key->clt) : nullptr;
}

}  // namespace quintet
