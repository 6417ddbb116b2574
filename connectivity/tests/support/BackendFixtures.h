#pragma once
// The back-ends under test: how to reach each one and the few SQL words that differ between them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo::backends::testing {

struct BackendCase {
  std::string name;
  Engine engine;
  const char* server_variable = nullptr;  // environment variable naming the server, if any
  // Column type words for: integer, text of 50, double, date-time, blob.
  std::string integer_type, text_type, double_type, datetime_type, blob_type;
  std::string long_query;  // runs for minutes unless cancelled
  // The connection to a fresh database (a file in `folder` for the file engines).
  std::function<ConnectionSpec(const std::filesystem::path& folder)> spec;
  bool creates_database = false;  // Firebird: the file must be created first
};

const std::vector<BackendCase>& AllBackends();
inline void PrintTo(const BackendCase& c, std::ostream* out) { *out << c.name; }

// A unique table name for this test process and call.
std::string UniqueTableName(const std::string& stem);

}  // namespace vantelo::backends::testing
