// Filter trees stored in documents and comment texts: round trips of every stored form, the
// neutral date values, older documents, and malformed trees.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;

// Stores filter trees as XML and as comment text, reads them back and compares the result with the
// tree that was stored. Sauver writes a tree under a wrapper element and prints it through this
// function; Relire parses such a text and loads a second tree from it; Forme reduces a tree to a
// short string, so that two trees can be compared by shape. Printing is raw, without indentation
// or line breaks, because the tests search the text for exact element strings and compare whole
// documents.
std::string Texte(const pugi::xml_node& aNoeud) {
  std::ostringstream flux;
  aNoeud.print(flux, "", pugi::format_raw);
  return flux.str();
}

// The kinds of the children of a group: 'F' condition, 'G' group, '|' display-only.
std::string Forme(const TzrFiltreGroupe& aGroupe) {
  // Walks the children in list order and descends into a group where it stands: a condition, a
  // separator and a group holding one condition give "F|GroupeN0(F)".
  std::string forme;
  for (std::size_t i = 0; i < aGroupe.zrFiltreList()->Count(); ++i) {
    TzrFiltreGeneral* enfant = aGroupe.zrFiltreList()->GetItem(i);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      forme += groupe->GetNom() + "(" + Forme(*groupe) + ")";
    } else {
      // Whatever is neither a group nor a TzrFiltreAffiche counts as 'F', so this letter does not
      // prove that the child is a TzrFiltre.
      forme += dynamic_cast<TzrFiltreAffiche*>(enfant) ? '|' : 'F';
    }
  }
  return forme;
}

// Keeps the parsed document as a member, so the nodes Relire hands to the loader outlive that
// call.
class Persistance : public FiltreFixture {
 protected:
  // Root AND: NOM in (A, "b c"); group OR GroupeN0 negated: N between 1 and 5, D <> field D,
  // hand-written text; group GroupeN1 inside GroupeN0: attributes; a HAVING-like aggregate.
  void Construire() {
    TzrFiltreGroupe* racine = modele->zrFiltreWhere();
    // Properties are moved off their defaults (IsAvecEmpty starts false, IsToujoursAppliqued
    // true): one lost on the way would otherwise read back as the same default and go unnoticed.
    // The blank in "b c" forces quoting in the value list.
    TzrFiltre* a = Condition(nom, opEgal, {"A", "b c"});
    a->IsAvecEmpty = true;
    a->SetIsToujoursAppliqued(false);
    a->TexteRecherche = "rech";
    TzrFiltreGroupe* ou = Groupe(racine, "GroupeN0", opOu);
    ou->SetIsNot(true);
    // A negative operator and IsNot together, two separate properties that must both survive.
    TzrFiltre* entre = Condition(montant, opNonComprisEntre, {"1"}, ou);
    entre->SetValeur2("5");
    entre->SetIsNot(true);
    TzrFiltre* champ = Condition(jour, opComprisEntre, {}, ou);
    champ->SetChoix(cChamp);
    // One bound is a field of a table, the other a field of the model. They are stored
    // differently, the first with a zrTable attribute and the second with a zrModele attribute.
    champ->zrChampDest1 = jour;
    champ->zrChampDest2 = biDouble;
    TzrFiltre* main = Condition(nom, opEgal, {}, ou);
    main->IsTexteAutomatique = false;
    // The text holds "<>", quotes, a comma and brackets, so it comes back intact only if the XML
    // escaping is undone on reading.
    main->Texte = "[(C).(NOM)] <> 'x, y'";
    TzrFiltreGroupe* interne = Groupe(ou, "GroupeN1", opEt);
    TzrFiltre* attribut = Condition(biNom, opEgal, {}, interne);
    attribut->SetChoix(cAttribut);
    attribut->Attribut1().Add("REGION");
    attribut->Attribut1().Add("PAYS");
    attribut->SetAttribut2("LOGIN");
    attribut->SetIsActif(false);
    TzrFiltre* somme = Condition(biDouble, opSuperieurEgal, {"10,5"});
    somme->SetAgregation(aSomme);
    racine->MAJ(true);
  }

