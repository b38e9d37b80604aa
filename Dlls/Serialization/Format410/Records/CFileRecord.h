// The root of every record of the format-4.10 screen document. Its members (the screen kind, -1 until
// the document sets it: 0 base, 1 popup, 2 library screen) and its operations are those of the format-4.70
// root, so both formats share the one class: the text-table categories 0, 1 and 2 are its
// ExportCsvGeneral, ExportCsvTexts and ExportCsvDesign (and the three imports), the sub-item line steps
// its ExportCsvSubOperation and ImportCsvSubOperation, and a figure's anchor pair is (-1, -1).
// The part operations of format 4.10 (numbering, index entries, used tags) start at ser410::CPartFileRecord.
#pragma once
#include <cstdint>

#include "Records/PartBases/CFileRecord.h"

namespace ser410
{
using CFileRecord = ::CFileRecord;

// The document's screen kind, which the records of a library screen store wider.
constexpr int32_t kBaseScreenKind = 0;
constexpr int32_t kPopupScreenKind = 1;
constexpr int32_t kLibraryScreenKind = 2;
constexpr int32_t kNoScreenKind = -1;
} // namespace ser410
