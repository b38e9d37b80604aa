#include "TriggerConditionFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

void TriggerConditionFixture::SetUp()
{
    PartSheetPageFixture::SetUp();
    // the library registers its slot with the process's own hub
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
    // The slot changes hands only after the load, and before the assertion, so the test's hub is
    // in place even when loading failed.
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(m_library, nullptr);
    m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_VALIDATE_ADDRESS || message == WM_DM_FIND_TAG)
        {
            // The two messages carry the request differently: the tag search has it in wParam and
            // uses lParam for the resulting handle, while validation has it in lParam.
            auto* request = reinterpret_cast<AddressTextRequest*>(message == WM_DM_FIND_TAG ? wParam : lParam);
            const std::string text(request->m_AddressText);
            // "D100" passes; "D" alone is too short and "D1x" has a character that is not a digit.
            const bool address = text.size() > 1 && text[0] == 'D' && text.find_first_not_of("0123456789", 1) == std::string::npos;
            if (!address && text != "Level")
                return 0;
            // "Level" gets handle 8 every time, but an address takes the next number from 100 up,
            // so asking twice for "D100" gives two different handles.
            if (message == WM_DM_FIND_TAG)
                *reinterpret_cast<uint32_t*>(lParam) = text == "Level" ? 8 : m_nextHandle++;
            return 1;
        }
        if (message == WM_DM_SHOW_ADDRESS_HELP)
        {
            reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = m_browsed.c_str();
            return 1;
        }
        return 0;
    });
    m_projects.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return 0;
        reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = static_cast<uint32_t>(m_protocolKind);
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_TRIGGER_CONDITION)
            return 0;
        ++m_editorRuns;
        return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
    });
    RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    m_boxes.SetDefaultAnswer(IDOK);
}

void TriggerConditionFixture::TearDown()
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the handle can still be
    // null here.
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
    PartSheetPageFixture::TearDown();
}

std::string TriggerConditionFixture::LibraryText(uint32_t handle, int trigger)
{
    CString text;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger == 2 ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT, handle,
               reinterpret_cast<LPARAM>(&text));
    return std::string(text);
}

void TriggerConditionFixture::SelectData(HWND dialog, int combo, int data)
{
    const HWND list = ::GetDlgItem(dialog, combo);
    const LRESULT count = ::SendMessageA(list, CB_GETCOUNT, 0, 0);
    // The first item with the data wins. CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the
    // notification is sent by hand; without it the dialog would not learn of the choice.
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<int>(::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == data)
        {
            ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            return;
        }
    // This does not stop the test. It is also reached when the control does not exist, since the
    // count is then 0.
    ADD_FAILURE() << "combo " << combo << " has no item " << data;
}

std::vector<int> TriggerConditionFixture::ItemData(HWND dialog, int combo)
{
    std::vector<int> data;
    const HWND list = ::GetDlgItem(dialog, combo);
    const LRESULT count = ::SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        data.push_back(static_cast<int>(::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    return data;
}

void TriggerConditionFixture::SetText(HWND dialog, int id, const std::string& text)
{
    ::SetDlgItemTextA(dialog, id, text.c_str());
}
