/*
 * Answers requests for a project's message texts, which are kept by message number and, within a
 * message, by language. Initialize names the first language and creates the window in its slot;
 * from then on the message map leads each request to a handler. A handler looks the message up,
 * picks the item of a language and copies data through a pointer passed in wParam or lParam, with
 * 0 as the usual sign of a null pointer or a missing item. Edits and imports raise the modified
 * flag, which a freeze can hold still.
 */
#include "CMessageManagerWnd.h"

#include <algorithm>
#include <vector>

#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "Records/Messages/MessageFontTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CMessageManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_MSGM_EDIT_MESSAGE, OnEditMessage)
    ON_MESSAGE(WM_MSGM_FREEZE_MODIFIED, OnFreezeModified)
    ON_MESSAGE(WM_MSGM_UNFREEZE_MODIFIED, OnUnfreezeModified)
    ON_MESSAGE(WM_MSGM_GET_LONGEST_LINE, OnGetLongestLine)
    ON_MESSAGE(WM_MSGM_COPY_MESSAGE, OnCopyMessage)
    ON_MESSAGE(WM_MSGM_EXPORT_MESSAGES, OnExportMessages)
    ON_MESSAGE(WM_MSGM_ADD_SCREEN_REFERENCE, OnAddScreenReference)
    ON_MESSAGE(WM_MSGM_REMOVE_SCREEN_REFERENCE, OnRemoveScreenReference)
    ON_MESSAGE(WM_MSGM_GET_MODIFIED, OnGetModified)
    ON_MESSAGE(WM_MSGM_SET_MODIFIED, OnSetModified)
    ON_MESSAGE(WM_MSGM_LOAD_MESSAGES, OnLoadMessages)
    ON_MESSAGE(WM_MSGM_ADD_OBJECT_REFERENCE, OnAddObjectReference)
    ON_MESSAGE(WM_MSGM_REMOVE_OBJECT_REFERENCE, OnRemoveObjectReference)
    ON_MESSAGE(WM_MSGM_REBIND_REFERENCES, OnRebindReferences)
    ON_MESSAGE(WM_MSGM_EDIT_LANGUAGES, OnEditLanguages)
    ON_MESSAGE(WM_MSGM_GET_LANGUAGES, OnGetLanguages)
    ON_MESSAGE(WM_MSGM_GET_LANGUAGE_LIST, OnGetLanguageList)
    ON_MESSAGE(WM_MSGM_SET_LANGUAGE_LIST, OnSetLanguageList)
    ON_MESSAGE(WM_MSGM_GET_LANGUAGE_NAME, OnGetLanguageName)
    ON_MESSAGE(WM_MSGM_GET_LANGUAGE_COUNT, OnGetLanguageCount)
    ON_MESSAGE(WM_MSGM_GET_MESSAGE, OnGetMessage)
    ON_MESSAGE(WM_MSGM_LOCK, OnLock)
    ON_MESSAGE(WM_MSGM_UNLOCK, OnUnlock)
    ON_MESSAGE(WM_MSGM_GET_TEXT, OnGetText)
    ON_MESSAGE(WM_MSGM_SELECT_LANGUAGE, OnSelectLanguage)
    ON_MESSAGE(WM_MSGM_CAN_STEP_LANGUAGE, OnCanStepLanguage)
    ON_MESSAGE(WM_MSGM_GET_CURRENT_LANGUAGE_NAME, OnGetCurrentLanguageName)
    ON_MESSAGE(WM_MSGM_GET_LANGUAGE_TITLES, OnGetLanguageTitles)
    ON_MESSAGE(WM_MSGM_COUNT_LANGUAGE_FILES, OnCountLanguageFiles)
    ON_MESSAGE(WM_MSGM_SET_MESSAGE, OnSetMessage)
    ON_MESSAGE(WM_MSGM_GET_MESSAGE_METRICS, OnGetMessageMetrics)
    ON_MESSAGE(WM_MSGM_EXPORT_TABLE, OnExportTable)
    ON_MESSAGE(WM_MSGM_IMPORT_TABLE, OnImportTable)
    ON_MESSAGE(WM_MSGM_CLEAR_REFERENCES, OnClearReferences)
    ON_MESSAGE(WM_MSGM_SWITCH_LANGUAGE_DEVICE, OnSwitchLanguageDevice)
    ON_MESSAGE(WM_MSGM_REFRESH_LANGUAGE_DEVICE, OnRefreshLanguageDevice)
    ON_MESSAGE(WM_MSGM_CHECK_LANGUAGE_DEVICE, OnCheckLanguageDevice)
    ON_MESSAGE(WM_MSGM_SET_PASTE_MODE, OnSetPasteMode)
    ON_MESSAGE(WM_MSGM_SET_ALTERNATE_LOAD, OnSetAlternateLoad)
    ON_MESSAGE(WM_MSGM_GET_TEXT_IN_LANGUAGE, OnGetTextInLanguage)
    ON_MESSAGE(WM_MSGM_EDIT_MESSAGE_EX, OnEditMessageEx)
    ON_MESSAGE(WM_MSGM_TRANSLATE_NUMBER, OnTranslateNumber)
    ON_MESSAGE(WM_MSGM_GET_MESSAGE_IN_LANGUAGE, OnGetMessageInLanguage)
    ON_MESSAGE(WM_MSGM_GET_FONT_TABLE, OnGetFontTable)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The lines of a text as the hub splits them.
