// The Seva workspace's editor commands and their update rules, run through the workspace's command
// routing with scripted components in the slots, a main window with real MDI screen windows and a
// stand-in for the main frame and its active screen document.
#include <gtest/gtest.h>

#include "SevaEditorCommandsFixture.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"

using namespace SevaEditorCommandsFixture;

namespace
{
// --- commands forwarded to the components ------------------------------------------------------------

struct ForwardCase
{
    UINT command;
    // Part of the key, because message numbers repeat between components: 1025 goes to the message
    // manager for 25412 and to the user manager for 32996.
    int slot;
    UINT message;
    WPARAM wParam;
};

// Runs each row through the command routing and looks in the target component for the row's
// message. Only the message and its wParam are compared, so a change in lParam would pass here.
TEST_F(SevaEditorCommandsTest, ForwardedCommandsReachTheirComponentWithTheirParameter)
{
    // Several commands can share one message and differ only in wParam: 25301 and 59401 send 1091
    // with 0, 59402 sends it with 1, and 1094 carries 0, 108 or 109.
    const ForwardCase cases[] = {
        {25307, SLOT_PROJECT_MANAGER, 1103, 0},
        {32869, SLOT_PROJECT_MANAGER, 1148, 0},
        {32882, SLOT_PROJECT_MANAGER, 1165, 0},
        {25308, SLOT_PROJECT_MANAGER, 1119, 0},
        {33060, SLOT_PROJECT_MANAGER, 1188, 0},
        {25309, SLOT_PROJECT_MANAGER, 1120, 37},
        {35036, SLOT_PROJECT_MANAGER, 1192, 0},
        {33063, SLOT_PROJECT_MANAGER, 1191, 0},
        {59425, SLOT_PROJECT_MANAGER, 1200, 0},
        {32909, SLOT_PROJECT_MANAGER, 1166, 0},
        {25305, SLOT_PROJECT_MANAGER, 1121, 0},
        {25306, SLOT_PROJECT_MANAGER, 1098, 0},
        {26001, SLOT_PROJECT_MANAGER, 1042, 0},
        {25901, SLOT_PROJECT_MANAGER, 1132, 0},
        {59405, SLOT_PROJECT_MANAGER, 1133, 0},
        {25301, SLOT_PROJECT_MANAGER, 1091, 0},
        {59401, SLOT_PROJECT_MANAGER, 1091, 0},
        {59402, SLOT_PROJECT_MANAGER, 1091, 1},
        {25302, SLOT_PROJECT_MANAGER, 1094, 0},
        {59403, SLOT_PROJECT_MANAGER, 1094, 108},
        {59404, SLOT_PROJECT_MANAGER, 1094, 109},
        {25303, SLOT_PROJECT_MANAGER, 1095, 0},
        {25410, SLOT_PICTURE_MANAGER, 1047, 31},
        {25411, SLOT_DEVICE_MANAGER, 1038, 34}, // the device browser on the whole project
        {35085, SLOT_DEVICE_MANAGER, 1038, 191},
        {25412, SLOT_MESSAGE_MANAGER, 1025, 28},
        {32926, SLOT_MESSAGE_MANAGER, 1052, 121},
        {32927, SLOT_MESSAGE_MANAGER, 1052, 122},
        {32875, SLOT_SCRIPT_MANAGER, 1029, 132},
        {32964, SLOT_PROTOCOL_MANAGER, 1032, 146},
        {32996, SLOT_USER_MANAGER, 1025, 0},
        {33002, SLOT_USER_MANAGER, 1051, 0},
        {59418, SLOT_SOUND_MANAGER, 1036, 0},
    };
    for (const ForwardCase& entry : cases)
    {
        FakeComponent& component = *m_slots.at(entry.slot);
        // Rows reuse the same component, so its earlier calls are dropped first; otherwise the
        // 1091 of 25301 could satisfy the row for 59401 or be found in place of the one from
        // 59402.
        component.Clear();
        EXPECT_TRUE(Run(entry.command)) << entry.command;
        const Call* call = component.Find(entry.message);
        // Fatal because the pointer is dereferenced next. It also ends the whole test, so rows
        // after the first missing message are not run.
        ASSERT_NE(call, nullptr) << entry.command;
        EXPECT_EQ(call->wParam, entry.wParam) << entry.command;
    }
}

struct FollowUpCase
{
    UINT command;
    // Given as the default answer to five components at once, so a row need not say which of them
    // its command asks.
    LRESULT answer;
    int screenOpened; // 6115 to the main window
    int titleUpdates; // WM_CORE_UPDATE_TITLE
    int redraws;
    int paneRefreshes; // 6071
    int securityNotes; // 6113
    int viewUpdates;
};

// Checks what the workspace does after a component has answered. The same command appears with
// different answers to show which follow-ups hang on it, and the zeros matter as much as the ones,
// since they rule out extra notifications.
TEST_F(SevaEditorCommandsTest, FollowUpsDependOnTheComponentsAnswer)
{
    ShowDocument();
    // The test on the answer differs by command. 25302 opens a screen for 1 but not for 0, while
    // 25301 does so even for 0. 25411 redraws for 1 and not for 2, so a plain non-zero check would
    // be wrong there. 32875 updates the views for 5.
    const FollowUpCase cases[] = {
        {25301, 0, 1, 0, 0, 0, 0, 0}, {59402, 0, 1, 0, 0, 0, 0, 0}, {25302, 1, 1, 0, 0, 0, 0, 0},
        {25302, 0, 0, 0, 0, 0, 0, 0}, {59404, 1, 1, 0, 0, 0, 0, 0}, {25303, 0, 0, 1, 0, 0, 0, 0},
        {25411, 1, 0, 0, 1, 0, 0, 0}, {25411, 2, 0, 0, 0, 0, 0, 0}, {32926, 1, 0, 0, 1, 1, 0, 0},
        {32927, 0, 0, 0, 0, 0, 0, 0}, {32875, 5, 0, 0, 0, 0, 0, 1}, {32875, 0, 0, 0, 0, 0, 0, 0},
        {32996, 1, 0, 0, 1, 0, 1, 0}, {32996, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const FollowUpCase& entry : cases)
    {
        for (FakeComponent* component : {&m_projectManager, &m_devices, &m_messages, &m_scripts, &m_security})
            component->SetDefaultAnswer(entry.answer);
        // The expectations are totals per row, so the recorded calls and both frame counters must
        // start from zero before the command runs.
        m_main.Clear();
        m_core.Clear();
        m_frame.m_redraws = 0;
        m_frame.m_viewUpdates = 0;
        Run(entry.command);
        EXPECT_EQ(m_main.Count(WM_CORE_MAIN_NOP_6115), entry.screenOpened)
            << entry.command << "/" << entry.answer;
        // The title update is looked for at the core, whereas the other counted messages go to the
        // main window.
        EXPECT_EQ(m_core.Count(WM_CORE_UPDATE_TITLE), entry.titleUpdates)
            << entry.command << "/" << entry.answer;
        EXPECT_EQ(m_frame.m_redraws, entry.redraws) << entry.command << "/" << entry.answer;
        EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), entry.paneRefreshes) << entry.command;
        EXPECT_EQ(m_main.Count(WM_CORE_MAIN_NOP_6113), entry.securityNotes) << entry.command;
        EXPECT_EQ(m_frame.m_viewUpdates, entry.viewUpdates) << entry.command << "/" << entry.answer;
    }
}

