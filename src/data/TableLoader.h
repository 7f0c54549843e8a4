#pragma once

#include "data/DataText.h"
#include "data/TableRow.h"
#include "host/log/Log.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quintet {

// The row-error texts that precede a rejected row's message (two trailing blanks each).
inline constexpr std::string_view kRowError = "Erro  ";
inline constexpr std::string_view kEnemyRowError = "Error  ";

// Reads one configuration table: parses the text as a JSON array and hands each row to
// addRow inside the row guard. Any exception from a row is logged as rowErrorText +
// message at `level` and the row is skipped. addRow must build the whole record before
// inserting it anywhere, so that a rejected row leaves nothing behind.
// Returns false, after logging an error naming the table, when the text is missing
// or is not a JSON array; the caller goes on with its later tables.
bool ForEachRow(std::string_view tableName, const std::string& jsonText, std::string_view rowErrorText,
                host::LogLevel level, const std::function<void(const TableRow&)>& addRow);
bool ForEachRow(std::string_view tableName, const std::optional<std::string>& jsonText,
                std::string_view rowErrorText, host::LogLevel level,
                const std::function<void(const TableRow&)>& addRow);
bool ForEachRow(std::string_view tableName, const std::shared_ptr<const std::string>& jsonText,
                std::string_view rowErrorText, host::LogLevel level,
                const std::function<void(const TableRow&)>& addRow);

// The same for the table of that name in `source`.
bool LoadTable(const DataText& source, std::string_view tableName, std::string_view rowErrorText,
               host::LogLevel level, const std::function<void(const TableRow&)>& addRow);

}  // namespace quintet
