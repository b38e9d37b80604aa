// The calendar's General page: the name, the kind (display, alarm or both), what the display shows and
// in which forms; the kind 1 (alarm only) shows the part in view kind 2. It tells the Format page the
// display's content and month form, and owns the sheet's simple view (without the Option and Trigger
// condition pages).
#pragma once
#include <cstdint>

#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class CalendarRecord;

class CCalendarGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CCalendarGeneralPPage)
public:
    static constexpr int kAlarmOnly = 1;
    static constexpr int kForcedViewKind = 2;

    // construction: for run-time class creation only (no record)
    CCalendarGeneralPPage();
    explicit CCalendarGeneralPPage(CalendarRecord* record);

    // The record's view kind for the calendar kind; the part's own view kind is what the user chose,
    // which the forced kind 2 never replaces.
    static int32_t ViewKindFor(int32_t calendarKind, int32_t ownViewKind);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    CalendarRecord* Calendar() const { return static_cast<CalendarRecord*>(Record()); }
    int Selection(int list) const;
    void Select(int list, int item);
    void FillList(int list, std::initializer_list<int> texts);
    void FillDateOrders();

    // the enabling rules
    void KindChanged();
    void ContentChanged();
    void DateControls(bool enable);
    void YearFormRule();
    void TimeFormRule();

    void ClearAlarmComponents();
    void ResetDetailSettings();
    // The part's own view kind from the record, unless the record holds what this page forced.
    void RememberViewKind();

    int32_t m_ownViewKind = 0;
    int32_t m_writtenViewKind = -1;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCalendarGeneralPage(void* record);
