// The project's languages and its 30 translatable alert and total texts: their default wording,
// their storage in the settings ini (sections "Langue" and "Traduction"), their exchange with the
// project server, and the alert texts built from them.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/TextCipher.h"
#include "project/ClientTCP.h"
#include "project/Login.h"
#include "project/Projet.h"

namespace vantelo {

namespace {

// Used as the bound of each loop over FInternationalisationArray, which must hold one text per
// value of TI18NType.
constexpr std::size_t kNombreTextes = NombreIdentifiants<TI18NType>();

// The position in the array is the enum value itself, so the order of TI18NType decides which text
// sits where.
TI18NType MotCle(std::size_t aIndex) { return static_cast<TI18NType>(aIndex); }

// Every occurrence of the ASCII pattern, without regard to case, replaced.
std::string RemplacerSansCasse(std::string aTexte, std::string_view aMotif, std::string_view aValeur) {
  // The search runs on a lowered copy while the replacements go into both strings. They must keep
  // the same length, because a position found in the copy is used in the text. The pattern must
  // not be empty: it would be found again at each turn and the loop would not end.
  const std::string motif = LowerAscii(aMotif);
  std::string minuscules = LowerAscii(aTexte);
  std::size_t position = 0;
  while ((position = minuscules.find(motif, position)) != std::string::npos) {
    aTexte.replace(position, motif.size(), aValeur);
    // Zero characters stand in for the inserted value in the copy: only its length matters there,
    // and the search resumes after it, so a value containing the pattern is not replaced again.
    // With "{Field} x" and the value "Sales", 7 characters give way to 5 and the search goes on
    // from position 5.
    minuscules.replace(position, motif.size(), std::string(aValeur.size(), '\0'));
    position += aValeur.size();
  }
  return aTexte;
}

// Blanks and control characters at both ends removed.
std::string Rogner(std::string_view aTexte) {
  // The casts to unsigned char in the two loops below matter where char is signed: bytes of
  // accented UTF-8 letters would be negative there, hence below the blank, and would be cut off. A
  // text made of blanks only gives an empty string.
  std::size_t debut = 0;
  std::size_t fin = aTexte.size();
  while (debut < fin && static_cast<unsigned char>(aTexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(aTexte[fin - 1]) <= ' ') --fin;
  return std::string(aTexte.substr(debut, fin - debut));
}

// The default text of a keyword in the active interface language.
std::string TexteParDefaut(TI18NType aMotCle) {
  // Four patterns cover the keywords: the field before the operator for filters, the value after
  // it, two values joined by a conjunction, or the field after the name of an aggregate. The
  // placeholders must be spelled as the alert methods at the end search for them, though case does
  // not matter.
  auto champ = [](TMessageKey aCle) { return "{field} " + Msg(aCle); };
  auto valeur = [](TMessageKey aCle) { return Msg(aCle) + " {value}"; };
  auto entre = [](TMessageKey aCle) { return Msg(aCle) + " {value1} " + Msg(strrs_Et) + " {value2}"; };
  auto agregat = [](TMessageKey aCle) { return Msg(aCle) + " {field}"; };
  switch (aMotCle) {
    case i18nAlerte: return agregat(strrs_Alerte);
    case i18nEgalAFiltre: return champ(strrs_EgalA);
    case i18nDifferentDeFiltre: return champ(strrs_DifferentDe);
    case i18nSuperieurAFiltre: return champ(strrs_SuperieurA);
    case i18nSuperieurOuEgalAFiltre: return champ(strrs_SuperieurOuEgalA);
    case i18nInferieurAFiltre: return champ(strrs_InferieurA);
    case i18nInferieurOuEgalAFiltre: return champ(strrs_InferieurOuEgalA);
    case i18nCommenceParFiltre: return champ(strrs_CommencePar);
    case i18nNeCommencePasParFiltre: return champ(strrs_NeCommencePasPar);
    case i18nComprisEntreFiltre: return champ(strrs_ComprisEntre);
    case i18nNonComprisEntreFiltre: return champ(strrs_NonComprisEntre);
    case i18nContientFiltre: return champ(strrs_Contient);
    case i18nNeContientPasFiltre: return champ(strrs_NeContientPas);
    case i18nFinitParFiltre: return champ(strrs_FinitPar);
    case i18nNeFinitPasParFiltre: return champ(strrs_NeFinitPasPar);
    case i18nEgalA: return valeur(strrs_EgalA);
    case i18nDifferentDe: return valeur(strrs_DifferentDe);
    case i18nSuperieurA: return valeur(strrs_SuperieurA);
    case i18nSuperieurOuEgalA: return valeur(strrs_SuperieurOuEgalA);
    case i18nInferieurA: return valeur(strrs_InferieurA);
    case i18nInferieurOuEgalA: return valeur(strrs_InferieurOuEgalA);
    case i18nComprisEntre: return entre(strrs_ComprisEntre);
    case i18nNonComprisEntre: return entre(strrs_NonComprisEntre);
    case i18nSomme: return agregat(strrs_Somme);
    case i18nMoyenne: return agregat(strrs_Moyenne);
    case i18nNombreDe: return agregat(strrs_NombreDe);
    case i18nNombreDeSsDoublon: return agregat(strrs_NombreDeSsDoublon);
    case i18nMaximum: return agregat(strrs_Maximum);
    case i18nMinimum: return agregat(strrs_Minimum);
    case i18nTotal: return agregat(strrs_Total);
  }
  // Reached only by a value outside the listed keywords, which has an empty default. A new keyword
  // needs its own case above.
  return {};
}

}  // namespace

// Only the names are set here, from the messages of the active interface language; this loop does
// not touch the translations.
void TzrProjet::InitialiserInternationalisation() {
  for (std::size_t i = 0; i < kNombreTextes; ++i) FInternationalisationArray[i]->SetNom(TexteParDefaut(MotCle(i)));
}

void TzrProjet::SetInternationalisation(TI18NType aMotCle, const TzrComponent& aValeur) {
  TzrComponent* texte = GetInternationalisation(aMotCle);
  // Copying a text onto itself would change nothing, so it stops here. Otherwise the contents are
  // copied into the project's own object, which stays in place.
  if (texte == &aValeur) return;
  texte->SetNom(aValeur.GetNom());
  texte->SetzrTraductionListCommaText(aValeur.GetzrTraductionListCommaText());
}

// With a cTCPIP login the languages come from the project server, otherwise from the settings ini.
// The server dialogue has a fixed order: command and project name out, then a status line, the
// languages and the texts back.
void TzrProjet::ChargerLangue() {
  if (FzrLogin && FzrLogin->TypeLogin() == cTCPIP) {
    TzrClientTCP& client = ClientServeur();
    client.EcrireLigne(ClassCrypter("ChargerLangue_CC", false));
    client.EcrireLigne(ClassCrypter(GetNom(), true));
    LecteurCanal& lecteur = client.Lecteur();
    const std::string brute = lecteur.LireLigne();
    // A silent server leaves the languages as they are.
    if (brute.empty()) return;
    // Tested on the raw line, before any decryption, because this answer comes in clear; 14 is the
    // length of the word compared.
    if (brute.size() >= 14 && SameTextAscii(std::string_view(brute).substr(0, 14), "MessageInconnu")) {
      // An older server: it says so, and the languages stay as they are.
      MontrerMessage(Msg(strrs_DevezMAJServer, NomServeur()), mtInformation, Boutons({mbOK}));
      // The second line of that answer is read and dropped, so that it is not taken for the reply
      // to a later request on the same channel.
      lecteur.LireLigne();
      return;
    }
    std::string mot;
    try {
      mot = ClassDecrypter(brute, false);
    } catch (const std::exception&) {
      throw ExceptionDetail(Msg(strrs_MessageInconnu, "ChargerLangue_CC"));
    }
    if (mot == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, GetNom()));
    // An empty line gives no value, and the matching part of the project stays as it is. A line
    // that cannot be decrypted raises the same error as an unreadable status line.
    auto lireDonnee = [&lecteur]() -> std::optional<std::string> {
      const std::string ligne = lecteur.LireLigne();
      if (ligne.empty()) return std::nullopt;
      try {
        return ClassDecrypter(ligne, true);
      } catch (const std::exception&) {
        throw ExceptionDetail(Msg(strrs_MessageInconnu, "ChargerLangue_CC"));
      }
    };
    // Each call takes the next line of the channel, so these two must stay in this order. The
    // second line is read even when the first was empty.
    if (auto langues = lireDonnee()) FzrLangueList->Deserialiser(this, *langues);
    if (auto textes = lireDonnee()) DeserialiserInternationalisation(*textes);
    return;
  }

