// The stored form of the display and operation conditions: the 12-byte block, then the compiled code
// and the two texts of an expression, or the condition text alone when the flags say one follows.
#include <vector>

#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Format470/ConditionTypeTables.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "SlotTable.h"

namespace
{
// The same bit that ConditionFromEditor sets when the condition has a text.
constexpr uint8_t kTextFollows = 0x01;
constexpr uint32_t kTextHeadSize = 4; // the two stored lengths

// Handles the device manager registered during the running text import.
std::vector<uint32_t>& ImportAddresses()
{
    // One list shared by all part records, since an import's handles are released or forgotten
    // together.
    static std::vector<uint32_t> handles;
    return handles;
}

// Gives a null pointer for a code the table does not list, so callers must test the result before
// using it.
const ConditionTypeRow* RowOfFileCode(int fileCode)
{
    for (int i = 0; i < kConditionTypeCount; ++i)
        if (kConditionTypes[i].fileCode == fileCode)
            return &kConditionTypes[i];
    return nullptr;
}

const ExpressionSubKindRow* RowOfSubKind(int subKind)
{
    for (int i = 0; i < kExpressionSubKindCount; ++i)
        if (kExpressionSubKinds[i].subKind == subKind)
            return &kExpressionSubKinds[i];
    return nullptr;
}
} // namespace

// Bundles references to the display members so that the shared condition code can serve both
// conditions. Writing through the bundle changes the record, even where it is passed as const, so
// it must not outlive the record. The order must match the struct's members.
CPartFileRecord::ConditionParts CPartFileRecord::DisplayParts()
{
    return {m_DisplayCondition,
            m_DisplayConditionExpression,
            m_DisplayConditionText,
            m_DisplayExpressionLength,
            m_DisplayTextLength,
            m_DisplayConditionCode,
            Series(),
            Profile().recordFields.conditionKind64};
}

CPartFileRecord::ConditionParts CPartFileRecord::OperationParts()
{
    return {m_OperationCondition,
            m_OperationConditionExpression,
            m_OperationConditionText,
            m_OperationExpressionLength,
            m_OperationTextLength,
            m_OperationConditionCode,
            Series(),
            Profile().recordFields.conditionKind64};
}

void CPartFileRecord::SerializeDisplayCondition(CArchive& ar)
{
    SerializeCondition(ar, DisplayParts());
}

void CPartFileRecord::SerializeOperationCondition(CArchive& ar)
{
    SerializeCondition(ar, OperationParts());
}

uint32_t CPartFileRecord::GetDisplayConditionSize()
{
    return ConditionSize(DisplayParts());
}

uint32_t CPartFileRecord::GetOperationConditionSize()
{
    return ConditionSize(OperationParts());
}

// Stores or loads one condition. Both directions must keep the same order: block, code, the two
// lengths, expression, text. What follows the block depends on its type and flags alone.
void CPartFileRecord::SerializeCondition(CArchive& ar, const ConditionParts& condition)
{
    ConditionBlock& block = condition.block;
    const bool expression = IsExpressionCode(block.m_Type);
    if (ar.IsStoring())
    {
        ar.Write(&block, sizeof block);
        // No separate count is written: the block's first four bytes already hold it, so they must
        // equal the code's size.
        if (expression)
            ar.Write(condition.code.GetData(), static_cast<UINT>(condition.code.GetSize()));
        // The text length written is the one last set by ConditionSize or by a load. After a
        // change of text the size has to be asked for before storing, or an old length goes out.
        if (expression || (block.m_Flags & kTextFollows))
            ar << condition.expressionLength << condition.textLength;
        if (expression)
            WritePaddedString(ar, condition.expression);
        if (expression || (block.m_Flags & kTextFollows))
            WritePaddedString(ar, condition.text);
        return;
    }
    ConditionBlock read;
    ar.ReadExact(&read, sizeof read);
    block = read;
    // Tests the type just read. The flag computed at the top describes the block before loading
    // and must not be used here.
    if (IsExpressionCode(block.m_Type))
    {
        // the code length is bytes 0 to 3 of the block; the archive refuses a length beyond the file
        uint32_t codeLength = 0;
        memcpy(&codeLength, &block.m_Address, sizeof codeLength);
        CByteArray code;
        // The array grows only as bytes arrive, so a very large length reserves no memory in
        // advance. The record's code is replaced once all bytes are in.
        for (uint32_t i = 0; i < codeLength; ++i)
        {
            uint8_t byte = 0;
            ar >> byte;
            code.Add(byte);
        }
        condition.code.Copy(code);
    }
    // Both lengths are present even when only the condition text follows, so both must be read to
    // keep the position right.
    if (IsExpressionCode(block.m_Type) || (block.m_Flags & kTextFollows))
        ar >> condition.expressionLength >> condition.textLength;
    if (IsExpressionCode(block.m_Type))
        ReadPaddedString(ar, condition.expression);
    if (IsExpressionCode(block.m_Type) || (block.m_Flags & kTextFollows))
        ReadPaddedString(ar, condition.text);
}

// Not a plain query: it also refreshes the stored text length that SerializeCondition writes.
uint32_t CPartFileRecord::ConditionSize(const ConditionParts& condition)
{
    condition.textLength = static_cast<uint16_t>(PaddedSize(condition.text));
    return StoredConditionSize(condition);
}

