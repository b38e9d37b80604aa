/*
 * Gets a registered message's text and font by asking the message and font managers through the
 * slot table, and puts a font on the window that shows it. No state is kept here: a caller fetches
 * a record, passes it to FontOf and gives the LOGFONT to SetFont, then keeps the returned handle
 * to hand back as the old font next time.
 */
#include "ObjectPages/Display/MessagePreview.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Messages/MessageFont.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

bool MessagePreview::Fetch(int number, TextFontRecord& message)
{
    CPartsObjectPSheet::ResetTextFontRecord(message);
    return SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                      reinterpret_cast<LPARAM>(&message)) != 0;
}

LOGFONTA MessagePreview::FontOf(const TextFontRecord& message)
{
    if (message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr)
        return message.m_OwnFont->m_LogFont;
    return PanelFont(message.m_FontNumber);
}

LOGFONTA MessagePreview::PanelFont(int fontNumber)
{
    // The defaults go in first, because the height passed to GetPanelFont is read from the record
    // they fill.
    LOGFONTA font = {};
    CPartsObjectPSheet::SetLogFontDefaults(font);
    const int kind = 0;
    CPartsObjectPSheet::GetPanelFont(font, &kind, &fontNumber, font.lfHeight);
    return font;
}

int MessagePreview::CodePageOf(int fontNumber)
{
    int32_t codePage = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(fontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return codePage;
}

// The message manager copies the whole list record from lParam, so the request is one even when only
// its number is used.
bool MessagePreview::Choose(int& number)
{
    ConditionListRecord request;
    // A 0 opens the browser at number 1. The caller's number is written only after a choice, so
    // any other answer leaves it as it was.
    request.m_MessageNumber = number == 0 ? kFirstNumber : number;
    request.SetMode(static_cast<int32_t>(MSGM_EDIT_PICK));
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_PICK, reinterpret_cast<LPARAM>(&request)) !=
        MSGM_BROWSER_CHOSEN)
        return false;
    number = request.m_MessageNumber;
    return true;
}

CString MessagePreview::Clip(const CString& text, int limit)
{
    if (text.GetLength() <= limit)
        return text;
    return CTextInputReceiver::CutAtWholeCharacter(text, static_cast<size_t>(text.GetLength()),
                                                   static_cast<size_t>(limit));
}

HFONT MessagePreview::SetFont(HWND window, HFONT old, const LOGFONTA& font)
{
    HFONT created = ::CreateFontIndirectA(&font);
    if (window != nullptr)
        ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    // The window already holds the new font here; deleting the old one earlier would leave it
    // drawing with a dead handle.
    if (old != nullptr)
        ::DeleteObject(old);
    return created;
}
