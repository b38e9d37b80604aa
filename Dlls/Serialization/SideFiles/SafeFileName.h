// A name read from a project file that becomes part of a path must stay in its folder: it is not
// empty and holds no "\", "/", ":" nor "..".
#pragma once
#include "CString.h"

bool IsSafeFileName(const CString& name);
