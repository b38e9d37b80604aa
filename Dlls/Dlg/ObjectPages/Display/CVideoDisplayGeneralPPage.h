// The video display's General page (template 8043): the name, one of four source choices, the entry
// number or the list of up to eight entries of the project's movie settings that two of them need,
// and four options. The detail view takes the Option page into the sheet; leaving it asks nothing.
#pragma once
#include <array>
#include <cstdint>

#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Project/SizeLimitsSetting.h"

class VideoDisplayRecord;

class CVideoDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CVideoDisplayGeneralPPage)
public:
    static constexpr int kListLength = 8;
    static constexpr int kHighestEntry = 64;
    using EntryList = std::array<uint16_t, kListLength>;

    // construction: for run-time class creation only (no record)
    CVideoDisplayGeneralPPage();
    explicit CVideoDisplayGeneralPPage(VideoDisplayRecord* record);
    ~CVideoDisplayGeneralPPage() override;

    // Whether the settings hold a named entry of that number (1..64, within their list).
    static bool IsValidEntry(const SizeLimitsSetting& settings, int number);
    static EntryList ListOf(const VideoDisplayRecord& record);
    static void StoreList(VideoDisplayRecord& record, const EntryList& list);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    VideoDisplayRecord* Video() const { return static_cast<VideoDisplayRecord*>(Record()); }
    int Choice() const;
    void FillHiddenList();
    int SelectedRow() const;
    void SelectRow(int row);
    void ReadSettings();
    void FillList();
    void AddRow(int row, int number);
    void Refresh();
    void ChoiceClicked(int choice);
    int ChooseThroughSettings();
    void AddEntry();
    void DeleteEntry();
    void ExchangeRows(int first, int second);
    void MoveEntry(int step);
    void ToggleDetail();

    CListGridCtrl m_list;
    EntryList m_entries = {};
    bool m_choices[4] = {true, false, false, false};
    SizeLimitsSetting m_settings;
};

extern "C" CPropertyPage* __cdecl CreateVideoDisplayGeneralPage(void* record);
