// The text figure of format 2.70 (figure kind 13): the 4.10 record's 36-byte header, text, bitmap and
// font blocks, with what 2.70 stores otherwise. The byte after the two size codes, which later formats
// use for the writing direction, is kept as read and never taken from the editor, so the text is always
// drawn in rows; the style byte's upper code is read from bits 4 to 6 and knows only the variants 3, 1
// and 4 (any other is stored as 3); a fresh bitmap block ends in four zero bytes.
#pragma once
#include "Format410/Records/CTextFigureFileRecord.h"

namespace ser270
{
class CTextFigureFileRecord : public ser410::CTextFigureFileRecord
{
public:
    // construction
    CTextFigureFileRecord();
    CTextFigureFileRecord(const CTextFigureFileRecord& source) = default;

    // overridables
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;

protected:
    bool DrawsInColumns() const override { return false; }
};
} // namespace ser270
