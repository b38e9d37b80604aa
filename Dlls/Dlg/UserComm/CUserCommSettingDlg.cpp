#include "UserComm/CUserCommSettingDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "UserComm/CommandRules.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Frame/HelpRequest.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"
#include "Frame/SeriesRequests.h"

BEGIN_MESSAGE_MAP(CUserCommSettingDlg, CBaseDlg)
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnConditionRefused)
END_MESSAGE_MAP()

namespace
{
struct TypeRow
{
    int text;
    int type;
};
// The trigger types each mode offers, in the combo's order.
const TypeRow kModeTypes[2][4] = {
    {{TXT_UI_TRIGGER_WHILE_ON, 4}, {TXT_UI_TRIGGER_WHILE_OFF, 5}, {TXT_UI_TRIGGER_WHILE_CONDITION, 3}, {TXT_UI_TRIGGER_INTERVAL, 7}},
    {{TXT_UI_TRIGGER_1_NONE, 0}, {TXT_UI_TRIGGER_ON_RISE, 1}, {TXT_UI_TRIGGER_ON_FALL, 2}, {TXT_UI_TRIGGER_ON_CHANGE, 6}}};
const int kDataTypes[] = {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_SIGNED16, TXT_UI_DATA_TYPE_BIN32, TXT_UI_DATA_TYPE_SIGNED32,
                          TXT_UI_DATA_TYPE_BCD4,  TXT_UI_DATA_TYPE_BCD8,     TXT_UI_DATA_TYPE_FLOAT32};
constexpr int kAddress1Purpose = 10;
constexpr int kAddress2Purpose = 9;
constexpr int kConditionPurpose = 0;
constexpr int kMostEditorOperands = 5;
constexpr int kMostEditorOperators = 4;
constexpr int kLongestInterval = 3600;

bool IsExpressionType(int type)
{
    return type == 3 || type == 6;
}

bool IsBitType(int type)
{
    return type == 1 || type == 2 || type == 4 || type == 5;
}

int ItemData(HWND dialog, int combo, int item)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETITEMDATA, item, 0));
}

void ShowStop(HWND owner, int message)
{
    AfxShowMessageBox(owner, MessageText(message), nullptr, MB_OK | MB_ICONHAND, 0);
}
} // namespace

CUserCommSettingDlg::CUserCommSettingDlg(UserCommSetting* command, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_USER_COMM_COMMAND, pParentWnd), m_command(command)
{
}

CUserCommSettingDlg::~CUserCommSettingDlg() = default;

bool CUserCommSettingDlg::UsesControllerTags() const
{
    return AddressCheck::KeepsTagNames();
}

