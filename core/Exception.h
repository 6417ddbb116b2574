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
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A reportable failure with a second, technical text (a database message, a file name).
class ExceptionDetail : public Exception {
 public:
  explicit ExceptionDetail(const std::string& message, std::string detail = {})
      : Exception(message), FDetail(std::move(detail)) {}
  const std::string& Detail() const { return FDetail; }

 private:
  std::string FDetail;
};

// A programmer error inside the engine; its message begins "Interne : ".
class InternalError : public Exception {
 public:
  explicit InternalError(const std::string& message) : Exception("Interne : " + message) {}
};

}  // namespace vantelo
