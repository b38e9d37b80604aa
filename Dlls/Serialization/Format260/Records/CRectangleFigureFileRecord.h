// The rectangle of format 2.60 (figure selector 4, editor type 9): the tag-2 figure header, then the later
// formats' 12-byte block: the corner code (1 and 2 exchanged as the editor's, any other kept as it is),
// the corner value, and at bytes 8 to 11 the corner the project check tests. It is only read.
#pragma once
#include "Format260/Records/CFigure260FileRecord.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"

namespace ser260
{
class CRectangleFigureFileRecord : public CFigure260FileRecord<::CRectangleFigureFileRecord>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser260
