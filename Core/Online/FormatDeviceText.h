// The text of a device cell on one line: every CR LF pair becomes the two characters backslash and
// n; a CR followed by anything else, and everything else, is copied as it is.
#pragma once
#include "CString.h"

CString FormatDeviceText(const CString& text);
