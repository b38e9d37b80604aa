#include "Format230/Records/LabelBlock230.h"

#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser230
{
namespace
{
constexpr uint8_t kTextMode = 2;
constexpr uint8_t kHighestMode = 5;
constexpr uint8_t kHighestStoredKind = 6; // of a format that keeps the stored kinds
// 2.60's stored kinds that give the editor's 6 (a text), 1 and 2 (the timer's address sources), and none.
constexpr uint8_t kSecondTextKind = 6;
constexpr uint8_t kTimerSourceKinds = 4;
constexpr uint8_t kNoKind = 8;
constexpr uint8_t kFormatBits = 0x0F;
constexpr uint8_t kFormatUnknownTo230 = 13;
constexpr uint8_t kNoFormat = 0;
// A label text names its kind by the user-interface text 2.30 stored, which the editor knows by another.
constexpr UINT kStoredTextName = 5290;
constexpr UINT kEditorTextName = 5192;

bool KeepsFirstTextKind(int32_t typeCode)
{
    return typeCode == TYPE_BIT_COMMAND || typeCode == TYPE_WORD_COMMAND || typeCode == TYPE_SCREEN_COMMAND ||
           typeCode == TYPE_PRINT_COMMAND;
}

// The 2.60 stored kind whose editor kind the 2.30 mode gives on the record.
uint8_t StoredKindOf(uint8_t mode, int32_t typeCode, bool kindsAsStored)
{
    if (kindsAsStored)
        return mode <= kHighestStoredKind ? mode : kNoKind;
    if (mode > kHighestMode)
        return kNoKind;
    if (mode == kTextMode)
        return KeepsFirstTextKind(typeCode) ? kTextMode : kSecondTextKind;
    if (typeCode == TYPE_TIMER && mode < kTextMode)
        return static_cast<uint8_t>(mode + kTimerSourceKinds);
    return mode;
}
} // namespace

void ReadLabelBlock(CArchive& ar, ser260::ConditionBlock260& block, int32_t typeCode, bool kindsAsStored)
{
    ser260::ConditionHead260 head;
    ar.ReadExact(&head, sizeof head);
    const auto format = static_cast<uint8_t>(head.m_Kept & kFormatBits); // byte 10
    head.m_Kind = StoredKindOf(head.m_Kind, typeCode, kindsAsStored);
    head.m_DataType = format == kFormatUnknownTo230 ? kNoFormat : format;
    block.ReadAfterHead(ar, head);
    const CString stored = UiText(kStoredTextName);
    if (!block.m_Text.IsEmpty() && !stored.IsEmpty())
        block.m_Text.Replace(stored, UiText(kEditorTextName));
}
} // namespace ser230
