// The first line of a text: leading CRs and LFs skipped, then the text up to the next CR or LF (the
// whole rest when there is none). Titles and labels taken from multi-line messages show this line.
#pragma once

#include "CString.h"

CString FirstLine(const CString& text);
