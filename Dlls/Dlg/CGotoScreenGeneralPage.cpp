/*
 * Edits the screen-change settings of a part through references into its record, for a button page
 * or a command page, told apart by whether a lamp group exists. OnInitDialog asks the project
 * database for limits, fills the controls and runs the step methods, which enable, show and range
 * the controls for the selected action. A new action, a check box click or a view switch runs
 * these steps again; the two flags reach the record at once, while the other values wait for
 * CommitToRecord. OnApply only checks, but its screen check also moves the typed number into
 * m_workingScreen, which CommitToRecord stores, so checking has to come before committing.
 */
#include "CGotoScreenGeneralPage.h"

#include <commctrl.h>

#include "CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "ScreenActionTable.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CGotoScreenGeneralPage, CPartGeneralPage)

namespace
{
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
// Four digits hold both default limits, 3000 and 3015; three digits hold coordinates up to 999.
constexpr int kScreenLength = 4;
constexpr int kCoordinateLength = 3;
} // namespace

using namespace ScreenActionTable;

// The copied fields structure holds references, so writing to m_fields changes the caller's record
// directly, and that record must outlive the page. A non-null lamp makes this the button page:
// IsButton tests the group created here, and the base gets the extra places only in that case.
CGotoScreenGeneralPage::CGotoScreenGeneralPage(UINT templateId, PartsRecord* record, ScreenChangeFields fields,
                                               const GotoScreenControls& ids, const ButtonLampControls* lamp,
                                               DWORD helpContext, int titleText)
    : CPartGeneralPage(templateId, record, lamp != nullptr ? kDetailOnlyPlaces : std::vector<int>{},
                       lamp != nullptr ? kCommentPlace : -1),
      m_fields(fields), m_ids(ids), m_helpContext(helpContext), m_titleText(titleText)
{
    if (lamp != nullptr)
        m_lamp = std::make_unique<ButtonLampGroup>(*lamp, ButtonLampGroup::NameRule::NameOnly);
}

CGotoScreenGeneralPage::~CGotoScreenGeneralPage() = default;

// Dereferences the record without a test, so OnInitDialog, OnApply and CommitToRecord leave early
// when Record() is null.
PartsRecord& CGotoScreenGeneralPage::Parts() const
{
    return *static_cast<PartsRecord*>(Record());
}

// One description of the edit, its browse button and the address kind serves Browse, CheckAddress
// and StoreAddress alike, so picking, checking and storing work on the same controls.
AddressField CGotoScreenGeneralPage::IndirectField() const
{
    return {IDC_SCREEN_INDIRECT_ADDRESS, IDC_SCREEN_INDIRECT_BROWSE, kWordAddressKind, 0};
}

AddressField CGotoScreenGeneralPage::XField() const
{
    return {m_ids.xAddress, m_ids.xBrowse, kWordAddressKind, 1};
}

AddressField CGotoScreenGeneralPage::YField() const
{
    return {m_ids.yAddress, m_ids.yBrowse, kWordAddressKind, 1};
}

// The list position is the action number itself, because FillActions adds row i as item i; the
// combo box must therefore keep the order of insertion. With nothing selected the result is -1,
// which callers test as a negative action.
int CGotoScreenGeneralPage::SelectedAction() const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, m_ids.action, CB_GETCURSEL, 0, 0));
}