  const SettingsIni ini(FichierIniIntake());
  // Emptied before reading, so the list ends up with just the languages of the ini, possibly none.
  FzrLangueList->Vider(false);
  for (const auto& [id, nom] : ini.ReadSectionValues("Langue"))
    FzrLangueList->Add(new TzrLangue(this, FzrLangueList.get(), id, nom));
  // Without languages the texts keep their translations.
  if (FzrLangueList->Count() == 0) return;
  // A text without an entry in the ini receives an empty value, which replaces the translations it
  // had.
  for (std::size_t i = 0; i < kNombreTextes; ++i)
    FInternationalisationArray[i]->SetzrTraductionListCommaText(
        ini.ReadString("Traduction", IdentifiantEnum(MotCle(i)), ""));
}

void TzrProjet::SauverLangue() {
  SettingsIni ini(FichierIniIntake());
  // Each section is erased before it is rewritten; otherwise a language removed from the list
  // would keep its old line and come back at the next load.
  ini.EraseSection("Langue");
  for (std::size_t i = 0; i < FzrLangueList->Count(); ++i) {
    const TzrLangue* langue = FzrLangueList->GetItem(i);
    ini.WriteString("Langue", langue->Id(), langue->GetNom());
  }
  // The writer quotes a value that begins and ends with a double quote once more, so that the
  // reader, which removes one pair, gives it back unchanged.
  ini.EraseSection("Traduction");
  for (std::size_t i = 0; i < kNombreTextes; ++i)
    ini.WriteString("Traduction", IdentifiantEnum(MotCle(i)),
                    FInternationalisationArray[i]->GetzrTraductionListCommaText());
  ini.UpdateFile();
}

// Texts without translations are left out to shorten the message, so the receiver must treat a
// missing name as a text without translations.
std::string TzrProjet::SerialiserInternationalisation() const {
  StringList liste;
  for (std::size_t i = 0; i < kNombreTextes; ++i) {
    const std::string traductions = FInternationalisationArray[i]->GetzrTraductionListCommaText();
    if (!traductions.empty()) liste.Add(std::string(IdentifiantEnum(MotCle(i))) + "=" + traductions);
  }
  return liste.CommaText();
}

void TzrProjet::DeserialiserInternationalisation(std::string_view aTexte) {
  StringList liste;
  liste.SetCommaText(aTexte);
  // Loops over the keywords and not over the entries received: each text is set, and an unknown
  // name in the message is ignored.
  for (std::size_t i = 0; i < kNombreTextes; ++i)
    FInternationalisationArray[i]->SetzrTraductionListCommaText(liste.Values(IdentifiantEnum(MotCle(i))));
}

std::string TzrProjet::NomAlerteI18N(const std::string& aLibelleChamp, const TzrLangue* aLangue) const {
  // Trimmed after the replacement: with an empty field label, "Alert {field}" would otherwise keep
  // its trailing blank.
  return Rogner(RemplacerSansCasse(GetInternationalisation(i18nAlerte)->GetLibelle(aLangue), "{field}", aLibelleChamp));
}

std::string TzrProjet::NomOperateurAlerteI18N(const TzrLangue* aLangue, TOperateurAlerte aOperateur,
                                              const std::string& aLibelleValeur1,
                                              const std::string& aLibelleValeur2) const {
  auto une = [&](TI18NType aMotCle) {
    return Rogner(RemplacerSansCasse(GetInternationalisation(aMotCle)->GetLibelle(aLangue), "{value}", aLibelleValeur1));
  };
  // For the two range operators. Their texts use numbered placeholders, which a search for
  // "{value}" does not find because of its closing brace.
  auto deux = [&](TI18NType aMotCle) {
    std::string texte = GetInternationalisation(aMotCle)->GetLibelle(aLangue);
    texte = RemplacerSansCasse(std::move(texte), "{value1}", aLibelleValeur1);
    return Rogner(RemplacerSansCasse(std::move(texte), "{value2}", aLibelleValeur2));
  };
  switch (aOperateur) {
    case opaEgalA: return une(i18nEgalA);
    case opaDifferentDe: return une(i18nDifferentDe);
    case opaSuperieurA: return une(i18nSuperieurA);
    case opaSuperieurOuEgalA: return une(i18nSuperieurOuEgalA);
    case opaInferieurA: return une(i18nInferieurA);
    case opaInferieurOuEgalA: return une(i18nInferieurOuEgalA);
    case opaComprisEntre: return deux(i18nComprisEntre);
    case opaNonComprisEntre: return deux(i18nNonComprisEntre);
  }
  return {};
}

}  // namespace vantelo
