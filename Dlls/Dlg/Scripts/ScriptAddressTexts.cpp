#include "Scripts/ScriptAddressTexts.h"

#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int32_t kKindTag = 2;
constexpr int32_t kKindKeptAsWritten = 3;

CString Bracketed(const CString& text)
{
    return "[" + text + "]";
}

// The part between the first "[" and the last "]"; the text itself when it holds no "[".
CString WithoutBrackets(const CString& text)
{
    const int open = text.Find('[');
    if (open < 0)
        return text;
    const int close = text.ReverseFind(']');
    return close > open ? text.Mid(open + 1, close - open - 1) : text.Mid(open + 1);
}

bool ReplaceFirst(CString& text, const CString& from, const CString& to)
{
    const int at = from.IsEmpty() ? -1 : text.Find(from);
    if (at < 0)
        return false;
    text = text.Left(at) + to + text.Mid(at + from.GetLength());
    return true;
}
} // namespace

namespace ScriptAddressTexts
{
CString FormattedText(const NamedArrayRecord& reference)
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_Address.m_Device;
    address.m_StationNumber = reference.m_Address.m_Station;
    address.m_AddressNumber = reference.m_Address.m_Address;
    address.m_BitNumber = reference.m_Address.m_Bit;
    CString text;
    SendToDeviceManager(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
               reinterpret_cast<LPARAM>(&text));
    return text;
}

CString RefreshedText(const DataBlockRecord& script, CStringArray* oldTexts, CStringArray* newTexts)
{
    CString text = script.m_SourceText;
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const NamedArrayRecord& reference = script.m_FirstArray[i];
        DeviceAddress address;
        const bool known = SendToDeviceManager(WM_DM_GET_ADDRESS, reference.m_AddressHandle,
                                               reinterpret_cast<LPARAM>(&address)) != 0;
        CString formatted;
        if (known)
            SendToDeviceManager(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
                                reinterpret_cast<LPARAM>(&formatted));
        // A handle the device manager does not hold (yet) names no address: the reference's own
        // address is formatted instead, and one that cannot be stays as the script wrote it, rather
        // than leaving empty brackets.
        if (!known)
            formatted = FormattedText(reference);
        if (formatted.IsEmpty())
            continue;
        CString registered;
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, reference.m_AddressHandle,
                   reinterpret_cast<LPARAM>(&registered));
        if (oldTexts != nullptr && newTexts != nullptr)
        {
            oldTexts->Add(reference.m_Name);
            newTexts->Add(formatted);
        }
        if (address.m_AddressKind == kKindKeptAsWritten)
            continue;
        if (formatted != registered)
        {
            // An address the device manager cannot name any more keeps what the script wrote.
            if (!registered.IsEmpty())
                ReplaceFirst(text, Bracketed(formatted), Bracketed(registered));
            continue;
        }
        if (address.m_AddressKind != kKindTag || registered.IsEmpty())
            continue;
        const CString written = WithoutBrackets(reference.m_Name);
        if (ReplaceFirst(text, written, registered))
            continue;
        if (text.CompareNoCase(reference.m_Name) == 0)
        {
            const int equals = reference.m_Name.Find('=');
            text = Bracketed(registered) + "=" + (equals >= 0 ? reference.m_Name.Mid(equals + 1) : CString());
        }
    }
    return text.IsEmpty() ? script.m_SourceText : text;
}

void ReplaceTokens(CString& text, const CStringArray& oldTexts, const CStringArray& newTexts)
{
    if (text.IsEmpty() || oldTexts.GetSize() == 0)
        return;
    NameReplacementPair pair;
    pair.oldNames.Copy(oldTexts);
    pair.newNames.Copy(newTexts);
    SendToSlot(SLOT_HUB, WM_HUB_REPLACE_NAMES_IN_EXPRESSION, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&pair));
}

void Normalize(const DataBlockRecord& script, CString& text)
{
    if (script.m_FirstArray.GetSize() == 0)
        return;
    CStringArray written;
    CStringArray formatted;
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const NamedArrayRecord& reference = script.m_FirstArray[i];
        const CString own = FormattedText(reference);
        // A reference the device manager cannot format stays as written.
        if (own.IsEmpty())
            continue;
        written.Add(reference.m_Name);
        formatted.Add(own);
    }
    ReplaceTokens(text, written, formatted);
}
} // namespace ScriptAddressTexts
