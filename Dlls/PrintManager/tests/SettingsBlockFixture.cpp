#include "SettingsBlockFixture.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "SlotTable.h"

namespace
{
LRESULT AnswerAddressText(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DM_GET_ADDRESS_TEXT || wParam == 0)
        return 0;
    *reinterpret_cast<CString*>(lParam) = ("A" + std::to_string(wParam)).c_str();
    return 1;
}
} // namespace

SettingsBlockFixture::SettingsBlockFixture() : m_devices(AnswerAddressText)
{
    PutDouble(SLOT_DEVICE_MANAGER, m_devices);
}

std::vector<std::string> SettingsBlockFixture::Block(int titleId)
{
    const std::vector<std::string> from = From(titleId);
    if (from.size() < 3)
        return {};
    auto last = std::find(from.begin() + 3, from.end(), "EndTable()");
    return std::vector<std::string>(from.begin() + 3, last);
}

std::vector<std::string> SettingsBlockFixture::From(int titleId)
{
    const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
    auto first = std::find(calls.begin(), calls.end(), Line(titleId, 0));
    return std::vector<std::string>(first, calls.end());
}

bool SettingsBlockFixture::Printed(const std::string& call)
{
    const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

void SettingsBlockFixture::ClearJournal()
{
    RecordingOutputDevice::Journal().clear();
}

std::string SettingsBlockFixture::Row(int textId, const std::string& value, int column)
{
    return "PrintTextIdValue(" + std::to_string(textId) + ",\"" + value + "\"," + std::to_string(column) +
           ")";
}

std::string SettingsBlockFixture::LabelRow(const std::string& label, const std::string& value, int column)
{
    return "PrintLabelValue(\"" + label + "\",\"" + value + "\"," + std::to_string(column) + ")";
}

std::string SettingsBlockFixture::Line(int textId, int indent)
{
    return "PrintTextIdLine(" + std::to_string(textId) + "," + std::to_string(indent) + ")";
}

void SettingsBlockFixture::UseText(int textId, const char* text)
{
    m_strings.SetScript(
        [textId, text](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_PRINT_TEXT || static_cast<int>(wParam) != textId)
                return AnswerPrintText(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = text;
            return 1;
        });
}
