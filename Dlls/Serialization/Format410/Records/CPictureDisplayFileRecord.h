// The picture display of format 4.10 (kind 510): format 4.70's blocks up to the group block, then one
// offset and one entry per picture, without format 4.70's table head and default entry. The pictures
// switch by the main address only (list mode 0 or 1), the list block's last byte is zero and the size
// block's bit 0 holds the display flag beside the always-set bit 4. A format with animated pictures
// converts as format 4.70 does over these bytes: the interval mode 2 in the switching block, the
// play-once flag and display option in the list block's last byte, and the size block's bits 0 and 4
// always set, from a fresh record on.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"

namespace ser410
{
class CPictureDisplayFileRecord : public ::CPictureDisplayFileRecord
{
public:
    CPictureDisplayFileRecord();
    CPictureDisplayFileRecord(const CPictureDisplayFileRecord& source) = default;

    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    bool Animates() const;
    // The switching and pair addresses are read as word addresses; a design row of switching mode 0
    // gives its first sixteen pictures, and the cells after them are ignored.
    CsvReading RowReading() const override { return {kWordAddressKind, true}; }

    static constexpr int kWordAddressKind = 6;

protected:
    void TakeProfileDefaults() override;
    // Bit 0 of the size block is the display flag here, and a format with animated pictures sets it in
    // every record.
    bool KeepsFrameOption() const override { return false; }
};
} // namespace ser410
