/*
 * Cross-checks names used by the tables and the code against the sprite, template and audio lists.
 * CheckRegistries runs one check per list family, and all of them append to the same findings.
 * Plain name lists are read into sets and tested with Require, while sprite lists keyed by a
 * number, such as a class or rarity, go through HasRecord. Many names are built from table cells,
 * so a change to a naming pattern has to be made here as well.
 */
#include <cstdio>
#include <set>

#include "content/Checks.h"
#include "content/CodeTemplateNames.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// The match is exact, including case. Callers pass a missing cell as an empty name, so it goes
// through the same lookup instead of being skipped.
void Require(const std::set<std::string>& names, const std::string& name, const std::string& list,
             const std::string& who, Findings& findings) {
    if (names.count(name) == 0) {
        findings.Add(who + " needs \"" + name + "\", which " + list + " lacks");
    }
}

// The keyed records of a sprite list that carry `key` with this value.
bool HasRecord(const nlohmann::json& sprites, const std::string& list, const std::string& key, int value) {
    // The presence test must come first: reading a missing key of a const JSON object with
    // operator[] is undefined.
    if (!sprites.contains(list) || !sprites[list].is_array()) {
        return false;
    }
    for (const auto& record : sprites[list]) {
        // A record without the key reads as -1, which is outside the class, race, rarity and item
        // numbers asked for below. The picture name comes from "sprite", or from "borderSprite"
        // where that is absent, and a matching record with an empty name does not count.
        if (record.value(key, -1) == value && !record.value("sprite", record.value("borderSprite", "")).empty()) {
            return true;
        }
    }
    return false;
}

void CheckSprites(const ContentFiles& files, Findings& findings) {
    const auto& sprites = files.Sprites();
    const auto general = ContentFiles::Names(sprites, "m_Sprites");
    for (int pack = 1; pack <= 6; ++pack) {
        Require(general, "img-gem-pack-" + Str(pack), "m_Sprites", "the shop's packs", findings);
    }
    Require(general, "img-PackGems_01_Shop", "m_Sprites", "the gem rewards", findings);
    Require(general, "img-PackGold_01_Shop", "m_Sprites", "the gold rewards", findings);
    Require(ContentFiles::Names(sprites, "m_BulletSprites"), "bullet_001", "m_BulletSprites",
            "the bullet picture fallback", findings);
    const auto skills = ContentFiles::Names(sprites, "m_HeroSkillSprites");
    for (const RowText& row : Rows(files, "HeroSkill")) {
        Require(skills, row.Text("SpriteName").value_or(""), "m_HeroSkillSprites", row.Where(), findings);
    }
    const auto talents = ContentFiles::Names(sprites, "m_SpriteSkills");
    for (const char* table : {"WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill"}) {
        for (const RowText& row : Rows(files, table)) {
            Require(talents, row.Text("SpriteName").value_or(""), "m_SpriteSkills", row.Where(), findings);
        }
    }
    const auto icons = ContentFiles::Names(sprites, "m_EnemySprites");
    for (const RowText& row : Rows(files, "Enemy")) {
        std::string icon = "Enemy_" + row.Text("Name").value_or("");
        // Drops each "_Boss" (five characters), so an enemy named Golem_Boss needs the icon
        // Enemy_Golem, the same as plain Golem. Every erase shortens the text, so the loop ends.
        for (std::size_t at; (at = icon.find("_Boss")) != std::string::npos;) {
            icon.erase(at, 5);
        }
        Require(icons, icon, "m_EnemySprites", row.Where(), findings);
    }
    const auto stones = ContentFiles::Names(sprites, "m_StoneSprites");
    for (const RowText& row : Rows(files, "StoneConfig")) {
        char name[32];
        // Id 7 becomes ico-stone-07, and ids above 99 keep all their digits. The prefix takes 10
        // characters and a long long at most 20, so the name and its terminator fit in 32 bytes.
        std::snprintf(name, sizeof name, "ico-stone-%02lld", row.Int("ID").value_or(0));
        Require(stones, name, "m_StoneSprites", row.Where(), findings);
    }
    const auto equipment = ContentFiles::Names(sprites, "m_EquipmentItemSprites");
    // Four class parts times four slots make sixteen required names, such as item-mage-armor-1.
    // Only the pictures numbered 1 are asked for.
    for (const char* classPart : {"warrior-", "ranger-", "mage-", "priest-"}) {
        for (const char* slot : {"helmet-1", "armor-1", "boost-1", "weapon-1"}) {
            Require(equipment, std::string("item-") + classPart + slot, "m_EquipmentItemSprites", "the equipment", findings);
        }
    }
    // Indexed by class number, with entry 0 unused. The same name picks the hero table and builds
    // the portrait list, as in m_MageHeroIconSprites for class 3.
    static const char* const kHeroTables[] = {"", "Warrior", "Ranger", "Mage", "Priest"};
    for (int classType = 1; classType <= 4; ++classType) {
        const std::string list = std::string("m_") + kHeroTables[classType] + "HeroIconSprites";
        for (const RowText& row : Rows(files, kHeroTables[classType])) {
            if (!HasRecord(sprites, list, "id", static_cast<int>(row.Int("ID").value_or(0)))) {
                findings.Add(row.Where() + " has no portrait in " + list);
            }
        }
        // Either list lacking the class gives the same single finding.
        if (!HasRecord(sprites, "m_ClassSprites", "class", classType) ||
            !HasRecord(sprites, "m_MiniClassSprites", "class", classType)) {
            findings.Add("class " + Str(classType) + " has no picture in m_ClassSprites or m_MiniClassSprites");
        }
        // Classes and races both run from 1 to 4, so the loop's number serves as the race here.
        if (!HasRecord(sprites, "m_RaceSprites", "race", classType)) {
            findings.Add("race " + Str(classType) + " has no picture in m_RaceSprites");
        }
    }
    for (int rarity = 1; rarity <= 5; ++rarity) {
        if (!HasRecord(sprites, "m_RaritySprites", "rarity", rarity)) {
            findings.Add("rarity " + Str(rarity) + " has no frame in m_RaritySprites");
        }
    }
    // Kind 11 is left out, which gives the same set of kinds as kItems in the reward checks.
    for (int item = 0; item <= 24; ++item) {
        if (item != 11 && !HasRecord(sprites, "m_ItemSprites", "item", item)) {
            findings.Add("reward kind " + Str(item) + " has no picture in m_ItemSprites");
        }
    }
}

