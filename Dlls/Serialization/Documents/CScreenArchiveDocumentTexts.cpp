// A screen's text table: the records of the editor's objects, not filled, each writing its rows from
// the editor record the screen-object library filled; figures first, then parts, numbered from 1 in
// the order the objects stand in the list, a group writing a row where it begins and where it ends.
#include "Documents/CScreenArchiveDocument.h"

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/CFigureGroupFileRecord.h"
#include "Records/CPartGroupFileRecord.h"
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
    csv.WriteTextIdField(TXT_UI_SER_TABLE_SCREEN_NUMBER);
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

BOOL CScreenArchiveDocument::ExportFigureTextRows(int passThrough, CCsvFile& csv, int format, int& row)
{
    CFigureGroupFileRecord groupEnd;
    for (CFileRecord* record : m_figureRecords)
    {
        BOOL written = TRUE;
        if (record == nullptr)
            written = groupEnd.ExportGroupRow(CFigureGroupFileRecord::kEndMarker, csv, row, format);
        else if (IsGroupRecord(*record))
            written = static_cast<CFigureGroupFileRecord*>(record)->ExportGroupRow(CFigureGroupFileRecord::kBeginMarker,
                                                                                  csv, row, format);
        else
            written = ExportRecordRow(*record, EditorRecordOfRow(row), passThrough, csv, format, row);
        if (!written)
            return FALSE;
        ++row;
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::ExportPartTextRows(int passThrough, CCsvFile& csv, int format, int& row)
{
    // A group's end row carries the name of the group it closes.
    std::vector<CPartGroupFileRecord*> openGroups;
    for (CFileRecord* record : m_partRecords)
    {
        BOOL written = TRUE;
        if (record == nullptr)
        {
            if (!openGroups.empty())
            {
                written = openGroups.back()->ExportGroupRow(CPartGroupFileRecord::kEndMarker, csv, row);
                openGroups.pop_back();
            }
        }
        else if (IsGroupRecord(*record))
        {
            openGroups.push_back(static_cast<CPartGroupFileRecord*>(record));
            written = openGroups.back()->ExportGroupRow(CPartGroupFileRecord::kBeginMarker, csv, row);
        }
        else
            written = ExportRecordRow(*record, EditorRecordOfRow(row), passThrough, csv, format, row);
        if (!written)
            return FALSE;
        ++row;
    }
    return TRUE;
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
