// Record sorts must stay inside the list and end whatever the values: a number field holding
// texts mixes numeric and text order, which is no strict weak order. The input is split into
// records of two values at newlines and tabs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "report/definition/Enregistrement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aTaille) {
  using namespace vantelo;
  const std::string_view texte(reinterpret_cast<const char*>(aData), aTaille);
  TzrEnregistrementList liste(std::vector<TzrChampReport*>{});
  std::size_t debut = 0;
  while (debut <= texte.size() && liste.Count() < 2000) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view ligne = texte.substr(debut, fin - debut);
    const std::size_t tab = ligne.find('\t');
    auto enregistrement = std::make_unique<TzrEnregistrement>(2, &liste, nullptr, true);
    enregistrement->AffecterValeur(0, std::string(ligne.substr(0, tab)));
    enregistrement->AffecterValeur(1, tab == std::string_view::npos ? std::string() : std::string(ligne.substr(tab + 1)));
    liste.Add(std::move(enregistrement));
    debut = fin + 1;
  }
  const std::size_t nombre = static_cast<std::size_t>(liste.Count());
  for (const bool decroissant : {false, true}) {
    liste.Trier([&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
      if (const int c = ComparerRegleR(a.GetValeur(0), b.GetValeur(0), ftzrNumerique, decroissant)) return c;
      return ComparerRegleR(a.GetValeur(1), b.GetValeur(1), ftzrDate, !decroissant);
    });
  }
  if (static_cast<std::size_t>(liste.Count()) != nombre) __builtin_trap();
  return 0;
}
