#include "SmallDialogsFixture.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "UiText.h"

void SmallDialogsFixture::SetUp()
{
    ScreenDialogsFixture::SetUp();
    // The hub's integer check: an optional sign and decimal digits.
    m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Other hub messages keep their replies from AnswerHub.
        if (message != WM_HUB_VALIDATE_INTEGER)
            return AnswerHub(message, wParam, lParam);
        const std::string text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
        // A leading sign moves the digit check to index 1: "-12" gives 1, while "-", "" and "1-2"
        // give 0. The verdict goes out through lParam; the return value is 1 either way.
        const size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
        *reinterpret_cast<int32_t*>(lParam) =
            text.size() > first && text.find_first_not_of("0123456789", first) == std::string::npos ? 1 : 0;
        return 1;
    });
    m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return 0;
        reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagProtocolKind;
        return 1;
    });
    m_devices.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_DM_VALIDATE_ADDRESS ? m_addressAnswer : 0;
    });
    m_messageManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The count test comes first because operator[] would insert an empty text for an unknown
        // number.
        if (message != WM_MSGM_GET_MESSAGE || m_messages.count(static_cast<int>(wParam)) == 0)
            return 0;
        reinterpret_cast<TextFontRecord*>(lParam)->m_Text = m_messages[static_cast<int>(wParam)].c_str();
        return 1;
    });
    m_scriptManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        // The script number comes in the record itself, which is read only once the message is
        // known to be the right one.
        auto* script = reinterpret_cast<DataBlockRecord*>(lParam);
        if (message != WM_SCRIPT_GET_SCRIPT || m_scriptNames.count(static_cast<int>(script->m_ScriptNumber)) == 0)
            return 0;
        script->m_Name = m_scriptNames[static_cast<int>(script->m_ScriptNumber)].c_str();
        return 1;
    });
    // An unknown condition number falls through to the last line and answers 0.
    m_triggers.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TRIG_GET_TEXT && m_conditions.count(static_cast<int>(wParam)) != 0)
        {
            *reinterpret_cast<CString*>(lParam) = m_conditions[static_cast<int>(wParam)].c_str();
            return 1;
        }
        if (message == WM_TRIG_CHECK_CONDITION)
            return m_conditionCheck;
        return message == WM_TRIG_STORE_CONDITION ? 1 : 0;
    });
    m_loader.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_DLGLOADER_RUN_DIALOG ? m_sheetAnswer : 0;
    });
    m_entities.SetUnscriptedAnswer(1);
    const std::pair<int, RecordingWindow*> doubles[] = {
        {SLOT_DEVICE_MANAGER, &m_devices},       {SLOT_MESSAGE_MANAGER, &m_messageManager},
        {SLOT_SCRIPT_MANAGER, &m_scriptManager}, {SLOT_TRIGGER_CONDITIONS, &m_triggers},
        {SLOT_DIALOG_LOADER, &m_loader},         {SLOT_SCREEN_ENTITIES, &m_entities}};
    // Registered last, so the scripts are in place before a window can be reached through its
    // slot.
    for (const auto& slot : doubles)
        s_process->Table().RegisterSlot(slot.first, slot.second->Handle());
}

void SmallDialogsFixture::TearDown()
{
    // The windows are members and die with the fixture, so the table must not keep their handles.
    for (int slot : {SLOT_DEVICE_MANAGER, SLOT_MESSAGE_MANAGER, SLOT_SCRIPT_MANAGER, SLOT_TRIGGER_CONDITIONS,
                     SLOT_DIALOG_LOADER, SLOT_SCREEN_ENTITIES})
        s_process->Table().RegisterSlot(slot, nullptr);
    ScreenDialogsFixture::TearDown();
}

std::string SmallDialogsFixture::Ui(int number)
{
    CString text;
    FetchUiText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

std::string SmallDialogsFixture::Msg(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

std::string SmallDialogsFixture::RangeMessage(int number, int low, int high)
{
    CString text;
    // The fetched text serves as the format string, so it must take two integers, the low bound
    // first.
    text.Format(Msg(number).c_str(), low, high);
    return static_cast<LPCSTR>(text);
}
