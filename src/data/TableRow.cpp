/*
 * Reads typed values out of one table row, whose columns are held as name and text pairs whatever
 * their JSON type was. A typed getter finds the column through Lookup, then parses its text with
 * the Try helpers, which report failure without throwing; the error message is put together only
 * after a failure. Bad input mostly ends in a TableError, which the table loader catches to skip
 * the row, while IdList drops single bad items instead. A default stands in for an absent column,
 * not for one whose text cannot be parsed.
 */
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
    // A text of blanks alone has no first character to keep; without this exit the substr below
    // would throw.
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

// Checks the fixed decimal form and writes it without group separators to `out`
// (at least text.size() + 1 characters), ready for from_chars (which takes neither a
// '+' nor ','). Returns the length written, 0 when the text does not fit the form.
std::size_t CleanDecimal(std::string_view text, char* out) {
    std::size_t n = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out[n++] = '-';
        }
        ++i;
    }
    bool digits = false;
    // Commas are dropped wherever they stand in the whole part, without checking groups of three:
    // "1,234.5" becomes "1234.5". After the point a comma ends the number and so fails the last
    // check.
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
        if (text[i] != ',') {
            out[n++] = text[i];
            digits = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out[n++] = '.';
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            out[n++] = text[i];
            digits = true;
        }
    }
    // At least one digit is needed on either side of the point, so ".5" and "5." pass while "-",
    // "." and an empty text do not.
    if (!digits) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            // A '+' may stay here, since from_chars refuses it in front of the number but takes it
            // in the exponent.
            out[n++] = text[i++];
        }
        bool exponentDigits = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            out[n++] = text[i];
            exponentDigits = true;
        }
        if (!exponentDigits) {
            return 0;
        }
    }
    // Leftover characters make the whole text fail, so "12%" is refused rather than read as 12.
    return i == text.size() ? n : 0;
}

// Why a text is not a decimal number, if it is not.
enum class DecimalFault { None, Form, Range };

template <class T>
DecimalFault TryFloating(std::string_view text, T& value) {
    const std::string_view trimmed = Trim(text);
    char small[64];
    std::string large;
    char* clean = small;
    // The usual short number needs no heap memory. Up to 63 characters fit the small buffer with
    // the one spare that CleanDecimal asks for; longer texts use the string.
    if (trimmed.size() >= sizeof small) {
        large.resize(trimmed.size() + 1);
        clean = large.data();
    }
    const std::size_t size = CleanDecimal(trimmed, clean);
    if (size == 0) {
        return DecimalFault::Form;
    }
    const auto [end, error] = std::from_chars(clean, clean + size, value);
    // The form is already known to be good here, so a failure means that the value does not fit T:
    // "1e39" is out of range for a float but fine for a double.
    if (error != std::errc{} || end != clean + size || !std::isfinite(value)) {
        return DecimalFault::Range;
    }
    return DecimalFault::None;
}

template <class T>
T ParseFloating(std::string_view text, std::string_view what) {
    T value{};
    switch (TryFloating(text, value)) {
    case DecimalFault::None:
        return value;
    case DecimalFault::Form:
        // Reject does not return, so this case cannot run on into the next one.
        Reject(what, text, "a decimal number");
    case DecimalFault::Range:
        break;
    }
    Reject(what, text, "a decimal number in range");
}

// The same with the message naming the column, built only for a rejected text.
template <class T>
T ColumnFloating(std::string_view text, std::string_view column) {
    T value{};
    const DecimalFault fault = TryFloating(text, value);
    if (fault == DecimalFault::None) [[likely]] {
        return value;
    }
    // Parses the same text a second time just to throw with the column's name; it meets the same
    // fault again, so no value comes back from here.
    return ParseFloating<T>(text, ColumnName(column));
}

