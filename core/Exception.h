#pragma once
// Exceptions raised inside the engine. Failures are exceptions carrying a French (or active-language)
// message; the automation boundary turns them into error results.

// The library's headers are C++20: say so plainly to a program compiled in an older standard.
#if __cplusplus < 202002L
#error "the Vantelo SDK headers need C++20 (-std=c++20)"
#endif

#include <stdexcept>
#include <string>

namespace vantelo {

// The base of every engine exception: a message text.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), FMessage(message) {}
  // The message alone (what() may say more, see ExceptionDetail).
  const std::string& Message() const { return FMessage; }

 protected:
  // what() gives `texte`, Message() gives `message`.
  Exception(const std::string& message, const std::string& texte) : std::runtime_error(texte), FMessage(message) {}

 private:
  std::string FMessage;
};

// A reportable failure with a second, technical text (a database message, a file name).
// what() says what failed and why: the message, then " : " and the detail (on the next line when
// either holds a line break), with the value of any password entry in either masked, so that a
// program printing what() tells a wrong password from a missing table without showing a secret.
// Message() and Detail() keep the two texts apart, as the detail dialog shows them.
class ExceptionDetail : public Exception {
 public:
  explicit ExceptionDetail(const std::string& message, std::string detail = {})
      : Exception(message, TexteComplet(message, detail)), FDetail(std::move(detail)) {}
  const std::string& Detail() const { return FDetail; }

  // The text what() gives for a message and its detail.
  static std::string TexteComplet(const std::string& message, const std::string& detail);

 private:
  std::string FDetail;
};

// A text with the value of every password entry ("Password=...", "PWD=...", "password=..." of a
// connection text, "PASSWORD '...'" of SQL) replaced by "***".
std::string MasquerMotsDePasse(const std::string& texte);

// A programmer error inside the engine; its message begins "Interne : ".
class InternalError : public Exception {
 public:
  explicit InternalError(const std::string& message) : Exception("Interne : " + message) {}
};

}  // namespace vantelo
