#include "ScreenTitleFont.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

ScreenTitleFont::ScreenTitleFont(const ScreenFileRequest& record)
{
    if (record.m_TitleFromText != 1)
    {
        m_Text = record.m_Title;
        m_Answer = AskFontManager(static_cast<int32_t>(record.m_Font));
        return;
    }
    TextFontRecord message;
    m_Answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, record.m_TitleTextId,
                          reinterpret_cast<LPARAM>(&message));
    int lineEnd = message.m_Text.Find("\r\n");
    m_Text = lineEnd >= 0 ? message.m_Text.Left(lineEnd) : message.m_Text;
    if (message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr)
        m_Font = message.m_OwnFont->m_LogFont;
    else
        m_Answer = AskFontManager(message.m_FontNumber);
}

LRESULT ScreenTitleFont::AskFontManager(int32_t fontNumber)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    LRESULT answer =
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request));
    if (answer != 0)
        m_Font = PanelFontRequest::ReadLogFont(request);
    return answer;
}
