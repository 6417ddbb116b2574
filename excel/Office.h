#pragma once
// The office process that the spreadsheet driver talks to, one per library process: started
// headless from an argument vector with a profile folder and a connection pipe of its own (two
// offices sharing a profile hand their work to the first one), reached over that pipe, stopped on
// request or when the library process ends. Every driver of the process reaches the same office
// and the same open documents, as every driver reaches the one spreadsheet program.
//
// Or, when the user's setting "PipeOffice" names a pipe, the office the user already runs,
// listening on that pipe (soffice --accept="pipe,name=<pipe>;urp;"), is attached to instead: it is
// never started nor stopped by us, only connected to and left.
//
// A call that meets a dead office raises ExceptionDetail with the step's text and "the office
// process ended, unsaved changes are lost"; the office is then forgotten and the next connection
// starts a new one.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <vector>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

namespace vantelo {

// The text a dead office adds to the failing step's message.
inline constexpr const char* kOfficeTermine = "the office process ended, unsaved changes are lost";

// UTF-8 <-> office strings.
rtl::OUString VersOffice(const std::string& aTexte);
std::string DepuisOffice(const rtl::OUString& aTexte);
// A file name as an office URL ("file:///..."), made absolute.
rtl::OUString UrlFichier(const std::string& aFichier);

// A sequence of the office from a list.
template <typename T>
css::uno::Sequence<T> Suite(const std::vector<T>& aElements) {
  return css::uno::Sequence<T>(aElements.data(), static_cast<sal_Int32>(aElements.size()));
}

class OfficeProcess {
 public:
  // The process-wide office.
  static OfficeProcess& Instance();

  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;

  // The office's desktop, starting the office when none runs, within aDelai. Throws
  // ExceptionDetail when the office is not installed (naming the packages), does not start, or does
  // not answer in time; no process is left behind then.
  css::uno::Reference<css::frame::XDesktop2> Desktop(std::chrono::milliseconds aDelai = std::chrono::seconds(60));
  // The office's component context; starts it as Desktop does.
  css::uno::Reference<css::uno::XComponentContext> Contexte();
  // Whether an office of ours runs and answers, or the user's office answers on the attach pipe
  // (no start; an answering user's office is attached to).
  bool IsDemarre();
  // Whether the office reached is the user's, attached to on the setting's pipe.
  bool IsAttache();
  // The office's process id, 0 when none of ours runs (an attached office is not ours).
  pid_t Pid();
  // Counts the offices started by this process: references taken from an earlier office are
  // stale when it changed.
  std::uint64_t Generation();
  // The office's product name and version ("LibreOffice 7.4.7.2"), empty before a start.
  std::string VersionOffice();
  // Stops the office: the desktop's terminate, SIGTERM after a deadline, then SIGKILL; the process
  // is always reaped and its profile folder removed. Nothing when none runs. The user's attached
  // office is only left, running with its documents.
  void Arreter();
  // After a failed call: when the office process has ended, forgets it (returns true).
  bool ConstaterFin();

  // Runs a call to the office; an office exception becomes ExceptionDetail with aEtape as message
  // and the office's text as detail, and a call that met a dead office says so.
  template <typename F>
  auto Appel(const std::string& aEtape, F&& aCall) -> decltype(aCall());

  // Raises the failure of a step from the office exception it caught (see Appel); aIsExecution
  // for the run-time kind, which a dead office raises.
  [[noreturn]] void Echec(const std::string& aEtape, const css::uno::Exception& aErreur, bool aIsExecution);

 private:
  OfficeProcess() = default;
  ~OfficeProcess();

  void DemarrerVerrouille(std::chrono::milliseconds aDelai);
  void AttacherVerrouille(const std::string& aPipe, std::chrono::milliseconds aDelai);
  void QuitterAttacheVerrouille();
  void LireVersionVerrouille();
  void ArreterVerrouille(bool aIsTerminer);
  bool IsVivantVerrouille();
  void AbandonnerALaSortie();
  static void InscrireArretALaSortie();

  std::mutex FMutex;
  pid_t FPid = 0;
  bool FIsAttache = false;
  std::string FProfil;
  std::string FPipe;
  std::string FVersion;
  std::uint64_t FGeneration = 0;
  css::uno::Reference<css::uno::XComponentContext> FContexte;
  css::uno::Reference<css::frame::XDesktop2> FDesktop;
};

template <typename F>
auto OfficeProcess::Appel(const std::string& aEtape, F&& aCall) -> decltype(aCall()) {
  try {
    return aCall();
  } catch (const css::uno::RuntimeException& e) {
    Echec(aEtape, e, true);
  } catch (const css::uno::Exception& e) {
    Echec(aEtape, e, false);
  }
}

}  // namespace vantelo
