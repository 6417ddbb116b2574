#include "intake/ChargeurDW.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FichierTexte.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/TextHelpers.h"
#include "connectivity/backends/BackendSupport.h"
#include "model/file/ModeleFichier.h"
#include "model/filter/Filtre.h"
#include "model/formula/FormuleContexte.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDDL.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo {

using backends::Engine;
using backends::Value;

// ---------------------------------------------------------------------------------------------
// Statement texts

std::string GenererTexteInsert(const std::string& aTable, std::size_t aNbChamp) {
  std::string texte = "INSERT INTO " + aTable + " VALUES (";
  for (std::size_t i = 0; i < aNbChamp; ++i) texte += ":p" + std::to_string(i) + ", ";
  if (aNbChamp) texte.resize(texte.size() - 2);
  texte += ")";
  MontrerInformation(texte, false);
  return texte;
}

std::string GenererTexteUpdate(const std::string& aTable, const std::vector<std::string>& aColonnes,
                               std::size_t aIndexCle) {
  std::string texte = "UPDATE " + aTable + " SET ";
  for (std::size_t i = 0; i < aColonnes.size(); ++i) texte += aColonnes[i] + "=:p" + std::to_string(i) + ", ";
  if (!aColonnes.empty()) texte.resize(texte.size() - 2);
  const std::string cle = aIndexCle < aColonnes.size() ? aColonnes[aIndexCle] : std::string();
  texte += " WHERE " + cle + "=:p" + std::to_string(aIndexCle);
  MontrerInformation(texte, false);
  return texte;
}

std::string GenererTexteDelete(const std::string& aTable, const std::string& aColonneCle) {
  std::string texte = "DELETE FROM " + aTable + " WHERE " + aColonneCle + "=:p0";
  MontrerInformation(texte, false);
  return texte;
}

std::string ParametresPositionnels(std::string_view aTexte, std::vector<std::size_t>& aOrdre) {
  aOrdre.clear();
  std::string resultat;
  resultat.reserve(aTexte.size());
  char quote = 0;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (quote) {
      if (c == quote) quote = 0;
      resultat += c;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      resultat += c;
      continue;
    }
    if (c == ':' && i + 2 < aTexte.size() + 1 && i + 1 < aTexte.size() && aTexte[i + 1] == 'p' && i + 2 < aTexte.size() &&
        std::isdigit(static_cast<unsigned char>(aTexte[i + 2]))) {
      std::size_t j = i + 2;
      std::size_t n = 0;
      while (j < aTexte.size() && std::isdigit(static_cast<unsigned char>(aTexte[j])))
        n = n * 10 + static_cast<std::size_t>(aTexte[j++] - '0');
      aOrdre.push_back(n);
      resultat += '?';
      i = j - 1;
      continue;
    }
    resultat += c;
  }
  return resultat;
}

TTexteMultiligne::TTexteMultiligne(std::string aTable, bool aIsUnion, std::string aFrom)
    : FTable(std::move(aTable)), FIsUnion(aIsUnion), FFrom(std::move(aFrom)) {}

void TTexteMultiligne::AjouterLigne(const std::vector<std::string>& aLitteraux) {
  if (FNbLigne == 0) {
    FTexte = "INSERT INTO " + FTable;
    if (!FIsUnion) FTexte += " VALUES";
  } else {
    FTexte += FIsUnion ? "UNION ALL " : ", ";
  }
  FTexte += FIsUnion ? " SELECT " : " ( ";
  for (std::size_t i = 0; i < aLitteraux.size(); ++i) {
    if (i) FTexte += ", ";
    FTexte += aLitteraux[i];
  }
  FTexte += FIsUnion ? FFrom : std::string(" )");
  ++FNbLigne;
}

std::string TTexteMultiligne::Terminer() {
  std::string texte = std::move(FTexte);
  FTexte.clear();
  FNbLigne = 0;
  return texte;
}

// ---------------------------------------------------------------------------------------------
// Key order

namespace {

bool IsNombre(const Value& v) { return v.IsInteger() || v.IsDouble(); }

double Serial(const Value& v) {
  if (v.IsDateTime()) return std::get<backends::DateTime>(v.Data()).serial;
  if (v.IsText()) return backends::ParseIsoDateTime(v.AsText()).value_or(0);
  return v.AsDouble();
}

}  // namespace

