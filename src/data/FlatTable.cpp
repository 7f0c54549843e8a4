/*
 * Reads a JSON array of flat objects into rows and fields in one pass, without building a
 * document. The parser calls the handler methods in text order: start_object opens a row, key
 * chooses the field, Value fills it and end_object closes the row. Texts collect in m_Chars and
 * are known by offset until Finish turns them into views. m_Level tells which layer the parser is
 * in, and m_Skipped counts open containers whose contents are dropped.
 */
#include "data/FlatTable.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "host/text/JsonDepth.h"

namespace quintet {

namespace {

// Maps a name to one of 64 bits by its length and last character: "ID" gives 2 * 7 + 68 = 82, so
// bit 18. "AD" gives the same bit.
std::uint64_t ColumnBit(std::string_view name) {
    const unsigned last = name.empty() ? 0u : static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << ((name.size() * 7u + last) & 63u);
}

}  // namespace

bool FlatTable::Read(std::string_view jsonText) {
    m_Chars.clear();
    m_Chars.reserve(jsonText.size());
    m_RawFields.clear();
    m_Fields.clear();
    m_Rows.clear();
    m_Level = Level::Outside;
    m_Skipped = 0;
    const bool parsed = nlohmann::json::sax_parse(jsonText, this) && m_Level == Level::Done;
    if (!parsed) {
        m_Rows.clear();
        m_RawFields.clear();
        return false;
    }
    Finish();
    return true;
}

// Must run after m_Chars has stopped growing. Views made earlier could dangle, since the text can
// outgrow the reserved size: 1e5 is kept as the longer "100000.0".
void FlatTable::Finish() {
    m_Fields.reserve(m_RawFields.size());
    const char* chars = m_Chars.data();
    for (const RawField& raw : m_RawFields) {
        m_Fields.push_back(TableRow::Field{std::string_view(chars + raw.column.offset, raw.column.size),
                                           std::string_view(chars + raw.text.offset, raw.text.size), raw.nested});
    }
}

FlatTable::Span FlatTable::Append(std::string_view text) {
    const Span span{static_cast<std::uint32_t>(m_Chars.size()), static_cast<std::uint32_t>(text.size())};
    m_Chars.append(text);
    return span;
}

bool FlatTable::Value(std::string_view text) {
    switch (m_Level) {
    case Level::InRow: {
        if (m_Skipped > 0) {
            return true;
        }
        RawField& field = m_RawFields[m_Target];
        // A repeated key lands on the same field, so its last value wins and an earlier nested
        // mark must be reset.
        field.text = Append(text);
        field.nested = nullptr;
        return true;
    }
    case Level::InTable:
        if (m_Skipped == 0) {
            // A bare value in the table still takes a row, without fields, so the rows after it
            // keep their index.
            m_Rows.push_back(Row{m_RawFields.size(), 0, false});
        }
        return true;
    case Level::Outside:
    case Level::Done:
        break;
    }
    return false;  // not an array: nothing further to read
}

bool FlatTable::Container(const char* kind) {
    if (m_Skipped > 0) {
        // The table and its row take two levels; a value nested past the bound stops the read.
        return ++m_Skipped + 2 <= host::kJsonDepthLimit;
    }
    if (m_Level == Level::InRow) {
        RawField& field = m_RawFields[m_Target];
        field.text = {};
        field.nested = kind;
    } else {
        m_Rows.push_back(Row{m_RawFields.size(), 0, false});
    }
    // From here the count follows the nesting: for {"a":[1,[2]]} it goes to 1, 2 and back to 0,
    // and what lies between is ignored.
    m_Skipped = 1;
    return true;
}

bool FlatTable::null() { return Value({}); }

bool FlatTable::boolean(bool value) { return Value(value ? "true" : "false"); }

bool FlatTable::number_integer(std::int64_t value) {
    // The longest 64-bit number has 20 characters, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Value(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

bool FlatTable::number_unsigned(std::uint64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Value(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

bool FlatTable::number_float(double value, const std::string&) {
    // The text the parsed document would write for it, not the text as authored.
    return Value(nlohmann::json(value).dump());
}

bool FlatTable::string(std::string& value) { return Value(value); }

bool FlatTable::binary(std::vector<std::uint8_t>&) { return false; }

bool FlatTable::start_object(std::size_t) {
    if (m_Level == Level::InTable && m_Skipped == 0) {
        m_Rows.push_back(Row{m_RawFields.size(), 0, true});
        m_Level = Level::InRow;
        m_RowColumns = 0;
        return true;
    }
    if (m_Level == Level::InTable || m_Level == Level::InRow) {
        return Container("object");
    }
    return false;
}

bool FlatTable::key(std::string& name) {
    if (m_Skipped > 0) {
        return true;
    }
    const std::uint64_t bit = ColumnBit(name);
    // A clear bit proves the name new to this row and saves the scan; a set bit may come from
    // another name, so the names are compared.
    if ((m_RowColumns & bit) != 0) {
        const Row& row = m_Rows.back();
        for (std::size_t i = row.first; i < m_RawFields.size(); ++i) {
            const Span column = m_RawFields[i].column;
            if (std::string_view(m_Chars.data() + column.offset, column.size) == name) {
                m_Target = i;
                return true;
            }
        }
    }
    m_RowColumns |= bit;
    m_Target = m_RawFields.size();
    m_RawFields.push_back(RawField{Append(name), {}, nullptr});
    return true;
}

bool FlatTable::end_object() {
    if (m_Skipped > 0) {
        --m_Skipped;
        return true;
    }
    Row& row = m_Rows.back();
    row.count = m_RawFields.size() - row.first;
    m_Level = Level::InTable;
    return true;
}

bool FlatTable::start_array(std::size_t) {
    if (m_Level == Level::Outside) {
        m_Level = Level::InTable;
        return true;
    }
    if (m_Level == Level::InTable || m_Level == Level::InRow) {
        return Container("array");
    }
    return false;
}

bool FlatTable::end_array() {
    if (m_Skipped > 0) {
        --m_Skipped;
        return true;
    }
    // Inner arrays were counted in m_Skipped, so this is the end of the table itself.
    m_Level = Level::Done;
    return true;
}

bool FlatTable::parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

}  // namespace quintet
