/*
 * Edits one screen command, where the chosen action decides which groups of controls are live.
 * OnInitDialog loads the record; after that each change of action, check box or view runs the
 * enabling steps again, which read their state back from the controls. The screen number and the
 * position can each be typed or taken from device addresses, and turning the address on disables
 * the typed value. The limits fetched from the project database bound the checks in OnOK, which
 * stores most fields only once all checks pass; the two address flags follow their boxes at once.
 */
#include "CScreenCommandOperationDlg.h"

#include <commctrl.h>

#include "AddressCheck.h"
#include "CGotoScreenGeneralPage.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "ScreenActionTable.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CScreenCommandOperationDlg, COperationDlg)

using namespace ScreenActionTable;

namespace
{
constexpr int kNameLength = 20;
constexpr int kScreenLength = 4;
constexpr int kCoordinateLength = 3;
// The position spins stop short of the panel's edge by this much.
constexpr int kSpinMargin = 20;
constexpr int kAddressKind = CGotoScreenGeneralPage::kWordAddressKind;
// These index m_Texts and pair each tag name with its address: 0 with m_AddressA, 1 with
// m_AddressB1, 2 with m_AddressB2.
constexpr size_t kScreenTagName = 0;
constexpr size_t kXTagName = 1;
constexpr size_t kYTagName = 2;

const AddressField kIndirectField = {IDC_SCREEN_INDIRECT_ADDRESS, IDC_SCREEN_INDIRECT_BROWSE, kAddressKind,
                                     0};
const AddressField kXField = {IDC_SCRCMD_X_ADDRESS, IDC_SCRCMD_X_BROWSE, kAddressKind, 1};
const AddressField kYField = {IDC_SCRCMD_Y_ADDRESS, IDC_SCRCMD_Y_BROWSE, kAddressKind, 1};

const std::initializer_list<int> kScreenGroup = {IDC_SCRCMD_SCREEN_CAPTION, IDC_SCRCMD_SCREEN,
                                                 IDC_SCRCMD_SCREEN_SPIN};
const std::initializer_list<int> kPositionGroup = {IDC_SCRCMD_X_CAPTION, IDC_SCRCMD_Y_CAPTION,
                                                   IDC_SCRCMD_X,         IDC_SCRCMD_Y,
                                                   IDC_SCRCMD_X_SPIN,    IDC_SCRCMD_Y_SPIN};
const std::initializer_list<int> kIndirectControls = {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_ADDRESS,
                                                      IDC_SCREEN_INDIRECT_BROWSE};
const std::initializer_list<int> kIndirectPositionGroup = {
    IDC_SCRCMD_POSITION_FROM_DEVICE, IDC_SCRCMD_X_ADDRESS, IDC_SCRCMD_X_BROWSE,
    IDC_SCRCMD_DEVICE_CAPTION,       IDC_SCRCMD_Y_ADDRESS, IDC_SCRCMD_Y_BROWSE};
// The position check box is left out on purpose of use: IndirectPositionStep disables this list
// when the box is unchecked, and the box must stay clickable to be checked again.
const std::initializer_list<int> kPositionAddresses = {IDC_SCRCMD_X_BROWSE, IDC_SCRCMD_Y_BROWSE,
                                                       IDC_SCRCMD_X_ADDRESS, IDC_SCRCMD_Y_ADDRESS};
} // namespace

// The pointer is dereferenced here, so the caller must pass a record; null is not accepted.
CScreenCommandOperationDlg::CScreenCommandOperationDlg(ScreenCommandRecord* record)
    : COperationDlg(IDD_SEVA_SCREEN_COMMAND_PAGE, kHelpContext, TXT_UI_SCREEN_OPERATION_TITLE,
                    IDC_SCRCMD_NOTE),
      m_record(*record)
{
}

CScreenCommandOperationDlg::~CScreenCommandOperationDlg() = default;

