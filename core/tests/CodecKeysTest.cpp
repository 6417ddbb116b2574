// The installation's protection keys: set values are taken, malformed ones are errors. The keys
// are read once per process, so each case runs in a child process of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CodecKeys.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

// Runs aCas in a child process over fresh settings folders; its exit status.
int DansUnProcessus(const std::function<int()>& aCas) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int statut = 99;
    try {
      testing::ScopedSettingsFolders dossiers;
      statut = aCas();
    } catch (...) {
      statut = 98;
    }
    ::_exit(statut);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

void Ecrire(const std::function<void(Registry&)>& aEcrire) {
  Registry machine(HKEY_LOCAL_MACHINE);
  machine.OpenKey(CleRegistreParametre(), true);
  aEcrire(machine);
}

// 0 when reading the keys fails with the malformed-value message naming aValeur.
int Refuse(const char* aValeur) {
  try {
    CleChiffrementDES();
    CleBrouillage();
    CleVerrou();
    return 1;
  } catch (const ExceptionDetail& e) {
    return e.Message() == Msg(strrs_CleInstallationMalFormee, aValeur, CleRegistreParametre()) ? 0 : 2;
  }
}

TEST(CodecKeysTest, SetValuesAreTakenAndMalformedOnesAreErrors) {
  EXPECT_EQ(DansUnProcessus([] {
              Ecrire([](Registry& r) {
                r.WriteBinary("CleChiffrement", {1, 2, 3, 4, 5, 6, 7, 8});
                r.WriteString("CleBrouillage", "ABCDEFGHIJKLMNO");
                r.WriteString("CleVerrou", std::string(50, 'k'));
              });
              return CleChiffrementDES() == CleDES{1, 2, 3, 4, 5, 6, 7, 8} && CleBrouillage() == "ABCDEFGHIJKLMNO" &&
                             CleVerrou() == std::string(50, 'k')
                         ? 0
                         : 1;
            }),
            0);
  struct Cas {
    const char* nom;
    std::function<void(Registry&)> ecrire;
    const char* valeur;
  };
  const std::vector<Cas> cas = {
      {"key of 7 bytes", [](Registry& r) { r.WriteBinary("CleChiffrement", {1, 2, 3, 4, 5, 6, 7}); }, "CleChiffrement"},
      {"key as text", [](Registry& r) { r.WriteString("CleChiffrement", "12345678"); }, "CleChiffrement"},
      {"scrambler of 14 letters", [](Registry& r) { r.WriteString("CleBrouillage", "ABCDEFGHIJKLMN"); }, "CleBrouillage"},
      {"scrambler in lower case", [](Registry& r) { r.WriteString("CleBrouillage", "abcdefghijklmno"); }, "CleBrouillage"},
      {"scrambler as integer", [](Registry& r) { r.WriteInteger("CleBrouillage", 15); }, "CleBrouillage"},
      {"rights key of 49 letters", [](Registry& r) { r.WriteString("CleVerrou", std::string(49, 'a')); }, "CleVerrou"},
      {"rights key in upper case", [](Registry& r) { r.WriteString("CleVerrou", std::string(50, 'A')); }, "CleVerrou"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(DansUnProcessus([&] {
                Ecrire(c.ecrire);
                return Refuse(c.valeur);
              }),
              0)
        << c.nom;
  }
  // A machine hive that does not read is an error too.
  EXPECT_EQ(DansUnProcessus([] {
              std::filesystem::create_directories(HiveFolder(HKEY_LOCAL_MACHINE));
              testing::WriteFileText(HiveFile(HKEY_LOCAL_MACHINE), "[a\n");
              try {
                CleBrouillage();
                return 1;
              } catch (const ExceptionDetail&) {
                return 0;
              }
            }),
            0);
}

}  // namespace
}  // namespace vantelo
