#pragma once
// The throwaway database and directory servers of scripts/start-services.sh, as tests and
// benchmarks reach them: each is described by an environment variable holding
// "host=... port=... dbname=... user=... password=..." (the file that script writes exports them).

#include <map>
#include <string>

#include "connectivity/backends/Backend.h"

namespace vantelo::backends::testing {

// The "key=value" facts of the server behind `variable`; empty when the variable is unset.
std::map<std::string, std::string> ServerFacts(const char* variable);

// A connection to that server for `engine`.
ConnectionSpec ServerSpec(Engine engine, const char* variable);
// The same server through an ODBC driver of the private driver list.
ConnectionSpec OdbcServerSpec(const char* driver, const char* variable);

// Empty when the server behind `variable` is known, else the message saying how to start the
// servers. A test without its server fails, unless VANTELO_TEST_ALLOW_MISSING_SERVERS=1 (it skips):
// CI must never pass by skipping silently.
std::string MissingServerMessage(const char* variable);
bool AllowMissingServers();

}  // namespace vantelo::backends::testing

// In a test body: fails (or skips, when missing servers are allowed) without the server behind
// `variable`.
#define VT_EXIGER_SERVEUR(variable)                                                                      \
  if (const std::string manque = ::vantelo::backends::testing::MissingServerMessage(variable);          \
      !manque.empty()) {                                                                                 \
    if (::vantelo::backends::testing::AllowMissingServers()) GTEST_SKIP() << manque;                    \
    FAIL() << manque;                                                                                    \
  }