  std::string Sauver(TzrFiltreGroupe& aRacine) {
    // The wrapper TzrModele stands above the container the tree writes for itself. Relire relies
    // on these two levels.
    pugi::xml_document document;
    aRacine.Sauver(document.append_child("TzrModele"));
    return Texte(document.first_child());
  }

  // The tree of aTexte's container read back into a fresh owner of the model.
  TzrFiltreGroupe* Relire(const std::string& aTexte, std::vector<std::string>* aErreurs = nullptr) {
    // Loading replaces the previous content of the document, so nodes taken from an earlier call
    // must not be used any more.
    document.load_string(aTexte.c_str());
    TGererErreurChargement gerer;
    // The handler collects messages in the order they are reported. Without aErreurs it stays
    // default-constructed.
    if (aErreurs) gerer = [aErreurs](TzrComponent*, const std::string& aMessage) { aErreurs->push_back(aMessage); };
    // The first first_child is the wrapper, whatever its name ("TzrModele" or "M"); the second is
    // the container element the loader expects.
    return TzrFiltreList::ClassCharger(modele, document.first_child().first_child(), gerer);
  }

  pugi::xml_document document;
};

TEST_F(Persistance, DocumentRoundTripKeepsEveryPropertyAndThePreOrder) {
  Construire();
  const std::string avant = Sauver(*modele->zrFiltreWhere());
  EXPECT_NE(avant.find("<TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"><GroupeParent/>"), std::string::npos) << avant;
  EXPECT_NE(avant.find("<IsToujoursAppliqued>0</IsToujoursAppliqued>"), std::string::npos);
  EXPECT_NE(avant.find("<zrChampDest1 zrTable=\"C\">D</zrChampDest1>"), std::string::npos);
  EXPECT_NE(avant.find("<zrChampDest2 zrModele=\"Base/Ventes\">DOUBLE</zrChampDest2>"), std::string::npos);
  // Separators are not stored, yet the reloaded tree has them again: the shapes compared below
  // include each '|'.
  EXPECT_EQ(avant.find("TzrFiltreAffiche"), std::string::npos);

  TzrFiltreGroupe* relu = Relire(avant);
  EXPECT_EQ(Forme(*relu), Forme(*modele->zrFiltreWhere()));
  // The literal fixes the shape itself; the comparison above would also pass if both trees were
  // wrong in the same way.
  EXPECT_EQ(Forme(*relu), "F|GroupeN0(F|F|F|GroupeN1(F))|F");
  // Written again, the tree gives the same document (a HAVING root in name only).
  std::string apres = Sauver(*relu);
  // The container's name occurs in its opening and closing tags. The first replace takes the
  // opening one, and rfind then finds the closing one.
  const std::string having = "TzrFiltreHaving";
  apres.replace(apres.find(having), having.size(), "TzrFiltreList");
  apres.replace(apres.rfind(having), having.size(), "TzrFiltreList");
  EXPECT_EQ(apres, avant);

  auto* a = dynamic_cast<TzrFiltre*>(relu->zrFiltreList()->GetItem(0));
  ASSERT_NE(a, nullptr);
  // Compares pointers: the stored table and field names must lead back to the model's own field
  // object, not to an equal one.
  EXPECT_EQ(a->zrChamp(), nom);
  EXPECT_TRUE(a->IsAvecEmpty);
  EXPECT_FALSE(a->IsToujoursAppliqued());
  EXPECT_EQ(a->Valeur1().CommaText(), "A,\"b c\"");
}

TEST_F(Persistance, EmptyRootAndEmptyContainer) {
  const std::string texte = Sauver(*modele->zrFiltreWhere());
  // Fixes the whole text of an untouched root: empty parent, not negated, joined by opEt, and no
  // condition elements.
  EXPECT_EQ(texte,
            "<TzrModele><TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"><GroupeParent/><IsNot>False</IsNot>"
            "<OperateurLogique>opEt</OperateurLogique></TzrFiltreGroupe></TzrFiltreList></TzrModele>");
  TzrFiltreGroupe* racine = Relire(texte);
  EXPECT_EQ(racine->GetNom(), "Racine");
  EXPECT_EQ(racine->zrFiltreList()->Count(), 0u);
  // A container without any node still yields a usable root with the default name and no parent.
  // This differs from a container whose first node is a condition, which is refused.
  TzrFiltreGroupe* vide = Relire("<M><TzrFiltreHaving/></M>");
  EXPECT_EQ(vide->GetNom(), "Racine");
  EXPECT_EQ(vide->zrGroupeParent(), nullptr);
}

TEST_F(Persistance, DatesReadBackUnderOtherRegionalSettings) {
  // The list mixes a date with a marker, so that conversion must be decided value by value.
  TzrFiltre* filtre = Condition(instant, opComprisEntre, {"05/03/2017 14:30:00", "{date}"});
  filtre->SetValeur2("06/03/2017");
  const std::string texte = Sauver(*modele->zrFiltreWhere());
  // The neutral form is a day number with the time as a fraction: 05/03/2017 is day 42799, and
  // 14:30 is 14.5 / 24 = 0.6041666667. It has a decimal comma, hence the quotes inside the
  // comma-separated list. The marker is kept as it is.
  EXPECT_NE(texte.find("<Valeur1Bis>\"42799,6041666667\",{date}</Valeur1Bis>"), std::string::npos) << texte;
  // No time part gives a whole number, which needs no quotes.
  EXPECT_NE(texte.find("<Valeur2Bis>42800</Valeur2Bis>"), std::string::npos) << texte;

  FormatSettings anglais = testing::ReglagesFrancais();
  anglais.ShortDateFormat = "mm/dd/yyyy";
  anglais.DecimalSeparator = ".";
  // Must come after Sauver and before Relire: the text is written under day-first settings and
  // read under month-first ones with a decimal point.
  SetFormatMachine(anglais);
  auto* relu = dynamic_cast<TzrFiltre*>(Relire(texte)->zrFiltreList()->GetItem(0));
  ASSERT_NE(relu, nullptr);
  // The same instant, now spelled month first. Had the displayed text been read instead of the
  // neutral form, 5 March would have become 3 May.
  EXPECT_EQ(relu->Valeur1().CommaText(), "\"03/05/2017 14:30:00\",{date}");
  EXPECT_EQ(relu->Valeur2(), "03/06/2017");

  // A document written before the neutral form existed, and one whose neutral form is damaged.
  for (const char* bis : {"", "<Valeur1Bis>abc</Valeur1Bis>"}) {
    const std::string ancien = std::string("<M><TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/>") +
                               "<TzrFiltre><GroupeParent>Racine</GroupeParent><zrTable>C</zrTable><zrChamp>DT</zrChamp>"
                               "<Valeur1>01/02/2003</Valeur1>" +
                               bis + "</TzrFiltre></TzrFiltreList></M>";
    auto* filtreAncien = dynamic_cast<TzrFiltre*>(Relire(ancien)->zrFiltreList()->GetItem(0));
    ASSERT_NE(filtreAncien, nullptr);
    // With the neutral form absent or unreadable ("abc"), Valeur1 is taken over character by
    // character: the machine is still month first here, and the text is not reordered.
    EXPECT_EQ(filtreAncien->Valeur1().CommaText(), "01/02/2003") << bis;
  }
}

TEST_F(Persistance, OlderAndSparseElements) {
  // The older group gives its name in a child element Nom instead of an attribute, and the first
  // condition uses the operator name opRessembleA.
  const std::string texte =
      "<M><TzrFiltreList><TzrFiltreGroupe><Nom>Racine</Nom><OperateurLogique>opOu</OperateurLogique>"
      "</TzrFiltreGroupe>"
      "<TzrFiltre><GroupeParent>Racine</GroupeParent><zrTable>C</zrTable><zrChamp>NOM</zrChamp>"
      "<Operateur>opRessembleA</Operateur><Valeur1>x</Valeur1><IsToujoursAppliqued>0</IsToujoursAppliqued></TzrFiltre>"
      "<TzrFiltre><GroupeParent>Racine</GroupeParent><IsActif>False</IsActif><Operateur>opSuperieur</Operateur>"
      "</TzrFiltre></TzrFiltreList></M>";
  TzrFiltreGroupe* racine = Relire(texte);
  EXPECT_EQ(racine->OperateurLogique(), opOu);
  auto* ancien = dynamic_cast<TzrFiltre*>(racine->zrFiltreList()->GetItem(0));
  ASSERT_NE(ancien, nullptr);
  EXPECT_EQ(ancien->Operateur(), opContient);
  EXPECT_FALSE(ancien->IsToujoursAppliqued());
  // The old operator name is accepted on reading only; saving again writes the current name, so a
  // document changes its spelling once it is stored.
  EXPECT_NE(Sauver(*racine).find("<Operateur>opContient</Operateur>"), std::string::npos);
  // Without table and field nothing else is read: every default stays.
  auto* vide = dynamic_cast<TzrFiltre*>(racine->zrFiltreList()->GetItem(2));
  // Index 2, because a separator sits at index 1 between the two conditions.
  ASSERT_NE(vide, nullptr);
  // IsActif is still taken from the element, whereas its opSuperieur is ignored and the operator
  // stays opEgal.
  EXPECT_FALSE(vide->GetIsActif());
  EXPECT_EQ(vide->Operateur(), opEgal);
  EXPECT_EQ(vide->zrChamp(), nullptr);
}

TEST_F(Persistance, MalformedTreesAreReportedOrRefused) {
  const std::string debut = "<M><TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/>";
  const std::string fin = "</TzrFiltreList></M>";
  // Builds a condition on C.NOM. aSuite is placed after the field, so a faulty property comes when
  // parent, table and field have already been given correctly.
  const auto condition = [](const std::string& aParent, const std::string& aSuite = {}) {
    return "<TzrFiltre><GroupeParent>" + aParent + "</GroupeParent><zrTable>C</zrTable><zrChamp>NOM</zrChamp>" +
           aSuite + "</TzrFiltre>";
  };

  // Unknown parents and a group naming itself are reported, left out; the rest loads.
  std::vector<std::string> erreurs;
  // Only the first of the five nodes has a valid parent. The group Boucle cannot be its own
  // parent, and since it is left out, the condition placed under it fails with the same message.
  // An empty parent name gets a different message.
  TzrFiltreGroupe* racine =
      Relire(debut + condition("Racine") + condition("Absent") +
                 "<TzrFiltreGroupe Nom=\"Boucle\"><GroupeParent>Boucle</GroupeParent></TzrFiltreGroupe>" +
                 condition("Boucle") + condition("") + fin,
             &erreurs);
  EXPECT_EQ(Forme(*racine), "F");
  // Four reports in document order. Boucle appears twice: once for the group, once for the
  // condition that names it.
  EXPECT_EQ(erreurs, (std::vector<std::string>{
                         Msg(strrs_FiltreIntrouvable, "Absent"), Msg(strrs_FiltreIntrouvable, "Boucle"),
                         Msg(strrs_FiltreIntrouvable, "Boucle"), Msg(strrs_ErrFiltreGroupeParentNonDefini)}));

  // A container whose first node is no group is no tree: it throws, and nothing read stays
  // behind (the sanitizer checks).
  try {
    // The container opens directly with a condition, so there is no root to attach anything to.
    Relire("<M><TzrFiltreList>" + condition("") + fin);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErrFiltreGroupeParentNonDefini));
  }

  // A node that does not read is reported and stays at its place, unreadable, and its element is
  // written back as it was read: a condition dropped from an AND group would let more rows in.
  struct Cas {
    // The element serves twice: as the input, and as the exact text looked for after saving. It
    // must therefore be written without blanks between tags, as the raw printing does.
    std::string element, erreur;
  };
  // One fault for each way a node can fail here: unknown operator, choice type, table, field and
  // element name.
  for (const Cas& c : std::vector<Cas>{
           {condition("Racine", "<Operateur>opInconnu</Operateur>"),
            Msg(strrs_IdentifiantEnumInconnu, "opInconnu", "TFiltreOperateurType")},
           {condition("Racine", "<ChoixType>cRien</ChoixType>"), Msg(strrs_IdentifiantEnumInconnu, "cRien", "TChoixType")},
           {"<TzrFiltre><GroupeParent>Racine</GroupeParent><zrTable>Z</zrTable></TzrFiltre>",
            Msg(strrs_TableIntrouvableDsModele, "Z", "Base/Ventes")},
           {"<TzrFiltre><GroupeParent>Racine</GroupeParent><zrChamp>ABSENT</zrChamp></TzrFiltre>",
            Msg(strrs_ChpIntrouvableDansModele, "ABSENT", "Base/Ventes")},
           {"<TzrFiltreInconnu><GroupeParent>Racine</GroupeParent><Poids>3</Poids></TzrFiltreInconnu>",
            Msg(strrs_FiltreIntrouvable, "TzrFiltreInconnu")},
       }) {
    std::vector<std::string> messages;
    // The faulty element comes before a good condition, which shows that loading goes on after the
    // failure. The two end up at indexes 0 and 2.
    TzrFiltreGroupe* lu = Relire(debut + c.element + condition("Racine") + fin, &messages);
    // The handler receives the cause wrapped in strrs_FiltreIllisible, while ErreurChargement
    // below gives the bare cause.
    EXPECT_EQ(messages, std::vector<std::string>{Msg(strrs_FiltreIllisible, c.erreur)}) << c.element;
    ASSERT_EQ(lu->zrFiltreList()->Count(), 3u) << c.element;  // the two conditions and their separator
    const TzrFiltreGeneral* illisible = lu->zrFiltreList()->GetItem(0);
    EXPECT_TRUE(illisible->IsIllisible());
    EXPECT_EQ(illisible->ErreurChargement(), c.erreur);
    EXPECT_EQ(lu->PremierIllisible(), illisible);
    EXPECT_FALSE(lu->zrFiltreList()->GetItem(2)->IsIllisible());
    EXPECT_NE(Sauver(*lu).find(c.element), std::string::npos) << Sauver(*lu);
    // One unreadable node is enough to make the whole tree refuse to write SQL or a comment,
    // although its other condition is sound.
    EXPECT_THROW(lu->SQL(nullptr, false, 1, false, nullptr, false), ExceptionDetail);
    EXPECT_THROW(lu->RacineCommentaire(), ExceptionDetail);
    // A copy stands for the same element.
    TzrFiltreGeneral* copie = lu->Clone(modele);
    EXPECT_EQ(Sauver(*dynamic_cast<TzrFiltreGroupe*>(copie)), Sauver(*lu));
    // The copy and the original are separate trees, and each is released by its own call.
    copie->Liberer();
    lu->Liberer();
  }
}

