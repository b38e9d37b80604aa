/*
 * Converts a use of an object between three forms: the list record, the plain fields and the
 * comma-separated text line. FieldsOf and Format lead from record to line, Parse and Fill lead
 * back, with UsageFields as the step between. The screen kind is translated to its file code just
 * in the text form.
 */
#include "SideFiles/UsageLine.h"

#include <cstring>

#include "Records/Values/IndexedTextRecord.h"
#include "SideFiles/DataFileLine.h"

namespace
{
constexpr uint32_t kBaseScreenCode = 1;
constexpr uint32_t kPopupScreenCode = 7;
constexpr int kNumberFields = 5;
} // namespace

uint32_t UsageLine::EncodeScreenKind(int32_t screenKind)
{
    if (screenKind == 0)
        return kBaseScreenCode;
    return screenKind == 1 ? kPopupScreenCode : 0;
}

// Undoes EncodeScreenKind for kinds 0 and 1. Any other kind is written as 0 and comes back as -1,
// so its original value is lost.
int32_t UsageLine::DecodeScreenKind(uint32_t code)
{
    if (code == kBaseScreenCode)
        return 0;
    return code == kPopupScreenCode ? 1 : -1;
}

CString UsageLine::Format(const UsageFields& usage)
{
    CString line;
    // The numbers are cast to signed for %d, so 4294967295 is written as -1.
    line.Format("%d,%d,%d,%d,%d,%s", static_cast<int32_t>(EncodeScreenKind(usage.m_ScreenKind)),
                static_cast<int32_t>(usage.m_Numbers[0]), static_cast<int32_t>(usage.m_Numbers[1]),
                static_cast<int32_t>(usage.m_Numbers[2]), static_cast<int32_t>(usage.m_Numbers[3]),
                static_cast<LPCSTR>(usage.m_PartName));
    return line;
}

// Read in place: a device file holds a line for every use, and splitting each into texts made the
// open's read of a large project spend its time in the heap.
void UsageLine::Parse(const CString& line, UsageFields& usage)
{
    if (line.IsEmpty())
        return;
    const char* field = line;
    for (int i = 0; i < kNumberFields; ++i)
    {
        const uint32_t number = DataFileLine::Number(field);
        if (i == 0)
            usage.m_ScreenKind = DecodeScreenKind(number);
        else
            usage.m_Numbers[static_cast<size_t>(i - 1)] = number;
        // A short line ends the parse here: "7,12,0,3" sets kind 1 and the first three numbers,
        // and leaves the object number and the part name alone.
        const char* comma = std::strchr(field, ',');
        if (comma == nullptr)
            return;
        field = comma + 1;
    }
    usage.m_PartName = field;
}

UsageFields UsageLine::FieldsOf(const IndexedTextRecord& use)
{
    UsageFields usage;
    usage.m_ScreenKind = use.m_Index;
    // The order here is the column order of the line, and Fill has to unpack the same positions.
    usage.m_Numbers = {use.m_ScreenNumber, use.m_field2[0], use.m_field2[1], use.m_ObjectNumber};
    usage.m_PartName = use.m_Text;
    return usage;
}

void UsageLine::Fill(const UsageFields& usage, IndexedTextRecord& use)
{
    use.m_Index = usage.m_ScreenKind;
    use.m_ScreenNumber = usage.m_Numbers[0];
    use.m_field2 = {usage.m_Numbers[1], usage.m_Numbers[2]};
    use.m_ObjectNumber = usage.m_Numbers[3];
    use.m_Text = usage.m_PartName;
}
