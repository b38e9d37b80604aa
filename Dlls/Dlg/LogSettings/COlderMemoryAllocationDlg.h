// The older series' division of the panel's data memory (dialog code 121): the alarm records and the
// link areas "LK" (bits) and "LKR" (words) within 9280 words, and what stays free, in bytes or in
// records of the logs in use. OK checks the three numbers, the capacity and the device manager's use of
// the link areas, writes them and hands the record to the project manager, the device manager and,
// through the loader, to the notification windows; a refusal on the way keeps the dialog open.
// It runs on the Seva dialog's template, whose controls of the operation log, the samples and the bar it
// hides.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "Records/Project/ProjectSettingsBundle.h"

class COlderMemoryAllocationDlg : public CBaseDlg
{
public:
    // 2 x the words in use must stay below this.
    static constexpr int32_t kCapacityBytes = 18562;

    enum Field
    {
        ALARM_RECORDS,
        LK_AREA,
        LKR_AREA,
        FIELD_COUNT
    };

    explicit COlderMemoryAllocationDlg(ProjectSettingsBundle* bundle, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Whether the numbers fit: 2 x ((LK + 15) / 16 + 8 x records + LKR) below 18562.
    static bool Fits(int32_t records, int32_t lk, int32_t lkr);
    // The free amount's text: empty while no log entry is in use (or their sizes add to 0 or less),
    // else the free bytes (LogMemoryRules), or the samples of the logs in use they hold where the
    // record counts them so.
    static CString FreeText(const ProjectSettingsBundle& bundle, int32_t records, int32_t lk, int32_t lkr);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnDefaults();
    DECLARE_MESSAGE_MAP()

private:
    int32_t Number(int field) const;
    void ShowNumber(int field, int32_t value);
    void ShowFree();
    void Stepped(int field, int delta);
    bool InRange(int field);
    bool Refuse(int field, const CString& message);
    // The alarm records into both of the record's counts, the link areas' sizes.
    void Store(int32_t records, int32_t lk, int32_t lkr);

    ProjectSettingsBundle* m_bundle;
};
