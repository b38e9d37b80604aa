// The picture figure of format 2.00 (figure kind byte 1, editor type 14): the 12-byte picture block of the
// later formats, read as they read it. The stored picture number is the editor's as it stands: 2.00 asks
// the picture manager for no translation of this figure. Byte 1 holds the stored figure kind, not the
// later picture flag, so the editor's own flag stays.
#pragma once
#include "Format200/Records/CFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"

namespace ser200
{
class CPictureFileRecord : public CFigureFileRecord<::CPictureFigureFileRecord>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser200
