/*
 * Wraps Firebird statements in transactions and removes a table's indexes and primary key. Binding
 * only closes the link and records parameters; the session opens on first use. The index drop
 * reads the catalogue, takes what the model claims off the drop list, gives up before any change
 * if the keys differ, then drops index by index and finally the key. Each drop is its own
 * transaction, so one refusal does not undo the others, and the result comes from listing the
 * indexes again.
 */
#include "connectivity/drivers/IBXDriver.h"

#include <algorithm>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"

namespace vantelo {

namespace {

// Runs aAction inside a transaction of its own: committed after, rolled back on failure.
template <typename Action>
void DansTransaction(backends::Session& aSession, Action&& aAction) {
  aSession.StartTransaction();
  try {
    aAction();
    aSession.Commit();
  } catch (...) {
    // A failed commit may already have ended the transaction, hence the test. An error of the
    // rollback itself is swallowed so that the caller receives the first error, the one that
    // explains the failure.
    if (aSession.InTransaction()) {
      try {
        aSession.Rollback();
      } catch (const std::exception&) {}
    }
    throw;
  }
}

std::string Joindre(const std::vector<std::string>& aTextes, const char* aSeparateur) {
  std::string out;
  for (const std::string& t : aTextes) out += (out.empty() ? "" : aSeparateur) + t;
  return out;
}

}  // namespace

TzrIBConnection::TzrIBConnection(TzrConnexion* aOwner) : TzrNativeConnection(aOwner) {}

void TzrIBConnection::AffecterConnection(const StringList& aParametre, const std::string&) {
  Close();
  LierMoteur(backends::Engine::Firebird, aParametre);
}

std::unique_ptr<TzrQuery> TzrIBConnection::CreerQuery() { return std::make_unique<TzrIBQuery>(*this); }

void TzrIBConnection::ExecuterInstruction(const std::string& aTexte) {
  backends::Session& session = Session();
  DansTransaction(session, [&] { session.Execute(aTexte); });
}

void TzrIBConnection::ExecuterSQL(const std::string& aTexte) {
  try {
    ExecuterInstruction(aTexte);
  } catch (const std::exception& e) {
    // The message is shown and the exception still goes on to the caller. ExecuterInstruction
    // stays silent, which lets the index drop show its own text instead.
    MontrerInformation(MessageBaseDeDonnees(e), false);
    throw;
  }
}

bool TzrIBConnection::SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) {
  backends::Session& session = Session();
  const std::string table = SansDelimiteurs(aNomTableBD);
  const std::vector<backends::IndexInfo> indexes = session.ListIndexes(table);
  std::vector<std::string> dropList;
  for (const backends::IndexInfo& index : indexes) dropList.push_back(index.name);
  // The key is dropped by its constraint's name, which is not its index's.
  std::string nomCle = session.GetPrimaryKey(table).name;

  if (!aIsToutSupprimer && aModele) {
    const int nombreCles = aModele->CountChampClePrimaire();
    int trouvees = 0;
    const std::vector<IChampDDL*> champs = aModele->ChampBIList();
    auto retirer = [&dropList](const std::string& nom) {
      dropList.erase(std::remove(dropList.begin(), dropList.end(), nom), dropList.end());
    };
    for (const backends::IndexInfo& index : indexes) {
      const std::string texteChamps = Joindre(index.columns, ";");
      if (index.primary) {
        // In a partial drop the key stays, so its index leaves the drop list before the columns
        // are compared.
        retirer(index.name);
        std::vector<std::string> cles;
        for (IChampDDL* champ : champs)
          if (champ->IsClePrimaire()) cles.push_back(champ->NomSQL());
        trouvees = static_cast<int>(cles.size());
        if (SameTextAscii(Joindre(cles, ";"), texteChamps)) break;
        // A key on other columns does not match the model's, whatever their number.
        return false;
      }
      for (IChampDDL* champ : champs) {
        if (!SameTextAscii(champ->NomSQL(), texteChamps) || !champ->IsIndex()) continue;
        // A field without an index name keeps whichever index covers its column alone; a named
        // field keeps only the index of that name.
        if (champ->NomIndex().empty() || SameTextAscii(champ->NomIndex(), index.name)) retirer(index.name);
        break;
      }
    }
    // With no primary index in the listing the count is still 0, so a model that has key fields
    // stops here, before anything is dropped.
    if (trouvees != nombreCles) return false;
  }

  for (const std::string& nom : dropList) {
    try {
      ExecuterInstruction("DROP INDEX " + nom);
    } catch (const std::exception& e) {
      const std::string message = MessageBaseDeDonnees(e);
      MontrerInformation("Pb de suppression d'un index\r\n" + message, false);
      // With no constraint name known, a refusal that mentions the primary key shows that this
      // index backs the key, so its name serves for the constraint drop below.
      if (nomCle.empty() && LowerAscii(message).find("primary key") != std::string::npos) nomCle = nom;
    }
  }
  bool cleSupprimee = false, echecCle = false;
  if (aModele && aIsToutSupprimer && !nomCle.empty()) {
    try {
      ExecuterInstruction("ALTER TABLE " + aModele->NomTableSQL(true) + " DROP CONSTRAINT " + nomCle);
      cleSupprimee = true;
    } catch (const std::exception& e) {
      MontrerInformation("Pb de suppression d'une clé primaire\r\n" + MessageBaseDeDonnees(e), false);
      echecCle = true;
    }
  }
  return VerifierSuppressions(aNomTableBD, dropList, cleSupprimee, echecCle);
}

TzrIBQuery::TzrIBQuery(TzrIBConnection& aConnection) : TzrNativeQuery(aConnection) {}

void TzrIBQuery::Executer() {
  backends::Session& session = FConnection.Session();
  DansTransaction(session, [&] { FDataSet->ExecSQL(); });
}

}  // namespace vantelo