// ---------------------------------------------------------------------------------------------
// Comment texts

TEST_F(Persistance, CommentOfEachChoiceHoldsItsOwnKeys) {
  TzrFiltre* zone = Condition(biNom, opEgal, {"A"});
  zone->SetChoix(cZone);
  // Fixes the keys and their order. Booleans are written -1 for true and 0 for false, and with
  // cZone the value "A" given at creation does not appear.
  EXPECT_EQ(zone->Commentaire(),
            "TzrFiltre,GroupeParent=Racine,IsNot=0,IsActif=-1,zrChamp=" + biNom->GetNomSQL() +
                ",Agregation=aAucune,Operateur=opEgal,IsAvecEmpty=0,IsTenirComptePrecedent=-1,ChoixType=cZone");
  zone->SetChoix(cAttribut);
  zone->Attribut1().Add("REGION");
  zone->SetAttribut2("PAYS");
  const std::string attribut = zone->Commentaire();
  EXPECT_NE(attribut.find("Attribut1=REGION,Attribut2=PAYS"), std::string::npos);
  // The choice decides which keys are written: an attribute condition has Attribut1 and Attribut2
  // but no value key.
  EXPECT_EQ(attribut.find("Valeur1"), std::string::npos);

  // Always applied is the default; only False is written, so older texts read as before.
  EXPECT_EQ(attribut.find("IsToujoursAppliqued"), std::string::npos);
  zone->SetIsToujoursAppliqued(false);
  EXPECT_NE(zone->Commentaire().find("IsToujoursAppliqued=0"), std::string::npos);
}