BOOL CUserCommSettingDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // A list with an entry of no known kind (a damaged record) is not edited: nothing would show it.
    if (CommandRules::FirstForeignEntry(*m_command) >= 0)
    {
        ShowStop(m_hWnd, TXT_MSG_DATA_RECORD_INVALID);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_address1.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UCMD_ADDRESS_1));
    m_address2.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UCMD_ADDRESS_2));
    m_condition.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UCMD_CONDITION));
    GeneralPageSteps::ApplyImeSetting({&m_address1, &m_address2, &m_condition});
    TriggerConditionSetting& trigger = m_command->m_Trigger;
    if (UsesControllerTags() && !trigger.m_TriggerText.IsEmpty())
        m_conditionText = trigger.m_TriggerText;
    else
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, trigger.ConditionHandle(), reinterpret_cast<LPARAM>(&m_conditionText));
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_VALUE_1, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_VALUE_2, EM_LIMITTEXT, 3, 0);
    m_mode = m_command->m_CommandMode == 1 ? 1 : 0;
    ::CheckRadioButton(m_hWnd, IDC_UCMD_MODE_0, IDC_UCMD_MODE_1, m_mode == 1 ? IDC_UCMD_MODE_1 : IDC_UCMD_MODE_0);
    FillTypes();
    for (int i = 0; i < 4; ++i)
        if (ItemData(m_hWnd, IDC_UCMD_TRIGGER_TYPE, i) == static_cast<int>(trigger.m_ConditionKind))
            ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_SETCURSEL, i, 0);
    for (int i = 0; i < 7; ++i)
    {
        const int item = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCMD_DATA_TYPE, CB_ADDSTRING, 0,
                                                                reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kDataTypes[i])))));
        ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_DATA_TYPE, CB_SETITEMDATA, item, i);
    }
    const int dataType = trigger.m_ModeWord >= 0 && trigger.m_ModeWord < 7 ? trigger.m_ModeWord : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_DATA_TYPE, CB_SETCURSEL, dataType, 0);
    ChangeType();
    SetDlgItemText(IDC_UCMD_CONDITION, m_conditionText);
    GeneralPageSteps::SetSpinRange(*this, IDC_UCMD_VALUE_1_SPIN, 0, 255);
    GeneralPageSteps::SetSpinRange(*this, IDC_UCMD_VALUE_2_SPIN, 0, 255);
    if (m_mode == 1 && trigger.m_ConditionKind != 0)
        GeneralPageSteps::SetNumber(*this, IDC_UCMD_VALUE_1, m_command->m_CommandValue1);
    else
    {
        SetDlgItemText(IDC_UCMD_VALUE_1, "0");
        GeneralPageSteps::Enable(*this, {IDC_UCMD_VALUE_1, IDC_UCMD_VALUE_1_CAPTION, IDC_UCMD_VALUE_1_SPIN}, false);
    }
    GeneralPageSteps::SetNumber(*this, IDC_UCMD_VALUE_2, m_command->m_CommandValue2);
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_NAME, EM_LIMITTEXT, 40, 0);
    SetDlgItemText(IDC_UCMD_NAME, m_command->m_CommandName);
    GeneralPageSteps::ShowAddress(*this, IDC_UCMD_ADDRESS_1, m_command->m_CommandAddress1);
    GeneralPageSteps::ShowAddress(*this, IDC_UCMD_ADDRESS_2, m_command->m_CommandAddress2);
    GeneralPageSteps::Check(*this, IDC_UCMD_OPTION, m_command->m_CommandOption == 1);
    ShowListWithEmptyRow(0);
    return TRUE;
}

void CUserCommSettingDlg::FillTypes()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_RESETCONTENT, 0, 0);
    for (const TypeRow& row : kModeTypes[m_mode])
    {
        const int item = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_ADDSTRING, 0,
                                                                reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(row.text)))));
        ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_SETITEMDATA, item, row.type);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_SETCURSEL, 0, 0);
}

int CUserCommSettingDlg::SelectedType() const
{
    const int item = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_GETCURSEL, 0, 0));
    return item >= 0 ? ItemData(m_hWnd, IDC_UCMD_TRIGGER_TYPE, item) : -1;
}

int CUserCommSettingDlg::SelectedDataType() const
{
    const int item = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCMD_DATA_TYPE, CB_GETCURSEL, 0, 0));
    return item >= 0 ? ItemData(m_hWnd, IDC_UCMD_DATA_TYPE, item) : -1;
}

void CUserCommSettingDlg::ApplyEnabling()
{
    const int type = SelectedType();
    GeneralPageSteps::Enable(*this, {IDC_UCMD_VALUE_2, IDC_UCMD_VALUE_2_CAPTION, IDC_UCMD_VALUE_2_SPIN}, m_mode == 0);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_DATA_TYPE}, IsExpressionType(type));
    const bool browse = type != 0 && type != 7;
    GeneralPageSteps::Enable(*this, {IDC_UCMD_CONDITION_BROWSE}, browse);
    GeneralPageSteps::Show(*this, {IDC_UCMD_CONDITION_BROWSE}, browse);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_INTERVAL_SPIN}, type == 7);
    GeneralPageSteps::Show(*this, {IDC_UCMD_INTERVAL_SPIN}, type == 7);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_CONDITION}, type != 0);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_OPTION}, m_mode == 1);
    int caption = TXT_UI_TRIGGER_BIT_CAPTION;
    if (IsExpressionType(type))
        caption = TXT_UI_TRIGGER_CONDITION_CAPTION;
    else if (type == 7)
        caption = TXT_UI_TRIGGER_INTERVAL_CAPTION;
    SetDlgItemText(IDC_UCMD_CONDITION_CAPTION, UiText(caption));
    ::SendDlgItemMessageA(m_hWnd, IDC_UCMD_CONDITION, EM_LIMITTEXT, type == 7 ? 4 : 121, 0);
}

