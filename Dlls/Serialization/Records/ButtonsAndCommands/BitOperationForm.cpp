/*
 * Converts the operation of a bit button or bit command between its stored blocks, the editor's
 * operation codes and device-manager handles. The file kind code in the class header steers nearly
 * every method: it picks the blocks that are exchanged and sized, the addresses that are reported
 * and the counter that numbers the part. FillOperation sets that code, so it has to run before a
 * size is asked for, a number is drawn or the record is stored. On loading, Serialize reads the
 * header first, and StoredOperation then derives the operation from flags and enable value.
 */
#include "Records/ButtonsAndCommands/BitOperationForm.h"

#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/StoredAddressForm.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;


namespace
{
constexpr uint32_t kClassHeaderSize = sizeof(BlockHeader);
// Both forms fill these four bytes: the bit operation with one 32-bit flag, the word operation
// with a 16-bit flag and a 16-bit constant. One size therefore serves both length calculations.
constexpr uint32_t kCommentValueSize = 4;
constexpr uint32_t kBitOperationBody =
    sizeof(BitOperationBlock) + sizeof(UsedTagEntry) + sizeof(BitOptionBlock);
constexpr uint32_t kWordOperationBody = sizeof(WordOperationBlock) + 4 * sizeof(UsedTagEntry);

constexpr uint8_t kBitOperationBit = 0x10;
constexpr uint8_t kOperation2Or3Bit = 0x20;
constexpr uint8_t kFixedBitOperationBits = 0xC0;
constexpr uint8_t kThirdAddressBit = 0x01;
constexpr uint8_t kFourthAddressBit = 0x02;
constexpr uint8_t kFixedWordBits = 0x84;

// The question is asked by device number alone, so two addresses of one device get the same form
// within a series.
int32_t AddressFormOf(uint8_t deviceNumber, const SerializerSeries& series)
{
    return DeviceAddressKind::Of(series, deviceNumber, 0);
}

// The devices whose bits the panel reads back when a bit operation of kind 4 writes them.
bool IsReadBackDevice(uint8_t device)
{
    return (device >= 1 && device <= 111) || (device >= 128 && device <= 239);
}

void ForwardUse(CCrossRefRegistry& registry, const UsedTagEntry& address, const CString& partName)
{
    TagUseRef use;
    use.m_DeviceNumber = address.m_DeviceNumber;
    use.m_StationNumber = address.m_StationNumber;
    use.m_BitNumber = address.m_BitNumber;
    use.m_AddressNumber = address.m_AddressNumber;
    use.m_PartName = partName;
    registry.ForwardTagReference(use);
}
} // namespace

uint8_t BitOperationForm::ClassHeaderLength(const CString& firstText, const CString& secondText) const
{
    // The operation blocks after the texts stay out of this sum. With padded texts of 8 and 4
    // bytes, an operation part gets 4 + 8 + 4 + 4 = 20, which leads from the class header to the
    // flag byte.
    uint32_t length =
        kClassHeaderSize + CPartFileRecord::PaddedSize(firstText) + CPartFileRecord::PaddedSize(secondText);
    if (IsOperationCode())
        length += kCommentValueSize;
    return static_cast<uint8_t>(length);
}

// Has to match byte for byte what Serialize writes. The word body counts four addresses even when
// the flags mark the third and fourth as unused, because the whole array is stored.
uint32_t BitOperationForm::GetStoredSize(const CString& firstText, const CString& secondText) const
{
    if (!IsOperationCode())
        return kClassHeaderSize;
    const uint32_t body = m_Header.m_Code == kBitOperationCode ? kBitOperationBody : kWordOperationBody;
    return kClassHeaderSize + kCommentValueSize + CPartFileRecord::PaddedSize(firstText) +
           CPartFileRecord::PaddedSize(secondText) + body;
}

void BitOperationForm::Serialize(CArchive& ar, CString& firstText, CString& secondText)
{
    // The header goes out before the texts, so its length has to be worked out first. On loading,
    // the length stays as read and the code just read decides which branch follows.
    if (ar.IsStoring() && IsOperationCode())
        m_Header.m_Length = ClassHeaderLength(firstText, secondText);
    Exchange(ar, &m_Header, sizeof m_Header);
    if (m_Header.m_Code == kBitOperationCode)
        Exchange(ar, &m_CommentCheck, sizeof m_CommentCheck);
    else if (m_Header.m_Code == kWordOperationCode)
    {
        Exchange(ar, &m_WordCommentCheck, sizeof m_WordCommentCheck);
        Exchange(ar, &m_WordConstant, sizeof m_WordConstant);
    }
    else
        return;
    ExchangePaddedString(ar, firstText);
    ExchangePaddedString(ar, secondText);
    if (m_Header.m_Code == kBitOperationCode)
    {
        Exchange(ar, &m_Operation, sizeof m_Operation);
        Exchange(ar, &m_OperatedBit, sizeof m_OperatedBit);
        Exchange(ar, &m_Option, sizeof m_Option);
        return;
    }
    Exchange(ar, &m_Word, sizeof m_Word);
    Exchange(ar, m_WordAddresses.data(), sizeof m_WordAddresses);
}

