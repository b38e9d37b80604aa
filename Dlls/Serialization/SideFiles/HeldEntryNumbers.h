// The numbers of the entries a section/key file holds, so that a count it gives is read no further
// than its highest entry there: a damaged, huge count then costs no more than the file's own size.
#pragma once
#include "CString.h"

class CIniFile;

namespace HeldEntryNumbers
{
// The number a name gives after its prefix when only digits follow it (at most INT_MAX), else 0.
int NumberAfter(const CString& name, const char* prefix);
// The highest n of the sections "<prefix>n" the file holds; 0 with none.
int HighestSection(CIniFile& ini, const char* prefix);
// The highest n of the keys "<prefix>n" the section holds; 0 with none.
int HighestKey(CIniFile& ini, LPCSTR section, const char* prefix = "");
} // namespace HeldEntryNumbers
