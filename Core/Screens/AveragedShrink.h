// A shrunk copy whose every dot is the average of the dots it stands for: a one-dot line or text
// stroke that a plain stretch drops with its row or column stays, lighter. The system's own
// averaging stretch mode is not to be relied on (Wine's drops rows as the plain stretch does).
#pragma once
#include <windows.h>

// Copies the source rectangle (x, y, width, height) into the target's rectangle (0, 0, targetWidth,
// targetHeight), each no larger than the source's; false when the copy's bitmaps cannot be made.
bool ShrinkByAveraging(HDC target, int targetWidth, int targetHeight, HDC source, int x, int y, int width,
                       int height);
