// Loading and saving the script list through the serializers, the script editor and the script
// browser.
#include "CScriptManagerWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "LoadModeRework.h"
#include "MessageParam.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr WPARAM CORE_VALUE_DEFAULT_PATH = 51;
constexpr UINT CORE_GET_TAG_SETTING = 1096;

LRESULT RunDialog(WPARAM code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record));
}

// In these modes the caller's record supplies the number and source text the browser opens with.
// The new-number mode is among them because AskAboutClash passes the clashing pending script that
// way.
bool PreselectsScript(WPARAM mode)
{
    return mode == SCRIPT_BROWSE_PRESELECT || mode == SCRIPT_BROWSE_PRESELECT_2 ||
           mode == SCRIPT_BROWSE_NEW_NUMBER;
}
} // namespace

// Reads the list, reworks it for the load mode in wParam and only then stores it, so both the
// project table and the pending table receive reworked scripts. The old format comes from its own
// serializer slot, and its scripts are compiled right after reading.
LRESULT CScriptManagerWnd::OnLoadFile(WPARAM wParam, LPARAM)
{
    ScriptItemList list;
    LRESULT answer = 0;
    if (m_OldFormat == 1)
    {
        answer = SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCRIPT_FILE, 0, reinterpret_cast<LPARAM>(&list));
        for (int i = 0; i < list.GetCount(); ++i)
            m_Compiler.Compile(list.At(i), COMPILE_KIND_SCRIPT);
    }
    else
        answer =
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCRIPT_FILE, 0, reinterpret_cast<LPARAM>(&list));
    // A list the serializer could not read is not reworked either: marking the project modified after
    // a failed read would have the next save write the half-read table over the script file.
    if (answer != 1)
        return answer;
    // The tag setting is asked for only in the converting mode. The core is the fallback when the
    // project manager answers 0; in other modes the rework gets the value already held.
    if (wParam == SCRIPT_LOAD_CONVERT_TAGS && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0,
                                                         reinterpret_cast<LPARAM>(&m_TagSetting)) == 0)
        SendToSlot(SLOT_CORE, CORE_GET_TAG_SETTING, 0, reinterpret_cast<LPARAM>(&m_TagSetting));
    LoadModeRework rework(m_Series, m_Compiler, m_TagSetting);
    if (rework.Apply(static_cast<int>(wParam), list))
        m_Modified = 1;
    StoreLoaded(list);
    return 1;
}

void CScriptManagerWnd::StoreLoaded(const ScriptItemList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const ScriptItemRecord& loaded = list.At(i);
        // During an import the scripts only wait in the pending table: no uses are registered and
        // the modified flag stays untouched. TakeOver moves them across later.
        if (m_ImportLock >= 1)
        {
            m_Pending.Store(loaded.m_ScriptNumber, loaded);
            continue;
        }
        // The uses are read from the record that Store returns, which is the table's own.
        RegisterLoadedUses(loaded.m_ScriptNumber, m_Scripts.Store(loaded.m_ScriptNumber, loaded));
        SetModified(1);
    }
}

void CScriptManagerWnd::RegisterLoadedUses(uint32_t number, const ScriptItemRecord& script)
{
    for (int i = 0; i < script.m_Uses.GetSize(); ++i)
    {
        const auto& use = *static_cast<const IndexedTextRecord*>(script.m_Uses[i]);
        const uint32_t object = ScriptItemRecord::ObjectOf(use);
        // Register takes the number by reference and may change it, so each use starts again from
        // a copy of the script's own number.
        uint32_t registered = number;
        // Screen number 0 with kind -1 marks a use outside any screen; the object then serves as
        // its own owner and no screen is looked up.
        if (ScriptItemRecord::ScreenNumberOf(use) == 0 && ScriptItemRecord::ScreenKindOf(use) == -1)
        {
            Register(registered, static_cast<int32_t>(object),
                     CObjectGroupItem(object, static_cast<int32_t>(object & 0xFFFF), CString()));
            continue;
        }
        const auto owner = static_cast<int32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                                           ScriptItemRecord::ScreenNumberOf(use),
                                                           ScriptItemRecord::ScreenKindOf(use)));
        // The object's low 16 bits go into the upper half and the owner's into the lower. Object 5
        // on owner 3 gives 0x00050003, which is 327683.
        const auto value =
            static_cast<int32_t>((object & 0xFFFF) << 16 | (static_cast<uint32_t>(owner) & 0xFFFF));
        Register(registered, owner, CObjectGroupItem(object, value, CString()));
    }
}

