#include "SideFiles/UsageLine.h"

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

int32_t UsageLine::DecodeScreenKind(uint32_t code)
{
    if (code == kBaseScreenCode)
        return 0;
    return code == kPopupScreenCode ? 1 : -1;
}

CString UsageLine::Format(const UsageFields& usage)
{
    CString line;
    line.Format("%d,%d,%d,%d,%d,%s", static_cast<int32_t>(EncodeScreenKind(usage.m_ScreenKind)),
                static_cast<int32_t>(usage.m_Numbers[0]), static_cast<int32_t>(usage.m_Numbers[1]),
                static_cast<int32_t>(usage.m_Numbers[2]), static_cast<int32_t>(usage.m_Numbers[3]),
                static_cast<LPCSTR>(usage.m_PartName));
    return line;
}

void UsageLine::Parse(const CString& line, UsageFields& usage)
{
    if (line.IsEmpty())
        return;
    const std::vector<CString> fields = DataFileLine::FieldsAroundText(line, kNumberFields, 0);
    usage.m_ScreenKind = DecodeScreenKind(DataFileLine::Number(fields[0]));
    for (size_t i = 1; i < fields.size() && i < kNumberFields; ++i)
        usage.m_Numbers[i - 1] = DataFileLine::Number(fields[i]);
    if (fields.size() > kNumberFields)
        usage.m_PartName = fields[kNumberFields];
}

UsageFields UsageLine::FieldsOf(const IndexedTextRecord& use)
{
    UsageFields usage;
    usage.m_ScreenKind = use.m_Index;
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
