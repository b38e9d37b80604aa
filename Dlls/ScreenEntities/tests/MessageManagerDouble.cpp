/*
 * Plays the message manager from maps in memory: the test fills them through the public methods,
 * and Answer sends each slot message to the helper that reads or changes them. Numbers are looked
 * up without creating entries, so an unknown message answers 0. Reference counts are kept apart
 * from the messages, so a number can be referenced without having a text.
 */
#include "MessageManagerDouble.h"

#include "CStringArray.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

MessageManagerDouble::MessageManagerDouble(ComponentSlotTable& table)
    : SlotDouble(table, SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); })
{
}

void MessageManagerDouble::AddMessage(int32_t number, const char* text, int32_t fontNumber, COLORREF colour)
{
    // Adding a number again replaces its text, font number and colour.
    TextFontRecord& message = m_messages[number];
    message.m_Text = text;
    message.m_FontNumber = fontNumber;
    message.m_TextColour = colour;
}

void MessageManagerDouble::AddMessageWithFont(int32_t number, const char* text, COLORREF colour,
                                              const MessageFont& font)
{
    // The entry is written first with font number 0, then flagged and given a heap copy of the
    // font, so the caller's font need not outlive the call.
    AddMessage(number, text, 0, colour);
    TextFontRecord& message = m_messages[number];
    message.m_OwnFontFlag = 1;
    message.m_OwnFont = new MessageFont(font);
}

const TextFontRecord* MessageManagerDouble::Message(int32_t number) const
{
    auto found = m_messages.find(number);
    return found != m_messages.end() ? &found->second : nullptr;
}

int MessageManagerDouble::References(int32_t number) const
{
    auto found = m_references.find(number);
    return found != m_references.end() ? found->second : 0;
}

LRESULT MessageManagerDouble::AddReference(int32_t number, LPARAM record)
{
    if (record == 0 || m_refusedAdds.count(number) != 0)
        return 0;
    // With 5 renumbered to 9, adding 5 counts a reference on 9 and writes 9 into the record. The
    // caller must then release 9, as a release does not look at the renumbering. Refusals go by
    // the number asked for.
    auto renumbered = m_renumbered.find(number);
    int32_t kept = renumbered != m_renumbered.end() ? renumbered->second : number;
    ++m_references[kept];
    reinterpret_cast<ScreenObjectRecord*>(record)->m_OperationValue = static_cast<uint32_t>(kept);
    return 1;
}

LRESULT MessageManagerDouble::ReleaseReference(int32_t number)
{
    // A number without references cannot be released, so no count falls below zero.
    if (m_refusedReleases.count(number) != 0 || References(number) == 0)
        return 0;
    --m_references[number];
    return 1;
}

LRESULT MessageManagerDouble::Pick(LPARAM request)
{
    auto* pick = reinterpret_cast<ConditionListRecord*>(request);
    if (pick == nullptr)
        return 0;
    // Kept before the record is overwritten; with an answer other than MSGM_BROWSER_CHOSEN the
    // record keeps the number it came with.
    m_offered = pick->m_MessageNumber;
    if (m_pickAnswer == MSGM_BROWSER_CHOSEN)
        pick->m_MessageNumber = m_pickNumber;
    return m_pickAnswer;
}

LRESULT MessageManagerDouble::ExportTable(LPARAM list) const
{
    auto* table = reinterpret_cast<ConditionListRecord*>(list);
    if (table == nullptr)
        return 0;
    for (const auto& message : m_messages)
    {
        auto* item = new LabelTable;
        item->m_Number = message.first;
        item->SetItem(0, message.second);
        table->m_Elements.Add(TakeOwnership(item));
    }
    return 1;
}

LRESULT MessageManagerDouble::ImportTable(LPARAM list)
{
    auto* table = reinterpret_cast<ConditionListRecord*>(list);
    if (table == nullptr)
        return 0;
    ++m_imports;
    for (int i = 0; i < table->m_Elements.GetSize(); ++i)
    {
        const auto* item = static_cast<const LabelTable*>(table->m_Elements[i]);
        // An entry without the change mark or without a first text is skipped; a changed entry
        // with an unknown number creates that message.
        if (item->m_Kind == LABEL_CHANGED && item->Item(0) != nullptr)
            m_messages[item->m_Number].CopyFrom(*item->Item(0));
    }
    return 1;
}

LRESULT MessageManagerDouble::Metrics(int32_t number, LPARAM metrics) const
{
    const TextFontRecord* message = Message(number);
    if (message == nullptr || metrics == 0)
        return 0;
    MessageMetricsRecord answer;
    CString text = message->m_Text;
    int start = 0;
    // Running one step past the last character lets the text's end close the last line.
    // "ab\r\ncdef" closes "ab" at 2, goes on at 4 and closes "cdef" at 8: two lines, the longest
    // of 4. An empty text still counts as one line.
    for (int i = 0; i <= text.GetLength(); ++i)
        if (i == text.GetLength() || (text[i] == '\r' && text[i + 1] == '\n'))
        {
            CString line = text.Mid(start, i - start);
            ++answer.m_LineCount;
            // Of equally long lines the first is kept.
            if (line.GetLength() > answer.m_LongestLine)
            {
                answer.m_LongestLine = line.GetLength();
                answer.m_LongestText = line;
            }
            start = i + 2;
            ++i;
        }
    *reinterpret_cast<MessageMetricsRecord*>(metrics) = answer;
    return 1;
}

LRESULT MessageManagerDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Some messages carry a pointer or a mode in wParam instead of a number; their cases read
    // wParam itself, because this narrowing could cut a pointer.
    const auto number = static_cast<int32_t>(wParam);
    switch (message)
    {
    case WM_MSGM_GET_MESSAGE:
    {
        auto entry = m_messages.find(number);
        if (lParam == 0 || entry == m_messages.end())
            return 0;
        reinterpret_cast<TextFontRecord*>(lParam)->CopyFrom(entry->second);
        return 1;
    }
    case WM_MSGM_SET_MESSAGE:
        // Storing does not create messages: an unknown number answers 0 and is not counted as a
        // store.
        if (lParam == 0 || m_messages.count(number) == 0)
            return 0;
        m_messages[number].CopyFrom(*reinterpret_cast<const TextFontRecord*>(lParam));
        ++m_stores;
        return 1;
    case WM_MSGM_ADD_OBJECT_REFERENCE:
        return AddReference(number, lParam);
    case WM_MSGM_REMOVE_OBJECT_REFERENCE:
        return ReleaseReference(number);
    case WM_MSGM_EDIT_MESSAGE:
        return wParam == MSGM_EDIT_PICK ? Pick(lParam) : 0;
    case WM_MSGM_GET_LANGUAGE_COUNT:
        if (wParam == 0)
            return 0;
        *reinterpret_cast<int*>(wParam) = 1;
        return 1;
    case WM_MSGM_EXPORT_TABLE:
        return ExportTable(lParam);
    case WM_MSGM_IMPORT_TABLE:
        return ImportTable(lParam);
    case WM_MSGM_GET_MESSAGE_METRICS:
        return Metrics(number, lParam);
    default:
        return 0;
    }
}
