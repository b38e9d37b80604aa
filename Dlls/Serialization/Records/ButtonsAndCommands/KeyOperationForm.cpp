/*
 * Converts a key operation between the editor's fields and its stored blocks, and moves those
 * blocks through an archive. FromEditor fills the blocks, the texts and the text sizes; Serialize
 * and GetStoredSize then let the key code, the sub-kind and the link mode decide which optional
 * parts follow the fixed ones. Both must choose the same parts for each key, or the size would no
 * longer match the bytes written. ToEditor goes the other way once the blocks are loaded.
 */
#include "Records/ButtonsAndCommands/KeyOperationForm.h"

#include <algorithm>
#include <array>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/Project/ProjectSettings.h"
#include "FetchedProjectSettings.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

namespace
{
constexpr uint8_t kConvertedFlags = 0xC2;
constexpr uint8_t kKeyMark = 1;
constexpr uint32_t kFixedAddress = 0xFF00FF00;
constexpr uint32_t kFixedBlocksSize =
    sizeof(KeyOperationBlock) + sizeof(UsedTagEntry) + sizeof(KeyTargetBlock) + sizeof(KeyTextInfo);

// Narrowed to 16 bits because the size fields of KeyTextInfo are that wide.
uint16_t PaddedSize(const CString& text)
{
    return static_cast<uint16_t>(CPartFileRecord::PaddedSize(text));
}

// The project manager's station option; a manager that does not answer counts as option 0.
bool StoresStationValue()
{
    const FetchedProjectSettings settings;
    // Answered is tested first, so the settings are not read when no answer came.
    return settings.Answered() && settings->m_StationOption != 0;
}
} // namespace

uint8_t KeyOperationForm::ActionCodeToFile(int32_t editorCode)
{
    switch (editorCode)
    {
    case 2:
    case 6:
    case 7:
    case 8:
        return static_cast<uint8_t>(editorCode);
    default:
        return 0;
    }
}

int32_t KeyOperationForm::MapKeyCode(int32_t stored)
{
    static constexpr std::array<int32_t, 10> kSpecialKeys = {127, 128, 129, 132, 133, 134, 135, 136, 242, 243};
    constexpr int32_t kSpecialKeyBase = 0xFF00;
    const bool special = std::find(kSpecialKeys.begin(), kSpecialKeys.end(), stored) != kSpecialKeys.end();
    // The special codes all fit in the low byte, so the OR works as an addition: 127 (0x7F)
    // becomes 0xFF7F and 242 (0xF2) becomes 0xFFF2.
    return special ? kSpecialKeyBase | stored : stored;
}

// Uses ActionCodeToFile as the test for a known code, so both directions accept the same set. An
// editor code 6 is stored as 6 and comes back as 6; a 3 is stored as 0 and comes back as 1.
uint8_t KeyOperationForm::ActionCodeToEditor(uint8_t fileCode)
{
    return ActionCodeToFile(fileCode) == 0 ? 1 : fileCode;
}

// Depends on the key code and the sub-kind, so during a load it gives the right answer only after
// the operation block and the text info have been read.
bool KeyOperationForm::HasLinkBlock() const
{
    const int32_t code = m_Operation.m_KeyCode;
    return m_StoresLinkBlock && (code == kLinkedFirstKey || code == kLinkedSecondKey) &&
           m_TextInfo.m_SubKind == kLinkSubKind;
}

uint32_t KeyOperationForm::HeadLength(const CString& firstText, const CString& secondText)
{
    return kHeadSize + CPartFileRecord::PaddedSize(firstText) + CPartFileRecord::PaddedSize(secondText);
}

