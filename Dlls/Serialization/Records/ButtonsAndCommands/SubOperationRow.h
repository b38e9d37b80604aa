// The first four fields of the row a sub-operation of a multi-function button writes after the
// button's own row: the operation's name under its label, then the kind text the operation presents
// itself as. The import checks them against the record it fills.
#pragma once
#include <windows.h>

#include "CString.h"

class CCsvFile;
class CFileRecord;

namespace SubOperationRow
{
BOOL WriteHead(CCsvFile& csv, const CString& name, UINT kindTextId);
// Columns 0 to 3: a different label or name is 25013, a different kind label 25012, another kind 25014.
BOOL ReadHead(CCsvFile& csv, const CString& name, UINT kindTextId);
// The whole row of an operation that has nothing more to say: the head, two empty fields, row end.
BOOL WriteEmptyRow(CFileRecord& record, CCsvFile& csv, const CString& name, UINT kindTextId);
BOOL ReadEmptyRow(CFileRecord& record, CCsvFile& csv, const CString& name, UINT kindTextId);
} // namespace SubOperationRow
