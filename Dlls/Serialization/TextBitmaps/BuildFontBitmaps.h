// The serializer's answer to its font-bitmap request: a hidden renderer window renders the request's
// text once, with the default alignment and horizontal writing, and is destroyed again; the sizes
// stay in the request's font record. Answers 1, or 0 for a missing record or when no window can be
// made (the record is then left as it was). Format 4.10 draws no empty line after a closing break.
#pragma once
#include <windows.h>

struct TextBitmapRequest;

LRESULT BuildFontBitmaps(TextBitmapRequest* request, bool closingBreakAddsLine = true);
