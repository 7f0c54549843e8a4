/*
 * Turns the text values of a JSON table row into integers, decimals and id lists, and answers
 * nullopt instead of guessing when a value does not fit. The row reader fetches a column as text
 * first and then hands it to the free parsers, which trim blanks and check the whole text before
 * converting. IsAmount strips a size suffix and leaves the rest to the decimal parser.
 */
#include "content/RowText.h"

#include <cctype>
#include <cstdlib>

using namespace quintet;

namespace quintet::content {

namespace {

// Narrows a half-open range from both ends: " 12 " becomes "12", and text of blanks alone becomes
// empty. The casts matter because isspace is undefined for negative char values.
std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    return text.substr(first, last - first);
}

}  // namespace

std::optional<long long> ParseInt(const std::string& text) {
    const std::string trimmed = Trim(text);
    std::size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
        ++i;
    }
    // Rejects empty text or a lone sign, and more than 18 digits. Any 18-digit number fits a long
    // long, so strtoll below cannot overflow.
    if (i == trimmed.size() || trimmed.size() - i > 18) {
        return std::nullopt;
    }
    for (std::size_t k = i; k < trimmed.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(trimmed[k]))) {
            return std::nullopt;
        }
    }
    return std::strtoll(trimmed.c_str(), nullptr, 10);
}

// Scans the text by hand before strtod sees it, because strtod alone would also take "inf", "nan"
// or hex and would stop quietly at trailing junk. Digits may stand on either side of the point:
// "5." and ".5" pass, "." does not.
std::optional<double> ParseDecimal(const std::string& text) {
    const std::string trimmed = Trim(text);
    std::size_t i = 0;
    bool digits = false;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
        ++i;
    }
    while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) {
        ++i;
        digits = true;
    }
    if (i < trimmed.size() && trimmed[i] == '.') {
        ++i;
        while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) {
            ++i;
            digits = true;
        }
    }
    if (digits && i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < trimmed.size() && (trimmed[k] == '+' || trimmed[k] == '-')) {
            ++k;
        }
        bool exponentDigits = false;
        while (k < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[k]))) {
            ++k;
            exponentDigits = true;
        }
        // The exponent is consumed only if it has digits. For "1e" the index stays on the "e", so
        // the end-of-text test below refuses it.
        if (exponentDigits) {
            i = k;
        }
    }
    if (!digits || i != trimmed.size()) {
        return std::nullopt;
    }
    return std::strtod(trimmed.c_str(), nullptr);
}

bool IsAmount(const std::string& text) {
    static const char* const kSuffixes[] = {"K", "M", "B", "T"};
    std::string number = Trim(text);
    for (const char* suffix : kSuffixes) {
        // The size test keeps at least one character, so a bare "K" is not stripped to nothing and
        // fails as a number.
        if (number.size() > 1 && number.back() == suffix[0]) {
            number.pop_back();
            break;
        }
    }
    // Two lowercase letters form one suffix: "12ab" is checked as "12". In "12a" the second-last
    // character is a digit, so nothing is cut and the parse fails.
    if (number.size() > 2 && std::islower(static_cast<unsigned char>(number.back())) &&
        std::islower(static_cast<unsigned char>(number[number.size() - 2]))) {
        number.resize(number.size() - 2);
    }
    return ParseDecimal(number).has_value();
}

// The row is kept by reference, so the JSON must outlive this object; the table name is its own
// copy.
RowText::RowText(const nlohmann::json& row, std::string table, std::size_t index)
    : m_Row(row), m_Table(std::move(table)), m_Index(index) {}

bool RowText::Has(const std::string& column) const {
    return m_Row.is_object() && m_Row.contains(column);
}

std::optional<std::string> RowText::Text(const std::string& column) const {
    // A JSON number is refused here: the value must be written "5", not 5.
    if (!Has(column) || !m_Row.at(column).is_string()) {
        return std::nullopt;
    }
    return m_Row.at(column).get<std::string>();
}

std::optional<long long> RowText::Int(const std::string& column) const {
    const auto text = Text(column);
    return text ? ParseInt(*text) : std::nullopt;
}

std::optional<double> RowText::Decimal(const std::string& column) const {
    const auto text = Text(column);
    return text ? ParseDecimal(*text) : std::nullopt;
}

std::optional<std::vector<int>> RowText::IdList(const std::string& column) const {
    const auto text = Text(column);
    if (!text) {
        return std::nullopt;
    }
    std::vector<int> ids;
    std::size_t start = 0;
    // The <= lets a trailing comma be seen: for "1," the second pass starts at the end, takes an
    // empty item and returns nullopt. Empty text fails the same way, while "1,4,11" gives three
    // ids.
    while (start <= text->size()) {
        const std::size_t comma = text->find(',', start);
        const std::string item = text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto id = ParseInt(item);
        if (!id) {
            return std::nullopt;
        }
        ids.push_back(static_cast<int>(*id));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

// Rows are counted from 1 here, though the index starts at 0. The first key found in the list
// names the row, so "ID" wins over "Level".
std::string RowText::Where() const {
    std::string where = m_Table + " row " + std::to_string(m_Index + 1);
    for (const char* key : {"ID", "Level", "L", "Day"}) {
        if (const auto id = Text(key)) {
            where += std::string(" (") + (std::string(key) == "ID" ? "id" : "level") + " " + *id + ")";
            break;
        }
    }
    return where;
}

}  // namespace quintet::content
