#pragma once
// Installs the column reader of source tables: a table's columns are read through its model's
// connection (structure retrieval of the driver layer). Called once by the SDK's start-up and by
// tests that read tables from a real database.

namespace vantelo {

void InstallerLecteurStructureConnexion();

}  // namespace vantelo
