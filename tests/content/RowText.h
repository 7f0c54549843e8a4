#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quintet::content {

// Reading one table row's text values the strict way the game's loaders do.
class RowText {
public:
    RowText(const nlohmann::json& row, std::string table, std::size_t index);

    bool Has(const std::string& column) const;
    // The text of a column, or nullopt when absent or not a JSON text.
    std::optional<std::string> Text(const std::string& column) const;
    // Decimal digits with an optional sign and blanks; nullopt when absent or not such a number.
    std::optional<long long> Int(const std::string& column) const;
    std::optional<double> Decimal(const std::string& column) const;
    // "1,4,11": nullopt when absent or when an item is no integer.
    std::optional<std::vector<int>> IdList(const std::string& column) const;

    // "HeroSkill row 12 (id 2003)": how a finding names this row.
    std::string Where() const;
    const std::string& table() const { return m_Table; }

private:
    const nlohmann::json& m_Row;
    std::string m_Table;
    std::size_t m_Index;
};

// Integer text as the loaders read it ("3.0" is no integer).
std::optional<long long> ParseInt(const std::string& text);
// A decimal in the fixed form: sign, digits, '.', exponent.
std::optional<double> ParseDecimal(const std::string& text);
// An amount in the number reader's form: a decimal with an optional suffix (K, M, B, T, aa..zz).
bool IsAmount(const std::string& text);

}  // namespace quintet::content

