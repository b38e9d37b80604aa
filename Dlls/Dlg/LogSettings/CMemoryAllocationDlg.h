// The division of the panel's 235520-byte log memory among the alarm log, the operation log, the
// logging channels' samples and the link areas "LKR" and "LK" (dialog code 121), by edit, spin and
// the partition bar; no change may leave less than 0 bytes free. OK writes the bundle and hands it to
// the project manager, the device manager and, through the loader, to the notification windows.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CPartitionBar.h"
#include "Records/Project/ProjectSettingsBundle.h"

class CMemoryAllocationDlg : public CBaseDlg
{
public:
    static constexpr int32_t kLogMemory = 235520;
    // The memory less the smallest link areas (128 + 2048 bytes): what the samples may have at most.
    static constexpr int32_t kSampleMemory = 233344;
    static constexpr int32_t kSamplesAtMost = 29165;

    // The five users of the memory, in the order of the bar's segments.
    enum Field
    {
        ALARM_LOG,
        OPERATION_LOG,
        SAMPLES,
        LKR_AREA,
        LK_AREA,
        FIELD_COUNT
    };

    explicit CMemoryAllocationDlg(ProjectSettingsBundle* bundle, CWnd* pParentWnd = nullptr);
    ~CMemoryAllocationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // One sample's bytes: 6 per channel that is on and 2 per logged word; 0 with no channel on. A
    // channel count past the list counts the channels the list holds.
    static int32_t BytesPerSample(const LogSettingsTable& channels);
    // The samples that fit: kSampleMemory / bytes, at most kSamplesAtMost; 0 with no channel on.
    static int32_t SampleCapacity(int32_t bytesPerSample);
    // The bytes a field's value takes (samples by the bytes of one sample).
    static int64_t BytesOf(int field, int32_t value, int32_t bytesPerSample);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnDefaults();
    afx_msg LRESULT OnBoundaryMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColourStatic(WPARAM wParam, LPARAM lParam);
    // The box that says the stored sample count (wParam) did not fit and shows as lParam.
    afx_msg LRESULT OnSamplesCut(WPARAM stored, LPARAM shown);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    int32_t ReadNumber(int field) const;
    void ShowNumber(int field, int32_t value);
    // The free bytes of the numbers the edits show; the samples by the remembered bytes while their
    // count is 0. A negative result fails (with message 489 unless silent); a passing one is shown.
    bool CheckFreeSpace(bool silent);
    int64_t SampleBytesShown() const;
    void UpdateBar();
    // Answers whether the typed number was taken.
    bool Typed(int field, bool leavingChecked = false);
    void Stepped(int field, int delta);
    void Refuse(int field, int message);
    int FieldOfEdit(int id) const;
    int FieldOfSpin(int id) const;

    ProjectSettingsBundle* m_bundle;
    int32_t m_current[FIELD_COUNT] = {};
    int64_t m_free = 0;
    int32_t m_bytesPerSample = 0;
    int32_t m_capacity = 0;
    bool m_checking = false;
    bool m_refusedWhileChecking = false;
    // What the last drag gave the sample segment; stands for it while the count is 0. Kept for this
    // run only, so that neither Cancel nor another project inherits it.
    int64_t m_rememberedSampleBytes = 0;
    CPartitionBar m_bar;
    HBRUSH m_legendBrushes[6] = {};
};
