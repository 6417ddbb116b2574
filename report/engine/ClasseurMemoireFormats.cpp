#include "core/Exception.h"
#include "core/Messages.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo {

// The operations that read the report's cell formats, alerts and sparkline settings.

void MemoryRange::AffecterAlerte(TzrTableur*, const TzrAlerte*, const TzrAlerte*, const TzrAlerte*) {
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, "AffecterAlerte", "in-memory workbook"));
}

void MemoryRange::AffecterFormatALaRange(TzrTableur*, const TzrFormatCellule&, bool, bool, bool) {
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, "AffecterFormatALaRange", "in-memory workbook"));
}

void MemorySpreadsheet::AjouterSparkline(TzrRange*, TzrRange*, const TzrSparkline&) {
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, "AjouterSparkline", "in-memory workbook"));
}

}  // namespace vantelo
