#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentFiles.h"
#include "content/RowText.h"

namespace quintet::content {

// The weapon table of a hero class, by class number (1 to 4).
inline constexpr std::array<const char*, 5> kWeaponTables = {"", "WarriorWP", "RangerWP", "MageWP", "PriestWP"};

// A table's rows keyed by an integer column, first row winning, as the loaders keep them.
inline std::map<long long, nlohmann::json> IndexBy(const ContentFiles& files, const std::string& table,
                                                   const std::string& column = "ID") {
    std::map<long long, nlohmann::json> index;
    const auto& rows = files.Table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto key = RowText(rows[i], table, i).Int(column)) {
            index.emplace(*key, rows[i]);
        }
    }
    return index;
}

// Every row of a table as a RowText, in order.
inline std::vector<RowText> Rows(const ContentFiles& files, const std::string& table) {
    std::vector<RowText> rows;
    const auto& json = files.Table(table);
    for (std::size_t i = 0; i < json.size(); ++i) {
        rows.emplace_back(json[i], table, i);
    }
    return rows;
}

inline std::string Str(long long value) { return std::to_string(value); }

}  // namespace quintet::content

