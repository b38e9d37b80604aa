#include "PictureManager.h"

#include <algorithm>
#include <utility>

#include "CPictureChoiceDlg.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"

namespace
{
int32_t Scaled(int32_t coordinate, float zoom)
{
    return static_cast<int32_t>(static_cast<double>(coordinate) * zoom);
}
} // namespace

LRESULT PictureManager::GetName(const int32_t* number, CString* name) const
{
    const StoredPicture* picture = number != nullptr ? m_store.Find(*number) : nullptr;
    if (picture == nullptr || name == nullptr)
        return 0;
    *name = picture->name;
    return 1;
}

LRESULT PictureManager::GetSize(int32_t number, int32_t* widthAndHeight) const
{
    const StoredPicture* picture = m_store.Find(number);
    if (picture == nullptr || widthAndHeight == nullptr)
        return 0;
    widthAndHeight[0] = picture->width;
    widthAndHeight[1] = picture->height;
    return 1;
}

LRESULT PictureManager::Exists(int32_t number) const
{
    return m_store.Find(number) != nullptr ? 1 : 0;
}

LRESULT PictureManager::AddUse(const int32_t* number)
{
    return number != nullptr && m_store.AddUse(*number) ? 1 : 0;
}

LRESULT PictureManager::ReleaseUse(int32_t number)
{
    return m_store.ReleaseUse(number) ? 1 : 0;
}

LRESULT PictureManager::ExchangeView(EditorViewOptions* view)
{
    if (view == nullptr)
        return 0;
    std::swap(m_view, *view);
    return 1;
}

LRESULT PictureManager::Draw(HDC dc, const PictureFigureRecord* record) const
{
    if (dc == nullptr || record == nullptr)
        return 0;
    const StoredPicture* picture = m_store.Find(record->m_PictureNumber);
    if (picture == nullptr)
        return 0;
    const float zoom = m_view.m_Zoom;
    int32_t left = Scaled(std::min(record->m_StartPoint.x, record->m_EndPoint.x), zoom);
    int32_t top = Scaled(std::min(record->m_StartPoint.y, record->m_EndPoint.y), zoom);
    int32_t right = Scaled(std::max(record->m_StartPoint.x, record->m_EndPoint.x), zoom);
    int32_t bottom = Scaled(std::max(record->m_StartPoint.y, record->m_EndPoint.y), zoom);
    if (right <= left || bottom <= top)
        return 0;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture->width;
    format.bmiHeader.biHeight = -picture->height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    int lines = StretchDIBits(dc, left, top, right - left, bottom - top, 0, 0, picture->width,
                              picture->height, picture->pixels.data(), &format, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
    return lines > 0 ? 1 : 0;
}

LRESULT PictureManager::Choose(PictureChoice* choice) const
{
    if (choice == nullptr || m_store.Numbers().empty())
        return 0;
    CPictureChoiceDlg dialog(m_store, choice->m_PictureNumber);
    if (dialog.DoModal() != IDOK || m_store.Find(dialog.Chosen()) == nullptr)
        return 0;
    choice->m_PictureNumber = dialog.Chosen();
    return 1;
}