CStringArray SplitLines(const CString& text)
{
    CStringArray lines;
    TextSplitRequest request;
    // The list's address travels as a 32-bit number, which holds a whole pointer in a 32-bit
    // process. The hub writes into the local list through it; if nobody answers, the list stays
    // empty.
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(&lines));
    request.m_Text = text;
    SendToSlot(SLOT_HUB, WM_HUB_SPLIT_LINES, 0, reinterpret_cast<LPARAM>(&request));
    return lines;
}
} // namespace

// A second call finds the window and returns TRUE without touching the languages.
int CMessageManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    CString name;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_FIRST_LANGUAGE,
               reinterpret_cast<LPARAM>(&name));
    // Done before the window exists, so that no request can arrive while language 0 is still
    // unnamed.
    m_Languages.SetLanguage(0, name);
    return Create(SLOT_MESSAGE_MANAGER);
}

// During a freeze the value is dropped and not kept for later, whether it would set or clear the
// flag.
void CMessageManagerWnd::SetModified(int32_t value)
{
    if (!m_ModifiedFrozen)
        m_Modified = value;
}

// Returns null both for an unknown number and for a message that has no item in the current
// language. The pointer leads into the store, so writing through it changes the stored message, as
// OnSetMessage does.
TextFontRecord* CMessageManagerWnd::CurrentItem(uint32_t number) const
{
    LabelTable* message = LookupStore().Find(number);
    return message != nullptr ? message->Item(m_CurrentLanguage) : nullptr;
}

LRESULT CMessageManagerWnd::OnFreezeModified(WPARAM, LPARAM)
{
    m_ModifiedFrozen = 1;
    m_frozenLibraryScreens.clear();
    return 1;
}

// The flag itself is left alone, so it still has the value from before the freeze unless something
// wrote it directly, as an import does. The list of screens collected for the freeze starts empty
// next time.
LRESULT CMessageManagerWnd::OnUnfreezeModified(WPARAM, LPARAM)
{
    m_ModifiedFrozen = 0;
    m_frozenLibraryScreens.clear();
    return 1;
}

// Hands out the stored figure without measuring anything; ComputeLongestLine is what refreshes it.
LRESULT CMessageManagerWnd::OnGetLongestLine(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *ParamAs<int>(lParam) = m_LongestLine;
    return 1;
}

LRESULT CMessageManagerWnd::OnCopyMessage(WPARAM wParam, LPARAM lParam)
{
    LabelTable* message = m_Messages.Find(static_cast<uint32_t>(wParam));
    if (message == nullptr || lParam == 0)
        return 0;
    ParamAs<LabelTable>(lParam)->CopyFrom(*message);
    return 1;
}

// Adds to what the caller's table already holds, whereas OnExportTable empties the table first and
// gives it the dialog language.
LRESULT CMessageManagerWnd::OnExportMessages(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    ExportInto(*ParamAs<ConditionListRecord>(lParam));
    return 1;
}