// First runs without a document, where the screen number passed in lParam is 0, then with a
// document whose frame reports screen 12. The core's answer also changes, from 0 to 1, and the
// structure diagram request is expected only in the second half.
TEST_F(SevaEditorCommandsTest, SavingScreensPassesTheActiveScreenAndRefreshesTheDiagram)
{
    m_core.SetDefaultAnswer(0);
    Run(CMD_SAVE_SCREENS);
    ASSERT_NE(m_projectManager.Find(WM_PM_SAVE_SCREENS_DIALOG), nullptr);
    EXPECT_EQ(m_projectManager.Find(WM_PM_SAVE_SCREENS_DIALOG)->lParam, 0);
    EXPECT_EQ(m_core.Count(WM_CORE_STRUCTURE_DIAGRAM_REQUEST), 0);

    ShowDocument();
    m_frame.m_screenNumber = 12;
    m_core.SetDefaultAnswer(1);
    m_core.Clear();
    // Without this, Find could return the call from the first run, whose lParam is 0, instead of
    // the new one with 12.
    m_projectManager.Clear();
    Run(CMD_SAVE_SCREENS);
    EXPECT_EQ(m_projectManager.Find(WM_PM_SAVE_SCREENS_DIALOG)->lParam, 12);
    EXPECT_EQ(m_core.Count(WM_CORE_DIAGRAM_SCREEN_TO_PROJECT), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_STRUCTURE_DIAGRAM_REQUEST), 1);
}

