// The text figure of format 4.10 (figure kind 13): the 36-byte text block, the text, and for a text in
// a Windows font the bitmap the panel shows (its header, the top-down rows, the font block and the face
// name). The bytes, the bitmap part, its decision at the load (the font kind equals the panel's bitmap
// font kind) and the CSV rows are those of format 4.70, which this class takes over; a 4.10 record
// starts with both magnification codes 1, keeps the listed magnification codes 0, 2, 3, 4 and 8 (any
// other is 1) without scaling them or the Windows font, stores the vertical code in byte 22 and the
// horizontal one in byte 23, and gives the editor font number 0 for a font kind the font manager does
// not name. With the series' text settings a size font keeps its size in byte 23 (byte 22 zero) and a
// Windows-font text stores 255 in both.
#pragma once
#include "Format410/Records/CFigureFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"

namespace ser410
{
class CTextFigureFileRecord : public ::CTextFigureFileRecord
{
public:
    // construction
    CTextFigureFileRecord();
    CTextFigureFileRecord(const CTextFigureFileRecord& source) = default;

    // overridables
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;

protected:
    // With the series' text settings a fresh text starts with both magnification bytes 0.
    void TakeProfileDefaults() override;
};
} // namespace ser410