BOOL CGotoScreenGeneralPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    // Set to zero before the request, so the size is defined even when nothing is written to it.
    m_screenSize[0] = m_screenSize[1] = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    // The default stands unless the project database writes another limit; ScreenNumberStep asks
    // again for the kind of screen the action needs.
    m_highestScreen = kBaseScreensHighest;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&m_highestScreen));
    BeginInit(m_helpContext, m_titleText);
    // The three edits are attached to their controls before ApplyImeSetting receives them.
    m_indirectEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS));
    m_xEdit.SubclassWindow(::GetDlgItem(m_hWnd, m_ids.xAddress));
    m_yEdit.SubclassWindow(::GetDlgItem(m_hWnd, m_ids.yAddress));
    ::SetDlgItemTextA(m_hWnd, m_ids.name, Parts().m_KindName);
    ::SendDlgItemMessageA(m_hWnd, m_ids.name, EM_LIMITTEXT, kNameLength, 0);
    if (IsButton())
    {
        m_lamp->Attach(*this);
        m_lamp->ApplyLabelRule(*this, static_cast<ButtonPartsRecord&>(Parts()));
        GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit, &m_lamp->LampEdit()});
        FillActions();
    }
    else
    {
        FillActions();
        GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit});
    }
    // A stored number of 7000 or more is replaced by screen 1: 6999 stays, 7005 becomes 1. The
    // replacement also reaches the record at the next commit, even if the user changes nothing.
    m_workingScreen = m_fields.screen < kFirstUnusableScreen ? static_cast<int16_t>(m_fields.screen) : 1;
    GeneralPageSteps::SetNumber(*this, m_ids.x, m_fields.x);
    GeneralPageSteps::SetNumber(*this, m_ids.y, m_fields.y);
    ::SendDlgItemMessageA(m_hWnd, m_ids.screen, EM_LIMITTEXT, kScreenLength, 0);
    ::SendDlgItemMessageA(m_hWnd, m_ids.x, EM_LIMITTEXT, kCoordinateLength, 0);
    ::SendDlgItemMessageA(m_hWnd, m_ids.y, EM_LIMITTEXT, kCoordinateLength, 0);
    // An action of -1 marks a record without a choice and opens as the base screen action. A
    // number beyond the filled list leaves the combo box without a selection. Selecting by message
    // raises no CBN_SELCHANGE, so OnActionChange does not reset the stored screen and position.
    const int stored = static_cast<int32_t>(m_fields.action) == -1 ? kBaseScreenAction : static_cast<int>(m_fields.action);
    ::SendDlgItemMessageA(m_hWnd, m_ids.action, CB_SETCURSEL, static_cast<WPARAM>(stored), 0);
    // Sets both check boxes from the record; the steps further down read the boxes, not the stored
    // flags, so this has to come first.
    ShowStoredAddresses();
    ShowInitialView(Parts().m_CommentFlag);
    if (!IsDetail())
        GeneralPageSteps::Enable(*this, {m_ids.fromDevice, IDC_SCREEN_INDIRECT}, false);
    GeneralPageSteps::Show(*this, {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, IsDetail());
    if (IsButton())
    {
        m_lamp->ShowLamp(*this, IsDetail());
        m_lamp->EnableLamp(*this, IsDetail());
        // Read before ApplyLampMode, which is given the record to work on, so the address shown
        // afterwards is the one stored when the page opened.
        const uint32_t lampAddress = Parts().m_ReferenceHandle;
        ApplyLampMode(Parts().m_CommonAddressMode);
        if (Parts().m_CommonAddressMode == 2)
            GeneralPageSteps::ShowAddress(*this, m_lamp->Ids().address, lampAddress);
    }
    // Called separately because RunActionSteps returns at once without a selected action; the flag
    // and the address controls must match the check box in that case too.
    IndirectStep();
    RunActionSteps();
    ShowWorkingScreen();
    return TRUE;
}

// The model decides how many rows are offered, and they are taken from the start of the table
// without gaps, which keeps list positions equal to action numbers. Must run before the stored
// action is selected, since it empties the list.
void CGotoScreenGeneralPage::FillActions()
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    const int items = OfferedCount(model);
    HWND list = ::GetDlgItem(m_hWnd, m_ids.action);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < items; ++i)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(Row(i)->text))));
}

// The command page takes the check boxes from whether the device manager knows the addresses.
void CGotoScreenGeneralPage::ShowStoredAddresses()
{
    bool indirect = m_fields.indirectFlag == 1;
    bool device = m_fields.deviceFlag == 1;
    if (indirect)
    {
        CString text;
        const bool known = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, m_fields.indirectAddress,
                                      reinterpret_cast<LPARAM>(&text)) != 0;
        ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS, text);
        // A button page keeps the box as stored, whereas a command page also needs the device
        // manager to know the address. If it does not, the box stays clear, IndirectStep then sets
        // the flag to 0 and empties the text, and the next commit stores address 0.
        indirect = IsButton() || known;
    }
    if (device)
    {
        GeneralPageSteps::ShowAddress(*this, m_ids.xAddress, m_fields.xAddress);
        CString text;
        const bool known = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, m_fields.yAddress,
                                      reinterpret_cast<LPARAM>(&text)) != 0;
        ::SetDlgItemTextA(m_hWnd, m_ids.yAddress, text);
        device = IsButton() || known;
    }
    GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, indirect);
    GeneralPageSteps::Check(*this, m_ids.fromDevice, device);
}

