/*
 * Connects the shared index rules to an Oracle session: the parameters are bound and stored first,
 * Open then turns them into a session, and the table, column and index reads go through that
 * session. Both index readers return the same rows, key included, so creation and deletion see the
 * same picture. Queries made here fetch one row at a time.
 */
#include "connectivity/drivers/OracleDriver.h"

#include <algorithm>

namespace vantelo {
namespace {

IndexPolicy PolitiqueOracle() {
  IndexPolicy politique;
  politique.style = TStyleComparaisonIndex::ColonnesDuModele;
  politique.primary_key_words = " ADD PRIMARY KEY(";
  politique.show_create_index = true;
  politique.continue_after_index_failure = false;
  return politique;
}

}  // namespace

// Only elements from aDepuis on are examined, so columns the caller's list already held are kept.
// aDepuis must not exceed the list's size.
void RetirerRowId(std::vector<TChampStructure>& aChampList, std::size_t aDepuis) {
  aChampList.erase(std::remove_if(aChampList.begin() + static_cast<std::ptrdiff_t>(aDepuis), aChampList.end(),
                                  [](const TChampStructure& champ) { return champ.Nom == "ROWID"; }),
                   aChampList.end());
}

TzrOraConnection::TzrOraConnection(TzrConnexion* aOwner) : IndexRulesConnection(aOwner, PolitiqueOracle()) {}

void TzrOraConnection::Open() {
  if (IsConnected()) return;
  FSession = OuvrirSessionOracle(FSpecOracle);
}

void TzrOraConnection::AffecterConnection(const StringList& aParametre, const std::string&) {
  // Closing first lets the next Open build a session from the new parameters, since Open returns
  // early while connected.
  Close();
  FErreurLiaison.clear();
  FSpec = {};
  FSpecOracle = {aParametre.Values("HostName"), aParametre.Values("User_Name"), aParametre.Values("Password")};
}

void TzrOraConnection::RafraichirNomTableListClassique(StringList& aListe) {
  aListe.Clear();
  for (const backends::TableInfo& table : Session().ListTables())
    if (!table.is_view) aListe.Add(table.name);
}

void TzrOraConnection::RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) {
  const std::size_t debut = aChampList.size();
  IndexRulesConnection::RemplirChampList(aNomTable, aChampList);
  RetirerRowId(aChampList, debut);
}

std::unique_ptr<TzrQuery> TzrOraConnection::CreerQuery() { return std::make_unique<TzrOraQuery>(*this); }

std::vector<TColonneIndex> TzrOraConnection::LireIndexPourSuppression(const std::string& aTable) {
  return IndexOracle(Session(), aTable);
}

std::vector<TColonneIndex> TzrOraConnection::LireIndexPourCreation(const std::string& aTable) {
  // The key constraint is read as well, so a table that has its key is not given a second one.
  return IndexOracle(Session(), aTable);
}

TzrOraQuery::TzrOraQuery(TzrOraConnection& aConnection) : TzrNativeQuery(aConnection) { DataSet().FetchRows = 1; }

}  // namespace vantelo