void CUserCommSettingDlg::ChangeType()
{
    const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCMD_TRIGGER_TYPE, CB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    const int type = SelectedType();
    const int previous = m_lastType;
    const bool expressionBefore = IsExpressionType(previous), expressionNow = IsExpressionType(type);
    const bool bitBefore = previous == 4 || previous == 5, bitNow = type == 4 || type == 5;
    if ((expressionBefore && bitNow) || (bitBefore && expressionNow))
    {
        SetDlgItemText(IDC_UCMD_CONDITION, "");
        m_conditionText.Empty();
    }
    if (m_mode == 0 || type == 0)
    {
        SetDlgItemText(IDC_UCMD_VALUE_1, "0");
        GeneralPageSteps::Enable(*this, {IDC_UCMD_VALUE_1, IDC_UCMD_VALUE_1_CAPTION, IDC_UCMD_VALUE_1_SPIN}, false);
    }
    else if (!GeneralPageSteps::IsEnabled(*this, IDC_UCMD_VALUE_1))
    {
        GeneralPageSteps::Enable(*this, {IDC_UCMD_VALUE_1, IDC_UCMD_VALUE_1_CAPTION, IDC_UCMD_VALUE_1_SPIN}, true);
        SetDlgItemText(IDC_UCMD_VALUE_1, "0");
    }
    ApplyEnabling();
    if (type != m_lastType)
    {
        m_lastType = type;
        if (type == 7)
            SetDlgItemText(IDC_UCMD_CONDITION, "1");
    }
}

void CUserCommSettingDlg::ChooseMode(int mode)
{
    m_mode = mode;
    m_command->m_CommandMode = static_cast<uint32_t>(mode);
    for (INT_PTR i = 0; i < m_command->m_SubCommands.GetSize(); ++i)
        if (SubCommand* entry = SubCommandAt(*m_command, i))
            entry->m_CommandMode = static_cast<uint32_t>(mode);
    GeneralPageSteps::Check(*this, IDC_UCMD_OPTION, false);
    FillTypes();
    ChangeType();
    UpdateListButtons();
    ShowLengthAndCodes();
}

void CUserCommSettingDlg::StoreControls()
{
    TriggerConditionSetting& trigger = m_command->m_Trigger;
    const int type = SelectedType();
    trigger.m_ConditionKind = static_cast<uint32_t>(type >= 0 ? type : 0);
    trigger.m_ModeWord = GeneralPageSteps::IsEnabled(*this, IDC_UCMD_DATA_TYPE) ? SelectedDataType() : -1;
    m_conditionText = type != 0 ? GeneralPageSteps::TextOf(*this, IDC_UCMD_CONDITION) : CString();
    m_command->m_CommandOption = GeneralPageSteps::IsChecked(*this, IDC_UCMD_OPTION) ? 1 : 0;
}

void CUserCommSettingDlg::StepNumber(int editId, int delta, int lowest, int highest)
{
    int value = SubCommandSteps::DecimalOf(*this, editId) + (delta > 0 ? 1 : -1);
    if (value < lowest)
        value = lowest;
    if (value > highest)
        value = highest;
    GeneralPageSteps::SetNumber(*this, editId, value);
}

void CUserCommSettingDlg::BrowseAddress(int editId, int browseId, int purpose)
{
    m_tagProtocolKind = GeneralPageSteps::Browse(*this, nullptr, AddressField{editId, browseId, purpose, 1});
}