// The answer is the combo index, which serves as the action number throughout. With nothing
// selected it is CB_ERR (-1); OnOK stores that as 0xFFFFFFFF, and the next OnInitDialog reads it
// as -1 and selects kBaseScreenAction.
int CScreenCommandOperationDlg::SelectedAction() const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_ACTION, CB_GETCURSEL, 0, 0));
}

BOOL CScreenCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    // Element 0 bounds X and element 1 bounds Y in the spins and the position checks, so the size
    // has to be here before RunEnablings.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    // The constant is set first so that a limit stands even if the request leaves the variable
    // untouched.
    m_highestScreen = CGotoScreenGeneralPage::kBaseScreensHighest;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0,
               reinterpret_cast<LPARAM>(&m_highestScreen));
    BeginInit(false);
    m_indirectEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS));
    m_xEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRCMD_X_ADDRESS));
    m_yEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRCMD_Y_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_NAME, m_record.m_KindName);
    // The list must be filled before the stored action is selected below, since CB_SETCURSEL fails
    // on an index that does not exist yet. That message sends no CBN_SELCHANGE, so OnActionChange
    // does not run and the stored position is kept.
    FillActions();
    GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit});
    // A number from kFirstUnusableScreen upwards cannot be shown as a screen and is replaced by 1.
    m_workingScreen = m_record.m_ScreenNumber < CGotoScreenGeneralPage::kFirstUnusableScreen
                          ? static_cast<int16_t>(m_record.m_ScreenNumber)
                          : 1;
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_X, m_record.PopupX());
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_Y, m_record.PopupY());
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_SCREEN, EM_LIMITTEXT, kScreenLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_X, EM_LIMITTEXT, kCoordinateLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_Y, EM_LIMITTEXT, kCoordinateLength, 0);
    // An action the model's list lacks (a damaged record, or a keypad action of another model) opens
    // with no item selected.
    const auto stored = static_cast<int32_t>(m_record.m_ScreenAction);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_ACTION, CB_SETCURSEL,
                          static_cast<WPARAM>(stored == -1 ? kBaseScreenAction : stored), 0);

    m_tagProject = AddressCheck::IsTagNameProject();
    // The box is checked only if ShowAddress succeeds. Otherwise it stays clear, and
    // IndirectScreenStep below sets m_UseAddressA to 0.
    if (m_record.m_UseAddressA == 1)
        GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT,
                                ShowAddress(IDC_SCREEN_INDIRECT_ADDRESS, m_record.m_AddressA,
                                            m_record.m_Texts[kScreenTagName], m_tagProject));
    if (m_record.m_UseAddressesB == 1)
    {
        ShowAddress(IDC_SCRCMD_X_ADDRESS, m_record.m_AddressB1, m_record.m_Texts[kXTagName], m_tagProject);
        GeneralPageSteps::Check(*this, IDC_SCRCMD_POSITION_FROM_DEVICE,
                                ShowAddress(IDC_SCRCMD_Y_ADDRESS, m_record.m_AddressB2,
                                            m_record.m_Texts[kYTagName], m_tagProject));
    }
    // m_CommentFlag holds the state of the extended view; OnOK writes it back from IsExtended.
    if (m_record.m_CommentFlag == 1)
    {
        ToggleExtended();
        OnExtendedToggled();
    }
    else
        GeneralPageSteps::Enable(*this, {IDC_SCRCMD_POSITION_FROM_DEVICE, IDC_SCREEN_INDIRECT}, false);
    if (!IsExtended())
        GeneralPageSteps::Show(*this, kIndirectControls, false);
    IndirectScreenStep();
    ShowButtons();
    RunEnablings();
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_SCREEN, m_workingScreen);
    return TRUE;
}

void CScreenCommandOperationDlg::FillActions()
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    HWND list = ::GetDlgItem(m_hWnd, IDC_SCRCMD_ACTION);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    // The strings go in by table row so that the combo index equals the action number; a sorted
    // combo box would break SelectedAction.
    for (int i = 0; i < OfferedCount(model); ++i)
        ::SendMessageA(list, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(Row(i)->text))));
}

