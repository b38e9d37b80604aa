/*
 * Puts the host-link fields of the settings back to fixed values, then overwrites some of them
 * with what the project database answers for the settings' protocol name. The reset comes first,
 * so an item whose text is missing, unreadable or too large simply keeps its reset value. For
 * items 1 to 3 the radix is asked for before the text, because the text can only be parsed once
 * its radix is known.
 */
#include "HostLinkDefaults.h"

#include <cstdio>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr unsigned int kLargestItemValue = 255;
constexpr int kFlagItem = 4;
} // namespace

// Values 5, 4, 3, 2, 7, 1 and 6 in this order, back to 0, 20, 5, 0, 0, 0 and 1.
void HostLinkDefaults::Reset(ProjectSettings& settings)
{
    settings.m_HostLinkValue5 = 0;
    settings.m_HostLinkValue4 = 20;
    settings.m_HostLinkValue3 = 5;
    settings.m_HostLinkValue2 = 0;
    settings.HostLinkValue7() = 0;
    settings.m_HostLinkValue1 = 0;
    settings.HostLinkValue6() = 1;
}

LRESULT HostLinkDefaults::Reload(ProjectSettings& settings)
{
    Reset(settings);
    CString protocol = settings.m_ProtocolName;
    auto protocolWord = reinterpret_cast<WPARAM>(&protocol);
    LRESULT answer = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_MODEL_BYTE, protocolWord,
                                reinterpret_cast<LPARAM>(&settings.m_PortKind));
    for (int item = 1; item <= 3; ++item)
    {
        // One byte serves both ways: it goes in as the item number and is read back as the radix.
        // Left unchanged, at 1 to 3, it makes ParseItemText read hexadecimal.
        uint8_t radix = static_cast<uint8_t>(item);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, protocolWord,
                   reinterpret_cast<LPARAM>(&radix));
        CString text;
        answer = ReadItemText(protocol, item, text);
        unsigned int value = 0;
        // With radix 16 the text "FF" gives 255 and is stored, while "100" gives 256 and is
        // skipped.
        if (answer != 1 || !ParseItemText(text, radix, value) || value > kLargestItemValue)
            continue;
        if (item == 1)
            settings.m_HostLinkValue2 = static_cast<uint16_t>(value);
        else if (item == 2)
            settings.HostLinkValue7() = static_cast<int16_t>(value);
        else
            settings.m_HostLinkValue1 = static_cast<uint16_t>(value);
    }
    CString flagText;
    answer = ReadItemText(protocol, kFlagItem, flagText);
    unsigned int flag = 0;
    // Without an answer the text still holds the item number: the flag keeps its constructed value.
    if (answer == 1 && ParseItemText(flagText, 16, flag))
        settings.HostLinkValue6() = flag != 0 ? 1 : 0;
    return answer;
}

LRESULT HostLinkDefaults::ReadItemText(const CString& protocol, int item, CString& text)
{
    // The text carries the item number to the database and is overwritten by the reply, so callers
    // must check the answer before they parse it.
    text.Format("%d", item);
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_ITEM_TEXT, reinterpret_cast<WPARAM>(&protocol),
                      reinterpret_cast<LPARAM>(&text));
}

bool HostLinkDefaults::ParseItemText(const CString& text, int radix, unsigned int& value)
{
    if (text.IsEmpty())
        return false;
    if (radix == 10)
    {
        int decimal = 0;
        // Read as signed so that "-5" is refused instead of turning into a huge unsigned number.
        if (std::sscanf(text, "%d", &decimal) != 1 || decimal < 0)
            return false;
        value = static_cast<unsigned int>(decimal);
        return true;
    }
    return std::sscanf(text, radix == 8 ? "%o" : "%X", &value) == 1;
}
