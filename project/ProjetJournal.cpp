// The error journal of the projects: one entry per error, appended to the project's run journal
// as labelled text lines or as CSV rows under a header written once.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/Constants.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/FichierTexte.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/Systeme.h"
#include "project/ProjetList.h"

namespace vantelo {

namespace {

// Tells in which form of the journal a row appears: a text entry leaves out CSVSeul, a CSV entry
// leaves out TexteSeul, and Tous goes into both.
enum class Forme { Tous, TexteSeul, CSVSeul };

struct Rangee {
  Forme forme;
  std::string libelle;  // empty: a line of its own in text form
  std::string separateur;
  std::string valeur;
};

// One table serves both forms, so its order is that of the text lines and of the CSV columns. Of
// its 22 rows, 13 make a text entry and 16 a CSV entry. The CSV header comes from the same rows
// but is written once per file, so a changed CSV row no longer lines up with journals that already
// have their header.
std::vector<Rangee> RangeesEntree(const std::string& aMessage, const TzrProjet& aProjet) {
  // Read once, so that the date and the time of one entry come from the same instant, even around
  // midnight.
  const double maintenant = Now();
  const std::string soulignes(55, '_');
  // CSVSeul rows have a label and no value here: an error entry leaves those cells empty but keeps
  // their columns in place.
  return {
      {Forme::TexteSeul, {}, {}, {}},
      {Forme::Tous, Msg(strrs_Produit), " \t\t= ", NomProduit(GetProduitType(), GetTypeTableur())},
      {Forme::Tous, Msg(strrs_Version), " \t\t= ", TexteVersion()},
      {Forme::CSVSeul, Msg(strrs_Modele), {}, {}},
      {Forme::CSVSeul, Msg(strrs_Type), {}, {}},
      {Forme::CSVSeul, Msg(strrs_ModeInsertion), {}, {}},
      {Forme::CSVSeul, Msg(strrs_NombreDeLigne), {}, {}},
      {Forme::CSVSeul, Msg(strrs_NombreDeColonne), {}, {}},
      {Forme::Tous, Msg(strrs_Date), " \t\t\t= ", DateToStr(maintenant, *FormatMachine())},
      {Forme::TexteSeul, Msg(strrs_Heure), " \t\t= ", FormatDateTime("hh:nn:ss:zzz", maintenant, FormatFixe())},
      {Forme::CSVSeul, Msg(strrs_HeureDebut), {}, {}},
      {Forme::CSVSeul, Msg(strrs_HeureFin), {}, {}},
      {Forme::CSVSeul, Msg(strrs_Duree), {}, {}},
      {Forme::Tous, Msg(strrs_Machine), " \t\t= ", NomOrdinateur()},
      {Forme::Tous, Msg(strrs_Session), " \t\t= ", NomUtilisateurWindows()},
      {Forme::Tous, Msg(strrs_NomProjet), " \t\t= ", aProjet.NomAvecKernfold()},
      {Forme::CSVSeul, Msg(strrs_Resultat), {}, {}},
      {Forme::Tous, Msg(strrs_Message), " \t\t= ", aMessage},
      {Forme::TexteSeul, {}, {}, {}},
      {Forme::TexteSeul, {}, {}, soulignes},
      {Forme::TexteSeul, {}, {}, soulignes},
      {Forme::TexteSeul, {}, {}, {}},
  };
}

// Quotes one cell and doubles the quotes inside it: a"b gives "a""b"; with the semicolon included.
// Cells can thus be joined as they are, and a line ends with a semicolon too.
std::string CelluleCSV(const std::string& aTexte) {
  std::string cellule = "\"";
  for (char c : aTexte) {
    cellule += c;
    if (c == '"') cellule += '"';
  }
  return cellule + "\";";
}

struct Journal {
  std::unique_ptr<TEcrivainTexte> ecrivain;
  bool isEnTete = false;
};

// Opens the journal for appending; the header is due when the file is new.
Journal Ouvrir(const std::string& aChemin, bool aIsUTF8) {
  Journal journal;
  std::error_code ec;
  // Asked before the writer is made, because opening for append can create the file and the header
  // would then be missed.
  journal.isEnTete = !std::filesystem::exists(aChemin, ec);
  journal.ecrivain = std::make_unique<TEcrivainTexte>(aChemin, true, aIsUTF8);
  return journal;
}

}  // namespace

// A null aProjet means the projects marked IsETL; when none is marked, nothing is written.
void TzrProjetList::EcrireErreurDansLog(const std::string& aMessage, const TzrProjet* aProjet) {
  std::vector<const TzrProjet*> projets;
  if (aProjet) {
    projets.push_back(aProjet);
  } else {
    for (std::size_t i = 0; i < Count(); ++i)
      if (GetItem(i)->IsETL) projets.push_back(GetItem(i));
  }
  for (const TzrProjet* projet : projets) {
    const bool isCSV = projet->IsGenererJournalCSV;
    const std::string chemin = projet->FichierLog(isCSV, "");
    // Filled by either opening below, so the header flag belongs to the file actually opened,
    // usual or dated.
    Journal journal;
    try {
      journal = Ouvrir(chemin, projet->IsUnicode());
    } catch (const std::exception&) {
      // A journal held by another program: the entry goes to a dated one, saying why.
      const std::string autre = projet->FichierLog(isCSV, "_" + FormatDateTime("yyyymmdd_hhss", Now(), FormatFixe()));
      try {
        journal = Ouvrir(autre, projet->IsUnicode());
        journal.ecrivain->EcrireLigne(Msg(strrs_ImpLireFichier, chemin));
      } catch (const std::exception&) {
        if (IsProduitData()) MontrerInformation(Msg(strrs_ImpLireFichier, autre), true);
        continue;
      }
    }
    try {
      const std::vector<Rangee> rangees = RangeesEntree(aMessage, *projet);
      TEcrivainTexte& e = *journal.ecrivain;
      if (isCSV) {
        std::string enTete;
        std::string valeurs;
        // Labels and values are gathered in one pass under one filter, which keeps each value
        // below its own label.
        for (const Rangee& r : rangees) {
          if (r.forme == Forme::TexteSeul || r.libelle.empty()) continue;
          enTete += CelluleCSV(r.libelle);
          valeurs += CelluleCSV(r.valeur);
        }
        if (journal.isEnTete) e.EcrireLigne(enTete);
        e.EcrireLigne(valeurs);
      } else {
        for (const Rangee& r : rangees)
          if (r.forme != Forme::CSVSeul) e.EcrireLigne(r.libelle + r.separateur + r.valeur);
      }
      // Closed inside the try, so that an error raised on closing stays with this project.
      e.Fermer();
    } catch (const std::exception&) {
      // The entry is lost for this project; the others still get theirs.
    }
  }
}

}  // namespace vantelo
