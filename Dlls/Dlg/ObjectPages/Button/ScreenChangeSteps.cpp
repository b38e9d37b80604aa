/*
 * Runs the screen-change controls of a host window: the action list, the screen number, the
 * position, and the device addresses that can replace either. ReadLimits comes first, because spin
 * ranges and checks use the sizes and limits it stores. For a selected action, ScreenNumberStep
 * and PositionStep enable the plain inputs; the two availability steps have to follow, as they may
 * disable those inputs again when an address is used. The checks skip disabled inputs, so the
 * enabled state also decides what is validated.
 */
#include "ObjectPages/Button/ScreenChangeSteps.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "CWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Button/ScreenActionTable.h"
#include "SlotTable.h"

using namespace ScreenActionTable;

ScreenChangeSteps::ScreenChangeSteps(CWnd& host, ScreenChangeFields fields, const GotoScreenControls& ids,
                                     Rules rules)
    : m_host(host), m_fields(fields), m_ids(ids), m_rules(std::move(rules))
{
}

AddressField ScreenChangeSteps::IndirectField() const
{
    return {IDC_SCREEN_INDIRECT_ADDRESS, IDC_SCREEN_INDIRECT_BROWSE, kWordAddressKind, 0};
}

AddressField ScreenChangeSteps::XField() const
{
    return {m_ids.xAddress, m_ids.xBrowse, kWordAddressKind, 1};
}

AddressField ScreenChangeSteps::YField() const
{
    return {m_ids.yAddress, m_ids.yBrowse, kWordAddressKind, 1};
}

int ScreenChangeSteps::SelectedAction() const
{
    // Without a selection this is -1, for which the table queries return false.
    return static_cast<int>(::SendDlgItemMessageA(m_host.GetSafeHwnd(), m_ids.action, CB_GETCURSEL, 0, 0));
}

void ScreenChangeSteps::ReadLimits()
{
    // Each value gets its default before the request, so a request that writes nothing leaves size
    // 0 and the base screen limit.
    m_screenSize[0] = m_screenSize[1] = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    m_highestScreen = kBaseScreensHighest;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0,
               reinterpret_cast<LPARAM>(&m_highestScreen));
}

void ScreenChangeSteps::FillActions()
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    HWND list = ::GetDlgItem(m_host.GetSafeHwnd(), m_ids.action);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    // Rows are added in table order from 0, because SelectedAction takes the list position as the
    // action number.
    const int offered = OfferedCount(model, DialogLibraryState::Series().keypadScreenActions);
    for (int i = 0; i < offered; ++i)
        ::SendMessageA(list, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(Row(i)->text))));
}

void ScreenChangeSteps::SelectStoredAction()
{
    // A stored -1 selects the base screen action without changing the field. A stored action
    // beyond the offered rows, such as 12 in a list of 12, leaves the list without a selection.
    const auto stored = static_cast<int32_t>(m_fields.action);
    ::SendDlgItemMessageA(m_host.GetSafeHwnd(), m_ids.action, CB_SETCURSEL,
                          static_cast<WPARAM>(stored == -1 ? kBaseScreenAction : stored), 0);
}

void ScreenChangeSteps::TakeStoredScreen()
{
    // Numbers from kFirstUnusableScreen on are replaced by 1 in the working value only; the stored
    // field is not changed here.
    m_workingScreen = m_fields.screen < kFirstUnusableScreen ? static_cast<int16_t>(m_fields.screen) : 1;
}

void ScreenChangeSteps::ShowWorkingScreen()
{
    GeneralPageSteps::SetNumber(m_host, m_ids.screen, m_workingScreen);
}

// The limit is the project database's for the action's screen kind, asked each time.
void ScreenChangeSteps::ScreenNumberStep(int action)
{
    // True for actions 1, 2 and 3, the same ones that take a screen number. For the others the
    // last limit is kept, which does no harm as their number is neither enabled nor checked.
    if (action == kBaseScreenAction || UsesIndirectScreen(action))
    {
        const bool popup = action != kBaseScreenAction;
        m_highestScreen = popup ? kPopupScreensHighest : kBaseScreensHighest;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, popup ? 1 : 0,
                   reinterpret_cast<LPARAM>(&m_highestScreen));
    }
    const bool enable = UsesScreen(action);
    GeneralPageSteps::Enable(m_host, {m_ids.screenCaption, m_ids.screen, m_ids.screenSpin}, enable);
    if (enable)
        GeneralPageSteps::SetSpinRange(m_host, m_ids.screenSpin, 1, m_highestScreen);
}

void ScreenChangeSteps::PositionStep(int action)
{
    EnablePosition(UsesPosition(action));
}

