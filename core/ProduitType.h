#pragma once
// The process-wide identity enumerations and the spreadsheet kind that product names depend on
// (stored by identifier, ordinals from 0).

namespace vantelo {

// Which application object started the library.
enum TProduitType {
  pAucun,
  pData,
  pIntake,
  pIntakeWin,
  pBuilder,
  pViewer,
  pMessenger,
  pMessengerRun,
  pMessengerRunWin,
  pServer,
  pConsole,
  pPage,
  mPassword,
  pSDK
};

// Whose edition the library is: 0 none identified, 1 the maker's own; 2 to 33 are reserved.
enum TEditeurType : int { eAucun = 0, eVantelo = 1 };

// Kind of spreadsheet a product drives.
enum TTableurType { tExcel, tOpenOffice, tWeb };

}  // namespace vantelo
