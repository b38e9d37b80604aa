/*
 * Reads the 2.20 trigger block and translates its raw codes for the editor. The fixed head is kept
 * as bytes and decoded on request, while the variable part is read only under the expression
 * selector. StoredSize works from the same selector and lengths, so it follows what Read consumed.
 */
#include "Format220/Records/TriggerBlock220.h"

#include <cstring>

#include "CFile.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/PartBases/StoredDataType.h"
#include "SlotTable.h"

namespace ser220
{
namespace
{
// The operator text a 2.20 expression was written with, and the one the editor knows it by.
constexpr UINT kStoredOperatorText = 5290;

uint32_t LeftInFile(CArchive& ar)
{
    CFile* file = ar.GetFile();
    const ULONGLONG position = file->GetPosition();
    const ULONGLONG length = file->GetLength();
    return position < length ? static_cast<uint32_t>(length - position) : 0;
}

// A count the file cannot hold is refused before anything is allocated for it.
void ExpectInFile(CArchive& ar, uint32_t count)
{
    if (count > LeftInFile(ar))
        throw new CArchiveException(CArchiveException::endOfFile);
}

CString UiText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The text's zero bytes are dropped wherever they stand.
CString TextWithoutZeros(const std::vector<char>& bytes)
{
    std::string kept;
    for (char byte : bytes)
        if (byte != '\0')
            kept += byte;
    // No zero is left to end the c_str conversion early, so 'A', 0, 'B' becomes "AB".
    return CString(kept.c_str());
}
} // namespace

void TriggerBlock220::Read(CArchive& ar)
{
    ar.ReadExact(head.data(), kHeadSize);
    // Cleared before the selector test, because the other selectors return early and would
    // otherwise keep an expression from a previous read.
    compiled.clear();
    textLength = 0;
    textValue = 0;
    text.Empty();
    if (Selector() != kExpressionSelector)
        return;
    uint32_t count = 0;
    std::memcpy(&count, head.data(), sizeof count);
    ExpectInFile(ar, count);
    compiled.resize(count);
    if (count != 0)
        ar.ReadExact(compiled.data(), count);
    ar >> textLength >> textValue;
    ExpectInFile(ar, textLength);
    std::vector<char> bytes(textLength);
    if (textLength != 0)
        ar.ReadExact(bytes.data(), textLength);
    text = TextWithoutZeros(bytes);
    // The replacement is skipped when the resource slot supplies no text, as there is then nothing
    // to search for.
    const CString stored = UiText(kStoredOperatorText);
    if (!stored.IsEmpty() && text.Find(stored) >= 0)
        text.Replace(stored, UiText(TXT_UI_CONDITION_OPERATOR_3));
}

uint32_t TriggerBlock220::StoredSize() const
{
    if (Selector() != kExpressionSelector)
        return kHeadSize;
    // Uses textLength and not the length of text, which shrinks when zeros are dropped and may
    // change with the operator. The 4 covers the two 16-bit fields: N = 10 and L = 8 give 12 + 10
    // + 4 + 8 = 34.
    return kHeadSize + static_cast<uint32_t>(compiled.size()) + 4 + textLength;
}

UsedTagEntry TriggerBlock220::Address() const
{
    UsedTagEntry address;
    address.m_DeviceNumber = head[0];
    address.m_StationNumber = 0; // byte 1 is not read
    address.m_BitNumber = head[2];
    std::memcpy(&address.m_AddressNumber, head.data() + 4, sizeof address.m_AddressNumber);
    return address;
}

int32_t TriggerBlock220::TriggerKind() const
{
    static const int32_t kKinds[] = {4, 5, 3, 0, 1, 2};
    // The default selector 255 lies beyond the six entries and gives -1, which the conversion
    // treats as neither an address nor an expression.
    return Selector() < std::size(kKinds) ? kKinds[Selector()] : -1;
}

int32_t TriggerBlock220::Condition() const
{
    return EditorDataTypeOfCode(head[10]);
}
} // namespace ser220