// The order matters on the button page: the screen and position steps enable fields by the action
// alone, then the indirect and device steps disable them again where a checked box says that
// device words supply the values. Run the other way round, a field could be open although its
// value comes from a device.
void CGotoScreenGeneralPage::RunActionSteps()
{
    const int action = SelectedAction();
    if (action < 0)
        return;
    if (IsButton())
    {
        ScreenNumberStep(action);
        PositionStep(action);
        IndirectAvailabilityStep(action);
        DeviceAvailabilityStep(action);
        return;
    }
    ScreenNumberStep(action);
    DeviceAvailabilityStep(action);
    IndirectAvailabilityStep(action);
    DeviceAvailabilityStep(action);
}

void CGotoScreenGeneralPage::ScreenNumberStep(int action)
{
    // The base screen action asks with 0 and falls back to 3000; an action that can take its
    // screen from a device asks with 1 and falls back to 3015. Any other action leaves the
    // previous limit in place.
    if (action == kBaseScreenAction || UsesIndirectScreen(action))
    {
        const bool popup = action != kBaseScreenAction;
        m_highestScreen = popup ? kPopupScreensHighest : kBaseScreensHighest;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, popup ? 1 : 0, reinterpret_cast<LPARAM>(&m_highestScreen));
    }
    const bool enable = UsesScreen(action);
    GeneralPageSteps::Enable(*this, {m_ids.screenCaption, m_ids.screen, m_ids.screenSpin}, enable);
    if (enable)
        GeneralPageSteps::SetSpinRange(*this, m_ids.screenSpin, 1, m_highestScreen);
}

void CGotoScreenGeneralPage::PositionStep(int action)
{
    EnablePosition(UsesPosition(action));
}

// Switches both coordinates together, which lets CheckPosition judge the pair by the X field
// alone. On a panel 640 wide the X spin range is 1 to 639; a disabled pair keeps its old range.
void CGotoScreenGeneralPage::EnablePosition(bool enable)
{
    GeneralPageSteps::Enable(*this, {m_ids.xCaption, m_ids.yCaption, m_ids.x, m_ids.y, m_ids.xSpin, m_ids.ySpin}, enable);
    if (!enable)
        return;
    GeneralPageSteps::SetSpinRange(*this, m_ids.xSpin, 1, m_screenSize[0] - 1);
    GeneralPageSteps::SetSpinRange(*this, m_ids.ySpin, 1, m_screenSize[1] - 1);
}

// An action that cannot use an indirect screen also loses the check mark. IndirectStep runs in
// either case, so the flag, the address text and the screen number field follow the box.
void CGotoScreenGeneralPage::IndirectAvailabilityStep(int action)
{
    const bool enable = UsesIndirectScreen(action);
    GeneralPageSteps::Enable(*this, {IDC_SCREEN_INDIRECT}, enable);
    if (!enable)
        GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, false);
    IndirectStep();
}

// Only the open-popup action can take its position from device words; the move-popup action has a
// position but no device choice. The whole group is enabled first, then DeviceStep narrows the
// address controls to the state of the check box.
void CGotoScreenGeneralPage::DeviceAvailabilityStep(int action)
{
    const bool enable = action == kOpenPopupAction;
    const std::initializer_list<int> group = {m_ids.fromDevice, m_ids.xAddress, m_ids.xBrowse,
                                              m_ids.deviceCaption, m_ids.yAddress, m_ids.yBrowse};
    GeneralPageSteps::Show(*this, group, IsDetail());
    GeneralPageSteps::Enable(*this, group, enable);
    if (!enable)
        GeneralPageSteps::Check(*this, m_ids.fromDevice, false);
    DeviceStep();
}

