/*
 * Carries a daily quest from an event to its saved state and back. An event of the quest's own
 * kind becomes an amount according to the counting mode, is added in OnCollect, goes to the
 * profile's list at position iud, and is announced on the bus. Loading runs the other way:
 * ReloadQuest picks the class from the saved id and copies the saved members, then Reload turns
 * the saved texts into working numbers. Links have to be bound before events arrive, or progress
 * is counted without being written back.
 */
#include "profile/missions/daily/DailyQuest.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "profile/missions/daily/DailyQuestRecord.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/missions/daily/Quest_ChallengeMine.h"
#include "profile/missions/daily/Quest_CraftStone.h"
#include "profile/missions/daily/Quest_DestroyEnemy.h"
#include "profile/missions/daily/Quest_ExploreMine.h"
#include "profile/missions/daily/Quest_KillBoss.h"
#include "profile/missions/daily/Quest_KillChallengeBoss.h"
#include "profile/missions/daily/Quest_LevelUpHero.h"
#include "profile/missions/daily/Quest_OpenNormalBox.h"
#include "profile/missions/daily/Quest_Spin.h"
#include "profile/missions/daily/Quest_WatchVideo.h"

namespace quintet {

// Needs id to be set already, because qif is built from it; the kinds therefore call this from
// their constructor body, after the base constructor has run.
void DailyQuest::Start(int target, int rank, int textId) {
    SetTarget(BigNumber(target));
    SetCollected(BigNumber(0));
    r = rank;
    qif = QuestInfo{id, textId, nullptr};
}

void DailyQuest::onNotify(MissionTargetID eventId, const std::string& info) {
    if (eventId != tgID || IsCompleted()) return;
    std::optional<BigNumber> amount;
    switch (m_Counting) {
        case Counting::ONE_PER_EVENT: amount = BigNumber(1); break;
        case Counting::AMOUNT_AS_BIG_NUMBER: amount = ReadAmount(info); break;
        case Counting::AMOUNT_AS_INT: {
            int value = 0;
            const auto [end, error] = std::from_chars(info.data(), info.data() + info.size(), value);
            // The whole text has to be one int: "12" counts 12, while "12x", an empty text or a
            // value too large for int is logged and leaves amount empty, so nothing is collected.
            if (error != std::errc() || end != info.data() + info.size()) {
                host::Log::Error("DailyQuest " + std::to_string(id) + ": unreadable amount \"" + info + "\"");
            } else {
                amount = BigNumber(value);
            }
            break;
        }
    }
    if (amount) OnCollect(*amount);
}

void DailyQuest::Reload() {
    collected = ReadSavedText(clds, BigNumber(0), "count");
    targetAmount = ReadSavedText(tgs, BigNumber(0), "target");
    finishTime = static_cast<float>(ft);
    if (rw) {
        rw->reload();
        if (rw->item == Item::HERO_PIECE && rw->i2 == 0) {
            rw->i2 = 1;
            rw->i3 = 1;
        }
    }
}

// Passes on a shared pointer to this very quest, so the quest must be owned by a shared_ptr;
// otherwise shared_from_this() throws. Each link is optional and is skipped when null.
void DailyQuest::WriteBack() {
    if (m_Links.daily != nullptr) {
        m_Links.daily->UpdateDailyQuestToData(iud, std::static_pointer_cast<DailyQuest>(shared_from_this()));
    }
    if (m_Links.saver != nullptr) m_Links.saver->SaveDataToLocal(true);
}

// Repeats the completion check for callers that do not come through onNotify. The write-back
// precedes the event, so the record has been given the new count before any listener runs.
void DailyQuest::OnCollect(BigNumber amount) {
    if (IsCompleted()) return;
    Quest::OnCollect(amount);
    WriteBack();
    EventManager::TriggerEvent(Messages::UpdateQuest);
}

void DailyQuest::Claim() {
    Quest::Claim();
    WriteBack();
}

BigNumber DailyQuest::GetRewardAmount() const { return rw ? rw->GetAmount() : BigNumber(0); }

bool DailyQuest::IsCompleted() const { return collected >= targetAmount; }

void DailyQuest::CopyDailySavedFrom(const DailyQuest& other) {
    CopySavedFrom(other);
    iud = other.iud;
    r = other.r;
}

// The counting mode is not among the copied members, so it has to come from the class chosen here;
// the default case keeps AMOUNT_AS_INT. The caller still has to run Reload(), as
// DailyQuestManager::Load() does.
std::shared_ptr<DailyQuest> DailyQuest::ReloadQuest(const DailyQuest& saved) {
    std::shared_ptr<DailyQuest> quest;
    switch (saved.id) {
        case 1: quest = std::make_shared<Quest_DestroyEnemy>(); break;
        case 2: quest = std::make_shared<Quest_WatchVideo>(); break;
        case 3: quest = std::make_shared<Quest_OpenNormalBox>(); break;
        case 4: quest = std::make_shared<Quest_Spin>(); break;
        case 5: quest = std::make_shared<Quest_KillChallengeBoss>(); break;
        case 6: quest = std::make_shared<Quest_ExploreMine>(); break;
        case 7: quest = std::make_shared<Quest_LevelUpHero>(); break;
        case 8: quest = std::make_shared<Quest_CraftStone>(); break;
        case 9: quest = std::make_shared<Quest_KillBoss>(); break;
        case 10: quest = std::make_shared<Quest_ChallengeMine>(); break;
        default: quest = std::make_shared<DailyQuest>(); break;
    }
    quest->CopyDailySavedFrom(saved);
    quest->Bind(saved.links());
    return quest;
}

namespace {

// The keys a daily quest saves after those of every quest.
constexpr SaveKey<DailyQuest> kDailyKeys[] = {
    Key<&DailyQuest::iud>("iud", SaveKind::Number),
    Key<&DailyQuest::r>("r", SaveKind::Number),
};

}  // namespace

void DailyQuest::WriteSave(nlohmann::ordered_json& out) const {
    Quest::WriteSave(out);
    WriteKeys(*this, SaveKeys<DailyQuest>(kDailyKeys), out);
}

void DailyQuest::ReadSave(const nlohmann::json& in) {
    Quest::ReadSave(in);
    ReadKeys(in, *this, SaveKeys<DailyQuest>(kDailyKeys));
}

void to_json(nlohmann::ordered_json& out, const DailyQuest& quest) {
    out = nlohmann::ordered_json::object();
    quest.WriteSave(out);
}

void from_json(const nlohmann::json& in, DailyQuest& quest) {
    // Reads into a copy, so a throw halfway through ReadSave leaves the quest as it was.
    DailyQuest read(quest);
    read.ReadSave(in);
    quest.CopyDailySavedFrom(read);
}

}  // namespace quintet
