/*
 * Stores and loads one script: two size fields, a header, the code, the script text, the used
 * addresses, a value and the name. The sizes are computed from the members as they stand, so code,
 * text, name and used tags must be complete before a store. A load rebuilds the code and texts but
 * skips over the addresses, keeping only their count.
 */
#include "Records/SideFileRecords/CStoredScript.h"

#include <algorithm>

#include "CArchiveException.h"

#include "Records/SideFileRecords/PaddedText.h"

namespace
{
struct FlagsOfType
{
    int32_t dataType;
    uint16_t flags;
};
constexpr FlagsOfType kFlags[] = {{0, 0x2}, {1, 0x3}, {2, 0xA}, {3, 0xB}, {4, 0x1}, {5, 0x9}, {6, 0xD}};
} // namespace

CStoredScript::CStoredScript() : m_UsedTags(new CUsedTagSet) {}

CStoredScript::~CStoredScript() = default;

uint16_t CStoredScript::FlagsOfDataType(int32_t dataType)
{
    for (const FlagsOfType& entry : kFlags)
        if (entry.dataType == dataType)
            return entry.flags;
    return 0;
}

int32_t CStoredScript::DataTypeOfFlags(uint16_t flags)
{
    // Only the low four bits are compared, so 0x1A gives type 2 just as 0xA does.
    for (const FlagsOfType& entry : kFlags)
        if (entry.flags == (flags & 0xF))
            return entry.dataType;
    return -1;
}

uint32_t CStoredScript::StoredTextSize(const CString& text)
{
    return PaddedText::StoredSize(text);
}

void CStoredScript::SetCode(const CByteArray& code)
{
    m_Code.Copy(code);
    m_CodeLength = static_cast<uint32_t>(code.GetSize());
}

uint32_t CStoredScript::GetBlockSize() const
{
    // The 12 bytes are the header from the code length to the type flags, the 4 the text length
    // and the zero after it. With 10 code bytes and a text of 5 characters the block is 12 + 10 +
    // 4 + 8 = 34.
    return 12 + m_CodeLength + 4 + StoredTextSize(m_ScriptText);
}

uint32_t CStoredScript::GetStoredSize() const
{
    // The 16 bytes are the two leading size fields and, after the used tags, the zero and the
    // value.
    return GetBlockSize() + m_UsedTags->GetStoredSize() + StoredTextSize(m_Name) + 16;
}

// The code in pieces of at most a page: a damaged length runs into the file's end rather than into one
// block of its size, and the code is not grown a byte at a time. A short file keeps the bytes it held
// and ends the load as reading past its end does.
void CStoredScript::ReadCode(CArchive& ar)
{
    constexpr uint32_t kPiece = 4096;
    m_Code.SetSize(0);
    for (uint32_t done = 0; done < m_CodeLength;)
    {
        // A length of 10000 is read as 4096, 4096 and 1808 bytes.
        const uint32_t piece = std::min(kPiece, m_CodeLength - done);
        m_Code.SetSize(static_cast<int>(done + piece));
        const UINT read = ar.Read(m_Code.GetData() + done, piece);
        done += read;
        if (read != piece)
        {
            m_Code.SetSize(static_cast<int>(done));
            AfxThrowArchiveException(CArchiveException::endOfFile);
        }
    }
}

void CStoredScript::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << GetBlockSize() << static_cast<uint32_t>(m_UsedTags->GetStoredSize() + 4);
        ar << m_CodeLength << m_HeaderZero << m_HeaderByte << m_HeaderZeroByte << m_DataTypeFlags;
        ar.Write(m_Code.GetData(), m_CodeLength);
        ar << static_cast<uint16_t>(m_ScriptText.GetLength()) << static_cast<uint16_t>(0);
        PaddedText::Store(ar, m_ScriptText);
        m_UsedTags->Serialize(ar);
        ar << static_cast<uint32_t>(0) << m_Value;
        PaddedText::Store(ar, m_Name);
        return;
    }
    uint32_t blockSize = 0;
    uint32_t usedTagField = 0;
    ar >> blockSize >> usedTagField;
    ar >> m_CodeLength >> m_HeaderZero >> m_HeaderByte >> m_HeaderZeroByte >> m_DataTypeFlags;
    ReadCode(ar);
    uint16_t textLength = 0;
    uint16_t zero = 0;
    ar >> textLength >> zero;
    m_ScriptText = PaddedText::Load(ar);
    // The field also counts the 4-byte zero after the addresses, hence the subtraction. A value
    // below 4 counts as no addresses, as the unsigned difference would wrap to a huge number.
    m_StoredAddressCount = CUsedTagSet::Skip(ar, usedTagField >= 4 ? (usedTagField - 4) / sizeof(UsedTagEntry) : 0);
    uint32_t trailingZero = 0;
    ar >> trailingZero >> m_Value;
    m_Name = PaddedText::Load(ar);
}
