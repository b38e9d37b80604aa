// The data-over page of the numeric input, the numeric display, the bar graph and the trend chart: a
// lower and an upper limit, each switched on by itself, given as constants (checked against the data
// type's range, shown in decimal, hexadecimal or, for 32-bit floating point, in exponent forms) or as
// device addresses or tag names; the numeric parts and the bar graph add a data-over address and a
// data-over option. In a project that names controller data by tag the typed names stay in the record
// between activations and become address handles on OK.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CommonPages/LimitTexts.h"

class DataPartsRecord;

class CCommonDataOverPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonDataOverPPage)
public:
    static constexpr int kLimitAddressKind = 6;
    static constexpr int kNumericDataOverKind = 4;
    static constexpr int kOtherDataOverKind = 5;

    // construction: for run-time class creation only (no record)
    CCommonDataOverPPage();
    explicit CCommonDataOverPPage(DataPartsRecord* record);
    ~CCommonDataOverPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnLowerLimit();
    afx_msg void OnUpperLimit();
    afx_msg void OnDataOverAddress();
    afx_msg void OnBrowseDataOver();
    afx_msg void OnBrowseLower();
    afx_msg void OnBrowseUpper();
    afx_msg void OnConstants();
    afx_msg void OnAddresses();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x300BB;
    // One limit's controls and record words.
    struct Limit
    {
        bool upper;
        int check;
        int edit;
        int spin;
        int browse;
    };
    static const Limit kLower;
    static const Limit kUpper;

    DataPartsRecord* Data() const { return reinterpret_cast<DataPartsRecord*>(Record()); }
    int32_t TypeCode() const;
    bool IsNumericInput() const;
    bool IsTrendChart() const;
    bool HasDataOverAddress() const; // the numeric display and the bar graph
    bool InputModeSwitchesOff() const;
    bool InputExcluded() const;
    int DataOverKind() const;
    uint32_t NumberFormat() const;
    uint32_t DataType() const;
    bool IsTagNameProject() const;
    int32_t ProjectTagFileKind() const;

    uint32_t& LimitOn(const Limit& limit) const;
    uint32_t& LimitAddress(const Limit& limit) const;
    CString& LimitTagText(const Limit& limit) const;
    CString& LastText(const Limit& limit) { return limit.upper ? m_lastUpper : m_lastLower; }

    void ResetRange();
    void SetSpinBases();
    void LoadChecks();
    void EnableLimit(const Limit& limit, bool on);
    void EnableDataOverControls();
    void LoadConstants();
    void LoadAddresses();
    void LoadAddress(int editId, uint32_t handle, const CString& tagText, CString& lastText);
    void LoadDataOverAddress();
    void ApplyInputMode();
    void NormaliseConstantTexts();
    void NormaliseEdit(int editId);
    void LimitChecked(const Limit& limit);
    void Browse(int editId, int kind);
    void MarkUpperCaseWhenNoTag(int editId, const CString& text);
    void Step(const Limit& limit, int delta);

    bool ChecksPass();
    bool CheckConstants();
    bool CheckLimitConstant(const Limit& limit, int message, LimitTexts::Reading& reading);
    bool CheckAddresses();
    bool CheckAddress(int editId, int kind);
    void Refuse(int editId, int message);

    uint32_t StoreAddress(int editId, int kind);
    void StoreConstants();
    void SaveForOk();

    CImeControlEdit m_lowerEdit;
    CImeControlEdit m_upperEdit;
    CImeControlEdit m_dataOverEdit;
    int m_mode = 0;
    uint32_t m_lastType = 0;
    bool m_firstActivation = false;
    LimitTexts::Range m_range = {0, 65535};
    int64_t m_workValue = 0;
    CString m_lastLower;
    CString m_lastUpper;
    CString m_lastDataOver;
    int32_t m_tagFileKind = 0;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonDataOverPage(void* record);
