// The project settings pair file of format 2.00: one "name,value" line a setting, no header, quoting
// or escaping. An item's name is its address text and its value its comment, the record's second and
// third texts. A line is split by the program hub (blanks around a part trimmed, an empty part
// skipped), so a value holding a comma does not come back whole: a line's third and later parts are
// dropped.
#pragma once
#include <windows.h>

#include "CPtrArray.h"
#include "CString.h"

class CProjectSettingsPairs
{
public:
    // One new item a line, an empty line too, appended to the array, which owns them: 1; 0 when the
    // file cannot be read, nothing then appended.
    static LRESULT ReadPairs(const CString& path, CPtrArray& items);
    // One "%s,%s\r\n" line an item in array order, as the whole new file: 1; 0 when it cannot be
    // written, the old file then kept.
    static LRESULT WritePairs(const CString& path, const CPtrArray& items);
};
