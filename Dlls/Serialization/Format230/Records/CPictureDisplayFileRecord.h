// The picture display of format 2.30 (kind code 16, editor type 510): the 2.60 display without its four
// pair addresses: the part header, the object block, the comment, the list block (byte 0 the picture
// count; 2.30 has no switching mode, pair flags or display flags, so they are 0), the address, the
// picture block (display code 0x30 the editor's display flag, width and height) and a 4-byte entry a
// picture (its number at 2). Format 2.40 stores the four pair addresses after the picture block
// (RecordProfile::picturePairAddresses); the record carries them, the editor's stay none.
#pragma once
#include "Format260/Records/CPictureDisplayFileRecord.h"

namespace ser230
{
class CPictureDisplayFileRecord : public ser260::CPictureDisplayFileRecord
{
public:
    static constexpr uint32_t kPictureEntrySize = 4;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    // The older formats' picture entries: count entries of a reserved 16-bit value and the picture
    // number.
    static void ReadPictureEntries(CArchive& ar, size_t count, std::vector<PictureEntry>& entries);
    // The 2.60 conversion; the editor's four pair addresses stay none, as 2.30 stores none.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser230
