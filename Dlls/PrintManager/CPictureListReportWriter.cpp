/*
 * Prints the pictures section on a new page: a ruled heading, then a small table and the drawn
 * image for each entry. Write handles the missing or empty library, and PrintPicture fetches each
 * bitmap from the picture manager by number.
 */
#include "CPictureListReportWriter.h"

#include "COutputDevice.h"
#include "Records/Values/CPictureLibrary.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
constexpr int kPictureAlignment = 2;
} // namespace

void CPictureListReportWriter::Write(CPictureLibrary* library)
{
    NewPage();
    DrawRule(RULE_DOUBLE_ABOVE);
    PrintTextIdLine(2001, 0);
    DrawRule(RULE_DOUBLE_BELOW);
    NewLines(1);
    // The null test must come first, as the size is read from the library.
    if (library == nullptr || library->m_Pictures.GetSize() == 0)
    {
        PrintTextIdLine(2005, 0);
        DrawRule(RULE_SINGLE);
        return;
    }
    for (int i = 0; i < library->m_Pictures.GetSize(); ++i)
    {
        if (auto* entry = static_cast<CPictureEntry*>(library->m_Pictures[i]))
            PrintPicture(*entry);
    }
}

void CPictureListReportWriter::PrintPicture(CPictureEntry& entry)
{
    DrawRule(RULE_SINGLE);
    BeginTable();
    PrintTextIdValue(2002, entry.m_PictureName, 0);
    PrintTextIdValue(2506, PrintText((entry.m_Flags & PictureEntryBase::kStoredInConfiguration) != 0 ? 2507 : 2508), 1);
    PrintTextIdValue(2003, entry.m_SecondText, 0);
    EndTable();
    DrawRule(RULE_SINGLE);
    PrintTextIdLine(2004, 0);
    NewLines(1);
    HBITMAP bitmap = nullptr;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_BITMAP, static_cast<WPARAM>(entry.m_PictureNumber),
               Ptr(bitmap));
    // The zoom is a percentage, so 50 draws at a factor of 0.5.
    DrawPicture(bitmap, static_cast<float>(m_settings.m_PictureZoom) * 0.01f, kPictureAlignment);
    // The bitmap belongs to this method once received and is freed after drawing; otherwise each
    // picture would leak a GDI handle.
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    NewLines(3);
}
