#include "MessageManagerDouble.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "SlotTable.h"

MessageManagerDouble::MessageManagerDouble(ComponentSlotTable& table)
    : SlotDouble(table, SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); })
{
}

void MessageManagerDouble::AddMessage(int32_t number, const char* text, int32_t fontNumber, COLORREF colour)
{
    TextFontRecord& message = m_messages[number];
    message.m_Text = text;
    message.m_FontNumber = fontNumber;
    message.m_TextColour = colour;
}

void MessageManagerDouble::AddMessageWithFont(int32_t number, const char* text, COLORREF colour,
                                              const MessageFont& font)
{
    AddMessage(number, text, 0, colour);
    TextFontRecord& message = m_messages[number];
    message.m_OwnFontFlag = 1;
    message.m_OwnFont = new MessageFont(font);
}

LRESULT MessageManagerDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto entry = m_messages.find(static_cast<int32_t>(wParam));
    if (message != WM_MSGM_GET_MESSAGE || lParam == 0 || entry == m_messages.end())
        return 0;
    reinterpret_cast<TextFontRecord*>(lParam)->CopyFrom(entry->second);
    return 1;
}
