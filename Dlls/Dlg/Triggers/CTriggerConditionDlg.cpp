#include "Triggers/CTriggerConditionDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "CFormView.h"
#include "Triggers/ConditionValueText.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

// clang-format off
BEGIN_MESSAGE_MAP(CTriggerConditionDlg, CBaseDlg)
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnRefusal)
END_MESSAGE_MAP()
// clang-format on

namespace
{
struct RowControls
{
    int constant;
    int device;
    int text;
    int spin;
    int browse;
    int option;
    int op; // the operator combo after the row; 0 for the last row
};

constexpr RowControls kRowControls[CTriggerConditionDlg::kRows] = {
    {IDC_COND_CONSTANT_1, IDC_COND_DEVICE_1, IDC_COND_TEXT_1, IDC_COND_SPIN_1, IDC_COND_BROWSE_1, IDC_COND_OPTION_1, IDC_COND_OPERATOR_1},
    {IDC_COND_CONSTANT_2, IDC_COND_DEVICE_2, IDC_COND_TEXT_2, IDC_COND_SPIN_2, IDC_COND_BROWSE_2, IDC_COND_OPTION_2, IDC_COND_OPERATOR_2},
    {IDC_COND_CONSTANT_3, IDC_COND_DEVICE_3, IDC_COND_TEXT_3, IDC_COND_SPIN_3, IDC_COND_BROWSE_3, IDC_COND_OPTION_3, IDC_COND_OPERATOR_3},
    {IDC_COND_CONSTANT_4, IDC_COND_DEVICE_4, IDC_COND_TEXT_4, IDC_COND_SPIN_4, IDC_COND_BROWSE_4, IDC_COND_OPTION_4, IDC_COND_OPERATOR_4},
    {IDC_COND_CONSTANT_5, IDC_COND_DEVICE_5, IDC_COND_TEXT_5, IDC_COND_SPIN_5, IDC_COND_BROWSE_5, IDC_COND_OPTION_5, 0},
};

// The operator combos list 0 to 13, then 15, then 14; those after the second operand add the end.
constexpr int32_t kListedCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};

constexpr int kDeviceTextLength = 80;
constexpr int kConstantTextLength = 12;
constexpr WPARAM kAddressHelpFromDialog = 35;
constexpr WPARAM kFromEditor = 1;
constexpr int32_t kFirstMarker = 0;
constexpr int32_t kSecondMarker = 66;
constexpr uint32_t kExpressionKind = 3;

int OperatorText(int32_t code)
{
    if (code == TRIG_OPERATOR_END)
        return TXT_UI_CONDITION_OPERATOR_END;
    if (code == 14)
        return TXT_UI_CONDITION_OPERATOR_14;
    if (code == 15)
        return TXT_UI_CONDITION_OPERATOR_15;
    return TXT_UI_CONDITION_OPERATOR_0 + code;
}

// The combo of operator k (1 to 4), and the reverse.
int ComboOf(int op)
{
    return kRowControls[op - 1].op;
}

int OperatorOf(int combo)
{
    for (int op = 1; op <= CTriggerConditionDlg::kOperators; ++op)
        if (ComboOf(op) == combo)
            return op;
    return 0;
}

CArray<TextValuesEntry, const TextValuesEntry&>& OperandsOf(FigureTextRecord& request, int trigger)
{
    return trigger == 2 ? request.m_SecondTexts : request.m_FirstTexts;
}

CArray<IndexedTextEntry, const IndexedTextEntry&>& OperatorsOf(FigureTextRecord& request, int trigger)
{
    return trigger == 2 ? request.m_SecondIndexed : request.m_FirstIndexed;
}

CArray<ValuePairEntry, const ValuePairEntry&>& TokensOf(FigureTextRecord& request, int trigger)
{
    return trigger == 2 ? request.m_SecondPairs : request.m_FirstPairs;
}

void Enable(HWND dialog, int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(dialog, id), enable ? TRUE : FALSE);
}

void Show(HWND dialog, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}

CString Text(HWND dialog, int id)
{
    char buffer[600] = "";
    ::GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
}
} // namespace