LRESULT CMessageManagerWnd::OnExportTable(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    auto* table = ParamAs<ConditionListRecord>(lParam);
    table->m_Elements.DeleteAll();
    table->SetLanguage(m_DialogLanguage);
    ExportInto(*table);
    return 1;
}

void CMessageManagerWnd::ExportInto(ConditionListRecord& table) const
{
    // Collected in a table of its own, so that the usage and the sorting concern only the added
    // messages and the caller's earlier entries keep their places. A table holding 9 that receives
    // 5 and 2 ends as 9, 2, 5.
    ConditionListRecord added;
    m_Messages.ExportInto(added);
    for (int i = 0; i < added.m_Elements.GetSize(); ++i)
        BuildUsage(*static_cast<LabelTable*>(added.m_Elements[i]));
    // Appended after what the caller's table held, in ascending number (those of one number in the
    // store's order): sorted once, not each put in its place with the rest moved.
    std::vector<std::unique_ptr<LabelTable>> sorted;
    for (int i = 0; i < added.m_Elements.GetSize(); ++i)
        sorted.push_back(added.m_Elements.ReleaseAt(i));
    added.m_Elements.DeleteAll();
    // A stable sort is needed to keep messages of equal number in the store's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& left, const auto& right) { return left->m_Number < right->m_Number; });
    for (std::unique_ptr<LabelTable>& message : sorted)
        table.m_Elements.Add(std::move(message));
}

LRESULT CMessageManagerWnd::OnImportTable(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    ApplyChanges(*ParamAs<ConditionListRecord>(lParam));
    // Written directly and not through SetModified, so an import marks the messages as changed
    // even during a freeze.
    m_Modified = 1;
    return 1;
}

LRESULT CMessageManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *ParamAs<int>(lParam) = m_Modified;
    return 1;
}

// Here lParam is the value itself and not a pointer, so 0 clears the flag. The answer is 1 even
// when a freeze drops the value.
LRESULT CMessageManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    SetModified(static_cast<int32_t>(lParam));
    return 1;
}

LRESULT CMessageManagerWnd::OnGetMessage(WPARAM wParam, LPARAM lParam)
{
    TextFontRecord* item = CurrentItem(static_cast<uint32_t>(wParam));
    if (item == nullptr || lParam == 0)
        return 0;
    ParamAs<TextFontRecord>(lParam)->CopyFrom(*item);
    return 1;
}

// Returns 1 in every case. A caller learns of a missing text only by its string being unchanged,
// unlike OnGetMessage, which returns 0.
LRESULT CMessageManagerWnd::OnGetText(WPARAM wParam, LPARAM lParam)
{
    TextFontRecord* item = CurrentItem(static_cast<uint32_t>(wParam));
    if (item != nullptr && lParam != 0)
        *ParamAs<CString>(lParam) = item->m_Text;
    return 1;
}

LRESULT CMessageManagerWnd::OnSetMessage(WPARAM wParam, LPARAM lParam)
{
    TextFontRecord* item = wParam != 0 ? CurrentItem(static_cast<uint32_t>(wParam)) : nullptr;
    if (item == nullptr || lParam == 0)
        return 0;
    // Overwrites the item of the current language in place. Other languages are untouched, and a
    // message without an item in this language is refused, not extended.
    item->CopyFrom(*ParamAs<TextFontRecord>(lParam));
    SetModified(1);
    return 1;
}

// The string in wParam serves both ways: it comes in with the message number in decimal and goes
// out with the text in the language of lParam. "12" asks for message 12; a string that does not
// start with a number asks for 0. On failure it keeps the number.
LRESULT CMessageManagerWnd::OnGetTextInLanguage(WPARAM wParam, LPARAM lParam)
{
    auto* text = ParamAs<CString>(static_cast<LPARAM>(wParam));
    if (text == nullptr)
        return 0;
    LabelTable* message = m_Messages.Find(static_cast<uint32_t>(strtoul(*text, nullptr, 10)));
    TextFontRecord* item = message != nullptr ? message->Item(static_cast<int32_t>(lParam)) : nullptr;
    if (item == nullptr)
        return 0;
    *text = item->m_Text;
    return 1;
}

