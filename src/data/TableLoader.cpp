/*
 * Turns a table's JSON text into TableRow objects and passes them one by one to the caller's
 * function. LoadTable fetches the text from a DataText and hands it to ForEachRow, whose overloads
 * differ in how the text is held; they deal with an absent text and then share ReadRows. Nothing
 * is kept between calls, so tables can be loaded in whatever order their callers need.
 */
#include "data/TableLoader.h"

#include "data/FlatTable.h"

#include <exception>

namespace quintet {

namespace {

void ReportNotAnArray(std::string_view tableName) {
    host::Log::Error("Table \"" + std::string(tableName) + "\" is not a JSON array; it is left empty");
}

void ReportMissing(std::string_view tableName) {
    host::Log::Error("Table \"" + std::string(tableName) + "\" is missing; it is left empty");
}

// The result tells whether the text could be read as a table, not whether its rows were good: it
// is true for an empty array and even when each row was rejected.
bool ReadRows(std::string_view tableName, std::string_view jsonText, std::string_view rowErrorText,
              host::LogLevel level, const std::function<void(const TableRow&)>& addRow) {
    FlatTable table;
    if (!table.Read(jsonText)) {
        ReportNotAnArray(tableName);
        return false;
    }
    const std::size_t count = table.RowCount();
    for (std::size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i);
        // The guard sits inside the loop, so a bad row costs just itself and the next one is still
        // read.
        try {
            if (!table.IsObject(i)) {
                TableRow::RejectNonObject(position);
            }
            // The row views fields owned by the local table, so addRow must copy what it wants to
            // keep beyond the call.
            addRow(TableRow(table.Fields(i), position));
        } catch (const std::exception& e) {
            host::Log::Write(level, std::string(rowErrorText) + e.what());
        }
    }
    return true;
}

}  // namespace

bool ForEachRow(std::string_view tableName, const std::string& jsonText, std::string_view rowErrorText,
                host::LogLevel level, const std::function<void(const TableRow&)>& addRow) {
    return ReadRows(tableName, jsonText, rowErrorText, level, addRow);
}

bool ForEachRow(std::string_view tableName, const std::optional<std::string>& jsonText,
                std::string_view rowErrorText, host::LogLevel level,
                const std::function<void(const TableRow&)>& addRow) {
    if (!jsonText) {
        ReportMissing(tableName);
        return false;
    }
    return ReadRows(tableName, *jsonText, rowErrorText, level, addRow);
}

bool ForEachRow(std::string_view tableName, const std::shared_ptr<const std::string>& jsonText,
                std::string_view rowErrorText, host::LogLevel level,
                const std::function<void(const TableRow&)>& addRow) {
    if (!jsonText) {
        ReportMissing(tableName);
        return false;
    }
    return ReadRows(tableName, *jsonText, rowErrorText, level, addRow);
}

bool LoadTable(const DataText& source, std::string_view tableName, std::string_view rowErrorText,
               host::LogLevel level, const std::function<void(const TableRow&)>& addRow) {
    return ForEachRow(tableName, source.ShareTable(tableName), rowErrorText, level, addRow);
}

}  // namespace quintet
