#include "Format260/Records/ConditionBlock260.h"

#include <cstring>
#include <vector>

#include "CArchiveException.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"

namespace ser260
{
namespace
{
constexpr uint8_t kHighestStoredKind = 7;
constexpr uint8_t kDataTypeBits = 0x0F;

// n bytes of the archive, refused whole when the file holds fewer.
std::vector<uint8_t> ReadBytes(CArchive& ar, uint32_t count)
{
    CFile* file = ar.GetFile();
    if (count > file->GetLength() - file->GetPosition())
        throw new CArchiveException(CArchiveException::endOfFile);
    std::vector<uint8_t> bytes(count);
    if (count != 0)
        ar.ReadExact(bytes.data(), count);
    return bytes;
}
} // namespace

void ConditionBlock260::Read(CArchive& ar)
{
    ConditionHead260 head;
    ar.ReadExact(&head, sizeof head);
    ReadAfterHead(ar, head);
}

void ConditionBlock260::ReadAfterHead(CArchive& ar, const ConditionHead260& head)
{
    m_Head = head;
    m_Code.RemoveAll();
    m_TextCount = 0;
    m_Value = 0;
    m_Text.Empty();
    if (!IsExpressionKind(head.m_Kind))
        return;
    uint32_t codeCount = 0;
    memcpy(&codeCount, &head.m_Address, sizeof codeCount);
    const std::vector<uint8_t> code = ReadBytes(ar, codeCount);
    uint16_t textCount = 0, value = 0;
    ar >> textCount >> value;
    const std::vector<uint8_t> text = ReadBytes(ar, textCount);
    for (uint8_t byte : code)
        m_Code.Add(byte);
    m_TextCount = textCount;
    m_Value = value;
    for (uint8_t character : text)
        if (character != 0)
            m_Text += static_cast<char>(character);
}

uint32_t ConditionBlock260::Size() const
{
    if (!IsExpressionKind(m_Head.m_Kind))
        return sizeof m_Head;
    return sizeof m_Head + static_cast<uint32_t>(m_Code.GetSize()) + sizeof m_TextCount + sizeof m_Value +
           m_TextCount;
}

void ConditionBlock260::IntoPart(CPartFileRecord& part) const
{
    ConditionBlock& block = part.m_DisplayCondition;
    block.m_Address = m_Head.m_Address;
    block.m_Address.m_StationNumber = 0;
    block.m_Address.m_Reserved = 0;
    block.m_Type = m_Head.m_Kind <= kHighestStoredKind ? m_Head.m_Kind
                                                       : ser410::TriggerConditionBlock::kUnknownStoredKind;
    block.m_Flags = 0;
    block.m_SubKindBits = static_cast<uint16_t>(m_Head.m_DataType & kDataTypeBits);
    part.m_DisplayConditionCode.Copy(m_Code);
    part.m_DisplayConditionExpression = IsExpressionKind(m_Head.m_Kind) ? m_Text : CString();
    part.m_DisplayConditionText.Empty();
}

void ConditionBlock260::KeepUnknownKind(TriggerConditionSetting& setting) const
{
    if (KindToModel(m_Head.m_Kind) == kUnknownKind)
        ConditionSettingFields::Display(setting).type = kUnknownKind;
}

int32_t ConditionBlock260::KindToModel(uint8_t storedKind)
{
    return storedKind <= kHighestStoredKind ? ser410::TriggerConditionBlock::KindToModel(storedKind)
                                            : kUnknownKind;
}
} // namespace ser260
