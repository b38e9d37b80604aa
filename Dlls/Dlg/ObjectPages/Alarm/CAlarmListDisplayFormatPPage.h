// The Format page of the alarm list display (template 183): the character style and size of the list
// and, in the detail view, a text colour, the height of one list row (typed in dots or as a multiple
// of the character height, 16 dots to a height unit) and the part's option value.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class AlarmListDisplayRecord;
class CColorButton;

class CAlarmListDisplayFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmListDisplayFormatPPage)
public:
    static constexpr DWORD kHelpContext = 196791;
    static constexpr int kDotsPerHeightUnit = 16;
    static constexpr int kLowestRowHeight = 8;
    static constexpr int kHighestRowHeight = 160;
    static constexpr int kHighestMultiple = 10;
    static constexpr int kHighestOption = 10;
    static constexpr uint8_t kDefaultOption = 3;

    explicit CAlarmListDisplayFormatPPage(AlarmListDisplayRecord* record);
    ~CAlarmListDisplayFormatPPage() override;

    // The row height of a multiple of the character height of that code, truncated toward zero.
    static int RowHeightOf(int multiple, int heightCode);
    // The multiple a stored row height opens with: at least 1.
    static int MultipleOf(int rowHeight, int heightCode);
    // The option spin's step from the value shown: -1 where the step is dropped.
    static int OptionStep(int value, int delta);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AlarmListDisplayRecord& Alarms() const;
    bool IsDetail() const;
    double HeightScale() const;
    void Recalculate();
    void ShowDetailControls();
    void ApplyRowHeightMode();
    void MultipleMode();
    void DotsMode();
    void OptionRule();
    void OnColourOn();
    void OnColour();
    void TakeRowHeight();

    CColorButton* m_colourButton = nullptr;
    uint32_t m_colour = 0;
    int m_colourOn = 0;
    int m_optionOn = 0;
    uint16_t m_rowHeight = 16;
};

extern "C" CPropertyPage* __cdecl CreateAlarmListDisplayFormatPage(void* record);
