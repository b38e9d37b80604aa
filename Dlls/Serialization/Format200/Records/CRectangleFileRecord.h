// The rectangle of format 2.00 (figure kind byte 2, second byte 4, editor type 9): the figure block, then
// 12 bytes that are read and not converted, so the editor's corner kind and size stay as its record was
// made. The rest is the 2.30 rectangle's conversion.
#pragma once
#include "Format200/Records/CFigureBaseFileRecord.h"
#include "Format230/Records/CFigure230FileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"

namespace ser200
{
// the figure block and the later rectangle's 12 bytes, converted as 2.30 converts them
using RectangleBase200 =
    CFigureBaseFileRecord<ser230::CFigure230FileRecord<ser260::CRectangleFigureFileRecord>>;

class CRectangleFileRecord : public RectangleBase200
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser200
