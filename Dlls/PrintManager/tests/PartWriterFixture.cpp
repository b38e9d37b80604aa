/*
 * Builds the expected journal lines for the part writers' tests, cuts recorded call lists at a
 * given call, and puts a device manager double into its slot. The builders write the same text as
 * the recording device, character by character, so a test can compare lists of plain strings.
 */
#include "PartWriterFixture.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kUnknownHandle = 99;

LRESULT AnswerAddressText(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 0 leaves the caller's text untouched, which lets a test see how a writer prints an
    // address it cannot name.
    if (message != WM_DM_GET_ADDRESS_TEXT || wParam == kUnknownHandle)
        return 0;
    *reinterpret_cast<CString*>(lParam) = ("A" + std::to_string(wParam)).c_str();
    return 1;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix compares as unequal, so no length check is needed.
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

std::string Row(int textId, const std::string& value, int column)
{
    return "PrintTextIdValue(" + std::to_string(textId) + ",\"" + value + "\"," + std::to_string(column) +
           ")";
}

std::string TextRow(int textId, int valueTextId, int column)
{
    return Row(textId, TextOf(valueTextId), column);
}

std::string Heading(int textId)
{
    return "PrintTextIdLine(" + std::to_string(textId) + ",0)";
}

CallList Frame(int titleTextId)
{
    return {Heading(titleTextId), "DrawRule(1)", "BeginTable()"};
}

CallList Joined(std::initializer_list<CallList> parts)
{
    CallList joined;
    for (const CallList& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

CallList Before(const CallList& calls, const std::string& prefix)
{
    const auto end = std::find_if(calls.begin(), calls.end(),
                                  [&prefix](const std::string& call) { return StartsWith(call, prefix); });
    return CallList(calls.begin(), end);
}

// Cuts at the same call as Before, so the two results joined give the whole list again.
CallList From(const CallList& calls, const std::string& prefix)
{
    const auto begin = std::find_if(calls.begin(), calls.end(),
                                    [&prefix](const std::string& call) { return StartsWith(call, prefix); });
    return CallList(begin, calls.end());
}

PartWriterFixture::PartWriterFixture() : m_devices(AnswerAddressText)
{
    PutDouble(SLOT_DEVICE_MANAGER, m_devices);
}
