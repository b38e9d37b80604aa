#include "Records/Devices/DeviceAllocationEntry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "CXml.h"
#include "CXmlNode.h"
#include "CXmlNodes.h"

namespace
{
// A number within the limits in the radix, digits only (a leading "-" for a signed decimal); an empty
// text reads as 0.
bool ReadNumber(const CString& text, int radix, int64_t low, int64_t high, int64_t& value)
{
    CString trimmed = text;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (trimmed.IsEmpty() && low <= 0 && high >= 0)
    {
        value = 0;
        return true;
    }
    if (trimmed.IsEmpty() || trimmed.GetLength() > 11)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long read = strtoll(trimmed, &end, radix);
    if (errno != 0 || end == nullptr || *end != '\0' || read < low || read > high)
        return false;
    value = read;
    return true;
}

template <class T> bool SetNumber(const CString& text, int radix, int64_t low, int64_t high, T& field)
{
    int64_t value = 0;
    if (!ReadNumber(text, radix, low, high, value))
        return false;
    field = static_cast<T>(value);
    return true;
}

bool SetBit(const CString& text, int16_t& bit)
{
    if (text.IsEmpty())
    {
        bit = 255;
        return true;
    }
    return SetNumber(text, 10, 0, 255, bit);
}

CString ChildText(CXmlNode& element, LPCSTR name)
{
    CXmlNodePtr child = element.GetChild(name);
    return child->IsEmpty() ? CString() : child->GetValue();
}

// The leading hexadecimal digits of a dropped number, as "%x" reads them.
uint32_t LeadingHexadecimal(const CString& text)
{
    unsigned int value = 0;
    return sscanf(text, "%x", &value) == 1 ? value : 0;
}

// Calls take(name, text) for every child of the root, in document order.
template <class Take> void ForEachElement(CXml& xml, Take take)
{
    CXmlNode root = xml.GetRoot();
    CXmlNodesPtr children = root.GetChildren();
    for (long i = 0; i < children->GetCount(); ++i)
    {
        CXmlNode child = children->GetItem(static_cast<int>(i));
        take(child.GetName(), child.GetValue());
    }
}

CString Hexadecimal(uint32_t value)
{
    CString text;
    text.Format("%X", value);
    return text;
}

CString Decimal(int64_t value)
{
    CString text;
    text.Format("%I64d", value);
    return text;
}
} // namespace

BOOL DeviceAllocationEntry::WriteItemFile(LPCSTR path) const
{
    return Write(path, false);
}

BOOL DeviceAllocationEntry::WriteUpdateFile(LPCSTR path) const
{
    return Write(path, true);
}

BOOL DeviceAllocationEntry::Write(LPCSTR path, bool hexadecimalAddress) const
{
    CXml xml;
    if (!xml.Create("Device", "utf-8"))
        return FALSE;
    CXmlNode root = xml.GetRoot();
    const std::pair<LPCSTR, CString> fields[] = {
        {"AllocationNo", m_AllocationNo},  {"Tag", m_Tag},
        {"Comment", m_Comment},            {"Type", Decimal(m_Type)},
        {"Used", Decimal(m_Used)},         {"DeviceType", m_DeviceType},
        {"ProgramFileName", m_ProgramFileName}, {"ColorCode", Decimal(m_ColorCode)},
        {"Key", Decimal(m_Key)},
        {"DeviceAddress", hexadecimalAddress ? Hexadecimal(static_cast<uint32_t>(m_AddressNumber)) : Decimal(m_AddressNumber)},
        {"DeviceID", hexadecimalAddress ? Hexadecimal(m_DeviceID) : Decimal(m_DeviceID)}, {"PortNo", Decimal(m_PortNo)},
        {"Bit", Decimal(m_Bit)},           {"Originator", m_Originator},
        {"TagFileName", m_TagFileName},
    };
    for (const auto& field : fields)
    {
        CXmlNode element = xml.CreateNode(field.first);
        element.SetValue(static_cast<LPCSTR>(field.second));
        root.AttachChild(element);
    }
    return xml.Save(path);
}

