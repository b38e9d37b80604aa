/*
 * Reads an address list into browser entries, one line at a time. Read hands each line to
 * Normalize, which cuts off the first field, rewrites it and leaves the remainder in the same
 * string for the comment. The device manager is asked about the field's device, and the reader's
 * mode then decides whether the prefix stays.
 */
#include "Format270/Files/CAddressListReader270.h"

#include <cctype>
#include <cstdlib>

#include "CStringArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/CAddressListCsv.h"
#include "SideFiles/SideFileText.h"
#include "SlotTable.h"

namespace ser270
{
namespace
{
// The area's letters and the two numbers' digits of an address text; false for letters after a blank
// that follows letters (two words, no address).
bool ScanAddress(const CString& text, CString& area, CString& first, CString& second, bool& range)
{
    // "DB 10" passes, because only digits follow the blank; "D B 10" stops at the B. Characters
    // that are no letter, digit, hyphen or blank are passed over.
    bool blankAfterLetters = false;
    range = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (std::isalpha(ch))
        {
            if (blankAfterLetters)
                return false;
            area += static_cast<char>(ch);
        }
        else if (std::isdigit(ch))
            (range ? second : first) += static_cast<char>(ch);
        else if (ch == '-')
            range = true;
        else if (ch == ' ' && !area.IsEmpty())
            blankAfterLetters = true;
    }
    return true;
}
} // namespace

bool CAddressListReader270::TakesPrefix(const CString& field)
{
    AddressTextRequest request;
    // The message takes a pointer to a writable string, so it gets a copy and the caller's field
    // stays as it is.
    CString text = field;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&request));
    const int device = request.m_Address.m_DeviceNumber;
    return !((device >= 112 && device <= 127) || device > 239);
}

CString CAddressListReader270::Normalize(CString& line) const
{
    const int comma = line.Find(',');
    if (line.IsEmpty())
        return CString();
    CString field = comma < 0 ? line : line.Left(comma);
    line = comma < 0 ? CString() : line.Mid(comma + 1);
    // Asked while the field still holds its device part, which is cut off below.
    const bool prefixed = TakesPrefix(field);
    const int colon = field.Find(':');
    CString device;
    if (colon >= 0)
    {
        // In mode 0 a field with a colon goes back as it stands, without being scanned.
        if (m_mode == 0)
            return field;
        device = field.Left(colon);
        field = field.Mid(colon + 1);
    }
    else if (m_mode == 1 && prefixed)
        return field;
    CString area, first, second;
    bool range = false;
    if (!ScanAddress(field, area, first, second, range))
    {
        line.Empty();
        return CString();
    }
    // atoi drops leading zeros: in mode 1, "1:D0010-0020" becomes "1:D 10-20" where device 1 takes
    // a prefix, and "D 10-20" where it takes none.
    CString numbers;
    if (range)
        numbers.Format("%d-%d", std::atoi(first), std::atoi(second));
    else
        numbers.Format("%d", std::atoi(first));
    const CString address = area + " " + numbers;
    return m_mode == 1 && prefixed ? device + ":" + address : address;
}

LRESULT CAddressListReader270::Read(const CString& path, CPtrArray& entries) const
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString rest = lines[i];
        if (rest.IsEmpty())
            continue;
        const CString address = Normalize(rest);
        if (address.IsEmpty())
            return 0;
        // The array holds bare pointers and nothing here deletes them, so the entries are the
        // caller's to free, also after an answer of 0.
        auto* entry = new BrowserAddressEntry;
        entry->m_AddressText = address;
        // Must follow Normalize, which has cut the address field from the line; before it, the
        // address would be taken as the comment.
        entry->m_Comment = CAddressListCsv::ValueOf(rest);
        entries.Add(entry);
    }
    return 1;
}
} // namespace ser270