// Mirrors the choices of Serialize. For 0xFFC2 with sub-kind 3, link mode 1, a padded text A of 8
// bytes and a padded link text of 12, the fixed part grows by 8 + 4 + 12 = 24 bytes.
uint32_t KeyOperationForm::GetStoredSize(const CString& firstText, const CString& secondText) const
{
    uint32_t size = HeadLength(firstText, secondText) + kFixedBlocksSize;
    // The fixed size includes the text info block, which a format without key texts does not
    // store, so it is taken off again.
    if (!m_StoresKeyTexts)
        return size - sizeof(KeyTextInfo);
    switch (m_Operation.m_KeyCode)
    {
    case kFirstTextKey:
        return size + PaddedSize(m_KeyTextA);
    case kSecondTextKey:
        return size + PaddedSize(m_KeyTextB);
    // The two linked keys leave the switch instead of returning, because the link block and its
    // text may still have to be added.
    case kLinkedFirstKey:
        size += PaddedSize(m_KeyTextA);
        break;
    case kLinkedSecondKey:
        size += PaddedSize(m_KeyTextB);
        break;
    case kBothTextsKey:
        return size + PaddedSize(m_KeyTextA) + PaddedSize(m_KeyTextB);
    default:
        return size;
    }
    if (HasLinkBlock())
        size += sizeof m_Link;
    if (StoresLinkText())
        size += PaddedSize(m_KeyLinkText);
    return size;
}

void KeyOperationForm::Serialize(CArchive& ar, CString& firstText, CString& secondText)
{
    // The mark is what makes a reader take the record for a key record rather than a bit or word one:
    // a key record always stores it, also one that no editor part has filled.
    if (ar.IsStoring())
        m_Operation.m_KeyMark = kKeyMark;
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangePaddedString(ar, firstText);
    ExchangePaddedString(ar, secondText);
    Exchange(ar, &m_Operation, sizeof m_Operation);
    Exchange(ar, &m_FixedRef, sizeof m_FixedRef);
    Exchange(ar, &m_Target, sizeof m_Target);
    if (!m_StoresKeyTexts)
        return;
    Exchange(ar, &m_TextInfo, sizeof m_TextInfo);
    // The link block comes before the texts, since its mode tells a load whether a link text is
    // among them.
    if (HasLinkBlock())
        Exchange(ar, &m_Link, sizeof m_Link);
    switch (m_Operation.m_KeyCode)
    {
    case kFirstTextKey:
        // text A alone, whatever the extra flag and sub-kind: this key stores no link block that would
        // tell a reader a further text follows
        ExchangePaddedString(ar, m_KeyTextA);
        break;
    case kSecondTextKey:
        ExchangePaddedString(ar, m_KeyTextB);
        break;
    case kLinkedFirstKey:
        ExchangePaddedString(ar, m_KeyTextA);
        if (StoresLinkText())
            ExchangePaddedString(ar, m_KeyLinkText);
        break;
    // The link text precedes text B here but follows text A for 0xFFC2. That is the order of the
    // two size fields, where LinkFromEditor puts the link text's size into the slot the key's own
    // text leaves free.
    case kLinkedSecondKey:
        if (StoresLinkText())
            ExchangePaddedString(ar, m_KeyLinkText);
        ExchangePaddedString(ar, m_KeyTextB);
        break;
    case kBothTextsKey:
        ExchangePaddedString(ar, m_KeyTextA);
        ExchangePaddedString(ar, m_KeyTextB);
        break;
    default:
        break;
    }
}

void KeyOperationForm::FromEditor(KeyFields fields)
{
    m_Operation.m_Flags = kConvertedFlags;
    m_Operation.m_KeyMark = kKeyMark;
    m_Operation.m_KeyCode = fields.keyCode;
    m_Operation.m_KeyArgument = fields.keyArgument;
    m_Target.m_TargetCode = ActionCodeToFile(fields.keyTarget);
    m_FixedRef.m_DeviceNumber = 0;
    m_FixedRef.m_StationNumber = 0;
    m_FixedRef.m_BitNumber = 0;
    m_FixedRef.m_AddressNumber = kFixedAddress;
    TextsFromEditor(fields);
    // Must come after TextsFromEditor, which sets the unused size to 0; the link text's size then
    // replaces that 0. In the other order it would be lost.
    if (fields.keyCode == kLinkedFirstKey || fields.keyCode == kLinkedSecondKey)
        LinkFromEditor(fields);
}

