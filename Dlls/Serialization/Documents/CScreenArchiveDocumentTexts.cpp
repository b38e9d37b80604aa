// A screen's text table: the records of the editor's objects, not filled, each writing its rows from
// the editor record the screen-object library filled; figures first, then parts, numbered from 1 in
// the order the objects stand in the list, a group writing a row where it begins and where it ends.
#include "Documents/CScreenArchiveDocument.h"

#include "CCsvFile.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
// The column titles of each table format, one row per line.
const std::vector<std::vector<UINT>> kConditionTitles = {
    {TXT_UI_SER_LABEL_CONDITION_TYPE, TXT_UI_SER_HEADING_CONDITION_1, TXT_UI_SER_HEADING_CONDITION_2,
     TXT_UI_SER_HEADING_CONDITION_3, TXT_UI_SER_HEADING_CONDITION_4, TXT_UI_SER_HEADING_CONDITION_5,
     TXT_UI_SER_HEADING_CONDITION_6, TXT_UI_SER_HEADING_CONDITION_7, TXT_UI_SER_HEADING_CONDITION_8}};
const std::vector<std::vector<UINT>> kTextTitles = {
    {TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN, TXT_UI_SER_HEADING_TEXT_TITLE, TXT_UI_SER_HEADING_MESSAGE_TITLE},
    {TXT_UI_SER_LABEL_FONT_LIST_READ, TXT_UI_SER_HEADING_FONT_KIND_1, TXT_UI_SER_HEADING_FONT_KIND_2,
     TXT_UI_SER_HEADING_FONT_KIND_3, TXT_UI_SER_HEADING_FONT_KIND_4, TXT_UI_SER_HEADING_FONT_KIND_5,
     TXT_UI_SER_HEADING_FONT_KIND_6, TXT_UI_SER_HEADING_FONT_KIND_7, TXT_UI_SER_HEADING_FONT_KIND_8,
     TXT_UI_SER_HEADING_FONT_KIND_9}};
const std::vector<std::vector<UINT>> kDesignTitles = {
    {TXT_UI_SER_LABEL_DESIGN, TXT_UI_SER_HEADING_FIGURE_DESIGN, TXT_UI_SER_HEADING_PART_DESIGN},
    {TXT_UI_SER_LABEL_LINE_WIDTH, TXT_UI_SER_HEADING_LINE_WIDTH_1, TXT_UI_SER_HEADING_LINE_WIDTH_2,
     TXT_UI_SER_HEADING_LINE_WIDTH_3, TXT_UI_SER_HEADING_LINE_WIDTH_4},
    {TXT_UI_SER_LABEL_LINE_STYLE, TXT_UI_SER_HEADING_LINE_STYLE_0, TXT_UI_SER_HEADING_LINE_STYLE_1,
     TXT_UI_SER_HEADING_LINE_STYLE_2, TXT_UI_SER_HEADING_LINE_STYLE_3, TXT_UI_SER_HEADING_LINE_STYLE_4,
     TXT_UI_SER_HEADING_LINE_STYLE_5},
    {TXT_UI_SER_LABEL_FIGURE_PATTERN, TXT_UI_SER_HEADING_PATTERN_1, TXT_UI_SER_HEADING_PATTERN_2,
     TXT_UI_SER_HEADING_PATTERN_3, TXT_UI_SER_HEADING_PATTERN_4, TXT_UI_SER_HEADING_PATTERN_5,
     TXT_UI_SER_HEADING_PATTERN_6, TXT_UI_SER_HEADING_PATTERN_7, TXT_UI_SER_HEADING_PATTERN_8,
     TXT_UI_SER_HEADING_PATTERN_9, TXT_UI_SER_HEADING_PATTERN_10, TXT_UI_SER_HEADING_PATTERN_11}};

const std::vector<std::vector<UINT>>* TitlesOf(int format)
{
    switch (format)
    {
    case CScreenArchiveDocument::kConditionTable:
        return &kConditionTitles;
    case CScreenArchiveDocument::kTextTable:
        return &kTextTitles;
    case CScreenArchiveDocument::kDesignTable:
        return &kDesignTitles;
    default:
        return nullptr;
    }
}

