#pragma once
// Shared by the engine folders only: the run-time client library loader, the error texts and the
// type-word mapping of the metadata.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/backends/Backend.h"

namespace vantelo::backends::detail {

// A client library opened with dlopen, kept for the life of the process (client libraries keep
// threads and atexit handlers that must not outlive their code).
class ClientLibrary {
 public:
  // Opens the first of `names` that loads; throws ExceptionDetail naming the library when none does.
  explicit ClientLibrary(const std::vector<std::string>& names);
  // The address of an exported function; throws when absent.
  void* Symbol(const char* name) const;

 private:
  void* FHandle = nullptr;
  std::string FName;
};

// One loaded API table per library file name, built once. `Api` has a constructor taking the
// library and filling its function pointers.
template <typename Api>
const Api& LoadApi(const std::string& override_name, const std::vector<std::string>& default_names) {
  static std::mutex mutex;
  // Never freed, like the libraries: a session held in static storage is destroyed at exit after
  // any table built here, and still calls through it.
  static auto& loaded = *new std::vector<std::pair<std::string, std::unique_ptr<Api>>>;
  const std::string key = override_name.empty() ? default_names.front() : override_name;
  std::lock_guard lock(mutex);
  for (auto& [name, api] : loaded)
    if (name == key) return *api;
  ClientLibrary library(override_name.empty() ? default_names : std::vector<std::string>{override_name});
  auto api = std::make_unique<Api>(library);
  loaded.emplace_back(key, std::move(api));
  return *loaded.back().second;
}

#define VT_LOAD_SYMBOL(name) name = reinterpret_cast<decltype(name)>(library.Symbol(#name));
#define VT_DECLARE_SYMBOL(name) decltype(&::name) name = nullptr;

// Failures, each with the database's own message as detail.
[[noreturn]] void ThrowConnectFailure(const std::string& database, const std::string& detail);
[[noreturn]] void ThrowStatementFailure(const std::string& detail);
[[noreturn]] void ThrowCancelled(const std::string& detail);

// The column type of an engine's type word ("character varying", "bigint", "timestamp", ...).
ColumnType TypeFromName(std::string_view type_name);

// Lower-cased ASCII copy.
std::string Lower(std::string_view text);
// Upper-cased ASCII copy.
std::string Upper(std::string_view text);
// Trailing blanks removed (catalogues padded to a fixed width).
std::string TrimRight(std::string_view text);

// Conversions used by the typed readers of engines that hand out text: the whole text must read
// (an empty text gives 0), else ExceptionDetail.
std::int64_t TextToInteger(std::string_view text);
double TextToDouble(std::string_view text);
double TextToDateTime(std::string_view text);

// A double as a whole number, rounded; throws ExceptionDetail naming `text` when out of range.
std::int64_t DoubleToInteger(double value, std::string_view text);

// A text form of a double that reads back to the same value (for values sent to an engine).
std::string FormatDouble(double value);
// The text a user is shown of a double read back: 15 significant digits, so that a decimal value
// stored in binary reads as it was written (2410.2, not 2410.1999999999994).
std::string FormatDoubleText(double value);

// A table or column name for generated SQL: a plain identifier stays bare (so that the engine's
// own case rules apply), anything else is quoted with `open`/`close`, the closing quote doubled.
std::string SqlName(std::string_view name, char open = '"', char close = '"');
// Whether `name` is a plain identifier (letter or "_" first, then letters, digits, "_" or "$").
bool IsPlainIdentifier(std::string_view name);
// "INSERT INTO table (a, b) VALUES (?, ?)".
std::string BuildInsert(std::string_view table, std::span<const std::string> columns, char open = '"',
                        char close = '"');

// The bulk path of engines whose fastest load is one prepared INSERT run per row inside one
// transaction (its own unless the caller's is open).
std::unique_ptr<BulkInserter> MakePreparedBulk(Session& session, std::unique_ptr<Statement> insert);

// Catalogue rows read into metadata, in the order the engine gives them.
// Tables: the name in column `name_column`, the kind in `kind_column` (a view when it reads `view_kind`).
std::vector<TableInfo> ReadTables(ResultSet& rows, std::size_t name_column, std::size_t kind_column,
                                  std::string_view view_kind);
// Columns as information_schema.columns gives them: name, type word, character length, numeric
// precision, numeric scale, is_nullable ("YES" or "NO").
std::vector<ColumnInfo> ReadInformationSchemaColumns(ResultSet& rows);
// Index key rows ordered by index, then key position: one index per run of the same name in
// `name_column`, its key columns from `column_column`; `describe` sets a new index's flags from its
// first row.
std::vector<IndexInfo> ReadIndexes(ResultSet& rows, std::size_t name_column, std::size_t column_column,
                                   const std::function<void(ResultSet& row, IndexInfo& index)>& describe);

// The statement that takes NO_BACKSLASH_ESCAPES and ANSI_QUOTES out of a MySQL or MariaDB
// session's mode, run on every new session (native or through ODBC).
std::string_view MySqlModeStatement();

// Factories of the engine folders.
std::unique_ptr<Session> OpenFirebird(const ConnectionSpec& spec);
std::unique_ptr<Session> CreateFirebird(const ConnectionSpec& spec, int page_size);
std::unique_ptr<Session> OpenPostgres(const ConnectionSpec& spec);
std::unique_ptr<Session> OpenMySql(const ConnectionSpec& spec);
std::unique_ptr<Session> OpenSqlite(const ConnectionSpec& spec);
std::unique_ptr<Session> OpenOdbc(const ConnectionSpec& spec);

}  // namespace vantelo::backends::detail
