// The word button's General page: the operation, the data type, the operand (a constant or a device
// address), the second constant of the alternating operations, the destination and the source address;
// the detail view adds the lamp (none, own, from an address), the two repeat counts and the two extra
// addresses of the word copy, and takes the Trigger condition and Option pages into the sheet.
#pragma once
#include <cstdint>

#include "ObjectPages/Button/ButtonLampGroup.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class WordButtonRecord;

class CWordButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CWordButtonGeneralPPage)
public:
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 64;

    // construction: for run-time class creation only (no record)
    CWordButtonGeneralPPage();
    explicit CWordButtonGeneralPPage(WordButtonRecord* record);
    ~CWordButtonGeneralPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    WordButtonRecord* Button() const { return static_cast<WordButtonRecord*>(Record()); }
    int32_t SelectedCode() const;
    int SelectedType() const;

    // controls
    void Show(int id, bool shown) const;
    void Enable(int id, bool enabled) const;
    void SetText(int id, LPCSTR text) const;
    CString Text(int id) const;
    bool IsChecked(int id) const;
    void Check(int id, bool checked) const;
    void ShowAddressText(int id, uint32_t handle) const;

    // the rules of the Part's controls
    void FillOperations();
    void OperationChanged();
    void FillDataTypes();
    void DataTypeChanged();
    void ApplyRange();
    void ConstantOperand();
    void AddressOperand();
    void ShowSecondConstant(bool shown);
    void UpdateHexadecimalBox();
    void HexadecimalClicked();
    void ShowView();
    void ApplyDetailGroups();
    void ApplyLampMode();
    void OnViewSwitch();
    void ExtraClicked(bool first);
    void SetCountGroup(int labelId, int editId, int spinId, bool enabled, bool resetToOne);
    void SetExtraGroup(int checkId, int editId, int browseId, bool enabled, bool& flag);
    void ToFloatForm(int id) const;
    void ResetDetailSettings();
    LRESULT StepValue(int editId, int delta);
    LRESULT StepCount(int editId, int delta);

    // the checks of OnApply
    bool CheckConstant(int editId, int messageNumber);
    bool CheckLampAddress();
    bool CheckCounts();
    void Refuse(int editId, int messageNumber);
    void Save();

    ButtonLampGroup m_lamp;
    CImeControlEdit m_operandEdit;
    CImeControlEdit m_secondEdit;
    CImeControlEdit m_destinationEdit;
    CImeControlEdit m_sourceEdit;
    CImeControlEdit m_extraAEdit;
    CImeControlEdit m_extraBEdit;
    double m_minimum = 0;
    double m_maximum = 65535;
    bool m_hexadecimal = false;
    bool m_extraA = false;
    bool m_extraB = false;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateWordButtonGeneralPage(void* record);
