/*
 * Builds one warning from the addresses that were refused. Each address is formatted by a message
 * text, the results are joined with commas, and the list is set into a second message text. An
 * empty text means there is nothing to show.
 */
#include "Format410/Files/LoggingConversionReport.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

namespace ser410
{
namespace
{
CString Joined(const std::vector<CString>& texts)
{
    CString joined;
    // The separator goes in front of each text but the first: "A" and "B" give "A, B".
    for (const CString& text : texts)
        joined += (joined.IsEmpty() ? "" : ", ") + text;
    return joined;
}
} // namespace

CString LoggingConversionReport::Text(const std::vector<UsedTagEntry>& refused)
{
    if (refused.empty())
        return CString();
    CString format;
    FetchMessageText(TXT_MSG_SER_STORED_ADDRESS, format);
    std::vector<CString> stored;
    for (const UsedTagEntry& address : refused)
    {
        CString one;
        // The message text must hold three unsigned placeholders, in the order device, station,
        // address.
        one.Format(format, static_cast<unsigned>(address.m_DeviceNumber), static_cast<unsigned>(address.m_StationNumber),
                   static_cast<unsigned>(address.m_AddressNumber));
        stored.push_back(one);
    }
    CString list;
    FetchMessageText(TXT_MSG_SER_LOGGING_ADDRESSES_DROPPED, list);
    CString text;
    text.Format(list, static_cast<LPCSTR>(Joined(stored)));
    return text;
}

void LoggingConversionReport::Show(const std::vector<UsedTagEntry>& refused)
{
    const CString text = Text(refused);
    if (!text.IsEmpty())
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
} // namespace ser410
