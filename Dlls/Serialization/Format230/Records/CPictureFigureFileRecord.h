// The picture figure of format 2.30 (tag 1, editor type 14): the 12 bytes of the later formats (tag,
// a byte, the picture number, x, y, width, height), read as 2.60 reads them. 2.30 stores no picture
// flag in its second byte, so the editor's own stays. It is only read.
#pragma once
#include "Format260/Records/CLoadOnly260FileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"

namespace ser230
{
class CPictureFigureFileRecord : public ser260::CLoadOnly260FileRecord<::CPictureFigureFileRecord>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser230