TEST_F(SevaEditorCommandsTest, PaneCommandsShowTheirOwnPaneAndTheSilentCommandsAreHandled)
{
    for (UINT command : {CMD_PANE_OUTPUT, CMD_PANE_PROPERTIES, CMD_PANE_LIBRARY, CMD_PANE_TASKS})
    {
        EXPECT_TRUE(Run(command));
        EXPECT_EQ(Update(command).m_enabled, 1) << command;
    }
    // Compares the complete list in order, so each command must show its pane exactly once and the
    // Update calls in between must not show one.
    EXPECT_EQ(m_frame.m_panes, (std::vector<UINT>{32889, 32969, 35081, 35150}));
    // The u suffix lets the braced list deduce UINT elements. For these commands only the handled
    // result is checked.
    for (UINT command : {35119u, 35122u, 35123u, 35125u})
        EXPECT_TRUE(Run(command)) << command;
}

// --- view flags and the geometry fields without and with a screen window -------------------------------

TEST_F(SevaEditorCommandsTest, WithoutAScreenWindowViewFlagsClosingAllAndGeometryAreDisabled)
{
    // Document, selection and security answer are all supplied, so that the absent screen window
    // is what disables the commands. Height is the exception: a lone object of type 3 disables it
    // even with a window.
    ShowDocument();
    Select({ObjectOfType(3)});
    m_security.SetDefaultAnswer(1);
    for (UINT command :
         {CMD_VIEW_PART_NAME, CMD_VIEW_DEVICE, CMD_VIEW_TRIGGER_CONDITION, CMD_VIEW_SECURITY_DISPLAY,
          CMD_VIEW_SECURITY_INPUT, CMD_VIEW_COMMAND_OBJECTS, CMD_VIEW_POPUP_SCREENS, CMD_VIEW_SCREEN_WINDOW,
          CMD_CLOSE_ALL_SCREENS, CMD_GEOMETRY_X, CMD_GEOMETRY_Y, CMD_GEOMETRY_WIDTH, CMD_GEOMETRY_HEIGHT})
        EXPECT_EQ(Update(command).m_enabled, 0) << command;
}

TEST_F(SevaEditorCommandsTest, WithAScreenWindowViewFlagsAreEnabledAndCheckedByTheFrame)
{
    OpenScreenWindow();
    // The device command reads m_ShowAddresses, so the field to change for this check mark does
    // not carry the command's name.
    m_frame.m_options.m_ShowAddresses = 1; // "SHOW_DEVICE"
    RecordingCmdUI device = Update(CMD_VIEW_DEVICE);
    EXPECT_EQ(device.m_enabled, 1);
    EXPECT_EQ(device.m_checked, 1);
    EXPECT_EQ(Update(CMD_VIEW_PART_NAME).m_checked, 0);
    EXPECT_EQ(Update(CMD_CLOSE_ALL_SCREENS).m_enabled, 1);
    // The security flags also need the security component in use.
    m_security.Answer(WM_SEC_IS_ACTIVE, 0);
    // The screen window is still open here, so the security component's answer alone disables the
    // flag.
    EXPECT_EQ(Update(CMD_VIEW_SECURITY_DISPLAY).m_enabled, 0);
    m_security.Answer(WM_SEC_IS_ACTIVE, 1);
    EXPECT_EQ(Update(CMD_VIEW_SECURITY_INPUT).m_enabled, 1);
}