int ComparerValeurCle(const Value& a, const Value& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
  if (a.IsText() && b.IsText()) {
    const int c = a.AsText().compare(b.AsText());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (a.IsDateTime() || b.IsDateTime()) {
    const double x = Serial(a), y = Serial(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (IsNombre(a) && IsNombre(b) && a.IsInteger() && b.IsInteger()) {
    const auto x = a.AsInteger(), y = b.AsInteger();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const double x = a.AsDouble(), y = b.AsDouble();
  return x < y ? -1 : (x > y ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// One model's load

namespace {

// A warehouse column: the field, and where a plain source column gives its value typed.
struct TColonneDW {
  TzrChampBI* Champ = nullptr;
  std::string NomSQL;
  TChampType Type = ftzrTexte;
  int Taille = 0;
  int Source = -1;
};

// A row ready to be written, with its number in the source.
struct TLigneDW {
  std::vector<Value> Valeurs;
  std::int32_t NoLigne = 0;
};

enum class TAction { Insert, Update, Delete };

// A source row as the engine gave it, each value typed by its column; a value the engine could
// not convert is null here and its failure kept, to be raised where the value is used.
struct TLigneBrute {
  std::vector<Value> Valeurs;
  std::vector<std::pair<std::size_t, std::string>> Erreurs;

  const Value& Valeur(std::size_t aIndex) const {
    for (const auto& [index, message] : Erreurs)
      if (index == aIndex) throw std::runtime_error(message);
    return Valeurs[aIndex];
  }
  bool IsNull(std::size_t aIndex) const { return Valeurs[aIndex].IsNull() && !IsErreur(aIndex); }
  bool IsErreur(std::size_t aIndex) const {
    for (const auto& erreur : Erreurs)
      if (erreur.first == aIndex) return true;
    return false;
  }
};

// Reads the rows of a query on a thread of its own, ahead of the writer, so that the engine's
// fetch and the warehouse's send overlap; the rows read ahead absorb the writer's pauses (the
// end of a bulk send waits for the server). The read-ahead is bounded by an estimate of the
// bytes the rows took on the wire, so a source still holds what the writer has not reached. The
// connection read is used by this thread only until the reader is destroyed. A fetch failure
// reaches the caller after the rows read before it, as it would have without the thread.
class TLecteurAvance {
 public:
  // aLire fills the current row (false: no row any more); aAvancer moves to the next one.
  TLecteurAvance(std::function<bool(TLigneBrute&)> aLire, std::function<void()> aAvancer)
      : FLire(std::move(aLire)), FAvancer(std::move(aAvancer)) {
    FThread = std::thread([this] { Lire(); });
  }
  TLecteurAvance(const TLecteurAvance&) = delete;
  TLecteurAvance& operator=(const TLecteurAvance&) = delete;
  ~TLecteurAvance() {
    {
      std::lock_guard verrou(FMutex);
      FIsArret = true;
    }
    FCondition.notify_all();
    FThread.join();
  }

  // The next row (valid until the next call), or nullptr after the last; rethrows the fetch's
  // failure in its place.
  const TLigneBrute* Suivante() {
    if (FCourant && FPosition < FCourant->Nombre) return &FCourant->Lignes[FPosition++];
    std::unique_lock verrou(FMutex);
    if (FCourant) {
      const bool fin = FCourant->IsFin;
      std::exception_ptr erreur = FCourant->Erreur;
      FCourant->Erreur = nullptr;
      FOctetsEnAvance -= FCourant->Octets;
      FLibres.push_back(FCourant);
      FCourant = nullptr;
      FCondition.notify_all();
      if (erreur) std::rethrow_exception(erreur);
      if (fin) return nullptr;
    }
    FCondition.wait(verrou, [this] { return !FPrets.empty(); });
    FCourant = FPrets.front();
    FPrets.pop_front();
    FPosition = 0;
    verrou.unlock();
    return Suivante();
  }

 private:
  static constexpr std::size_t kLignesParBloc = 1000;
  static constexpr std::size_t kBlocsMax = 64;
  static constexpr std::size_t kOctetsEnAvance = 2 << 20;
  struct Bloc {
    std::vector<TLigneBrute> Lignes = std::vector<TLigneBrute>(kLignesParBloc);
    std::size_t Nombre = 0;
    std::size_t Octets = 0;
    bool IsFin = false;
    std::exception_ptr Erreur;
  };

  static std::size_t Octets(const TLigneBrute& aLigne) {
    std::size_t n = 0;
    for (const Value& v : aLigne.Valeurs) {
      n += 8;
      if (const auto* texte = std::get_if<std::string>(&v.Data())) n += texte->size();
      else if (const auto* blob = std::get_if<backends::Blob>(&v.Data())) n += blob->bytes.size();
    }
    return n;
  }

  void Lire() {
    for (;;) {
      Bloc* bloc = nullptr;
      {
        std::unique_lock verrou(FMutex);
        FCondition.wait(verrou, [this] {
          return FIsArret ||
                 (FOctetsEnAvance < kOctetsEnAvance && (!FLibres.empty() || FBlocs.size() < kBlocsMax));
        });
        if (FIsArret) return;
        if (FLibres.empty()) {
          FBlocs.push_back(std::make_unique<Bloc>());
          FLibres.push_back(FBlocs.back().get());
        }
        bloc = FLibres.front();
        FLibres.pop_front();
      }
      bloc->Nombre = 0;
      bloc->Octets = 0;
      bloc->IsFin = false;
      try {
        // A stop is seen within the block: a slow source does not hold the writer's stop up.
        while (bloc->Nombre < kLignesParBloc && !FIsArret) {
          TLigneBrute& ligne = bloc->Lignes[bloc->Nombre];
          if (!FLire(ligne)) {
            bloc->IsFin = true;
            break;
          }
          ++bloc->Nombre;
          bloc->Octets += Octets(ligne);
          FAvancer();
        }
      } catch (...) {
        bloc->Erreur = std::current_exception();
        bloc->IsFin = true;
      }
      const bool fin = bloc->IsFin;
      {
        std::lock_guard verrou(FMutex);
        FOctetsEnAvance += bloc->Octets;
        FPrets.push_back(bloc);
      }
      FCondition.notify_all();
      if (fin) return;
    }
  }

  std::function<bool(TLigneBrute&)> FLire;
  std::function<void()> FAvancer;
  std::vector<std::unique_ptr<Bloc>> FBlocs;
  std::mutex FMutex;
  std::condition_variable FCondition;
  std::deque<Bloc*> FLibres;
  std::deque<Bloc*> FPrets;
  std::size_t FOctetsEnAvance = 0;
  std::atomic<bool> FIsArret = false;
  Bloc* FCourant = nullptr;
  std::size_t FPosition = 0;
  std::thread FThread;
};

// The current row of a dataset, every column read; each failure kept with its column.
bool LireLigneDataSet(TDataSet& aDataSet, TLigneBrute& aLigne) {
  if (aDataSet.Eof()) return false;
  const std::size_t n = aDataSet.FieldCount();
  aLigne.Valeurs.resize(n);
  aLigne.Erreurs.clear();
  for (std::size_t i = 0; i < n; ++i) {
    try {
      aLigne.Valeurs[i] = aDataSet.Value(i);
    } catch (const std::exception& e) {
      aLigne.Valeurs[i] = Value();
      aLigne.Erreurs.emplace_back(i, e.what());
    }
  }
  return true;
}

// A row as bytes: its number, its value count, then each value's kind and payload.
void SerialiserLigne(std::string& aOctets, const TLigneDW& aLigne) {
  const auto entier = [&](std::uint64_t n, int aTaille) {
    char octets[8];
    for (int i = 0; i < aTaille; ++i) octets[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    aOctets.append(octets, static_cast<std::size_t>(aTaille));
  };
  const auto reel = [&](double d) {
    std::uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    entier(n, 8);
  };
  const auto texte = [&](const std::string& t) {
    entier(t.size(), 4);
    aOctets += t;
  };
  entier(static_cast<std::uint32_t>(aLigne.NoLigne), 4);
  entier(aLigne.Valeurs.size(), 4);
  for (const Value& v : aLigne.Valeurs) {
    const auto& d = v.Data();
    aOctets += static_cast<char>(d.index());
    switch (d.index()) {
      case 1: entier(static_cast<std::uint64_t>(std::get<std::int64_t>(d)), 8); break;
      case 2: reel(std::get<double>(d)); break;
      case 3: texte(std::get<std::string>(d)); break;
      case 4: reel(std::get<backends::DateTime>(d).serial); break;
      case 5: texte(std::get<backends::Blob>(d).bytes); break;
      default: break;
    }
  }
}

// The row SerialiserLigne wrote, its bytes taken from aLire(destination, count), which throws
// when they run out.
template <class TLire>
void DeserialiserLigne(TLire&& aLire, TLigneDW& aLigne) {
  const auto entier = [&](int aTaille) {
    unsigned char octets[8] = {};
    aLire(octets, static_cast<std::size_t>(aTaille));
    std::uint64_t n = 0;
    for (int i = aTaille - 1; i >= 0; --i) n = (n << 8) | octets[i];
    return n;
  };
  const auto reel = [&] {
    const std::uint64_t n = entier(8);
    double d;
    std::memcpy(&d, &n, sizeof d);
    return d;
  };
  const auto texte = [&] {
    std::string t(entier(4), '\0');
    if (!t.empty()) aLire(t.data(), t.size());
    return t;
  };
  aLigne.NoLigne = static_cast<std::int32_t>(entier(4));
  aLigne.Valeurs.resize(entier(4));
  for (Value& v : aLigne.Valeurs) {
    unsigned char type = 0;
    aLire(&type, 1);
    switch (type) {
      case 1: v = Value(static_cast<std::int64_t>(entier(8))); break;
      case 2: v = Value(reel()); break;
      case 3: v = Value(texte()); break;
      case 4: v = Value(backends::DateTime{reel()}); break;
      case 5: v = Value(backends::Blob{texte()}); break;
      default: v = Value(); break;
    }
  }
}

// The rows of one side of the merge in key order. Rows beyond what memory may hold go to sorted
// runs in temporary files (gone with the process, even a killed one), merged again when read.
// Equal keys keep their arrival order.
//
// In memory, the rows are kept packed one after the other in their arrival order, in the form
// the runs' files have, beside a copy of each key; the key order is an order of places. A row is
// unpacked only when it is read. Kept as a million small blocks each, rows that came out of
// order would lie scattered: read in key order, each would wait on memory several times, and
// give its blocks back to the allocator just as scattered.
class TFluxTrie {
 public:
  TFluxTrie(std::size_t aIndexCle, std::size_t aLignesEnMemoire)
      : FIndexCle(aIndexCle), FLignesEnMemoire(std::max<std::size_t>(aLignesEnMemoire, 1)) {}
  TFluxTrie(const TFluxTrie&) = delete;
  TFluxTrie& operator=(const TFluxTrie&) = delete;
  ~TFluxTrie() {
    for (Serie& serie : FSeries)
      if (serie.fichier) std::fclose(serie.fichier);
  }

  void Ajouter(TLigneDW aLigne) {
    // Whether the rows come in key order, and then whether two follow with the same key, is seen
    // as they come, while the reader waits on its source: the common ordered stream then needs
    // no pass of its own before the merge.
    Value& cle = aLigne.Valeurs[FIndexCle];
    if (FIsEnOrdre && !FCles.empty()) {
      if (!FSeries.empty()) {
        FIsEnOrdre = false;
      } else {
        const int c = Comparer(FCles.back(), cle);
        if (c > 0) FIsEnOrdre = false;
        else if (c == 0) FIsDoublonSuivant = true;
      }
    }
    FDebuts.push_back(FOctets.size());
    SerialiserLigne(FOctets, aLigne);
    FCles.push_back(std::move(cle));
    ++FNombre;
    if (FCles.size() > FLignesEnMemoire) Deverser();
  }
  std::size_t Nombre() const { return FNombre; }
  bool IsDeverse() const { return !FSeries.empty(); }

  // ComparerValeurCle, numeric keys (the common case) without its dispatch.
  static int Comparer(const Value& x, const Value& y) {
    const double* dx = std::get_if<double>(&x.Data());
    const double* dy = std::get_if<double>(&y.Data());
    if (dx && dy) return *dx < *dy ? -1 : (*dx > *dy ? 1 : 0);
    return ComparerValeurCle(x, y);
  }

  // Ready to read from the first row in key order; may be called again to read once more.
  void Commencer() {
    if (FSeries.empty()) {
      if (!FTrie) Ordonner();
      FTrie = true;
      FPosition = 0;
      return;
    }
    if (!FCles.empty()) Deverser();
    FTas.clear();
    for (std::size_t i = 0; i < FSeries.size(); ++i) {
      std::rewind(FSeries[i].fichier);
      FSeries[i].restant = FSeries[i].nombre;
      if (Lire(FSeries[i])) FTas.push_back(i);
    }
    std::make_heap(FTas.begin(), FTas.end(), Apres{this});
  }
  bool Fin() const { return FSeries.empty() ? FPosition >= FCles.size() : FTas.empty(); }
  // Whether two rows have the same key; leaves the reading at its end (Commencer reads again).
  bool IsCleEnDouble() {
    Commencer();
    if (FSeries.empty()) {
      FPosition = FCles.size();
      if (FIsEnOrdre) return FIsDoublonSuivant;
      if (FIsOrdreNumerique) return FIsDoublonOrdre;
      for (std::size_t i = 1; i < FCles.size(); ++i)
        if (ComparerValeurCle(FCles[Place(i - 1)], FCles[Place(i)]) == 0) return true;
      return false;
    }
    std::optional<Value> precedente;
    for (; !Fin(); Suivant()) {
      const Value& cle = Courant().Valeurs[FIndexCle];
      if (precedente && ComparerValeurCle(*precedente, cle) == 0) return true;
      precedente = cle;
    }
    return false;
  }
  const TLigneDW& Courant() const {
    if (!FSeries.empty()) return FSeries[FTas.front()].courant;
    const std::size_t place = Place(FPosition);
    if (place != FPlaceCourant) {
      Deballer(place, FCourant);
      FPlaceCourant = place;
    }
    return FCourant;
  }
  // The current row's values as packed in memory (empty when read from a run on disk): two rows
  // whose values have the same bytes are the same row, with nothing unpacked.
  std::string_view OctetsValeurs() const {
    if (!FSeries.empty()) return {};
    const std::size_t place = Place(FPosition);
    // Past the row's number.
    const std::size_t debut = FDebuts[place] + 4;
    return std::string_view(FOctets).substr(debut, FinLigne(place) - debut);
  }
  void Suivant() {
    if (FSeries.empty()) {
      ++FPosition;
      // Rows out of order: a row a few places on is asked of memory now, and where the one after
      // it starts a little before.
      constexpr std::size_t kAvance = 16;
      if (!FOrdre.empty() && FPosition + 2 * kAvance < FOrdre.size()) {
        __builtin_prefetch(&FDebuts[FOrdre[FPosition + 2 * kAvance]]);
        __builtin_prefetch(FOctets.data() + FDebuts[FOrdre[FPosition + kAvance]]);
      }
      return;
    }
    std::pop_heap(FTas.begin(), FTas.end(), Apres{this});
    if (Lire(FSeries[FTas.back()])) std::push_heap(FTas.begin(), FTas.end(), Apres{this});
    else FTas.pop_back();
  }

 private:
  struct Serie {
    std::FILE* fichier = nullptr;
    std::size_t nombre = 0;
    std::size_t restant = 0;
    TLigneDW courant;
  };
  // The heap's order: the smallest key first, the earlier run first among equal keys.
  struct Apres {
    const TFluxTrie* flux = nullptr;
    bool operator()(std::size_t a, std::size_t b) const;
  };
  friend struct Apres;

  // The arrival place of the row at a position of the key order.
  std::size_t Place(std::size_t aPosition) const { return FOrdre.empty() ? aPosition : FOrdre[aPosition]; }
  // Where the packed row of a place ends.
  std::size_t FinLigne(std::size_t aPlace) const {
    return aPlace + 1 < FDebuts.size() ? FDebuts[aPlace + 1] : FOctets.size();
  }
  void Deballer(std::size_t aPlace, TLigneDW& aLigne) const {
    const char* octet = FOctets.data() + FDebuts[aPlace];
    const char* const fin = FOctets.data() + FinLigne(aPlace);
    DeserialiserLigne(
        [&](void* aDestination, std::size_t aNombre) {
          if (aNombre > static_cast<std::size_t>(fin - octet))
            throw InternalError("ligne rangée en mémoire tronquée");
          std::memcpy(aDestination, octet, aNombre);
          octet += aNombre;
        },
        aLigne);
  }

  // FOrdre: the rows' places in key order, left empty when they came in that order. Keys that
  // are all numbers or date-times (the common case) are sorted as (key, place) pairs side by
  // side in memory, which also tells two equal keys apart for the duplicate check; other keys
  // through the order of places. The place breaks ties: equal keys keep their arrival order.
  void Ordonner() {
    FOrdre.clear();
    FIsOrdreNumerique = false;
    if ((FIsEnOrdre && FSeries.empty()) ||
        std::is_sorted(FCles.begin(), FCles.end(), [](const Value& a, const Value& b) { return Comparer(a, b) < 0; }))
      return;
    if (FCles.size() > std::numeric_limits<std::uint32_t>::max())
      throw InternalError("trop de lignes en mémoire pour le tri");
    FOrdre.resize(FCles.size());
    if (OrdreNumerique()) return;
    std::iota(FOrdre.begin(), FOrdre.end(), std::uint32_t{0});
    std::stable_sort(FOrdre.begin(), FOrdre.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return Comparer(FCles[a], FCles[b]) < 0; });
  }
  bool OrdreNumerique() {
    std::vector<std::pair<double, std::uint32_t>> cles;
    cles.reserve(FCles.size());
    for (std::size_t i = 0; i < FCles.size(); ++i) {
      const auto& valeur = FCles[i].Data();
      double cle;
      if (const double* d = std::get_if<double>(&valeur)) cle = *d;
      else if (const auto* t = std::get_if<backends::DateTime>(&valeur)) cle = t->serial;
      else return false;
      // A NaN has no place in an order.
      if (std::isnan(cle)) return false;
      cles.emplace_back(cle, static_cast<std::uint32_t>(i));
    }
    std::sort(cles.begin(), cles.end());
    FIsDoublonOrdre = false;
    for (std::size_t i = 0; i < cles.size(); ++i) {
      FOrdre[i] = cles[i].second;
      if (i > 0 && cles[i - 1].first == cles[i].first) FIsDoublonOrdre = true;
    }
    FIsOrdreNumerique = true;
    return true;
  }
  void Deverser() {
    Ordonner();
    Serie serie;
    serie.fichier = std::tmpfile();
    if (!serie.fichier) throw ExceptionDetail("Fichier temporaire du tri impossible à créer", std::strerror(errno));
    // The packed rows are already in the file's form.
    for (std::size_t position = 0; position < FCles.size(); ++position) {
      const std::size_t place = Place(position);
      const std::size_t taille = FinLigne(place) - FDebuts[place];
      if (std::fwrite(FOctets.data() + FDebuts[place], 1, taille, serie.fichier) != taille)
        throw ExceptionDetail("Fichier temporaire du tri impossible à écrire", std::strerror(errno));
    }
    if (std::fflush(serie.fichier) != 0)
      throw ExceptionDetail("Fichier temporaire du tri impossible à écrire", std::strerror(errno));
    serie.nombre = FCles.size();
    FSeries.push_back(std::move(serie));
    FOctets = {};
    FDebuts = {};
    FCles = {};
    FOrdre = {};
    FPlaceCourant = kAucunePlace;
  }
  static bool Lire(Serie& aSerie) {
    if (aSerie.restant == 0) return false;
    --aSerie.restant;
    std::FILE* f = aSerie.fichier;
    DeserialiserLigne(
        [f](void* aDestination, std::size_t aNombre) {
          if (std::fread(aDestination, 1, aNombre, f) != aNombre)
            throw ExceptionDetail("Fichier temporaire du tri illisible", "fin prématurée");
        },
        aSerie.courant);
    return true;
  }

  static constexpr std::size_t kAucunePlace = static_cast<std::size_t>(-1);
  std::size_t FIndexCle;
  std::size_t FLignesEnMemoire;
  std::size_t FNombre = 0;
  // Every row so far in key order, all in memory; and two of them with the same key.
  bool FIsEnOrdre = true;
  bool FIsDoublonSuivant = false;
  // The rows in memory: packed in arrival order (FDebuts, where each starts), their keys.
  std::string FOctets;
  std::vector<std::size_t> FDebuts;
  std::vector<Value> FCles;
  // Their places in key order; whether it is the numeric keys' order, and two of those equal.
  std::vector<std::uint32_t> FOrdre;
  bool FIsOrdreNumerique = false;
  bool FIsDoublonOrdre = false;
  // The row last unpacked for Courant.
  mutable TLigneDW FCourant;
  mutable std::size_t FPlaceCourant = kAucunePlace;
  bool FTrie = false;
  std::size_t FPosition = 0;
  std::vector<Serie> FSeries;
  std::vector<std::size_t> FTas;
};

bool TFluxTrie::Apres::operator()(std::size_t a, std::size_t b) const {
  const int c = ComparerValeurCle(flux->FSeries[a].courant.Valeurs[flux->FIndexCle],
                                  flux->FSeries[b].courant.Valeurs[flux->FIndexCle]);
  return c != 0 ? c > 0 : a > b;
}

std::size_t LongueurUtf8(const std::string& aTexte) {
  std::size_t n = 0;
  for (unsigned char c : aTexte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The value normalised for the field's type: text, a 0/1 integer for booleans, a double for
// numbers, a day serial for the date kinds (a date without its time).
Value Normaliser(Value aValeur, TChampType aType) {
  if (aValeur.IsNull()) return {};
  switch (aType) {
    case ftzrTexte: return aValeur.IsText() ? std::move(aValeur) : Value(aValeur.AsText());
    case ftzrBooleen:
      if (aValeur.IsText()) return Value(TzrChamp::ClassTexteVersBooleen(aValeur.AsText()));
      return Value(aValeur.AsDouble() != 0);
    case ftzrNumerique: return aValeur.IsDouble() ? std::move(aValeur) : Value(aValeur.AsDouble());
    case ftzrDate: return Value(backends::DateTime{std::floor(Serial(aValeur))});
    default: return aValeur.IsDateTime() ? std::move(aValeur) : Value(backends::DateTime{Serial(aValeur)});
  }
}

// Milliseconds of a day serial (the precision every engine's date-time keeps, MariaDB aside).
std::int64_t Millisecondes(double aSerial, bool aIsSeconde) {
  const double ms = aSerial * 86400000.0;
  const auto arrondi = static_cast<std::int64_t>(std::llround(ms));
  return aIsSeconde ? static_cast<std::int64_t>(std::llround(ms / 1000.0)) : arrondi;
}

bool IsMemeValeur(const Value& a, const Value& b, TChampType aType, bool aIsSeconde) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  switch (aType) {
    case ftzrTexte: {
      // Both sides are normalised to texts: compared in place, without copies.
      const auto* x = std::get_if<std::string>(&a.Data());
      const auto* y = std::get_if<std::string>(&b.Data());
      if (x && y) return *x == *y;
      return a.AsText() == b.AsText();
    }
    case ftzrBooleen: return (a.AsDouble() != 0) == (b.AsDouble() != 0);
    case ftzrNumerique: return a.AsDouble() == b.AsDouble();
    default: return Millisecondes(Serial(a), aIsSeconde) == Millisecondes(Serial(b), aIsSeconde);
  }
}

// Whether a warehouse failure is a duplicate key: the driver's words, or the SQL state class 23
// some engines give without them.
bool IsDoublon(const std::string& aMessage) {
  if (aMessage.find("duplicate") != std::string::npos) return true;
  for (const char* mot : {"Duplicate", "UNIQUE constraint", "unique constraint", "violation of PRIMARY or UNIQUE KEY"})
    if (aMessage.find(mot) != std::string::npos) return true;
  return false;
}

std::string MessageEcriture(const std::string& aMessage) {
  if (IsDoublon(aMessage)) return Msg(strrs_DonneeDoublonClePrimaire) + "\r\n" + aMessage;
  if (aMessage.find("null") != std::string::npos) return Msg(strrs_ValeurNullNonAutorisee) + "\r\n" + aMessage;
  return aMessage;
}

std::string TexteErreur(const std::exception& e) {
  const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
  if (detail && !detail->Detail().empty()) return std::string(e.what()) + "\r\n" + detail->Detail();
  return e.what();
}

// Bytes of rows one bulk send may carry over several blocks of a one-transaction model: its rows
// are kept, as bytes, for a replay should the send fail. Each end of a send waits for the server
// to catch up, so the sends are long; the memory the kept rows take bounds their length.
constexpr std::size_t kOctetsSegmentBulk = 64 << 20;

class TArret : public std::exception {
 public:
  const char* what() const noexcept override { return "arrêt demandé"; }
};

// The model ends here, its failure already reported.
class TFin : public std::exception {
 public:
  const char* what() const noexcept override { return "fin du modèle"; }
};

class TChargement {
 public:
  TChargement(TChargeurDW& aChargeur, TfIntakeWin& aRun, TzrModele& aModele, backends::Session*& aSession,
              const std::function<void(std::int64_t)>& aOnFinBloc)
      : FChargeur(aChargeur), FRun(aRun), FModele(aModele), FSessionRun(aSession), FOnFinBloc(aOnFinBloc) {}
  ~TChargement() {
    Nettoyer();
    if (FLiberation.joinable()) FLiberation.join();
  }

  bool Executer();
  // The model's rows into its CSV file instead of the warehouse.
  bool ExecuterCSV();

 private:
  // The end steps of every model: journal row, run record.
  bool Terminer(bool aIsArret);
  TzrProjet* Projet() const { return FRun.Projet(); }
  void Erreur(int aNoLigne, const std::string& aTexte) {
    FErreur = true;
    FRun.EcrireLogErreur(Projet(), aNoLigne, aTexte, &FModele);
  }
  void Libelle(const std::string& aTexte) {
    FRun.labModele = aTexte;
    if (FRun.IsVisible()) GetUserInteraction()->TraiterEvenements();
  }
  void Statut(const std::string& aStatut, std::size_t aColonne = 0) {
    if (FRun.IndexResultat < 0 || static_cast<std::size_t>(FRun.IndexResultat) >= FRun.lvResultat.size()) return;
    auto& items = FRun.lvResultat[static_cast<std::size_t>(FRun.IndexResultat)].SubItems;
    if (items.size() < 6) items.resize(6);
    items[aColonne] = aStatut;
  }
  std::string StatutCourant() const {
    if (FRun.IndexResultat < 0 || static_cast<std::size_t>(FRun.IndexResultat) >= FRun.lvResultat.size()) return {};
    const auto& items = FRun.lvResultat[static_cast<std::size_t>(FRun.IndexResultat)].SubItems;
    return items.empty() ? std::string() : items[0];
  }
  bool Arret() { return FRun.IsArretDemande(); }

  void PreparerColonnes();
  void LierSource();
  bool OuvrirSource(bool aIsFiltreSuppression);
  bool OuvrirRequete(TzrModele& aModeleLu, TzrConnexion* aConnexion, TzrChampList& aListeLue);
  void Compter();
  // Every row of the model's source, in order, handed to aTraiter: the query of a database
  // model, the lines of a file model, or each table taking part in a consolidation in turn.
  void Parcourir(const std::function<bool(TLigneDW&)>& aTraiter);
  void ParcourirFichier(const std::function<bool(TLigneDW&)>& aTraiter);
  void ParcourirConso(const std::function<bool(TLigneDW&)>& aTraiter);
  bool ConstruireLigne(TLigneDW& aLigne, const TLigneBrute* aBrute);
  void LireValeurs(const TLigneBrute& aBrute, TzrChampList& aListe, TzrConnexion* aConnexion, bool aIsVraiBooleen);
  void LireDepuisParents(const TLigneBrute& aBrute);
  std::string TexteRegional(const Value& aValeur, backends::ColumnType aType) const;
  void FinTableConso();
  void AjouterValeurCSV(std::string& aLigne, const Value& aValeur, TChampType aType) const;
  bool PreparerTable();
  void LireSource(const std::function<bool(TLigneDW&)>& aTraiter);
  bool LireLigne(TLigneDW& aLigne, const TLigneBrute& aBrute);
  std::optional<Value> ValeurChamp(const TColonneDW& aColonne, int aNoLigne);
  void CreerStage();
  void Publier();
  void RecreerIndex();
  void Nettoyer();

  // ---- Writing ----
  // aLigne may be left moved from.
  void Ecrire(TAction aAction, TLigneDW& aLigne);
  void FinBloc(bool aIsDernier);
  bool ExecuterUn(TAction aAction, const TLigneDW& aLigne, bool aIsMultiligne, bool aIsSignaler);
  std::vector<Value> Parametres(TAction aAction, const TLigneDW& aLigne) const;
  Value ValeurLiee(const Value& aValeur, TChampType aType) const;
  std::string Litteral(const Value& aValeur, TChampType aType) const;
  void Savepoint(const char* aNom);
  void Release(const char* aNom);
  void RollbackTo(const char* aNom);
  void Demarrer();
  bool LireSourceTriee();
  std::string RequeteEntrepot() const;
  // Runs on a thread of its own: touches nothing but the warehouse session and aEntrepot.
  void LireEntrepot(const std::string& aSQL, TFluxTrie& aEntrepot, const std::atomic<bool>& aArret);
  void ChargerInsertUpdate();

  TChargeurDW& FChargeur;
  TfIntakeWin& FRun;
  TzrModele& FModele;
  backends::Session*& FSessionRun;
  const std::function<void(std::int64_t)>& FOnFinBloc;

  bool FErreur = false;
  std::vector<TColonneDW> FColonnes;
  TzrChampList FSourceList;
  std::unique_ptr<TzrNoLigne> FNoLigne;
  std::unique_ptr<TzrQuery> FRequete;
  // The column types of the open source query.
  std::vector<backends::ColumnType> FTypesSource;
  TzrConnexion* FConnSource = nullptr;
  TzrConnexion* FDW = nullptr;
  TzrConnection* FPiloteDW = nullptr;
  backends::Session* FSession = nullptr;
  Engine FEngine = Engine::SQLite;
  std::unique_ptr<TzrModeleDDL> FDDL;
  std::string FTable;      // the warehouse table
  std::string FCible;      // the table the rows go into (the stage table in a full reload)
  std::string FStage;
  bool FIsFiltreChpDest = false;
  bool FIsTexteNecessaire = true;
  bool FIsVraiBooleen = false;
  bool FIsAutoCommit = false;
  bool FIsParametre = true;
  bool FIsCommitParBloc = false;
  bool FIsIndexSupprimes = false;
  bool FIsFormules = false;
  bool FIsFiltreDeleteInsert = false;
  int FNbMultiligne = 1;
  std::size_t FIndexCle = 0;
  TModeInsertionType FMode = iSuppInsertion;

  // The block being written: its statements, kept for a replay row by row.
  std::vector<std::pair<TAction, TLigneDW>> FBloc;
  // The rows of a bulk send (inserts only), as SerialiserLigne writes them.
  std::string FBlocBulk;
  std::int64_t FNbDansBloc = 0;
  std::int64_t FNbEcrit = 0;
  bool FIsBlocOuvert = false;
  std::vector<std::size_t> FOrdre[3];
  // The engine's bulk path for the inserts of a block (PostgreSQL COPY, MariaDB array executes).
  bool FIsBulk = false;
  // Firebird compares a text key with trailing blanks ignored: its WHERE adds a mark to both sides.
  bool FIsCleMarquee = false;
  bool FIsBulkEchec = false;
  bool FIsLigneTelleQuelle = false;
  std::unique_ptr<backends::BulkInserter> FBulk;
  // The statements of a block sent without a round trip each (PostgreSQL's pipeline).
  std::unique_ptr<backends::Pipeline> FPipeline;
  bool FIsPipelineEchec = false;
  std::vector<std::string> FNoms;
  std::unique_ptr<backends::Statement> FStatements[3];

  // ---- Sources other than one query ----
  TzrModeleConso* FConso = nullptr;
  TzrModeleFichier* FFichier = nullptr;
  // A consolidation's table whose source model is not loaded: that model's own query, its
  // values list and row counter, and each consolidated column's parent field in it.
  TzrModele* FModeleLu = nullptr;
  TzrChampList FListeLue;
  std::unique_ptr<TzrNoLigne> FNoLigneLu;
  std::vector<TzrChampBI*> FPeres;
  // For each parent that is a plain column of the source model's query: its index there (its
  // value is then taken typed), else -1; and whether that model's value texts are needed.
  std::vector<int> FIndexPeres;
  bool FIsTexteLu = true;
  std::vector<Value> FValeursSource;
  bool FIsFiltreModeleLu = false;
  bool FIsFormulesLues = false;
  bool FIsCSV = false;
  // The machine's regional settings, taken once per model.
  std::shared_ptr<const FormatSettings> FFormat = FormatMachine();
  // A table of the consolidation could not be read: the model is not merged.
  bool FIsTableEchouee = false;
  int FNoTableConso = 0;
  int FNbTableConso = 0;
  // Insert-or-update: the source read, checked and sorted before the table is touched.
  std::unique_ptr<TFluxTrie> FSourceTriee;
  // And the warehouse table's rows, read meanwhile on a thread of their own where the table is
  // compared (loaded before and still there).
  std::unique_ptr<TFluxTrie> FEntrepotTrie;
  // Releases the merge's rows once it is done (see ChargerInsertUpdate).
  std::thread FLiberation;
  bool FIsComparer = false;
};

// ---- Preparation ----

void TChargement::PreparerColonnes() {
  TzrChampBIList& liste = FModele.zrChampBIList();
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    TzrChampBI* champ = liste.GetItem(i);
    if (!champ->IsVisible() || champ->IsGroupe()) continue;
    TColonneDW colonne;
    colonne.Champ = champ;
    colonne.NomSQL = champ->GetNomSQL();
    colonne.Type = champ->TypeChamp();
    colonne.Taille = champ->Taille();
    FColonnes.push_back(colonne);
  }
}

void TChargement::LierSource() {
  // The columns the source gives: a consolidation's depend on the table selected.
  TzrChampBIList& liste = FModele.zrChampBIList();
  FSourceList.Clear();
  FModele.RemplirChampBesoinSQLList(FSourceList, liste);
  FIsTexteNecessaire = false;
  for (TColonneDW& colonne : FColonnes) {
    colonne.Source = -1;
    TzrChamp* source = colonne.Champ->zrChampSource();
    // A file gives texts only: its fields convert them.
    if (!FFichier && source && colonne.Champ->CalculType() != cBDD && colonne.Champ->Agregation() == aAucune) {
      for (std::size_t i = 0; i < FSourceList.Count(); ++i)
        if (FSourceList.GetItem(i) == source) colonne.Source = static_cast<int>(i);
    }
    if (colonne.Source < 0) FIsTexteNecessaire = true;
  }
  if (FIsFiltreChpDest || FFichier) FIsTexteNecessaire = true;
}

bool TChargement::OuvrirSource(bool aIsFiltreSuppression) {
  (void)aIsFiltreSuppression;
  LierSource();
  return OuvrirRequete(FModele, FModele.Connexion(), FSourceList);
}

bool TChargement::OuvrirRequete(TzrModele& aModeleLu, TzrConnexion* aConnexion, TzrChampList& aListeLue) {
  Libelle(Msg(strrs_OuvrirBD));
  FConnSource = aConnexion;
  if (!FConnSource || !FConnSource->zrConnectionSource()) throw ExceptionDetail(Msg(strrs_ImpOuvrirRequete));
  TzrConnection& pilote = *FConnSource->zrConnectionSource();
  try {
    if (!pilote.IsConnected()) pilote.Open();
  } catch (const std::exception& e) {
    Erreur(0, FConnSource->GetNom() + ": " + TexteErreur(e));
    return false;
  }
  // Insert-or-update orders the rows itself (TFluxTrie): the engine is not asked to sort them.
  std::optional<TzrModele::ScopedSansTriCleMiseAJour> sansTri;
  if (FMode == iInsertUpdate) sansTri.emplace(aModeleLu);
  const std::string sql = aModeleLu.SQL(false, true, nullptr, &aModeleLu.zrChampBIList());
  sansTri.reset();
  if (auto* projet = Projet(); projet && projet->IsGenererJournalRequete)
    EcrireJournal(sql, "LogQueries", projet->GetCheminKernfold(), true);
  FRequete = pilote.CreerQuery();
  FRequete->SetSQL(sql);
  try {
    const bool ouvert = TzrQuery::ClassPatienceOpenQuery(FRequete->DataSet(), FConnSource->IsOpenDansThread,
                                                         FModele.IsGererTimeOut(), FModele.TimeOut());
    if (!ouvert) {
      FRun.FEtatOuvertureRequete = orAnnuled;
      Erreur(0, FConnSource->GetNom() + ": " + Msg(strrs_DelaiDepasse));
      return false;
    }
    FRun.FEtatOuvertureRequete = orOuverte;
  } catch (const ExceptionDetail& e) {
    FRun.FEtatOuvertureRequete = orTimeOut;
    Erreur(0, FConnSource->GetNom() + ": " + Msg(strrs_ImpOuvrirRequete) + "\r\n" + sql + e.Detail());
    return false;
  } catch (const std::exception& e) {
    FRun.FEtatOuvertureRequete = orTimeOut;
    Erreur(0, FConnSource->GetNom() + ": " + Msg(strrs_ImpOuvrirRequete) + "\r\n" + sql + "\r\n" + e.what());
    return false;
  }
  TDataSet& ds = FRequete->DataSet();
  if (ds.FieldCount() != aListeLue.Count()) {
    Erreur(0, Msg(strrs_MauvaisNbreChampRequete, std::to_string(ds.FieldCount()), std::to_string(aListeLue.Count())));
    return false;
  }
  return true;
}

void TChargement::Compter() {
  if (!FModele.IsCompterLigne()) return;
  Libelle(Msg(strrs_CompteNbEnr));
  std::int64_t n = 0;
  TDataSet& ds = FRequete->DataSet();
  while (!ds.Eof()) {
    ++n;
    ds.Next();
    if (n % 100 == 0 && FRun.IsVisible()) {
      Libelle(Msg(strrs_CompteNbEnr) + " (" + std::to_string(n) + ")");
      if (Arret()) throw TArret();
    }
  }
  FRun.FNbLigne = std::max<std::int64_t>(FRun.FNbLigne, 0) + n;
  ds.Close();
  ds.Open();
}

void TChargement::CreerStage() {
  // A stage table a killed run left behind goes first.
  try {
    FSession->Execute("DROP TABLE " + FStage);
  } catch (const std::exception&) {
    if (FSession->InTransaction() && FEngine == Engine::PostgreSQL) FSession->Rollback();
  }
  std::string ddl = FModele.GetRequeteCreerTable();
  const std::string tete = "CREATE TABLE " + FTable;
  if (ddl.compare(0, tete.size(), tete) != 0) throw InternalError("création de la table de chargement : " + ddl);
  ddl = "CREATE TABLE " + FStage + ddl.substr(tete.size());
  FSession->Execute(ddl);
}

bool TChargement::PreparerTable() {
  switch (FMode) {
    case iSuppInsertion: Libelle(Msg(strrs_SupprAncienneTable)); break;
    case iCumul: Libelle(Msg(strrs_SupprIndex)); break;
    case iSupprLigneInsert: Libelle(Msg(strrs_SupprEnregistrement)); break;
    case iInsertUpdate: Libelle(Msg(strrs_MiseAJour)); break;
  }
  if (Arret()) throw TArret();
  const bool existe = FDW->IsTableBDExist(FModele.NomTableSQL(false));
  const auto recreer = [&] {
    if (existe) FDW->SupprimerTableBD(FTable, FDDL.get(), false, false);
    TzrConnection::CreerTableBD(*FDDL);
  };
  Libelle(Msg(strrs_CreeNouvTable));
  try {
    switch (FMode) {
      case iSuppInsertion: CreerStage(); break;
      case iCumul:
        if (existe) {
          FDW->SupprimerIndexBD(FTable, FDDL.get(), !FModele.IsConserverIndex());
          FIsIndexSupprimes = true;
        } else {
          TzrConnection::CreerTableBD(*FDDL);
        }
        break;
      case iSupprLigneInsert:
        if (FModele.DateDernierETL() != 0 && existe) {
          FModele.LibererFiltreDeleteInsert();
          FModele.CreerFiltreDeleteInsert(true);
          std::string condition;
          if (TzrFiltre* filtre = FModele.zrFiltreDeleteInsert()) condition = filtre->SQL(nullptr, false, 0, true, FDW, false);
          FModele.LibererFiltreDeleteInsert();
          // Indexes first: their DDL must not run inside the load's transaction (MariaDB commits
          // it, PostgreSQL aborts it on a failure).
          FDW->SupprimerIndexBD(FTable, FDDL.get(), !FModele.IsConserverIndex());
          FIsIndexSupprimes = true;
          bool supprime = true;
          try {
            Demarrer();
            FSession->Execute("DELETE FROM " + FTable + (condition.empty() ? std::string() : " WHERE " + condition));
          } catch (const std::exception& e) {
            MontrerInformation(TexteErreur(e), false);
            if (FSession->InTransaction()) FSession->Rollback();
            supprime = false;
          }
          if (supprime) {
            FModele.CreerFiltreDeleteInsert(false);
            FIsFiltreDeleteInsert = true;
            return true;
          }
          Libelle(Msg(strrs_SupprAncienneTable));
          if (Arret()) throw TArret();
        }
        // Never loaded, or the deletion failed: the whole source into a new table.
        FModele.LibererFiltreDeleteInsert();
        recreer();
        return true;
      case iInsertUpdate:
        if (!(FModele.DateDernierETL() != 0 && existe)) recreer();
        break;
    }
  } catch (const TArret&) {
    throw;
  } catch (const std::exception& e) {
    Erreur(0, TexteErreur(e));
    return false;
  }
  return true;
}

// ---- Reading ----

std::optional<Value> TChargement::ValeurChamp(const TColonneDW& aColonne, int aNoLigne) {
  TzrChampBI& champ = *aColonne.Champ;
  (void)aNoLigne;
  if (champ.GetIsNull(FNoLigne.get())) return Value();
  switch (aColonne.Type) {
    case ftzrTexte: return Value(champ.GetValeurTexte(FNoLigne.get()));
    case ftzrBooleen: return Value(champ.GetValeurBooleen(FNoLigne.get()));
    case ftzrNumerique: return Value(champ.GetValeurNumerique(FNoLigne.get()));
    case ftzrDate: return Value(backends::DateTime{std::floor(champ.GetValeurDateTime(FNoLigne.get()))});
    default: return Value(backends::DateTime{champ.GetValeurDateTime(FNoLigne.get())});
  }
}

std::string TChargement::TexteRegional(const Value& v, backends::ColumnType aType) const {
  // The field's text in the machine's regional form, as the preview gives it, so that formulas
  // read it alike.
  const FormatSettings& format = *FFormat;
  if (v.IsDateTime()) {
    const double serial = std::get<backends::DateTime>(v.Data()).serial;
    // The empty date of some source databases.
    if (std::floor(serial) == EncodeDate(100, 1, 1)) return {};
    return aType == backends::ColumnType::Date   ? DateToStr(serial, format)
           : aType == backends::ColumnType::Time ? TimeToStr(serial, format)
                                                 : DateTimeToStr(serial, format);
  }
  if (v.IsDouble()) return FloatToStr(std::get<double>(v.Data()), format);
  return v.AsText();
}

void TChargement::LireValeurs(const TLigneBrute& aBrute, TzrChampList& aListe, TzrConnexion* aConnexion,
                              bool aIsVraiBooleen) {
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChamp* champ = aListe.GetItem(i);
    try {
      if (aBrute.IsNull(i)) {
        champ->SetValeurTexte(std::string());
      } else if (FTypesSource[i] == backends::ColumnType::Boolean && aIsVraiBooleen) {
        champ->SetValeurBooleen(aBrute.Valeur(i).AsInteger() != 0);
      } else {
        champ->SetValeurTexte(TexteRegional(aBrute.Valeur(i), FTypesSource[i]));
      }
    } catch (const std::exception& e) {
      if (aConnexion && aConnexion->IsGererErreurSource)
        Erreur(FRun.FNoLigne, Msg(strrs_Champ) + " : " + champ->GetNom() + ", " + e.what());
      champ->SetValeurTexte(std::string());
    }
  }
}

void TChargement::LireDepuisParents(const TLigneBrute& aBrute) {
  // Each consolidated column takes its parent field's value in the source model's row.
  const FormatSettings& format = *FFormat;
  FValeursSource.assign(FSourceList.Count(), Value());
  for (std::size_t i = 0; i < FSourceList.Count(); ++i) {
    TzrChamp* colonne = FSourceList.GetItem(i);
    TzrChampBI* pere = FPeres[i];
    try {
      if (FIndexPeres[i] >= 0) {
        const auto index = static_cast<std::size_t>(FIndexPeres[i]);
        FValeursSource[i] = aBrute.Valeur(index);
        if (FIsTexteNecessaire) {
          const Value& v = FValeursSource[i];
          if (v.IsNull()) colonne->SetValeurTexte(std::string());
          else if (pere->TypeChamp() == ftzrBooleen) colonne->SetValeurBooleen(v.AsDouble() != 0);
          else colonne->SetValeurTexte(TexteRegional(v, FTypesSource[index]));
        }
        continue;
      }
      if (pere->GetIsNull(FNoLigneLu.get())) {
        colonne->SetValeurTexte(std::string());
        continue;
      }
      switch (pere->TypeChamp()) {
        case ftzrTexte: {
          std::string texte = pere->GetValeurTexte(FNoLigneLu.get());
          colonne->SetValeurTexte(texte);
          FValeursSource[i] = Value(std::move(texte));
          break;
        }
        case ftzrBooleen: {
          const bool vrai = pere->GetValeurBooleen(FNoLigneLu.get());
          colonne->SetValeurBooleen(vrai);
          FValeursSource[i] = Value(vrai);
          break;
        }
        case ftzrNumerique: {
          const double nombre = pere->GetValeurNumerique(FNoLigneLu.get());
          colonne->SetValeurTexte(FloatToStr(nombre, format));
          FValeursSource[i] = Value(nombre);
          break;
        }
        default: {
          const double serial = pere->GetValeurDateTime(FNoLigneLu.get());
          colonne->SetValeurTexte(pere->TypeChamp() == ftzrDate   ? DateToStr(serial, format)
                                  : pere->TypeChamp() == ftzrTime ? TimeToStr(serial, format)
                                                                  : DateTimeToStr(serial, format));
          FValeursSource[i] = Value(backends::DateTime{serial});
          break;
        }
      }
    } catch (const std::exception& e) {
      if (FConnSource && FConnSource->IsGererErreurSource)
        Erreur(FRun.FNoLigne, Msg(strrs_Champ) + " : " + colonne->GetNom() + ", " + e.what());
      colonne->SetValeurTexte(std::string());
      FValeursSource[i] = Value();
    }
  }
}

bool TChargement::ConstruireLigne(TLigneDW& aLigne, const TLigneBrute* aBrute) {
  FNoLigne->Incrementer();
  if (FIsFiltreChpDest && !FModele.zrFiltreWhere()->ResultatFiltre(FNoLigne.get())) {
    FNoLigne->Decrementer();
    return false;
  }
  aLigne.Valeurs.resize(FColonnes.size());
  for (std::size_t c = 0; c < FColonnes.size(); ++c) {
    const TColonneDW& colonne = FColonnes[c];
    try {
      if (colonne.Source >= 0) {
        const auto source = static_cast<std::size_t>(colonne.Source);
        aLigne.Valeurs[c] =
            Normaliser(FModeleLu ? FValeursSource[source] : aBrute->Valeur(source), colonne.Type);
      } else {
        aLigne.Valeurs[c] = *ValeurChamp(colonne, FNoLigne->NoLigne());
      }
    } catch (const std::exception& e) {
      // A value that does not convert is written as null, and reported.
      Erreur(aLigne.NoLigne, Msg(strrs_Champ) + " : " + colonne.Champ->GetNom() + ", " + e.what());
      aLigne.Valeurs[c] = Value();
    }
  }
  return true;
}

bool TChargement::LireLigne(TLigneDW& aLigne, const TLigneBrute& aBrute) {
  if (FModeleLu) {
    if (FIsTexteLu) LireValeurs(aBrute, FListeLue, FConnSource, FIsVraiBooleen);
    FNoLigneLu->Incrementer();
    if (FIsFiltreModeleLu && !FModeleLu->zrFiltreWhere()->ResultatFiltre(FNoLigneLu.get())) {
      FNoLigneLu->Decrementer();
      return false;
    }
    LireDepuisParents(aBrute);
  } else if (FIsTexteNecessaire) {
    LireValeurs(aBrute, FSourceList, FConnSource, FConso ? FIsVraiBooleen : FConnSource->IsBooleenBooleen());
  }
  return ConstruireLigne(aLigne, &aBrute);
}

void TChargement::LireSource(const std::function<bool(TLigneDW&)>& aTraiter) {
  TDataSet& ds = FRequete->DataSet();
  FTypesSource.clear();
  for (std::size_t i = 0; i < ds.FieldCount(); ++i) FTypesSource.push_back(ds.FieldDef(i).type);
  // The engine's fetch runs ahead on its own thread; the rows are built and written here.
  TLecteurAvance lecteur([&ds](TLigneBrute& aBrute) { return LireLigneDataSet(ds, aBrute); }, [&ds] { ds.Next(); });
  // One row reused while the writer copies what it keeps.
  TLigneDW ligne;
  for (;;) {
    const TLigneBrute* brute = nullptr;
    try {
      brute = lecteur.Suivante();
    } catch (const std::exception&) {
      MontrerInformation("Erreur à la ligne : " + std::to_string(FRun.FNoLigne), false);
      throw;
    }
    if (!brute) return;
    ligne.NoLigne = FRun.FNoLigne;
    const bool garder = LireLigne(ligne, *brute);
    if (garder) {
      if (!aTraiter(ligne)) return;
      ++FRun.FNoLigne;
    }
    ++FRun.FNbNext;
    if (FRun.IsVisible() && FRun.IsRafraichir(FMode == iInsertUpdate)) {
      if (FConso) FRun.AfficherProgressionConso(FNoTableConso, FNbTableConso, FMode == iInsertUpdate);
      else FRun.AfficherProgression(FMode == iInsertUpdate);
    }
  }
}

void TChargement::Parcourir(const std::function<bool(TLigneDW&)>& aTraiter) {
  FRun.FNoLigne = 1;
  if (FConso) return ParcourirConso(aTraiter);
  if (FFichier) return ParcourirFichier(aTraiter);
  LireSource(aTraiter);
}

void TChargement::ParcourirFichier(const std::function<bool(TLigneDW&)>& aTraiter) {
  LierSource();
  std::vector<TzrChamp*> champs;
  for (std::size_t i = 0; i < FSourceList.Count(); ++i) champs.push_back(FSourceList.GetItem(i));
  if (TzrFiltreGroupe* filtre = FModele.zrFiltreWhere(); filtre && filtre->zrFiltreList()->Count() > 0)
    FIsFiltreChpDest = true;
  // A workbook may deliver its rows twice (its declared range proved wrong): the rows are kept
  // until the reading ends, so that the first delivery is forgotten, not written.
  const bool isClasseur = dynamic_cast<TzrModeleExcel*>(FFichier) != nullptr;
  std::vector<TLigneDW> lignes;
  const auto apresLigne = [&] {
    TLigneDW ligne;
    ligne.NoLigne = FRun.FNoLigne;
    if (ConstruireLigne(ligne, nullptr)) {
      if (isClasseur) lignes.push_back(std::move(ligne));
      else aTraiter(ligne);
      ++FRun.FNoLigne;
    }
    ++FRun.FNbNext;
    if (FRun.IsVisible() && FRun.IsRafraichir(FMode == iInsertUpdate)) FRun.AfficherProgression(FMode == iInsertUpdate);
  };
  auto* texte = dynamic_cast<TzrModeleTexte*>(FFichier);
  if (texte && FIsCSV) {
    // An export ends on a line that lacks a column; a load takes the missing values as empty.
    texte->ParcourirLignes(champs, apresLigne, [&](int aNoLigne, std::size_t aNbPiece) {
      throw ExceptionDetail(Msg(strrs_ImpLireFichier, texte->CheminCompletFichier()),
                            "Ligne " + std::to_string(aNoLigne + texte->PremLigneImport() - 1) + " : " +
                                std::to_string(aNbPiece) + " valeurs");
    });
  } else {
    FFichier->ParcourirLignes(champs, apresLigne, [&] {
      lignes.clear();
      FRun.FNoLigne = 1;
      FNoLigne->ModifierNoLigne(0);
    });
  }
  for (TLigneDW& ligne : lignes) aTraiter(ligne);
}

void TChargement::ParcourirConso(const std::function<bool(TLigneDW&)>& aTraiter) {
  TzrTableList& tables = *FConso->zrTableList();
  std::vector<std::size_t> participants;
  for (std::size_t i = 0; i < tables.Count(); ++i)
    if (tables.GetItem(i)->IsDsETLConso()) participants.push_back(i);
  const bool isFiltreConso = FIsFiltreChpDest;
  FNbTableConso = static_cast<int>(participants.size());
  for (std::size_t n = 0; n < participants.size(); ++n) {
    const std::size_t i = participants[n];
    FNoTableConso = static_cast<int>(n);
    // Selecting a table marks the model modified, which would clear its last-run dates.
    const TDateTime dernier = FConso->DateDernierETL(), dernierOK = FConso->DateDernierETLOK();
    FConso->SetNoTable(static_cast<int>(i));
    FConso->SetDateDernierETL(dernier);
    FConso->SetDateDernierETLOK(dernierOK);
    auto* table = dynamic_cast<TzrTableDW*>(tables.GetItem(i));
    TzrModele* source = table ? table->zrModeleSource() : nullptr;
    FRun.labConso = Msg(strrs_Modele) + " : " + (source ? source->NomArbre() : tables.GetItem(i)->GetNom());
    if (Arret()) throw TArret();
    FIsFiltreChpDest = isFiltreConso;
    FModeleLu = nullptr;
    if (!source) {
      Erreur(0, Msg(strrs_ModeleSourceTableIntrouvable, tables.GetItem(i)->GetNom()));
      FIsTableEchouee = true;
      continue;
    }
    if (!source->IsChargement() || source->DestinationType() != iDW) FModeleLu = source;
    LierSource();
    bool ouvert = false;
    if (FModeleLu) {
      // The source model's own query and fields; each consolidated column its parent there.
      FPeres.assign(FSourceList.Count(), nullptr);
      bool complet = true;
      for (std::size_t c = 0; c < FSourceList.Count(); ++c) {
        auto* colonne = dynamic_cast<TzrChampBI*>(FSourceList.GetItem(c));
        FPeres[c] = colonne ? colonne->zrChampBIPere : nullptr;
        if (!FPeres[c]) {
          Erreur(0, Msg(strrs_ChampExistePlusDansModele, FSourceList.GetItem(c)->GetNom(), source->NomArbre()));
          complet = false;
          break;
        }
      }
      if (!complet) {
        FIsTableEchouee = true;
        continue;
      }
      FListeLue.Clear();
      source->RemplirChampBesoinSQLList(FListeLue, source->zrChampBIList());
      FIsFiltreModeleLu = source->zrFiltreWhere() && source->zrFiltreWhere()->IsFiltreChpDest();
      FIndexPeres.assign(FSourceList.Count(), -1);
      FIsTexteLu = FIsFiltreModeleLu;
      for (std::size_t c = 0; c < FSourceList.Count(); ++c) {
        TzrChampBI* pere = FPeres[c];
        TzrChamp* colonne = pere->zrChampSource();
        if (colonne && pere->CalculType() != cBDD && pere->Agregation() == aAucune)
          FIndexPeres[c] = FListeLue.IndexOf(colonne);
        if (FIndexPeres[c] < 0) FIsTexteLu = true;
      }
      source->zrChampBIList().CreerFormule();
      FIsFormulesLues = true;
      FNoLigneLu = std::make_unique<TzrNoLigne>();
      ouvert = OuvrirRequete(*source, source->Connexion(), FListeLue);
    } else {
      ouvert = OuvrirRequete(*FConso, FConso->Connexion(), FSourceList);
    }
    if (!ouvert) FIsTableEchouee = true;
    if (ouvert) {
      Compter();
      Libelle(Msg(FMode == iInsertUpdate ? strrs_TraitementEnregistrement : strrs_InsertDonneeDW));
      if (Arret()) {
        FinTableConso();
        throw TArret();
      }
      try {
        LireSource(aTraiter);
      } catch (...) {
        FinTableConso();
        throw;
      }
    }
    FinTableConso();
    FRun.pbModele.Position = 100;
    FRun.pbConso.Position = static_cast<int>((n * 100 + 100) / participants.size());
    if (FRun.NbreModele > 0)
      FRun.pbGeneralXP.Position = static_cast<int>(
          ((static_cast<double>(n + 1) / static_cast<double>(participants.size())) + FRun.NoModele - 1) * 100 /
          FRun.NbreModele);
  }
  FModeleLu = nullptr;
  FIsFiltreChpDest = isFiltreConso;
}

void TChargement::FinTableConso() {
  if (FRequete) {
    try {
      FRequete->Close();
    } catch (const std::exception&) {}
    FRequete.reset();
  }
  if (FModeleLu && FIsFormulesLues) {
    FModeleLu->zrChampBIList().DetruireFormule();
    FIsFormulesLues = false;
  }
  for (std::size_t i = 0; i < FSourceList.Count(); ++i) FSourceList.GetItem(i)->SetValeurTexte(std::string());
  for (std::size_t i = 0; i < FListeLue.Count(); ++i) FListeLue.GetItem(i)->SetValeurTexte(std::string());
  TzrModele* lu = FModeleLu;
  TzrConnexion* connexion = lu ? lu->Connexion() : FConso->Connexion();
  if (FConso->IsFermerConnexion() && connexion && connexion != FDW) {
    try {
      if (FRun.FEtatOuvertureRequete != orOuverte) connexion->ReInitialiserConnection(false, false);
      else connexion->FermerConnexion();
    } catch (const std::exception&) {}
  }
}

// ---- Writing ----

void TChargement::Savepoint(const char* aNom) { FSession->Execute(std::string("SAVEPOINT ") + aNom); }
void TChargement::Release(const char* aNom) {
  // Firebird and the others release alike; a release is only bookkeeping.
  FSession->Execute(std::string("RELEASE SAVEPOINT ") + aNom);
}
void TChargement::RollbackTo(const char* aNom) { FSession->Execute(std::string("ROLLBACK TO SAVEPOINT ") + aNom); }

void TChargement::Demarrer() {
  if (!FIsAutoCommit && !FSession->InTransaction()) FSession->StartTransaction();
}

Value TChargement::ValeurLiee(const Value& aValeur, TChampType aType) const {
  if (aValeur.IsNull()) return aValeur;
  if (aType == ftzrBooleen) {
    const bool vrai = aValeur.AsDouble() != 0;
    if (FIsVraiBooleen) return Value(vrai);
    // 1 for true: the warehouse's boolean domain takes 0 and 1 only.
    return Value(std::int64_t{vrai ? 1 : 0});
  }
  return aValeur;
}

std::vector<Value> TChargement::Parametres(TAction aAction, const TLigneDW& aLigne) const {
  const auto& ordre = FOrdre[static_cast<int>(aAction)];
  std::vector<Value> params;
  params.reserve(ordre.size());
  for (std::size_t n : ordre) {
    const std::size_t index = aAction == TAction::Delete ? FIndexCle : n;
    params.push_back(ValeurLiee(aLigne.Valeurs[index], FColonnes[index].Type));
  }
  // The key of the WHERE is the last parameter of an update and the only one of a delete.
  if (FIsCleMarquee && aAction != TAction::Insert && !params.empty() && params.back().IsText())
    params.back() = Value(params.back().AsText() + "|");
  return params;
}

std::string TChargement::Litteral(const Value& aValeur, TChampType aType) const {
  if (aValeur.IsNull()) return "NULL";
  std::string texte;
  const FormatSettings& format = *FFormat;
  switch (aType) {
    case ftzrTexte: texte = aValeur.AsText(); break;
    case ftzrBooleen:
      // A warehouse with a real boolean type does not read "-1" as one.
      if (FIsVraiBooleen) return aValeur.AsDouble() != 0 ? "TRUE" : "FALSE";
      texte = aValeur.AsDouble() != 0 ? "1" : "0";
      break;
    case ftzrNumerique: {
      // Seventeen digits: the literal gives the same double back.
      texte = backends::detail::FormatDouble(aValeur.AsDouble());
      if (format.DecimalSeparator != ".") texte = RemplacerTout(texte, ".", format.DecimalSeparator);
      break;
    }
    default: texte = backends::FormatIsoDateTime(Serial(aValeur)); break;
  }
  if (aType == ftzrDate || aType == ftzrDateTime || aType == ftzrTime) {
    // The engine reads its own ISO form; milliseconds stay.
    const double serial = Serial(aValeur);
    if (aType == ftzrTime) return "'" + backends::FormatIsoDateTime(serial).substr(11) + "'";
    if (aType == ftzrDate) return "'" + backends::FormatIsoDateTime(std::floor(serial)).substr(0, 10) + "'";
    return "'" + backends::FormatIsoDateTime(serial) + "'";
  }
  return FormaterValeur(FDW->SyntaxeSQL(), FDW->CoucheDBExpress(), FDW->Pilote(), texte, aType, opEgal, aAucune, false,
                        true, false, true);
}

bool TChargement::ExecuterUn(TAction aAction, const TLigneDW& aLigne, bool aIsMultiligne, bool aIsSignaler) {
  try {
    if (aIsMultiligne) {
      TTexteMultiligne texte(FCible, FDW->IsUtiliseInsertIntoSelectUnion(), FDW->GetInsertIntoFrom());
      std::vector<std::string> litteraux;
      for (std::size_t c = 0; c < FColonnes.size(); ++c) litteraux.push_back(Litteral(aLigne.Valeurs[c], FColonnes[c].Type));
      texte.AjouterLigne(litteraux);
      FSession->Execute(texte.Terminer());
    } else {
      const std::vector<Value> params = Parametres(aAction, aLigne);
      FStatements[static_cast<int>(aAction)]->Execute(params);
    }
    return true;
  } catch (const std::exception& e) {
    if (aIsSignaler) Erreur(aLigne.NoLigne, MessageEcriture(TexteErreur(e)));
    return false;
  }
}

void TChargement::Ecrire(TAction aAction, TLigneDW& aLigne) {
  // The size the warehouse column was made for: every engine, not only those that refuse.
  for (std::size_t c = 0; c < FColonnes.size(); ++c) {
    const TColonneDW& colonne = FColonnes[c];
    if (aAction != TAction::Delete && colonne.Type == ftzrTexte && colonne.Taille > 0 && aLigne.Valeurs[c].IsText() &&
        LongueurUtf8(aLigne.Valeurs[c].AsText()) > static_cast<std::size_t>(colonne.Taille)) {
      Erreur(aLigne.NoLigne, Msg(strrs_Champ) + " : " + colonne.Champ->GetNom() + " : " +
                                 Msg(strrs_ImpInsererDonneeTropGrande));
      return;
    }
  }
  if (!FIsBlocOuvert) {
    Demarrer();
    if (!FIsAutoCommit) Savepoint("VT_BLOC");
    FIsBlocOuvert = true;
    if (FIsBulk) {
      FBulk = FSession->StartBulkInsert(FCible, FNoms);
      FIsBulkEchec = false;
    }
  }
  const bool multi = !FIsParametre;
  bool ok = true;
  if (FBulk) {
    if (!FIsBulkEchec) {
      try {
        // The row as it is when no value needs its warehouse form.
        if (FIsLigneTelleQuelle) FBulk->Add(aLigne.Valeurs);
        else FBulk->Add(Parametres(TAction::Insert, aLigne));
      } catch (const std::exception&) {
        FIsBulkEchec = true;
      }
    }
    SerialiserLigne(FBlocBulk, aLigne);
  } else if (!multi) {
    if (FIsAutoCommit) {
      ExecuterUn(aAction, aLigne, false, true);
    } else if (FPipeline) {
      if (!FIsPipelineEchec) {
        try {
          FPipeline->Add(*FStatements[static_cast<int>(aAction)], Parametres(aAction, aLigne));
        } catch (const std::exception&) {
          FIsPipelineEchec = true;
        }
      }
      FBloc.emplace_back(aAction, std::move(aLigne));
    } else {
      ok = ExecuterUn(aAction, aLigne, false, false);
      FBloc.emplace_back(aAction, std::move(aLigne));
    }
  } else {
    FBloc.emplace_back(aAction, std::move(aLigne));
  }
  ++FNbDansBloc;
  if (!ok) {
    // Back to the block's start, then every statement of the block alone: each bad row is
    // reported with its number, every good one stays.
    RollbackTo("VT_BLOC");
    std::vector<std::pair<TAction, TLigneDW>> restant;
    for (auto& [action, ligne] : FBloc) {
      Savepoint("VT_LIGNE");
      if (ExecuterUn(action, ligne, false, true)) {
        Release("VT_LIGNE");
        restant.emplace_back(action, std::move(ligne));
      } else {
        RollbackTo("VT_LIGNE");
        Release("VT_LIGNE");
      }
    }
    FBloc = std::move(restant);
  }
  const std::int64_t taille = multi ? FNbMultiligne : TChargeurDW::kBlocCommit;
  if (FNbDansBloc >= taille) FinBloc(false);
}

void TChargement::FinBloc(bool aIsDernier) {
  if (!FIsBlocOuvert) return;
  // In a model written in one transaction, the engine's bulk send runs on over several blocks:
  // a block's end is then only the stop test (a stop rolls everything back anyway).
  if (FBulk && !aIsDernier && !FIsCommitParBloc && !FIsBulkEchec &&
      FBlocBulk.size() < kOctetsSegmentBulk) {
    FNbEcrit += FNbDansBloc;
    FNbDansBloc = 0;
    if (FOnFinBloc) FOnFinBloc(FNbEcrit);
    if (Arret()) throw TArret();
    return;
  }
  if (FBulk) {
    if (!FIsBulkEchec) {
      try {
        FBulk->Finish();
      } catch (const std::exception&) {
        FIsBulkEchec = true;
      }
    }
    FBulk.reset();
    if (FIsBulkEchec) {
      // The block again, one row at a time: each refused row is reported.
      RollbackTo("VT_BLOC");
      std::string_view reste(FBlocBulk);
      TLigneDW ligne;
      while (!reste.empty()) {
        DeserialiserLigne(
            [&reste](void* aDestination, std::size_t aNombre) {
              if (aNombre > reste.size()) throw InternalError("rangée du bloc tronquée");
              std::memcpy(aDestination, reste.data(), aNombre);
              reste.remove_prefix(aNombre);
            },
            ligne);
        Savepoint("VT_LIGNE");
        if (ExecuterUn(TAction::Insert, ligne, false, true)) {
          Release("VT_LIGNE");
        } else {
          RollbackTo("VT_LIGNE");
          Release("VT_LIGNE");
        }
      }
    }
    FBlocBulk.clear();
  }
  if (FPipeline) {
    bool echec = FIsPipelineEchec;
    try {
      FPipeline->Flush();
    } catch (const std::exception&) {
      echec = true;
    }
    FIsPipelineEchec = false;
    if (echec) {
      // The block again, one statement at a time: each refused row is reported.
      RollbackTo("VT_BLOC");
      for (auto& [action, ligne] : FBloc) {
        Savepoint("VT_LIGNE");
        if (ExecuterUn(action, ligne, false, true)) {
          Release("VT_LIGNE");
        } else {
          RollbackTo("VT_LIGNE");
          Release("VT_LIGNE");
        }
      }
    }
  }
  if (!FIsParametre && !FBloc.empty()) {
    TTexteMultiligne texte(FCible, FDW->IsUtiliseInsertIntoSelectUnion(), FDW->GetInsertIntoFrom());
    bool refus = false;
    try {
      for (auto& [action, ligne] : FBloc) {
        std::vector<std::string> litteraux;
        for (std::size_t c = 0; c < FColonnes.size(); ++c)
          litteraux.push_back(Litteral(ligne.Valeurs[c], FColonnes[c].Type));
        texte.AjouterLigne(litteraux);
      }
      FSession->Execute(texte.Terminer());
    } catch (const std::exception&) {
      refus = true;
    }
    if (refus) {
      if (FIsAutoCommit) {
        for (auto& [action, ligne] : FBloc) ExecuterUn(action, ligne, true, true);
      } else {
        RollbackTo("VT_BLOC");
        for (auto& [action, ligne] : FBloc) {
          Savepoint("VT_LIGNE");
          if (ExecuterUn(action, ligne, true, true)) {
            Release("VT_LIGNE");
          } else {
            RollbackTo("VT_LIGNE");
            Release("VT_LIGNE");
          }
        }
      }
    }
  }
  FNbEcrit += FNbDansBloc;
  FBloc.clear();
  FNbDansBloc = 0;
  FIsBlocOuvert = false;
  if (!FIsAutoCommit) {
    Release("VT_BLOC");
    if (FIsCommitParBloc) FSession->Commit();
  }
  if (FOnFinBloc) FOnFinBloc(FNbEcrit);
  if (!aIsDernier && Arret()) throw TArret();
}

// ---- Insert or update ----

bool TChargement::LireSourceTriee() {
  // Both sides sorted under the one key order: the engines' own orders (collations, descending
  // keys, keys computed by formulas) never meet the merge.
  FSourceTriee = std::make_unique<TFluxTrie>(FIndexCle, FChargeur.LignesEnMemoire);
  bool isNull = false;
  Parcourir([&](TLigneDW& aLigne) {
    if (aLigne.Valeurs[FIndexCle].IsNull() && !isNull) {
      isNull = true;
      Erreur(aLigne.NoLigne, Msg(strrs_ValeurNullNonAutorisee) + "\r\n" + FColonnes[FIndexCle].Champ->GetNom());
    }
    FSourceTriee->Ajouter(std::move(aLigne));
    return true;
  });
  // Rows of a table that could not be read would be taken for deleted ones.
  if (FIsTableEchouee || isNull) return false;
  // A key twice: nothing is written. The merge reads the rows again.
  if (FSourceTriee->IsCleEnDouble()) {
    MontrerInformationTemporisee(Msg(strrs_ValeurDoublonneeCleMiseAJour));
    Erreur(0, Msg(strrs_ValeurDoublonneeCleMiseAJour));
    return false;
  }
  FRun.FNbLigne = static_cast<std::int64_t>(FSourceTriee->Nombre());
  return true;
}

std::string TChargement::RequeteEntrepot() const {
  std::string sql = "SELECT ";
  for (std::size_t c = 0; c < FColonnes.size(); ++c) sql += (c ? ", " : "") + FColonnes[c].NomSQL;
  // Ordered by the engine too: where its order is the merge's, the rows need no sort here.
  sql += " FROM " + FTable + " ORDER BY " + FColonnes[FIndexCle].NomSQL;
  return sql;
}

void TChargement::LireEntrepot(const std::string& aSQL, TFluxTrie& aEntrepot, const std::atomic<bool>& aArret) {
  auto lignes = FSession->BulkQuery(aSQL);
  while (!aArret && lignes->Next()) {
    TLigneDW ligne;
    ligne.Valeurs.resize(FColonnes.size());
    for (std::size_t c = 0; c < FColonnes.size(); ++c)
      ligne.Valeurs[c] = Normaliser(lignes->GetValue(c), FColonnes[c].Type);
    aEntrepot.Ajouter(std::move(ligne));
  }
}

void TChargement::ChargerInsertUpdate() {
  TFluxTrie& source = *FSourceTriee;
  source.Commencer();

  if (!FEntrepotTrie) FEntrepotTrie = std::make_unique<TFluxTrie>(FIndexCle, FChargeur.LignesEnMemoire);
  TFluxTrie& entrepot = *FEntrepotTrie;
  const bool comparer = FIsComparer;
  entrepot.Commencer();
  FRun.FCompteurs.IsInsertUpdate = comparer;
  const bool seconde = FEngine == Engine::MySQL;
  std::int32_t no = 0;
  while (!source.Fin() || !entrepot.Fin()) {
    int c;
    if (source.Fin()) c = 1;
    else if (entrepot.Fin()) c = -1;
    else c = TFluxTrie::Comparer(source.Courant().Valeurs[FIndexCle], entrepot.Courant().Valeurs[FIndexCle]);
    ++no;
    FRun.FNoLigne = no;
    if (c < 0) {
      ++FRun.FCompteurs.NbLigneAjouted;
      TLigneDW ligne = source.Courant();
      Ecrire(TAction::Insert, ligne);
      source.Suivant();
    } else if (c > 0) {
      ++FRun.FCompteurs.NbLigneSupprimed;
      TLigneDW ligne = entrepot.Courant();
      entrepot.Suivant();
      ligne.NoLigne = no;
      Ecrire(TAction::Delete, ligne);
    } else {
      // Values of the same bytes on both sides (most rows of a merge) need no unpacking.
      const std::string_view octetsLus = source.OctetsValeurs();
      bool identique = !octetsLus.empty() && octetsLus == entrepot.OctetsValeurs();
      if (!identique) {
        const TLigneDW& lue = source.Courant();
        const TLigneDW& existante = entrepot.Courant();
        identique = true;
        for (std::size_t k = 0; k < FColonnes.size() && identique; ++k)
          identique = IsMemeValeur(lue.Valeurs[k], existante.Valeurs[k], FColonnes[k].Type, seconde);
      }
      if (identique) {
        ++FRun.FCompteurs.NbLigneNonModified;
      } else {
        ++FRun.FCompteurs.NbLigneModified;
        TLigneDW ligne = source.Courant();
        Ecrire(TAction::Update, ligne);
      }
      source.Suivant();
      entrepot.Suivant();
    }
  }
  if (!comparer) FRun.FCompteurs = {};
  FRun.FNbLigne = static_cast<std::int64_t>(source.Nombre());
  // Both sides' rows are released on a thread of their own while the last block is committed
  // and the run recorded: a million keys and the packed rows take a while to give back.
  try {
    FLiberation = std::thread([source = std::move(FSourceTriee), entrepot = std::move(FEntrepotTrie)]() mutable {
      source.reset();
      entrepot.reset();
    });
  } catch (const std::system_error&) {
    // No thread to be had: the rows went with the thread's unstarted task.
  }
}

// ---- End of the load ----

void TChargement::Publier() {
  // The new rows replace the table in one step where the engine can rename in a transaction.
  const bool existe = FDW->IsTableBDExist(FModele.NomTableSQL(false));
  switch (FEngine) {
    case Engine::MySQL: {
      if (existe) {
        const std::string ancienne = FStage + "O";
        try {
          FSession->Execute("DROP TABLE " + ancienne);
        } catch (const std::exception&) {}
        FSession->Execute("RENAME TABLE " + FTable + " TO " + ancienne + ", " + FStage + " TO " + FTable);
        FSession->Execute("DROP TABLE " + ancienne);
      } else {
        FSession->Execute("RENAME TABLE " + FStage + " TO " + FTable);
      }
      break;
    }
    case Engine::PostgreSQL:
    case Engine::SQLite:
      FSession->StartTransaction();
      try {
        if (existe) FSession->Execute("DROP TABLE " + FTable);
        FSession->Execute("ALTER TABLE " + FStage + " RENAME TO " + FTable);
        FSession->Commit();
      } catch (...) {
        FSession->Rollback();
        throw;
      }
      break;
    default: {
      // No rename here: the table is made again and filled from the stage in one statement.
      if (existe) FDW->SupprimerTableBD(FTable, FDDL.get(), false, false);
      TzrConnection::CreerTableBD(*FDDL);
      FSession->StartTransaction();
      try {
        FSession->Execute("INSERT INTO " + FTable + " SELECT * FROM " + FStage);
        FSession->Commit();
      } catch (...) {
        FSession->Rollback();
        throw;
      }
      FSession->Execute("DROP TABLE " + FStage);
      break;
    }
  }
}

void TChargement::RecreerIndex() {
  bool index = false;
  for (const TColonneDW& colonne : FColonnes) index = index || colonne.Champ->IsIndex() || colonne.Champ->IsClePrimaire();
  if (!index) return;
  Libelle(Msg(strrs_CreerIndex));
  try {
    StringList indexList;
    if (auto* projet = Projet()) indexList = projet->GetIndexList();
    TzrConnection::CreerIndexBDClePrimaire(*FDDL, indexList, [this](const std::string& aTexte) { Libelle(aTexte); });
  } catch (const std::exception& e) {
    Erreur(0, TexteErreur(e));
  }
}

void TChargement::Nettoyer() {
  FBulk.reset();
  FPipeline.reset();
  FStatements[0].reset();
  FStatements[1].reset();
  FStatements[2].reset();
  if (FRequete) {
    try {
      FRequete->Close();
    } catch (const std::exception&) {}
    FRequete.reset();
  }
  if (FIsFiltreDeleteInsert || FModele.zrFiltreDeleteInsert()) FModele.LibererFiltreDeleteInsert();
  FIsFiltreDeleteInsert = false;
  FModele.zrChampBIList().DetruireFormule();
  if (FModeleLu && FIsFormulesLues) FModeleLu->zrChampBIList().DetruireFormule();
  FIsFormulesLues = false;
  for (std::size_t i = 0; i < FSourceList.Count(); ++i) FSourceList.GetItem(i)->SetValeurTexte(std::string());
  FSessionRun = nullptr;
}

// ---- The model's load ----

bool TChargement::Executer() {
  FRun.FTempDebut = FRun.Horloge();
  FRun.FCompteurs = {};
  FRun.FNbLigne = -1;
  Libelle(Msg(strrs_InitVar));
  Statut(Msg(strrs_EnCours));
  FMode = FModele.ModeInsertion();
  FConso = dynamic_cast<TzrModeleConso*>(&FModele);
  FFichier = dynamic_cast<TzrModeleFichier*>(&FModele);
  if (FConso) {
    FRun.panConsoVisible = true;
    FRun.labConso.clear();
    FRun.pbConso.Visible = true;
  }
  FNbMultiligne = std::max(1, FModele.GetNombreMultiligne());
  FIsParametre = FMode == iInsertUpdate || FNbMultiligne < 2;
  if (FModele.zrFiltreWhere()) FIsFiltreChpDest = FModele.zrFiltreWhere()->IsFiltreChpDest();
  bool arret = false;
  if (Arret()) return false;
  try {
    PreparerColonnes();
    FModele.zrChampBIList().CreerFormule();
    FNoLigne = std::make_unique<TzrNoLigne>();
    if (FFichier && !std::filesystem::exists(FFichier->CheminCompletFichier())) {
      Erreur(0, Msg(strrs_FichierSourceInexistant, FFichier->CheminCompletFichier()));
      throw TFin();
    }
    if (FMode == iSupprLigneInsert && !FFichier) {
      FModele.CreerFiltreDeleteInsert(false);
      FIsFiltreDeleteInsert = true;
    }
    Libelle(Msg(FFichier ? strrs_OuvrirFichierSource : strrs_OuvrirBD));
    if (Arret()) throw TArret();

    FDW = Projet() ? Projet()->zrConnDW() : nullptr;
    if (!FDW) throw ExceptionDetail(Msg(strrs_ProblemeConnexionDatawarehouse));
    if (!FDW->zrConnectionDestination()) FDW->ReInitialiserConnection(true, false);
    FPiloteDW = FDW->zrConnectionDestination();
    if (!FPiloteDW) throw ExceptionDetail(Msg(strrs_ProblemeConnexionDatawarehouse));
    if (!FPiloteDW->IsConnected()) FPiloteDW->Open();
    FSession = &FPiloteDW->Session();
    FSessionRun = FSession;
    FEngine = FSession->GetEngine();
    FIsVraiBooleen = FDW->IsBooleenBooleen();
    FIsAutoCommit = FDW->IsAutoCommit;
    FIsCommitParBloc = FMode == iSupprLigneInsert || FMode == iInsertUpdate;
    FDDL = std::make_unique<TzrModeleDDL>(FModele);
    FTable = FModele.NomTableSQL(true);
    FStage = FModele.NomTableSQL(false).substr(0, 27) + "_S";
    FCible = FMode == iSuppInsertion ? FStage : FTable;

    if (FMode == iInsertUpdate) {
      FIndexCle = 0;
      for (std::size_t c = 0; c < FColonnes.size(); ++c)
        if (FColonnes[c].Champ == FModele.ChampInsertUpdate()) FIndexCle = c;
    }

    // Insert-or-update reads its whole source first: a duplicate or null key, or a source that
    // fails, ends the model before the table is touched.
    if (FMode == iInsertUpdate) {
      // The warehouse side is read on its own thread, on the warehouse session, which nothing
      // else uses until it ends; the table is not touched before (see PreparerTable).
      FIsComparer = FModele.DateDernierETL() != 0 && FDW->IsTableBDExist(FModele.NomTableSQL(false));
      FEntrepotTrie = std::make_unique<TFluxTrie>(FIndexCle, FChargeur.LignesEnMemoire);
      std::atomic<bool> arretEntrepot = false;
      std::exception_ptr erreurEntrepot;
      std::thread lectureEntrepot;
      // Meanwhile a stop has no transaction to roll back, and must not reach the session the
      // thread uses: the run's loader sees none.
      struct TFinLecture {
        std::thread& thread;
        std::atomic<bool>& arret;
        backends::Session*& sessionRun;
        backends::Session* session;
        ~TFinLecture() {
          arret = true;
          if (thread.joinable()) thread.join();
          sessionRun = session;
        }
      };
      bool lu = false;
      {
        FSessionRun = nullptr;
        TFinLecture fin{lectureEntrepot, arretEntrepot, FSessionRun, FSession};
        if (FIsComparer) {
          const std::string sql = RequeteEntrepot();
          if (auto* projet = Projet(); projet && projet->IsGenererJournalRequete)
            EcrireJournal(sql, "LogQueries", projet->GetCheminKernfold(), true);
          lectureEntrepot = std::thread([this, sql, &arretEntrepot, &erreurEntrepot] {
            try {
              LireEntrepot(sql, *FEntrepotTrie, arretEntrepot);
            } catch (...) {
              erreurEntrepot = std::current_exception();
            }
          });
        }
        if (!FConso && !FFichier && !OuvrirSource(false)) throw TFin();
        if (FRequete) Compter();
        Libelle(Msg(strrs_TraitementEnregistrement));
        if (Arret()) throw TArret();
        lu = LireSourceTriee();
        FRequete.reset();
        if (lectureEntrepot.joinable()) lectureEntrepot.join();
      }
      if (!lu) throw TFin();
      if (erreurEntrepot) std::rethrow_exception(erreurEntrepot);
    }
    if (!PreparerTable()) throw TFin();
    if (FMode != iInsertUpdate && !FConso && !FFichier && !OuvrirSource(false)) throw TFin();

    Libelle(Msg(strrs_InitRequeteInsert));
    if (Arret()) throw TArret();
    std::vector<std::string> noms;
    for (const TColonneDW& colonne : FColonnes) noms.push_back(colonne.NomSQL);
    FNoms = noms;
    FIsLigneTelleQuelle = FIsVraiBooleen || std::none_of(FColonnes.begin(), FColonnes.end(), [](const TColonneDW& c) {
      return c.Type == ftzrBooleen;
    });
    FIsBulk = FIsParametre && !FIsAutoCommit && FMode != iInsertUpdate &&
              (FEngine == Engine::PostgreSQL || FEngine == Engine::MySQL);
    if (FIsParametre) {
      FStatements[0] = FSession->Prepare(ParametresPositionnels(GenererTexteInsert(FCible, FColonnes.size()), FOrdre[0]));
      if (FMode == iInsertUpdate) {
        // The warehouse row is found under the merge's own comparison: exact bytes, whatever
        // the column's collation says about case and trailing blanks.
        const std::string cle = FColonnes[FIndexCle].NomSQL;
        const std::string p = ":p" + std::to_string(FIndexCle);
        const auto exacte = [&](std::string aTexte, const std::string& aParametre) {
          if (FColonnes[FIndexCle].Type != ftzrTexte) return aTexte;
          const std::string avant = " WHERE " + cle + "=" + aParametre;
          if (aTexte.size() < avant.size() || aTexte.compare(aTexte.size() - avant.size(), avant.size(), avant) != 0)
            return aTexte;
          aTexte.resize(aTexte.size() - avant.size());
          if (FEngine == Engine::MySQL) return aTexte + " WHERE " + cle + "=BINARY " + aParametre;
          if (FEngine == Engine::Firebird) {
            FIsCleMarquee = true;
            return aTexte + " WHERE " + cle + "||'|'=" + aParametre;
          }
          return aTexte + avant;
        };
        FStatements[1] = FSession->Prepare(
            ParametresPositionnels(exacte(GenererTexteUpdate(FCible, noms, FIndexCle), p), FOrdre[1]));
        FStatements[2] = FSession->Prepare(
            ParametresPositionnels(exacte(GenererTexteDelete(FCible, cle), ":p0"), FOrdre[2]));
      }
    }

    // Single-row statements in blocks: pipelined where the engine can.
    if (FIsParametre && !FIsAutoCommit && !FIsBulk) FPipeline = FSession->StartPipeline();

    if (FRequete && FModele.IsCompterLigne()) {
      Compter();
      // A counted, empty source has a record of its own, beside the model's.
      if (FRun.FNbLigne == 0 && FMode != iInsertUpdate)
        FRun.EcrireLog(Projet(), &FModele, 0, std::floor(FRun.FTempDebut), FRun.FTempDebut, FRun.FTempDebut, true);
    }
    Libelle(Msg(FMode == iInsertUpdate ? strrs_TraitementEnregistrement : strrs_InsertDonneeDW));
    if (Arret()) throw TArret();
    FRun.FTempDebutInsert = FRun.Horloge();
    FRun.FNbNext = 0;

    if (FMode == iInsertUpdate) {
      ChargerInsertUpdate();
    } else {
      Parcourir([&](TLigneDW& aLigne) {
        Ecrire(TAction::Insert, aLigne);
        return true;
      });
      if (FRun.FNbLigne < 0) FRun.FNbLigne = FRun.FNoLigne - 1;
    }
    FinBloc(true);

    FPipeline.reset();
    // Prepared statements hold their table: Firebird drops or renames none in use.
    for (auto& statement : FStatements) statement.reset();
    // What this run leaves: see the loader's header.
    if (!FIsAutoCommit && FSession->InTransaction()) {
      if (FErreur && !FIsCommitParBloc) FSession->Rollback();
      else FSession->Commit();
    }
    if (FMode == iSuppInsertion) {
      if (FErreur) {
        try {
          FSession->Execute("DROP TABLE " + FStage);
        } catch (const std::exception&) {}
      } else {
        Publier();
        RecreerIndex();
      }
    }
  } catch (const TArret&) {
    arret = true;
  } catch (const TFin&) {
  } catch (const std::exception& e) {
    Erreur(FRun.FNoLigne, TexteErreur(e));
  }
  FBulk.reset();
  FPipeline.reset();
  for (auto& statement : FStatements) statement.reset();
  if (FSession) {
    try {
      if (FSession->InTransaction()) FSession->Rollback();
    } catch (const std::exception&) {}
    if ((arret || FErreur) && FMode == iSuppInsertion) {
      try {
        FSession->Execute("DROP TABLE " + FStage);
      } catch (const std::exception&) {}
    }
  }
  // The full reload made its indexes on the new table; the other modes make theirs after every
  // load, and after any way out of a load that dropped them.
  if (FSession && FMode != iSuppInsertion && (FIsIndexSupprimes || !arret)) RecreerIndex();
  FRequete.reset();
  return Terminer(arret);
}

bool TChargement::Terminer(bool aIsArret) {
  if (!aIsArret) {
    if (StatutCourant() != Msg(strrs_Erreur)) {
      Statut(TfIntakeWin::TexteAucuneErreur(), 1);
      Statut(Msg(strrs_Termine));
    }
    const double maintenant = FRun.Horloge();
    // From the model's start, for every kind of model.
    Statut(FormatDateTime("  hh:nn:ss zzz", maintenant - FRun.FTempDebut, *FormatMachine()), 2);
    Statut(std::to_string(std::max<std::int64_t>(FRun.FNbLigne, 0)) + " " + Msg(strrs_Lignes), 3);
    FRun.EcrireLog(Projet(), &FModele, std::max<std::int64_t>(FRun.FNbLigne, 0), std::floor(maintenant),
                   FRun.FTempDebut, maintenant, !FErreur);
  }
  if (FConso) {
    FRun.pbConso.Visible = false;
    FRun.panConsoVisible = false;
  }
  Libelle(Msg(strrs_ChargementFini));
  return FErreur;
}

// ---- CSV export ----

namespace {

// A value holding the separator, a quote or a line break is quoted, its quotes doubled; any
// other value is written as it is.
void AjouterChampCSV(std::string& aLigne, const std::string& aTexte) {
  if (aTexte.find_first_of(";\"\r\n") == std::string::npos) {
    aLigne += aTexte;
    return;
  }
  aLigne += '"';
  for (char c : aTexte) {
    if (c == '"') aLigne += '"';
    aLigne += c;
  }
  aLigne += '"';
}

}  // namespace

void TChargement::AjouterValeurCSV(std::string& aLigne, const Value& aValeur, TChampType aType) const {
  if (aValeur.IsNull()) return;
  const FormatSettings& format = *FFormat;
  switch (aType) {
    case ftzrTexte:
      if (const auto* texte = std::get_if<std::string>(&aValeur.Data())) return AjouterChampCSV(aLigne, *texte);
      return AjouterChampCSV(aLigne, aValeur.AsText());
    case ftzrBooleen: aLigne += aValeur.AsDouble() != 0 ? "-1" : "0"; return;
    case ftzrNumerique: return AjouterChampCSV(aLigne, FloatToStr(aValeur.AsDouble(), format));
    case ftzrDate: return AjouterChampCSV(aLigne, DateToStr(Serial(aValeur), format));
    case ftzrTime: return AjouterChampCSV(aLigne, TimeToStr(Serial(aValeur), format));
    default: return AjouterChampCSV(aLigne, DateTimeToStr(Serial(aValeur), format));
  }
}

bool TChargement::ExecuterCSV() {
  FIsCSV = true;
  FRun.FTempDebut = FRun.Horloge();
  FRun.FCompteurs = {};
  FRun.FNbLigne = -1;
  Libelle(Msg(strrs_InitVar));
  Statut(Msg(strrs_EnCours));
  FMode = FModele.ModeInsertion();
  FConso = dynamic_cast<TzrModeleConso*>(&FModele);
  FFichier = dynamic_cast<TzrModeleFichier*>(&FModele);
  if (FModele.zrFiltreWhere()) FIsFiltreChpDest = FModele.zrFiltreWhere()->IsFiltreChpDest();
  if (Arret()) return false;
  if (FConso) {
    FRun.panConsoVisible = true;
    FRun.labConso.clear();
    FRun.pbConso.Visible = true;
  }
  const std::filesystem::path destination = FModele.CheminDestination();
  // A new file is written beside the former one and replaces it only once complete; rows
  // appended to an existing file are cut off again when the export does not end well.
  std::filesystem::path partiel;
  std::unique_ptr<TEcrivainTexte> ecrivain;
  bool ajout = false;
  std::uintmax_t longueur = 0;
  bool arret = false;
  try {
    PreparerColonnes();
    FModele.zrChampBIList().CreerFormule();
    FNoLigne = std::make_unique<TzrNoLigne>();
    if (FFichier && !std::filesystem::exists(FFichier->CheminCompletFichier())) {
      Erreur(0, Msg(strrs_FichierSourceInexistant, FFichier->CheminCompletFichier()));
      throw TFin();
    }
    FDW = Projet() ? Projet()->zrConnDW() : nullptr;
    FIsVraiBooleen = FDW && FDW->IsBooleenBooleen();
    Libelle(Msg(strrs_OuvrirFichierCSV));
    if (Arret()) throw TArret();
    if (destination.empty() || destination.filename().empty())
      throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, destination.string()));
    const bool utf8 = Projet() && Projet()->IsUnicode();
    std::error_code erreur;
    ajout = FMode == iCumul && std::filesystem::is_regular_file(destination, erreur);
    if (ajout) {
      longueur = std::filesystem::file_size(destination);
      ecrivain = OuvrirEcrivainTexte(destination.string(), true, utf8);
    } else {
      partiel = destination.parent_path() / ("." + destination.filename().string() + ".part");
      ecrivain = OuvrirEcrivainTexte(partiel.string(), false, utf8);
      if (FModele.IsCSVAvecLibelle()) {
        std::string entete;
        for (std::size_t c = 0; c < FColonnes.size(); ++c) {
          if (c) entete += ';';
          AjouterChampCSV(entete, FColonnes[c].Champ->GetNom());
        }
        ecrivain->EcrireLigne(entete);
      }
    }
    Libelle(Msg(FFichier ? strrs_OuvrirFichierSource : strrs_OuvrirBD));
    if (Arret()) throw TArret();
    if (!FConso && !FFichier && !OuvrirSource(false)) throw TFin();
    Libelle(Msg(strrs_CompteNbEnr));
    if (Arret()) throw TArret();
    if (FRequete && FModele.IsCompterLigne()) {
      Compter();
      if (FRun.FNbLigne == 0) {
        FRun.pbModele.Position = 100;
        FRun.EcrireLog(Projet(), &FModele, 0, std::floor(FRun.FTempDebut), FRun.FTempDebut, FRun.FTempDebut, true);
      }
    }
    Libelle(Msg(strrs_InsertDonneeDW));
    if (Arret()) throw TArret();
    FRun.FTempDebutInsert = FRun.Horloge();
    FRun.FNbNext = 0;

    std::size_t indexCle = 0;
    for (std::size_t c = 0; c < FColonnes.size(); ++c)
      if (FColonnes[c].Champ == FModele.ChampInsertUpdate()) indexCle = c;
    std::vector<Value> cles;
    std::int64_t ecrites = 0;
    std::string ligne;
    Parcourir([&](TLigneDW& aLigne) {
      ligne.clear();
      for (std::size_t c = 0; c < FColonnes.size(); ++c) {
        if (c) ligne += ';';
        AjouterValeurCSV(ligne, aLigne.Valeurs[c], FColonnes[c].Type);
      }
      ecrivain->EcrireLigne(ligne);
      if (FMode == iInsertUpdate && !FColonnes.empty() && !aLigne.Valeurs[indexCle].IsNull())
        cles.push_back(std::move(aLigne.Valeurs[indexCle]));
      // A signal reaches a run without a window too.
      if (++ecrites % TChargeurDW::kBlocCommit == 0) {
        if (FOnFinBloc) FOnFinBloc(ecrites);
        if (Arret()) throw TArret();
      }
      return true;
    });
    if (FMode == iInsertUpdate) {
      std::sort(cles.begin(), cles.end(), [](const Value& a, const Value& b) { return ComparerValeurCle(a, b) < 0; });
      for (std::size_t i = 1; i < cles.size(); ++i)
        if (ComparerValeurCle(cles[i - 1], cles[i]) == 0) {
          MontrerInformationTemporisee(Msg(strrs_ValeurDoublonneeCleMiseAJour));
          Erreur(0, Msg(strrs_ValeurDoublonneeCleMiseAJour));
          break;
        }
    }
    if (FRun.FNbLigne < 0) FRun.FNbLigne = FRun.FNoLigne - 1;
    ecrivain->Fermer();
    ecrivain.reset();
    if (!FErreur && !ajout) {
      std::filesystem::rename(partiel, destination);
      partiel.clear();
    }
    FRun.pbModele.Position = 100;
  } catch (const TArret&) {
    arret = true;
  } catch (const TFin&) {
  } catch (const std::exception& e) {
    Erreur(0, TexteErreur(e));
  }
  if (ecrivain) {
    try {
      ecrivain->Fermer();
    } catch (const std::exception&) {}
    ecrivain.reset();
  }
  if (arret || FErreur) {
    std::error_code erreur;
    if (ajout) std::filesystem::resize_file(destination, longueur, erreur);
  }
  if (!partiel.empty()) {
    std::error_code erreur;
    std::filesystem::remove(partiel, erreur);
  }
  FRequete.reset();
  return Terminer(arret);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The loader

bool TChargeurDW::ChargerModeleDW(TfIntakeWin& aRun, TzrModele& aModele) {
  TChargement chargement(*this, aRun, aModele, FSession, OnFinBloc);
  return chargement.Executer();
}

namespace {
bool Exporter(TChargeurDW& aChargeur, TfIntakeWin& aRun, TzrModele& aModele, backends::Session*& aSession,
              const std::function<void(std::int64_t)>& aOnFinBloc) {
  TChargement chargement(aChargeur, aRun, aModele, aSession, aOnFinBloc);
  return chargement.ExecuterCSV();
}
}  // namespace

bool TChargeurDW::ExporterModeleConsoCSV(TfIntakeWin& aRun, TzrModeleConso& aModele) {
  return Exporter(*this, aRun, aModele, FSession, OnFinBloc);
}
bool TChargeurDW::ExporterModeleExcelCSV(TfIntakeWin& aRun, TzrModeleExcel& aModele) {
  return Exporter(*this, aRun, aModele, FSession, OnFinBloc);
}
bool TChargeurDW::ExporterModeleTexteCSV(TfIntakeWin& aRun, TzrModeleTexte& aModele) {
  return Exporter(*this, aRun, aModele, FSession, OnFinBloc);
}
bool TChargeurDW::ExporterModeleCSV(TfIntakeWin& aRun, TzrModele& aModele) {
  return Exporter(*this, aRun, aModele, FSession, OnFinBloc);
}

void TChargeurDW::AnnulerTransaction(TfIntakeWin& /*aRun*/) {
  if (!FSession) return;
  try {
    if (FSession->InTransaction()) FSession->Rollback();
  } catch (const std::exception&) {
    // The stop goes on; the engine drops an unfinished transaction with the connection.
  }
}

}  // namespace vantelo
