// The General page of the timer (template 201): the name, the timer number (0 to 31) and the time,
// a constant of 1 to 65535 seconds shown as minutes and seconds or as seconds alone, or the word of a
// device address. Where the time comes from and its form reach the record as they are clicked; Apply
// checks the number and the time (and registers the address, but in a project of controller-native
// tags, which registers it at OK); OK writes the rest.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class TimerRecord;

class CTimerGeneralPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CTimerGeneralPPage)
public:
    static constexpr int kHighestTimer = 31;
    static constexpr int kHighestMinutes = 1092;
    static constexpr int kHighestSeconds = 65535;

    // construction: for run-time class creation only (no record)
    CTimerGeneralPPage();
    explicit CTimerGeneralPPage(TimerRecord* record);
    ~CTimerGeneralPPage() override;

    int32_t TagProtocolKind() const { return m_protocolKind; }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196809;
    TimerRecord* Timer() const;
    bool FromAddress() const;
    bool SecondsOnly() const;
    void LoadModes();
    void ShowForm(bool secondsOnly);
    void EnableControls();
    // Where the series asks it, the address edit types in upper case unless its text names a tag.
    void ApplyAddressCase();
    void StepSeconds(int editId, int delta);
    bool CheckTimerNumber();
    bool CheckTime();
    bool Refuse(int message, int editId);

    int32_t m_protocolKind = 1;
    int16_t m_timerNumber = -1;
    int m_timeValue = 1;
    CImeControlEdit m_addressEdit;
};

extern "C" CPropertyPage* __cdecl CreateTimerGeneralPage(void* record);