// No screen window is opened, although these view flags would then be shown as disabled: running a
// command does not depend on its update state.
TEST_F(SevaEditorCommandsTest, TogglingAViewFlagWritesTheFramesRecordBackAndRedraws)
{
    Run(CMD_VIEW_COMMAND_OBJECTS);
    EXPECT_EQ(m_frame.m_options.m_Word10, 0); // default 1
    Run(CMD_VIEW_POPUP_SCREENS);
    // One command drives three fields together, and m_ShowNames must stay untouched beside them.
    EXPECT_EQ(m_frame.m_options.m_ShowMarkers, 1);
    EXPECT_EQ(m_frame.m_options.m_ShowMarkerNumbers, 1);
    EXPECT_EQ(m_frame.m_options.m_ShowMarkerNames, 1);
    EXPECT_EQ(m_frame.m_options.m_ShowNames, 0);
    Run(CMD_VIEW_OVERLAY_SCREENS);
    // The overlay flag is kept by the frame itself, not in the options record that the other two
    // commands write.
    EXPECT_TRUE(m_frame.m_overlay);
    EXPECT_EQ(Update(CMD_VIEW_OVERLAY_SCREENS).m_checked, 1);
    // One redraw for each of the three commands; the Update call above must not add another.
    EXPECT_EQ(m_frame.m_redraws, 3);
}

// Matches the {3} row of the rule table below: x, y and width give 0, which enables the field, and
// height gives 2, which disables it.
TEST_F(SevaEditorCommandsTest, OneSelectedShapeAllowsItsWidthButNotItsHeight)
{
    OpenScreenWindow();
    ShowDocument();
    Select({ObjectOfType(3)});
    EXPECT_EQ(Update(CMD_GEOMETRY_HEIGHT).m_enabled, 0);
    EXPECT_EQ(Update(CMD_GEOMETRY_WIDTH).m_enabled, 1);
    EXPECT_EQ(Update(CMD_GEOMETRY_X).m_enabled, 1);
}

// Command objects alone give 1 for all four fields, and 1 disables a field just as 2 does. A
// single object of another kind in the selection would free x and y again, as the {521, 2} rows
// below show.
TEST_F(SevaEditorCommandsTest, OnlyCommandObjectsSelectedDisableAllFourGeometryFields)
{
    OpenScreenWindow();
    ShowDocument();
    Select({ObjectOfType(521), ObjectOfType(524), ObjectOfType(530), ObjectOfType(531), ObjectOfType(536)});
    m_frame.m_selectionState = 1;
    for (UINT command : {CMD_GEOMETRY_X, CMD_GEOMETRY_Y, CMD_GEOMETRY_WIDTH, CMD_GEOMETRY_HEIGHT})
        EXPECT_EQ(Update(command).m_enabled, 0) << command;
    // Without a selection nothing is allowed either.
    m_document.GetSelection().RemoveAll();
    EXPECT_EQ(Update(CMD_GEOMETRY_X).m_enabled, 0);
}

TEST_F(SevaEditorCommandsTest, ALoneTextFigureKeepsItsSizeWhenItsSizingWordIsNotOne)
{
    OpenScreenWindow();
    ShowDocument();
    Select({ObjectOfType(13)});
    // Captured by reference, so changing it later alters what the same handler writes into the
    // record at the next update.
    uint32_t sizing = 0;
    m_entities.Answer(WM_SE_GET_RECORD,
                      [&sizing](WPARAM reference, LPARAM lParam)
                      {
                          // Here wParam is the object reference itself; the object type request in
                          // the input order test passes a pointer to it instead.
                          EXPECT_EQ(reference, ObjectOfType(13));
                          reinterpret_cast<TextFigureRecord*>(lParam)->m_FixedFrame = sizing;
                          return LRESULT(1);
                      });
    EXPECT_EQ(Update(CMD_GEOMETRY_WIDTH).m_enabled, 0);
    // With 0 the rule gives 2 for a lone type 13 and the width is disabled; with 1 it gives 0 and
    // the width is enabled.
    sizing = 1;
    EXPECT_EQ(Update(CMD_GEOMETRY_WIDTH).m_enabled, 1);
}

struct GeometryCase
{
    std::vector<int32_t> codes;
    bool group;
    // In the table this changes the result only for a lone code 13; {13, 2} ends with the same
    // kind of result as other mixed selections.
    uint32_t sizing;
    // Zero means the field may be edited, 1 and 2 that it may not. The order must match the fields
    // array in the test, which is indexed in parallel.
    int expected[4]; // x, y, width, height
};

