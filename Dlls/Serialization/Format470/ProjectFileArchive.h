// Storing and loading a binary project file through its Serialize, shared by every format: the file
// is written beside the old one and replaces it only when Serialize wrote it whole, and a file read
// counts only when Serialize took it and the format's check finds its length whole.
#pragma once
#include <functional>

#include <windows.h>

class CArchive;
class CString;

namespace ProjectFileArchive
{
using SerializeStep = std::function<int(CArchive&)>;
using WholeCheck = std::function<bool(ULONGLONG fileLength)>;

// 1 when written and committed; 0 when it cannot be written (the old file stays).
int Store(const CString& path, const SerializeStep& serialize);
// 1 when read whole; 0 for a missing file, one refused by Serialize, or one the check finds not whole.
int Load(const CString& path, const SerializeStep& serialize, const WholeCheck& isWhole);
} // namespace ProjectFileArchive