BOOL ImportRecordRow(CFileRecord& record, ScreenObjectRecord* editorRecord, int context, CCsvFile& csv,
                     int format, int row)
{
    switch (format)
    {
    case CScreenArchiveDocument::kConditionTable:
        return record.ImportCsvGeneral(editorRecord, context, csv, row);
    case CScreenArchiveDocument::kTextTable:
        return record.ImportCsvTexts(editorRecord, context, csv, row);
    case CScreenArchiveDocument::kDesignTable:
        return record.ImportCsvDesign(editorRecord, context, csv, row);
    default:
        return FALSE;
    }
}

BOOL ExportRecordRow(CFileRecord& record, ScreenObjectRecord* editorRecord, int passThrough, CCsvFile& csv,
                     int format, int row)
{
    switch (format)
    {
    case CScreenArchiveDocument::kConditionTable:
        return record.ExportCsvGeneral(editorRecord, passThrough, csv, row);
    case CScreenArchiveDocument::kTextTable:
        return record.ExportCsvTexts(editorRecord, passThrough, csv, row);
    case CScreenArchiveDocument::kDesignTable:
        return record.ExportCsvDesign(editorRecord, passThrough, csv, row);
    default:
        return FALSE;
    }
}
} // namespace

BOOL CScreenArchiveDocument::PrepareTextExport(ScreenFileRequest* request)
{
    const LRESULT answer = CollectObjects(request);
    if (answer != 1)
        return static_cast<BOOL>(answer);
    FilterObjectList();
    // Without a record for every object the rows would be numbered out of place.
    if (!CreateRecords())
    {
        DeleteRecords();
        return FALSE;
    }
    return TRUE;
}

void CScreenArchiveDocument::WriteFirstRowStart(CCsvFile& csv, UINT kindTextId)
{
    csv.WriteTextIdField(TXT_UI_SER_TABLE_SCREEN);
    csv.WriteTextIdField(kindTextId);
    csv.WriteTextIdField(TXT_UI_SER_LABEL_SCREEN_NUMBER);
    csv.WriteInt(m_request->m_ScreenNumber);
}

BOOL CScreenArchiveDocument::WriteColumnTitleRows(CCsvFile& csv, int format)
{
    const std::vector<std::vector<UINT>>* titles = TitlesOf(format);
    if (titles == nullptr)
        return FALSE;
    for (const std::vector<UINT>& line : *titles)
    {
        for (UINT textId : line)
            csv.WriteTextIdField(textId);
        csv.WriteLineEnd();
    }
    return csv.WriteLineEnd(); // and one empty row
}

