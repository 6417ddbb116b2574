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

// The zoom window reads a real database: the blocks its client library keeps for the process are
// excused as in the other database tests, and GLib's as in the other window tests.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libicuuc.so\nleak:libfbclient.so\nleak:libEngine12.so\nleak:libpq.so\nleak:libmariadb.so\n"
         "leak:libkrb5support.so\nleak:libgssapi_krb5.so\nleak:psqlodbcw.so\nleak:libmaodbc.so\n"
         "leak:libsqlite3odbc\nleak:libodbc.so\nleak:_dlerror_run\nleak:_dl_map_object_deps\n"
         "leak:libglib-2.0.so\n";
}