LRESULT CScriptManagerWnd::OnSaveFile(WPARAM, LPARAM)
{
    ScriptItemList list;
    for (uint32_t number : m_Scripts.Numbers())
    {
        auto* copy = new ScriptItemRecord(*m_Scripts.Find(number));
        // FillUses appends, so the copy's list is emptied first; otherwise uses that came with the
        // record would be written beside those of the registry. Working on a copy leaves the
        // stored script unchanged.
        copy->m_Uses = ScriptUseList();
        FillUses(*copy, true);
        list.Add(TakeOwnership(copy));
    }
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCRIPT_FILE, 0, reinterpret_cast<LPARAM>(&list));
}

// Runs the editor on a copy of the caller's script, with wParam as the edit mode. A cancelled
// dialog answers 0 and changes neither the caller's record nor the table. Modes other than new and
// change only hand the edited text back.
LRESULT CScriptManagerWnd::OnEdit(WPARAM wParam, LPARAM lParam)
{
    auto* script = ParamAs<DataBlockRecord>(lParam);
    if (script == nullptr)
        return 0;
    ScriptEditRecord edit(*script, static_cast<int32_t>(wParam));
    // The default folder is fetched while none is known; after an accepted dialog the folder last
    // used there is kept for the next one.
    if (m_EditorFolder.IsEmpty())
        SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, CORE_VALUE_DEFAULT_PATH,
                   reinterpret_cast<LPARAM>(&m_EditorFolder));
    edit.m_Folder = m_EditorFolder;
    if (RunDialog(DLG_SCRIPT_EDITOR, &edit) != 1)
        return 0;
    m_EditorFolder = edit.m_Folder;
    script->DataBlockRecord::CopyFrom(edit);
    const uint32_t flags = script->m_StateFlags;
    // With flag 8 set and neither 9 nor 10, the caller gets the edited record but the table is
    // left alone.
    if ((flags & SCRIPT_STATE_EDIT_8) != 0 && (flags & (SCRIPT_STATE_EDIT_9 | SCRIPT_STATE_EDIT_10)) == 0)
        return 1;
    const uint32_t number = script->m_ScriptNumber;
    ScriptItemRecord* stored = nullptr;
    if (wParam == SCRIPT_EDIT_NEW)
        m_Scripts.Adopt(number, stored = new ScriptItemRecord(*script));
    else if (wParam == SCRIPT_EDIT_CHANGE && (stored = m_Scripts.Find(number)) != nullptr)
        stored->AssignWithUses(ScriptItemRecord(*script));
    // A change to a number the table does not hold stores nothing, yet the answer is still 1.
    if (stored != nullptr)
    {
        // The flags describe the editing session and must not stay on the stored script; the
        // caller's record keeps them.
        stored->m_StateFlags = 0;
        SetModified(1);
    }
    return 1;
}

// The sorted script list: every stored script in ascending number, with its users as the browser
// shows them.
void CScriptManagerWnd::BuildSortedList(ScriptItemList& list)
{
    for (uint32_t number : m_Scripts.SortedNumbers())
    {
        auto copy = std::make_unique<ScriptItemRecord>(*m_Scripts.Find(number));
        copy->m_Uses = ScriptUseList();
        FillUses(*copy, false);
        list.InsertByNumber(std::move(copy));
    }
}