void CUserCommSettingDlg::BrowseCondition()
{
    const int type = SelectedType();
    if (!IsExpressionType(type))
    {
        AddressTextRequest request;
        request.m_Usage = kConditionPurpose;
        request.m_SpareValue = IsBitType(type) ? 1 : 0;
        request.m_AddressText = GeneralPageSteps::TextOf(*this, IDC_UCMD_CONDITION);
        if (CBasePSheet::ShowAddressHelp(&request) != 1)
            return;
        AskTagProtocolKind(m_tagProtocolKind);
        SetDlgItemText(IDC_UCMD_CONDITION, request.m_AddressText);
        m_conditionText = request.m_AddressText;
        return;
    }
    StoreControls();
    FigureTextRecord request(m_hWnd);
    request.m_FirstConditionMarker = 0;
    request.m_FirstDataType = static_cast<uint32_t>(m_command->m_Trigger.m_ModeWord);
    if (!m_conditionText.IsEmpty())
    {
        request.m_FirstConditionText = m_conditionText;
        m_checking = true;
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&m_command->m_Trigger),
                   reinterpret_cast<LPARAM>(&request));
        m_checking = false;
        if ((request.m_FirstTexts.GetSize() > kMostEditorOperands || request.m_FirstIndexed.GetSize() > kMostEditorOperators ||
             m_conditionText.Find('(') >= 0 || m_conditionText.Find(')') >= 0) &&
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONDITION_TOO_INVOLVED), nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
            return;
    }
    request.m_FirstConditionText = GeneralPageSteps::TextOf(*this, IDC_UCMD_CONDITION);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TRIGGER_CONDITION, reinterpret_cast<LPARAM>(&request)) != IDOK)
        return;
    m_conditionText = request.m_FirstConditionText;
    SetDlgItemText(IDC_UCMD_CONDITION, m_conditionText);
}

BOOL CUserCommSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_UCMD_TRIGGER_TYPE)
    {
        ChangeType();
        return TRUE;
    }
    if (code == LBN_SELCHANGE && id == IDC_UCMD_LIST)
    {
        UpdateListButtons();
        return TRUE;
    }
    if (code == LBN_DBLCLK && id == IDC_UCMD_LIST)
    {
        EditEntry();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_UCMD_MODE_0:
    case IDC_UCMD_MODE_1:
        ChooseMode(id == IDC_UCMD_MODE_1 ? 1 : 0);
        return TRUE;
    case IDC_UCMD_CONDITION_BROWSE:
        BrowseCondition();
        return TRUE;
    case IDC_UCMD_ADDRESS_1_BROWSE:
        BrowseAddress(IDC_UCMD_ADDRESS_1, IDC_UCMD_ADDRESS_1_BROWSE, kAddress1Purpose);
        return TRUE;
    case IDC_UCMD_ADDRESS_2_BROWSE:
        BrowseAddress(IDC_UCMD_ADDRESS_2, IDC_UCMD_ADDRESS_2_BROWSE, kAddress2Purpose);
        return TRUE;
    case IDC_UCMD_INSERT:
        InsertEntry(false);
        return TRUE;
    case IDC_UCMD_EDIT:
        EditEntry();
        return TRUE;
    case IDC_UCMD_DELETE:
        DeleteEntry();
        return TRUE;
    case IDC_UCMD_UP:
        MoveEntry(-1);
        return TRUE;
    case IDC_UCMD_DOWN:
        MoveEntry(1);
        return TRUE;
    case IDC_UCMD_HELP:
        ShowHelpForWindow(m_hWnd);
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CUserCommSettingDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != UDN_DELTAPOS)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
    if (header->idFrom == IDC_UCMD_INTERVAL_SPIN && SelectedType() == 7)
        StepNumber(IDC_UCMD_CONDITION, delta, 1, kLongestInterval);
    else if (header->idFrom == IDC_UCMD_VALUE_1_SPIN)
        StepNumber(IDC_UCMD_VALUE_1, delta, 0, 255);
    else
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    *pResult = 1; // the number is written here, not by the spin
    return TRUE;
}

void CUserCommSettingDlg::OnDestroy()
{
    OnDestroying();
    CBaseDlg::OnDestroy();
}

