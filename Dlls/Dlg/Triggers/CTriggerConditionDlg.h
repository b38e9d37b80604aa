// The condition editor (dialog code 40, template 7973): an expression of up to five operands joined by
// up to four operators, each operand a device address (or tag) or a constant of the condition's data
// type. It edits the condition request its caller built, for the condition the request's marker names;
// OK writes the operands, operators and tokens in written order and lets the trigger-condition library
// check them; only an accepted condition ends the dialog with IDOK, the library's text in the request.
#pragma once
#include <array>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"

class FigureTextRecord;
class TextValuesEntry;

class CTriggerConditionDlg : public CBaseDlg
{
public:
    static constexpr int kRows = 5;
    static constexpr int kOperators = 4;

    explicit CTriggerConditionDlg(FigureTextRecord* request, CWnd* pParentWnd = nullptr);

    // overridables
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnBrowseOperand1() { Browse(0); }
    virtual void OnBrowseOperand2() { Browse(1); }
    virtual void OnBrowseOperand3() { Browse(2); }
    virtual void OnBrowseOperand4() { Browse(3); }
    virtual void OnBrowseOperand5() { Browse(4); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnRefusal(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 204582;

    // The condition the request's marker names: 2 for the second (marker 66), else 1.
    int Trigger() const;
    int DataType() const;
    bool Floating() const;
    void SizeLists();
    void ShowRadio(int row);
    void SetRowEnabled(int row, bool enable);
    void ShowRowControls(int row);
    void FillOperators();
    void SelectOperator(int combo, int32_t code);
    int32_t SelectedCode(int combo) const;
    void OnOperatorChange(int combo);
    void Step(int row, int delta);
    void OnFieldLeft(int row);
    void Browse(int row);
    // The row's control into the operand; false, after the message, when its constant cannot be read.
    bool ReadRow(int row, TextValuesEntry& operand);
    bool CheckRequiredRows();

    FigureTextRecord* m_request;
    std::array<int, kRows> m_radio = {};
    std::array<CString, kRows> m_text;
    std::array<CImeControlEdit, kRows> m_edits;
    int64_t m_minimum = 0;
    int64_t m_maximum = 0;
};
