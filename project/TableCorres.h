#pragma once
// The correspondence tables of a project: one ".cor" file each in the "Correspondance" folder,
// mapping texts to texts with a default result for texts a table does not hold.
//
// File format, one entry per line: the name, a TAB, the value (a pair); the line
// "ValeurParDefaut", TAB, text gives the default and is written last. Files are read as
// Windows-1252 unless they start with a byte-order mark, and written in UTF-8 with a mark when
// the project stores Unicode files, else in Windows-1252; lines end with CR LF.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/StringList.h"

namespace vantelo {

class TzrTableCorres : public TzrComponent {
 public:
  // An empty table, not loaded; aOwner is the project (or none: the table then has no file).
  explicit TzrTableCorres(TzrComponent* aOwner);
  // The same with a name and its list recorded (the caller appends it).
  TzrTableCorres(TzrComponent* aOwner, TzrList* aList, const std::string& aNom);

  // The pairs, "name=value" in file order; names are compared without regard to case.
  StringList Valeur;
  const std::string& ValeurParDefaut() const { return FValeurParDefaut; }
  // A change marks the table modified.
  void SetValeurParDefaut(const std::string& aValeur);
  bool IsModified = false;
  // The values were read from an existing file.
  bool IsCharged() const { return FIsCharged; }

  // The project's correspondence folder + name + ".cor"; the name alone without a project.
  std::string Fichier() const;

  // Reads the file. A missing file leaves the pairs empty and IsCharged as it was. Throws
  // ExceptionDetail (strrs_ImpOuvrirFichier, the system's reason as detail) when the file exists
  // but cannot be opened.
  void Charger();
  // Rewrites the file through the atomic writer, only when the table was loaded from a file.
  // Throws ExceptionDetail when the file cannot be written.
  void Sauver();
  // Deletes the file (through version control when the project is under it, to the trash when
  // the project asks for it), then frees the table.
  void Supprimer() override;

  // The pairs and default of a file's text (already decoded): the reading rule of Charger.
  static void ClassLireTexte(std::string_view aTexte, StringList& aValeur, std::string& aValeurParDefaut);
  // The file's text for pairs and a default (before encoding): the writing rule of Sauver.
  static std::string ClassEcrireTexte(const StringList& aValeur, std::string_view aValeurParDefaut);

 private:
  std::string FValeurParDefaut;
  bool FIsCharged = false;
};

class TzrTableCorresList : public TzrList {
 public:
  TzrTableCorres* GetItem(std::size_t aIndex) const {
    return &dynamic_cast<TzrTableCorres&>(*TzrList::GetItem(aIndex));
  }
  // The table of that name, without regard to case; nullptr when there is none.
  TzrTableCorres* GetByNom(std::string_view aNom) const {
    return dynamic_cast<TzrTableCorres*>(TzrList::GetByNom(aNom));
  }
  // Sauver on every table, in list order.
  void Sauver();
};

}  // namespace vantelo
