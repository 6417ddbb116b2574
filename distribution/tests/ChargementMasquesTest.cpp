// The display masks a messenger project's whole load brings in first, through a spreadsheet
// opened on "Masques.xlsx" of the program folder when the mask class translates through one.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/ProduitType.h"
#include "distribution/tests/MessengerFixture.h"
#include "model/objects/Masque.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

// What the spreadsheet and the mask class were asked, in order.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class TableurEnregistreur : public TzrTableur {
 public:
  using TzrTableur::TzrTableur;
  std::string NomClasse() const override { return "TableurEnregistreur"; }
  void FermerFichier(bool aIsSauver, bool aIsQuitter) override {
    Journal().push_back("fermer " + std::to_string(aIsSauver) + std::to_string(aIsQuitter));
  }

 protected:
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int) override {
    Journal().push_back("connecter " + std::to_string(aIsNewInstance) + std::to_string(aIsLectureSeule) + " [" +
                        aFichier + "]");
  }
  void Deconnecter() override {}
};

class ClasseTableurEnregistreur : public TzrTableurClass {
 public:
  std::string NomClasse() const override { return "TableurEnregistreur"; }
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override {
    return std::make_unique<TableurEnregistreur>(aReport);
  }
};

class MasquesParTableur : public TzrMasqueClass {
 public:
  explicit MasquesParTableur(bool aIsParTableur, bool aIsEchec = false)
      : FIsParTableur(aIsParTableur), FIsEchec(aIsEchec) {}
  bool IsTraductionUtiliseTableur() const override { return FIsParTableur; }
  void ChargerMasqueAffichage(TzrTableur* aTableur) const override {
    Journal().push_back(std::string("masques ") + (aTableur ? aTableur->NomClasse() : "sans tableur"));
    if (FIsEchec) throw ExceptionDetail("masques illisibles");
    DefinirEtatMasques(".", true);
  }

 private:
  bool FIsParTableur, FIsEchec;
};

class ChargementMasques : public MessengerFixture {
 protected:
  void SetUp() override {
    MessengerFixture::SetUp();
    ASSERT_TRUE(projet->SauverUtilisateurList());
    Journal().clear();
  }
  void TearDown() override {
    DefinirClassesTableur(tExcel, nullptr, nullptr, std::make_shared<TzrMasqueClass>());
    std::error_code ec;
    fs::remove(RepertoireExe() + "Masques.xlsx", ec);
    MessengerFixture::TearDown();
  }
  void Installer(std::shared_ptr<const TzrMasqueClass> aMasques) {
    DefinirClassesTableur(tExcel, std::make_shared<ClasseTableurEnregistreur>(), nullptr, std::move(aMasques));
    DefinirEtatMasques("", false);
  }
  void Charger() {
    TzrProjetMessenger charge(nullptr, nullptr, nullptr, "Ventes", projet->GetCheminKernfold());
    if (!charge.ChargerUtilisateurList(false, false)) throw std::runtime_error("users not loaded");
    charge.ChargerTout(nullptr, false, false, "", false, {}, false);
  }
};

std::string Texte(const std::vector<std::string>& aLignes) {
  std::string texte;
  for (const std::string& l : aLignes) texte += "{" + l + "} ";
  return texte;
}

// Runs aCas in a child process: the masks load once per process, and every case needs a process
// where they have not loaded yet. The child's failure text comes back through a pipe.
std::string DansUnProcessus(const std::function<std::string()>& aCas) {
  int tube[2];
  if (::pipe(tube) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    std::string erreur;
    try {
      erreur = aCas();
    } catch (const std::exception& e) {
      erreur = std::string("exception: ") + e.what();
    }
    if (::write(tube[1], erreur.data(), erreur.size()) < 0) ::_exit(2);
    ::_exit(erreur.empty() ? 0 : 1);
  }
  ::close(tube[1]);
  std::string erreur;
  char tampon[512];
  ssize_t lus;
  while ((lus = ::read(tube[0], tampon, sizeof tampon)) > 0) erreur.append(tampon, static_cast<std::size_t>(lus));
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  if (!WIFEXITED(statut)) return "the case's process ended abnormally";
  return erreur;
}

// One case at a time: the program folder's "Masques.xlsx" is shared by the whole case.
TEST_F(ChargementMasques, ParUnTableurOuvertSurLeFichierDuProgramme) {
  if (IsMasqueAffichageCharge()) GTEST_SKIP() << "the masks were loaded earlier in this process";
  ScopedProduitType messenger{pMessenger};
  const std::string masques = RepertoireExe() + "Masques.xlsx";
  std::error_code ec;
  fs::remove(masques, ec);
  auto attendre = [](const std::vector<std::string>& aAttendu) -> std::string {
    return Journal() == aAttendu ? std::string() : "got " + Texte(Journal()) + " expected " + Texte(aAttendu);
  };
  // Without the file the spreadsheet opens on no workbook; once loaded, nothing is opened again.
  EXPECT_EQ(DansUnProcessus([&] {
              Installer(std::make_shared<MasquesParTableur>(true));
              Charger();
              std::string erreur = attendre({"connecter 10 []", "masques TableurEnregistreur", "fermer 01"});
              if (!IsMasqueAffichageCharge()) erreur += " not marked loaded";
              Journal().clear();
              Charger();
              return erreur + attendre({});
            }),
            "");
  // With the file.
  std::ofstream(masques) << "x";
  EXPECT_EQ(DansUnProcessus([&] {
              Installer(std::make_shared<MasquesParTableur>(true));
              Charger();
              return attendre({"connecter 10 [" + masques + "]", "masques TableurEnregistreur", "fermer 01"});
            }),
            "");
  // A failing load still closes the workbook, then fails the whole load.
  EXPECT_EQ(DansUnProcessus([&] {
              Installer(std::make_shared<MasquesParTableur>(true, true));
              try {
                Charger();
                return std::string("no exception");
              } catch (const ExceptionDetail&) {
              }
              std::string erreur = attendre({"connecter 10 [" + masques + "]", "masques TableurEnregistreur", "fermer 01"});
              if (IsMasqueAffichageCharge()) erreur += " marked loaded";
              return erreur;
            }),
            "");
  // A mask class that needs no spreadsheet gets none.
  EXPECT_EQ(DansUnProcessus([&] {
              Installer(std::make_shared<MasquesParTableur>(false));
              Charger();
              return attendre({"masques sans tableur"});
            }),
            "");
}

}  // namespace
}  // namespace vantelo::testing
