// The picture display of format 2.60 (kind code 16, editor type 510): the part header, the object block
// (its 16-bit value at 4 the editor's notify flag), the comment, the list block (picture count, switching
// mode, the two pair flags), the switching address, the picture block (its display code 0x30 the editor's
// display flag, width and height), the four pair addresses and a 4-byte entry a picture (its number at 2).
// The blocks fill the later record's, so its checks and address collection run on them.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CPictureDisplayFileRecord.h"

namespace ser260
{
class CPictureDisplayFileRecord : public CPart260FileRecord<ser270::CPictureDisplayFileRecord>
{
public:
    static constexpr uint8_t kDisplayCode = 0x30;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
