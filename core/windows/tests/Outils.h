#pragma once
// Helpers of the window tests: screenshots into the build folder, actions on the next modal
// window, clicks on named controls.

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/UserInteraction.h"
#include "core/windows/ServiceQt.h"

namespace vantelo::fenetres::tests {

// How long a shown window may take to be exposed: the offscreen platform is quick, but a loaded
// machine may hold the test's event loop up far beyond the test library's five seconds.
inline constexpr int kDelaiExposition = 120000;

// Writes aFenetre as "<build>/screenshots/<aNom>.png".
void Capturer(QWidget& aFenetre, const std::string& aNom);

// Runs aAction on the next modal window once it shows (the caller then opens it). The action runs
// inside that window's event loop.
void QuandModal(std::function<void(QWidget&)> aAction);

// Clicks the button named aNom inside aFenetre; fails the test when there is none.
void Cliquer(QWidget& aFenetre, const char* aNom);

// The windowed service installed for the life of the object.
class ScopedServiceQt {
 public:
  ScopedServiceQt();
  ~ScopedServiceQt();
  QtUserInteraction& operator*() { return *FService; }
  QtUserInteraction* operator->() { return FService.get(); }

 private:
  std::shared_ptr<QtUserInteraction> FService;
  std::shared_ptr<UserInteraction> FPrecedent;
};

}  // namespace vantelo::fenetres::tests
