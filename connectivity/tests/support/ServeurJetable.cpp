/*
 * Turns the environment variable that describes a server into connection specs, and tells tests
 * what to do when that variable is unset.
 */
#include "connectivity/tests/support/ServeurJetable.h"

#include <cstdlib>
#include <sstream>

namespace vantelo::backends::testing {

std::map<std::string, std::string> ServerFacts(const char* variable) {
  std::map<std::string, std::string> facts;
  const char* text = std::getenv(variable);
  std::istringstream in(text ? text : "");
  std::string word;
  while (in >> word) {
    const auto equal = word.find('=');
    // Splits at the first '=', so "port=5432" gives facts["port"] = "5432" and a value may itself
    // contain '='. A word without '=' is skipped, and a repeated key keeps its last value.
    if (equal != std::string::npos) facts[word.substr(0, equal)] = word.substr(equal + 1);
  }
  return facts;
}

ConnectionSpec ServerSpec(Engine engine, const char* variable) {
  auto facts = ServerFacts(variable);
  ConnectionSpec spec;
  spec.engine = engine;
  spec.host = facts["host"];
  // A missing key reads as an empty string, which atoi turns into port 0.
  spec.port = std::atoi(facts["port"].c_str());
  spec.database = facts["dbname"];
  spec.user = facts["user"];
  spec.password = facts["password"];
  return spec;
}

ConnectionSpec OdbcServerSpec(const char* driver, const char* variable) {
  auto facts = ServerFacts(variable);
  ConnectionSpec spec;
  spec.engine = Engine::ODBC;
  spec.database = std::string("Driver={") + driver + "};Server=" + facts["host"] + ";Port=" + facts["port"] +
                  ";Database=" + facts["dbname"];
  spec.user = facts["user"];
  spec.password = facts["password"];
  return spec;
}

std::string MissingServerMessage(const char* variable) {
  // Only an unset variable counts as missing; one that is set but empty passes.
  if (std::getenv(variable)) return {};
  return std::string(variable) +
         " is not set: run scripts/start-services.sh and source the file it writes "
         "(or set VANTELO_TEST_ALLOW_MISSING_SERVERS=1 to skip)";
}

bool AllowMissingServers() {
  const char* allow = std::getenv("VANTELO_TEST_ALLOW_MISSING_SERVERS");
  return allow && std::string(allow) == "1";
}

}  // namespace vantelo::backends::testing