BOOL CScreenArchiveDocument::WalkTextRows(const std::vector<CFileRecord*>& layer, bool partLayer, int& row,
                                          const TextRowStep& step)
{
    // A group's end row is written by a blank figure group, or in the part layer by the group it closes
    // so that it carries its name.
    CFigureGroupFileRecord figureGroupEnd;
    std::vector<CFileRecord*> openGroups;
    for (CFileRecord* record : layer)
    {
        CFileRecord* target = record;
        int marker = kObjectRow;
        if (record == nullptr)
        {
            marker = kGroupEndRow;
            target = &figureGroupEnd;
            if (partLayer)
            {
                target = openGroups.empty() ? nullptr : openGroups.back();
                if (!openGroups.empty())
                    openGroups.pop_back();
            }
        }
        else if (IsGroupRecord(*record))
        {
            marker = kGroupBeginRow;
            if (partLayer)
                openGroups.push_back(record);
        }
        if (target != nullptr && !step(*target, marker, row))
            return FALSE;
        ++row;
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::ExportFigureTextRows(int passThrough, CCsvFile& csv, int format, int& row)
{
    return WalkTextRows(m_figureRecords, false, row, ExportStep(passThrough, csv, format));
}

BOOL CScreenArchiveDocument::ExportPartTextRows(int passThrough, CCsvFile& csv, int format, int& row)
{
    return WalkTextRows(m_partRecords, true, row, ExportStep(passThrough, csv, format));
}

BOOL CScreenArchiveDocument::ImportFigureTextRows(int context, CCsvFile& csv, int format, int& row)
{
    return WalkTextRows(m_figureRecords, false, row, ImportStep(context, csv, format));
}

BOOL CScreenArchiveDocument::ImportPartTextRows(int context, CCsvFile& csv, int format, int& row)
{
    return WalkTextRows(m_partRecords, true, row, ImportStep(context, csv, format));
}

CScreenArchiveDocument::TextRowStep CScreenArchiveDocument::ExportStep(int passThrough, CCsvFile& csv,
                                                                       int format)
{
    return [this, passThrough, &csv, format](CFileRecord& record, int marker, int row) -> BOOL
    {
        if (marker == kObjectRow)
            return ExportRecordRow(record, EditorRecordOfRow(row), passThrough, csv, format, row);
        if (auto* figureGroup = dynamic_cast<CFigureGroupFileRecord*>(&record))
            return figureGroup->ExportGroupRow(marker, csv, row, format);
        return static_cast<CPartGroupFileRecord&>(record).ExportGroupRow(marker, csv, row);
    };
}

CScreenArchiveDocument::TextRowStep CScreenArchiveDocument::ImportStep(int context, CCsvFile& csv, int format)
{
    return [this, context, &csv, format](CFileRecord& record, int marker, int row) -> BOOL
    {
        if (marker == kObjectRow)
            return ImportRecordRow(record, EditorRecordOfRow(row), context, csv, format, row);
        if (auto* figureGroup = dynamic_cast<CFigureGroupFileRecord*>(&record))
            return figureGroup->ImportGroupRow(marker, csv, row, format);
        return static_cast<CPartGroupFileRecord&>(record).ImportGroupRow(marker, csv, row);
    };
}

ScreenObjectRecord* CScreenArchiveDocument::EditorRecordOfRow(int row) const
{
    if (m_objects == nullptr || row < 1 || row > m_objects->m_Records.GetSize())
        return nullptr;
    return static_cast<ScreenObjectRecord*>(m_objects->m_Records.GetAt(row - 1));
}

BOOL CScreenArchiveDocument::ExportObjectRows(int passThrough, CCsvFile& csv, int format)
{
    int row = 1;
    if (!ExportFigureTextRows(passThrough, csv, format, row))
        return FALSE;
    return ExportPartTextRows(passThrough, csv, format, row);
}

BOOL CScreenArchiveDocument::CheckFirstRowStart(CCsvFile& csv, UINT kindTextId)
{
    return csv.CheckFieldTextId(0, TXT_UI_SER_TABLE_SCREEN, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) &&
           csv.CheckFieldTextId(1, kindTextId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_TABLE_SCREEN_KIND) &&
           csv.CheckFieldTextId(2, TXT_UI_SER_LABEL_SCREEN_NUMBER, TXT_MSG_SER_UNREADABLE,
                                TXT_MSG_SER_LABEL) &&
           csv.CheckFieldInt(3, m_request->m_ScreenNumber, TXT_MSG_SER_UNREADABLE,
                             TXT_MSG_SER_TABLE_SCREEN_NUMBER);
}

BOOL CScreenArchiveDocument::CheckNothingFrom(CCsvFile& csv, int column)
{
    if (!csv.HasDataFromColumn(column))
        return TRUE;
    csv.AddError(csv.GetLineIndex(), csv.FirstDataColumn(column), TXT_MSG_SER_EXTRA_DATA);
    return FALSE;
}

BOOL CScreenArchiveDocument::CheckColumnTitleRows(CCsvFile& csv, int format)
{
    const std::vector<std::vector<UINT>>* titles = TitlesOf(format);
    if (titles == nullptr)
        return FALSE;
    for (const std::vector<UINT>& line : *titles)
    {
        csv.NextLine();
        for (size_t column = 0; column < line.size(); ++column)
            if (!csv.CheckFieldTextId(static_cast<int>(column), line[column], TXT_MSG_SER_UNREADABLE,
                                      TXT_MSG_SER_LABEL))
                return FALSE;
        if (!CheckNothingFrom(csv, static_cast<int>(line.size())))
            return FALSE;
    }
    csv.NextLine();
    CString first;
    if (!csv.GetFieldText(0, first, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (!first.IsEmpty())
    {
        csv.AddError(csv.GetLineIndex(), 0, TXT_MSG_SER_VALUE_NOT_TAKEN);
        return FALSE;
    }
    csv.NextLine();
    return TRUE;
}

BOOL CScreenArchiveDocument::ImportObjectRows(int context, CCsvFile& csv, int format)
{
    int row = 1;
    return ImportFigureTextRows(context, csv, format, row) && ImportPartTextRows(context, csv, format, row);
}

int CScreenArchiveDocument::ApplyImportedRecords()
{
    if (m_objects == nullptr)
        return 0;
    return static_cast<int>(
        Ask(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORDS, 0, reinterpret_cast<LPARAM>(m_objects.get())));
}
