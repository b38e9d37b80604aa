// The list this database offers the list choice dialog (requests 1167 to 1172): the panel's link kinds,
// each with a description, the station numbers it may use, its transfer rate and two names.
#pragma once
#include <windows.h>

#include "CString.h"

class CStringArray;

namespace ChoiceListTable
{
void ListNames(CStringArray& names);
// The text of the request (1168 to 1172) for the name; false for a name or request the list lacks.
bool TextOf(UINT request, const CString& name, CString& text);
} // namespace ChoiceListTable
