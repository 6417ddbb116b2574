/*
 * Turns the parameters of an ADO connection into an ODBC connection string and an access mode, and
 * lists the tables reachable through it. AffecterConnection must run before the session is opened,
 * since it fills the specification and stores any translation error.
 */
#include "connectivity/drivers/ADODriver.h"

#include "connectivity/Connexion.h"

namespace vantelo {
namespace {

IndexPolicy PolitiqueADO() {
  IndexPolicy politique;
  politique.style = TStyleComparaisonIndex::ToutSaufReclames;
  politique.primary_key_words = " ADD  PRIMARY KEY(";
  politique.primary_key_failure_text = "Une clé primaire existe déjà ou a la valeur 'null'";
  politique.show_create_index = true;
  politique.continue_after_index_failure = false;
  politique.rollback_before_drop = true;
  return politique;
}

}  // namespace

// Rows are appended as they arrive, so a failure partway keeps the names already added.
void AjouterToutesTablesOracle(backends::Session& aSession, StringList& aListe) {
  try {
    auto lignes = aSession.Query("SELECT OWNER, TABLE_NAME FROM ALL_TABLES");
    while (lignes->Next()) aListe.Add(std::string(lignes->GetText(0)) + "." + std::string(lignes->GetText(1)));
  } catch (const std::exception&) {
    // A user without access to the dictionary view still has the tables of the first listing.
  }
}

TzrADOConnection::TzrADOConnection(TzrConnexion* aOwner) : IndexRulesConnection(aOwner, PolitiqueADO()) {}

void TzrADOConnection::AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) {
  Close();
  // A connection string made only of spaces and tabs counts as absent.
  const bool isChaineUtilisateur = !aParametre.Values("ConnectionString").empty() &&
                                   aParametre.Values("ConnectionString").find_first_not_of(" \t") != std::string::npos;
  FSpec = {};
  FSpec.engine = backends::Engine::ODBC;
  FErreurLiaison.clear();
  FLiaison = {};
  try {
    // The previous provider is passed in, so it is not cleared with the other members above.
    const std::vector<TElementConnexion> elements = ElementsConnexionADO(aParametre, aCoucheDBExpress, FFournisseur);
    for (const auto& element : elements)
      if (SameTextAscii(element.Nom, "Provider")) FFournisseur = element.Valeur;
    // Translation comes after the provider is stored, so Fournisseur still names it when the
    // translation throws. FLiaison and the database string then stay empty.
    FLiaison = TraduireConnexionADO(elements);
    FSpec.database = FLiaison.ChaineODBC;
  } catch (const ExceptionDetail& e) {
    FErreurLiaison = e.Message();
  }
  if (!isChaineUtilisateur) {
    const TzrConnexion* connexion = Owner();
    // Writing needs both conditions: a warehouse connection, and this driver as its destination.
    FIsLectureSeule = !(connexion->IsDatawarehouse() && connexion->zrConnectionDestination() == this);
  }
  // Comes last so that a binding that must be read-only overrides the destination's right to write
  // and a kept access mode alike.
  if (FLiaison.IsLectureSeuleForcee) FIsLectureSeule = true;
}

void TzrADOConnection::RafraichirNomTableListClassique(StringList& aListe) {
  aListe.Clear();
  for (const backends::TableInfo& table : Session().ListTables()) aListe.Add(table.name);
  // The owner-qualified names are added to the plain ones, so a table can appear in both forms.
  if (Owner()->IsOracle() && Owner()->IsOracleToutRecuperer) AjouterToutesTablesOracle(Session(), aListe);
}

std::unique_ptr<TzrQuery> TzrADOConnection::CreerQuery() { return std::make_unique<TzrADOQuery>(*this); }

TzrADOQuery::TzrADOQuery(TzrADOConnection& aConnection)
    : TzrNativeQuery(aConnection), FIsCurseurClient(aConnection.Owner()->IsOleDBCurseurClient()) {}

}  // namespace vantelo
