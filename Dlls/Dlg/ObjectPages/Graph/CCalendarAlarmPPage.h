// The calendar's Alarm page: the output address and the alarm time of up to seven components (year,
// month, day, day of week, hour, minute, second), each a constant or the device address that supplies
// it, with an optional end time of the same components. Usable only while the calendar kind is not 0.
// OK and Apply check the values (CalendarAlarmChecks), the addresses in use and that a component is
// chosen, then write the record.
#pragma once
#include <array>
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Graph/CalendarAlarmChecks.h"

class CalendarRecord;

class CCalendarAlarmPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCalendarAlarmPPage)
public:
    static constexpr int kComponents = CalendarAlarmChecks::kComponentCount;
    static constexpr int kAddressCount = 1 + 2 * kComponents;

    // The controls of one component.
    struct ComponentControls
    {
        int check;
        int startValue; // an edit, or the start day-of-week list
        int startSpin;  // 0 for the day of the week
        int endValue;
        int endSpin;
        int startSource; // its browse button is one above
        int endSource;
        bool clamps;       // a spin step over a too-high number puts the maximum in
        bool steadySpin;   // one step however long the arrow is held
    };
    static const std::array<ComponentControls, kComponents> kControls;

    // construction: for run-time class creation only (no record)
    CCalendarAlarmPPage();
    explicit CCalendarAlarmPPage(CalendarRecord* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CalendarRecord* Calendar() const { return static_cast<CalendarRecord*>(Record()); }
    bool Used(int component) const;
    bool EndUsed() const;
    bool FromConstants() const;

    void LoadFromRecord();
    void EnablePage(bool active);
    void OnConstantSources();
    void OnAddressSources();
    void UpdateEndValueFields();
    void UpdateEndSourceFields();
    void DisableEndFields();
    void OnEndTimeClicked();
    void OnComponentClicked(int component);
    void ApplyWeekdayRule();
    void ValueField(int component, bool end, bool enable);
    void SourceField(int component, bool end, bool enable);
    void EmptySource(int component, bool end);
    void OnValueEditChanged(int edit);
    void Browse(int edit, int kind);

    bool ValidateValues();
    bool ValidateAddress(int edit, int browse, int kind);

    std::array<CImeControlEdit, kAddressCount> m_addressEdits;
    // by value edit id: a spin step over a too-high number waits for the edit's next change
    std::array<bool, 8> m_clampPending = {};
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCalendarAlarmPage(void* record);