// The order matters: the first two calls enable the typed fields by action alone, and the last two
// disable them again where a checked box takes the value from a device.
void CScreenCommandOperationDlg::RunEnablings()
{
    const int action = SelectedAction();
    ScreenNumberGroup(action);
    PositionGroup(action);
    IndirectScreenCheck(action);
    IndirectPositionGroup(action);
}

// The limit is the project database's for the action's screen kind, asked each time.
void CScreenCommandOperationDlg::ScreenNumberGroup(int action)
{
    const bool enable = UsesScreen(action);
    if (enable)
    {
        const bool popup = action != kBaseScreenAction;
        // The default for the kind of screen is set before the request, as in OnInitDialog, so a
        // limit left from the previous action cannot remain.
        m_highestScreen = popup ? CGotoScreenGeneralPage::kPopupScreensHighest
                                : CGotoScreenGeneralPage::kBaseScreensHighest;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, popup ? 1 : 0,
                   reinterpret_cast<LPARAM>(&m_highestScreen));
    }
    GeneralPageSteps::Enable(*this, kScreenGroup, enable);
    if (enable)
        GeneralPageSteps::SetSpinRange(*this, IDC_SCRCMD_SCREEN_SPIN, 1, m_highestScreen);
}

void CScreenCommandOperationDlg::PositionGroup(int action)
{
    EnablePosition(UsesPosition(action));
}

// Also used by IndirectPositionStep, which switches the typed position off and on with its check
// box.
void CScreenCommandOperationDlg::EnablePosition(bool enable)
{
    GeneralPageSteps::Enable(*this, kPositionGroup, enable);
    if (!enable)
        return;
    // On a panel 640 wide the X spin gets the range 1 to 620. The arrow steps themselves go
    // through StepCoordinate, which allows 0 to 639.
    GeneralPageSteps::SetSpinRange(*this, IDC_SCRCMD_X_SPIN, 1, m_screenSize[0] - kSpinMargin);
    GeneralPageSteps::SetSpinRange(*this, IDC_SCRCMD_Y_SPIN, 1, m_screenSize[1] - kSpinMargin);
}

void CScreenCommandOperationDlg::IndirectScreenCheck(int action)
{
    const bool enable = UsesIndirectScreen(action);
    GeneralPageSteps::Enable(*this, {IDC_SCREEN_INDIRECT}, enable);
    // The box is cleared before IndirectScreenStep runs, because that step reads it to reset the
    // flag and empty the address.
    if (!enable)
        GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, false);
    IndirectScreenStep();
}

void CScreenCommandOperationDlg::IndirectPositionGroup(int action)
{
    // Only opening a popup can take its position from devices; kMovePopupAction has a typed
    // position alone.
    const bool enable = action == kOpenPopupAction;
    GeneralPageSteps::Show(*this, kIndirectPositionGroup, IsExtended());
    GeneralPageSteps::Enable(*this, kIndirectPositionGroup, enable);
    if (!enable)
        GeneralPageSteps::Check(*this, IDC_SCRCMD_POSITION_FROM_DEVICE, false);
    // Runs after the box may have been cleared, so the flag and the typed position fields follow
    // its final state.
    IndirectPositionStep();
}

// The check boxes write their flags into the record at once.
void CScreenCommandOperationDlg::IndirectScreenStep()
{
    // Unchecking empties the address field, so checking the box again starts without the earlier
    // address.
    const bool checked = GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT);
    m_record.m_UseAddressA = checked ? 1 : 0;
    GeneralPageSteps::Enable(*this, {IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, checked);
    if (checked)
    {
        // With the number field disabled, CheckScreenNumber passes without reading it, and OnOK
        // stores the last m_workingScreen.
        GeneralPageSteps::Enable(*this, kScreenGroup, false);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS, "");
    // The test keeps the number disabled for an action that has no screen, which ScreenNumberGroup
    // has just switched off.
    if (UsesScreen(SelectedAction()))
        GeneralPageSteps::Enable(*this, kScreenGroup, true);
}