// Calls the rule directly, without windows or components, so the numeric results can be told
// apart; the commands only show enabled or disabled.
TEST(GeometryRule, ResultsByTypeCodesAndSelection)
{
    // Several objects that are not a group give 1 for width and height, as {3, 3} and {2, 9} show,
    // while the same kind of selection as a group gives 0. Only the rows made up entirely of
    // command objects also give 1 for x and y, grouped or not.
    const GeometryCase cases[] = {
        {{3}, false, 1, {0, 0, 0, 2}},
        {{3, 3}, false, 1, {0, 0, 1, 1}},
        {{15, 3, 4, 15}, true, 1, {0, 0, 0, 0}},
        {{6}, false, 1, {0, 0, 1, 1}},
        {{13}, false, 1, {0, 0, 0, 0}},
        {{13}, false, 0, {0, 0, 2, 2}},
        {{13, 2}, true, 0, {0, 0, 0, 0}},
        {{13, 2}, false, 0, {0, 0, 1, 1}},
        {{521, 530}, false, 1, {1, 1, 1, 1}},
        {{521, 530}, true, 1, {1, 1, 1, 1}},
        {{521, 2}, false, 1, {0, 0, 1, 1}},
        {{521, 2}, true, 1, {0, 0, 0, 0}},
        {{2}, false, 1, {0, 0, 0, 0}},
        {{2, 9}, false, 1, {0, 0, 1, 1}},
        // A 1 ends the scan; a 2 is overwritten by a later object.
        {{6, 3}, false, 1, {0, 0, 1, 1}},
        {{15}, true, 1, {0, 0, 0, 0}},
    };
    const GeometryField fields[] = {GeometryField::X, GeometryField::Y, GeometryField::Width,
                                    GeometryField::Height};
    for (const GeometryCase& entry : cases)
    {
        GeometrySelection selection{entry.codes, entry.group, entry.sizing};
        // The failure text reads codes[0], so a row needs at least one type code.
        for (int field = 0; field < 4; ++field)
            EXPECT_EQ(GeometryRuleResult(fields[field], selection), entry.expected[field])
                << "codes[0]=" << entry.codes[0] << " count=" << entry.codes.size()
                << " group=" << entry.group << " field=" << field;
    }
}

// --- the input order -----------------------------------------------------------------------------------

TEST_F(SevaEditorCommandsTest, InputOrderIsEnabledOnAScreenWithoutObjects)
{
    RecordingCmdUI noChild = Update(CMD_VIEW_INPUT_ORDER);
    EXPECT_EQ(noChild.m_enabled, -1); // left as it was without an active child frame
    OpenScreenWindow();
    EXPECT_EQ(Update(CMD_VIEW_INPUT_ORDER).m_enabled, 0); // a child frame without a document
    ShowDocument();
    EXPECT_EQ(Update(CMD_VIEW_INPUT_ORDER).m_enabled, 1);

    // An empty screen allows the input order, but once objects exist their types decide: type 2
    // alone disables it, and adding type 508 enables it again.
    m_document.InsertObjectCopy(CObjectGroupItem(ObjectOfType(2), 0, ""), 0);
    // Derives the type from the reference by integer division, so references 5080 to 5089 all
    // count as type 508. This must stay in step with how ObjectOfType builds its references.
    m_entities.Answer(WM_SE_GET_OBJECT_TYPE,
                      [](WPARAM wParam, LPARAM lParam)
                      {
                          *reinterpret_cast<int32_t*>(lParam) = *reinterpret_cast<uint32_t*>(wParam) / 10;
                          return LRESULT(1);
                      });
    EXPECT_EQ(Update(CMD_VIEW_INPUT_ORDER).m_enabled, 0);
    m_document.InsertObjectCopy(CObjectGroupItem(ObjectOfType(508), 1, ""), 0);
    EXPECT_EQ(Update(CMD_VIEW_INPUT_ORDER).m_enabled, 1);
}

