// The text figure of format 2.60 (tag 3, editor type 13): the 36-byte header of the later formats and
// the padded text, without a Windows-font part. Its rectangle keeps the header's width and height whole
// (right = left + width), its two size codes know 0, 2, 3, 4 and 8 (another is 1), and a right-aligned
// text (horizontal code 2) starts one dot further right, a bottom-aligned one (vertical code 4) one dot
// lower. The other codes are the 2.70 text figure's.
#pragma once
#include "Format270/Records/CTextFigureFileRecord.h"

namespace ser260
{
class CTextFigureFileRecord : public ser270::CTextFigureFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
