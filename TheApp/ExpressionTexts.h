// Text rewrites the hub offers the dialog pages: renaming whole names inside an expression, and
// turning the old special-register prefixes of the maker's own controllers into the current ones.
#pragma once

#include "CString.h"
#include "CStringArray.h"

class ProjectSettings;

// Replaces every whole name of the expression that equals oldNames[i] by newNames[i] (a later index
// wins); names are the pieces between the characters [ , ] = ( ) { } + %. Empties both arrays.
void ReplaceNamesInExpression(CString& expression, CStringArray& oldNames, CStringArray& newNames);

// TRUE when the project's controller takes the old prefixes: its host protocol, port kind and
// version (a decimal text above 0 and at most 3.42, with the version flag 1).
BOOL UsesOldSpecialPrefixes(const CString& protocol, int portKind, int versionFlag, const CString& version);
// "SM" becomes "M" unless the text holds "LSM"; "SD" becomes "D" unless it holds "LSD"; "WSM" becomes
// "WM" unless it holds "Dummy".
void ConvertSpecialPrefixes(CString& address);
