/*
 * Builds the mine screens' texts from game texts looked up by id. Without game data a lookup gives
 * an empty string, so Floor(12) then returns just a space and "12".
 */
#include "ui/tabs/mines/MineTexts.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/text/UpperCase.h"

namespace quintet {

namespace {

// Id of the word Floor puts before the number.
constexpr int kFloorText = 203;

std::string Text(int id) {
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? data->GetGameTextByID(id) : std::string();
}

}  // namespace

std::string MineTexts::Floor(int floor) { return Upper(kFloorText) + " " + std::to_string(floor); }

std::string MineTexts::Upper(int textID) { return host::ToUpperInvariant(Text(textID)); }

std::string MineTexts::Format(int textID, int value) { return FormatText(Text(textID), {std::to_string(value)}); }

}  // namespace quintet
