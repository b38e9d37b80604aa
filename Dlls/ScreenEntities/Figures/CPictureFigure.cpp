/*
 * Shows a picture that the picture manager draws, and trades references with that manager through
 * messages. SetRecord swaps the reference before it takes a record with another number, and
 * m_referenceHeld tells the release paths whether there is anything to give back. EditProperties
 * leads to the picture chooser while the number is 0 and to the position dialog afterwards.
 */
#include "Figures/CPictureFigure.h"

#include "CFont.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
const char kLabelFontKey[] = "MiscFont";
const char kLabelFallbackFace[] = "MS UI Gothic";
} // namespace

CPictureFigure::CPictureFigure()
{
    m_savedRecord.CopyFrom(m_record);
}

CPictureFigure::CPictureFigure(int creationMode, const PictureFigureRecord& record)
{
    // A serializer's copy takes the record but neither asks for a reference nor runs the
    // screen-area check.
    if (creationMode == CREATION_PLACED)
    {
        // Only the FigureRecord part is copied, so placing a figure asks for no reference.
        m_record.FigureRecord::CopyFrom(record);
        CFigureEntity::EnforceMinimumSize(m_record, 20, 20, 40);
        m_PlacementState = 0;
    }
    else if (creationMode == CREATION_LOADED || creationMode == CREATION_DESIGN_ENTRY)
    {
        PictureFigureRecord stored(record);
        // m_referenceHeld is still false here, so a swap releases nothing and only asks for the
        // new number.
        if (!SetRecord(&stored))
            TakeRecordWithoutReferences(record); // the screen's data stays, though uncounted
        CheckStoredPlacement();
    }
    else if (creationMode == CREATION_SERIALIZER_COPY)
        TakeRecordWithoutReferences(record);
    m_record.m_TypeCode = TYPE_PICTURE;
    m_savedRecord.CopyFrom(m_record);
}

int CPictureFigure::TakeRecordWithoutReferences(const PictureFigureRecord& record)
{
    TakeAndSnap(record);
    return 1;
}

// Number 0 holds no reference: nothing is sent for it.
bool CPictureFigure::SwapPictureReference(int32_t* to)
{
    // Going from 7 to 9 releases 7, then adds 9. If 9 is refused, 7 is added again and the answer
    // is false.
    int32_t from = m_record.m_PictureNumber;
    bool released = m_referenceHeld && from != 0;
    if (released && !ReleasePictureReference(m_record, from))
        return false;
    if (*to == 0 || AddPictureReference(m_record, to))
    {
        // The number was passed by address and is read again here, so a value written by the call
        // is the one that counts.
        m_referenceHeld = *to != 0;
        return true;
    }
    if (released)
    {
        int32_t restored = from; // the release went through: take the old picture's reference back
        // If the old picture is refused as well, the flag becomes false and no later release is
        // sent for it.
        m_referenceHeld = AddPictureReference(m_record, &restored) != 0;
    }
    return false;
}

int CPictureFigure::SetRecord(DataRecord* record)
{
    const PictureFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    // Working on a copy keeps a number changed during the swap out of the caller's record.
    PictureFigureRecord taken(*source);
    // The swap reads the old number from m_record, so it must come before the record is taken. An
    // unchanged number sends nothing.
    if (taken.m_PictureNumber != m_record.m_PictureNumber && !SwapPictureReference(&taken.m_PictureNumber))
        return 0;
    TakeAndSnap(taken);
    return 1;
}

int CPictureFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    PictureFigureRecord copy(m_record);
    LPARAM view = reinterpret_cast<LPARAM>(options);
    int result = 0;
    // The two exchange messages form a pair around the drawing, with the same options pointer; the
    // second is sent only if the first was accepted.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, view) != 0)
    {
        result = static_cast<int>(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE,
                                             reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&copy)));
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, view);
    }
    // The label does not depend on the picture: it is tried even when drawing failed, and the
    // result speaks for the picture alone.
    DrawPictureName(dc, *options);
    return result;
}

