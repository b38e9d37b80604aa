// The text browser's round trip, tables of changes and the loading of the message file.
#include "CMessageManagerWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// The hub request for the path of the alternate load; no window of the system answers it.
constexpr UINT HUB_ALTERNATE_MESSAGE_PATH = 3046;
constexpr int32_t ALTERNATE_LOAD = 183;

// The cast is unchecked, so every element of the table must be a LabelTable.
const LabelTable& Element(const ConditionListRecord& table, int i)
{
    return *static_cast<const LabelTable*>(table.m_Elements[i]);
}
} // namespace

LRESULT CMessageManagerWnd::OnEditMessage(WPARAM wParam, LPARAM lParam)
{
    return RunBrowser(wParam, lParam, false);
}

LRESULT CMessageManagerWnd::OnEditMessageEx(WPARAM wParam, LPARAM lParam)
{
    return RunBrowser(wParam, lParam, true);
}

// Runs the browser on a local copy of the messages and takes its edits over only after one of the
// two accepting answers. lParam is a record pointer in the pick and new-number modes alone; in
// browse mode it may be a plain value, which OnEditMessageEx hands on in m_CallerPointer and
// OnEditMessage drops.
LRESULT CMessageManagerWnd::RunBrowser(WPARAM mode, LPARAM lParam, bool callerField)
{
    const bool withRecord = mode == MSGM_EDIT_PICK || mode == MSGM_EDIT_NEW_NUMBER;
    auto* caller = withRecord ? reinterpret_cast<ConditionListRecord*>(lParam) : nullptr;
    if (withRecord && caller == nullptr)
        return 0;
    ConditionListRecord table;
    if (caller != nullptr)
        table = *caller;
    // The mode is set after the caller's record is copied in, because the assignment would
    // otherwise replace it.
    table.SetMode(static_cast<int32_t>(mode));
    if (callerField && mode == MSGM_EDIT_BROWSE)
        table.m_CallerPointer = static_cast<uint32_t>(lParam);
    ExportInto(table);
    if (mode == MSGM_EDIT_PICK)
        table.SetLanguage(m_CurrentLanguage);
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TEXT_BROWSER,
                                      reinterpret_cast<LPARAM>(&table));
    // With any other answer the edits in the table are lost; only the language last shown in the
    // dialog is kept for the next run.
    if (answer != MSGM_BROWSER_CHOSEN && answer != MSGM_BROWSER_CHANGED)
    {
        m_DialogLanguage = table.GetLanguage();
        return 0;
    }
    // The caller's record is written only when a message was chosen. The edits are applied for
    // both answers, so a choice also keeps what was edited before it.
    if (answer == MSGM_BROWSER_CHOSEN && caller != nullptr)
        *caller = table;
    ApplyChanges(table);
    SetModified(1);
    return answer;
}

// The table is a list of changes: entries of a kind other than added, changed or deleted leave the
// store as it is.
void CMessageManagerWnd::ApplyChanges(const ConditionListRecord& table)
{
    m_DialogLanguage = table.GetLanguage();
    for (int i = 0; i < table.m_Elements.GetSize(); ++i)
    {
        const LabelTable& change = Element(table, i);
        if (change.m_Kind == LABEL_ADDED)
        {
            auto* message = new LabelTable;
            message->m_Number = change.m_Number;
            for (POSITION at = change.m_TextFonts.GetStartPosition(); at != nullptr;)
            {
                int32_t language = 0;
                TextFontRecord* item = nullptr;
                change.m_TextFonts.GetNextAssoc(at, language, item);
                // A text that was added and deleted again in the same session never reaches the
                // store.
                if (item->m_EditState == TEXT_ITEM_DELETED)
                    continue;
                message->SetItem(language, *item);
                // The edit state describes one browser session, so a stored item goes back to
                // unchanged.
                message->Item(language)->m_EditState = TEXT_ITEM_UNCHANGED;
            }
            m_Messages.Adopt(message);
        }
        else if (change.m_Kind == LABEL_CHANGED)
            ApplyChangedMessage(change);
        else if (change.m_Kind == LABEL_DELETED)
            m_Messages.Remove(change.m_Number);
    }
    ComputeLongestLine();
}

