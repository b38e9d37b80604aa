#include "SideFiles/CAddressCommentFile.h"

#include <cctype>
#include <cstdlib>

#include "CStringArray.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/SideFileText.h"

namespace
{
constexpr int kFixedMinLength = 35;
constexpr int kSixBlanksCommentOffset = 14;
constexpr int kFixedDeviceField = 28;
constexpr int kFixedFieldLength = 5;
constexpr int kFixedMinLengthNoHead = 23;
constexpr int kFixedCommentStart = 34;

// A device field: its letters name the device, the digits before a point the number, those after it
// the bit.
struct DeviceField
{
    CString name;
    CString number;
    CString bit;
    bool isBit = false;
};

DeviceField ParseDeviceField(const CString& field)
{
    DeviceField parsed;
    for (int i = 0; i < field.GetLength(); ++i)
    {
        const char ch = field[i];
        if (ch == '.')
            parsed.isBit = true;
        else if (std::isalpha(static_cast<unsigned char>(ch)))
            parsed.name += ch;
        else if (std::isdigit(static_cast<unsigned char>(ch)))
            (parsed.isBit ? parsed.bit : parsed.number) += ch;
    }
    return parsed;
}

CString Decimal(const CString& digits)
{
    CString text;
    text.Format("%d", std::atoi(digits));
    return text;
}

void SetComment(BrowserAddressEntry& entry, const CString& comment)
{
    entry.m_Comment = comment.Left(CAddressCommentFile::MAX_COMMENT);
}
} // namespace

CAddressCommentFile::CAddressCommentFile(CPtrArray& entries, const DeviceNameMapping& mapping,
                                         int stationPrefix, const Form& form)
    : m_entries(entries), m_mapping(mapping), m_stationPrefix(stationPrefix), m_form(form)
{
}

CAddressCommentFile::Kind CAddressCommentFile::KindOf(const CString& path, const CString& bytes)
{
    const int point = path.ReverseFind('.');
    if (point >= 0 && path.Mid(point + 1).CompareNoCase("txt") == 0)
        return Kind::Tab;
    const CString head = bytes.Left(36);
    return head.GetLength() == 36 && head.SpanIncluding(" ").GetLength() == 36 ? Kind::FixedWithHead
                                                                               : Kind::Fixed;
}

LRESULT CAddressCommentFile::Import(const CString& path)
{
    CString bytes;
    if (!SideFileText::ReadWhole(path, bytes))
        return 0;
    const Kind kind = KindOf(path, bytes);
    if (kind == Kind::Tab)
        bytes = SideFileText::DecodeText(bytes);
    CStringArray lines;
    SideFileText::SplitLines(kind == Kind::FixedWithHead ? bytes.Mid(HEAD_BYTES) : bytes, lines);
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        if (lines[i].IsEmpty())
            continue;
        auto* entry = new BrowserAddressEntry;
        if (!ReadLine(kind, lines[i], *entry))
        {
            delete entry;
            return 0;
        }
        m_entries.Add(entry);
    }
    return 1;
}

bool CAddressCommentFile::ReadLine(Kind kind, const CString& line, BrowserAddressEntry& entry) const
{
    if (kind == Kind::Tab)
        return ReadTab(line, entry);
    if (kind == Kind::FixedWithHead)
        ReadFixedWithHead(line, entry);
    else
        ReadFixed(line, entry);
    return true;
}

void CAddressCommentFile::ReadFixedWithHead(const CString& line, BrowserAddressEntry& entry) const
{
    const int blanks = line.Find("      ");
    if (line.GetLength() < kFixedMinLength || blanks < 0)
        return;
    const DeviceField field = ParseDeviceField(line.Mid(blanks + 6, kFixedFieldLength));
    const int number = std::atoi(field.number);
    entry.m_DeviceText = m_mapping.Mapped(field.name, number);
    if (field.isBit)
        entry.m_AddressText.Format("%s %s-%s", static_cast<LPCSTR>(entry.m_DeviceText),
                                   static_cast<LPCSTR>(field.number),
                                   static_cast<LPCSTR>(Decimal(field.bit)));
    else
        entry.m_AddressText.Format("%s %d", static_cast<LPCSTR>(entry.m_DeviceText), number);
    SetComment(entry, line.Mid(blanks + kSixBlanksCommentOffset));
}

