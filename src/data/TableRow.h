#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/StatConfig.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quintet {

// A row that cannot be read: a required column is absent or a value does not
// convert. The table loader logs the message and skips the row.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One row of a configuration table: a JSON object whose values are texts.
// A column is absent when the row has no such key; a present column is always
// converted, so a present but empty number rejects the row even where an absent
// one would take its default. Required forms throw TableError when absent.
class TableRow {
public:
    // One column of a row: its name and its value's text. `nested` names the kind of a
    // value that is no text ("object", "array"); reading such a column rejects the row.
    struct Field {
        std::string_view column;
        std::string_view text;
        const char* nested = nullptr;
    };

    // The row must outlive this view; position is the row's 0-based index in its table.
    TableRow(const nlohmann::json& row, int position);
    // A row the table loader read: one field per column name, viewing text that outlives this row.
    TableRow(std::span<const Field> fields, int position);
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    // The rejection of a table element that is not an object.
    [[noreturn]] static void RejectNonObject(int position);

    bool Has(std::string_view column) const;
    int position() const { return m_Position; }

    // Decimal digits with an optional sign and surrounding blanks ("3.0" does not convert).
    int Int(std::string_view column) const;
    int Int(std::string_view column, int def) const;

    // Optional sign, '.' as the decimal point, ',' as a group separator, optional exponent;
    // independent of the device's language.
    float Decimal(std::string_view column) const;
    float Decimal(std::string_view column, float def) const;
    double Double(std::string_view column) const;
    double Double(std::string_view column, double def) const;

    // "true" or "false" in any letter case.
    bool Flag(std::string_view column, bool def = false) const;

    // The BigNumber text form; an empty text is a format error.
    BigNumber Amount(std::string_view column) const;
    BigNumber Amount(std::string_view column, const BigNumber& def) const;

    std::string Text(std::string_view column, std::string def = {}) const;
    std::optional<std::string> OptionalText(std::string_view column) const;

    // A stat name of the stat name table; absent or unknown names read as NONE.
    StatType Stat(std::string_view column) const;

    // Integers separated by ','. A bad item (an empty text counts as one) is logged at
    // info level as "Errr " + position + " e " + message and left out. Absent: an empty
    // list, or TableError when required.
    std::vector<int> IdList(std::string_view column, bool required = false) const;

    // Entries separated by '|', each a stat name and a decimal joined by ':' (parts past
    // the second are ignored), read as (stat, value, 0). An entry without ':' rejects
    // the row. The first form also rejects an absent or empty column; the second gives
    // `fallback` for it.
    std::vector<StatConfig> StatList(std::string_view column) const;
    std::vector<StatConfig> StatList(std::string_view column, const std::vector<StatConfig>& fallback) const;

    // Free conversions, for texts that do not come straight from a column (list items).
    // They throw TableError with a message naming `what`.
    static int ParseInt(std::string_view text, std::string_view what);
    static double ParseDouble(std::string_view text, std::string_view what);
    static bool ParseFlag(std::string_view text, std::string_view what);

private:
    // The column's text, or none when absent: a view of the row's own text, so that a
    // read that succeeds copies nothing. Objects and arrays reject the row.
    std::optional<std::string_view> Find(std::string_view column) const;
    std::string_view Require(std::string_view column) const;
    const Field* Lookup(std::string_view column) const;
    std::vector<StatConfig> ParseStatList(std::string_view column, std::string_view text) const;

    // The JSON form's numbers written without quotes, as their text.
    std::vector<std::string> m_ValueTexts;
    std::vector<Field> m_OwnFields;
    std::span<const Field> m_Fields;
    // Columns are mostly read in their written order, so a lookup starts past the last one found.
    mutable std::size_t m_Next = 0;
    int m_Position;
};

}  // namespace quintet