// Accepts blanks around the number and one leading '+', then needs the rest to be a whole int.
// "12.0", "1,000" and 2147483648 all give nullopt.
std::optional<int> TryInt(std::string_view text) {
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // from_chars would read the rest of "+-5" as -5, so a second sign is refused here.
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

int ColumnInt(std::string_view text, std::string_view column) {
    if (const auto value = TryInt(text)) [[likely]] {
        return *value;
    }
    Reject(ColumnName(column), text, "an integer");
}

std::optional<bool> TryFlag(std::string_view text) {
    const std::string_view word = Trim(text);
    auto equalsIgnoringCase = [word](std::string_view other) {
        return std::equal(word.begin(), word.end(), other.begin(), other.end(), [](char a, char b) {
            // Only the table's character is lowered, so the word compared with must be written in
            // lower case.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

} // namespace

TableRow::TableRow(const nlohmann::json& row, int position) : m_Position(position) {
    if (!row.is_object()) {
        RejectNonObject(position);
    }
    // Reserved up front: the fields view these texts, so they must not move.
    m_ValueTexts.reserve(row.size());
    m_OwnFields.reserve(row.size());
    for (auto it = row.begin(); it != row.end(); ++it) {
        // A JSON null keeps this empty text and still counts as a present column: Int then rejects
        // it even when given a default, while Text returns "".
        Field field{it.key(), {}, nullptr};
        const nlohmann::json& value = it.value();
        if (value.is_string()) {
            // String values are viewed, not copied, so the JSON row must outlive this object.
            field.text = value.get_ref<const std::string&>();
        } else if (value.is_boolean()) {
            field.text = value.get<bool>() ? "true" : "false";
        } else if (value.is_number_integer()) {
            // Unsigned values are read separately because those above the int64_t maximum would
            // turn negative if read as signed.
            m_ValueTexts.push_back(value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                                              : std::to_string(value.get<std::int64_t>()));
            field.text = m_ValueTexts.back();
        } else if (value.is_number()) {
            m_ValueTexts.push_back(value.dump());
            field.text = m_ValueTexts.back();
        } else if (!value.is_null()) {
            // Arrays and objects are just marked with their type name; the row fails only if such
            // a column is read through Find.
            field.nested = value.type_name();
        }
        m_OwnFields.push_back(field);
    }
    m_Fields = m_OwnFields;
}

// Takes a view of the caller's fields without copying, so they must stay alive as long as the row
// is used.
TableRow::TableRow(std::span<const Field> fields, int position) : m_Fields(fields), m_Position(position) {}

void TableRow::RejectNonObject(int position) {
    throw TableError("row " + std::to_string(position) + " is not an object");
}

// Starts after the column found last and wraps round once, so reading columns in their stored
// order takes one comparison each. With three fields and m_Next at 2, the order is 2, 0, 1. An
// absent column costs a full turn and leaves m_Next as it was.
const TableRow::Field* TableRow::Lookup(std::string_view column) const {
    const std::size_t count = m_Fields.size();
    // m_Next equals the count after the last field was found, so it is brought back to 0 before it
    // is used as an index.
    std::size_t i = m_Next < count ? m_Next : 0;
    for (std::size_t seen = 0; seen < count; ++seen) {
        if (m_Fields[i].column == column) {
            m_Next = i + 1;
            return &m_Fields[i];
        }
        if (++i == count) {
            i = 0;
        }
    }
    return nullptr;
}

bool TableRow::Has(std::string_view column) const {
    return Lookup(column) != nullptr;
}

std::optional<std::string_view> TableRow::Find(std::string_view column) const {
    const Field* field = Lookup(column);
    if (field == nullptr) {
        return std::nullopt;
    }
    // A nested value throws even for getters with a default, so a malformed column is not mistaken
    // for an absent one.
    if (field->nested != nullptr) [[unlikely]] {
        throw TableError(ColumnName(column) + " holds " + field->nested + ", not a text");
    }
    return field->text;
}

std::string_view TableRow::Require(std::string_view column) const {
    const auto text = Find(column);
    if (!text) {
        throw TableError(ColumnName(column) + " is missing");
    }
    return *text;
}

int TableRow::ParseInt(std::string_view text, std::string_view what) {
    if (const auto value = TryInt(text)) {
        return *value;
    }
    Reject(what, text, "an integer");
}

double TableRow::ParseDouble(std::string_view text, std::string_view what) {
    return ParseFloating<double>(text, what);
}

bool TableRow::ParseFlag(std::string_view text, std::string_view what) {
    if (const auto value = TryFlag(text)) {
        return *value;
    }
    Reject(what, text, "true or false");
}

int TableRow::Int(std::string_view column) const {
    return ColumnInt(Require(column), column);
}

int TableRow::Int(std::string_view column, int def) const {
    const auto text = Find(column);
    return text ? ColumnInt(*text, column) : def;
}

float TableRow::Decimal(std::string_view column) const {
    return ColumnFloating<float>(Require(column), column);
}

float TableRow::Decimal(std::string_view column, float def) const {
    const auto text = Find(column);
    return text ? ColumnFloating<float>(*text, column) : def;
}

double TableRow::Double(std::string_view column) const {
    return ColumnFloating<double>(Require(column), column);
}

double TableRow::Double(std::string_view column, double def) const {
    const auto text = Find(column);
    return text ? ColumnFloating<double>(*text, column) : def;
}

bool TableRow::Flag(std::string_view column, bool def) const {
    const auto text = Find(column);
    if (!text) {
        return def;
    }
    if (const auto value = TryFlag(*text)) [[likely]] {
        return *value;
    }
    Reject(ColumnName(column), *text, "true or false");
}

BigNumber TableRow::Amount(std::string_view column) const {
    const std::string_view text = Require(column);
    try {
        return BigNumber(text);
    } catch (const std::exception& e) {
        // Rethrown as a TableError so that the logged message names the column and quotes its
        // text.
        throw TableError(ColumnName(column) + ": " + Quote(text) + " is not an amount (" + e.what() + ")");
    }
}

BigNumber TableRow::Amount(std::string_view column, const BigNumber& def) const {
    return Has(column) ? Amount(column) : def;
}

std::string TableRow::Text(std::string_view column, std::string def) const {
    const auto text = Find(column);
    return text ? std::string(*text) : std::move(def);
}

std::optional<std::string> TableRow::OptionalText(std::string_view column) const {
    const auto text = Find(column);
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

StatType TableRow::Stat(std::string_view column) const {
    const auto text = Find(column);
    return text ? StatNames::Find(*text) : StatType::NONE;
}

// Splits at commas and keeps the items that parse, in order and with duplicates: "4,x,4" gives 4
// and 4 and logs the x. An absent column throws if required and otherwise gives an empty list.
std::vector<int> TableRow::IdList(std::string_view column, bool required) const {
    const auto text = required ? std::optional<std::string_view>(Require(column)) : Find(column);
    std::vector<int> ids;
    if (!text) {
        return ids;
    }
    std::string_view rest = *text;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        if (const auto id = TryInt(item)) [[likely]] {
            ids.push_back(*id);
        } else {
            try {
                // Called for its exception alone, whose message goes to the log; TryInt has
                // already refused this item.
                ParseInt(item, ColumnName(column));
            } catch (const TableError& e) {
                host::Log::Info("Errr " + std::to_string(m_Position) + " e " + e.what());
            }
        }
        // The check comes after the item is handled, so the last one is not lost. An empty text or
        // a trailing comma therefore yields one empty item, which is logged and skipped.
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

// Reads entries of the form name:number separated by '|', so "ATK:12|HP:5" gives ATK_PERCENT 12
// and HP_PERCENT 5. Unlike IdList, one bad number or missing colon throws and discards the whole
// list, and a trailing '|' counts as an entry without a colon. An unknown name stays in the list
// as NONE.
std::vector<StatConfig> TableRow::ParseStatList(std::string_view column, std::string_view text) const {
    std::vector<StatConfig> stats;
    std::string_view rest = text;
    while (true) {
        const auto bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        const auto colon = entry.find(':');
        if (colon == std::string_view::npos) {
            throw TableError(ColumnName(column) + ": entry " + Quote(entry) + " has no ':'");
        }
        const std::string_view name = entry.substr(0, colon);
        std::string_view number = entry.substr(colon + 1);
        // Anything from a second colon on is ignored: "ATK:12:7" reads as 12.
        number = number.substr(0, number.find(':'));
        stats.push_back(StatConfig{StatNames::Find(name), ColumnFloating<float>(number, column), 0.0f});
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 1);
    }
    return stats;
}

std::vector<StatConfig> TableRow::StatList(std::string_view column) const {
    const std::string_view text = Require(column);
    // Checked here so that the message says the column is empty, rather than complaining of an
    // entry without a colon.
    if (text.empty()) {
        throw TableError(ColumnName(column) + " is empty");
    }
    return ParseStatList(column, text);
}

std::vector<StatConfig> TableRow::StatList(std::string_view column, const std::vector<StatConfig>& fallback) const {
    const auto text = Find(column);
    // An empty text or a JSON null takes the fallback just like an absent column, but a text that
    // is present and malformed still throws.
    if (!text || text->empty()) {
        return fallback;
    }
    return ParseStatList(column, *text);
}

}  // namespace quintet