void ScreenChangeSteps::EnablePosition(bool enable)
{
    GeneralPageSteps::Enable(
        m_host, {m_ids.xCaption, m_ids.yCaption, m_ids.x, m_ids.y, m_ids.xSpin, m_ids.ySpin}, enable);
    if (!enable)
        return;
    // The larger of the two margins wins: with a width of 640, a rule margin of 1 and a position
    // step of 8, the X spin ends at 632.
    const int margin = std::max(m_rules.spinMargin, DialogLibraryState::Series().popupPositionStep);
    GeneralPageSteps::SetSpinRange(m_host, m_ids.xSpin, m_rules.spinLowest, m_screenSize[0] - margin);
    GeneralPageSteps::SetSpinRange(m_host, m_ids.ySpin, m_rules.spinLowest, m_screenSize[1] - margin);
}

void ScreenChangeSteps::IndirectAvailabilityStep(int action)
{
    const bool enable = UsesIndirectScreen(action);
    GeneralPageSteps::Enable(m_host, {IDC_SCREEN_INDIRECT}, enable);
    // The box must be unchecked before IndirectStep reads it, so that the flag drops to 0 and the
    // address text is emptied.
    if (!enable)
        GeneralPageSteps::Check(m_host, IDC_SCREEN_INDIRECT, false);
    IndirectStep();
}

void ScreenChangeSteps::DeviceAvailabilityStep(int action)
{
    // Only opening a popup can take its position from device addresses. Visibility depends on the
    // rules alone, so an extended page shows the group disabled for other actions.
    const bool enable = action == kOpenPopupAction;
    const std::initializer_list<int> group = {m_ids.fromDevice,    m_ids.xAddress, m_ids.xBrowse,
                                              m_ids.deviceCaption, m_ids.yAddress, m_ids.yBrowse};
    GeneralPageSteps::Show(m_host, group, m_rules.extended());
    GeneralPageSteps::Enable(m_host, group, enable);
    if (!enable)
        GeneralPageSteps::Check(m_host, m_ids.fromDevice, false);
    DeviceStep();
}

void ScreenChangeSteps::IndirectStep()
{
    const bool checked = GeneralPageSteps::IsChecked(m_host, IDC_SCREEN_INDIRECT);
    m_fields.indirectFlag = checked ? 1 : 0;
    GeneralPageSteps::Enable(m_host, {IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, checked);
    if (checked)
    {
        // The address replaces the number, so the number's controls are disabled while the box is
        // checked. CheckScreenNumber then lets the number pass.
        GeneralPageSteps::Enable(m_host, {m_ids.screenSpin, m_ids.screen, m_ids.screenCaption}, false);
        return;
    }
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), IDC_SCREEN_INDIRECT_ADDRESS, "");
    // Unchecking gives the number back only if the action takes one; otherwise the state set by
    // ScreenNumberStep would be undone.
    if (UsesScreen(SelectedAction()))
        GeneralPageSteps::Enable(m_host, {m_ids.screenSpin, m_ids.screen, m_ids.screenCaption}, true);
}

void ScreenChangeSteps::DeviceStep()
{
    const bool checked = GeneralPageSteps::IsChecked(m_host, m_ids.fromDevice);
    m_fields.deviceFlag = checked ? 1 : 0;
    GeneralPageSteps::Enable(m_host, {m_ids.xBrowse, m_ids.yBrowse, m_ids.xAddress, m_ids.yAddress}, checked);
    if (checked)
    {
        // Disabling the position also makes CheckPosition skip it.
        EnablePosition(false);
        return;
    }
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.xAddress, "");
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.yAddress, "");
    // Only actions 2 and 4 enable the position here; for the others the state left by PositionStep
    // stands.
    const int action = SelectedAction();
    if (action == kOpenPopupAction || action == kMovePopupAction)
        EnablePosition(true);
}

// Puts the screen number back to 1 and the position to 0, 0. Address texts and check boxes are
// left to the availability steps.
void ScreenChangeSteps::ResetForActionChange()
{
    m_workingScreen = 1;
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.x, "0");
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.y, "0");
    ShowWorkingScreen();
}

