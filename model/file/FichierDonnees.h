#pragma once
// The data file of a file model, mapped read-only for the whole read. Opening fails with an
// ExceptionDetail naming the file when it is missing, not a regular file, unreadable, or locked
// by another program (one holding an exclusive lock on it, as a spreadsheet does while it
// writes the file).

#include <cstddef>
#include <string>
#include <string_view>

namespace vantelo {

class TFichierDonnees {
 public:
  explicit TFichierDonnees(const std::string& aFichier);
  ~TFichierDonnees();
  TFichierDonnees(const TFichierDonnees&) = delete;
  TFichierDonnees& operator=(const TFichierDonnees&) = delete;

  std::string_view Contenu() const { return {FDebut, FTaille}; }
  const std::string& Chemin() const { return FChemin; }

 private:
  std::string FChemin;
  int FFd = -1;
  const char* FDebut = nullptr;
  std::size_t FTaille = 0;
  void* FMappe = nullptr;
};

// Throws the "cannot read" error of a data file, with aDetail as its detail.
[[noreturn]] void ErreurLectureFichier(const std::string& aFichier, const std::string& aDetail);

}  // namespace vantelo