void BitOperationForm::FillOperation(int32_t operationCode, bool commentCheck, uint8_t option,
                                     uint8_t wordCount)
{
    if (operationCode == kWordOperation)
    {
        m_Header.m_Code = kWordOperationCode;
        // Flags of 0x03 become 0x84 here. The third and fourth entries are cleared together with
        // their bits, so AddTagUses does not report addresses left from an earlier filling.
        m_Word.m_Flags =
            static_cast<uint8_t>((m_Word.m_Flags & ~(kThirdAddressBit | kFourthAddressBit)) | kFixedWordBits);
        m_Word.m_WordCount = wordCount;
        m_Word.m_WordCountCopy = wordCount;
        m_WordAddresses[2] = UsedTagEntry();
        m_WordAddresses[3] = UsedTagEntry();
        m_WordCommentCheck = commentCheck ? 1 : 0;
        return;
    }
    // A part whose operation is not chosen yet is a bit operation that names none: its operation block
    // (enable 0 with the bit of operations 2 and 3) matches no operation and reads back as none, and its
    // flags keep the part a bit part for the reader's look-ahead. The class header alone would leave the
    // look-ahead reading the next record's bytes, and the part would come back as a word operation.
    const bool chosen = operationCode >= 0 && operationCode <= 4;
    m_Header.m_Code = kBitOperationCode;
    const bool twoOrThree = !chosen || operationCode == 2 || operationCode == 3;
    // From cleared flags, operations 0, 1 and 4 give 0xD0, while 2, 3 and an unchosen operation
    // give 0xF0. The enable value and the marker below separate the codes that share a flag byte,
    // except 2 and 3, which end up identical.
    m_Operation.m_Flags = static_cast<uint8_t>((m_Operation.m_Flags & ~kOperation2Or3Bit) | kBitOperationBit |
                                               kFixedBitOperationBits | (twoOrThree ? kOperation2Or3Bit : 0));
    m_Operation.m_Enable = operationCode == 1 || !chosen ? 0 : 1;
    // cleared for the others too, so that a record filled again never keeps an earlier operation 4
    m_Operation.m_Operation4Marker = operationCode == 4 ? 1 : 0;
    m_Option.m_Option = option;
    m_CommentCheck = commentCheck ? 1 : 0;
}

int32_t BitOperationForm::StoredOperation() const
{
    if (m_Header.m_Code == kWordOperationCode)
        return kWordOperation;
    if (m_Header.m_Code != kBitOperationCode)
        return kUnchanged;
    // Flags 0xD0 with enable 1 read as operation 4 if the marker is 1 and as 0 otherwise; 0xF0
    // with enable 1 reads as 2. An enable value other than 0 or 1 names no operation.
    const bool twoOrThree = (m_Operation.m_Flags & kOperation2Or3Bit) != 0;
    if (m_Operation.m_Enable == 0 && !twoOrThree)
        return 1;
    if (m_Operation.m_Enable == 1 && !twoOrThree)
        return m_Operation.m_Operation4Marker == 1 ? 4 : 0;
    if (m_Operation.m_Enable == 1)
        return 2;
    return kUnchanged;
}

bool BitOperationForm::StoredCommentCheck() const
{
    return m_Header.m_Code == kWordOperationCode ? m_WordCommentCheck == 1 : m_CommentCheck == 1;
}

// The reference points into this form, so it lives no longer than the form does. Any code but the
// word operation's yields the operated bit, which is why CollectUsedTagRefs checks the code first.
const UsedTagEntry& BitOperationForm::OperatedAddress() const
{
    return m_Header.m_Code == kWordOperationCode ? m_WordAddresses[1] : m_OperatedBit;
}

bool BitOperationForm::IsOperation4Bit() const
{
    // The marker counts only together with enable 1 and a clear bit 5, the same test by which
    // StoredOperation arrives at 4.
    return m_Header.m_Code == kBitOperationCode && m_Operation.m_Enable == 1 &&
           (m_Operation.m_Flags & kOperation2Or3Bit) == 0 && m_Operation.m_Operation4Marker == 1;
}

