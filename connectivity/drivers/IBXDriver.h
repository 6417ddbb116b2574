#pragma once
// The InterBase Express driver: native Firebird and InterBase databases over libfbclient (a plain
// path opens the embedded engine, "host:path" a server, "this computer:path" the file embedded).
// Every statement of the driver runs in a transaction of its own, started and committed around it
// and rolled back when it fails.

#include "connectivity/drivers/NativeDriver.h"

namespace vantelo {

class TzrIBConnection : public TzrNativeConnection {
 public:
  explicit TzrIBConnection(TzrConnexion* aOwner);

  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  bool SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) override;
  std::unique_ptr<TzrQuery> CreerQuery() override;

 protected:
  void ExecuterSQL(const std::string& aTexte) override;
  void ExecuterInstruction(const std::string& aTexte) override;
  std::string MotsClePrimaire() const override { return " ADD PRIMARY KEY ("; }
  bool IsValeurNonUnique(const std::string& aMessage) const override {
    // Firebird 3 words a repeated key as a constraint violation rather than a duplicate.
    return aMessage.find("duplicate") != std::string::npos ||
           aMessage.find("violation of PRIMARY or UNIQUE KEY") != std::string::npos;
  }
  bool IsApparierIndexPrimaire() const override { return false; }
};

// A query of the InterBase Express driver: statements run in a transaction of the query's own.
class TzrIBQuery : public TzrNativeQuery {
 public:
  explicit TzrIBQuery(TzrIBConnection& aConnection);
  void Executer() override;
};

}  // namespace vantelo