void CPictureFigure::DrawPictureName(CDC* dc, const EditorViewOptions& options)
{
    int32_t number = m_record.m_PictureNumber;
    CString name;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&number),
               reinterpret_cast<LPARAM>(&name));
    if (options.m_ViewKind != 0 || options.m_ShowNames != 1)
        return;
    CString face = kLabelFontKey;
    // The string goes in holding the key and is used as the face name afterwards; a 0 answer puts
    // the fallback in its place.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_CHECK_FACE, 0, reinterpret_cast<LPARAM>(&face)) == 0)
        face = kLabelFallbackFace;
    CFont font;
    // CreatePointFont counts in tenths of a point: zoom 1 gives 100, a 10-point font, and zoom 0.5
    // gives 5 points.
    font.CreatePointFont(static_cast<int>(options.m_Zoom * 100), face, dc);
    CPen dotted;
    dotted.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    // RestoreDC deselects the font and the pen in one step, before their local objects are
    // destroyed.
    int saved = dc->SaveDC();
    dc->SelectStockObject(WHITE_BRUSH);
    dc->SelectObject(&dotted);
    if (font.GetSafeHandle() != nullptr)
        dc->SelectObject(&font);
    dc->SetBkColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    dc->SetTextColor(0xFFFFFF);
    RECT box;
    GetNormalizedRect(m_record, &box);
    // Starts as an empty rectangle; DT_CALCRECT stretches it to the text without drawing, and the
    // second call draws.
    RECT label = {box.left + 2, box.top, box.left + 2, box.top};
    dc->DrawText(name, name.GetLength(), &label, DT_CALCRECT | DT_NOCLIP);
    dc->DrawText(name, name.GetLength(), &label, DT_NOCLIP);
    dc->RestoreDC(saved);
}

int CPictureFigure::Flip(int, RECT*)
{
    return 0;
}
int CPictureFigure::Rotate(int, RECT*)
{
    return 0;
}

int CPictureFigure::CheckReferences()
{
    return PictureExists(m_record.m_PictureNumber);
}

int CPictureFigure::RegisterReferences()
{
    // A repeated call is not counted twice.
    if (m_referenceHeld || m_record.m_PictureNumber == 0)
        return 1;
    m_referenceHeld = AddPictureReference(m_record, &m_record.m_PictureNumber) != 0;
    return m_referenceHeld ? 1 : 0;
}

int CPictureFigure::ReleaseReferences()
{
    if (!m_referenceHeld)
        return 1; // nothing counted for this figure: releasing would count down another's use
    // Cleared before the release is sent, so a second call sends nothing. The number stays in the
    // record, and RegisterReferences can count it again.
    m_referenceHeld = false;
    return ReleasePictureReference(m_record, m_record.m_PictureNumber);
}

int CPictureFigure::ChoosePicture()
{
    PictureChoice choice;
    choice.m_KindWord = PICTURE_CHOICE_FIGURE;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE,
                   reinterpret_cast<LPARAM>(&choice)) != 1)
        return 0;
    m_record.m_PictureNumber = choice.m_PictureNumber;
    int32_t size[2] = {0, 0};
    // The top-left corner stays: start (10, 10) and size 64 x 48 give the end point (74, 58).
    // Without a size the old box remains.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(m_record.m_PictureNumber),
                   reinterpret_cast<LPARAM>(size)) == 1)
        m_record.m_EndPoint = CPoint(m_record.m_StartPoint.x + size[0], m_record.m_StartPoint.y + size[1]);
    // EditProperties comes here only with number 0, so there is no earlier reference to release. A
    // refusal shows in the flag, not in the result.
    m_referenceHeld = AddPictureReference(m_record, &m_record.m_PictureNumber) != 0;
    return 1;
}

int CPictureFigure::EditProperties()
{
    if (m_record.m_PictureNumber == 0)
        return ChoosePicture();
    PictureFigureRecord edited(m_record);
    PictureFigureRecord untouched(m_record);
    if (RunPropertyDialog(DLG_POSITION_SIZE, edited))
        return SetRecord(&edited);
    if (edited.m_PictureNumber != untouched.m_PictureNumber)
    {
        // the dialog took a reference to the picture it showed: give it back, keep the old one
        ReleasePictureReference(edited, edited.m_PictureNumber);
        AddPictureReference(untouched, &untouched.m_PictureNumber);
    }
    TakeRecord(untouched);
    return 0;
}
