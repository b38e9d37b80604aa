/*
 * Prepares a test process in which user communication dialogs talk to scripted hub, device manager
 * and loader handlers while real libraries are loaded from the installation folder. SetUp must
 * finish before UseTriggerLibrary, which relies on the scripted hub already being there to put
 * back. The handlers share the fixture's handle map and counters, so a test can check what a
 * dialog asked for. TearDown unloads the libraries before the base fixture goes.
 */
#include "UserCommFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Communication/UserCommSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Accepts a capital D followed by one or more digits: "D100" passes, while "D", "d100" and "D10.1"
// fail.
bool IsDeviceAddress(const std::string& text)
{
    return text.size() > 1 && text[0] == 'D' && text.find_first_not_of("0123456789", 1) == std::string::npos;
}

BOOL CALLBACK FindShownPage(HWND child, LPARAM found)
{
    char className[16] = {};
    ::GetClassNameA(child, className, sizeof className);
    // Tests the window's own style bit, unlike IsWindowVisible, which also needs every parent to
    // be visible; a page in a hidden dialog is still found.
    if (std::string(className) == "#32770" && (::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}
} // namespace

void UserCommFixture::SetUp()
{
    SmallDialogsFixture::SetUp();
    // The process's own hub window holds the slot while the library loads; the scripted hub takes
    // over before the assertion, so a failed load leaves it in place too.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    m_protocols = AfxLoadLibrary(InstalledFile("Seva\\SevaProtocolManager.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(m_protocols, nullptr);
    m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_HUB_VALIDATE_HEX)
            return AnswerHub(message, wParam, lParam);
        // Empty text has no offending character, so it counts as valid hex; "1G" yields 0. The
        // verdict goes through lParam, and the return value is 1 either way.
        const std::string text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
        *reinterpret_cast<int32_t*>(lParam) = text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? 1 : 0;
        return 1;
    });
    m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_VALIDATE_ADDRESS)
        {
            const std::string text(reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText);
            return IsDeviceAddress(text) ? m_addressAnswer : 0;
        }
        if (message == WM_DM_FIND_TAG)
        {
            const std::string text(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText);
            if (!IsDeviceAddress(text))
                return 0;
            ++m_registrations;
            // Each successful lookup takes a new handle, even for repeated text: two requests for
            // "D5" give two handles and raise the count by two.
            m_handles[m_nextHandle] = text;
            *reinterpret_cast<uint32_t*>(lParam) = m_nextHandle++;
            return 1;
        }
        if (message == WM_DM_GET_ADDRESS_TEXT)
        {
            const auto found = m_handles.find(static_cast<uint32_t>(wParam));
            *reinterpret_cast<CString*>(lParam) = found != m_handles.end() ? found->second.c_str() : "";
            return found != m_handles.end() ? 1 : 0;
        }
        return 0;
    });
    m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        if (code == DLG_DATA_SETTINGS)
            ++m_dataSettingsRuns;
        return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
    });
}

void UserCommFixture::UseTriggerLibrary()
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    m_triggerLibrary = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(m_triggerLibrary, nullptr);
}

void UserCommFixture::TearDown()
{
    if (m_triggerLibrary != nullptr)
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        AfxFreeLibrary(m_triggerLibrary);
    }
    // Clear the slot before unloading, so the table keeps no protocol manager entry past the
    // library's lifetime.
    s_process->Table().RegisterSlot(SLOT_PROTOCOL_MANAGER, nullptr);
    if (m_protocols != nullptr)
        AfxFreeLibrary(m_protocols);
    SmallDialogsFixture::TearDown();
}

HWND UserCommFixture::ShownPage(HWND dialog)
{
    HWND found = nullptr;
    ::EnumChildWindows(dialog, FindShownPage, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Gives null for a negative index or one past the end; the command keeps the entry.
SubCommand* UserCommFixture::Entry(const UserCommSetting& command, int index)
{
    return index >= 0 && index < command.m_SubCommands.GetSize() ? static_cast<SubCommand*>(command.m_SubCommands[index]) : nullptr;
}

void UserCommFixture::AddText(UserCommSetting& command, const std::string& text)
{
    auto* entry = new TextSubCommand;
    entry->m_Text = text.c_str();
    // The description is the text in quotes: Hello is shown as "Hello".
    entry->m_DescriptionText = ("\"" + text + "\"").c_str();
    entry->m_CommandMode = command.m_CommandMode;
    command.m_SubCommands.Add(TakeOwnership(entry));
}
