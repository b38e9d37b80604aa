/*
 * Hosts the installed script manager and answers the dialogs it asks for, so scripts can be made
 * without a user. The constructor loads the library under the process's hub and puts m_loader in
 * the dialog loader's slot; the manager's requests then reach Answer, which records them and
 * replies from the public members. Store drives that loop once to create a script and then wipes
 * the records.
 */
#include "InstalledScriptStore.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

InstalledScriptStore::InstalledScriptStore(SlotTableProcess& process, HWND testHub) : m_process(process)
{
    m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(message, wParam, lParam); });
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaScriptManager.dll").c_str());
    m_process.Table().RegisterSlot(SLOT_HUB, testHub);
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
}

InstalledScriptStore::~InstalledScriptStore()
{
    // The slot is emptied here because m_loader, a member, is destroyed only after this body has
    // run.
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
}

LRESULT InstalledScriptStore::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DLGLOADER_RUN_DIALOG)
        return 0;
    m_loaderCodes.push_back(static_cast<int>(wParam));
    if (wParam == DLG_SCRIPT_EDITOR)
    {
        auto* edit = reinterpret_cast<ScriptEditRecord*>(lParam);
        // What the manager passed in is recorded before the name and text are overwritten with the
        // answer.
        m_editModes.push_back(edit->m_EditMode);
        m_editFlags.push_back(edit->m_StateFlags);
        m_editedNumbers.push_back(edit->m_ScriptNumber);
        edit->m_Name = m_editorName.c_str();
        edit->m_SourceText = m_editorText.c_str();
        return m_editorAnswer;
    }
    if (wParam == DLG_SCRIPT_BROWSER)
    {
        auto* browser = reinterpret_cast<ScriptItemList*>(lParam);
        // The starting selection is read first, since the next line replaces it in the same field.
        m_browserStarts.push_back(browser->m_SelectedNumber);
        browser->m_SelectedNumber = m_browserChoice;
        return m_browserAnswer;
    }
    return 0;
}

void InstalledScriptStore::Store(int number, const char* name, const char* text)
{
    m_editorName = name;
    m_editorText = text;
    // The editor is made to accept whatever answer a test had set; name, text and answer stay set
    // afterwards.
    m_editorAnswer = 1;
    DataBlockRecord script;
    script.m_ScriptNumber = static_cast<uint32_t>(number);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW, reinterpret_cast<LPARAM>(&script));
    ClearRecords();
}

void InstalledScriptStore::ClearRecords()
{
    m_loaderCodes.clear();
    m_editModes.clear();
    m_editFlags.clear();
    m_editedNumbers.clear();
    m_browserStarts.clear();
}
