/*
 * Prints a popup screen's report and its summary entry. Both public methods hand the work to the
 * base class with the same title text, and PrintPropertyRows supplies the rows that are particular
 * to popups. Which option rows appear depends on the panel series as well as on the record.
 */
#include "CPopupScreenReportWriter.h"

#include "PanelFontLookup.h"
#include "PrintManagerSeries.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ReportCodeTables.h"

namespace
{
constexpr int kPopupScreenText = 67;
} // namespace

void CPopupScreenReportWriter::Write(ScreenFileRequest* record)
{
    WriteScreen(record, kPopupScreenText);
}

void CPopupScreenReportWriter::WriteSummary(ScreenFileRequest* record)
{
    // The record must not be null, since its name is read here.
    WriteSummaryRows(record, kPopupScreenText, record->ScreenName());
}

void CPopupScreenReportWriter::PrintPropertyRows(ScreenFileRequest& record)
{
    const uint32_t titleFromText = record.TitleFromTextFlag();
    PrintTextIdValue(502, FormatNumber(record.ScreenWidth()), 0);
    PrintTextIdValue(503, FormatNumber(record.ScreenHeight()), 0);
    // The title font by its number, under the name the popup's font list shows for it.
    if (titleFromText == 0)
        PrintTextIdValue(1503, PanelFontLookup::NameOf(record.ScreenFont()), 0);
    PrintFlagRow(10004, titleFromText);
    if (titleFromText == 1)
        PrintTextIdValue(188, FormatNumber(static_cast<int32_t>(record.TitleTextNumber())), 0);
    else
    {
        // The font is held in a local because the face name passed below points into it. Its
        // character set goes along so that the name is shown in the right script.
        const LOGFONTA font = PanelFont(record.ScreenFont());
        PrintTextIdValueInFace(94, record.ScreenName(), font.lfFaceName, 0, font.lfCharSet);
    }
    PrintTextIdValue(505, ColourCodeText(record.BackgroundColour()), 0);
    PrintFlagRow(512, record.TitleBarFlag());
    // The options by the series' page: its title icons, only with a title bar, then the others.
    const PopupOptionRows& options = *Series().popupOptions;
    for (size_t i = 0; i < options.count; ++i)
    {
        const PopupOptionRow& option = options.rows[i];
        // An option marked underTitleBar needs the title bar flag to be 1; the others are printed
        // regardless.
        if (!option.underTitleBar || record.TitleBarFlag() == 1)
            PrintFlagRow(option.labelTextId, record.PopupOptionFlag(option.word));
    }
    PrintTextIdValue(506, TextOfCode(ReportCodeTables::kScreenDisplayMode, record.DisplayMode()), 0);
    // Without active security the row is left out entirely.
    if (IsSecurityActive())
        PrintTextIdValue(12004, SecurityName(record.SecurityNumber()), 0);
}
