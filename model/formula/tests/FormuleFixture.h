#pragma once
// The model most formula tests run against: calculated fields of every type over two rows.

#include <gtest/gtest.h>

#include "model/formula/tests/FormuleTestSupport.h"

namespace vantelo::testing {

class FormuleFixture : public ::testing::Test {
 protected:
  FormuleFixture();

  std::string Eval(const std::string& aFormule, int aLigne = 0) {
    TzrNoLigne ligne;
    ligne.ModifierNoLigne(aLigne);
    return Evaluer(&table.Proprietaire(), aFormule, ligne);
  }
  std::string Erreur(const std::string& aFormule, bool aIsAutoriserPreviousRecord = true) {
    return ErreurParse(&table.Proprietaire(), aFormule, aIsAutoriserPreviousRecord);
  }
  FormulePtr Parse(const std::string& aFormule) {
    return TzrFormule::ClassConstruireFormule(&table.Proprietaire(), aFormule, true);
  }

  ReglagesConnus reglages;
  TableMemoire table;
  ColonneMemoire* prix;
  ColonneMemoire* montant;
};

}  // namespace vantelo::testing