void CAddressCommentFile::ReadFixed(const CString& line, BrowserAddressEntry& entry) const
{
    if (line.GetLength() < kFixedMinLengthNoHead)
        return;
    const DeviceField field = ParseDeviceField(line.Mid(kFixedDeviceField, kFixedFieldLength));
    const int number = std::atoi(field.number);
    entry.m_DeviceText = m_mapping.Mapped(field.name, number);
    entry.m_AddressText.Format("%s %d", static_cast<LPCSTR>(entry.m_DeviceText), number);
    SetComment(entry, line.Mid(kFixedCommentStart));
}

bool CAddressCommentFile::ReadTab(const CString& line, BrowserAddressEntry& entry) const
{
    const int colon = line.Find(':');
    if ((colon < 0 && m_stationPrefix == 1) || (colon >= 0 && m_stationPrefix == 0))
        return false;
    // The station prefix goes before the tabs are looked for, so they are found in the rest.
    const CString station = colon < 0 ? CString("0") : line.Left(colon);
    const CString rest = colon < 0 ? line : line.Mid(colon + 1);
    const int firstTab = rest.Find('\t');
    const int secondTab = firstTab < 0 ? -1 : rest.Find('\t', firstTab + 1);
    if (firstTab <= 0 || secondTab <= 0)
        return true; // an entry with empty texts
    DeviceField field = ParseDeviceField(rest.Mid(firstTab + 1, secondTab - firstTab - 1));
    if (m_form.decimalTabNumber)
    {
        if (field.number.IsEmpty() && !m_form.keepsLineWithoutNumber)
            return false;
        field.number = Decimal(field.number);
    }
    if (m_form.decimalTabBit && field.isBit)
        field.bit = Decimal(field.bit);
    entry.m_DeviceText = m_mapping.Mapped(field.name, std::atoi(field.number));
    CString address;
    if (field.isBit)
        address.Format("%s %s-%s", static_cast<LPCSTR>(entry.m_DeviceText), static_cast<LPCSTR>(field.number),
                       static_cast<LPCSTR>(field.bit));
    else
        address.Format("%s %s", static_cast<LPCSTR>(entry.m_DeviceText), static_cast<LPCSTR>(field.number));
    entry.m_AddressText = m_stationPrefix == 1 ? station + ":" + address : address;
    SetComment(entry, rest.Mid(secondTab + 1));
    return true;
}

CString CAddressCommentFile::ExportedLine(const BrowserAddressEntry& entry,
                                          std::set<std::string>& written) const
{
    CString text = entry.m_AddressText;
    CString hex;
    hex.Format("%x", entry.m_Address.m_AddressNumber);
    const int number =
        m_form.rangeByNumber ? static_cast<int>(entry.m_Address.m_AddressNumber) : std::atoi(hex);
    if (const DeviceNameTriple* replacement = m_mapping.Find(entry.m_DeviceText, number))
        if (!entry.m_DeviceText.IsEmpty())
            text.Replace(entry.m_DeviceText, replacement->name);
    const int colon = text.Find(':');
    if (colon >= 0)
        text = text.Mid(colon + 1);
    if (!written.insert(static_cast<LPCSTR>(text)).second)
        return CString();
    text.Remove(' ');
    text.Replace('-', '.');
    CString line;
    line.Format("%s\t%s\t%s\r\n", static_cast<LPCSTR>(text), static_cast<LPCSTR>(text),
                static_cast<LPCSTR>(entry.m_Comment));
    return line;
}

LRESULT CAddressCommentFile::Export(const CString& path) const
{
    std::set<std::string> written;
    CString text;
    for (int i = 0; i < m_entries.GetSize(); ++i)
        text += ExportedLine(*static_cast<const BrowserAddressEntry*>(m_entries[i]), written);
    return SideFileText::WriteWhole(path, text);
}
