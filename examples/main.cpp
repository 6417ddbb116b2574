// A first program over the library: starts as an SDK client would (publisher, product type, the
// user-interface language read from the settings store), then prints the version text, the
// product's name and a translated message in each language; then sets up the built-in
// demonstration database (created on first use in the data folder, $VANTELO_DATA_DIR or
// ~/.local/share/vantelo) and lists its tables, their columns and a few rows through the driver
// layer.
//
//   vantelo-example            the language stored under "Langue" (French when none)
//   vantelo-example --set-langue N   stores N (1 French, 2 English, 3 Spanish) for the current user
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"

int main(int argc, char** argv) {
  using namespace vantelo;
  try {
    if (argc == 3 && std::string(argv[1]) == "--set-langue") {
      Registry registre(HKEY_CURRENT_USER);
      registre.OpenKey(CleRegistreParametre(), true);
      registre.WriteInteger("Langue", std::atoi(argv[2]));
      return 0;
    }
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    std::cout << NomProduit(GetProduitType(), tExcel) << ' ' << TexteVersion() << '\n';
    std::cout << "Langue (" << CleRegistreParametre() << "\\Langue): " << IndexLangue() << '\n';
    std::cout << Msg(strrs_FichierLectureSeule, "rapport.xlsx") << '\n';
    const int active = LangueActive();
    for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
      ActiverLangue(langue);
      std::cout << "  " << langue << ": " << Msg(strrs_ConsoleAdministration) << '\n';
    }
    ActiverLangue(active);

    TzrConnexion demo(nullptr);
    demo.InitialiserDemonstration("Demonstration");
    std::cout << "\nDemonstration database: " << demo.Database() << '\n';
    TzrConnection& pilote = *demo.zrConnectionSource();
    for (const std::string& table : demo.RafraichirNomTableList().Lignes()) {
      auto compte = pilote.CreerQuery();
      compte->SetSQL("SELECT COUNT(*) FROM " + table);
      TzrQuery::ClassPatienceOpenQuery(compte->DataSet(), true, false, 0);
      std::cout << "  " << table << " (" << compte->DataSet().AsString(0) << " rows): " << demo.DonnerChampList(table)
                << '\n';
    }
    auto query = pilote.CreerQuery();
    query->SetSQL(
        "SELECT FIRST 5 r.REGION_NAME, p.CATEGORY, SUM(l.QUANTITY * l.UNIT_PRICE) FROM ORDER_LINES l "
        "JOIN ORDERS o ON o.ORDER_ID = l.ORDER_ID JOIN CUSTOMERS c ON c.CUSTOMER_ID = o.CUSTOMER_ID "
        "JOIN REGIONS r ON r.REGION_ID = c.REGION_ID JOIN PRODUCTS p ON p.PRODUCT_ID = l.PRODUCT_ID "
        "GROUP BY r.REGION_NAME, p.CATEGORY ORDER BY 1, 2");
    TDataSet& ventes = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(ventes, true, false, 0);
    std::cout << "Sales by region and category (first rows):\n";
    for (; !ventes.Eof(); ventes.Next())
      std::cout << "  " << ventes.AsString(0) << " / " << ventes.AsString(1) << ": " << ventes.AsString(2) << '\n';
    query.reset();
    demo.FermerConnexion();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
