/*
 * Gives the sub-command records their shared type code handling, hex text conversions, text
 * lookups and raw byte transfer. Hex text is made even, turned into bytes and padded with zeros,
 * and BytesToHexText writes two digits for every byte it is given, padding included.
 */
#include "Records/Settings/CSubCommandRecord.h"

#include <cstdio>
#include <cstring>

#include "CCrossRefRegistry.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "CrossReferenceUses.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int32_t kNoScreen = -1;
constexpr int32_t kCommandObject = 9;
} // namespace

CSubCommandRecord& CSubCommandRecord::Assign(const CSubCommandRecord& other)
{
    m_SubCommandType = other.m_SubCommandType;
    return *this;
}

void CSubCommandRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_SubCommandType;
}

int CSubCommandRecord::AddCrossReferences(int, CCrossRefRegistry&)
{
    return 1;
}

CString CSubCommandRecord::EvenHexText(const CString& hexText)
{
    return hexText.GetLength() % 2 != 0 ? CString("0") + hexText : hexText;
}

// For "ABC" the even text is "0ABC", count is 2 and the result is the four bytes 0A BC 00 00; an
// empty text gives four zero bytes.
CString CSubCommandRecord::HexTextToBytes(const CString& hexText)
{
    const CString even = EvenHexText(hexText);
    const uint32_t count = static_cast<uint32_t>(even.GetLength()) / 2;
    CString bytes;
    char* buffer = bytes.GetBufferSetLength(static_cast<int>(PaddedLength(count)));
    memset(buffer, 0, PaddedLength(count));
    // A pair that is no hex number repeats the byte before it, as the parse leaves its value.
    unsigned int value = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        const char pair[3] = {even[static_cast<int>(2 * i)], even[static_cast<int>(2 * i + 1)], 0};
        sscanf(pair, "%X", &value);
        buffer[i] = static_cast<char>(value);
    }
    // The explicit length keeps the zero bytes, which a search for the terminator would cut off.
    bytes.ReleaseBuffer(static_cast<int>(PaddedLength(count)));
    return bytes;
}

CString CSubCommandRecord::BytesToHexText(const CString& bytes)
{
    CString text;
    for (int i = 0; i < bytes.GetLength(); ++i)
    {
        CString digits;
        // Without the unsigned cast a byte such as FF could be widened as a negative number and
        // print as FFFFFFFF.
        digits.Format("%02X", static_cast<unsigned char>(bytes[i]));
        text += digits;
    }
    return text;
}

void CSubCommandRecord::AddTagUse(CCrossRefRegistry& registry, int32_t screenKind, const UsedTagEntry& address)
{
    TagUseRef reference;
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    reference.m_BitNumber = address.m_BitNumber;
    reference.m_AddressNumber = address.m_AddressNumber;
    registry.AddUse(kNoScreen, screenKind, kCommandObject, reference);
}

CString CSubCommandRecord::MessageText(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return text;
}

CString CSubCommandRecord::AddressText(uint32_t handle)
{
    CString text;
    // The reply goes through the address of the local text, so it must be complete when the call
    // returns.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

void CSubCommandRecord::SerializeBytes(CArchive& ar, void* bytes, UINT size)
{
    if (ar.IsStoring())
        ar.Write(bytes, size);
    else
        ar.ReadExact(bytes, size);
}

void CSubCommandRecord::SkipBytes(CArchive& ar, UINT size)
{
    uint8_t skipped[4] = {};
    // Reads in steps of at most four bytes: a size of 10 takes 4, 4 and 2.
    while (size > 0)
    {
        const UINT step = size < sizeof skipped ? size : sizeof skipped;
        ar.ReadExact(skipped, step);
        size -= step;
    }
}
