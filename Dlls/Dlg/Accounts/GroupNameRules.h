// The names no user group may take: the none text of the group choices, and the word "None" in the
// Western, Japanese and Chinese character sets, compared byte for byte.
#pragma once
#include "CString.h"

class GroupNameRules
{
public:
    static bool IsReserved(const CString& name);
};
