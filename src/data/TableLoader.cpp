#include "data/TableLoader.h"

#include <exception>

namespace quintet {

bool ForEachRow(std::string_view tableName, const std::string& jsonText, std::string_view rowErrorText,
                host::LogLevel level, const std::function<void(const TableRow&)>& addRow) {
    const nlohmann::json rows = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (rows.is_discarded() || !rows.is_array()) {
        host::Log::Error("Table \"" + std::string(tableName) + "\" is not a JSON array; it is left empty");
        return false;
    }
    int position = 0;
    for (const auto& element : rows) {
        try {
            addRow(TableRow(element, position));
        } catch (const std::exception& e) {
            host::Log::Write(level, std::string(rowErrorText) + e.what());
        }
        ++position;
    }
    return true;
}

bool ForEachRow(std::string_view tableName, const std::optional<std::string>& jsonText,
                std::string_view rowErrorText, host::LogLevel level,
                const std::function<void(const TableRow&)>& addRow) {
    if (!jsonText) {
        host::Log::Error("Table \"" + std::string(tableName) + "\" is missing; it is left empty");
        return false;
    }
    return ForEachRow(tableName, *jsonText, rowErrorText, level, addRow);
}

bool LoadTable(const DataText& source, std::string_view tableName, std::string_view rowErrorText,
               host::LogLevel level, const std::function<void(const TableRow&)>& addRow) {
    return ForEachRow(tableName, source.GetTable(tableName), rowErrorText, level, addRow);
}

}  // namespace quintet
