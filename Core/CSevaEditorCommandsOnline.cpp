// The online monitor commands and the rules of the online screen navigation.
#include "CSevaEditorCommands.h"

#include "CCmdUI.h"
#include "EditorCommandIds.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

namespace
{
// Each monitor command with its request and its visibility question; the ribbon's buttons reach
// these as their menu commands.
struct OnlineCommand
{
    UINT command;
    UINT request;
    // 0 for a command without such a question; the update rule for resending asks only for the
    // online state and does not use the table.
    UINT question;
};

// Executing a command and updating its button both look it up here, so a new monitor needs one row
// with its request and its question. Note that CMD_ONLINE_GO_BACK_2 is the forward command.
const OnlineCommand kOnlineCommands[] = {
    {CMD_ONLINE_GO_BACK, WM_ONLINE_GO_BACK, WM_ONLINE_CAN_GO_BACK},
    {CMD_ONLINE_GO_BACK_2, WM_ONLINE_GO_FORWARD, WM_ONLINE_CAN_GO_FORWARD},
    {CMD_ONLINE_SCREEN_MONITOR, WM_ONLINE_SHOW_SCREEN_MONITOR, WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE},
    {CMD_ONLINE_REGISTER_MONITOR, WM_ONLINE_SHOW_REGISTER_MONITOR, WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE},
    {CMD_ONLINE_WORD_BLOCK_MONITOR, WM_ONLINE_SHOW_WORD_BLOCK_MONITOR,
     WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE},
    {CMD_ONLINE_HOST_MONITOR, WM_ONLINE_SHOW_HOST_MONITOR, WM_ONLINE_IS_HOST_MONITOR_VISIBLE},
    {CMD_ONLINE_RESEND, WM_ONLINE_OPEN_PANEL_SCREENS, 0},
};

// Searches by command number and gives null for a command that the table does not hold.
const OnlineCommand* FindOnlineCommand(UINT command)
{
    for (const OnlineCommand& entry : kOnlineCommands)
    {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}
} // namespace

void CSevaEditorCommands::OnOnlineCommand(UINT id)
{
    // An unlisted command sends nothing.
    if (const OnlineCommand* entry = FindOnlineCommand(id))
        SendToSlot(SLOT_ONLINE, entry->request, 0, 0);
}

void CSevaEditorCommands::OnUpdateOnlineGoBack(CCmdUI* ui)
{
    const OnlineCommand* entry = FindOnlineCommand(ui->m_nID);
    if (OnlineState() != 0)
    {
        // The question is put only while online, and just the answer 1 enables the button.
        ui->Enable(SendToSlot(SLOT_ONLINE, entry->question, 0, 0) == 1);
        return;
    }
    ui->Enable(FALSE);
    // Offline, the check mark is cleared for the back command alone; the forward command is merely
    // disabled.
    if (entry->command == CMD_ONLINE_GO_BACK)
        ui->SetCheck(0);
}

void CSevaEditorCommands::OnUpdateOnlineMonitor(CCmdUI* ui)
{
    if (OnlineState() == 0)
    {
        ui->Enable(FALSE);
        ui->SetCheck(0);
        return;
    }
    ui->Enable(TRUE);
    // The table supplies the visibility question of the command being updated, so one handler
    // serves several monitors. Answers other than 1 remove the check mark.
    ui->SetCheck(AskInt(SLOT_ONLINE, FindOnlineCommand(ui->m_nID)->question, 0) == 1 ? 1 : 0);
}

// The host monitor exists only for a project with exactly one host.
void CSevaEditorCommands::OnUpdateOnlineHostMonitor(CCmdUI* ui)
{
    // Both counts start at 0, so a project manager that writes nothing leaves the command
    // disabled.
    int32_t counts[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&counts[0]),
               reinterpret_cast<LPARAM>(&counts[1]));
    if (counts[0] != 1 || OnlineState() == 0)
    {
        ui->Enable(FALSE);
        ui->SetCheck(0);
        return;
    }
    ui->Enable(TRUE);
    ui->SetCheck(AskInt(SLOT_ONLINE, WM_ONLINE_IS_HOST_MONITOR_VISIBLE, 0) == 1 ? 1 : 0);
}

void CSevaEditorCommands::OnUpdateOnlineResend(CCmdUI* ui)
{
    ui->Enable(OnlineState() != 0);
}

// The first and last screen: enabled unless the neighbour found is the screen shown already.
void CSevaEditorCommands::OnUpdateOnlineEndScreen(CCmdUI* ui)
{
    if (OnlineState() == 0)
    {
        ui->Enable(FALSE);
        ui->SetCheck(0);
        return;
    }
    WPARAM direction = ui->m_nID == CMD_ONLINE_FIRST_SCREEN ? PM_NEIGHBOUR_FIRST : PM_NEIGHBOUR_LAST;
    LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_NEIGHBOUR_SCREEN, direction, 0);
    // No screen was found: the method returns without calling Enable or SetCheck, here and when
    // the number cannot be read below.
    if (screen == 0)
        return;
    uint32_t packed = 0;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, static_cast<WPARAM>(screen),
                   reinterpret_cast<LPARAM>(&packed)) == 0)
        return;
    int32_t current = 0;
    BOOL hasCurrent = m_frame != nullptr && m_frame->GetCurrentScreenNumber(current);
    // The high word is the screen number: a packed value of 0x00070000 means screen 7, so the
    // command is disabled while 7 is shown and enabled while 3 is. Without a current screen it is
    // enabled.
    ui->Enable(!hasCurrent || static_cast<int32_t>(HIWORD(packed)) != current);
}

// The next and previous screen: from the screen shown, when there is one.
void CSevaEditorCommands::OnUpdateOnlineStepScreen(CCmdUI* ui)
{
    int32_t current = 0;
    BOOL online = OnlineState() != 0;
    BOOL hasCurrent = m_frame != nullptr && m_frame->GetCurrentScreenNumber(current);
    if (!online || !hasCurrent)
    {
        ui->Enable(FALSE);
        ui->SetCheck(0);
        return;
    }
    WPARAM direction = ui->m_nID == CMD_ONLINE_NEXT_SCREEN ? PM_NEIGHBOUR_NEXT : PM_NEIGHBOUR_PREVIOUS;
    // The neighbour request takes the key of a screen, not its number, so the current number is
    // turned into a key first. A 0 from either request disables the command, for example at the
    // end of the list.
    LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(current), 0);
    ui->Enable(screen != 0 && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_NEIGHBOUR_SCREEN, direction,
                                         static_cast<LPARAM>(screen)) != 0);
}

void CSevaEditorCommands::OnUpdateOnlineScreenList(CCmdUI* ui)
{
    // Asks for state 1 exactly, where the other rules accept a state that is not 0. With a single
    // base screen there is nothing to choose from.
    ui->Enable(OnlineState() == 1 && ScreenCount(PM_COUNT_BASE_SCREENS) > 1);
}