// Writes the flag into the record immediately, while the stored address changes only on commit or
// reset. Clearing the box empties the address text, so checking it again starts with an empty
// field.
void CGotoScreenGeneralPage::IndirectStep()
{
    const bool checked = GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT);
    m_fields.indirectFlag = checked ? 1 : 0;
    GeneralPageSteps::Enable(*this, {IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, checked);
    if (checked)
    {
        // The device word supplies the screen number, so the typed number is closed;
        // CheckScreenNumber skips a disabled field.
        GeneralPageSteps::Enable(*this, {m_ids.screenSpin, m_ids.screen, m_ids.screenCaption}, false);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS, "");
    // The number field opens again only for an action that has a target screen, otherwise this
    // would undo ScreenNumberStep.
    if (UsesScreen(SelectedAction()))
        GeneralPageSteps::Enable(*this, {m_ids.screenSpin, m_ids.screen, m_ids.screenCaption}, true);
}

// Works for the position as IndirectStep does for the screen number: the flag goes to the record
// at once and clearing the box empties both address texts.
void CGotoScreenGeneralPage::DeviceStep()
{
    const bool checked = GeneralPageSteps::IsChecked(*this, m_ids.fromDevice);
    m_fields.deviceFlag = checked ? 1 : 0;
    GeneralPageSteps::Enable(*this, {m_ids.xBrowse, m_ids.yBrowse, m_ids.xAddress, m_ids.yAddress}, checked);
    if (checked)
    {
        // With the fields disabled, CheckPosition passes and only the two addresses remain to be
        // checked.
        EnablePosition(false);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, m_ids.xAddress, "");
    ::SetDlgItemTextA(m_hWnd, m_ids.yAddress, "");
    const int action = SelectedAction();
    if (action == kOpenPopupAction || action == kMovePopupAction)
        EnablePosition(true);
}

void CGotoScreenGeneralPage::ShowWorkingScreen()
{
    GeneralPageSteps::SetNumber(*this, m_ids.screen, m_workingScreen);
}

// The action itself is written by OK and Apply only.
void CGotoScreenGeneralPage::OnActionChange()
{
    // Screen and position start afresh, so that a number entered for the former action, which may
    // have had another limit, is not carried over.
    m_workingScreen = 1;
    ::SetDlgItemTextA(m_hWnd, m_ids.x, "0");
    ::SetDlgItemTextA(m_hWnd, m_ids.y, "0");
    ShowWorkingScreen();
    RunActionSteps();
}

void CGotoScreenGeneralPage::ApplyLampMode(int mode)
{
    if (IsButton())
        m_lamp->ApplyLampMode(*this, static_cast<ButtonPartsRecord&>(Parts()), mode);
}

// The view is toggled first because the steps below read IsDetail. Changing to the simple view
// does not reset the detail settings here; OnApply hands ResetDetailSettings to ConfirmSimpleView
// for that.
void CGotoScreenGeneralPage::OnViewSwitch()
{
    ToggleView();
    const bool detail = IsDetail();
    if (IsButton())
    {
        m_lamp->EnableLamp(*this, detail);
        ApplyLampMode(Parts().m_CommonAddressMode);
        m_lamp->ShowLamp(*this, detail);
    }
    GeneralPageSteps::Show(*this, {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, detail);
    const int action = SelectedAction();
    if (action >= 0)
    {
        if (IsButton())
        {
            IndirectAvailabilityStep(action);
            DeviceAvailabilityStep(action);
        }
        else
        {
            DeviceAvailabilityStep(action);
            IndirectAvailabilityStep(action);
        }
    }
    // Must stay last: the availability steps enable these two check boxes by the action alone, and
    // the simple view has to close them again.
    if (!detail)
        GeneralPageSteps::Enable(*this, {m_ids.fromDevice, IDC_SCREEN_INDIRECT}, false);
}

// Returns true for a command dealt with here. After the view switch, Apply and the action list,
// only clicks pass, plus text changes of the name on a button page, which go on to the lamp group.
// On a button page the lamp group decides the result for the remaining controls.
bool CGotoScreenGeneralPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
    {
        // A command page accepts the command without doing anything.
        if (IsButton())
            ApplyToPart();
    }
    else if (id == m_ids.action && code == CBN_SELCHANGE)
        OnActionChange();
    else if (code != BN_CLICKED && !(IsButton() && code == EN_CHANGE && id == m_ids.name))
        return false;
    else if (id == IDC_SCREEN_INDIRECT)
        IndirectStep();
    else if (id == m_ids.fromDevice)
        DeviceStep();
    else if (id == IDC_SCREEN_INDIRECT_BROWSE)
        Browse(IndirectField());
    else if (id == m_ids.xBrowse)
        Browse(XField());
    else if (id == m_ids.yBrowse)
        Browse(YField());
    else if (IsButton())
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp->HandleCommand(*this, m_sheet, static_cast<ButtonPartsRecord&>(Parts()), id, code, protocolKind);
    }
    else
        return false;
    return true;
}

