// The meter's General page (template 500): the name, the dial variant (told to the representation
// manager for the View page's preview), the data type, the watched address and the dial's minimum and
// maximum, each a constant or a device address. It owns the sheet's simple and detail views: the
// simple view takes the Range, Scale and Option pages out of the sheet. The number rules of the
// bounds are the bar graph's BarGraphRangeRules (the meter has no hexadecimal notation).
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Graph/BarGraphRangeRules.h"
#include "ObjectPages/Graph/IntegerDigitSource.h"

class MeterRecord;

class CMeterGeneralPPage : public CPartGeneralPage, public IntegerDigitSource
{
    DECLARE_DYNAMIC(CMeterGeneralPPage)
public:
    explicit CMeterGeneralPPage(MeterRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    int GetDataType() const;
    // The integer digits the scale page gives its numbers: the larger count of the two bound texts,
    // whatever their sources (an address text counts as 0). Magnitudes are taken whole, so unsigned
    // 32-bit bounds above 2147483647 count all their digits.
    int GetRequiredIntegerDigits() const override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    using Value = BarGraphRangeRules::Value;
    static constexpr DWORD kHelpContext = 196738;

    MeterRecord& Meter() const;
    int SelectedType() const;
    // The data types the series lists, from type 0 (the real type seventh).
    static int OfferedTypes();
    CString TextOf(Value value) const;
    void SetText(Value value, const CString& text);
    void ShowSourceControls(Value value);
    void OnTypeChange();
    void OnDeviceRadio(Value value);
    void OnConstantRadio(Value value);
    void OnKillFocus(Value value);
    void StepValue(Value value, int delta);
    void SetDesignVariant(WPARAM flag);
    void ResetDetailSettings();
    // The constant check of OK without its message.
    bool IsValidConstant(Value value, const CString& text) const;
    bool CheckValue(Value value);
    // 0 when the constant bounds are in order, else the message and the refused bound.
    int CheckOrder(Value& refused) const;
    // Whether the constant bounds pass OK's checks (without messages).
    bool BoundsPass() const;
    void Refuse(Value value, int message);
    uint32_t& SourceField(Value value) const;
    CString& TextField(Value value) const;
    void StoreValue(Value value, double constant);

    CImeControlEdit m_nameEdit;
    CImeControlEdit m_addressEdit;
    CImeControlEdit m_valueEdits[BarGraphRangeRules::kValueCount];
    int m_sources[BarGraphRangeRules::kValueCount] = {0, 0, 0};
    BarGraphRangeRules::IntegerRange m_range = {0, 65535};
};

extern "C" CPropertyPage* __cdecl CreateMeterGeneralPage(void* record);