void BitOperationForm::AddTagUses(CCrossRefRegistry& registry, const CString& partName) const
{
    if (m_Header.m_Code == kBitOperationCode)
    {
        ForwardUse(registry, m_OperatedBit, partName);
        return;
    }
    if (m_Header.m_Code != kWordOperationCode)
        return;
    ForwardUse(registry, m_WordAddresses[0], partName);
    ForwardUse(registry, m_WordAddresses[1], partName);
    // The third and fourth addresses count only when their flag bits are set. FillOperation clears
    // both bits, so they can be set only in blocks that came from elsewhere, such as a loaded
    // record.
    if (m_Word.m_Flags & kThirdAddressBit)
        ForwardUse(registry, m_WordAddresses[2], partName);
    if (m_Word.m_Flags & kFourthAddressBit)
        ForwardUse(registry, m_WordAddresses[3], partName);
}

void BitOperationForm::CollectUsedTagRefs(CUsedTagSet& usedTags) const
{
    if (!IsOperationCode())
        return;
    CPartFileRecord::AddUsedTagRef(OperatedAddress(), usedTags, 0, 1);
    if (IsOperation4Bit() && IsReadBackDevice(m_OperatedBit.m_DeviceNumber))
        CPartFileRecord::AddUsedTagRef(m_OperatedBit, usedTags, 1, 1);
    // The word address covers as many words as the stored count, whereas the operated address
    // above is entered with a count of 1.
    if (m_Header.m_Code == kWordOperationCode)
        CPartFileRecord::AddUsedTagRef(m_WordAddresses[0], usedTags, 1, m_Word.m_WordCount);
}

UsedTagEntry BitOperationForm::StoredAddress(uint32_t addressHandle, bool secondWordBits,
                                             const SerializerSeries& series)
{
    if (secondWordBits)
        return CPartFileRecord::TagRefFromAddress(addressHandle, series);
    UsedTagEntry address;
    CPartFileRecord::AddressToTagRef(addressHandle, address);
    // The address number moves up by 16 bits only for a device whose form in this series lies in
    // the upper word; other devices keep their number unchanged.
    if (StoredAddressForm::InUpperWord(AddressFormOf(address.m_DeviceNumber, series), series))
        address.m_AddressNumber <<= 16;
    return address;
}

uint32_t BitOperationForm::HandleOfStored(const UsedTagEntry& address, bool secondWordBits,
                                          const SerializerSeries& series)
{
    if (address.m_DeviceNumber == 0)
        return 0;
    const int32_t kind = AddressFormOf(address.m_DeviceNumber, series);
    // Without the second-word rule no kind is the second-word kind.
    return CPartFileRecord::RegisterTagRef(address, secondWordBits ? kind : 0, kind, series);
}

// Both handles are written on every path, with 0 for a cleared address. If the first address is
// cleared, its kind is 0, and the second address is registered with that 0 as its second-word
// kind.
void BitOperationForm::HandlesOfStoredPair(const UsedTagEntry& first, const UsedTagEntry& second,
                                           const SerializerSeries& series, uint32_t& firstHandle,
                                           uint32_t& secondHandle)
{
    const int32_t firstKind = first.m_DeviceNumber != 0 ? AddressFormOf(first.m_DeviceNumber, series) : 0;
    firstHandle =
        first.m_DeviceNumber != 0 ? CPartFileRecord::RegisterTagRef(first, firstKind, firstKind, series) : 0;
    if (second.m_DeviceNumber == 0)
    {
        secondHandle = 0;
        return;
    }
    // A series without the upper-word form reuses the first device's kind here, so the second
    // device is not looked up at all.
    const int32_t upperWordKind = series.kind2InUpperWord ? AddressFormOf(second.m_DeviceNumber, series) : firstKind;
    secondHandle = CPartFileRecord::RegisterTagRef(second, firstKind, upperWordKind, series);
}

uint16_t BitOperationForm::NextNumber()
{
    if (!IsOperationCode())
        return 0;
    // Bit and word operations count separately: a bit, a word and another bit operation after a
    // reset get 1, 1 and 2. The counter is raised before use, and the header keeps its low 16
    // bits.
    int32_t& counter = CPartFileRecord::SharedCounter(m_Header.m_Code == kBitOperationCode
                                                          ? CPartFileRecord::kBitClassCounter
                                                          : CPartFileRecord::kWordClassCounter);
    m_Header.m_Number = static_cast<uint16_t>(++counter);
    return m_Header.m_Number;
}

// The counters belong to the part base, not to one form, so a reset restarts the numbering for
// every form that draws from them.
void BitOperationForm::ResetNumbers()
{
    CPartFileRecord::SharedCounter(CPartFileRecord::kBitClassCounter) = 0;
    CPartFileRecord::SharedCounter(CPartFileRecord::kWordClassCounter) = 0;
}