// The sizes kept are the padded ones, the bytes each text takes in the file, and not the character
// counts.
void KeyOperationForm::TextsFromEditor(KeyFields fields)
{
    switch (fields.keyCode)
    {
    case kFirstTextKey:
    case kLinkedFirstKey:
        m_KeyTextA = fields.keyTextA;
        m_TextInfo.m_FirstSize = PaddedSize(m_KeyTextA);
        m_TextInfo.m_SecondSize = 0;
        break;
    case kSecondTextKey:
    case kLinkedSecondKey:
        m_KeyTextB = fields.keyTextB;
        m_TextInfo.m_FirstSize = 0;
        m_TextInfo.m_SecondSize = PaddedSize(m_KeyTextB);
        break;
    case kBothTextsKey:
        m_KeyTextA = fields.keyTextA;
        m_KeyTextB = fields.keyTextB;
        m_TextInfo.m_FirstSize = PaddedSize(m_KeyTextA);
        m_TextInfo.m_SecondSize = PaddedSize(m_KeyTextB);
        break;
    default:
        break;
    }
}

void KeyOperationForm::LinkFromEditor(KeyFields fields)
{
    // Without a link block the sub-kind and station are stored just as the editor gives them, and
    // m_Link is not touched.
    if (!m_StoresLinkBlock || fields.keySubKind != kLinkSubKind)
    {
        m_TextInfo.m_SubKind = fields.keySubKind;
        m_TextInfo.m_Station = fields.keyStation;
        return;
    }
    m_TextInfo.m_SubKind = kLinkSubKind;
    if (fields.keyLinkMode == 0)
    {
        m_Link.m_LinkMode = 0;
        // The link station reaches the file only when the project's station option is on;
        // otherwise 0 is stored in its place.
        m_TextInfo.m_Station = StoresStationValue() ? static_cast<uint8_t>(fields.keyLinkStation) : 0;
    }
    else if (fields.keyLinkMode == 1)
    {
        m_Link.m_LinkMode = 1;
        m_Link.m_LinkNumber = fields.keyLinkNumber;
        m_KeyLinkText = fields.keyLinkText;
        // The reference picks the slot the key's own text does not use. With 8 padded bytes of own
        // text and 12 of link text, the sizes are 8 and 12 for 0xFFC2, and 12 and 8 for 0xFFC3.
        uint16_t& size = fields.keyCode == kLinkedFirstKey ? m_TextInfo.m_SecondSize : m_TextInfo.m_FirstSize;
        size = PaddedSize(m_KeyLinkText);
    }
}

// KeyFields is passed by value but holds references, so each assignment lands in the editor's
// record.
void KeyOperationForm::ToEditor(KeyFields fields) const
{
    fields.keyCode = m_Operation.m_KeyCode;
    fields.keyArgument = m_Operation.m_KeyArgument;
    fields.keyTarget = ActionCodeToEditor(m_Target.m_TargetCode);
    // The sub-kind, station, text and link fields of the editor keep their earlier values in this
    // case.
    if (!m_StoresKeyTexts)
        return;
    fields.keySubKind = m_TextInfo.m_SubKind;
    fields.keyStation = m_TextInfo.m_Station;
    fields.keyTextA = m_KeyTextA;
    fields.keyTextB = m_KeyTextB;
    if (!HasLinkBlock())
        return;
    if (m_Link.m_LinkMode == 1)
    {
        fields.keyLinkText = m_KeyLinkText;
        fields.keyLinkNumber = m_Link.m_LinkNumber;
        fields.keyLinkMode = 1;
    }
    else
    {
        // The one stored station byte goes back to both the key station and the link station.
        fields.keyLinkStation = m_TextInfo.m_Station;
        fields.keyLinkMode = 0;
    }
}

uint16_t KeyOperationForm::NextNumber()
{
    // The reference reaches the shared counter itself, so other records that use it go on from
    // here. It holds the last number given: at 4, this record gets 5.
    int32_t& counter = CPartFileRecord::SharedCounter(CPartFileRecord::kBitClassCounter);
    m_Head.m_Head.m_Number = static_cast<uint16_t>(++counter);
    return m_Head.m_Head.m_Number;
}
