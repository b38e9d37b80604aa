#include "CBCGPToolBarImages.h"

#include "CDC.h"
#include "Module.h"
#include "UiResources.h"

namespace
{
HBITMAP LoadStripBitmap(UINT resourceId)
{
    LPCSTR name = MAKEINTRESOURCEA(resourceId);
    LPCSTR type = reinterpret_cast<LPCSTR>(RT_BITMAP);
    HINSTANCE modules[] = {UiGetResourceHandle(), AfxFindResourceHandle(name, type)};
    for (HINSTANCE module : modules)
        if (module != nullptr && ::FindResourceA(module, name, type) != nullptr)
            return static_cast<HBITMAP>(::LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return nullptr;
}
} // namespace

CBCGPToolBarImages::~CBCGPToolBarImages()
{
    Clear();
}

void CBCGPToolBarImages::Clear()
{
    if (m_images != nullptr)
        ImageList_Destroy(m_images);
    m_images = nullptr;
}

BOOL CBCGPToolBarImages::Load(UINT resourceId)
{
    Clear();
    HBITMAP bitmap = LoadStripBitmap(resourceId);
    if (bitmap == nullptr || m_size.cx <= 0 || m_size.cy <= 0)
    {
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    m_images = ImageList_Create(m_size.cx, m_size.cy, ILC_COLOR24 | ILC_MASK, 8, 8);
    ImageList_AddMasked(m_images, bitmap, m_transparent);
    ::DeleteObject(bitmap);
    return GetCount() > 0;
}

int CBCGPToolBarImages::GetCount() const
{
    return m_images != nullptr ? ImageList_GetImageCount(m_images) : 0;
}

BOOL CBCGPToolBarImages::Draw(CDC* dc, int x, int y, int index, BOOL disabled) const
{
    if (dc == nullptr || index < 0 || index >= GetCount())
        return FALSE;
    UINT style = disabled ? (ILD_TRANSPARENT | ILD_BLEND50) : ILD_TRANSPARENT;
    return ImageList_Draw(m_images, index, dc->GetSafeHdc(), x, y, style);
}

HICON CBCGPToolBarImages::ExtractIcon(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return ImageList_GetIcon(m_images, index, ILD_TRANSPARENT);
}
