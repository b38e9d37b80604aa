// Values of the frame-definition file, a section/key settings file read with the private-profile
// functions: text values are cut to their buffers, as the file's readers always did.
#pragma once
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

namespace FrameDefinitionValues
{
constexpr int kTextBuffer = 99;
constexpr int kSeriesBuffer = 100;
constexpr int kKeyListBuffer = 999;

CString Text(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR fallback = "", int buffer = kTextBuffer);
int32_t Integer(LPCSTR file, LPCSTR section, LPCSTR key);
// The monochrome flag: 1 unless COLOR is "COLOR".
uint16_t Monochrome(LPCSTR file, LPCSTR section);
// The keys of a section in file order.
void Keys(LPCSTR file, LPCSTR section, CStringArray& keys);
// The folder of a path: everything up to and including its last backslash.
CString FolderOf(const CString& path);
} // namespace FrameDefinitionValues
