// The text figure of format 2.00 (figure kind byte 3, editor type 13): the 32-byte text block, then the
// padded text, read as 2.30 reads them. Block bytes 19 to 23 are the scale mode, the font code, the style
// code and the two size codes, byte 29 the bold flag (1 or 3); the text is always anchored left and top,
// and its rectangle is the block's with width and height whole.
#pragma once
#include "Format200/Records/CFigureFileRecord.h"
#include "Format230/Records/CTextFigureFileRecord.h"

class TextFigureRecord;

namespace ser200
{
class CTextFigureFileRecord : public CFigureFileRecord<ser230::CTextFigureFileRecord>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

private:
    // The font manager's number of the font code asked with the scale mode; the editor's stays when none.
    void TakeFont(TextFigureRecord& text, uint8_t scaleMode) const;
    void TakeColours(TextFigureRecord& text) const;
};
} // namespace ser200
