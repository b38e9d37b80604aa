/*
 * Draws lamp previews straight into a control's client area, so the next repaint of the control
 * wipes them. Both methods return early for a null control, borrow its device context, let a
 * manager draw by message and release the context at the end. The view options reach the manager
 * before the drawing message, because they govern it.
 */
#include "ObjectPages/Lamp/LampPreview.h"

#include "CDC.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kPreviewSide = 120;
} // namespace

// The manager draws with the caller's options and gets its own back.
void LampPreview::DrawDesign(HWND control, PartsRecord& record, EditorViewOptions& options)
{
    if (control == nullptr)
        return;
    HDC dc = ::GetDC(control);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&options));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PREVIEW, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(CDC::FromHandle(dc)));
    // The message exchanges the two sets, so the same pointer sent again undoes the first call. A
    // return between the two would leave the caller's options in the manager.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&options));
    ::ReleaseDC(control, dc);
}

void LampPreview::DrawPicture(HWND control, uint32_t picture)
{
    if (control == nullptr)
        return;
    HDC dc = ::GetDC(control);
    EditorViewOptions options;
    options.m_Zoom = 1.0f;
    PictureFigureRecord figure;
    figure.m_StartPoint = CPoint(0, 0);
    figure.m_EndPoint = CPoint(kPreviewSide, kPreviewSide);
    figure.m_PictureNumber = static_cast<int32_t>(picture);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options));
    // The wrapper is made from the borrowed handle, and the handle itself is still released below.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(CDC::FromHandle(dc)),
               reinterpret_cast<LPARAM>(&figure));
    ::ReleaseDC(control, dc);
}
