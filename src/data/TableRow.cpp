#include "data/TableRow.h"

#include "data/StatNames.h"
#include "host/log/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace quintet {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ColumnName(std::string_view column) {
    return "column " + Quote(column);
}

[[noreturn]] void Reject(std::string_view what, std::string_view text, std::string_view kind) {
    throw TableError(std::string(what) + ": " + Quote(text) + " is not " + std::string(kind));
}

// Checks the fixed decimal form and returns it without group separators, ready for
// from_chars (which takes neither a '+' nor ','). Empty when the text does not fit.
std::string CleanDecimal(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    bool digits = false;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
        if (text[i] != ',') {
            out += text[i];
            digits = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            out += text[i];
            digits = true;
        }
    }
    if (!digits) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        bool exponentDigits = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            out += text[i];
            exponentDigits = true;
        }
        if (!exponentDigits) {
            return {};
        }
    }
    return i == text.size() ? out : std::string{};
}

template <class T>
T ParseFloating(std::string_view text, std::string_view what) {
    const std::string clean = CleanDecimal(Trim(text));
    T value{};
    if (clean.empty()) {
        Reject(what, text, "a decimal number");
    }
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (error != std::errc{} || end != clean.data() + clean.size() || !std::isfinite(value)) {
        Reject(what, text, "a decimal number in range");
    }
    return value;
}

} // namespace

TableRow::TableRow(const nlohmann::json& row, int position) : m_Row(row), m_Position(position) {
    if (!m_Row.is_object()) {
        throw TableError("row " + std::to_string(position) + " is not an object");
    }
}

bool TableRow::Has(std::string_view column) const {
    return m_Row.find(column) != m_Row.end();
}

std::optional<std::string> TableRow::Find(std::string_view column) const {
    const auto it = m_Row.find(column);
    if (it == m_Row.end()) {
        return std::nullopt;
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_null()) {
        return std::string{};
    }
    if (it->is_number() || it->is_boolean()) {
        return it->dump();
    }
    throw TableError(ColumnName(column) + " holds " + std::string(it->type_name()) + ", not a text");
}

std::string TableRow::Require(std::string_view column) const {
    auto text = Find(column);
    if (!text) {
        throw TableError(ColumnName(column) + " is missing");
    }
    return std::move(*text);
}

int TableRow::ParseInt(std::string_view text, std::string_view what) {
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            Reject(what, text, "an integer");
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        Reject(what, text, "an integer");
    }
    return value;
}

double TableRow::ParseDouble(std::string_view text, std::string_view what) {
    return ParseFloating<double>(text, what);
}

bool TableRow::ParseFlag(std::string_view text, std::string_view what) {
    const std::string_view word = Trim(text);
    auto equalsIgnoringCase = [word](std::string_view other) {
        return std::equal(word.begin(), word.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    Reject(what, text, "true or false");
}

int TableRow::Int(std::string_view column) const {
    return ParseInt(Require(column), ColumnName(column));
}

int TableRow::Int(std::string_view column, int def) const {
    const auto text = Find(column);
    return text ? ParseInt(*text, ColumnName(column)) : def;
}

float TableRow::Decimal(std::string_view column) const {
    return ParseFloating<float>(Require(column), ColumnName(column));
}

float TableRow::Decimal(std::string_view column, float def) const {
    const auto text = Find(column);
    return text ? ParseFloating<float>(*text, ColumnName(column)) : def;
}

double TableRow::Double(std::string_view column) const {
    return ParseDouble(Require(column), ColumnName(column));
}

double TableRow::Double(std::string_view column, double def) const {
    const auto text = Find(column);
    return text ? ParseDouble(*text, ColumnName(column)) : def;
}

bool TableRow::Flag(std::string_view column, bool def) const {
    const auto text = Find(column);
    return text ? ParseFlag(*text, ColumnName(column)) : def;
}

BigNumber TableRow::Amount(std::string_view column) const {
    const std::string text = Require(column);
    try {
        return BigNumber(text);
    } catch (const std::exception& e) {
        throw TableError(ColumnName(column) + ": " + Quote(text) + " is not an amount (" + e.what() + ")");
    }
}

BigNumber TableRow::Amount(std::string_view column, const BigNumber& def) const {
    return Has(column) ? Amount(column) : def;
}

std::string TableRow::Text(std::string_view column, std::string def) const {
    auto text = Find(column);
    return text ? std::move(*text) : std::move(def);
}

std::optional<std::string> TableRow::OptionalText(std::string_view column) const {
    return Find(column);
}

StatType TableRow::Stat(std::string_view column) const {
    const auto text = Find(column);
    return text ? StatNames::Find(*text) : StatType::NONE;
}

std::vector<int> TableRow::IdList(std::string_view column, bool required) const {
    const auto text = required ? std::optional<std::string>(Require(column)) : Find(column);
    std::vector<int> ids;
    if (!text) {
        return ids;
    }
    const std::string what = ColumnName(column);
    std::string_view rest = *text;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        try {
            ids.push_back(ParseInt(item, what));
        } catch (const TableError& e) {
            host::Log::Info("Errr " + std::to_string(m_Position) + " e " + e.what());
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

std::vector<StatConfig> TableRow::ParseStatList(std::string_view column, const std::string& text) const {
    const std::string what = ColumnName(column);
    std::vector<StatConfig> stats;
    std::string_view rest = text;
    while (true) {
        const auto bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        const auto colon = entry.find(':');
        if (colon == std::string_view::npos) {
            throw TableError(what + ": entry " + Quote(entry) + " has no ':'");
        }
        const std::string_view name = entry.substr(0, colon);
        std::string_view number = entry.substr(colon + 1);
        number = number.substr(0, number.find(':'));
        stats.push_back(StatConfig{StatNames::Find(name), ParseFloating<float>(number, what), 0.0f});
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 1);
    }
    return stats;
}

std::vector<StatConfig> TableRow::StatList(std::string_view column) const {
    const std::string text = Require(column);
    if (text.empty()) {
        throw TableError(ColumnName(column) + " is empty");
    }
    return ParseStatList(column, text);
}

std::vector<StatConfig> TableRow::StatList(std::string_view column, const std::vector<StatConfig>& fallback) const {
    const auto text = Find(column);
    if (!text || text->empty()) {
        return fallback;
    }
    return ParseStatList(column, *text);
}

}  // namespace quintet
