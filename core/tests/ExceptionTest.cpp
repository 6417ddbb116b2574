/*
 * Checks the texts the exception classes give to a console and to a dialog. A table of message and
 * detail pairs is run through ExceptionDetail, whose what() joins the two while Message() and
 * Detail() give back the strings as passed in. A second table checks that what() masks password
 * values, and the last test covers Exception and the prefix InternalError puts before its text.
 */
#include "core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantelo {
namespace {

// What a program prints (what()) must tell one failure from another: the message and the
// technical text both, while Message() and Detail() stay apart for the detail dialog.
TEST(ExceptionDetailTest, WhatCarriesTheMessageAndItsDetail) {
  struct Case {
    const char* name;
    std::string message;
    std::string detail;
    std::string what;
  };
  // The separator depends on the detail: " : " before a single line, a line break before several
  // lines, nothing when the message already ends in a break. A detail the message already contains
  // is not repeated, and an empty half leaves the other without a separator.
  const std::vector<Case> cases = {
      {"both", "Impossible d'ouvrir la connexion", "FATAL:  password authentication failed for user \"alice\"",
       "Impossible d'ouvrir la connexion : FATAL:  password authentication failed for user \"alice\""},
      {"no detail", "Impossible d'ouvrir la connexion", "", "Impossible d'ouvrir la connexion"},
      {"no message", "", "connection refused", "connection refused"},
      {"detail on several lines", "Erreur SQL", "line 1\nline 2", "Erreur SQL\nline 1\nline 2"},
      {"message already ending in a line break", "Erreur SQL\r\n", "relation \"t\" does not exist",
       "Erreur SQL\r\nrelation \"t\" does not exist"},
      {"detail already in the message", "Erreur : table absente", "table absente", "Erreur : table absente"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExceptionDetail e(c.message, c.detail);
    EXPECT_EQ(std::string(e.what()), c.what);
    EXPECT_EQ(e.Message(), c.message);
    EXPECT_EQ(e.Detail(), c.detail);
    // Caught as the standard base, the same text.
    try {
      // Thrown by value and caught through the base, so what() has to be the virtual override
      // holding the joined text.
      throw ExceptionDetail(c.message, c.detail);
    } catch (const std::exception& any) {
      EXPECT_EQ(std::string(any.what()), c.what);
    }
  }
}

TEST(ExceptionDetailTest, WhatNeverShowsAPassword) {
  struct Case {
    std::string detail;
    std::string what;
  };
  // The value ends at the separator of its own syntax (semicolon, blank or comma), and a quoted
  // value goes whole, quotes and inner blank included. In the last row the word password
  // introduces ordinary prose, so nothing is masked.
  const std::vector<Case> cases = {
      {"Driver=PostgreSQL;Server=db;UID=alice;PWD=s3cret;Database=sales",
       "Echec : Driver=PostgreSQL;Server=db;UID=alice;PWD=***;Database=sales"},
      {"host=db user=alice password=s3cret dbname=sales", "Echec : host=db user=alice password=*** dbname=sales"},
      {"User_Name=alice,Password=s3cret,HostName=db", "Echec : User_Name=alice,Password=***,HostName=db"},
      {"Password = 's3cret x'; Server=db", "Echec : Password = ***; Server=db"},
      {"CREATE DATABASE 'a.fdb' USER 'SYSDBA' PASSWORD 's3cret' PAGE_SIZE 8192",
       "Echec : CREATE DATABASE 'a.fdb' USER 'SYSDBA' PASSWORD *** PAGE_SIZE 8192"},
      {"password authentication failed for user \"alice\"", "Echec : password authentication failed for user \"alice\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    const ExceptionDetail e("Echec", c.detail);
    EXPECT_EQ(std::string(e.what()), c.what);
    EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos);
  }
  // In the message too.
  const ExceptionDetail e("Echec de Password=s3cret", "");
  EXPECT_EQ(std::string(e.what()), "Echec de Password=***");
}

TEST(ExceptionTest, PlainAndInternalExceptionsKeepTheirText) {
  EXPECT_EQ(std::string(Exception("Plain").what()), "Plain");
  EXPECT_EQ(Exception("Plain").Message(), "Plain");
  EXPECT_EQ(std::string(InternalError("liste vide").what()), "Interne : liste vide");
}

}  // namespace
}  // namespace vantelo
