/*
 * Gives the file records their neutral default behaviour and the shared helpers that write and
 * read CSV fields. Writers and readers mirror each other: a caption, where there is one, comes
 * before its values, and a reader moves the caller's column along as it goes. Failures come back
 * as FALSE, and values are checked before they reach the caller's variables. Rectangles read from
 * CSV are tested against the owning screen's size, which the project manager supplies and a memo
 * can hold for repeated lookups.
 */
#include "Records/PartBases/CFileRecord.h"

#include <cstring>

#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/PartBases/ScreenSizeMemo.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "FormatProfile.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kDefaultScreenWidth = 800;
constexpr int32_t kDefaultScreenHeight = 600;
constexpr int32_t kStraightLineTypeCode = 0;
} // namespace

const FormatProfile& CFileRecord::Profile() const
{
    // A record without a profile of its own works with the current format, so callers need no null
    // check.
    return m_Profile != nullptr ? *m_Profile : kSevaCurrentProfile;
}

const SerializerSeries& CFileRecord::Series() const
{
    return *Profile().series;
}

bool CFileRecord::TakesLaterFreshDefaults() const
{
    constexpr int32_t kFirstLaterFormat = 450;
    // Format 450 itself counts as later: 449 gives false, 450 gives true.
    return Profile().versionNumber >= kFirstLaterFormat;
}

CFileRecord& CFileRecord::Assign(const CFileRecord&)
{
    // Nothing is copied at this level, so the target keeps its own profile.
    return *this;
}

void CFileRecord::GetAnchorPair(int32_t pair[2]) const
{
    // -1 in both places stands for no anchor pair; kinds that have one override this.
    pair[0] = -1;
    pair[1] = -1;
}

BOOL CFileRecord::AddCrossReferences(int, CCrossRefRegistry&)
{
    return TRUE;
}

BOOL CFileRecord::ExportCsvGeneral(ScreenObjectRecord*, int, CCsvFile&, int)
{
    // TRUE with no field written: a kind without this section counts as success, not as a failed
    // export. The other CSV defaults below follow the same rule.
    return TRUE;
}