// Counts what SerializeCondition writes and must change along with it. With 12 bytes of code, a
// padded expression of 8 and a padded text of 4, an expression takes 12 + 8 + 4 + 12 + 4 = 40
// bytes. A plain condition takes 12, or 20 with that same text.
uint32_t CPartFileRecord::StoredConditionSize(const ConditionParts& condition)
{
    const ConditionBlock& block = condition.block;
    const uint32_t textSize = PaddedSize(condition.text);
    if (IsExpressionCode(block.m_Type))
        return static_cast<uint32_t>(condition.code.GetSize()) + PaddedSize(condition.expression) + textSize +
               sizeof block + kTextHeadSize;
    if (block.m_Flags & kTextFollows)
        return textSize + sizeof block + kTextHeadSize;
    return sizeof block;
}

// The cast is needed only because DisplayParts is not const. StoredConditionSize just reads, so
// the record stays unchanged, unlike with GetDisplayConditionSize.
uint32_t CPartFileRecord::StoredDisplayConditionSize() const
{
    return StoredConditionSize(const_cast<CPartFileRecord*>(this)->DisplayParts());
}

uint32_t CPartFileRecord::StoredOperationConditionSize() const
{
    return StoredConditionSize(const_cast<CPartFileRecord*>(this)->OperationParts());
}

int CPartFileRecord::EditorToFileConditionType(int editorType)
{
    for (int i = 0; i < kConditionTypeCount; ++i)
        if (kConditionTypes[i].editorType == editorType)
            return kConditionTypes[i].fileCode;
    return kUnknownConditionFileCode;
}

// The code for no condition is handled before the table because its editor value depends on the
// trigger. An unlisted code gives -1, which ConditionToEditor turns into no condition.
int CPartFileRecord::FileToDisplayConditionType(int fileCode)
{
    if (fileCode == kNoConditionFileCode)
        return kDisplayNoCondition;
    const ConditionTypeRow* row = RowOfFileCode(fileCode);
    return row ? row->editorType : -1;
}

// Differs from the display conversion only in the value for no condition; all other codes share
// one table.
int CPartFileRecord::FileToOperationConditionType(int fileCode)
{
    if (fileCode == kNoConditionFileCode)
        return kOperationNoCondition;
    return FileToDisplayConditionType(fileCode);
}

// An unlisted sub-kind, such as the -1 of a cleared condition, gives 0.
uint16_t CPartFileRecord::SubKindToBits(int subKind)
{
    const ExpressionSubKindRow* row = RowOfSubKind(subKind);
    return row ? row->bits : 0;
}

// Only the low four bits select the row, so 0x13 is looked up as 3. Bits without a row give -1.
int CPartFileRecord::BitsToSubKind(uint16_t bits)
{
    for (int i = 0; i < kExpressionSubKindCount; ++i)
        if (kExpressionSubKinds[i].bits == (bits & 0xF))
            return kExpressionSubKinds[i].subKind;
    return -1;
}

int CPartFileRecord::SubKindAddressCount(int subKind)
{
    const ExpressionSubKindRow* row = RowOfSubKind(subKind);
    return row ? row->addressCount : 0;
}

// Gives 1 only when a plain type changes to an expression: from 1 to 3 it is 1, while from 3 to 6
// it is 0 because the old type already was an expression.
int CPartFileRecord::TypeChangeResetsSubKind(int oldType, int newType)
{
    const bool fromPlain = oldType == 0 || oldType == 1 || oldType == 4 || oldType == 5 || oldType == 64;
    return oldType != newType && fromPlain && (newType == 3 || newType == 6) ? 1 : 0;
}

BOOL CPartFileRecord::AddDisplayConditionReference(CCrossRefRegistry& registry) const
{
    return AddConditionReference(m_DisplayCondition, registry);
}

BOOL CPartFileRecord::AddOperationConditionReference(CCrossRefRegistry& registry) const
{
    return AddConditionReference(m_OperationCondition, registry);
}

BOOL CPartFileRecord::AddConditionReference(const ConditionBlock& condition, CCrossRefRegistry& registry) const
{
    const ConditionTypeRow* row = RowOfFileCode(condition.m_Type);
    // Only a block of the address kind holds an address. In an expression the same bytes are the
    // code length, which would be forwarded as a false reference. The result is TRUE either way.
    if (row != nullptr && row->kind == ConditionKind::Address)
        ForwardAddress(registry, condition.m_Address);
    return TRUE;
}

void CPartFileRecord::AddUsedTagRef(const UsedTagEntry& reference, CUsedTagSet& usedTags, int flag, int count)
{
    usedTags.Add(reference, flag, count);
}

// Adds a handle to the running import's list, which ends in one of two ways:
// ReleaseImportAddresses gives the handles back, ForgetImportAddresses leaves them registered.
void CPartFileRecord::NoteImportAddress(uint32_t handle)
{
    ImportAddresses().push_back(handle);
}

void CPartFileRecord::ReleaseImportAddresses()
{
    // A handle noted twice is released twice. Clearing the list afterwards keeps a second call
    // from releasing the same handles again.
    for (uint32_t handle : ImportAddresses())
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, handle, 0);
    ImportAddresses().clear();
}

// Empties the list without telling the device manager, so the imported addresses stay registered
// and a later release no longer reaches them.
void CPartFileRecord::ForgetImportAddresses()
{
    ImportAddresses().clear();
}

int CPartFileRecord::ImportAddressCount()
{
    return static_cast<int>(ImportAddresses().size());
}
