/*
 * Splits a tag's text into point text, point type and logical number, and adds the data type,
 * dimension and device values.
 */
#include "Records/Tags/RocTagRecord.h"

#include <cstdlib>

namespace
{
// The leading decimal digits of a text, 0 when there are none; only the low byte is kept.
uint8_t LeadingNumber(const CString& text)
{
    // The cast keeps the remainder by 256, so "300" gives 44; "12a" gives 12.
    return static_cast<uint8_t>(std::strtoul(text.SpanIncluding("0123456789"), nullptr, 10));
}
} // namespace

RocTagRecord::~RocTagRecord() = default;

void RocTagRecord::DecrementUseCount()
{
    // The initial count of -1 also becomes 0 here.
    m_UseCount = m_UseCount > 0 ? m_UseCount - 1 : 0;
}

void RocTagRecord::FillFromTag(const CString& tagText, const CString& dataType, const CString& dimText,
                               const RocDeviceValues& device)
{
    m_Name = tagText;
    // Reads m_Name, so the name must be set first.
    FillNumbersFromName();
    m_Bit = device.Bit;
    m_Host = device.PortNo;
    m_ParameterText = dataType;
    CString dimension = dimText;
    dimension.Remove('[');
    dimension.Remove(']');
    dimension.Trim();
    // "[12]" gives 12; a text without leading digits gives 0.
    m_Index = LeadingNumber(dimension);
    m_AddressNumber = device.DeviceAddress;
    m_DeviceNumber = device.DeviceId;
}

void RocTagRecord::FillNumbersFromName()
{
    const int dot = m_Name.Find('.');
    // "4-AB.7[2]" splits into point text "4-AB" and rest "7[2]", which is cut at the bracket for
    // logical number 7.
    if (dot >= 0)
    {
        m_PointText = m_Name.Left(dot);
        const CString rest = m_Name.Mid(dot + 1);
        const int end = rest.Find('-') >= 0 ? rest.Find('-') : rest.Find('[');
        m_Logical = LeadingNumber(end >= 0 ? rest.Left(end) : rest);
    }
    // The type is the number before the dash, 4 for "4-AB". For a name without a dot, the point
    // text already held is parsed and m_Logical keeps its value.
    const int dash = m_PointText.Find('-');
    m_PointType = LeadingNumber(dash >= 0 ? m_PointText.Left(dash) : m_PointText);
}

CString RocTagRecord::DimensionText() const
{
    CString text;
    text.Format("[%d]", m_Index);
    return text;
}
