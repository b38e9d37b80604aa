/*
 * Turns an expression's editor text into the block a record stores, and finds the addresses that
 * stored text names. Compiling and checking are both requests to the script manager slot, which
 * get the text wrapped as one RETURN statement. Serialize does not touch the size word, so the
 * owner exchanges that itself and uses it to decide whether the block follows.
 */
#include "Records/InputsAndDisplays/PartExpression.h"

#include <cstring>

#include <algorithm>

#include "CArchive.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"

namespace
{
constexpr uint8_t kExpressionType = 2;
constexpr uint32_t kFixedSize = 16; // the head and the two lengths
constexpr int kReferenceUsage = 6;
} // namespace

void PartExpression::Serialize(CArchive& ar, uint16_t& emptyTextLength)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Head, sizeof m_Head);
        ar.Write(m_Code.GetData(), static_cast<UINT>(m_Code.GetSize()));
        ar << m_TextLength << emptyTextLength;
        CPartFileRecord::WritePaddedString(ar, m_Text);
        CPartFileRecord::WritePaddedString(ar, CString());
        return;
    }
    ar.ReadExact(&m_Head, sizeof m_Head);
    CByteArray code;
    const uint32_t length = ConditionWord(m_Head);
    // The bytes collect in a local array that grows as they arrive, so no allocation is sized from
    // the stored length alone.
    for (uint32_t i = 0; i < length; ++i) // the archive refuses a length beyond the file
    {
        uint8_t byte = 0;
        ar >> byte;
        code.Add(byte);
    }
    m_Code.Copy(code);
    ar >> m_TextLength >> emptyTextLength;
    // The two lengths just read do not steer the string reads; they are kept because BlockSize
    // adds them up.
    CPartFileRecord::ReadPaddedString(ar, m_Text);
    CString empty;
    CPartFileRecord::ReadPaddedString(ar, empty);
}

uint32_t PartExpression::BlockSize(uint16_t emptyTextLength) const
{
    return static_cast<uint32_t>(m_Code.GetSize()) + m_TextLength + emptyTextLength + kFixedSize;
}

bool PartExpression::IsSingleExpression(const CString& text)
{
    return text.Find(';') < 0;
}

bool PartExpression::FromEditor(bool used, const CString& text, int dataType, uint16_t emptyTextLength)
{
    if (!used)
    {
        m_Size.m_Size = 0;
        return true;
    }
    if (!IsSingleExpression(text))
        return false;
    DataBlockRecord request;
    request.m_SourceText = "RETURN = " + text + ";";
    request.m_AddressKindFlag = static_cast<uint32_t>(dataType);
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COMPILE, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return false;
    m_Code.Copy(request.m_Bytes);
    // Padding comes before the length is taken, so the head counts the zeros and Serialize reads
    // them back. Five code bytes become eight.
    while (m_Code.GetSize() % 4 != 0)
        m_Code.Add(0);
    const uint32_t length = static_cast<uint32_t>(m_Code.GetSize());
    // The head is reset first, as a later reset would wipe the length.
    m_Head = ConditionBlock();
    SetConditionWord(m_Head, length);
    m_Head.m_Type = kExpressionType;
    m_Head.m_Flags = 0;
    m_Head.m_SubKindBits = CPartFileRecord::SubKindToBits(dataType);
    m_Text = text;
    m_TextLength = static_cast<uint16_t>(CPartFileRecord::PaddedSize(text));
    // BlockSize reads the padded code and m_TextLength, so both must be set by now. With 8 code
    // bytes, a text length of 12 and an empty length of 4, the size is 8 + 12 + 4 + 16 = 40.
    m_Size.m_Size = static_cast<uint16_t>(BlockSize(emptyTextLength));
    return true;
}

int PartExpression::DataType() const
{
    return std::max(0, CPartFileRecord::BitsToSubKind(m_Head.m_SubKindBits));
}

int PartExpression::AddressWords() const
{
    return CPartFileRecord::SubKindAddressCount(DataType());
}

bool PartExpression::References(std::vector<UsedTagEntry>& addresses, const SerializerSeries& series) const
{
    if (!IsSingleExpression(m_Text))
        return false;
    DataBlockRecord request;
    request.m_SourceText = "RETURN = " + m_Text + ";";
    request.m_AddressKindFlag = static_cast<uint32_t>(DataType());
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_CHECK_TEXT, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return false;
    for (int i = 0; i < request.m_FirstArray.GetSize(); ++i)
    {
        AddressTextRequest tag;
        tag.m_Usage = kReferenceUsage;
        tag.m_AddressText = request.m_FirstArray[i].m_Name;
        AddressHandle handle = 0;
        // A name the device manager does not find still adds an entry, made from handle 0, so the
        // entries match the names one for one and in order. They are appended to whatever the
        // vector already holds.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&tag),
                       reinterpret_cast<LPARAM>(&handle)) != 1)
            handle = 0;
        addresses.push_back(CPartFileRecord::TagRefFromAddress(handle, series));
    }
    return true;
}