// Works in two passes: the marked items are applied first, then every stored language that the
// change doesn't carry is removed. With stored languages 0, 1 and 2 and a change holding 0 as
// changed and 1 as deleted, 0 is replaced, 1 goes in the first pass and 2 in the second. A
// language to be kept must therefore be in the change even if it is unmarked.
void CMessageManagerWnd::ApplyChangedMessage(const LabelTable& change)
{
    LabelTable* message = m_Messages.Find(change.m_Number);
    if (message == nullptr)
        return;
    for (POSITION at = change.m_TextFonts.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        change.m_TextFonts.GetNextAssoc(at, language, item);
        const int32_t state = item->m_EditState;
        if (state == TEXT_ITEM_ADDED || state == TEXT_ITEM_CHANGED)
        {
            message->SetItem(language, *item);
            message->Item(language)->m_EditState = TEXT_ITEM_UNCHANGED;
        }
        else if (state == TEXT_ITEM_DELETED)
            message->RemoveItem(language);
    }
    if (message->m_TextFonts.IsEmpty())
    {
        // A message without any text is not kept. The pointer must not be used after the removal,
        // hence the return.
        m_Messages.Remove(change.m_Number);
        return;
    }
    for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        message->m_TextFonts.GetNextAssoc(at, language, item);
        if (change.Item(language) == nullptr)
            message->RemoveItem(language);
    }
    if (message->m_TextFonts.IsEmpty())
        m_Messages.Remove(change.m_Number);
}

LRESULT CMessageManagerWnd::OnLoadMessages(WPARAM wParam, LPARAM)
{
    ConditionListRecord table;
    const LPARAM tableParam = reinterpret_cast<LPARAM>(&table);
    LRESULT answer = 0;
    if (wParam != 0)
        answer = SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, 0, tableParam);
    else if (m_LoadMode == ALTERNATE_LOAD)
    {
        CString path;
        SendToSlot(SLOT_HUB, HUB_ALTERNATE_MESSAGE_PATH, 0, reinterpret_cast<LPARAM>(&path));
        answer = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE,
                            reinterpret_cast<WPARAM>(&path), tableParam);
    }
    else
        answer = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, 0, tableParam);
    // Only the answer 1 counts as loaded; otherwise the table is dropped and the store stays
    // untouched.
    if (answer != 1)
        return 0;
    ApplyLoaded(table);
    ComputeLongestLine();
    return 1;
}

void CMessageManagerWnd::ApplyLoaded(const ConditionListRecord& table)
{
    for (int i = 0; i < table.m_Elements.GetSize(); ++i)
    {
        const LabelTable& loaded = Element(table, i);
        if (m_PasteLock > 0)
        {
            // During a paste the loaded messages only wait in m_Pending. Their usage is not
            // registered; TakePending moves them over when an object refers to them.
            NoticeFonts(m_Pending.Store(loaded));
            continue;
        }
        LabelTable& stored = m_Messages.Store(loaded);
        // The fonts are reported for the stored message, not for the loaded one, so that the code
        // page lands in the record that outlives the table.
        NoticeFonts(stored);
        RegisterLoadedUsage(stored);
    }
}

// Tells the font manager the character set of every own font; its answer is the font's code page,
// which the message file does not keep and whoever draws or converts the text needs.
void CMessageManagerWnd::NoticeFonts(LabelTable& message) const
{
    for (POSITION at = message.m_TextFonts.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        message.m_TextFonts.GetNextAssoc(at, language, item);
        if (item->m_OwnFontFlag != 1 || item->m_OwnFont == nullptr)
            continue;
        // The font manager gets the address of m_CodePage and writes its answer there.
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, item->m_OwnFont->m_LogFont.lfCharSet,
                   reinterpret_cast<LPARAM>(&item->m_OwnFont->m_CodePage));
    }
}
