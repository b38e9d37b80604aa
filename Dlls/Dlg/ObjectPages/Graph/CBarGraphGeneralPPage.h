// The bar graph's General page (template 124): the name, the bar direction (told to the
// representation manager for the part's design), the data type and the three range values, each a
// constant or a device address (in the older builds one choice for all three). It owns the sheet's
// simple and detail views: the simple view takes the data-over, scale, label, trigger-condition and
// option pages out of the sheet. The number rules of the values are BarGraphRangeRules'.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Graph/BarGraphRangeRules.h"
#include "ObjectPages/Graph/IntegerDigitSource.h"

class BarGraphRecord;

class CBarGraphGeneralPPage : public CPartGeneralPage, public IntegerDigitSource
{
    DECLARE_DYNAMIC(CBarGraphGeneralPPage)
public:
    explicit CBarGraphGeneralPPage(BarGraphRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The integer digits the scale page gives its numbers: the larger count of the constant minimum
    // and maximum (0 when both come from devices).
    int GetRangeDigitCount() const;
    int GetRequiredIntegerDigits() const override { return GetRangeDigitCount(); }

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    using Value = BarGraphRangeRules::Value;
    static constexpr DWORD kHelpContext = 0x3007C;

    BarGraphRecord& Graph() const;
    int SelectedType() const;
    int HexNotation() const;
    CString TextOf(Value value) const;
    void SetText(Value value, const CString& text);
    void ShowSourceControls(Value value);
    void ShowSourceRadios(bool shown);
    void ApplyDataTypeRange();
    void OnTypeChange();
    void OnDeviceRadio(Value value);
    void OnConstantRadio(Value value);
    void OnKillFocus(Value value);
    void StepValue(Value value, int delta);
    void NotifyOrientation(WPARAM flag);
    void ToggleDetailPages();
    void ResetDetailSettings();
    bool CheckValue(Value value);
    void Refuse(Value value, int message);
    uint32_t& SourceField(Value value) const;
    // The series' rules: one source for all three values, taken from the base's radios; the data
    // types listed.
    static bool SharesOneSource();
    static int OfferedTypes();
    void SetSource(Value value, bool device);

    CImeControlEdit m_nameEdit;
    CImeControlEdit m_valueEdits[BarGraphRangeRules::kValueCount];
    int m_sources[BarGraphRangeRules::kValueCount] = {0, 0, 0};
    BarGraphRangeRules::IntegerRange m_range = {0, 65535};
};

extern "C" CPropertyPage* __cdecl CreateBarGraphGeneralPage(void* record);
