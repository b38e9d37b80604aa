// Data exchange of numbers and bounded texts between edits and members. Into the control a number is
// written in decimal; out of it the text (blanks around it allowed) must be a decimal integer within
// the member's range, else the exchange fails and the member keeps its value. A bounded text sets the
// edit's limit on the way in and fails a longer text on the way out.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CDataExchange.h"
#include "FrameworkApi.h"

FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, uint8_t& value);
FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, int16_t& value);
FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, int32_t& value);
FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value);
// After the DDX_Text of the control the text belongs to.
FRAMEWORK_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
