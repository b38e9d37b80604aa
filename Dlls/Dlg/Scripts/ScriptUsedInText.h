// The "used in" column of the script browser: the base and popup screens that use a script (each
// number once, ascending, a blank before the first and a comma before every further one) and whether
// the two owners outside the screens (codes 6 and 8) use it, told by one message text of the table.
#pragma once
#include "CString.h"
#include "Records/Scripts/ScriptItemRecord.h"

namespace ScriptUsedInText
{
struct Description
{
    int text;       // the message text; 0 for none (the column stays empty)
    int lists;      // how many of the two screen lists the text takes
    CString first;  // the base screens, or the popup screens when only they are named
    CString second; // the popup screens after the base screens
};

Description Describe(const ScriptUseList& uses);
// The column's text: the description's message formatted with its lists.
CString Of(const ScriptUseList& uses);
} // namespace ScriptUsedInText
