/*
 * Gives devices their shared text lookup and a default DrawPicture, which measures a bitmap and
 * leaves the drawing to the device's DrawBitmap.
 */
#include "COutputDevice.h"

#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

COutputDevice::~COutputDevice() = default;

CString COutputDevice::PrintText(int textId)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_PRINT_TEXT, static_cast<WPARAM>(textId), Ptr(text));
    return text;
}

int COutputDevice::DrawPicture(HBITMAP bitmap, float zoom, int alignment)
{
    BITMAP info = {};
    // A handle GetObjectA cannot describe is treated like a null one and takes no lines.
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) == 0)
        return 0;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    const SIZE size = {info.bmWidth, info.bmHeight};
    // The casts drop fractions: 101 pixels at zoom 0.5 give 50.
    const SIZE drawSize = {static_cast<LONG>(static_cast<float>(info.bmWidth) * zoom),
                           static_cast<LONG>(static_cast<float>(info.bmHeight) * zoom)};
    return DrawBitmap(bitmap, &memory, &size, &drawSize, alignment);
}
