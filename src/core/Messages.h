/*
 * Gives each message text a compile-time constant, so a mistyped identifier stops the build where
 * a mistyped text would just reach no listener. The values are views of string literals, which
 * live as long as the program, so a view can be kept without copying the text. The table holds
 * names only: what a message means is settled by whoever sends it and whoever listens.
 * SoundManager, for one, registers for two of these names when it wakes and reads the current
 * setting itself when they arrive.
 */
#pragma once

#include <string_view>

namespace quintet {

// Every name the message bus carries, once. Listeners and senders name a message through this table,
// never by a bare text, so a name cannot drift between the two sides.
namespace Messages {
inline constexpr std::string_view CheckQuestOrAchievementClaim = "CheckQuestOrAchievementClaim";
inline constexpr std::string_view CheckTutorial = "CheckTutorial";
inline constexpr std::string_view CollapseTab = "CollapseTab";
inline constexpr std::string_view CollectGold = "CollectGold";
inline constexpr std::string_view GAD = "GAD";
inline constexpr std::string_view HideLoadAds = "HideLoadAds";
inline constexpr std::string_view LevelUp = "LevelUp";
inline constexpr std::string_view LockAllMine = "LockAllMine";
inline constexpr std::string_view MTK = "MTK";
// SoundManager's handler for this takes no value and reads the music switch again, so the switch
// must already hold its new state when the handler runs.
inline constexpr std::string_view MusicChange = "MusicChange";
// The one entry whose text differs from its identifier. A search for "NewDay" does not find places
// that hold the text itself, and changing the text to match would cut off any of them.
inline constexpr std::string_view NewDay = "key_new_day";
inline constexpr std::string_view OpenAdsPackage = "OpenAdsPackage";
inline constexpr std::string_view PingGold = "PingGold";
inline constexpr std::string_view PopupClose = "PopupClose";
inline constexpr std::string_view PopupOpen = "PopupOpen";
inline constexpr std::string_view QuestLevelUp = "QuestLevelUp";
inline constexpr std::string_view ReleaseAllMine = "ReleaseAllMine";
inline constexpr std::string_view ResetDaily = "ResetDaily";
inline constexpr std::string_view ShowLoadAds = "ShowLoadAds";
// SoundManager listens to this but has nothing to update, since its effects read the switch each
// time they play.
inline constexpr std::string_view SoundChange = "SoundChange";
inline constexpr std::string_view UAds = "UAds";
inline constexpr std::string_view UpdateAdsPackage = "UpdateAdsPackage";
inline constexpr std::string_view UpdateBF = "UpdateBF";
inline constexpr std::string_view UpdateBT = "UpdateBT";
inline constexpr std::string_view UpdateBox = "UpdateBox";
inline constexpr std::string_view UpdateDailyGift = "UpdateDailyGift";
inline constexpr std::string_view UpdateDust = "UpdateDust";
inline constexpr std::string_view UpdateEquipment = "UpdateEquipment";
inline constexpr std::string_view UpdateEXP = "UpdateEXP";
inline constexpr std::string_view UpdateGem = "UpdateGem";
inline constexpr std::string_view UpdateGold = "UpdateGold";
inline constexpr std::string_view UpdateHero = "UpdateHero";
inline constexpr std::string_view UpdateHeroSort = "UpdateHeroSort";
inline constexpr std::string_view UpdateInventory = "UpdateInventory";
inline constexpr std::string_view UpdateItemImage = "UpdateItemImage";
inline constexpr std::string_view UpdateItemUI = "UpdateItemUI";
inline constexpr std::string_view UpdateLife = "UpdateLife";
inline constexpr std::string_view UpdateLineUp = "UpdateLineUp";
inline constexpr std::string_view UpdateLuckyStone = "UpdateLuckyStone";
inline constexpr std::string_view UpdateMine = "UpdateMine";
// This text is also the beginning of UpdateQuestReward and UpdateQuestStreak, so names have to be
// compared whole, never by prefix.
inline constexpr std::string_view UpdateQuest = "UpdateQuest";
inline constexpr std::string_view UpdateQuestReward = "UpdateQuestReward";
inline constexpr std::string_view UpdateQuestStreak = "UpdateQuestStreak";
inline constexpr std::string_view UpdateRemoteConfigs = "UpdateRemoteConfigs";
inline constexpr std::string_view UpdateShopInfo = "UpdateShopInfo";
// Identifier and text share this spelling. Correcting the text alone would break any place that
// uses it as a plain string.
inline constexpr std::string_view UpdateSkillInfor = "UpdateSkillInfor";
inline constexpr std::string_view UpdateSpin = "UpdateSpin";
inline constexpr std::string_view UpdateStoneInventory = "UpdateStoneInventory";
inline constexpr std::string_view UpdateText = "UpdateText";
inline constexpr std::string_view UpdateWinStreak = "UpdateWinStreak";
inline constexpr std::string_view WinLoseShowText = "WinLoseShowText";
// The box opening and the wheel, and the HUD and close locks they ask for.
inline constexpr std::string_view ShowBoxReward = "ShowBoxReward";
inline constexpr std::string_view FloatHUD = "FloatHUD";
inline constexpr std::string_view HideHUD = "HideHUD";
// Locking and unlocking are two separate names, so a listener that needs both states has to
// register for both.
inline constexpr std::string_view LockClose = "LockClose";
inline constexpr std::string_view UnlockClose = "UnlockClose";
inline constexpr std::string_view OnWatchSuccess = "OnWatchSuccess";
inline constexpr std::string_view UpdateTickets = "UpdateTickets";
inline constexpr std::string_view SpinLevelUp = "SpinLevelUp";
}  // namespace Messages

}  // namespace quintet
