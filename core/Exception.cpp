/*
 * Composes the full text of an exception from its message and detail, with password values masked.
 * TexteComplet joins the two parts and passes the result to MasquerMotsDePasse, which copies the
 * text from left to right and replaces the value after each keyword it recognises.
 */
#include "core/Exception.h"

#include <string_view>

namespace vantelo {
namespace {

bool IsMot(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlanc(char c) { return c == ' ' || c == '\t'; }

// The length of the password keyword starting at `pos` ("password" or "pwd", any case, a whole
// word), 0 when there is none.
std::size_t MotCleMotDePasse(std::string_view texte, std::size_t pos) {
  if (pos > 0 && IsMot(texte[pos - 1])) return 0;
  for (std::string_view mot : {std::string_view("password"), std::string_view("pwd")}) {
    // pos must lie within the text, or this unsigned subtraction would wrap round; the scanning
    // loop guarantees it.
    if (texte.size() - pos < mot.size()) continue;
    bool egal = true;
    for (std::size_t i = 0; i < mot.size() && egal; ++i) {
      char c = texte[pos + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      egal = c == mot[i];
    }
    if (egal && (pos + mot.size() == texte.size() || !IsMot(texte[pos + mot.size()]))) return mot.size();
  }
  return 0;
}

// The end of a quoted value starting at `pos` (on its quote): after the closing quote, or the end.
std::size_t FinCitation(std::string_view texte, std::size_t pos) {
  // Searches for the same quote character that opened the value, so a double quote inside single
  // quotes does not end it.
  const std::size_t fin = texte.find(texte[pos], pos + 1);
  return fin == std::string_view::npos ? texte.size() : fin + 1;
}

}  // namespace

// "User=x; PWD = abc;Host=h" becomes "User=x; PWD = ***;Host=h": debut stops on the a, fin on the
// semicolon, and copying resumes there.
std::string MasquerMotsDePasse(const std::string& texte) {
  const std::string_view t(texte);
  std::string resultat;
  resultat.reserve(t.size());
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t longueur = MotCleMotDePasse(t, i);
    if (longueur == 0) {
      resultat.push_back(t[i++]);
      continue;
    }
    std::size_t j = i + longueur;
    while (j < t.size() && IsBlanc(t[j])) ++j;
    // Staying at npos means that no value follows, as in "wrong password", and the keyword is
    // copied unchanged.
    std::size_t debut = std::string_view::npos;  // the value's first character
    if (j < t.size() && t[j] == '=') {
      ++j;
      while (j < t.size() && IsBlanc(t[j])) ++j;
      debut = j;
    } else if (j > i + longueur && j < t.size() && t[j] == '\'') {
      debut = j;  // SQL: PASSWORD 'value'
    }
    if (debut == std::string_view::npos) {
      resultat.append(t.substr(i, longueur));
      i += longueur;
      continue;
    }
    std::size_t fin = debut;
    if (fin < t.size() && (t[fin] == '\'' || t[fin] == '"')) {
      fin = FinCitation(t, fin);
    } else {
      while (fin < t.size() && t[fin] != ';' && t[fin] != ',' && !IsBlanc(t[fin]) && t[fin] != '\r' && t[fin] != '\n')
        ++fin;
    }
    resultat.append(t.substr(i, debut - i));
    // An empty value gets no stars: "pwd=;" stays as it is.
    if (fin > debut) resultat.append("***");
    i = fin;
  }
  return resultat;
}

std::string ExceptionDetail::TexteComplet(const std::string& message, const std::string& detail) {
  std::string texte;
  // A detail already contained in the message is not repeated. Testing for an empty message next
  // also protects back(), which is undefined on an empty string.
  if (detail.empty() || message.find(detail) != std::string::npos) {
    texte = message;
  } else if (message.empty()) {
    texte = detail;
  } else if (message.back() == '\n') {
    texte = message + detail;
  } else if (message.find('\n') != std::string::npos || detail.find('\n') != std::string::npos) {
    texte = message + "\n" + detail;
  } else {
    // Two single-line texts share a line, "Failed" and "disk full" giving "Failed : disk full";
    // otherwise the detail starts on a new line.
    texte = message + " : " + detail;
  }
  return MasquerMotsDePasse(texte);
}

}  // namespace vantelo
