// The older series' memory part of the trend chart channels dialog: the memory option, the samples the
// channels' logs keep (the estimate), and the memory allocation's alarm records, LK and LKR it counts
// from, each with a button that runs the memory allocation dialog (code 121), whose notice updates them
// too. The option is the channel record's record-count switch, which the allocation dialog reads alike.
#pragma once
#include <windows.h>

#include <cstdint>

class CWnd;
class LogSettingsTable;
class ProjectSettingsBundle;

class TrendMemoryPanel
{
public:
    // Without the option the samples are those of the whole log memory, at most this many.
    static constexpr int64_t kLogMemoryBytes = 327680;
    static constexpr int64_t kMostSamples = 1024;

    TrendMemoryPanel(CWnd& dialog, LogSettingsTable& record);

    // Shows the panel in place of the samples edit and its button, with the record's alarm records and
    // the project's link areas.
    void Open();
    // The option or one of the three buttons: TRUE when it was one.
    BOOL OnCommand(int id);
    // The allocation dialog's notice: its numbers.
    void TakeAllocation(const ProjectSettingsBundle& bundle);
    // After a change of the channels.
    void ShowEstimate();

    // The samples of the channels in use: with the option, those the free bytes of the allocation hold
    // (the allocation dialog's own count), else those of the whole log memory up to 1024; -1 (shown
    // empty) while no channel in use takes words.
    static int64_t Estimate(const LogSettingsTable& channels, bool option, int32_t records, int32_t lk,
                            int32_t lkr);

private:
    bool OptionChecked() const;
    void OnOption();
    void ShowNumbers();
    void RunAllocation();

    CWnd& m_dialog;
    LogSettingsTable& m_record;
    int32_t m_records = 0;
    int32_t m_lk = 0;
    int32_t m_lkr = 0;
};
