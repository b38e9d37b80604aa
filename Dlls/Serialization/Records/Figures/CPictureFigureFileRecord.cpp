/*
 * Moves a placed picture between its archive block, the editor's PictureFigureRecord and a CSV
 * design row. The three forms name the picture differently, by file number, by the editor's number
 * and by name, and messages to the picture manager's slot translate between them. FromEditorObject
 * prepares m_Picture for a storing Serialize, and ToEditorObject uses what a loading Serialize
 * left there. The CSV methods work on the editor's record without touching m_Picture.
 */
#include "Records/Figures/CPictureFigureFileRecord.h"

#include <cstdlib>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

CPictureFigureFileRecord& CPictureFigureFileRecord::AssignPicture(const CPictureFigureFileRecord& other)
{
    AssignFigure(other);
    if (&other != this)
        m_Picture = other.m_Picture;
    return *this;
}

void CPictureFigureFileRecord::Serialize(CArchive& ar)
{
    // The base class's Serialize is not called: the block is the whole record, which is why
    // GetRecordSize counts nothing else.
    if (ar.IsStoring())
    {
        ar.Write(&m_Picture, sizeof m_Picture);
        return;
    }
    // Reading into a local block means an exception thrown during the read leaves m_Picture as it
    // was.
    PictureBlock loaded;
    ar.ReadExact(&loaded, sizeof loaded);
    m_Picture = loaded;
}

void CPictureFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& picture = static_cast<const PictureFigureRecord&>(editorRecord);
    const CPoint topLeft = picture.m_StartPoint, bottomRight = picture.m_EndPoint;
    StoreScaledPair(topLeft.x, topLeft.y, m_Picture.m_Left, m_Picture.m_Top);
    // A rectangle from (10, 20) to (110, 80) is stored as 100 by 60, and ToEditorObject adds that
    // back to reach (110, 80).
    StoreScaledPair(std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y),
                    m_Picture.m_Width, m_Picture.m_Height);
    // The manager answers through the pointer in LPARAM, straight into the 16-bit field of the
    // block.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, static_cast<WPARAM>(picture.m_PictureNumber),
               reinterpret_cast<LPARAM>(&m_Picture.m_PictureNumber));
    // The editor keeps the picture flag in the word after the picture.
    if (picture.m_SecondPictureWord == 1)
        m_Picture.m_Flags |= kFlagBit;
    else
        m_Picture.m_Flags &= static_cast<uint8_t>(~kFlagBit);
}

void CPictureFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& picture = static_cast<PictureFigureRecord&>(editorRecord);
    picture.m_TypeCode = TYPE_PICTURE;
    picture.m_StartPoint = CPoint(m_Picture.m_Left, m_Picture.m_Top);
    picture.m_EndPoint = CPoint(m_Picture.m_Left + m_Picture.m_Width, m_Picture.m_Top + m_Picture.m_Height);
    // The reverse translation: the file number goes in by value, widened with its sign, and the
    // editor's number comes back through the pointer.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER,
               static_cast<WPARAM>(static_cast<int32_t>(m_Picture.m_PictureNumber)),
               reinterpret_cast<LPARAM>(&picture.m_PictureNumber));
    picture.m_SecondPictureWord = (m_Picture.m_Flags & kFlagBit) != 0 ? 1 : 0;
}

BOOL CPictureFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // Sent ahead of the screen test, so the use is recorded for a picture outside the screen too.
    // The reference carries the file number and an empty name.
    registry.ForwardPictureReference({m_Picture.m_PictureNumber, CString()});
    CountIfOutsideScreen(registry, m_Picture.m_Left + m_Picture.m_Width,
                         m_Picture.m_Top + m_Picture.m_Height);
    return TRUE;
}

BOOL CPictureFigureFileRecord::WriteCsvPosition(const FigureRecord& editorRecord, CCsvFile& csv)
{
    const CPoint topLeft = editorRecord.m_StartPoint, bottomRight = editorRecord.m_EndPoint;
    return csv.WriteLabeledLong(TXT_UI_SER_LABEL_POSITION, topLeft.x) && csv.WriteLong(topLeft.y) &&
           csv.WriteLabeledInt(TXT_UI_SER_LABEL_SIZE, bottomRight.x - topLeft.x) &&
           csv.WriteInt(bottomRight.y - topLeft.y);
}

// On entry column must already stand on the position label, and on success it is left on the
// height. Entered at 2, it reads the corner at 3 and 4, the size label at 5, and width and height
// at 6 and 7. The caller steps on from there.
BOOL CPictureFigureFileRecord::ReadCsvPosition(FigureRecord& editorRecord, int& column, CCsvFile& csv)
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_POSITION) ||
        !csv.GetFieldLong(++column, left, TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldLong(++column, top, TXT_MSG_SER_UNREADABLE) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_SIZE) ||
        !csv.GetFieldInt(++column, width, TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldInt(++column, height, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The screen test runs on a separate record, so editorRecord gets its new points only when
    // they pass.
    FigureRecord checked;
    checked.m_TypeCode = TYPE_PICTURE;
    checked.m_OwnerKey = editorRecord.m_OwnerKey;
    checked.m_StartPoint = CPoint(left, top);
    checked.m_EndPoint = CPoint(left + width, top + height);
    if (!IsInsideScreen(checked))
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_POSITION);
        return FALSE;
    }
    editorRecord.m_StartPoint = checked.m_StartPoint;
    editorRecord.m_EndPoint = checked.m_EndPoint;
    return TRUE;
}

BOOL CPictureFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& picture = *static_cast<PictureFigureRecord*>(editorRecord);
    CString name;
    // Unlike the two number translations, this message takes the address of the picture number in
    // WPARAM, not the number itself.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&picture.m_PictureNumber),
               reinterpret_cast<LPARAM>(&name));
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(picture, csv) &&
           WriteCsvPosition(picture, csv) && csv.WriteLabeledText(TXT_UI_SER_LABEL_PICTURE_NAME, name) &&
           EndCsvRow(csv);
}

BOOL CPictureFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& picture = *static_cast<PictureFigureRecord*>(editorRecord);
    // The copy also carries over what the row has no column for, such as the picture flag in
    // m_SecondPictureWord.
    PictureFigureRecord read(picture);
    int column = 1;
    CString name;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_PICTURE_NAME) ||
        !csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A result of 0 means the name is unknown. A found number goes into the copy, so a fault at
    // the row's end still leaves the caller's picture unchanged.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME,
                   reinterpret_cast<WPARAM>(static_cast<LPCSTR>(name)),
                   reinterpret_cast<LPARAM>(&read.m_PictureNumber)) == 0)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_PICTURE_NAME);
        return FALSE;
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    picture.CopyFrom(read);
    return TRUE;
}
