/*
 * Counts one kind of event toward a target and keeps the result in two forms: BigNumber working
 * values and the short-named members that are saved. Reload builds the working values from the
 * saved ones, and SetTarget and SetCollected keep both forms in step afterwards. An event passes
 * from onNotify through ReadAmount to OnCollect, which caps the count and announces the moment the
 * target is reached. PrepareSave must run before writing, because finishTime reaches its saved
 * field only there.
 */
#include "profile/missions/Quest.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/QuestInfo.h"
#include "data/SaveKeys.h"
#include "data/TextFormat.h"
#include "host/log/Log.h"
#include "profile/missions/MissionData.h"
#include "profile/faces/MissionScreens.h"
#include "profile/missions/MissionTargetName.h"

namespace quintet {

Quest::Quest(int kind, int level, MissionTargetID target) : tgID(target), id(kind), lv(level) {}

void Quest::onNotify(MissionTargetID eventId, const std::string& info) {
    if (eventId != tgID) return;
    const std::optional<BigNumber> amount = ReadAmount(info);
    if (!amount) return;
    OnCollect(*amount);
    // Raised for each matching, readable event, even when the count was already at its cap and did
    // not change.
    EventManager::TriggerEvent(Messages::UpdateQuest);
}

std::optional<BigNumber> Quest::ReadAmount(const std::string& info) const {
    try {
        return BigNumber(info);
    } catch (const std::exception& error) {
        host::Log::Error("Quest " + std::to_string(id) + ": unreadable amount \"" + info + "\": " + error.what());
        return std::nullopt;
    }
}

BigNumber Quest::ReadSavedText(const std::string& text, BigNumber fallback, const char* what) {
    try {
        return BigNumber(text);
    } catch (const std::exception& error) {
        host::Log::Error(std::string("Quest: unreadable ") + what + " \"" + text + "\": " + error.what());
        return fallback;
    }
}

void Quest::Reload() {
    // The row restored from the save is dropped and fetched again by id, so the current table
    // wins. Without data or a matching row, qif stays empty and the description falls back to its
    // default.
    qif.reset();
    if (m_Links.data != nullptr) {
        if (const QuestInfo* info = m_Links.data->GetQuestInfo(id)) qif = *info;
    }
    collected = ReadSavedText(clds, BigNumber(0), "count");
    targetAmount = ReadSavedText(tgs, BigNumber(0), "target");
    finishTime = static_cast<float>(ft);
    if (rw) {
        rw->reload();
        // Tested after the reward's own reload, so it judges the values that reload left behind.
        // Only a hero piece with i2 at 0 is changed.
        if (rw->item == Item::HERO_PIECE && rw->i2 == 0) {
            rw->i2 = 1;
            rw->i3 = 1;
        }
    }
}

void Quest::CheckReached(const BigNumber& before) const {
    // Both halves are needed to report the crossing once. With a target of 10, going from 8 to 10
    // raises the message; the next event goes from 10 to 10 and stays silent.
    if (before < targetAmount && collected >= targetAmount) EventManager::TriggerEvent(Messages::CheckQuestOrAchievementClaim);
}

void Quest::OnCollect(BigNumber amount) {
    // Copied before SetCollected overwrites it, since CheckReached compares the old count with the
    // new. A count of 8 plus 5 against a target of 10 is stored as 10, not 13.
    const BigNumber before = collected;
    BigNumber next = collected + amount;
    if (next > targetAmount) next = targetAmount;
    SetCollected(next);
    CheckReached(before);
}

void Quest::Accept(ItemPackage reward) {
    rw = std::move(reward);
    ft = 0;
}

// This base version only logs and sets the flag IsClaimed reads. It neither checks completion nor
// hands out the reward.
void Quest::Claim() {
    host::Log::Info("Claim " + MissionTargetName(tgID));
    iclm = 1;
}

void Quest::Go() {
    OnMissionScreens([](MissionScreens& screens) { screens.CloseCurrentPopup(); });
}

std::string Quest::DescriptionFormat() const {
    if (!qif) return "";
    // A row with its own text source formats itself; otherwise the linked game texts are asked for
    // its dID. With neither, the format is empty.
    if (qif->m_Texts != nullptr) return qif->GetDesFormat();
    const GameTextSource* texts = m_Links.data != nullptr ? m_Links.data->GetTexts() : nullptr;
    return texts != nullptr ? texts->GameText(qif->dID) : "";
}

std::string Quest::GetDescription() const {
    if (!qif) return "Default Description";
    return FormatText(DescriptionFormat(), {targetAmount.ToString3()});
}

BigNumber Quest::GetRewardAmount() const { return rw ? rw->GetAmount() : BigNumber(0); }

std::string Quest::GetProgressString() const { return collected.ToString3() + "/" + targetAmount.ToString3(); }

float Quest::GetProgress() const {
    // Tested first so that a zero target never reaches the division.
    if (targetAmount <= BigNumber(0)) return 1.0f;
    return (collected / targetAmount).ToFloat();
}

bool Quest::IsCompleted() const { return collected >= targetAmount; }

void Quest::PrepareSave() {
    clds = collected.ToString();
    tgs = targetAmount.ToString();
    // The cast drops the fraction: a finishTime of 12.9 is saved as 12 and comes back from Reload
    // as 12.0.
    ft = static_cast<int>(finishTime);
}

void Quest::SetTarget(BigNumber target) {
    targetAmount = target;
    tgs = target.ToString();
}

void Quest::SetCollected(BigNumber count) {
    collected = count;
    clds = count.ToString();
}

// Leaves the working values and m_Links untouched, so Reload has to follow before the copied count
// and target take effect. A new saved member must be added both here and to kQuestKeys, or
// from_json loses it.
void Quest::CopySavedFrom(const Quest& other) {
    tgID = other.tgID;
    id = other.id;
    iid = other.iid;
    qif = other.qif;
    rk = other.rk;
    clds = other.clds;
    tgs = other.tgs;
    iclm = other.iclm;
    rw = other.rw;
    sid = other.sid;
    subPs = other.subPs;
    lv = other.lv;
    ft = other.ft;
}

namespace {

using Q = Quest;

// The strings are the key names in the save; renaming one makes older saves look as if the key
// were absent.
constexpr SaveKey<Quest> kQuestKeys[] = {
    Key<&Q::tgID>("tgID", SaveKind::Number),
    Key<&Q::id>("id", SaveKind::Number),
    Key<&Q::iid>("iid", SaveKind::Number),
    Key<&Q::qif>("qif", SaveKind::Optional),
    Key<&Q::rk>("rk", SaveKind::Number),
    Key<&Q::clds>("clds", SaveKind::Text),
    Key<&Q::tgs>("tgs", SaveKind::Text),
    Key<&Q::iclm>("iclm", SaveKind::Number),
    Key<&Q::rw>("rw", SaveKind::Optional),
    Key<&Q::sid>("sid", SaveKind::Number),
    Key<&Q::subPs>("subPs", SaveKind::List),
    Key<&Q::lv>("lv", SaveKind::Number),
    Key<&Q::ft>("ft", SaveKind::Number),
};

}  // namespace

void Quest::WriteSave(nlohmann::ordered_json& out) const { WriteKeys(*this, SaveKeys<Quest>(kQuestKeys), out); }

void Quest::ReadSave(const nlohmann::json& in) { ReadKeys(in, *this, SaveKeys<Quest>(kQuestKeys)); }

void to_json(nlohmann::ordered_json& out, const Quest& quest) {
    out = nlohmann::ordered_json::object();
    quest.WriteSave(out);
}

void from_json(const nlohmann::json& in, Quest& quest) {
    // Read aside and copied in whole, so a type error half-way leaves the quest as it was.
    Quest read(quest);
    read.ReadSave(in);
    quest.CopySavedFrom(read);
}

}  // namespace quintet
