#include "PopupTitleBar.h"

#include "CDC.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "FirstLine.h"
#include "MessageParam.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kTitleFormat = DT_VCENTER | DT_NOPREFIX;
constexpr COLORREF kWhite = 0xFFFFFF;

LOGFONTA PanelFont(int32_t fontNumber)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, Ptr(request));
    return PanelFontRequest::ReadLogFont(request);
}

HFONT CreateTitleFont(ScreenFileRequest& record, CString& title)
{
    LOGFONTA font = {};
    if (record.TitleFromTextFlag() == 1)
    {
        TextFontRecord message;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, record.TitleTextNumber(), Ptr(message));
        font = message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr ? message.m_OwnFont->m_LogFont
                                                                          : PanelFont(message.m_FontNumber);
        title = FirstLine(message.m_Text);
    }
    else
    {
        font = PanelFont(static_cast<int32_t>(record.ScreenFont()));
        title = record.ScreenName();
    }
    return CreateFontIndirectA(&font);
}

void DrawIcon(HDC dc, HINSTANCE bitmaps, int bitmapId, int x)
{
    HBITMAP icon = LoadBitmapA(bitmaps, MAKEINTRESOURCEA(bitmapId));
    if (icon == nullptr)
        return;
    BITMAP info = {};
    GetObjectA(icon, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, icon);
    StretchBlt(dc, x, 0, PopupTitleBar::kHeight, PopupTitleBar::kHeight, source, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(icon);
}
} // namespace

CString PopupTitleBar::Draw(CDC& context, ScreenFileRequest& record, HINSTANCE bitmaps)
{
    HDC dc = context.GetSafeHdc();
    const int width = record.ScreenWidth();
    RECT bar = {0, 0, width, kHeight};
    RECT text = {kHeight, 0, width, kHeight};
    const COLORREF barColour = GetSysColor(COLOR_ACTIVECAPTION);
    const int saved = SaveDC(dc);
    CString title;
    HFONT font = CreateTitleFont(record, title);
    if (font != nullptr)
        SelectObject(dc, font);
    HBRUSH brush = CreateSolidBrush(barColour);
    FillRect(dc, &bar, brush);
    DeleteObject(brush);
    SetTextColor(dc, kWhite);
    SetBkColor(dc, barColour);
    DrawTextA(dc, title, title.GetLength(), &text, kTitleFormat);
    if (record.LeftIconFlag() == 1)
        DrawIcon(dc, bitmaps, kLeftIconBitmap, 0);
    if (record.RightIconFlag() == 1)
        DrawIcon(dc, bitmaps, kRightIconBitmap, width - kHeight);
    RestoreDC(dc, saved);
    if (font != nullptr)
        DeleteObject(font);
    return title;
}
