// The trend chart's General page (template 210): the name, the data source, the value type and range
// (each bound a constant or a device address), the sample and shown counts (bounded by the panel's
// limit), the control addresses and the date and time cursor switch. It owns the sheet's page set:
// the Pen (log) page for logged data or the Pen (device) page for device data, and in the detail view
// the Data over, Scale, Label, Date and time cursor, Trigger condition and Option pages. The number
// rules of the bounds are the bar graph's BarGraphRangeRules (without hexadecimal notation).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Graph/BarGraphRangeRules.h"
#include "ObjectPages/Graph/IntegerDigitSource.h"

class CPropertyPage;
class TrendChartRecord;

class CTrendChartGeneralPPage : public CPartGeneralPage, public IntegerDigitSource
{
    DECLARE_DYNAMIC(CTrendChartGeneralPPage)
public:
    // The four values a constant or an address gives: the value range's bounds and the two counts.
    enum Value
    {
        kMinimum = 0,
        kMaximum = 1,
        kFirstCount = 2,
        kSecondCount = 3,
    };
    static constexpr int kValueCount = 4;
    static constexpr uint32_t kDeviceSource = 2;
    static constexpr int kFirstCountDefault = 100;
    static constexpr int kSecondCountDefault = 40;

    explicit CTrendChartGeneralPPage(TrendChartRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The integer digits the scale page gives its numbers: the larger count of the constant bounds
    // (the record's sources say which are constants); magnitudes are taken whole, so unsigned 32-bit
    // bounds above 2147483647 count all their digits.
    int GetRequiredIntegerDigits() const override;
    // A constant bound's text passes: a decimal number within the real limits for the real type, else
    // a whole number (digits after an optional '-') within the type's range.
    static bool IsValidBound(const CString& text, int dataType);
    // The record's fields of the date and time cursor page, back to a new chart's.
    static void ResetCursorSettings(TrendChartRecord& chart);

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // Whether the series' sheet has the date and time cursor page (and this page its check box 5294).
    static bool HasCursorPage();
    // The series' order of the three control addresses (edits from 0), shown and registered.
    static std::array<int, 3> ControlOrder();
    // Whether the series' detail view takes bounds and counts from device addresses.
    static bool DeviceValues();
    // The series' message for a refused minimum or maximum.
    static int BoundRefusal(Value value);
    static constexpr DWORD kHelpContext = 196818;

    TrendChartRecord& Chart() const;
    int SelectedSource() const;
    // The type of the list's entry (the series' list of types), and the entry of a stored type.
    int SelectedType() const;
    static int TypeEntryOf(uint32_t type);
    void FillTypeList();
    CString ConstantText(Value value) const;
    void SetConstantText(Value value, const CString& text);
    int CountLowest(Value value) const { return value == kFirstCount ? 2 : 1; }
    void ShowCount(Value value, int count);
    void SetCount(Value value, int count);
    int CountOf(Value value) const;
    void StepCount(Value value, int delta);
    void StepBound(Value value, int delta);
    void SetSource(Value value, int source);

    void ArrangePages();
    void ApplyStates();
    void ShowControlGroup(bool shown);
    void EnableControlGroup(bool enabled);
    void OnExtraButton();
    void OnSourceChange();
    // The constant bounds back at 0 and 100 (or their real forms) within the range of the type shown.
    void RestartBounds();
    void OnTypeChange();
    void OnControlBox();
    // The cursor box unchecked: the question, and the cursor page out with its settings reset on Yes;
    // false (the box checked again) on No.
    bool DropCursorPage();
    void OnCursorBox();
    void OnRadio(Value value, int source);
    void OnBrowse(int field);
    void OnKillFocus(Value value);
    void ResetDetailSettings();
    bool Refuse(int edit, int message, UINT icon, bool uiText = false);
    bool RefuseText(int edit, const CString& text, UINT icon);
    bool CheckCounts();
    bool CheckBounds();

    CImeControlEdit m_nameEdit;
    CImeControlEdit m_addressEdits[7];
    int m_sources[kValueCount] = {0, 0, 0, 0};
    int m_counts[2] = {kFirstCountDefault, kSecondCountDefault};
    int m_panelLimit = 999;
    BarGraphRangeRules::IntegerRange m_range = {0, 65535};
    bool m_arranging = false;
};

extern "C" CPropertyPage* __cdecl CreateTrendChartGeneralPage(void* record);