// Shows the browser on copies, so the table changes only once the dialog is accepted. The order
// afterwards matters: addresses first, then the table, then the caller's selection, which may be a
// script that has just been created.
LRESULT CScriptManagerWnd::OnBrowse(WPARAM wParam, LPARAM lParam)
{
    ScriptItemList browser;
    BuildSortedList(browser);
    browser.m_Mode = static_cast<uint32_t>(wParam);
    // In the multiple mode lParam points to a CDWordArray, so it must not be read as a script
    // record.
    auto* script = wParam == SCRIPT_BROWSE_MULTIPLE ? nullptr : ParamAs<DataBlockRecord>(lParam);
    if (PreselectsScript(wParam) && script != nullptr)
    {
        browser.m_SelectedNumber = script->m_ScriptNumber;
        browser.m_Text = script->m_SourceText;
    }
    ProjectSettings settings;
    if (m_Series.browserReadsSettings)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    const LRESULT answer = RunDialog(DLG_SCRIPT_BROWSER, &browser);
    if (answer != SCRIPT_BROWSER_CHOSEN && answer != SCRIPT_BROWSER_CHANGED)
        return 0;
    const bool nativeTags = m_Series.browserReadsSettings && settings.m_TagSourceKind == 2;
    // Must come before ApplyBrowserChanges: a script removed there would no longer be in the table
    // to have its addresses withdrawn.
    if (nativeTags)
        ReregisterAfterBrowser(browser);
    ApplyBrowserChanges(browser, nativeTags);
    if (answer != SCRIPT_BROWSER_CHOSEN || lParam == 0)
        return answer;
    if (wParam == SCRIPT_BROWSE_MULTIPLE)
        ParamAs<CDWordArray>(lParam)->Copy(browser.m_SelectedNumbers);
    else
    {
        // The number is set first because OnGetScript uses it to find the script that fills the
        // rest of the record.
        script->m_ScriptNumber = browser.m_SelectedNumber;
        OnGetScript(0, lParam);
    }
    return answer;
}

// With controller-native tags the addresses were registered again before; otherwise a deleted
// script's addresses are withdrawn here.
void CScriptManagerWnd::ApplyBrowserChanges(const ScriptItemList& browser, bool nativeTags)
{
    for (int i = 0; i < browser.GetCount(); ++i)
    {
        const ScriptItemRecord& changed = browser.At(i);
        if ((changed.m_StateFlags & SCRIPT_STATE_NEW) != 0)
        {
            const ScriptItemRecord* source = &changed;
            // During a renumbering the pending script supplies the content and the browser only
            // the number. If pending script 12 is to become 40, it is found under 12, gets number
            // 40 and a copy is stored under 40. The pending entry keeps its key 12, by which
            // TakeOver removes it afterwards.
            ScriptItemRecord* pending = m_ImportLock > 0 ? m_Pending.Find(m_NumberBeingRenumbered) : nullptr;
            if (pending != nullptr)
            {
                pending->m_ScriptNumber = changed.m_ScriptNumber;
                source = pending;
            }
            auto* stored = new ScriptItemRecord(*source);
            stored->m_StateFlags = 0;
            m_Scripts.Adopt(stored->m_ScriptNumber, stored);
            SetModified(1);
            continue;
        }
        ScriptItemRecord* stored = m_Scripts.Find(changed.m_ScriptNumber);
        if (stored == nullptr)
            continue;
        if ((changed.m_StateFlags & SCRIPT_STATE_CHANGED) != 0)
        {
            stored->AssignWithUses(changed);
            stored->m_StateFlags = 0;
            SetModified(1);
        }
        else if ((changed.m_StateFlags & SCRIPT_STATE_DELETED) != 0)
        {
            // The handles are read from the stored record, so this has to happen before Remove.
            if (!nativeTags)
                WithdrawAddresses(*stored);
            m_Scripts.Remove(changed.m_ScriptNumber);
            SetModified(1);
        }
    }
}
