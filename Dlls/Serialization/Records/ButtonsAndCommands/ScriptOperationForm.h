// The rows both script parts write and read in the object sheets: the general row with the script
// number between the kind cells and the trigger condition, and the row inside a multi-function button.
// An imported number must name a script the script manager holds; else text 298, formatted with the
// number, is entered at its column.
#pragma once
#include <windows.h>

class CCsvFile;
class CPartFileRecord;
class PartsRecord;

namespace ScriptOperationForm
{
constexpr UINT kCommandKindTextId = 20039;

BOOL WriteGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row);
// A refused row leaves the part as it was.
BOOL ReadGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row);
BOOL WriteSubOperationRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv);
BOOL ReadSubOperationRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv);
} // namespace ScriptOperationForm
