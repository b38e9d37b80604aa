// The sections of one print job, run on the current device of the PrintContext: for every copy the
// sections whose switch is on, in their fixed order; per screen the record from the project manager,
// its objects loaded into the core's preview cache for the writer and released afterwards.
#pragma once

#include <deque>
#include <memory>

#include "CDWordArray.h"
#include "CReportWriter.h"
#include "Records/Screens/ScreenListRecord.h"

class CScreenReportSection;
class PrintSettings;
struct PrintManagerSeries;
class ScreenFileRequest;

class CPrintJob : public CReportWriter
{
public:
    CPrintJob(PrintSettings& settings, const PrintManagerSeries& series);

    // Every copy, with a new page between two copies.
    void PrintCopies();
    // The writer of a screen kind, or null for a kind without one.
    static std::unique_ptr<CScreenReportSection> CreateScreenWriter(int32_t screenKind, PrintSettings* settings,
                                                                    const PrintManagerSeries& series);

private:
    void PrintCopy();
    void PrintProjectInformation();
    void PrintScreenSummaries();
    void PrintChosenScreens();
    void PrintAllScreens();
    void PrintDevices();
    void PrintPictures();
    void PrintLibraryScreens();
    void PrintMessages();
    void PrintScripts();
    void PrintUserCommunication();
    // One screen with its loaded objects; nothing for a screen the project no longer has.
    void PrintScreen(const ScreenViewInfo& entry);
    void PrintSectionHeading(int textId);
    // The record of a listed screen; false for a null entry or a screen the project manager does not give.
    static bool FetchScreen(const ScreenViewInfo* entry, ScreenFileRequest& record);
    static void FindShownScreens(ScreenFileRequest& record);
    static const ScreenViewInfo* EntryAt(ScreenListRecord& list, bool chosen, int index);
    // Points the list's entries at copies of their own, which live as long as the job.
    void KeepEntries(ScreenListRecord& list);
    void KeepEntries(CDWordArray& entries);

    PrintSettings& m_settings;
    const PrintManagerSeries& m_series;
    std::deque<ScreenViewInfo> m_keptEntries;
};
