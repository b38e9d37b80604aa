// The editor's drawing of a numeric part's value: the value font of the font manager (with the
// magnification a fixed-font label implies, or the one fitted to the design when the text is resized
// automatically), the value rectangle in the design's text area, the label message beside it, the
// box the two share and the dotted frame around it. The numeric input and display differ only in what
// NumericValueLook holds.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CDC;
class PartsRecord;
struct EditorViewOptions;

struct NumericValueLook
{
    UINT fontRequest = 0;       // the font manager's request for this kind's value font
    uint8_t fontKind = 0;       // the value font's kind byte
    COLORREF textColour = 0;
    bool sizedByExtent = false; // the input's rectangle is as wide as the text, the display's as its count
    int characterCount = 0;     // the characters the panel keeps for the value
    int32_t alignment = 0;      // 0 left, 1 centre, 2 right
};

// The two rectangles a value and its label take in the design's text area, in view coordinates.
struct NumericValueBoxes
{
    RECT value = {0, 0, 0, 0};
    RECT label = {0, 0, 0, 0};
    bool hasLabel = false;
};

// The magnifications (at most 8, 0 when not one unit fits) at which the sample fills the unzoomed
// design area on one line; nothing changes for an empty sample or without the design's area.
void FitValueMagnification(PartsRecord& record, const CString& sample, int cellWidth);
// The magnification a fixed-font label ('"' or 'B') implies for a text size byte; 0 leaves it.
int LabelMagnificationForSize(int sizeByte);
// The combined box of value and label: the higher of the two (the value's on a tie), widened by the
// other's width, aligned in the area (2 to its right edge, 1 centred both ways, 0 left as it is).
RECT CombinedValueBox(const RECT& value, const RECT& label, const RECT& area, int32_t alignment);
// Draws the value (and the label when the record shows one); the answer is 1 when the design's
// text area was had and the value drawn, 0 otherwise.
// The one line of a value and its message in the series that write them so: every line break of the
// message a blank, the message cut to the length.
CString ValueAndMessageLine(const CString& value, const CString& message, int length);

int DrawNumericValue(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const CString& sample,
                     const NumericValueLook& look, bool autoResizeDue, NumericValueBoxes* boxes = nullptr);
