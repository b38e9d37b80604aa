// A figure of format 2.00 that starts with the 20-byte figure block, over the 2.30 record of its kind: the
// same block and body, read the same way, and the same conversion (the rectangle whole, bytes 12 to 15
// carried only, fill pattern 7 as 1), but a first style code outside 1 to 6 is the solid line 0 where the
// later formats give -1.
#pragma once
#include <cstdint>

#include "Format200/Records/CFigureFileRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace ser200
{
// 1 to 6 give the editor's line styles 0 to 5; any other code the solid line.
int LineStyleToModel200(uint8_t stored);

template <class Base230> class CFigureBaseFileRecord : public CFigureFileRecord<Base230>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        Base230::ToEditorObject(editorRecord);
        static_cast<ColouredFigureRecord&>(editorRecord).m_LineStyle =
            LineStyleToModel200(this->m_Block.m_LineStyle);
    }
};
} // namespace ser200
