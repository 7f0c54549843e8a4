#pragma once

#include "data/TableRow.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintet {

// The rows of one JSON table read in a single pass into flat (column, text) fields,
// with no document tree built or torn down. A row is taken as the parsed JSON object
// would have it: a repeated column keeps its last value, numbers and booleans written
// without quotes read as their JSON text, null as an empty text.
class FlatTable {
public:
    // False when the text is not valid JSON or not an array; no row is kept then.
    bool Read(std::string_view jsonText);

    std::size_t RowCount() const { return m_Rows.size(); }
    // False for an element of the array that is not an object.
    bool IsObject(std::size_t row) const { return m_Rows[row].object; }
    // Valid until the next Read.
    std::span<const TableRow::Field> Fields(std::size_t row) const {
        return {m_Fields.data() + m_Rows[row].first, m_Rows[row].count};
    }

    // The parser's events (the SAX interface of nlohmann::json).
    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(std::vector<std::uint8_t>& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token, const std::exception& error);

private:
    // Offsets into m_Chars while reading, which may grow and move.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    struct RawField {
        Span column;
        Span text;
        const char* nested = nullptr;
    };
    struct Row {
        std::size_t first = 0;
        std::size_t count = 0;
        bool object = false;
    };
    enum class Level { Outside, InTable, InRow, Done };

    Span Append(std::string_view text);
    bool Value(std::string_view text);
    bool Container(const char* kind);
    void Finish();

    std::string m_Chars;
    std::vector<RawField> m_RawFields;
    std::vector<TableRow::Field> m_Fields;
    std::vector<Row> m_Rows;
    Level m_Level = Level::Outside;
    // Containers open inside a value that is skipped (a nested value, or a row that is none).
    int m_Skipped = 0;
    std::size_t m_Target = 0;
    // A bit per column-name hash of the current row, so most keys need no search for a repeat.
    std::uint64_t m_RowColumns = 0;
};

}  // namespace quintet
