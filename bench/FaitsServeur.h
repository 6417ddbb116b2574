#pragma once
// The settings of a throwaway server of scripts/start-services.sh, read from its environment
// variable ("host=... port=... dbname=... user=... password=..."); empty when the variable is unset.

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace vantelo::bench {

inline std::map<std::string, std::string> FaitsServeur(const char* aVariable) {
  std::map<std::string, std::string> faits;
  const char* texte = std::getenv(aVariable);
  std::istringstream in(texte ? texte : "");
  for (std::string mot; in >> mot;)
    if (const auto egal = mot.find('='); egal != std::string::npos) faits[mot.substr(0, egal)] = mot.substr(egal + 1);
  return faits;
}

}  // namespace vantelo::bench