CTriggerConditionDlg::CTriggerConditionDlg(FigureTextRecord* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_CONDITION_EDITOR, pParentWnd), m_request(request)
{
    SizeLists();
}

// Existing entries stay, missing ones are new; the flags lists are not the editor's. A series of one
// condition per part leaves the second lists as they came.
void CTriggerConditionDlg::SizeLists()
{
    if (m_request == nullptr)
        return;
    const bool two = DialogLibraryState::Series().secondTriggerCondition;
    for (int trigger : {1, 2})
    {
        if (trigger == 2 && !two)
            break;
        OperandsOf(*m_request, trigger).SetSize(kRows);
        OperatorsOf(*m_request, trigger).SetSize(kOperators);
    }
    m_request->m_FirstFlags.RemoveAll();
    if (two)
        m_request->m_SecondFlags.RemoveAll();
}

// The request's second condition is edited only where a part has two.
int CTriggerConditionDlg::Trigger() const
{
    return m_request != nullptr && m_request->m_SecondConditionMarker == kSecondMarker &&
                   DialogLibraryState::Series().secondTriggerCondition
               ? 2
               : 1;
}

int CTriggerConditionDlg::DataType() const
{
    if (m_request == nullptr)
        return 0;
    return static_cast<int>(Trigger() == 2 ? m_request->m_SecondDataType : m_request->m_FirstDataType);
}

bool CTriggerConditionDlg::Floating() const
{
    return ConditionValueText::RangeOf(DataType()).floating;
}

void CTriggerConditionDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    for (int row = 0; row < kRows; ++row)
    {
        DDX_Radio(pDX, kRowControls[row].constant, m_radio[row]);
        DDX_Text(pDX, kRowControls[row].text, m_text[row]);
    }
}

BOOL CTriggerConditionDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_request == nullptr)
        return TRUE;
    m_request->m_OwnerWindow = m_hWnd;
    const int trigger = Trigger();
    auto& operands = OperandsOf(*m_request, trigger);
    for (int row = 0; row < kRows; ++row)
    {
        m_edits[row].SubclassWindow(::GetDlgItem(m_hWnd, kRowControls[row].text));
        const TextValuesEntry& operand = operands[row];
        const bool device = operand.m_Values[TRIG_OPERAND_KIND] == TRIGGER_ENTRY_ADDRESS;
        m_radio[row] = device ? 1 : 0;
        m_text[row] = device ? operand.m_Text : ConditionValueText::FormOf(OperandValue(operand), DataType());
        ::CheckDlgButton(m_hWnd, kRowControls[row].option,
                         operand.m_Values[TRIG_OPERAND_OPTION] == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    const ConditionDataRange range = ConditionValueText::RangeOf(DataType());
    m_minimum = range.minimum;
    m_maximum = range.maximum;
    for (int row = 0; row < kRows; ++row)
    {
        ::SendDlgItemMessageA(m_hWnd, kRowControls[row].spin, UDM_SETBUDDY,
                              reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, kRowControls[row].text)), 0);
        ShowRadio(row);
    }
    FillOperators();
    auto& operators = OperatorsOf(*m_request, trigger);
    SelectOperator(ComboOf(1), operators.IsEmpty() ? -1 : operators[0].m_Index);
    auto codeOf = [&](int op) { return operators[op - 1].m_Index == -1 ? TRIG_OPERATOR_END : operators[op - 1].m_Index; };
    // An operator at the end closes every row after it, and the operators after it end too.
    int closedFrom = 0;
    for (int op = 2; op <= kOperators; ++op)
    {
        SelectOperator(ComboOf(op), codeOf(op));
        if (codeOf(op) == TRIG_OPERATOR_END)
        {
            closedFrom = op + 1;
            break;
        }
    }
    if (closedFrom != 0)
    {
        for (int op = closedFrom; op <= kOperators; ++op)
        {
            IndexedTextEntry end;
            end.m_Index = TRIG_OPERATOR_END;
            operators[op - 1] = end;
        }
        for (int row = closedFrom - 1; row < kRows; ++row)
            SetRowEnabled(row, false);
    }
    for (int row = 0; row < kRows; ++row)
    {
        if (Floating())
            Enable(m_hWnd, kRowControls[row].spin, false);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CTriggerConditionDlg::FillOperators()
{
    for (int op = 1; op <= kOperators; ++op)
    {
        const HWND combo = ::GetDlgItem(m_hWnd, ComboOf(op));
        ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        auto add = [&](int32_t code) {
            const CString text = UiText(OperatorText(code));
            const LRESULT index = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
            ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(code));
        };
        for (int32_t code : kListedCodes)
            add(code);
        if (op >= 2)
            add(TRIG_OPERATOR_END);
    }
}

