/*
 * Loads the string library into the test process and fetches each text by a message to its slot,
 * the three public getters differing only in the request they pass to Ask.
 */
#include "InstalledTexts.h"

#include "CString.h"
#include "Module.h"
#include "ProgramUnderTest.h"
#include "SlotTableProcess.h"
#include "Contracts/StringResources/StringResourceMessages.h"

InstalledTexts::InstalledTexts() : m_slots(new SlotTableProcess)
{
    // The slot table must be ready before the library loads.
    if (m_slots->IsReady())
        m_library = AfxLoadLibrary((ProgramUnderTest::InstallationFolder() + "PLUGINS\\Velmora.dll").c_str());
}

InstalledTexts::~InstalledTexts()
{
    // Runs before the members are destroyed, so the slot table outlives the library.
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
}

std::string InstalledTexts::MessageText(UINT number) const
{
    return Ask(WM_STR_GET_MESSAGE_TEXT, number);
}

std::string InstalledTexts::UiText(UINT number) const
{
    return Ask(WM_STR_GET_UI_TEXT, number);
}

std::string InstalledTexts::PrintText(UINT number) const
{
    return Ask(WM_STR_GET_PRINT_TEXT, number);
}

std::string InstalledTexts::Ask(UINT request, UINT number) const
{
    CString text;
    if (m_library != nullptr)
        SendToSlot(SLOT_STRING_RESOURCES, request, number, reinterpret_cast<LPARAM>(&text));
    return static_cast<LPCSTR>(text);
}

std::string InstalledTexts::Formatted(std::string text, const std::vector<std::string>& values)
{
    for (const std::string& value : values)
    {
        // Each value takes the first field left: "%s of %s" with "3" and "7" gives "3 of 7".
        // Surplus values are dropped.
        const size_t at = text.find("%s");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, value);
    }
    return text;
}
