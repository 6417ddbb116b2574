#pragma once
// The index rules that the ADO, Oracle direct and dbExpress drivers share: which of a table's
// indexes a model keeps, which existing indexes a model's index fields already have, and the
// texts of the index and primary-key statements of each engine.
//
// The rules work on plain descriptions (the model's fields as TChampIndexe, the catalogue's rows
// as TColonneIndex) so that they read the same whichever catalogue the rows came from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// A calculated field of the model, as the index rules see it.
struct TChampIndexe {
  std::string NomSQL;
  bool IsClePrimaire = false;
  bool IsIndex = false;
  std::string NomIndex;
};

// One row of a catalogue: an index (or one column of it) and whether it backs the primary key.
// Catalogues that describe whole indexes give the key columns joined by ";" in Colonne.
struct TColonneIndex {
  std::string NomIndex;
  std::string Colonne;
  bool IsPrimaire = false;
  bool operator==(const TColonneIndex&) const = default;
};

// How a driver family compares a table's indexes with the model.
enum class TStyleComparaisonIndex {
  // Every index is dropped unless an index field of the model claims it (ADO, dbExpress). The
  // first field that is an index field with the row's column decides.
  ToutSaufReclames,
  // Only indexes on columns of the model's fields are dropped, unless the field claims it
  // (Oracle direct); indexes on other columns are left alone.
  ColonnesDuModele,
};

struct TComparaisonIndex {
  // False when the table's primary key does not match the model's key: nothing is to be dropped.
  bool IsConforme = true;
  // Names of the indexes to drop, each once, in catalogue order; never the primary key's index,
  // which is dropped as a constraint.
  std::vector<std::string> Supprimer;
  // The primary key's name (its constraint or index), empty when the table has none.
  std::string NomClePrimaire;
  // How many primary-key rows the catalogue gave.
  int ColonnesCle = 0;
};

// Compares the table's index rows with the model. aIsToutSupprimer: every index is dropped and the
// model is not consulted. aNombreCle is the model's CountChampClePrimaire.
TComparaisonIndex ComparerIndexAuModele(TStyleComparaisonIndex aStyle, const std::vector<TColonneIndex>& aIndex,
                                        const std::vector<TChampIndexe>& aChamps, int aNombreCle,
                                        bool aIsToutSupprimer);

// The result of matching a model's index candidates against the existing indexes.
struct TAppariementIndex {
  // Positions in the candidate list of the fields that still need an index, in list order.
  std::vector<std::size_t> Restants;
  // Index names existing indexes gave to candidates that had none: (position, name).
  std::vector<std::pair<std::size_t, std::string>> NomsTrouves;
  bool IsClePrimaireExistante = false;
};

// Matches each existing row against the candidates, last candidate first: the first candidate
// whose SQL name equals the row's column upper-cased (or, aIsMinuscules, both lower-cased) is
// already indexed. A primary row marks the table as having a primary key.
TAppariementIndex ApparierIndexExistants(const std::vector<TChampIndexe>& aCandidats,
                                         const std::vector<TColonneIndex>& aExistants, bool aIsMinuscules);

// How an engine's DROP INDEX names the index: MySQL "ALTER TABLE t DROP INDEX i"; engines whose
// indexes live in the schema (Oracle, AS/400, PostgreSQL, Firebird, SQLite, ...) "DROP INDEX i";
// engines whose index names are per table (SQL Server, Access, Sybase) "DROP INDEX t.i".
enum class TMoteurIndex { MySQL, NomSeul, TableEtNom };

// "CREATE INDEX name ON table (column)".
std::string TexteCreerIndex(std::string_view aNomIndex, std::string_view aTable, std::string_view aColonne);
// "ALTER TABLE table" + aMots + the keys joined by ", " + ")".
std::string TexteAjouterClePrimaire(std::string_view aTable, std::string_view aMots,
                                    const std::vector<std::string>& aCles);
std::string TexteSupprimerIndex(TMoteurIndex aMoteur, std::string_view aTable, std::string_view aNomIndex);
// With aIsSansNom (MySQL, AS/400 under dbExpress) "ALTER TABLE t DROP PRIMARY KEY", else
// "ALTER TABLE t DROP CONSTRAINT name".
std::string TexteSupprimerClePrimaire(bool aIsSansNom, std::string_view aTable, std::string_view aNom);

// Whether a lower-cased failure message of DROP INDEX says the index is the primary key's.
bool IsMessageClePrimaire(std::string_view aMessage);

}  // namespace vantelo
