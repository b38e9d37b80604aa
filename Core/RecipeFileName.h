// The name rule of a recipe file the file transfer takes: a ".CSV" file (in any case) whose name,
// upper-cased, holds the project database's recipe prefix; with every prefix replaced by "000" the
// name is exactly seven characters that the hub accepts as a decimal integer. So with the prefix
// RCP, "RCP0012.csv" passes and "RCP12345.csv" does not.
#pragma once
#include "CString.h"

namespace RecipeFileName
{
// The prefix the project database names (empty without one).
CString Prefix();
// Whether the path's file passes the rule; the hub decides the integer.
BOOL Passes(const CString& path, const CString& prefix);
} // namespace RecipeFileName
