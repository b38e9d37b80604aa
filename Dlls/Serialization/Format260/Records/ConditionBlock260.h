// The condition block of the format-2.60 commands, buttons, lamps and inputs: a 12-byte head (bytes 0
// to 7 the condition's device address, or for the expression kinds 2 and 6 the byte count B of the
// compiled code and four kept bytes; byte 8 the stored kind; byte 9 the data type in its low four bits;
// two kept bytes), then for the expression kinds the B code bytes, the 16-bit character count C of the
// condition text, a kept 16-bit value and the C characters (zero bytes among them dropped). The block
// hands itself to the record as the shared display condition, so the later formats' conversion, checks
// and address collection run on it; format 2.30 stores the same block.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CByteArray.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

class CPartFileRecord;
class TriggerConditionSetting;

namespace ser260
{
#pragma pack(push, 1)
struct ConditionHead260
{
    UsedTagEntry m_Address;
    uint8_t m_Kind = 3; // no condition
    uint8_t m_DataType = 0;
    uint16_t m_Kept = 0; // kept with the record
};
#pragma pack(pop)
static_assert(sizeof(ConditionHead260) == 12, "the condition head is 12 bytes");

class ConditionBlock260
{
public:
    static constexpr int32_t kUnknownKind = -1;

    // The block read from the archive; a code or text that runs past the end of the file fails the read
    // (CArchiveException endOfFile) before any of it is taken.
    void Read(CArchive& ar);
    // The rest of the block after a head read already (format 2.30's label block, whose head bytes 9
    // and 10 differ): for the expression kinds the code and the text.
    void ReadAfterHead(CArchive& ar, const ConditionHead260& head);
    // 12, or 12 + B + 4 + C for the expression kinds.
    uint32_t Size() const;
    // Into the part's display condition: the address without its station byte (2.60 stores none),
    // the kind as the later formats code it (another kind as none), the data type, the code and the
    // text as the expression.
    void IntoPart(CPartFileRecord& part) const;
    // After the part's conversion of its display condition: a stored kind 2.60 does not know reaches
    // the editor as kind -1.
    void KeepUnknownKind(TriggerConditionSetting& setting) const;

    // The stored kinds 0 to 7 as the editor's 4, 5, 3, 0, 1, 2, 6, 7; any other -1.
    static int32_t KindToModel(uint8_t storedKind);
    static bool IsExpressionKind(uint8_t storedKind) { return storedKind == 2 || storedKind == 6; }

    ConditionHead260 m_Head;
    CByteArray m_Code;
    uint16_t m_TextCount = 0;
    uint16_t m_Value = 0; // the 16-bit value after the text count, kept
    CString m_Text;
};
} // namespace ser260
