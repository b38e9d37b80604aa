/*
 * Supplies the parts of a base screen's report that are its own: the heading text, the property
 * rows and the list of screens shown as windows. Write and WriteSummary hand the record and
 * heading text to the inherited routines, while PrintPropertyRows is the override that fills in
 * the properties and ends with the window list.
 */
#include "CBaseScreenReportWriter.h"

#include "CheckedFormat.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ReportCodeTables.h"

namespace
{
constexpr int kBaseScreenText = 66;
// The screen's choice under a label of its own: the parts print their interlock address under 3127.
constexpr int kChoiceLabel = 29081;
} // namespace

void CBaseScreenReportWriter::Write(ScreenFileRequest* record)
{
    WriteScreen(record, kBaseScreenText);
}

void CBaseScreenReportWriter::WriteSummary(ScreenFileRequest* record)
{
    WriteSummaryRows(record, kBaseScreenText, record->ScreenName());
}

void CBaseScreenReportWriter::PrintPropertyRows(ScreenFileRequest& record)
{
    PrintTextIdValue(502, FormatNumber(record.ScreenWidth()), 0);
    PrintTextIdValue(503, FormatNumber(record.ScreenHeight()), 0);
    PrintTextIdValue(94, record.ScreenName(), 0);
    PrintTextIdValue(505, ColourCodeText(record.BackgroundColour()), 0);
    PrintTextIdValue(506, TextOfCode(ReportCodeTables::kScreenDisplayMode, record.DisplayMode()), 0);
    if (IsSecurityActive())
        PrintTextIdValue(12004, SecurityName(record.SecurityNumber()), 0);
    PrintTextIdValue(kChoiceLabel, TextOfCode(ReportCodeTables::kScreenMode3127, record.Mode3127()), 0);
    PrintShownScreens(record);
}

void CBaseScreenReportWriter::PrintShownScreens(ScreenFileRequest& record)
{
    OwnedPtrArray<SmallFlagsRecord>& shown = record.LinkedScreens();
    // An empty list ends the method here, so the window count row at the end is left out as well.
    if (shown.GetSize() == 0)
        return;
    PrintTextIdLine(517, 0);
    const CString labelFormat = PrintText(518);
    for (int i = 0; i < shown.GetSize(); ++i)
    {
        auto* entry = static_cast<SmallFlagsRecord*>(shown[i]);
        // A null slot is skipped but still counts: with the second of three null, the labels carry
        // 1 and 3.
        if (entry == nullptr)
            continue;
        PrintLabelValue(CheckedFormat::Format(labelFormat, {i + 1}), FormatNumber(entry->ScreenNumber()), 1);
        CString position;
        position.Format("%d, %d", entry->X(), entry->Y());
        PrintTextIdValue(3107, position, 1);
    }
    // Read as signed, 0 prints text 520, 3 prints text 521 followed by 3, and a negative value
    // prints no row.
    const int32_t windows = static_cast<int32_t>(record.WindowCount());
    if (windows == 0)
        PrintTextIdValue(522, PrintText(520), 2);
    else if (windows > 0)
        PrintTextIdValue(522, PrintText(521) + " " + FormatNumber(windows), 2);
}