TEST_F(Persistance, TreeCommentRoundTrip) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  // The values are chosen for the escaping: one holds the character "*", the other a blank.
  TzrFiltre* a = Condition(biNom, opNeContientPas, {"x*y", "a b"});
  a->SetIsToujoursAppliqued(false);
  a->IsAvecEmpty = true;
  TzrFiltreGroupe* ou = Groupe(racine, "GroupeN0", opOu);
  ou->SetIsNot(true);
  TzrFiltre* champ = Condition(biDouble, opComprisEntre, {}, ou);
  champ->SetChoix(cChamp);
  champ->zrChampDest1 = biDouble;
  champ->zrChampDest2 = biNom;
  TzrFiltre* main = Condition(biNom, opEgal, {}, ou);
  main->IsTexteAutomatique = false;
  // The commas and quotes here clash with the comma-separated keys of a line, so the text must be
  // quoted to stay one item.
  main->Texte = "[NOM] = 'a,b'";
  main->SetAgregation(aNombreDe);
  racine->MAJ(true);

  const std::string texte = racine->RacineCommentaire();
  // One line per node without a final line break: root, condition, group and the group's two
  // conditions make five lines and four breaks. Separators get no line.
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 4);
  EXPECT_NE(texte.find("*TzrFiltre,"), std::string::npos);  // a line with blanks or "*" is quoted
  // A "*" inside a value is doubled, which keeps it apart from the "*" used for quoting.
  EXPECT_NE(texte.find("x**y"), std::string::npos);

  TzrFiltreGroupe* relu = TzrFiltreList::ClassChargerCommentaire(modele, modele, texte);
  EXPECT_EQ(Forme(*relu), "F|GroupeN0(F|F)");
  // Writing the reloaded tree must give the same text, so the properties the comment holds are
  // covered without checking them one by one.
  EXPECT_EQ(relu->RacineCommentaire(), texte);
  auto* aRelu = dynamic_cast<TzrFiltre*>(relu->zrFiltreList()->GetItem(0));
  ASSERT_NE(aRelu, nullptr);
  EXPECT_FALSE(aRelu->IsToujoursAppliqued());
  EXPECT_EQ(aRelu->Valeur1().CommaText(), a->Valeur1().CommaText());

  // A comment without "IsNot", or naming an unknown field, is refused.
  EXPECT_THROW(TzrFiltreList::ClassChargerCommentaire(modele, modele, "TzrFiltreGroupe,Nom=Racine"), ExceptionDetail);
  // The root line is complete here, so the refusal can come only from the unknown field X on the
  // second line.
  EXPECT_THROW(
      TzrFiltreList::ClassChargerCommentaire(
          modele, modele, "TzrFiltreGroupe,Nom=Racine,IsNot=0\nTzrFiltre,GroupeParent=Racine,IsNot=0,zrChamp=X"),
      ExceptionDetail);
}

