#include "Format260/Records/ActionBodies260.h"

#include <cstring>

#include "CArchiveException.h"
#include "Records/ButtonsAndCommands/BitOperationForm.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"
#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace ser260
{
namespace
{
constexpr uint8_t kAddressOptionOn = 1;
constexpr uint8_t kScreenNumberFromAddress = 0x01;
constexpr uint8_t kAddressOperandBit = 0x40;

// A calculation's second operand when it is an address (bit 6 of its type byte), else nullptr.
uint8_t* SecondOperandAddress(WordOperationForm& form)
{
    const WordCalculationBlock* block = form.m_Head.m_Code == WordOperationForm::kArithmeticTag ? &form.m_Arithmetic
                                        : form.m_Head.m_Code == WordOperationForm::kLogicalTag  ? &form.m_Logical
                                                                                                : nullptr;
    return block != nullptr && (block->m_TypeByte & kAddressOperandBit) ? form.m_SecondOperand.data() : nullptr;
}
} // namespace

void ClearUnusedBytes(UsedTagEntry& address)
{
    address.m_StationNumber = 0;
    address.m_Reserved = 0;
}

void ClearUnusedBytes(std::array<uint8_t, 8>& storedAddress)
{
    UsedTagEntry address;
    static_assert(sizeof address == 8, "the block holds one device address");
    std::memcpy(&address, storedAddress.data(), sizeof address);
    ClearUnusedBytes(address);
    std::memcpy(storedAddress.data(), &address, sizeof address);
}

void ReadLimitPair(CArchive& ar, uint8_t limitFlags, std::array<uint8_t, 8>& second, std::array<uint8_t, 8>& first)
{
    constexpr uint8_t kLimitsFromAddresses = 0x04;
    ar.ReadExact(second.data(), static_cast<UINT>(second.size()));
    ar.ReadExact(first.data(), static_cast<UINT>(first.size()));
    if ((limitFlags & kLimitsFromAddresses) == 0)
        return;
    ClearUnusedBytes(second);
    ClearUnusedBytes(first);
}

void ReadScreenChange(CArchive& ar, ScreenChangeForm& change, CString& actionText)
{
    change.m_StoresPositionAddresses = false;
    ar.ReadExact(&change.m_Head, sizeof change.m_Head);
    actionText.Empty();
    CPartFileRecord::ReadPaddedString(ar, actionText);
    if (!change.SerializeModeBlock(ar))
        throw new CArchiveException(CArchiveException::badIndex);
    change.m_PopupTarget.m_DeviceOptions =
        change.m_PopupTarget.m_DeviceOptions == kAddressOptionOn ? kScreenNumberFromAddress : 0;
    ClearUnusedBytes(change.m_ScreenNumberRef);
}

uint32_t ScreenChangeSize(const ScreenChangeForm& change, const CString& actionText)
{
    return ScreenChangeForm::kHeadSize + CPartFileRecord::PaddedSize(actionText) + change.ModeDataSize();
}

void ReadBitOperation(CArchive& ar, BitOperationForm& form, CString& actionText, uint32_t& keptWord)
{
    ar.ReadExact(&form.m_Header, sizeof form.m_Header);
    ar.ReadExact(&form.m_CommentCheck, sizeof form.m_CommentCheck);
    actionText.Empty();
    CPartFileRecord::ReadPaddedString(ar, actionText);
    ar.ReadExact(&form.m_Operation, sizeof form.m_Operation);
    ar.ReadExact(&form.m_OperatedBit, sizeof form.m_OperatedBit);
    ar.ReadExact(&keptWord, sizeof keptWord);
    // The block holds no operation-4 marker; the option stays the editor's.
    form.m_Header.m_Code = BitOperationForm::kBitOperationCode;
    form.m_Operation.m_Operation4Marker = 0;
    ClearUnusedBytes(form.m_OperatedBit);
    form.m_Option = BitOptionBlock();
}

uint32_t BitOperationSize(const BitOperationForm& form, const CString& actionText)
{
    return sizeof form.m_Header + sizeof form.m_CommentCheck + CPartFileRecord::PaddedSize(actionText) +
           sizeof form.m_Operation + sizeof form.m_OperatedBit + sizeof(uint32_t);
}
void ReadWordOperation(CArchive& ar, WordOperationForm& form, CString& comment)
{
    form.m_StoresSecondText = false;
    CString noSecondText;
    form.Serialize(ar, comment, noSecondText);
    if (!form.IsLayout())
        throw new CArchiveException(CArchiveException::badIndex);
    for (UsedTagEntry* address : {&form.m_Destination, &form.m_OperandOrSource, &form.m_FirstExtra, &form.m_SecondExtra})
        ClearUnusedBytes(*address);
    if (uint8_t* operand = SecondOperandAddress(form))
        operand[1] = operand[3] = 0;
}

void ReadKindBlock(CArchive& ar, OperationKindBlock& kind, CString& comment)
{
    ar.ReadExact(&kind, sizeof kind);
    comment.Empty();
    CPartFileRecord::ReadPaddedString(ar, comment);
}

uint32_t KindBlockSize(const CString& comment)
{
    return sizeof(OperationKindBlock) + CPartFileRecord::PaddedSize(comment);
}

uint32_t WordOperationSize(const WordOperationForm& form, const CString& comment)
{
    return form.GetStoredSize(comment, CString());
}
} // namespace ser260