// Names needed by the code come from the fixed lists kCodeBullets and kCodeIngameObjects, while
// hero and enemy names come from the content itself. A new name in either fixed list is therefore
// required here without further change.
void CheckTemplates(const ContentFiles& files, Findings& findings) {
    const auto& templates = files.Templates();
    const auto bullets = ContentFiles::Names(templates, "m_BulletPrefabs");
    const auto objects = ContentFiles::Names(templates, "m_IngameObjectPrefabs");
    for (std::string_view bullet : kCodeBullets) {
        Require(bullets, std::string(bullet), "m_BulletPrefabs", "the code", findings);
    }
    for (std::string_view object : kCodeIngameObjects) {
        Require(objects, std::string(object), "m_IngameObjectPrefabs", "the code", findings);
    }
    const auto heroes = ContentFiles::Names(templates, "m_SubCharacterPrefabs");
    for (const char* table : {"Warrior", "Ranger", "Mage", "Priest"}) {
        for (const RowText& row : Rows(files, table)) {
            // Hero 3 of the Warrior table needs the template Warrior_3.
            Require(heroes, std::string(table) + "_" + row.Text("ID").value_or(""), "m_SubCharacterPrefabs",
                    row.Where(), findings);
        }
    }
    const auto enemies = ContentFiles::Names(templates, "m_EnemyPrefabs");
    for (const auto& entry : files.EnemyTemplates()) {
        Require(enemies, entry.value("name", ""), "m_EnemyPrefabs", "enemy template", findings);
    }
}

// Handles two shapes of role: the first group names one clip each, the second holds a list of
// clips. Both must resolve to names in "clips".
void CheckAudio(const ContentFiles& files, Findings& findings) {
    const auto& audio = files.Audio();
    const auto clips = ContentFiles::Names(audio, "clips");
    for (const char* role : {"m_IngameBG", "m_IngameBossBG", "m_LevelUpFx", "m_EnemyDieFx", "m_WinSoundFx",
                             "m_ButtonClick"}) {
        Require(clips, audio.value(role, ""), "the clip list", std::string("the sound manager's ") + role, findings);
    }
    for (const char* role : {"m_AttackFxes", "m_WaveStartFxes"}) {
        const auto named = ContentFiles::Names(audio, role);
        // An empty list needs its own finding, because the loop below would have nothing to test
        // and stay silent.
        if (named.empty()) {
            findings.Add(std::string("the sound manager's ") + role + " names no clip");
        }
        for (const auto& clip : named) {
            Require(clips, clip, "the clip list", std::string("the sound manager's ") + role, findings);
        }
    }
}

}  // namespace

void CheckRegistries(const ContentFiles& files, Findings& findings) {
    CheckSprites(files, findings);
    CheckTemplates(files, findings);
    CheckAudio(files, findings);
}

}  // namespace quintet::content
