// What a project and the project list own when a step after an allocation fails: nothing may be
// left behind (the leak checker of the sanitizer build fails the test process otherwise).
//
// Allocations of this test program go through the replacement below, which can make the n-th
// allocation of the current thread fail, so that every step of a constructor is made to throw in
// turn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/Exception.h"
#include "project/Projet.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace {

// Allocations left before one fails; negative: none fails.
thread_local long gAllocationsAvantEchec = -1;

void* Allouer(std::size_t aTaille) {
  if (gAllocationsAvantEchec == 0) {
    gAllocationsAvantEchec = -1;
    throw std::bad_alloc();
  }
  if (gAllocationsAvantEchec > 0) --gAllocationsAvantEchec;
  if (void* p = std::malloc(aTaille == 0 ? 1 : aTaille)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t aTaille) { return Allouer(aTaille); }
void* operator new[](std::size_t aTaille) { return Allouer(aTaille); }
void* operator new(std::size_t aTaille, const std::nothrow_t&) noexcept {
  try {
    return Allouer(aTaille);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t aTaille, const std::nothrow_t& aNothrow) noexcept {
  return operator new(aTaille, aNothrow);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace vantelo {
namespace {

using testing::ProjetFixture;

// Makes the n-th allocation of the thread fail while alive.
class EchecAllocation {
 public:
  explicit EchecAllocation(long aRang) { gAllocationsAvantEchec = aRang; }
  ~EchecAllocation() { gAllocationsAvantEchec = -1; }
  EchecAllocation(const EchecAllocation&) = delete;
  EchecAllocation& operator=(const EchecAllocation&) = delete;
};

class ProprieteErreurTest : public ProjetFixture {};

TEST_F(ProprieteErreurTest, AProjectWhoseConstructionFailsAtAnyStepLeavesNothingBehind) {
  long echecs = 0;
  for (long rang = 0;; ++rang) {
    TzrProjet* projet = nullptr;
    try {
      EchecAllocation echec(rang);
      projet = CreerProjet(nullptr, nullptr, nullptr, "Ventes", "/P/Ventes/");
    } catch (const std::bad_alloc&) {
      ++echecs;
      continue;
    }
    ASSERT_NE(projet, nullptr);
    EXPECT_FALSE(projet->GetInternationalisation(i18nTotal)->GetNom().empty());
    projet->Liberer();
    break;
  }
  // The translatable texts alone are thirty allocations and more.
  EXPECT_GT(echecs, 30);
}

// A project class whose naming fails for one name, as a step after the creation.
class ProjetNomRefuse : public TzrProjetData {
 public:
  using TzrProjetData::TzrProjetData;
  void SetNom(const std::string& aNom) override {
    if (aNom == "Refuse") throw ExceptionDetail("nom refusé");
    TzrProjetData::SetNom(aNom);
  }
};

TEST_F(ProprieteErreurTest, AListEntryWhoseNamingFailsFreesItsProject) {
  SetClasseProjet(&ConstruireProjet<ProjetNomRefuse>);
  EcrireConnexion("CheminKernfoldList", "Ventes=/P/Ventes/,Refuse=/P/Refuse/");
  TzrProjetList liste;
  EXPECT_THROW(liste.Charger(nullptr, true, HKEY_CURRENT_USER), ExceptionDetail);
  // The project named before the failure belongs to the list.
  EXPECT_EQ(liste.Count(), 1u);
}

TEST_F(ProprieteErreurTest, AUserWhosePropertiesDialogFailsIsFreed) {
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", "/P/Ventes/");
  TzrUtilisateur* admin = projet.AjouterAdmin();
  ui->actionsControleur.push_back([](DialogController&) -> TModalResult { throw ExceptionDetail("fenêtre perdue"); });
  EXPECT_THROW(projet.CreerUtilisateur(false, "marie", "secret", "", impAucun, admin), ExceptionDetail);
  EXPECT_EQ(projet.zrUtilisateurList()->Count(), 1u);
}

}  // namespace
}  // namespace vantelo