TEST_F(SevaEditorCommandsTest, TogglingTheInputOrderHandsTheWholeRecordToTheScreenObjects)
{
    // Starts at -1 so that a message that never arrives is distinguishable from one carrying 0 or
    // 1.
    int32_t seen = -1;
    m_entities.Answer(WM_SE_EXCHANGE_VIEW_SCALE,
                      [&seen](WPARAM, LPARAM lParam)
                      {
                          // Read while the message is being handled, which proves the flag was
                          // already switched when the record was handed over, not just afterwards.
                          seen = reinterpret_cast<EditorViewOptions*>(lParam)->m_ShowInputOrder;
                          return LRESULT(1);
                      });
    Run(CMD_VIEW_INPUT_ORDER);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SET_ACTIVE_INPUT_FORMAT), 1);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(m_frame.m_options.m_ShowInputOrder, 1);
    EXPECT_EQ(m_frame.m_redraws, 1);
}

// --- grid ----------------------------------------------------------------------------------------------

TEST_F(SevaEditorCommandsTest, GridDisplayIsInvertedInTheManagersSettings)
{
    // Plays the grid manager's storage: loading copies it out and storing copies the caller's
    // settings back, so the toggle is checked over a full load, invert and store cycle.
    GridFrameSettings stored;
    m_grid.Answer(WM_GRID_LOAD_SETTINGS,
                  [&stored](WPARAM, LPARAM lParam)
                  {
                      reinterpret_cast<GridFrameSettings*>(lParam)->CopyFrom(stored);
                      return LRESULT(1);
                  });
    m_grid.Answer(WM_GRID_STORE_SETTINGS,
                  [&stored](WPARAM, LPARAM lParam)
                  {
                      stored.CopyFrom(*reinterpret_cast<GridFrameSettings*>(lParam));
                      return LRESULT(1);
                  });
    EXPECT_EQ(Update(CMD_GRID_DISPLAY).m_checked, 1);
    Run(CMD_GRID_DISPLAY);
    EXPECT_EQ(stored.m_GridShown, 0);
    EXPECT_EQ(Update(CMD_GRID_DISPLAY).m_checked, 0);
    EXPECT_EQ(m_frame.m_redraws, 1);

    // The setup dialog's answer decides whether its edits are stored.
    m_projectManager.Answer(WM_PM_GRID_SETUP_DIALOG, 2);
    Run(CMD_GRID_SETUP);
    // Still the single store from the display toggle above, as the calls are not cleared; answer 2
    // adds none, and answer 1 below brings the count to 2.
    EXPECT_EQ(m_grid.Count(WM_GRID_STORE_SETTINGS), 1);
    m_projectManager.Answer(WM_PM_GRID_SETUP_DIALOG, 1);
    Run(CMD_GRID_SETUP);
    EXPECT_EQ(m_grid.Count(WM_GRID_STORE_SETTINGS), 2);
}

TEST_F(SevaEditorCommandsTest, TheGridFrameCommandNeedsAControllerModel)
{
    m_host.Register(SLOT_PROJECT_DB, m_projectDb.Window());
    // Captured by reference, so assigning a new text below changes the model for the next update
    // without a new handler.
    CString description = "Panel 54";
    m_projectDb.Answer(WM_PDB_GET_MODEL_DESCRIPTION,
                       [&description](WPARAM, LPARAM lParam)
                       {
                           *reinterpret_cast<CString*>(lParam) = description;
                           return LRESULT(1);
                       });
    // The frame counts as shown in both cases. The untouched check mark of the plain model
    // therefore comes from its description, not from the grid's answer.
    m_grid.AnswerInt(WM_GRID_IS_FRAME_SHOWN, 1);
    RecordingCmdUI plain = Update(CMD_GRID_COMMAND);
    EXPECT_EQ(plain.m_enabled, 0);
    EXPECT_EQ(plain.m_checked, -1);
    description = "Panel 54 CC Type";
    RecordingCmdUI controller = Update(CMD_GRID_COMMAND);
    EXPECT_EQ(controller.m_enabled, 1);
    EXPECT_EQ(controller.m_checked, 1);
    m_grid.AnswerInt(WM_GRID_IS_SNAP_ON, 1);
    EXPECT_EQ(Update(CMD_GRID_SUSPEND_RIBBON).m_checked, 1);
}
} // namespace
