#pragma once
// The services the model subsystem gives the lower layers: the model list and the field
// dictionary a connection owns, the dictionary's field class in model documents, the reader of
// source tables' columns (structure retrieval of the driver layer), and the renaming of warehouse
// tables after a source connection's rename.

namespace vantelo {

// Installs them all; calling it again installs them again. The SDK's start-up calls it when the
// library loads; test programs call it where they need the column reader. The two factories and
// the dictionary field class also install themselves in any program that links the model.
void InstallerServicesModele();

}  // namespace vantelo