// The spin arrows of the position step the value within the panel and keep their own step back.
BOOL CGotoScreenGeneralPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // A nonzero result for UDN_DELTAPOS stops the control from moving its own position, so the
    // value changes once, in StepCoordinate. The spin of the screen number is not caught here and
    // goes on to the base page.
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (static_cast<int>(header->idFrom) == m_ids.xSpin || static_cast<int>(header->idFrom) == m_ids.ySpin))
    {
        StepCoordinate(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

bool CGotoScreenGeneralPage::StepCoordinate(int spin, int delta)
{
    const bool horizontal = spin == m_ids.xSpin;
    const int edit = horizontal ? m_ids.x : m_ids.y;
    // On a panel 640 wide the limit is 639: 638 stepped by 5 gives 643 and ends at 639, while 2
    // stepped by -5 gives -3 and ends at 0.
    const int limit = (horizontal ? m_screenSize[0] : m_screenSize[1]) - 1;
    int value = GeneralPageSteps::NumberOf(*this, edit) + delta;
    if (value > limit)
        value = limit;
    // Tested after the upper limit, so a panel size of zero, whose limit is -1, still ends at 0.
    if (value < 0)
        value = 0;
    GeneralPageSteps::SetNumber(*this, edit, value);
    return true;
}

BOOL CGotoScreenGeneralPage::OnSetActive()
{
    RefreshExtraButton();
    if (IsButton())
    {
        m_lamp->ApplyLabelRule(*this, static_cast<ButtonPartsRecord&>(Parts()));
        m_lamp->EnableRadios(*this, IsDetail());
    }
    return CPartGeneralPage::OnSetActive();
}

// Leaving the page is not tied to valid input; the checks wait for OnApply. A button page records
// its view here already, a command page only in CommitToRecord.
BOOL CGotoScreenGeneralPage::OnKillActive()
{
    if (IsButton())
        Parts().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// Passed to ConfirmSimpleView by OnApply. It clears the record through m_fields as well as the
// controls, because a later commit reads the controls and would otherwise store the old addresses
// again.
void CGotoScreenGeneralPage::ResetDetailSettings()
{
    PartsRecord& parts = Parts();
    if (IsButton())
    {
        ApplyLampMode(0);
        GeneralPageSteps::ResetDetailTrigger(parts.m_Trigger);
        parts.m_CheckOption = 0;
        parts.FirstSecurityNumber() = 0;
        parts.SecondSecurityNumber() = 0;
    }
    else
        parts.m_Trigger.m_ConditionNumbers[0] = 0;
    // The flags are cleared directly, since IndirectStep and DeviceStep, which normally set them
    // from the boxes, are not called here.
    m_fields.indirectAddress = m_fields.indirectFlag = m_fields.deviceFlag = 0;
    m_fields.xAddress = m_fields.yAddress = 0;
    for (int edit : {IDC_SCREEN_INDIRECT_ADDRESS, m_ids.xAddress, m_ids.yAddress})
        ::SetDlgItemTextA(m_hWnd, edit, "");
    GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, false);
    GeneralPageSteps::Check(*this, m_ids.fromDevice, false);
    if (IsButton())
    {
        int32_t protocolKind = TagProtocolKind();
        // Sends the lamp group the same command as a click on its own-state control, so its usual
        // handling brings the lamp controls into line with the reset.
        m_lamp->HandleCommand(*this, m_sheet, static_cast<ButtonPartsRecord&>(parts), m_lamp->Ids().ownState, BN_CLICKED,
                              protocolKind);
    }
}

// The view question comes first because its reset can clear the boxes and addresses that the later
// checks read. The first failure ends the checks, so the user deals with one problem at a time,
// and an address is checked only while its box is set.
BOOL CGotoScreenGeneralPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (!CheckScreenNumber() || !CheckPosition())
        return FALSE;
    if (IsButton() && GeneralPageSteps::IsChecked(*this, m_lamp->Ids().fromAddress) && !CheckAddress(m_lamp->LampField()))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT) && !CheckAddress(IndirectField()))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, m_ids.fromDevice) && (!CheckAddress(XField()) || !CheckAddress(YField())))
        return FALSE;
    return TRUE;
}

