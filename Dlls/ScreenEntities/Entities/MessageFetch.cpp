/*
 * Asks the message manager's slot for a message, which it writes straight into the caller's
 * record, and tests a message for its own font.
 */
#include "Entities/MessageFetch.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "SlotTable.h"

TextFontRecord FetchMessage(int32_t number)
{
    TextFontRecord message;
    FetchMessage(number, message);
    return message;
}

bool FetchMessage(int32_t number, TextFontRecord& message)
{
    return SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                      reinterpret_cast<LPARAM>(&message)) != 0;
}

bool HasOwnFont(const TextFontRecord& message)
{
    // The flag alone is not enough without a font.
    return message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr;
}
