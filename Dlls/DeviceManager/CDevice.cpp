#include "CDevice.h"

#include <cstdlib>

CDevice::CDevice(const CDevice& source)
    : m_Name(source.m_Name), m_Symbol(source.m_Symbol), m_FormatNumber(source.m_FormatNumber),
      m_DeviceNumber(source.m_DeviceNumber), m_Unit(source.m_Unit), m_Access1(source.m_Access1),
      m_Access2(source.m_Access2), m_Access3(source.m_Access3), m_DigitCount(source.m_DigitCount),
      m_Ranges(source.m_Ranges), m_Step(source.m_Step), m_ExtraText(source.m_ExtraText),
      m_Radix(source.m_Radix), m_Kind(source.m_Kind),
      m_Format(source.m_Format ? source.m_Format->Clone() : nullptr),
      m_DefinitionIndex(source.m_DefinitionIndex)
{
}

void CDevice::SplitFields(const CString& text, char separator, CStringArray& fields)
{
    fields.RemoveAll();
    int start = 0;
    const int length = text.GetLength();
    while (start <= length)
    {
        int end = text.Find(separator, start);
        if (end < 0)
            end = length;
        CString piece = text.Mid(start, end - start);
        piece.Trim(" ");
        if (!piece.IsEmpty())
            fields.Add(piece);
        start = end + 1;
    }
}

int32_t CDevice::ParseUnit(const CString& text)
{
    static const char* const kUnits[] = {"BIT", "WORD", "BWORD", "DWORD"};
    for (int32_t unit = 0; unit < 4; ++unit)
    {
        if (text.CompareNoCase(kUnits[unit]) == 0)
            return unit;
    }
    return -1;
}

int32_t CDevice::ParseAccess(const CString& text)
{
    const bool writes = text.FindOneOf("Ww") >= 0;
    const bool reads = text.FindOneOf("Rr") >= 0;
    if (!writes)
        return 1;
    return reads ? 3 : 2;
}

uint32_t CDevice::ParseHex(const CString& text)
{
    return static_cast<uint32_t>(strtoul(text, nullptr, 16));
}

uint32_t CDevice::ParseDecimal(const CString& text)
{
    return static_cast<uint32_t>(strtoul(text, nullptr, 10));
}

uint32_t CDevice::ParseStep(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    const char last = text[text.GetLength() - 1];
    const CString digits = text.Left(text.GetLength() - 1);
    if (last == 'H' || last == 'h')
        return ParseHex(digits);
    if (last == 'O' || last == 'o')
        return static_cast<uint32_t>(strtoul(digits, nullptr, 8));
    return ParseDecimal(text);
}

std::unique_ptr<CDevice> CDevice::FromLine(const CString& line, int32_t kind, int32_t definitionIndex,
                                           const AddressFormatCodes& formats)
{
    CStringArray fields;
    SplitFields(line, ',', fields);
    if (fields.GetSize() < kLineFields)
        return nullptr;
    auto device = std::make_unique<CDevice>();
    device->m_Name = fields[0];
    device->m_Symbol = fields[1];
    device->m_DeviceNumber = static_cast<uint8_t>(ParseHex(fields[2]));
    device->m_Unit = ParseUnit(fields[3]);
    device->m_Access1 = ParseAccess(fields[4]);
    device->m_Access2 = ParseAccess(fields[5]);
    device->m_Access3 = ParseAccess(fields[6]);
    device->m_DigitCount = ParseDecimal(fields[7]);
    device->SetAddressFormat(fields[16], formats);
    device->m_Step = ParseStep(fields[17]);
    for (int range = 0; range < kRangeCount; ++range)
    {
        device->m_Ranges[range].m_Start = ParseHex(fields[8 + 2 * range]);
        device->m_Ranges[range].m_End = ParseHex(fields[9 + 2 * range]);
    }
    if (fields.GetSize() > kLineFields)
        device->m_ExtraText = fields[kLineFields];
    device->NormaliseRanges();
    device->m_Kind = kind;
    device->m_DefinitionIndex = definitionIndex;
    return device;
}

void CDevice::SetAddressFormat(const CString& code, const AddressFormatCodes& formats)
{
    const AddressFormatCode* entry = formats.Find(code);
    if (entry == nullptr)
        return;
    m_FormatNumber = entry->number;
    m_Radix = entry->radix;
    m_Format = CAddressFormat::Create(*entry, m_DigitCount);
}

void CDevice::NormaliseRanges()
{
    for (int range = 0; range + 1 < kRangeCount; ++range)
    {
        if (m_Ranges[range].m_End > m_Ranges[range + 1].m_End)
            m_Ranges[range + 1] = m_Ranges[range];
    }
}

uint32_t CDevice::HighestAddress() const
{
    uint32_t highest = 0;
    for (const DeviceRange& range : m_Ranges)
        highest = range.m_End > highest ? range.m_End : highest;
    return highest;
}

uint32_t CDevice::LastStepAddress() const
{
    return m_Format ? m_Format->LastAddress(*this) : HighestAddress();
}

int CDevice::RangeOf(uint32_t number) const
{
    for (int range = 0; range < kRangeCount; ++range)
    {
        if (m_Ranges[range].m_Start <= number && number <= m_Ranges[range].m_End)
            return range;
    }
    return -1;
}

CString CDevice::DisplayText() const
{
    return m_Symbol + ": " + m_Name;
}

int CDevice::CheckRange(const DeviceAddress& address) const
{
    return m_Format ? m_Format->CheckRange(address, *this) : 0;
}

bool CDevice::NextAddress(DeviceAddress& address)
{
    if (!m_Format)
        return false;
    m_Format->NextAddress(address, *this);
    return true;
}

bool CDevice::PreviousAddress(DeviceAddress& address)
{
    if (!m_Format)
        return false;
    m_Format->PreviousAddress(address, *this);
    return true;
}

bool CDevice::StepForward(DeviceAddress& address)
{
    if (!m_Format)
        return false;
    m_Format->StepForward(address, *this);
    return true;
}