BOOL CFileRecord::ExportCsvTexts(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ExportCsvDesign(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ImportCsvGeneral(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ImportCsvTexts(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ImportCsvDesign(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ExportCsvSubOperation(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

BOOL CFileRecord::ImportCsvSubOperation(ScreenObjectRecord*, int, CCsvFile&, int)
{
    return TRUE;
}

void CFileRecord::ToEditorSubOperation(ScreenObjectRecord&) {}

void CFileRecord::CopyCommentFrom(const ScreenObjectRecord&) {}

void CFileRecord::CopyCommentTo(ScreenObjectRecord&) const {}

UINT CFileRecord::GetKindTextId() const
{
    return 0;
}

// Writers ------------------------------------------------------------------------------------------

BOOL CFileRecord::WriteCsvRowNumber(CCsvFile& csv, int row)
{
    const int32_t number = row;
    return csv.WriteInt(number);
}

BOOL CFileRecord::EndCsvRow(CCsvFile& csv)
{
    return csv.WriteLineEnd();
}

BOOL CFileRecord::WriteCsvPosition(const FigureRecord& editorRecord, CCsvFile& csv)
{
    const int32_t left = editorRecord.m_StartPoint.x;
    const int32_t top = editorRecord.m_StartPoint.y;
    // Both corners belong to the rectangle, hence the plus one: left 10 and right 109 give width
    // 100. ReadCsvPosition takes the one off again.
    const int32_t width = editorRecord.m_EndPoint.x - left + 1;
    const int32_t height = editorRecord.m_EndPoint.y - top + 1;
    // The chain stops at the first failed write, so a FALSE can leave the row partly written.
    return csv.WriteLabeledLong(TXT_UI_SER_LABEL_POSITION, left) && csv.WriteLong(top) &&
           csv.WriteLabeledInt(TXT_UI_SER_LABEL_SIZE, width) && csv.WriteInt(height);
}

BOOL CFileRecord::WriteCsvColour(CCsvFile& csv, int colourNumber, UINT labelId)
{
    // Kept alive until the write is done, since the text returned may lie in this buffer.
    CString spare;
    return csv.WriteLabeledText(labelId, AmbrelTextIn(colourNumber, spare));
}

BOOL CFileRecord::WriteCsvColour20099(CCsvFile& csv, int colourNumber)
{
    return WriteCsvColour(csv, colourNumber, TXT_UI_SER_LABEL_COLOUR);
}

BOOL CFileRecord::WriteCsvColour20136(CCsvFile& csv, int colourNumber)
{
    return WriteCsvColour(csv, colourNumber, TXT_UI_SER_LABEL_SECOND_COLOUR);
}

BOOL CFileRecord::WriteCsvNumber(CCsvFile& csv, uint32_t value, UINT labelId)
{
    return csv.WriteLabeledULong(labelId, value);
}

BOOL CFileRecord::WriteCsvText(CCsvFile& csv, LPCSTR text, UINT labelId)
{
    return csv.WriteLabeledText(labelId, text);
}

BOOL CFileRecord::WriteCsvFont(CCsvFile& csv, const LOGFONTA& font, BOOL withoutLabels)
{
    // Without labels the font takes two fields instead of four; ReadCsvFont has to be given the
    // same flag to find them.
    if (!withoutLabels && !csv.WriteTextIdField(TXT_UI_SER_LABEL_FONT_FACE))
        return FALSE;
    if (!csv.WriteField(font.lfFaceName))
        return FALSE;
    if (!withoutLabels && !csv.WriteTextIdField(TXT_UI_SER_LABEL_CHARSET))
        return FALSE;
    return csv.WriteField(GetCharsetText(font.lfCharSet));
}

// Readers ------------------------------------------------------------------------------------------

BOOL CFileRecord::CheckCsvLabel(CCsvFile& csv, int column, UINT labelId)
{
    return csv.CheckFieldTextId(column, labelId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL);
}

BOOL CFileRecord::CheckCsvRowNumber(CCsvFile& csv, int row)
{
    return csv.CheckFieldInt(0, row, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_ROW_NUMBER);
}

BOOL CFileRecord::EndCsvRowCheck(CCsvFile& csv, int nextColumn, BOOL check)
{
    // nextColumn is the first column that should be empty. When surplus data is found the reader
    // stays on this line; otherwise it moves to the next one.
    if (check && csv.HasDataFromColumn(nextColumn))
    {
        csv.AddError(csv.GetLineIndex(), csv.FirstDataColumn(nextColumn), TXT_MSG_SER_EXTRA_DATA);
        return FALSE;
    }
    csv.NextLine();
    return TRUE;
}

BOOL CFileRecord::ReadCsvPosition(FigureRecord& editorRecord, int& column, CCsvFile& csv)
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    // The operands run left to right, so each step of column is settled before the next read.
    // Starting at 2, the captions are at 2 and 5, the values at 3, 4, 6 and 7, and column ends on
    // 7, the last field read, not the one after it.
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_POSITION) ||
        !csv.GetFieldLong(++column, left, TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldLong(++column, top, TXT_MSG_SER_UNREADABLE) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_SIZE) ||
        !csv.GetFieldInt(++column, width, TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldInt(++column, height, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Checked on a copy, so a refused rectangle leaves the caller's record as it was.
    FigureRecord checked;
    // IsInsideScreen needs both: the owner key selects the screen size, and the type code decides
    // whether the corners must be in order.
    checked.m_TypeCode = editorRecord.m_TypeCode;
    checked.m_OwnerKey = editorRecord.m_OwnerKey;
    checked.m_StartPoint = CPoint(left, top);
    // A width of 0 puts the right edge one before the left, which the check refuses for everything
    // but a straight line.
    checked.m_EndPoint = CPoint(left + width - 1, top + height - 1);
    if (!IsInsideScreen(checked))
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_POSITION);
        return FALSE;
    }
    editorRecord.m_StartPoint = checked.m_StartPoint;
    editorRecord.m_EndPoint = checked.m_EndPoint;
    return TRUE;
}

BOOL CFileRecord::ReadCsvColour(CCsvFile& csv, int& colourNumber, int& column, UINT labelId)
{
    CString text;
    if (!CheckCsvLabel(csv, column, labelId) || !csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int number = FindAmbrelTextNumber(text);
    // An unknown colour name is reported at its own column and leaves colourNumber unchanged.
    if (number == -1)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_COLOUR);
        return FALSE;
    }
    colourNumber = number;
    return TRUE;
}

BOOL CFileRecord::ReadCsvColour20099(CCsvFile& csv, int& colourNumber, int& column)
{
    return ReadCsvColour(csv, colourNumber, column, TXT_UI_SER_LABEL_COLOUR);
}

BOOL CFileRecord::ReadCsvColour20136(CCsvFile& csv, int& colourNumber, int& column)
{
    return ReadCsvColour(csv, colourNumber, column, TXT_UI_SER_LABEL_SECOND_COLOUR);
}

BOOL CFileRecord::ReadCsvNumber(CCsvFile& csv, uint32_t& value, int& column)
{
    uint32_t number = 0;
    // Unlike the colour reader, this one checks no caption and leaves column where it is; the
    // caller steps over the label that WriteCsvNumber puts in front.
    if (!csv.GetFieldULong(column, number, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (number < kCsvNumberMinimum || number > kCsvNumberMaximum)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_NUMBER_RANGE);
        return FALSE;
    }
    value = number;
    return TRUE;
}

BOOL CFileRecord::ReadCsvText(CCsvFile& csv, CString& text, int& column)
{
    CString field;
    if (!csv.GetFieldText(column, field, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A text of exactly kCsvTextMaximum is still accepted; a longer one is refused, not cut.
    if (field.GetLength() > kCsvTextMaximum)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_TEXT_LENGTH);
        return FALSE;
    }
    text = field;
    return TRUE;
}

BOOL CFileRecord::ReadCsvFont(CCsvFile& csv, LOGFONTA& font, int& column, BOOL withoutLabels)
{
    CString face;
    CString charset;
    // The postfix step checks the caption at the old column and leaves column on the face name.
    // Starting at 4, the face is at 5 and the charset at 7; without labels they are at 4 and 5.
    if (!withoutLabels && !CheckCsvLabel(csv, column++, TXT_UI_SER_LABEL_FONT_FACE))
        return FALSE;
    if (!csv.GetFieldText(column, face, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (!withoutLabels && !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_CHARSET))
        return FALSE;
    if (!csv.GetFieldText(++column, charset, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The font is changed only after both fields were read. The copy is bounded by the array's
    // size, terminator included.
    lstrcpynA(font.lfFaceName, face.Left(kFaceNameMaximum), sizeof font.lfFaceName);
    font.lfCharSet = FindCharsetCode(charset);
    return TRUE;
}

bool CFileRecord::CheckTagRefLimits(const std::array<int32_t, 2>& pair, ObjectListsRecord& summary)
{
    // Values equal to the limits pass. The casts keep the comparison signed, so a pair of -1
    // passes too instead of turning into a huge unsigned number.
    if (pair[0] <= static_cast<int32_t>(summary.ScreenWidth()) &&
        pair[1] <= static_cast<int32_t>(summary.ScreenHeight()))
        return true;
    ++summary.OutsideCount();
    return false;
}

namespace
{
std::array<int32_t, 2> AskScreenSize(uint32_t ownerKey)
{
    // Zeros remain if the message is not answered, and IsInsideScreen takes them as size unknown.
    std::array<int32_t, 2> size = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, ownerKey,
               reinterpret_cast<LPARAM>(size.data()));
    return size;
}

std::array<int32_t, 2> ScreenSizeOf(uint32_t ownerKey)
{
    // While a memo is current, each owner is asked for once and later checks reuse the answer,
    // even an answer of zero. Without one, every check sends the message.
    ScreenSizeMemo* memo = ScreenSizeMemo::Current();
    if (memo == nullptr)
        return AskScreenSize(ownerKey);
    const auto known = memo->m_sizes.find(ownerKey);
    return known != memo->m_sizes.end() ? known->second : (memo->m_sizes[ownerKey] = AskScreenSize(ownerKey));
}
} // namespace

BOOL CFileRecord::IsInsideScreen(const FigureRecord& editorRecord)
{
    const std::array<int32_t, 2> size = ScreenSizeOf(editorRecord.m_OwnerKey);
    // Both sides fall back together: a reported 640 by 0 is treated as 800 by 600, not 640 by 600.
    const int32_t width = size[0] != 0 && size[1] != 0 ? size[0] : kDefaultScreenWidth;
    const int32_t height = size[0] != 0 && size[1] != 0 ? size[1] : kDefaultScreenHeight;
    const int32_t left = editorRecord.m_StartPoint.x, top = editorRecord.m_StartPoint.y;
    const int32_t right = editorRecord.m_EndPoint.x, bottom = editorRecord.m_EndPoint.y;
    if (left < 0 || left > width - 1 || top < 0 || top > height - 1)
        return FALSE;
    // The start point must lie on a pixel, 0 to 799 for a width of 800. The end point may reach
    // 800 unless the format's switch holds it to 799 as well.
    const int32_t farEdge = Profile().switches.tableRectangleWithinLastPixel ? 1 : 0;
    const bool endsOnScreen =
        right >= 0 && right <= width - farEdge && bottom >= 0 && bottom <= height - farEdge;
    // A straight line may run leftwards or upwards, so its end point may come before its start;
    // other figures need ordered corners.
    if (editorRecord.m_TypeCode == kStraightLineTypeCode)
        return endsOnScreen;
    return endsOnScreen && right >= left && bottom >= top;
}