// The library's reason for refusing a condition; any other 1025 (a default-button request) is the
// dialog manager's.
LRESULT CUserCommSettingDlg::OnConditionRefused(WPARAM wParam, LPARAM lParam)
{
    if (!m_checking || lParam == 0)
        return Default();
    AfxShowMessageBox(m_hWnd, reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text, nullptr, MB_OK, 0);
    (void)wParam;
    return 1;
}

// The first address takes a bit, the second a word, both of the panel's own memory: a refusal says
// which, where the text is an address of another kind or device.
BOOL CUserCommSettingDlg::CheckAddress(int editId, int purpose)
{
    AddressTextRequest request = GeneralPageSteps::AddressRequest(*this, AddressField{editId, 0, purpose, 1});
    m_tagProtocolKind = request.m_TextKind;
    request.m_TextKind = AddressCheck::TextKindOfCheck(request.m_TextKind);
    return AddressCheck::CheckEditOfKind(*this, editId, request, true, TXT_MSG_UCMD_PANEL_MEMORY_ONLY);
}

BOOL CUserCommSettingDlg::CheckCondition(FigureTextRecord& request)
{
    request.m_FirstConditionText = m_conditionText;
    TriggerConditionSetting& trigger = m_command->m_Trigger;
    if (trigger.m_ConditionKind == 0)
    {
        trigger.m_ConditionNumbers[0] = 0;
        return TRUE;
    }
    m_checking = true;
    const LRESULT passed = SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                                      reinterpret_cast<LPARAM>(&request));
    m_checking = false;
    return passed > 0 ? TRUE : FALSE;
}

// The values of mode 1 (5117) or mode 0 (5118); 1 when they pass, and then they are stored.
int CUserCommSettingDlg::CheckValues()
{
    if (m_mode == 1)
    {
        const int value = SubCommandSteps::DecimalOf(*this, IDC_UCMD_VALUE_1);
        if (value < 0 || value > 255)
            return SubCommandSteps::RefuseRange(*this, IDC_UCMD_VALUE_1, 0, 255);
        m_command->m_CommandValue1 = static_cast<uint16_t>(value);
        m_command->m_CommandValue2 = 0;
        return 1;
    }
    const CString text = GeneralPageSteps::TextOf(*this, IDC_UCMD_VALUE_2);
    const int value = SubCommandSteps::DecimalOf(text);
    if (text.IsEmpty() || value < 0 || value > 255)
        return SubCommandSteps::RefuseRange(*this, IDC_UCMD_VALUE_2, 0, 255);
    if (SelectedType() == 7 && value >= 10 * SubCommandSteps::DecimalOf(m_conditionText))
        return SubCommandSteps::Refuse(*this, IDC_UCMD_VALUE_2, TXT_MSG_INTERVAL_VALUE_TOO_BIG);
    m_command->m_CommandValue1 = GeneralPageSteps::IsEnabled(*this, IDC_UCMD_VALUE_1) ? 50 : 0;
    m_command->m_CommandValue2 = static_cast<uint16_t>(value);
    return 1;
}

// Each named device operand's handle, in order; false at the first the device manager cannot register.
bool CUserCommSettingDlg::RegisterTerms(FigureTextRecord& request)
{
    for (INT_PTR i = 0; i < request.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& operand = request.m_FirstTexts[i];
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS || operand.m_Text.IsEmpty())
            continue;
        AddressHandle handle = 0;
        const int found = CBasePSheet::FindTagByName(kConditionPurpose, operand.m_Text, &handle);
        operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
        if (found == 0)
            return false;
    }
    return true;
}

