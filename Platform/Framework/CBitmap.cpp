#include "CBitmap.h"

#include "CDC.h"

BOOL CBitmap::LoadBitmap(HINSTANCE instance, UINT resourceId)
{
    return Attach(::LoadImageA(instance, MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (dc == nullptr || dc->GetSafeHdc() == nullptr)
        return FALSE;
    return Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}