BOOL DeviceAllocationEntry::ReadItemFile(LPCSTR path, LPCSTR internalProgramFileName)
{
    CXml xml;
    if (!xml.Open(path))
        return FALSE;
    DeviceAllocationEntry read;
    bool numbersRead = true;
    ForEachElement(xml, [&](const CString& name, const CString& text) {
        if (read.TakeText(name, text, internalProgramFileName))
            return;
        if (name == "DeviceAddress")
            numbersRead &= SetNumber(text, 16, 0, INT32_MAX, read.m_AddressNumber);
        else if (name == "DeviceID")
            numbersRead &= SetNumber(text, 16, 0, 255, read.m_DeviceID);
        else if (name == "PortNo")
            numbersRead &= SetNumber(text, 10, 0, 255, read.m_PortNo);
        else if (name == "Bit")
            numbersRead &= SetBit(text, read.m_Bit);
        else if (name == "Key")
            numbersRead &= SetNumber(text, 10, INT32_MIN, INT32_MAX, read.m_Key);
        else if (name == "Type")
            numbersRead &= SetNumber(text, 10, INT32_MIN, INT32_MAX, read.m_Type);
        else if (name == "Used")
            numbersRead &= SetNumber(text, 10, INT32_MIN, INT32_MAX, read.m_Used);
        else if (name == "ColorCode")
            numbersRead &= SetNumber(text, 10, INT32_MIN, INT32_MAX, read.m_ColorCode);
    });
    if (!numbersRead)
        return FALSE;
    *this = read;
    return TRUE;
}

bool DeviceAllocationEntry::TakeText(const CString& name, const CString& text, LPCSTR internalProgramFileName)
{
    CString* const fields[] = {&m_Tag, &m_Comment, &m_AllocationNo, &m_DeviceType, &m_Originator, &m_TagFileName};
    const char* const names[] = {"Tag", "Comment", "AllocationNo", "DeviceType", "Originator", "TagFileName"};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (name == names[i])
        {
            *fields[i] = text;
            return true;
        }
    if (name != "ProgramFileName")
        return false;
    m_ItemType = text.Compare(internalProgramFileName) == 0 ? 1 : 0;
    return true;
}

BOOL DeviceAllocationEntry::ReadListedFields(CXmlNode& element)
{
    bool numbersRead = SetNumber(ChildText(element, "DeviceAddress"), 16, 0, INT32_MAX, m_AddressNumber) &&
                       SetNumber(ChildText(element, "DeviceID"), 16, 0, 255, m_DeviceID) &&
                       SetNumber(ChildText(element, "PortNo"), 10, 0, 255, m_PortNo) &&
                       SetBit(ChildText(element, "Bit"), m_Bit);
    m_AllocationNo = ChildText(element, "AllocationNo");
    m_Tag = ChildText(element, "Tag");
    m_Comment = ChildText(element, "Comment");
    return numbersRead ? TRUE : FALSE;
}

void DeviceAllocationEntry::Load(LPCSTR path)
{
    CXml xml;
    if (!xml.OpenWithoutDtd(path))
        return;
    DeviceAllocationEntry read;
    ForEachElement(xml, [&](const CString& name, const CString& text) {
        if (read.TakeText(name, text, kSeriesProgramFileName))
            return;
        if (name == "DeviceAddress")
            read.m_AddressNumber = static_cast<int32_t>(LeadingHexadecimal(text));
        else if (name == "DeviceID")
            read.m_DeviceID = static_cast<uint8_t>(LeadingHexadecimal(text));
        else if (name == "PortNo")
            read.m_PortNo = static_cast<uint8_t>(atoi(text));
        else if (name == "Bit")
            read.m_Bit = static_cast<int16_t>(text.IsEmpty() ? 255 : atoi(text));
        else if (name == "Key")
            read.m_Key = atoi(text);
        else if (name == "Type")
            read.m_Type = atoi(text);
        else if (name == "Used")
            read.m_Used = atoi(text);
        else if (name == "ColorCode")
            read.m_ColorCode = atoi(text);
    });
    *this = read;
}