void CUserCommSettingDlg::OnOK()
{
    // 1. every entry must suit the mode
    for (INT_PTR i = 0; i < m_command->m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* entry = SubCommandAt(*m_command, i);
        int message = 0;
        if (entry == nullptr || !IsKnownKind(entry->m_Kind))
            message = TXT_MSG_DATA_RECORD_INVALID;
        else if (entry->m_Kind == SUBCMD_DEVICE)
        {
            const auto* data = static_cast<const DeviceDataSubCommand*>(entry);
            const bool source = data->m_LengthSource != static_cast<uint32_t>(-1);
            if (m_mode == 0 ? (!source || data->m_DataFormat == 3 || data->m_DataFormat == 4)
                            : (source || data->m_DataFormat == 1 || data->m_DataFormat == 2))
                message = TXT_MSG_DEVICE_DATA_MODE;
        }
        else if (entry->m_Kind == SUBCMD_BYTE_COUNT && m_mode == 0)
            message = TXT_MSG_BYTE_COUNT_IN_MODE_0;
        if (message != 0)
        {
            SelectRow(static_cast<int>(i));
            ShowStop(m_hWnd, message);
            return;
        }
    }
    // 2. and 3. the controls into the command, the two addresses
    StoreControls();
    if (!CheckAddress(IDC_UCMD_ADDRESS_1, kAddress1Purpose) || !CheckAddress(IDC_UCMD_ADDRESS_2, kAddress2Purpose))
        return;
    // 4. and 5. the length, a check code first
    const int lengthMessage = CommandRules::LengthMessage(static_cast<uint32_t>(m_mode), CommandRules::TotalLength(*m_command));
    if (lengthMessage != 0)
    {
        ShowStop(m_hWnd, lengthMessage);
        return;
    }
    if (CommandRules::CheckCodeFirst(*m_command))
    {
        SelectRow(0);
        ShowStop(m_hWnd, TXT_MSG_CHECK_CODE_FIRST);
        return;
    }
    // 6. the values
    m_conditionText = SelectedType() != 0 ? GeneralPageSteps::TextOf(*this, IDC_UCMD_CONDITION) : CString();
    if (CheckValues() != 1)
        return;
    // 7. the condition
    FigureTextRecord request(m_hWnd);
    request.m_FirstConditionMarker = 0;
    if (GeneralPageSteps::IsEnabled(*this, IDC_UCMD_DATA_TYPE))
        request.m_FirstDataType = static_cast<uint32_t>(SelectedDataType());
    if (!CheckCondition(request))
    {
        GeneralPageSteps::FocusAndSelect(*this, IDC_UCMD_CONDITION);
        return;
    }
    // The delimiter rule and the empty list are tested before anything is registered or committed.
    const int broken = CommandRules::FirstDelimiterBreak(*m_command);
    if (broken >= 0)
    {
        SelectRow(broken);
        ShowStop(m_hWnd, TXT_MSG_VARIABLE_LENGTH_DELIMITER);
        return;
    }
    if (m_command->m_SubCommands.GetSize() == 0)
    {
        ShowStop(m_hWnd, TXT_MSG_COMMAND_EMPTY);
        return;
    }
    // Every check has passed: the condition is registered and committed, then the addresses.
    TriggerConditionSetting& trigger = m_command->m_Trigger;
    trigger.m_TriggerText = m_conditionText;
    const int type = static_cast<int>(trigger.m_ConditionKind);
    if (!UsesControllerTags() && type != 0)
    {
        if (!RegisterTerms(request))
        {
            ShowStop(m_hWnd, TXT_MSG_ADDRESS_INVALID);
            GeneralPageSteps::FocusAndSelect(*this, IDC_UCMD_CONDITION);
            return;
        }
        if (IsExpressionType(type))
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE, reinterpret_cast<LPARAM>(&request));
        if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                       reinterpret_cast<LPARAM>(&request)) == 0)
        {
            GeneralPageSteps::FocusAndSelect(*this, IDC_UCMD_CONDITION);
            return;
        }
    }
    m_command->m_CommandAddress1 =
        GeneralPageSteps::StoreAddress(*this, nullptr, AddressField{IDC_UCMD_ADDRESS_1, 0, kAddress1Purpose, 1});
    m_command->m_CommandAddress2 =
        GeneralPageSteps::StoreAddress(*this, nullptr, AddressField{IDC_UCMD_ADDRESS_2, 0, kAddress2Purpose, 1});
    m_command->m_CommandMode = static_cast<uint32_t>(m_mode);
    m_command->m_CommandName = GeneralPageSteps::TextOf(*this, IDC_UCMD_NAME);
    EndDialog(IDOK);
}
