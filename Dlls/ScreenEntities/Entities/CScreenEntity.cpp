#include "Entities/CScreenEntity.h"

#include <cstring>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kHandleHalf = 3;

void DrawHandle(CDC* dc, int x, int y)
{
    dc->SelectStockObject(BLACK_PEN);
    dc->Rectangle(x - kHandleHalf, y - kHandleHalf, x + kHandleHalf, y + kHandleHalf);
    dc->SelectStockObject(WHITE_PEN);
    dc->MoveTo(x - kHandleHalf, y + kHandleHalf - 1);
    dc->LineTo(x - kHandleHalf, y - kHandleHalf);
    dc->LineTo(x + kHandleHalf - 1, y - kHandleHalf);
}

int Magnification(int available, int needed)
{
    if (needed <= 0 || available < needed)
        return 0;
    if (available >= 8 * needed)
        return 8;
    int k = 1;
    while (k < 7 && (k + 1) * needed <= available)
        ++k;
    return k;
}
} // namespace

CScreenEntity::~CScreenEntity() = default;

void CScreenEntity::Serialize(CArchive&) {}
void CScreenEntity::AssertValid() const {}
void CScreenEntity::Dump(CDumpContext&) const {}
int CScreenEntity::CheckReferences() { return 1; }
int CScreenEntity::EditListNumbers() { return 0; }
int CScreenEntity::EditStateFont(int, void*) { return 0; }
int CScreenEntity::PickStateMessage(int, void*) { return 0; }
int CScreenEntity::SetState(int) { return 0; }
int CScreenEntity::SetValue(int, void*) { return 0; }
int CScreenEntity::GetName(CString*) { return 0; }
int CScreenEntity::SetValueAndTarget(int, int) { return 1; }
int CScreenEntity::Recalculate(int, int) { return 1; }
int CScreenEntity::DrawAtOffset(CDC*, EditorViewOptions*) { return 1; }
int CScreenEntity::SetDrawOffset(POINT*, RECT*, int) { return 1; }
int CScreenEntity::Prepare(int, int) { return 1; }
int CScreenEntity::Validate(int, int) { return 1; }
int CScreenEntity::ApplyRecordSettings(DataRecord*) { return 0; }
int CScreenEntity::GetListNumber2() { return 0; }
int CScreenEntity::GetListNumber1() { return 0; }
void CScreenEntity::SetListNumber2(int) {}
void CScreenEntity::SetListNumber1(int) {}
int CScreenEntity::Apply(void*) { return 0; }
SIZE CScreenEntity::GetMinimumSize() { return SIZE{0, 0}; }
int CScreenEntity::SelectStartPage(int) { return 0; }
int CScreenEntity::GetComment(CString*) { return 0; }
int CScreenEntity::BuildRecord(DataRecord* record) { return SetRecord(record); }

int CScreenEntity::RoundHandleCount(int handleCount)
{
    int rounded = handleCount + (handleCount & 1);
    return rounded < 2 ? 2 : (rounded > 8 ? 8 : rounded);
}

int CScreenEntity::ToView(int32_t coordinate, float zoom)
{
    return static_cast<int>(static_cast<double>(coordinate) * static_cast<double>(zoom));
}

int CScreenEntity::DrawSelectionHandles(CDC* dc, const FigureRecord& record, const EditorViewOptions& options,
                                        int handleCount)
{
    int count = RoundHandleCount(handleCount);
    int left = ToView(record.m_StartPoint.x, options.m_Zoom);
    int top = ToView(record.m_StartPoint.y, options.m_Zoom);
    int right = ToView(record.m_EndPoint.x, options.m_Zoom);
    int bottom = ToView(record.m_EndPoint.y, options.m_Zoom);
    int oldRop = dc->SetROP2(R2_COPYPEN);
    HGDIOBJ oldPen = dc->SelectStockObject(BLACK_PEN);
    HGDIOBJ oldBrush = dc->SelectStockObject(LTGRAY_BRUSH);
    DrawHandle(dc, left, top);
    DrawHandle(dc, right, bottom);
    if (count > 2)
    {
        DrawHandle(dc, left, bottom);
        DrawHandle(dc, right, top);
    }
    if (count > 4)
    {
        int middleX = (left + right) / 2;
        int middleY = (top + bottom) / 2;
        DrawHandle(dc, middleX, top);
        DrawHandle(dc, middleX, bottom);
        DrawHandle(dc, left, middleY);
        DrawHandle(dc, right, middleY);
    }
    dc->SetROP2(oldRop);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    return 1;
}

void CScreenEntity::FitTextMagnificationAlt(int* outX, int* outY, int lines, int width, int height, int count,
                                            int charWidth, BOOL charWidthGiven)
{
    int textWidth = count * (charWidthGiven ? charWidth : 8);
    *outX = Magnification(width, textWidth);
    *outY = Magnification(height, lines * 16);
}

void CScreenEntity::FitTextMagnification(int* outX, int* outY, int lines, int width, int height,
                                         const char* text, int charWidth, BOOL charWidthGiven)
{
    int count = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    FitTextMagnificationAlt(outX, outY, lines, width, height, count, charWidth, charWidthGiven);
}

int CScreenEntity::IsDbcsCodePage(int codePage)
{
    switch (codePage)
    {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
        return 1;
    default:
        return 0;
    }
}

int CScreenEntity::AddPictureReference(const ScreenObjectRecord& record, int32_t* pictureNumber)
{
    ScreenObjectRecord copy(record);
    return static_cast<int>(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE,
                                       reinterpret_cast<WPARAM>(pictureNumber), reinterpret_cast<LPARAM>(&copy)));
}

int CScreenEntity::ReleasePictureReference(const ScreenObjectRecord& record, int32_t pictureNumber)
{
    ScreenObjectRecord copy(record);
    return static_cast<int>(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_RELEASE_USE,
                                       static_cast<WPARAM>(pictureNumber), reinterpret_cast<LPARAM>(&copy)));
}

int CScreenEntity::PictureExists(int32_t pictureNumber)
{
    if (pictureNumber == 0)
        return 1;
    return static_cast<int>(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXISTS, static_cast<WPARAM>(pictureNumber), 0));
}

int CScreenEntity::GetScreenLockCount(uint32_t key)
{
    int32_t count = 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LOCK_COUNT, key, reinterpret_cast<LPARAM>(&count));
    return count;
}