// The item of the code, the first item when none has it; no selection for -1.
void CTriggerConditionDlg::SelectOperator(int combo, int32_t code)
{
    const HWND list = ::GetDlgItem(m_hWnd, combo);
    if (code == -1)
    {
        ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        return;
    }
    const LRESULT count = ::SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<int32_t>(::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == code)
        {
            ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    ::SendMessageA(list, CB_SETCURSEL, 0, 0);
}

int32_t CTriggerConditionDlg::SelectedCode(int combo) const
{
    const HWND list = ::GetDlgItem(m_hWnd, combo);
    const LRESULT index = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return -1;
    return static_cast<int32_t>(::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

// The radio value decides between the browse button and the spin; the field shows the operand.
void CTriggerConditionDlg::ShowRadio(int row)
{
    const RowControls& c = kRowControls[row];
    const bool device = m_radio[row] == 1;
    ::CheckRadioButton(m_hWnd, c.constant, c.device, device ? c.device : c.constant);
    ShowRowControls(row);
    const TextValuesEntry& operand = OperandsOf(*m_request, Trigger())[row];
    const bool operandIsDevice = operand.m_Values[TRIG_OPERAND_KIND] == TRIGGER_ENTRY_ADDRESS;
    if (device)
        m_text[row] = operandIsDevice ? operand.m_Text : CString();
    else
        m_text[row] = ConditionValueText::FormOf(operandIsDevice ? 0.0 : OperandValue(operand), DataType());
    ::SetDlgItemTextA(m_hWnd, c.text, m_text[row]);
    ::SendDlgItemMessageA(m_hWnd, c.text, EM_LIMITTEXT, device ? kDeviceTextLength : kConstantTextLength, 0);
}

void CTriggerConditionDlg::ShowRowControls(int row)
{
    const RowControls& c = kRowControls[row];
    const bool device = m_radio[row] == 1;
    Show(m_hWnd, c.browse, device);
    Enable(m_hWnd, c.browse, device);
    Show(m_hWnd, c.spin, !device);
    Enable(m_hWnd, c.spin, !device && !Floating());
}

void CTriggerConditionDlg::SetRowEnabled(int row, bool enable)
{
    const RowControls& c = kRowControls[row];
    if (c.op != 0 && row >= 2)
    {
        if (!enable)
            SelectOperator(c.op, TRIG_OPERATOR_END);
        Enable(m_hWnd, c.op, enable);
    }
    if (!enable)
    {
        m_text[row].Empty();
        ::SetDlgItemTextA(m_hWnd, c.text, "");
    }
    for (int id : {c.text, c.constant, c.device, c.spin, c.browse, c.option})
        Enable(m_hWnd, id, enable);
    if (enable)
        ShowRowControls(row);
}

BOOL CTriggerConditionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    for (int row = 0; row < kRows && m_request != nullptr; ++row)
    {
        const RowControls& c = kRowControls[row];
        if ((id == c.constant || id == c.device) && code == BN_CLICKED)
        {
            m_radio[row] = id == c.device ? 1 : 0;
            ShowRadio(row);
            return TRUE;
        }
        if (id == c.text && code == EN_KILLFOCUS)
        {
            OnFieldLeft(row);
            return TRUE;
        }
        if (id == c.browse && code == BN_CLICKED)
        {
            static void (CTriggerConditionDlg::*const kBrowse[kRows])() = {
                &CTriggerConditionDlg::OnBrowseOperand1, &CTriggerConditionDlg::OnBrowseOperand2,
                &CTriggerConditionDlg::OnBrowseOperand3, &CTriggerConditionDlg::OnBrowseOperand4,
                &CTriggerConditionDlg::OnBrowseOperand5};
            (this->*kBrowse[row])();
            return TRUE;
        }
    }
    if (m_request != nullptr && code == CBN_SELCHANGE && OperatorOf(id) >= 2)
    {
        OnOperatorChange(id);
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CTriggerConditionDlg::OnOperatorChange(int combo)
{
    const int op = OperatorOf(combo);
    const int32_t code = SelectedCode(combo);
    auto& operators = OperatorsOf(*m_request, Trigger());
    if (operators.GetSize() < op)
        operators.SetSize(op);
    operators[op - 1].m_Index = code;
    if (code == TRIG_OPERATOR_END)
    {
        for (int row = op; row < kRows; ++row)
            SetRowEnabled(row, false);
        return;
    }
    SetRowEnabled(op, true);
    if (op < kOperators)
        OnOperatorChange(ComboOf(op + 1));
}

BOOL CTriggerConditionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == static_cast<UINT>(UDN_DELTAPOS) && m_request != nullptr)
        for (int row = 0; row < kRows; ++row)
            if (static_cast<int>(header->idFrom) == kRowControls[row].spin)
            {
                Step(row, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
                if (pResult != nullptr)
                    *pResult = 1; // the spin's own position never moves
                return TRUE;
            }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CTriggerConditionDlg::Step(int row, int delta)
{
    // the spin's own visibility: the dialog itself may not be shown yet
    if ((::GetWindowLongA(::GetDlgItem(m_hWnd, kRowControls[row].spin), GWL_STYLE) & WS_VISIBLE) == 0)
        return;
    const CString text = Text(m_hWnd, kRowControls[row].text);
    int64_t value = _strtoi64(text, nullptr, 10) - delta;
    if (value < m_minimum)
        value = m_minimum;
    if (value > m_maximum)
        value = m_maximum;
    m_text[row].Format("%I64d", static_cast<long long>(value));
    ::SetDlgItemTextA(m_hWnd, kRowControls[row].text, m_text[row]);
}

void CTriggerConditionDlg::OnFieldLeft(int row)
{
    if (!Floating() || m_radio[row] != 0)
        return;
    const CString text = Text(m_hWnd, kRowControls[row].text);
    if (!ConditionValueText::IsFloatText(text) || text.IsEmpty())
        return;
    m_text[row] = ConditionValueText::FloatForm(atof(text));
    ::SetDlgItemTextA(m_hWnd, kRowControls[row].text, m_text[row]);
}

void CTriggerConditionDlg::Browse(int row)
{
    AddressTextRequest request;
    request.m_Usage = 0;
    request.m_AddressText = Text(m_hWnd, kRowControls[row].text);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromDialog,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    m_text[row] = request.m_AddressText;
    ::SetDlgItemTextA(m_hWnd, kRowControls[row].text, m_text[row]);
}

bool CTriggerConditionDlg::CheckRequiredRows()
{
    for (int row = 0; row < kRows; ++row)
    {
        // rows 3 to 5 are needed only while the operator before them is not the end
        if (row >= 2 && SelectedCode(kRowControls[row - 1].op) == TRIG_OPERATOR_END)
            return true;
        if (!m_text[row].IsEmpty())
            continue;
        AfxShowMessageBox(m_hWnd, UiText(m_radio[row] == 1 ? TXT_UI_CONDITION_DEVICE_MISSING : TXT_UI_CONDITION_CONSTANT_MISSING),
                          nullptr, MB_OK, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, kRowControls[row].text));
        return false;
    }
    return true;
}

bool CTriggerConditionDlg::ReadRow(int row, TextValuesEntry& operand)
{
    operand = TextValuesEntry();
    if (m_radio[row] == 1)
    {
        operand.m_Values[TRIG_OPERAND_KIND] = TRIGGER_ENTRY_ADDRESS;
        operand.m_Text = m_text[row];
    }
    else
    {
        double value = 0;
        if (!ConditionValueText::Read(m_text[row], DataType(), value))
        {
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_CONDITION_CONSTANT_UNREADABLE), nullptr, MB_OK, 0);
            ::SetFocus(::GetDlgItem(m_hWnd, kRowControls[row].text));
            return false;
        }
        operand.m_Values[TRIG_OPERAND_KIND] = TRIGGER_ENTRY_CONSTANT;
        SetOperandValue(operand, value);
    }
    operand.m_Values[TRIG_OPERAND_OPTION] = ::IsDlgButtonChecked(m_hWnd, kRowControls[row].option) == BST_CHECKED ? 1 : 0;
    return true;
}

void CTriggerConditionDlg::OnOK()
{
    if (m_request == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    UpdateData(TRUE);
    if (!CheckRequiredRows())
        return;
    const int trigger = Trigger();
    auto& operands = OperandsOf(*m_request, trigger);
    auto& operators = OperatorsOf(*m_request, trigger);
    auto& tokens = TokensOf(*m_request, trigger);
    tokens.RemoveAll();
    operands.SetSize(kRows);
    operators.SetSize(DialogLibraryState::Series().triggerOperatorEntries);
    auto takeOperator = [&](int op) {
        const int combo = ComboOf(op);
        const HWND list = ::GetDlgItem(m_hWnd, combo);
        const LRESULT index = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
        operators[op - 1].m_Index = SelectedCode(combo);
        char text[64] = "";
        if (index != CB_ERR && ::SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < static_cast<LRESULT>(sizeof text))
            ::SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        operators[op - 1].m_Text = text;
        tokens.Add(ValuePairEntry(TRIG_TOKEN_OPERATOR, static_cast<uint32_t>(op - 1)));
    };
    for (int row = 0; row < 2; ++row)
    {
        if (!ReadRow(row, operands[row]))
            return;
        tokens.Add(ValuePairEntry(TRIG_TOKEN_OPERAND, static_cast<uint32_t>(row)));
        if (row == 0)
            takeOperator(1);
    }
    for (int op = 2; op <= kOperators; ++op)
    {
        if (SelectedCode(ComboOf(op)) == TRIG_OPERATOR_END)
        {
            for (int later = op; later < kRows; ++later)
                operands[later] = TextValuesEntry();
            for (int later = op; later < operators.GetSize(); ++later)
                operators[later].m_Index = -1;
            break;
        }
        takeOperator(op);
        if (!ReadRow(op, operands[op]))
            return;
        tokens.Add(ValuePairEntry(TRIG_TOKEN_OPERAND, static_cast<uint32_t>(op)));
    }

    TriggerConditionSetting setting;
    int32_t& otherMarker = trigger == 2 ? m_request->m_FirstConditionMarker : m_request->m_SecondConditionMarker;
    const int32_t keptMarker = otherMarker;
    if (trigger == 2)
    {
        setting.m_SecondConditionKind = kExpressionKind;
        setting.m_SecondModeWord = static_cast<int32_t>(m_request->m_SecondDataType);
        if (otherMarker == kFirstMarker)
            otherMarker = -1;
    }
    else
    {
        setting.m_ConditionKind = kExpressionKind;
        setting.m_ModeWord = static_cast<int32_t>(m_request->m_FirstDataType);
        if (otherMarker == kSecondMarker)
            otherMarker = -1;
    }
    FigureTextRecord copy(*m_request);
    otherMarker = keptMarker;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger == 2 ? WM_TRIG_PREPARE_CONDITION_2 : WM_TRIG_PREPARE_CONDITION, kFromEditor,
               reinterpret_cast<LPARAM>(&copy));
    const LRESULT accepted =
        SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger == 2 ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION,
                   reinterpret_cast<WPARAM>(&setting), reinterpret_cast<LPARAM>(&copy));
    if (accepted == 0)
        return;
    copy.m_FirstConditionMarker = m_request->m_FirstConditionMarker;
    copy.m_SecondConditionMarker = m_request->m_SecondConditionMarker;
    *m_request = copy;
    EndDialog(IDOK);
}

void CTriggerConditionDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The library's reason for a refusal, shown with an OK button. DM_SETDEFID shares the number and
// never carries a record.
LRESULT CTriggerConditionDlg::OnRefusal(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return Default();
    AfxShowMessageBox(m_hWnd, reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text, nullptr, MB_OK, 0);
    (void)wParam;
    return 0;
}
