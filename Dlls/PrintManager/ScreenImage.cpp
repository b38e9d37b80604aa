/*
 * Draws a screen into a bitmap in memory and hands that bitmap to the report writer. Print sets up
 * one memory context and, depending on the image mode, calls PrintPicture once for each wanted
 * picture. PrintPicture prints the title, sends the view options to the screen entities, has
 * Render build the bitmap and passes it on with its printed size. Render fills the background, has
 * the objects draw themselves, adds overlaid screens or a popup's title bar and then the grid
 * frame. The core and the other managers are reached through slot messages, and the view options
 * are shared by all steps.
 */
#include "ScreenImage.h"

#include <vector>

#include "CDC.h"
#include "CReportWriter.h"
#include "COutputDevice.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "PopupTitleBar.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kPopupScreen = 1;
constexpr int32_t kLibraryScreen = 2;
constexpr int kFirstPictureText = 509;
constexpr int kSecondPictureText = 510;
constexpr int kPictureAlignment = 2;
constexpr uint32_t kBlackPixel = 0x000000;
constexpr uint32_t kWhitePixel = 0xFFFFFF;

bool IsSameScreen(ScreenFileRequest& screen, ScreenFileRequest& printed)
{
    // Both values have to match, since screens of different kinds may carry the same number.
    return screen.ScreenKind() == printed.ScreenKind() && screen.ScreenNumber() == printed.ScreenNumber();
}
} // namespace

ScreenImage::ScreenImage(CReportWriter& writer, const PrintSettings& settings)
    : m_writer(writer), m_settings(settings)
{
    // The zoom stays at 1 because the bitmap is drawn in the screen's own size; the percentage
    // from the settings affects only the printed size.
    m_options.m_Zoom = 1.0f;
    m_options.m_ShowNames = settings.m_ImageSecondOption == 1 ? 1 : 0;
    m_options.m_ShowAddresses = settings.m_ImageDrawOption == 1 ? 1 : 0;
}

void ScreenImage::Print(ScreenFileRequest& record)
{
    CDC context;
    context.CreateCompatibleDC(nullptr);
    // One logical unit is one pixel here, so screen coordinates can be used for drawing as they
    // are.
    SetMapMode(context.GetSafeHdc(), MM_TEXT);
    m_writer.DrawRule(RULE_SINGLE);
    const int32_t mode = m_settings.m_ScreenImageMode;
    // These are two separate tests, not a choice: in the mode for both, the first picture is
    // printed with state 1 and then the second with state 0.
    if (mode == SCREEN_IMAGE_FIRST || mode == SCREEN_IMAGE_BOTH)
        PrintPicture(context, record, kFirstPictureText, 1);
    if (mode == SCREEN_IMAGE_SECOND || mode == SCREEN_IMAGE_BOTH)
        PrintPicture(context, record, kSecondPictureText, 0);
}

void ScreenImage::PrintPicture(CDC& context, ScreenFileRequest& record, int titleTextId, int32_t state)
{
    const int32_t percentage =
        record.ScreenKind() == kLibraryScreen ? m_settings.m_LibraryZoom : m_settings.m_ScreenZoom;
    const SIZE source = {record.ScreenWidth(), record.ScreenHeight()};
    // The cast cuts off fractions: a width of 333 at 50 percent is 166.5 and becomes 166.
    const SIZE target = {static_cast<LONG>(source.cx * percentage * 0.01),
                         static_cast<LONG>(source.cy * percentage * 0.01)};
    m_writer.PrintTextIdLine(titleTextId, 1);
    m_options.m_Word3 = state;
    m_options.m_ViewKind = 1;
    m_options.m_ShapeFilter = 1;
    // Sent before the rendering and once more after it with the same record. The second sending
    // stands outside the bitmap test, so the pair stays complete even when no bitmap could be
    // made.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_options));
    // Without a bitmap, as for a screen of width or height 0, the report shows just the title
    // line.
    if (HBITMAP bitmap = Render(context, record))
    {
        HGDIOBJ previous = context.SelectObject(bitmap);
        m_writer.DrawBitmap(bitmap, &context, &source, &target, kPictureAlignment);
        // The former bitmap goes back first, because GDI does not delete a bitmap that is still
        // selected in a context.
        context.SelectObject(previous);
        DeleteObject(bitmap);
    }
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_options));
    m_options.m_ViewKind = 0;
    m_options.m_ShapeFilter = 0;
}