// lParam points to two consecutive 32-bit values, the message number and then the language, and
// wParam to the record to be filled. The language is explicit, so the current one plays no part.
LRESULT CMessageManagerWnd::OnGetMessageInLanguage(WPARAM wParam, LPARAM lParam)
{
    const auto* key = ParamAs<const uint32_t>(lParam);
    if (key == nullptr || wParam == 0)
        return 0;
    LabelTable* message = m_Messages.Find(key[0]);
    TextFontRecord* item = message != nullptr ? message->Item(static_cast<int32_t>(key[1])) : nullptr;
    if (item == nullptr)
        return 0;
    ParamAs<TextFontRecord>(static_cast<LPARAM>(wParam))->CopyFrom(*item);
    return 1;
}

// A font's sample in a language is the text of the lowest-numbered message written in that font there.
LRESULT CMessageManagerWnd::OnGetFontTable(WPARAM, LPARAM lParam)
{
    auto* fonts = ParamAs<MessageFontTable>(lParam);
    if (fonts == nullptr)
        return 0;
    // The store's map has no useful order, so the numbers are gathered and sorted first. Only then
    // is the first message seen for a font also the lowest-numbered one.
    std::vector<uint32_t> numbers;
    for (POSITION at = m_Messages.Messages().GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.Messages().GetNextAssoc(at, number, message);
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    for (uint32_t number : numbers)
    {
        const LabelTable* message = m_Messages.Find(number);
        for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
        {
            int32_t language = 0;
            TextFontRecord* item = nullptr;
            message->m_TextFonts.GetNextAssoc(at, language, item);
            if (item == nullptr)
                continue;
            TextFontTable& table = fonts->Obtain(item->m_FontNumber);
            // The first text wins: if messages 3 and 7 both use font 2 in language 1, the sample
            // is that of 3. Samples already in the caller's table are kept as well.
            if (table.Item(language) == nullptr)
                table.SetItem(language, *item);
        }
    }
    return 1;
}

LRESULT CMessageManagerWnd::OnSetAlternateLoad(WPARAM, LPARAM)
{
    m_LoadMode = 183;
    return 1;
}

// Measures every line of every message in all its languages, with one request to the hub for each
// text, so the cost grows with the whole store.
void CMessageManagerWnd::ComputeLongestLine()
{
    // Starts again from 0, so the figure can also shrink after a long text has gone.
    m_LongestLine = 0;
    for (POSITION at = m_Messages.Messages().GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.Messages().GetNextAssoc(at, number, message);
        for (POSITION item = message->m_TextFonts.GetStartPosition(); item != nullptr;)
        {
            int32_t language = 0;
            TextFontRecord* text = nullptr;
            message->m_TextFonts.GetNextAssoc(item, language, text);
            CStringArray lines = SplitLines(text->m_Text);
            for (int i = 0; i < lines.GetSize(); ++i)
                if (lines[i].GetLength() > m_LongestLine)
                    m_LongestLine = static_cast<int16_t>(lines[i].GetLength());
        }
    }
}

// Measures one message over all its languages. Line count and longest line are separate maxima and
// may come from different languages: three lines of 5 characters in one and a single line of 12 in
// another give 3 and 12.
LRESULT CMessageManagerWnd::OnGetMessageMetrics(WPARAM wParam, LPARAM lParam)
{
    LabelTable* message = m_Messages.Find(static_cast<uint32_t>(wParam));
    if (message == nullptr || lParam == 0)
        return 0;
    // Collected in a fresh record and assigned at the end, so nothing the caller's record held
    // before enters the comparison.
    MessageMetricsRecord metrics;
    for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        message->m_TextFonts.GetNextAssoc(at, language, item);
        CStringArray lines = SplitLines(item->m_Text);
        if (lines.GetSize() > metrics.m_LineCount)
            metrics.m_LineCount = lines.GetSize();
        for (int i = 0; i < lines.GetSize(); ++i)
            if (lines[i].GetLength() > metrics.m_LongestLine)
            {
                // Length and text are set together so that they describe the same line. Of several
                // equally long lines, the first one met is kept.
                metrics.m_LongestLine = lines[i].GetLength();
                metrics.m_LongestText = lines[i];
            }
    }
    *ParamAs<MessageMetricsRecord>(lParam) = metrics;
    return 1;
}