bool CGotoScreenGeneralPage::CheckScreenNumber()
{
    // A closed or unused number passes, and m_workingScreen then keeps its earlier value for the
    // commit.
    if (!GeneralPageSteps::IsEnabled(*this, m_ids.screen) || !UsesScreen(SelectedAction()))
        return true;
    const CString text = GeneralPageSteps::TextOf(*this, m_ids.screen);
    // CommitToRecord stores m_workingScreen and does not read the edit, so a typed number reaches
    // the record only through this line.
    if (!text.IsEmpty())
        m_workingScreen = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, m_ids.screen));
    // With a limit of 3000, the numbers 1 and 3000 pass, while 0, 3001 and an empty field are
    // refused.
    if (!text.IsEmpty() && m_workingScreen >= 1 && m_workingScreen <= m_highestScreen)
        return true;
    // Brings this page to the front before the message, as the check can run while another page is
    // showing and the focus goes to a field here.
    if (m_sheet != nullptr)
        m_sheet->SetActivePage(this);
    CString message;
    message.Format(MessageText(TXT_MSG_SCREEN_NUMBER_RANGE), 1, static_cast<int>(m_highestScreen));
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, m_ids.screen);
    return false;
}

bool CGotoScreenGeneralPage::CheckPosition()
{
    if (!GeneralPageSteps::IsEnabled(*this, m_ids.x) || !ChecksPosition(SelectedAction()))
        return true;
    // Y is checked only after X has passed, so at most one message appears. The limits are the
    // last positions within the panel.
    return CheckCoordinate(m_ids.x, m_screenSize[0] - 1, TXT_MSG_POSITION_X_RANGE) &&
           CheckCoordinate(m_ids.y, m_screenSize[1] - 1, TXT_MSG_POSITION_Y_RANGE);
}

bool CGotoScreenGeneralPage::CheckCoordinate(int edit, int limit, int messageNumber)
{
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    const int value = GeneralPageSteps::NumberOf(*this, edit);
    // Unlike screen numbers, coordinates may be 0. With a limit of 639, the values 0 and 639 pass
    // and 640 is refused; an empty field is refused whatever number it would convert to.
    if (!text.IsEmpty() && value >= 0 && value <= limit)
        return true;
    if (m_sheet != nullptr)
        m_sheet->SetActivePage(this);
    CString message;
    message.Format(MessageText(messageNumber), 0, limit);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    return false;
}

// Relies on the flags kept by IndirectStep and DeviceStep: an address whose flag is not 1 is
// stored as 0, so no unused address stays in the record. It does no checking of its own.
void CGotoScreenGeneralPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    PartsRecord& parts = Parts();
    if (IsButton())
        parts.m_ReferenceHandle = StoreAddress(m_lamp->LampField());
    m_fields.indirectAddress = m_fields.indirectFlag == 1 ? StoreAddress(IndirectField()) : 0;
    const bool device = m_fields.deviceFlag == 1;
    m_fields.xAddress = device ? StoreAddress(XField()) : 0;
    m_fields.yAddress = device ? StoreAddress(YField()) : 0;
    parts.m_KindName = GeneralPageSteps::TextOf(*this, m_ids.name);
    // The coordinates are read from the edits even when these are disabled, so a position given by
    // devices is stored together with the last typed numbers.
    m_fields.x = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, m_ids.x));
    m_fields.y = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, m_ids.y));
    m_fields.screen = static_cast<uint16_t>(m_workingScreen);
    if (SelectedAction() >= 0) // an action without item (a damaged record) is kept as it was
        m_fields.action = static_cast<uint32_t>(SelectedAction());
    if (IsButton())
    {
        const int mode = m_lamp->CheckedMode(*this);
        // A negative mode means that no lamp mode is checked, and the stored one is kept.
        if (mode >= 0)
            parts.m_CommonAddressMode = mode;
    }
    parts.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CGotoScreenGeneralPage::OnOK()
{
    // The record is filled before the base page carries out its own OK.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}
