// The names and folders that the file keys of a key button store behind a drive: how a typed text is
// tidied, which texts are refused (with the message number), and how a stored path splits into its
// drive and the rest.
#pragma once
#include "CString.h"

namespace KeyFileNames
{
// Leading and trailing backslashes off the part before the first full stop, trailing ones off the rest.
CString Normalise(const CString& typed);
// 0 when the name passes, else its message number. An empty name fails only when refuseEmpty; a null
// extension accepts any.
int CheckName(const CString& name, bool refuseEmpty, const char* expectedExtension);
int CheckFolder(const CString& folder);
// The drive (before the first backslash) and the rest; a path without a backslash is all drive.
void SplitStoredPath(const CString& path, CString& drive, CString& rest);
} // namespace KeyFileNames
