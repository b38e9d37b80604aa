// The trend chart's row of the texts sheet: whether its scale texts are registered texts, then, for each
// scale group that shows a text, the text's font, the text (in its font's code page) or its number, and
// its colour.
#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace
{
struct GroupLabels
{
    UINT font;
    UINT text;
    UINT colour;
};
const GroupLabels kLabels[2] = {
    {TXT_UI_SER_LABEL_SCALE1_FONT, TXT_UI_SER_LABEL_SCALE1_TEXT, TXT_UI_SER_LABEL_SCALE1_COLOUR},
    {TXT_UI_SER_LABEL_SCALE2_FONT, TXT_UI_SER_LABEL_SCALE2_TEXT, TXT_UI_SER_LABEL_SCALE2_COLOUR}};

DataLimitBlock& ScaleOf(TrendChartRecord& chart, int group)
{
    return group == 0 ? chart.m_LimitA : chart.m_LimitB;
}

uint32_t& RegisteredTexts(TrendChartRecord& chart)
{
    return chart.PartsRecord::m_TextSource;
}

int16_t FontCodePage(uint32_t fontNumber)
{
    int32_t codePage = static_cast<int32_t>(GetACP());
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(fontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return static_cast<int16_t>(codePage);
}

BOOL Refuse(CCsvFile& csv, int column, int messageId)
{
    csv.AddError(csv.GetLineIndex(), column, messageId);
    return FALSE;
}
} // namespace

BOOL CTrendChartFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    const bool registered = RegisteredTexts(chart) == 1;
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(chart, csv) ||
        !csv.WriteLabeledText(TXT_UI_SER_LABEL_TEXT_SOURCE,
                              GetTwoStateText(static_cast<int>(RegisteredTexts(chart)))))
        return FALSE;
    for (int group = 0; group < 2; ++group)
    {
        DataLimitBlock& scale = ScaleOf(chart, group);
        if (scale.LabelFlag() != 1)
            continue;
        const GroupLabels& labels = kLabels[group];
        if (!csv.WriteLabeledText(labels.font,
                                  registered ? CString()
                                             : GetListedCodeText(static_cast<int>(scale.LabelFontIndex()))))
            return FALSE;
        BOOL written = TRUE;
        if (registered)
            written = WriteCsvNumber(csv, scale.LabelMessageNumber(), labels.text);
        else
        {
            written = csv.WriteTextIdField(labels.text);
            csv.SetCodePage(FontCodePage(scale.LabelFontIndex()));
            written = written && csv.WriteField(scale.LabelText());
            csv.UseSystemCodePage();
        }
        if (!written || !WriteCsvColour(csv, ColourNumberOf(scale.LabelColour()), labels.colour))
            return FALSE;
    }
    return EndCsvRow(csv);
}

BOOL CTrendChartFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& target = *static_cast<TrendChartRecord*>(editorRecord);
    TrendChartRecord chart(target);
    int column = 1;
    CString field;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(chart, column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_TEXT_SOURCE) ||
        !csv.GetFieldText(++column, field, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int registered = ParseTwoStateText(field);
    if (registered == -1)
        return Refuse(csv, column, TXT_MSG_SER_TEXT_SOURCE);
    RegisteredTexts(chart) = static_cast<uint32_t>(registered);
    for (int group = 0; group < 2; ++group)
    {
        DataLimitBlock& scale = ScaleOf(chart, group);
        if (scale.LabelFlag() != 1)
            continue;
        const GroupLabels& labels = kLabels[group];
        if (!CheckCsvLabel(csv, ++column, labels.font) ||
            !csv.GetFieldText(++column, field, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (registered == 1 && !field.IsEmpty())
            return Refuse(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
        if (registered != 1)
        {
            const int fontNumber = FindListedCodeText(field);
            if (fontNumber == -1)
                return Refuse(csv, column, TXT_MSG_SER_FONT_LIST);
            scale.LabelFontIndex() = static_cast<uint32_t>(fontNumber);
        }
        if (!CheckCsvLabel(csv, ++column, labels.text))
            return FALSE;
        if (registered == 1)
        {
            if (!ReadCsvNumber(csv, scale.LabelMessageNumber(), ++column))
                return FALSE;
        }
        else
        {
            CString text;
            if (!ReadCsvText(csv, text, ++column))
                return FALSE;
            scale.LabelText() = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
        int colour = 0;
        if (!ReadCsvColour(csv, colour, ++column, labels.colour))
            return FALSE;
        scale.LabelColour() = ColourValueOf(colour, scale.LabelColour());
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    target = chart;
    return TRUE;
}
