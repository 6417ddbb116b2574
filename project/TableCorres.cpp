/*
 * Turns the text of a correspondence file into name=value pairs plus a default, and back, around a
 * cycle of load, edit and save. Charger decodes the file and hands its text to ClassLireTexte;
 * Sauver builds the text with ClassEcrireTexte, encodes it as the owning project asks and replaces
 * the file. FIsCharged links the two: until a file has been read, Sauver writes nothing. The path
 * depends on the owner and the current name, so it is worked out at each call.
 */
#include "project/TableCorres.h"

#include <filesystem>
#include <system_error>

#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/FichierTexte.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/TextEncoding.h"
#include "project/Projet.h"

namespace vantelo {

namespace {

constexpr std::string_view kValeurParDefaut = "ValeurParDefaut";

TzrProjet* ProjetDe(const TzrComponent* aTable) { return dynamic_cast<TzrProjet*>(aTable->Owner()); }

}  // namespace

TzrTableCorres::TzrTableCorres(TzrComponent* aOwner) : TzrComponent(aOwner) {}

TzrTableCorres::TzrTableCorres(TzrComponent* aOwner, TzrList* aList, const std::string& aNom)
    : TzrComponent(aOwner, aList, aNom) {}

void TzrTableCorres::SetValeurParDefaut(const std::string& aValeur) {
  if (aValeur == FValeurParDefaut) return;
  FValeurParDefaut = aValeur;
  IsModified = true;
}

std::string TzrTableCorres::Fichier() const {
  const TzrProjet* projet = ProjetDe(this);
  return (projet ? projet->CheminCorrespondance() : std::string()) + GetNom() + ".cor";
}

void TzrTableCorres::ClassLireTexte(std::string_view aTexte, StringList& aValeur, std::string& aValeurParDefaut) {
  aValeur.Clear();
  std::size_t debut = 0;
  while (debut < aTexte.size()) {
    // A line ends at CR, LF or CR LF, as the text reader splits them.
    std::size_t fin = aTexte.find_first_of("\r\n", debut);
    if (fin == std::string_view::npos) fin = aTexte.size();
    const std::string_view ligne = aTexte.substr(debut, fin - debut);
    // Steps over the separator just found: for a, TAB, b, CR LF, fin is 3 and debut becomes 5,
    // while a lone CR or LF moves it by one. At the end of the text, substr gives an empty view
    // and debut passes the size, which ends the loop.
    debut = fin + (aTexte.substr(fin, 2) == "\r\n" ? 2 : 1);

    const std::size_t tab = ligne.find('\t');
    const std::string_view nom = tab == std::string_view::npos ? std::string_view() : ligne.substr(0, tab);
    const std::string_view valeur = tab == std::string_view::npos ? ligne : ligne.substr(tab + 1);
    std::string paire(nom);
    paire += '=';
    paire += valeur;
    // An entry with an empty value is appended without a lookup, so it replaces nothing. A blank
    // line therefore becomes a pair with neither name nor value.
    if (valeur.empty()) {
      aValeur.Add(std::move(paire));
      continue;
    }
    // A later line of the same name takes the earlier one's place, its spelling included.
    const int index = aValeur.IndexOfName(nom);
    if (index >= 0)
      aValeur[static_cast<std::size_t>(index)] = std::move(paire);
    else
      aValeur.Add(std::move(paire));
  }
  aValeurParDefaut.clear();
  // Looked up once all the lines are in, so the default's line may stand anywhere in the file.
  const int index = aValeur.IndexOfName(kValeurParDefaut);
  if (index >= 0) {
    aValeurParDefaut = aValeur.ValueFromIndex(static_cast<std::size_t>(index));
    aValeur.Delete(static_cast<std::size_t>(index));
  }
}

std::string TzrTableCorres::ClassEcrireTexte(const StringList& aValeur, std::string_view aValeurParDefaut) {
  std::string texte;
  for (std::size_t i = 0; i < aValeur.Count(); ++i) {
    texte += aValeur.Names(i);
    texte += '\t';
    texte += aValeur.ValueFromIndex(i);
    texte += "\r\n";
  }
  texte += kValeurParDefaut;
  texte += '\t';
  texte += aValeurParDefaut;
  texte += "\r\n";
  return texte;
}

void TzrTableCorres::Charger() {
  Valeur.Clear();
  const std::string fichier = Fichier();
  std::error_code ec;
  if (std::filesystem::exists(fichier, ec)) {
    std::string texte;
    try {
      TLecteurTexte lecteur(fichier);
      texte = lecteur.LireTout();
    } catch (const ExceptionDetail& e) {
      throw ExceptionDetail(Msg(strrs_ImpOuvrirFichier, fichier), e.Detail().empty() ? e.Message() : e.Detail());
    }
    ClassLireTexte(texte, Valeur, FValeurParDefaut);
    // Set after reading and parsing have succeeded; an exception above leaves the flag as it was.
    FIsCharged = true;
  }
  IsModified = false;
}

void TzrTableCorres::Sauver() {
  if (!FIsCharged) return;
  const TzrProjet* projet = ProjetDe(this);
  const std::string texte = ClassEcrireTexte(Valeur, FValeurParDefaut);
  if (projet && projet->IsUnicode())
    EcrireFichierAtomique(Fichier(), "\xEF\xBB\xBF" + texte);
  else
    EcrireFichierAtomique(Fichier(), Utf8ToAnsi(texte));
  // Reached only when the write did not throw, so a failed save leaves IsModified as it was.
  IsModified = false;
}

void TzrTableCorres::Supprimer() {
  TzrProjet* projet = ProjetDe(this);
  const std::string fichier = Fichier();
  if (projet) {
    if (projet->GetIsSVN()) projet->SVNDelete(fichier);
    SupprimerFichier(fichier, projet->IsSupprimerDansCorbeille());
  }
  // Must come last, since it frees this object.
  Liberer();
}

void TzrTableCorresList::Sauver() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver();
}

}  // namespace vantelo