void CScreenCommandOperationDlg::IndirectPositionStep()
{
    const bool checked = GeneralPageSteps::IsChecked(*this, IDC_SCRCMD_POSITION_FROM_DEVICE);
    m_record.m_UseAddressesB = checked ? 1 : 0;
    GeneralPageSteps::Enable(*this, kPositionAddresses, checked);
    if (checked)
    {
        // The disabled X field also makes CheckPosition pass; OnOK still stores whatever the typed
        // fields hold.
        EnablePosition(false);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_X_ADDRESS, "");
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_Y_ADDRESS, "");
    const int action = SelectedAction();
    // The typed fields come back only for these two actions. For the others they stay as
    // PositionGroup left them.
    if (action == kOpenPopupAction || action == kMovePopupAction)
        EnablePosition(true);
}

// Runs only on the user's choice: screen and position are set back to 1 and 0, 0, since the old
// values may not suit the new action.
void CScreenCommandOperationDlg::OnActionChange()
{
    m_workingScreen = 1;
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_X, "0");
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_Y, "0");
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_SCREEN, m_workingScreen);
    RunEnablings();
}

// Hiding leaves the check boxes checked: what they hold is still checked and stored at OK.
void CScreenCommandOperationDlg::OnExtendedToggled()
{
    GeneralPageSteps::Show(*this, kIndirectControls, IsExtended());
    const int action = SelectedAction();
    IndirectPositionGroup(action);
    IndirectScreenCheck(action);
    // This comes last because IndirectPositionGroup and IndirectScreenCheck enable the boxes by
    // action without looking at the view.
    if (!IsExtended())
        GeneralPageSteps::Enable(*this, {IDC_SCRCMD_POSITION_FROM_DEVICE, IDC_SCREEN_INDIRECT}, false);
}

bool CScreenCommandOperationDlg::OnControl(int id, int code)
{
    // The combo is tested first, as the next branch turns away every code but BN_CLICKED.
    if (id == IDC_SCRCMD_ACTION && code == CBN_SELCHANGE)
        OnActionChange();
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_SCREEN_INDIRECT)
        IndirectScreenStep();
    else if (id == IDC_SCRCMD_POSITION_FROM_DEVICE)
        IndirectPositionStep();
    else if (id == IDC_SCREEN_INDIRECT_BROWSE)
        Browse(kIndirectField);
    else if (id == IDC_SCRCMD_X_BROWSE)
        Browse(kXField);
    else if (id == IDC_SCRCMD_Y_BROWSE)
        Browse(kYField);
    else
        return false;
    return true;
}

BOOL CScreenCommandOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Only the two position spins are handled here; the screen number's spin goes on to the base
    // with the range set in ScreenNumberGroup.
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_SCRCMD_X_SPIN || header->idFrom == IDC_SCRCMD_Y_SPIN))
    {
        // The edit is updated here, and the nonzero result then stops the spin control from making
        // the change itself, which keeps the step from counting twice.
        StepCoordinate(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return COperationDlg::OnNotify(wParam, lParam, pResult);
}

void CScreenCommandOperationDlg::StepCoordinate(int spin, int delta)
{
    const bool horizontal = spin == IDC_SCRCMD_X_SPIN;
    const int edit = horizontal ? IDC_SCRCMD_X : IDC_SCRCMD_Y;
    // With a width of 640 the limit is 639: 639 plus 1 is held at 639, and 0 minus 1 at 0.
    const int limit = (horizontal ? m_screenSize[0] : m_screenSize[1]) - 1;
    int value = GeneralPageSteps::NumberOf(*this, edit) + delta;
    value = value > limit ? limit : value;
    GeneralPageSteps::SetNumber(*this, edit, value < 0 ? 0 : value);
}

bool CScreenCommandOperationDlg::CheckScreenNumber()
{
    // A disabled field or an action without a screen leaves nothing to check, and m_workingScreen
    // keeps its value.
    if (!GeneralPageSteps::IsEnabled(*this, IDC_SCRCMD_SCREEN) || !UsesScreen(SelectedAction()))
        return true;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_SCRCMD_SCREEN);
    // The field takes at most four typed characters, so 9999 is the largest number typed and fits
    // int16_t.
    if (!text.IsEmpty())
        m_workingScreen = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, IDC_SCRCMD_SCREEN));
    // The text is tested as well, because an empty field leaves the earlier, possibly valid number
    // in m_workingScreen.
    if (!text.IsEmpty() && m_workingScreen >= 1 && m_workingScreen <= m_highestScreen)
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_SCREEN_NUMBER_RANGE), 1, static_cast<int>(m_highestScreen));
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_SCRCMD_SCREEN);
    return false;
}

