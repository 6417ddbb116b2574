// The window tests run on the offscreen platform: no display is needed and nothing shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt's own event dispatcher: the GLib one keeps blocks the leak checker reports at exit.
  ::setenv("QT_NO_GLIB", "1", 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// GLib keeps a few blocks for the life of the process (allocated for the toolkit's platform
// services); they are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
