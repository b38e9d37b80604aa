// The type codes of the objects of a list, as the screen-object library reports them: one code per
// item in list order, -1 for an item the library does not know (a group marker).
#pragma once
#include "CDWordArray.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

// FALSE when the library did not answer; codes then holds -1 for every item.
BOOL GetSelectionTypeCodes(const CObjectGroupList& list, CDWordArray& codes);