TEST_F(Persistance, DateValuesInCommentsUseTheNeutralForm) {
  // This condition is created outside any group, so the test releases it itself at the end.
  auto* filtre = new TzrFiltre(modele);
  filtre->ChangerChampSansModifierModele(instant);
  filtre->Valeur1().Add("05/03/2017 12:00:00");
  filtre->SetOperateur(opComprisEntre);
  filtre->SetValeur2("{ETLDate}");
  const std::string texte = filtre->Commentaire();
  // Noon is half a day, hence 42799,5. The decimal comma makes the value list quote the number,
  // and the enclosing line quotes the whole item and doubles those inner quotes.
  EXPECT_NE(texte.find("\"Valeur1Bis=\"\"42799,5\"\"\""), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Valeur2Bis"), std::string::npos);  // markers are not converted

  FormatSettings anglais = testing::ReglagesFrancais();
  anglais.ShortDateFormat = "mm/dd/yyyy";
  // Only the date order changes; the condition below must read the neutral form and spell 5 March
  // the new way.
  SetFormatMachine(anglais);
  TzrFiltre relu(modele);
  relu.ChangerChampSansModifierModele(instant);
  relu.ChargerViaCommentaire(modele, texte);
  EXPECT_EQ(relu.Valeur1().CommaText(), "\"03/05/2017 12:00:00\"");
  EXPECT_EQ(relu.Valeur2(), "{ETLDate}");
  EXPECT_EQ(relu.Operateur(), opComprisEntre);
  filtre->Liberer();
}

}  // namespace
}  // namespace vantelo
