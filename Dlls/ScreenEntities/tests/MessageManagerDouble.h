// The message manager in SLOT_MESSAGE_MANAGER: answers the message request with a copy of the texts
// and fonts the test keeps by number; an unknown number answers 0 and leaves the record alone.
#pragma once
#include <cstdint>
#include <map>

#include "Records/Messages/TextFontRecord.h"
#include "SlotDouble.h"

class MessageManagerDouble : public SlotDouble
{
public:
    explicit MessageManagerDouble(ComponentSlotTable& table);

    // A message in a panel font.
    void AddMessage(int32_t number, const char* text, int32_t fontNumber, COLORREF colour);
    // A message with a Windows font of its own.
    void AddMessageWithFont(int32_t number, const char* text, COLORREF colour, const MessageFont& font);

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    std::map<int32_t, TextFontRecord> m_messages;
};