// The caller owns the returned bitmap and has to delete it. It comes back selected in no context.
HBITMAP ScreenImage::Render(CDC& context, ScreenFileRequest& record)
{
    const int width = record.ScreenWidth();
    const int height = record.ScreenHeight();
    if (width <= 0 || height <= 0)
        return nullptr;
    HDC dc = context.GetSafeHdc();
    // The colour depth has to match the context, otherwise the bitmap could not be selected into
    // it.
    HBITMAP bitmap = CreateBitmap(width, height, 1, static_cast<UINT>(GetDeviceCaps(dc, BITSPIXEL)), nullptr);
    if (bitmap == nullptr)
        return nullptr;
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH background = CreateSolidBrush(record.BackgroundColour());
    FillRect(dc, &all, background);
    DeleteObject(background);
    FrameRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Overlays and the title bar are added only when the core answers 1 for the screen's own
    // objects; the grid frame below does not depend on that.
    if (RenderObjects(context, record) == 1)
    {
        if (record.ScreenKind() == kBaseScreen && m_settings.m_BaseScreenDrawStep != 0)
            DrawOverlaidScreens(context, record);
        else if (record.ScreenKind() == kPopupScreen && record.TitleBarFlag() == 1)
            PopupTitleBar::Draw(context, record, GetModuleHandleA(nullptr));
    }
    DrawGridFrame(context, record);
    // Taken out of the context before the pixels are changed, because GetDIBits and SetDIBits
    // require a bitmap that is not selected.
    SelectObject(dc, previous);
    if (m_settings.m_InvertImage == 1)
    {
        SwapBlackAndWhite(bitmap);
        // The swap has turned the black border white, so a black one is drawn again. It lies
        // further in on the right and at the bottom: for a width of 640 its last column is 637.
        previous = SelectObject(dc, bitmap);
        RECT inner = {0, 0, width - 2, height - 2};
        FrameRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SelectObject(dc, previous);
    }
    return bitmap;
}

// The objects draw themselves into the context object, never into its bare handle.
LRESULT ScreenImage::RenderObjects(CDC& context, ScreenFileRequest& record)
{
    return SendToSlot(SLOT_CORE, WM_CORE_RENDER_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&context), Ptr(record));
}

// An overlay the project manager or the core cannot provide is skipped, and so is one naming the
// printed screen itself: releasing it would drop the objects the report is still drawing.
void ScreenImage::DrawOverlaidScreens(CDC& context, ScreenFileRequest& record)
{
    HDC dc = context.GetSafeHdc();
    POINT origin = {0, 0};
    GetViewportOrgEx(dc, &origin);
    // The place of the printed screen among its overlays, with 0 for below them all. Its objects
    // were already drawn once by Render and are drawn again here so that they cover the overlays
    // beneath. With three overlays and the value 2, the order is overlay 1, overlay 2, the screen,
    // overlay 3.
    const uint32_t baseLayer = record.OwnIndex();
    if (baseLayer == 0)
        RenderObjects(context, record);
    OwnedPtrArray<SmallFlagsRecord>& overlays = record.LinkedScreens();
    for (int i = 0; i < overlays.GetSize(); ++i)
    {
        const auto* overlay = static_cast<const SmallFlagsRecord*>(overlays.GetAt(i));
        ScreenFileRequest screen;
        // The order of the tests matters: the record is filled by the message and can be compared
        // with the printed screen only afterwards.
        if (overlay != nullptr &&
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD,
                       static_cast<WPARAM>(overlay->ScreenNumber()), Ptr(screen)) == 1 &&
            !IsSameScreen(screen, record))
        {
            // Only a successful load is followed by the release below, so each set of loaded
            // objects is released once.
            if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(screen)) == 1)
            {
                // Moves the overlay to its position without changing the coordinates of its
                // objects. The origin is put back right after, so that the printed screen is not
                // drawn shifted.
                SetViewportOrgEx(dc, overlay->X(), overlay->Y(), nullptr);
                RenderObjects(context, screen);
                SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
                SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(screen));
            }
        }
        // Counts skipped overlays too, so the printed screen keeps its place when an overlay could
        // not be loaded.
        if (baseLayer == static_cast<uint32_t>(i + 1))
            RenderObjects(context, record);
    }
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void ScreenImage::DrawGridFrame(CDC& context, ScreenFileRequest& record)
{
    // Starts at 0, so no frame is drawn if nothing writes an answer.
    int32_t shown = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_FRAME_SHOWN, 0, Ptr(shown));
    if (shown != 1)
        return;
    int32_t size[2] = {record.ScreenWidth(), record.ScreenHeight()};
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_FRAME, reinterpret_cast<WPARAM>(&context),
               reinterpret_cast<LPARAM>(size));
}

void ScreenImage::SwapBlackAndWhite(HBITMAP bitmap)
{
    BITMAP info = {};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for the rows from top to bottom.
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel fills one uint32_t and rows need no padding, so width times height
    // elements hold the whole picture.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = GetDC(nullptr);
    // The pixels are changed only if every row was read; otherwise the bitmap stays as it is.
    if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format,
                  DIB_RGB_COLORS) == info.bmHeight)
    {
        for (uint32_t& pixel : pixels)
        {
            // The top byte carries no colour in this format, so it is left out of the comparison
            // and kept as it was.
            const uint32_t colour = pixel & 0xFFFFFF;
            // Only pure black and pure white are exchanged: 0x000000 becomes 0xFFFFFF and the
            // reverse, while a grey such as 0x808080 stays. The else keeps a pixel just made white
            // from being turned back.
            if (colour == kBlackPixel)
                pixel = (pixel & 0xFF000000) | kWhitePixel;
            else if (colour == kWhitePixel)
                pixel &= 0xFF000000;
        }
        SetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format,
                  DIB_RGB_COLORS);
    }
    ReleaseDC(nullptr, screen);
}
