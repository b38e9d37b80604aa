// The project password word of a format-2.30 binary project file (1048): the 16-bit word at 4 of the
// general options block, which follows the 24-byte header. It is a secret: it goes to the caller's text
// alone and is never traced.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CSerializerWnd;

namespace ser230
{
// Where the word stands in the file: in the general options of 20 bytes after the header.
constexpr uint32_t kHeaderBytes = 24;
constexpr uint32_t kGeneralOptionsBytes = 20;
constexpr uint32_t kHeadBytes = kHeaderBytes + kGeneralOptionsBytes;
constexpr uint32_t kPasswordWordAt = kHeaderBytes + 4;

// The word of the binary project file at the path: false for a file that does not open or ends before
// the general options do.
bool ReadPasswordWordOf(const CString& path, uint16_t& word);

// wParam the ProjectSettings naming the project, lParam the CString that takes a word other than 0 as
// four lower-case hexadecimal digits (a word of 0 leaves it). Without settings the answer is 1 and
// nothing is read; a missing text, a file that does not open or ends inside the general options answers 0.
LRESULT ReadPasswordWord(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser230
