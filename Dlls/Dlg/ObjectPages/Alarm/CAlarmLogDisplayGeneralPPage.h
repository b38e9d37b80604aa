// The General page of the alarm log display (template 196): the part's name, display kind and number,
// and the sheet's simple and detail view, which puts the Options page in before the Comment page and
// shows the detail check boxes. The 20-dot layout box converts the row height and the positions.
#pragma once
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class AlarmLogRecord;

class CAlarmLogDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CAlarmLogDisplayGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 0x300C4;
    static constexpr WPARAM kSingleObjectUpdate = 169;
    static constexpr int kLowestNumber = 1;
    // the places of page list 3061 (from 0)
    static constexpr int kCommentPlace = 4;
    static constexpr int kOptionsPlace = 5;

    explicit CAlarmLogDisplayGeneralPPage(AlarmLogRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

    // The 20-dot layout: a row height of the form 20k - 3 (157 at most, kept outside 8..160), and a
    // position rounded to a multiple of 20 (halves down, by truncating division).
    static int SnapRowHeight(int height);
    static int SnapToTwenty(int value);
    // The detail view's settings back to those of a new record.
    static void ResetDetailSettings(AlarmLogRecord& log);

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AlarmLogRecord& Log() const;
    void LoadDetailFlags();
    void ShowDetailControls();
    void EnableSelectedColour(int number);
    void OnToggleDetail();
    void OnSnapLayout();
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogDisplayGeneralPage(void* record);
