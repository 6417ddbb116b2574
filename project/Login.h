#pragma once
// The login through which a project reaches its files: a file share, or the project server over
// TCP. Only what the project object needs to tell the two apart is here; the server connection
// comes with its own module.

#include "core/Constants.h"

namespace vantelo {

class TzrLogin {
 public:
  TzrLogin() = default;
  virtual ~TzrLogin() = default;
  TzrLogin(const TzrLogin&) = delete;
  TzrLogin& operator=(const TzrLogin&) = delete;

  TLoginType TypeLogin() const { return FTypeLogin; }
  void SetTypeLogin(TLoginType aType) { FTypeLogin = aType; }
  // The files are reached on a file share (cReseau, cReseauTCPIP).
  bool IsReseau() const { return FTypeLogin == cReseau || FTypeLogin == cReseauTCPIP; }

 private:
  TLoginType FTypeLogin = cReseau;
};

}  // namespace vantelo