// The spin arrows step the value within the panel, from grid line to grid line of the series' popup
// positions: a step that left the grid would give a position OK refuses.
void ScreenChangeSteps::StepCoordinate(int spin, int delta)
{
    // Any spin other than the X one is taken as the Y spin.
    const bool horizontal = spin == m_ids.xSpin;
    const int edit = horizontal ? m_ids.x : m_ids.y;
    const int limit = HighestCoordinate(horizontal ? m_screenSize[0] : m_screenSize[1]);
    // At least 1, because the grid is a divisor below.
    const int grid = std::max(1, DialogLibraryState::Series().popupPositionStep);
    // A step smaller than the grid still moves one line: with a grid of 8, a delta of 1 gives one
    // line and a delta of 20 gives two.
    const int lines = std::max(1, std::abs(delta) / grid);
    // An off-grid value moves to the neighbouring line first. With a grid of 8 and a value of 10,
    // one step up gives (1 + 1) * 8 = 16 and one step down gives (17 / 8 - 1) * 8 = 8.
    const int current = GeneralPageSteps::NumberOf(m_host, edit);
    // the grid line above or below the value, then as many more as the arrow's step holds
    int value = delta > 0 ? (current / grid + lines) * grid : ((current + grid - 1) / grid - lines) * grid;
    // A delta of 0 would otherwise take the downward branch and move the value.
    if (delta == 0)
        value = current;
    if (value > limit)
        value = limit;
    // Tested after the upper limit, because that limit is negative when the panel size is smaller
    // than the position step; the value then ends at 0.
    if (value < 0)
        value = 0;
    GeneralPageSteps::SetNumber(m_host, edit, value);
}

bool ScreenChangeSteps::CheckScreenNumber()
{
    // Nothing to check when the number comes from an address or the action takes none.
    if (!GeneralPageSteps::IsEnabled(m_host, m_ids.screen) || !UsesScreen(SelectedAction()))
        return true;
    const CString text = GeneralPageSteps::TextOf(m_host, m_ids.screen);
    // The typed number becomes the working screen even if it is refused just below; an empty edit
    // keeps the previous one.
    if (!text.IsEmpty())
        m_workingScreen = static_cast<int16_t>(GeneralPageSteps::NumberOf(m_host, m_ids.screen));
    if (!text.IsEmpty() && m_workingScreen >= 1 && m_workingScreen <= m_highestScreen)
        return true;
    // The hook is optional and runs before the message and the focus change.
    if (m_rules.beforeRefusal)
        m_rules.beforeRefusal();
    CString message;
    message.Format(MessageText(TXT_MSG_SCREEN_NUMBER_RANGE), 1, static_cast<int>(m_highestScreen));
    AfxShowMessageBox(m_host.GetSafeHwnd(), message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(m_host, m_ids.screen);
    return false;
}

bool ScreenChangeSteps::CheckPosition()
{
    const int action = SelectedAction();
    // The rules choose which actions are checked. Moving the keypad is checked only with
    // checkEveryPosition, as its row has positionChecked off.
    const bool checked = m_rules.checkEveryPosition ? UsesPosition(action) : ChecksPosition(action);
    if (!GeneralPageSteps::IsEnabled(m_host, m_ids.x) || !checked)
        return true;
    // The first failure ends the chain, so the user gets one message at a time, and a value is
    // tested against the grid only when both are in range.
    return CheckCoordinate(m_ids.x, HighestCoordinate(m_screenSize[0]), TXT_MSG_POSITION_X_RANGE) &&
           CheckCoordinate(m_ids.y, HighestCoordinate(m_screenSize[1]), TXT_MSG_POSITION_Y_RANGE) &&
           CheckOnGrid(m_ids.x) && CheckOnGrid(m_ids.y);
}

int ScreenChangeSteps::HighestCoordinate(int extent)
{
    // The highest allowed value lies one position step inside the panel: an extent of 480 with a
    // step of 8 gives 472.
    return extent - DialogLibraryState::Series().popupPositionStep;
}

bool ScreenChangeSteps::IsOnGrid(int coordinate)
{
    return coordinate % DialogLibraryState::Series().popupPositionStep == 0;
}

bool ScreenChangeSteps::CheckOnGrid(int edit)
{
    if (IsOnGrid(GeneralPageSteps::NumberOf(m_host, edit)))
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_POSITION_OFF_GRID), DialogLibraryState::Series().popupPositionStep);
    return RefuseCoordinate(edit, message);
}

// Returns false in every case, so that a check can return its result directly. The focus is set
// after the message box has closed.
bool ScreenChangeSteps::RefuseCoordinate(int edit, const CString& message)
{
    if (m_rules.beforeRefusal)
        m_rules.beforeRefusal();
    AfxShowMessageBox(m_host.GetSafeHwnd(), message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(m_host, edit);
    return false;
}

bool ScreenChangeSteps::CheckCoordinate(int edit, int limit, int messageNumber)
{
    const CString text = GeneralPageSteps::TextOf(m_host, edit);
    const int value = GeneralPageSteps::NumberOf(m_host, edit);
    // Empty text is refused separately, whatever number is read from it. Both bounds are included,
    // and the message names the same two.
    if (!text.IsEmpty() && value >= 0 && value <= limit)
        return true;
    CString message;
    message.Format(MessageText(messageNumber), 0, limit);
    return RefuseCoordinate(edit, message);
}