// Every action whose position group is enabled is checked, the keypad's move among them, so that no
// position outside the panel is stored.
bool CScreenCommandOperationDlg::CheckPosition()
{
    if (!GeneralPageSteps::IsEnabled(*this, IDC_SCRCMD_X) || !UsesPosition(SelectedAction()))
        return true;
    // Y is checked only when X passes, so one message appears at a time and the focus lands on the
    // first wrong field.
    return CheckCoordinate(IDC_SCRCMD_X, m_screenSize[0] - 1, TXT_MSG_POSITION_X_RANGE) &&
           CheckCoordinate(IDC_SCRCMD_Y, m_screenSize[1] - 1, TXT_MSG_POSITION_Y_RANGE);
}

// Both ends are allowed: with a limit of 639, 0 and 639 pass and 640 is refused. On failure the
// message names the range and the field is selected for retyping.
bool CScreenCommandOperationDlg::CheckCoordinate(int edit, int limit, int messageNumber)
{
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    const int value = GeneralPageSteps::NumberOf(*this, edit);
    if (!text.IsEmpty() && value >= 0 && value <= limit)
        return true;
    CString message;
    message.Format(MessageText(messageNumber), 0, limit);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    return false;
}

void CScreenCommandOperationDlg::OnOK()
{
    // All checks come before the first store below, so a refused OK leaves the dialog open and
    // these fields of the record unchanged.
    if (!CheckScreenNumber() || !CheckPosition())
        return;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT) && !CheckAddress(kIndirectField))
        return;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCRCMD_POSITION_FROM_DEVICE) &&
        (!CheckAddress(kXField) || !CheckAddress(kYField)))
        return;
    m_tagProject = AddressCheck::IsTagNameProject();
    // The flag mirrors the check box, as IndirectScreenStep writes it on every change, so the
    // address stored here has passed CheckAddress above.
    if (m_record.m_UseAddressA == 1)
        m_record.m_AddressA = StoreAddress(kIndirectField, m_record.m_Texts[kScreenTagName], m_tagProject);
    else
    {
        // The address and its tag name are cleared together, so no unused reference stays behind
        // in the record.
        m_record.m_AddressA = 0;
        m_record.m_Texts[kScreenTagName].Empty();
    }
    m_record.m_KindName = GeneralPageSteps::TextOf(*this, IDC_SCRCMD_NAME);
    m_record.m_ScreenAction = static_cast<uint32_t>(SelectedAction());
    m_record.m_ScreenNumber = static_cast<uint16_t>(m_workingScreen);
    m_record.PopupX() = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, IDC_SCRCMD_X));
    m_record.PopupY() = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, IDC_SCRCMD_Y));
    m_record.m_CommentFlag = IsExtended() ? 1 : 0;
    if (m_record.m_UseAddressesB == 1)
    {
        m_record.m_AddressB1 = StoreAddress(kXField, m_record.m_Texts[kXTagName], m_tagProject);
        m_record.m_AddressB2 = StoreAddress(kYField, m_record.m_Texts[kYTagName], m_tagProject);
    }
    else
    {
        // As with the screen address, both coordinates lose address and tag name when the position
        // is typed.
        m_record.m_AddressB1 = m_record.m_AddressB2 = 0;
        m_record.m_Texts[kXTagName].Empty();
        m_record.m_Texts[kYTagName].Empty();
    }
    EndDialog(IDOK);
}
