// The base of the message display and message switch writers: the design, position, font and colour
// rows they share, and their texts in the part's panel face.
#pragma once

#include "CPartReportWriter.h"

class CMessagePartReportWriter : public CPartReportWriter
{
protected:
    // The design and its colours, the position, the text block with the font name (for own texts) and
    // frame styles, the second part colour and row 3254.
    void PrintAppearanceRows(PartsRecord& record);
    // A text of the part in the panel font's face and character set.
    void PrintInPanelFace(PartsRecord& record, int textId, const CString& text, int column);
    // Row 3261: the 8-bit number when its flag is 1, else text 101.
    void PrintRow3261(PartsRecord& record, int column);
};
