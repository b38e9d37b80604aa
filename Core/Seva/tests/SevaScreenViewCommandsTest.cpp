// The commands of the screen editing views over the installed screen-object library, undo/redo manager
// and grid-frame manager: arrangement and drawing styles with their enabling rules, the edit commands,
// the properties and part commands, the position fields and the edit keys of the resource library.
// Commands arrive as WM_COMMAND at the view's window; states are read through the update handlers, the
// document's lists, the library's records and the undo manager's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CCmdUI.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/ColourChoiceRecord.h"
#include "Contracts/DialogLibrary/PatternChoiceRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/CVQRibbonEdit.h"
#include "InstallationFolder.h"
#include "Panes/CScreenListView.h"
#include "Panes/ProjectTreeCommandIds.h"
#include "Module.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/ScreenViewCommands.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "ScreenViewHost.h"
#include "Screens/CurrentTool.h"
#include "SevaSeries.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaScreenViewCommandsTests
{
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr uint32_t kScreen = 60;
// The frame's layout fields of the selection's left and width.
constexpr UINT kLayoutX = 59395;
constexpr UINT kLayoutWidth = 59397;

// The state an update handler gives a command.
class StateCmdUI : public CCmdUI
{
public:
    explicit StateCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on != FALSE; }
    void SetCheck(int check) override { checked = check; }
    bool enabled = false;
    int checked = -1;
};

// The command of the Ctrl key the view's accelerators give; 0 when none.
uint32_t CtrlKeyCommand(HINSTANCE resources, WORD key)
{
    HACCEL table = ::LoadAcceleratorsA(resources, MAKEINTRESOURCEA(IDR_SEVA_SCREEN_VIEW_ACCELERATORS));
    ACCEL entries[32];
    const int count = table != nullptr ? ::CopyAcceleratorTableA(table, entries, 32) : 0;
    uint32_t command = 0;
    for (int i = 0; i < count; ++i)
        if (entries[i].key == key && (entries[i].fVirt & FCONTROL) != 0)
            command = entries[i].cmd;
    if (table != nullptr)
        ::DestroyAcceleratorTable(table);
    return command;
}

// The command of the item of that text in the menu's first pop-up; 0 when none.
uint32_t MenuItemCommand(HINSTANCE resources, UINT menuId, const char* itemText)
{
    HMENU menu = ::LoadMenuA(resources, MAKEINTRESOURCEA(menuId));
    HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    uint32_t command = 0;
    char text[64];
    for (int i = 0; popup != nullptr && i < ::GetMenuItemCount(popup); ++i)
        if (::GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION) > 0 &&
            std::string(text) == itemText)
            command = ::GetMenuItemID(popup, i);
    if (menu != nullptr)
        ::DestroyMenu(menu);
    return command;
}

std::shared_ptr<FigureRecord> Rectangle(RECT box, int32_t width = 1)
{
    auto record = std::make_shared<RectangleFigureRecord>();
    record->m_TypeCode = TYPE_RECTANGLE;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    record->m_LineColour = RGB(255, 0, 0);
    record->m_FillPattern = 1;
    record->m_LineWidth = width;
    return record;
}

std::shared_ptr<FigureRecord> Text(RECT box)
{
    auto record = std::make_shared<TextFigureRecord>();
    record->m_TypeCode = TYPE_TEXT;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    record->m_FigureText = "Pump";
    return record;
}

std::shared_ptr<FigureRecord> Polyline(std::vector<CPoint> points)
{
    auto record = std::make_shared<MultiPointFigureRecord>();
    record->m_TypeCode = TYPE_POLYLINE;
    for (const CPoint& point : points)
        record->m_Vertices.Add(point);
    record->m_VertexCount = static_cast<uint32_t>(points.size());
    record->m_StartPoint = points.front();
    record->m_EndPoint = points.back();
    return record;
}

template <class Record> std::shared_ptr<FigureRecord> Part(int32_t type, RECT box)
{
    auto record = std::make_shared<Record>();
    record->m_TypeCode = type;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    return record;
}

class SevaScreenViewCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_views.DialogLoader().SetScript(
            [this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
            { return message == WM_DLGLOADER_RUN_DIALOG ? Dialog(code, lParam) : 0; });
        ASSERT_TRUE(m_views.Start({0, 0, 900, 760}));
        m_realUndo = GetSlotWindow(SLOT_UNDO_REDO);
        ASSERT_NE(m_realUndo, nullptr);
        // The relay in the slot lists every request and hands it to the real manager.
        m_undoRelay.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                              { return ::SendMessageA(m_realUndo, message, wParam, lParam); });
        ASSERT_EQ(SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, SLOT_UNDO_REDO,
                             reinterpret_cast<LPARAM>(m_undoRelay.Handle())),
                  1);
        SetGrid(0);
    }
    void TearDown() override { m_views.Stop(); }

    static void SetGrid(int32_t snap)
    {
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        grid.m_SnapOn = snap;
        grid.m_GridKind = 1;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
    }
    static int32_t SnapOn()
    {
        int32_t snap = 0;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&snap));
        return snap;
    }

    // The dialog loader: the colour and pattern dialogs answer as the test sets, any other code is
    // the series dialog library's cancel.
    LRESULT Dialog(WPARAM code, LPARAM record)
    {
        m_dialogCodes.push_back(static_cast<int>(code));
        if (code == DLG_COLOUR_CHOICE)
        {
            auto* choice = reinterpret_cast<ColourChoiceRecord*>(record);
            m_dialogColourSeen = choice->m_Colour;
            m_dialogSecondOption = choice->m_SecondOption;
            choice->m_Colour = m_dialogColour;
            return m_dialogAnswer;
        }
        if (code == DLG_PATTERN_CHOOSER)
        {
            auto* choice = reinterpret_cast<PatternChoice*>(record);
            m_dialogPatternSeen = choice->m_PatternNumber;
            choice->m_PatternNumber = m_dialogPattern;
            choice->m_ChosenFlag = m_dialogPatternPicked;
            return m_dialogAnswer;
        }
        if (code == DLG_PARTS_OBJECT_PSHEET && !m_partName.IsEmpty())
        {
            reinterpret_cast<PartsRecord*>(record)->m_KindName = m_partName;
            return IDOK;
        }
        return IDCANCEL;
    }

    CSevaScreenView* Open(ScreenViewHost::Records records, int32_t kind = 0)
    {
        m_views.SetScreenObjects(kScreen, std::move(records));
        ScreenFileRequest record;
        record.m_OwnerKey = kScreen;
        record.ScreenKind() = kind;
        record.ScreenNumber() = 1;
        record.ScreenName() = "Line";
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        CSevaScreenView* view = m_views.Open(record);
        EXPECT_NE(view, nullptr);
        if (view != nullptr)
            SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, kScreen);
        m_undoRelay.Clear();
        return view;
    }

    static CScreenDocBase& Document(CSevaScreenView& view) { return *view.GetScreenDocument(); }
    static CObjectGroupList& Selection(CSevaScreenView& view) { return Document(view).GetSelection(); }
    static CObjectGroupList& Objects(CSevaScreenView& view) { return *Document(view).GetObjectList(); }

    // Selects the objects at the positions of the document's list.
    static void Select(CSevaScreenView& view, std::vector<int> positions)
    {
        CObjectGroupList& selection = Selection(view);
        selection.RemoveAll();
        const CObjectGroupList& objects = Objects(view);
        for (int position : positions)
        {
            CObjectGroupItem item;
            ASSERT_TRUE(objects.GetAt(position, item));
            selection.InsertAt(new CObjectGroupItem(item), objects.FindSection(position), -1);
        }
    }
    static void SelectAll(CSevaScreenView& view) { Document(view).CopyObjectsTo(Selection(view)); }

    static void Command(CSevaScreenView& view, UINT id) { view.SendMessage(WM_COMMAND, id, 0); }
    static StateCmdUI State(CSevaScreenView& view, UINT id)
    {
        StateCmdUI state(id);
        state.DoUpdate(&view, FALSE);
        return state;
    }

    // The union rectangle of the listed objects in panel dots.
    static RECT Bounds(const CObjectGroupList& objects)
    {
        FigureRecord request;
        request.m_Objects = objects;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, 79, reinterpret_cast<LPARAM>(&request));
        return {request.m_StartPoint.x, request.m_StartPoint.y, request.m_EndPoint.x, request.m_EndPoint.y};
    }
    static RECT BoundsAt(CSevaScreenView& view, int position)
    {
        CObjectGroupList one;
        CObjectGroupItem item;
        EXPECT_TRUE(Objects(view).GetAt(position, item));
        one.InsertAt(new CObjectGroupItem(item), 0, -1);
        return Bounds(one);
    }

    int32_t UndoCount() const { return Count(WM_UNDO_GET_UNDO_COUNT); }
    int32_t RedoCount() const { return Count(WM_UNDO_GET_REDO_COUNT); }
    int32_t Count(UINT message) const
    {
        int32_t count = 0;
        ::SendMessageA(m_realUndo, message, kScreen, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    // The operation codes pushed since the screen opened, and those dropped again.
    std::vector<WPARAM> Pushed() const { return m_undoRelay.WParamsOf(WM_UNDO_PUSH); }
    std::vector<LPARAM> Dropped() const
    {
        std::vector<LPARAM> codes;
        for (const RecordingWindow::Message& received : m_undoRelay.Received())
            if (received.message == WM_UNDO_DROP_NEWEST)
                codes.push_back(received.lParam);
        return codes;
    }

    ScreenViewHost m_views{kWidth, kHeight, ScreenViewHost::UndoManager::Installed};
    HWND m_realUndo = nullptr;
    RecordingWindow m_undoRelay;
    std::vector<int> m_dialogCodes;
    LRESULT m_dialogAnswer = IDOK;
    uint32_t m_dialogColour = RGB(0, 0, 255);
    uint32_t m_dialogColourSeen = 0;
    uint8_t m_dialogSecondOption = 9;
    int32_t m_dialogPattern = 3;
    int32_t m_dialogPatternSeen = 0;
    uint32_t m_dialogPatternPicked = 0;
    // The name the part's property dialog gives, when it confirms.
    CString m_partName;
};

// Select all shows the common geometry of what it selected in the frame's layout fields, as a rubber band
// does: two rectangles of one size at different places leave X and Y empty and keep the width.
TEST_F(SevaScreenViewCommandsTest, SelectAllShowsTheSelectionsCommonGeometryInTheLayoutFields)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Rectangle({100, 60, 140, 90})});
    ASSERT_NE(view, nullptr);
    CSevaMainFrame* frame = m_views.Frame();
    ASSERT_NE(frame, nullptr);
    auto shown = [frame](UINT id)
    {
        auto* edit = dynamic_cast<CVQRibbonEdit*>(frame->GetRibbon().FindByID(id));
        return edit != nullptr ? std::string(edit->GetEditText()) : std::string("(no field)");
    };
    Select(*view, {0});
    view->NotifySelectionChanged();
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    const std::string width = shown(kLayoutWidth);
    ASSERT_EQ(shown(kLayoutX), "10");
    ASSERT_FALSE(width.empty());

    Command(*view, 33039);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(Selection(*view).GetObjectCount(), 2);
    EXPECT_EQ(shown(kLayoutX), "") << "the two differ in their left";
    EXPECT_EQ(shown(kLayoutWidth), width) << "and share their width";
}

// Aligning and sizing alike need two objects, distributing three, and none of them one group as a
// whole; rotating needs a figure other than a text.
TEST_F(SevaScreenViewCommandsTest, ArrangementCommandsAreEnabledByTheSelectionsObjectsAndGroups)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 60}),
                                  Rectangle({150, 30, 200, 90}), Text({20, 150, 100, 180})});
    ASSERT_NE(view, nullptr);
    struct Case
    {
        std::vector<int> selected;
        bool group;
        bool align;
        bool distribute;
        bool rotate;
    } cases[] = {
        {{}, false, false, false, false},      {{0}, false, false, false, true},
        {{0, 1}, false, true, false, true},    {{0, 1, 2}, false, true, true, true},
        {{3}, false, false, false, false},     {{0, 3}, false, true, false, true},
        {{0, 1, 2}, true, false, false, true},
    };
    for (const Case& c : cases)
    {
        Select(*view, c.selected);
        if (c.group)
            Command(*view, CMD_EDIT_GROUP);
        const std::string name =
            "selection of " + std::to_string(c.selected.size()) + (c.group ? " grouped" : "");
        for (UINT id : {CMD_ALIGN_LEFT, CMD_ALIGN_CENTER, CMD_ALIGN_BOTTOM, CMD_ALIGN_MENU, CMD_SAME_WIDTH,
                        CMD_SAME_HEIGHT})
            EXPECT_EQ(State(*view, id).enabled, c.align) << name << ", command " << id;
        for (UINT id : {CMD_DISTRIBUTE_HORIZONTALLY, CMD_DISTRIBUTE_VERTICALLY})
            EXPECT_EQ(State(*view, id).enabled, c.distribute) << name << ", command " << id;
        for (UINT id : {CMD_ROTATE_MINUS_90, CMD_ROTATE_PLUS_90, CMD_FLIP_0, CMD_FLIP_90})
            EXPECT_EQ(State(*view, id).enabled, c.rotate) << name << ", command " << id;
        if (c.group)
            Command(*view, CMD_EDIT_UNGROUP);
    }
}

// Each arrangement goes to the library in one request inside its undo entry; a refused request
// withdraws the entry but still marks the document modified.
TEST_F(SevaScreenViewCommandsTest, ArrangementsChangeTheObjectsInsideTheirUndoEntries)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    struct Case
    {
        UINT command;
        WPARAM undo;
        RECT first;
        RECT second;
    } cases[] = {
        {CMD_ALIGN_LEFT, UNDO_OP_ALIGN, {10, 10, 50, 40}, {10, 20, 50, 100}},
        {CMD_ALIGN_TOP, UNDO_OP_ALIGN, {10, 10, 50, 40}, {10, 10, 50, 90}},
        {CMD_ROTATE_PLUS_90, UNDO_OP_ROTATE, {15, 5, 45, 45}, {-10, 30, 70, 70}},
    };
    SelectAll(*view);
    int32_t entries = UndoCount();
    for (const Case& c : cases)
    {
        Document(*view).SetModifiedFlag(FALSE);
        Command(*view, c.command);
        ++entries;
        EXPECT_EQ(UndoCount(), entries) << "command " << c.command;
        ASSERT_FALSE(Pushed().empty());
        EXPECT_EQ(Pushed().back(), c.undo) << "command " << c.command;
        EXPECT_TRUE(Document(*view).IsModified());
        const RECT first = BoundsAt(*view, 0);
        const RECT second = BoundsAt(*view, 1);
        EXPECT_TRUE(EqualRect(&first, &c.first)) << "command " << c.command << ": " << first.left << ","
                                                 << first.top << "," << first.right << "," << first.bottom;
        EXPECT_TRUE(EqualRect(&second, &c.second))
            << "command " << c.command << ": " << second.left << "," << second.top << "," << second.right
            << "," << second.bottom;
    }

    // An object the library does not know refuses the request.
    Selection(*view).InsertAt(new CObjectGroupItem(987654, 0, CString()), 0, -1);
    Document(*view).SetModifiedFlag(FALSE);
    Command(*view, CMD_ALIGN_RIGHT);
    EXPECT_EQ(UndoCount(), entries) << "the refused alignment left no entry";
    ASSERT_FALSE(Dropped().empty());
    EXPECT_EQ(Dropped().back(), static_cast<LPARAM>(UNDO_OP_ALIGN));
    EXPECT_TRUE(Document(*view).IsModified());

    // Nothing selected: nothing to change or to record.
    Selection(*view).RemoveAll();
    Command(*view, CMD_ALIGN_LEFT);
    Command(*view, CMD_LINE_WIDTH_3);
    EXPECT_EQ(UndoCount(), entries);
}

// Line types 3 and 5 combine only with the thinnest line width, wider widths only with the others;
// the command of the selection's common value is checked, none for mixed values.
TEST_F(SevaScreenViewCommandsTest, LineTypesAndWidthsFollowEachOtherAndShowTheCommonValue)
{
    CSevaScreenView* view =
        Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 100}), Text({20, 150, 100, 180})});
    ASSERT_NE(view, nullptr);
    Select(*view, {0});
    Command(*view, CMD_LINE_WIDTH_3);
    EXPECT_EQ(State(*view, CMD_LINE_WIDTH_3).checked, 1);
    EXPECT_EQ(State(*view, CMD_LINE_WIDTH_0).checked, 0);
    EXPECT_FALSE(State(*view, CMD_LINE_TYPE_3).enabled) << "a wide line takes no type 3";
    EXPECT_FALSE(State(*view, CMD_LINE_TYPE_5).enabled);
    EXPECT_TRUE(State(*view, CMD_LINE_TYPE_1).enabled);

    Command(*view, CMD_LINE_WIDTH_0);
    EXPECT_TRUE(State(*view, CMD_LINE_TYPE_3).enabled);
    Command(*view, CMD_LINE_TYPE_3);
    EXPECT_EQ(State(*view, CMD_LINE_TYPE_3).checked, 1);
    EXPECT_FALSE(State(*view, CMD_LINE_WIDTH_2).enabled) << "type 3 keeps the thinnest width";
    EXPECT_TRUE(State(*view, CMD_LINE_WIDTH_0).enabled);

    // Two widths of one type: none checked; type 5 is refused only where a common width other than 0
    // is known.
    Command(*view, CMD_LINE_TYPE_1);
    Select(*view, {1});
    Command(*view, CMD_LINE_TYPE_1);
    Command(*view, CMD_LINE_WIDTH_2);
    Select(*view, {0, 1});
    EXPECT_EQ(State(*view, CMD_LINE_TYPE_1).checked, 1);
    for (UINT id : {CMD_LINE_WIDTH_0, CMD_LINE_WIDTH_2})
        EXPECT_EQ(State(*view, id).checked, 0) << "command " << id;
    EXPECT_TRUE(State(*view, CMD_LINE_TYPE_5).enabled);

    // A text carries neither, only the text effects.
    Select(*view, {2});
    EXPECT_FALSE(State(*view, CMD_LINE_WIDTH_0).enabled);
    EXPECT_FALSE(State(*view, CMD_LINE_TYPE_1).enabled);
    EXPECT_TRUE(State(*view, CMD_TEXT_EFFECT_1).enabled);
    Select(*view, {});
    EXPECT_FALSE(State(*view, CMD_TEXT_EFFECT_1).enabled);
}

// A cancelled dialog, or the colour the main frame holds already, records nothing; a new colour is
// kept by the main frame and given to the selection inside an undo entry.
TEST_F(SevaScreenViewCommandsTest, ColourAndPatternDialogsChangeOnlyWhatWasConfirmedAndNew)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    CSevaMainFrame* frame = m_views.Frame();
    SelectAll(*view);
    EXPECT_TRUE(State(*view, CMD_LINE_COLOUR).enabled);
    EXPECT_EQ(frame->GetDrawingValue(9), static_cast<int32_t>(RGB(255, 0, 0)))
        << "the update follows the selection";
    EXPECT_FALSE(State(*view, CMD_TEXT_COLOUR_14).enabled) << "a rectangle has no text colour";

    m_dialogAnswer = IDCANCEL;
    Command(*view, CMD_LINE_COLOUR);
    m_dialogAnswer = IDOK;
    m_dialogColour = RGB(255, 0, 0);
    Command(*view, CMD_LINE_COLOUR);
    EXPECT_EQ(m_dialogColourSeen, RGB(255, 0, 0)) << "the dialog starts from the main frame's colour";
    EXPECT_EQ(m_dialogSecondOption, 0);
    EXPECT_EQ(UndoCount(), 0) << "cancelled, then unchanged";

    m_dialogColour = RGB(0, 0, 255);
    Command(*view, CMD_LINE_COLOUR);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_PROPERTIES});
    EXPECT_EQ(frame->GetDrawingValue(9), static_cast<int32_t>(RGB(0, 0, 255)));
    ScreenObjectRecord packet;
    packet.m_Objects = Selection(*view);
    EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_STYLE, 9, reinterpret_cast<LPARAM>(&packet)),
              static_cast<LRESULT>(RGB(0, 0, 255)));

    // The pattern dialog starts from the selection's pattern; the same pattern changes nothing.
    m_dialogPattern = 1;
    Command(*view, CMD_FILL_PATTERN);
    EXPECT_EQ(m_dialogPatternSeen, 1);
    EXPECT_EQ(UndoCount(), 1);
    m_dialogPattern = 3;
    Command(*view, CMD_FILL_PATTERN);
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_STYLE, 11, reinterpret_cast<LPARAM>(&packet)), 3);

    // The chooser ends a pick with IDCANCEL and its chosen flag; a cancel without the flag is no pick.
    m_dialogAnswer = IDCANCEL;
    m_dialogPattern = 5;
    Command(*view, CMD_FILL_PATTERN);
    EXPECT_EQ(UndoCount(), 2) << "closed without a pick";
    m_dialogPatternPicked = 1;
    Command(*view, CMD_FILL_PATTERN);
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_STYLE, 11, reinterpret_cast<LPARAM>(&packet)), 5);
}

// The edit commands' enabling: the undo manager's counts, the selection's items and groups, the
// library's clipboard, the screen's objects and the ends of the drawing order.
TEST_F(SevaScreenViewCommandsTest, EditCommandsAreEnabledByTheirOwnRules)
{
    CSevaScreenView* view =
        Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 100}), Rectangle({150, 30, 200, 90})});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(State(*view, CMD_EDIT_UNDO).enabled);
    EXPECT_FALSE(State(*view, CMD_EDIT_REDO).enabled);
    EXPECT_TRUE(State(*view, CMD_EDIT_SELECT_ALL).enabled);
    EXPECT_TRUE(State(*view, CMD_EDIT_DELETE_ALL).enabled);
    for (UINT id :
         {CMD_EDIT_CUT, CMD_EDIT_COPY, CMD_EDIT_DUPLICATE, CMD_EDIT_DELETE, CMD_ORDER_TO_FRONT,
          CMD_ORDER_TO_BACK, CMD_EDIT_GROUP, CMD_EDIT_UNGROUP, CMD_ORDER_FORWARD, CMD_ORDER_BACKWARD})
        EXPECT_FALSE(State(*view, id).enabled) << "nothing selected, command " << id;

    Select(*view, {2});
    for (UINT id : {CMD_EDIT_CUT, CMD_EDIT_COPY, CMD_EDIT_DUPLICATE, CMD_EDIT_DELETE, CMD_ORDER_TO_FRONT,
                    CMD_ORDER_TO_BACK, CMD_ORDER_BACKWARD})
        EXPECT_TRUE(State(*view, id).enabled) << "command " << id;
    EXPECT_FALSE(State(*view, CMD_ORDER_FORWARD).enabled) << "the last object cannot come forward";
    EXPECT_FALSE(State(*view, CMD_EDIT_PASTE).enabled) << "the library's clipboard is empty";
    EXPECT_FALSE(State(*view, CMD_EDIT_GROUP).enabled) << "one object is no group";
    Select(*view, {0});
    EXPECT_FALSE(State(*view, CMD_ORDER_BACKWARD).enabled) << "the first object cannot go back";
    EXPECT_TRUE(State(*view, CMD_ORDER_FORWARD).enabled);

    Command(*view, CMD_EDIT_COPY);
    EXPECT_TRUE(State(*view, CMD_EDIT_PASTE).enabled);
    EXPECT_FALSE(Document(*view).IsModified()) << "a copy changes nothing";

    Select(*view, {0, 1});
    EXPECT_TRUE(State(*view, CMD_EDIT_GROUP).enabled);
    Command(*view, CMD_EDIT_GROUP);
    EXPECT_TRUE(State(*view, CMD_EDIT_UNGROUP).enabled);
    EXPECT_FALSE(State(*view, CMD_EDIT_GROUP).enabled) << "one group as a whole is only ungrouped";
    // The group and one more object group again.
    Document(*view).CopyObjectsTo(Selection(*view));
    EXPECT_TRUE(State(*view, CMD_EDIT_GROUP).enabled);
    EXPECT_FALSE(State(*view, CMD_EDIT_UNGROUP).enabled);
    EXPECT_TRUE(State(*view, CMD_EDIT_UNDO).enabled);
}

// Undo and redo run with snapping off, so that a restored object returns to its exact place, and
// leave snapping as it was.
TEST_F(SevaScreenViewCommandsTest, UndoAndRedoRestoreExactPlacesWithSnappingOn)
{
    CSevaScreenView* view = Open({Rectangle({13, 17, 53, 47}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    SetGrid(1);
    ASSERT_EQ(SnapOn(), 1);
    Select(*view, {0});
    Command(*view, CMD_EDIT_DELETE);
    ASSERT_EQ(Objects(*view).GetObjectCount(), 1);
    ASSERT_EQ(UndoCount(), 1);

    Command(*view, CMD_EDIT_UNDO);
    ASSERT_EQ(Objects(*view).GetObjectCount(), 2);
    const RECT restored = Bounds(Selection(*view));
    EXPECT_EQ(restored.left, 13);
    EXPECT_EQ(restored.top, 17);
    EXPECT_EQ(SnapOn(), 1) << "snapping is on again";
    EXPECT_EQ(RedoCount(), 1);

    Command(*view, CMD_EDIT_REDO);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 1);
    EXPECT_EQ(SnapOn(), 1);
}

// Deleting every object of an empty screen records nothing; otherwise one undo brings the whole
// list back in its drawing order.
TEST_F(SevaScreenViewCommandsTest, DeletingEveryObjectIsOneUndoStep)
{
    CSevaScreenView* empty = Open({});
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(State(*empty, CMD_EDIT_DELETE_ALL).enabled);
    Command(*empty, CMD_EDIT_DELETE_ALL);
    EXPECT_TRUE(Pushed().empty());
    empty->GetParentFrame()->DestroyWindow();

    CSevaScreenView* view =
        Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 100}), Text({20, 150, 100, 180})});
    ASSERT_NE(view, nullptr);
    std::vector<uint32_t> order;
    for (int i = 0; i < Objects(*view).GetItemCount(); ++i)
        order.push_back(Objects(*view).GetObjectReference(i));
    Select(*view, {1});
    Command(*view, CMD_EDIT_DELETE_ALL);
    EXPECT_EQ(Objects(*view).GetItemCount(), 0);
    EXPECT_EQ(Selection(*view).GetItemCount(), 0);
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_DELETE_OBJECTS});
    EXPECT_TRUE(Document(*view).IsModified());

    Command(*view, CMD_EDIT_UNDO);
    ASSERT_EQ(Objects(*view).GetItemCount(), static_cast<int>(order.size()));
    for (int i = 0; i < Objects(*view).GetItemCount(); ++i)
        EXPECT_EQ(Objects(*view).GetObjectReference(i), order[static_cast<size_t>(i)]) << "position " << i;
}

// The undo of an ungroup brings the named group of parts back.
TEST_F(SevaScreenViewCommandsTest, UngroupingKeepsTheGroupsNameForItsUndo)
{
    CSevaScreenView* view = Open(
        {Part<LampRecord>(TYPE_LAMP, {10, 10, 50, 40}), Part<LampRecord>(TYPE_LAMP, {80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    Command(*view, CMD_EDIT_GROUP);
    ASSERT_EQ(Objects(*view).GetObjectReference(0), 0u) << "a group marker first";
    ASSERT_TRUE(Document(*view).SetGroupName(0, Objects(*view).GetItemCount() - 1, "Tank"));
    Document(*view).CopyObjectsTo(Selection(*view));
    Command(*view, CMD_EDIT_UNGROUP);
    EXPECT_NE(Objects(*view).GetObjectReference(0), 0u);
    EXPECT_EQ(Pushed(), (std::vector<WPARAM>{UNDO_OP_GROUP, UNDO_OP_UNGROUP}));

    Command(*view, CMD_EDIT_UNDO);
    ASSERT_EQ(Objects(*view).GetObjectReference(0), 0u) << "a group marker first";
    EXPECT_EQ(Document(*view).GetGroupName(0), "Tank");
}

// Copy leaves the document as it is; paste creates copies inside an undo entry and selects them, and
// its undo takes them away again.
TEST_F(SevaScreenViewCommandsTest, PastedObjectsAreSelectedAndTheirUndoRemovesThem)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    Command(*view, CMD_EDIT_COPY);
    EXPECT_FALSE(Document(*view).IsModified());
    Command(*view, CMD_EDIT_PASTE);
    EXPECT_TRUE(Document(*view).IsModified());
    EXPECT_EQ(Objects(*view).GetObjectCount(), 2);
    ASSERT_EQ(Selection(*view).GetObjectCount(), 1);
    EXPECT_NE(Selection(*view).GetObjectReference(0), Objects(*view).GetObjectReference(0));
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_ADD_OBJECTS});

    Command(*view, CMD_EDIT_UNDO);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 1);
    EXPECT_EQ(Selection(*view).GetItemCount(), 0);
    Command(*view, CMD_EDIT_REDO);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 2);
    EXPECT_EQ(Selection(*view).GetObjectCount(), 1);
}

// The neighbouring screens: the project manager finds and opens them by the screen's key.
TEST_F(SevaScreenViewCommandsTest, NeighbourScreensAreAskedAndOpenedByTheScreensKey)
{
    CSevaScreenView* view = Open({});
    ASSERT_NE(view, nullptr);
    std::vector<RecordingWindow::Message> asked;
    m_views.ProjectManager().Clear();
    m_views.SetProjectAnswer(WM_PM_FIND_NEIGHBOUR_SCREEN,
                             [](WPARAM direction, LPARAM) -> LRESULT
                             { return direction == PM_NEIGHBOUR_NEXT ? 77 : 0; });
    EXPECT_FALSE(State(*view, CMD_PREVIOUS_SCREEN).enabled);
    EXPECT_TRUE(State(*view, CMD_NEXT_SCREEN).enabled);
    Command(*view, CMD_NEXT_SCREEN);
    bool opened = false;
    for (const RecordingWindow::Message& received : m_views.ProjectManager().Received())
    {
        if (received.message == WM_PM_FIND_NEIGHBOUR_SCREEN)
        {
            EXPECT_EQ(received.lParam, static_cast<LPARAM>(kScreen));
        }
        if (received.message == WM_PM_OPEN_NEIGHBOUR_SCREEN)
        {
            opened = true;
            EXPECT_EQ(received.wParam, PM_NEIGHBOUR_NEXT);
            EXPECT_EQ(received.lParam, static_cast<LPARAM>(kScreen));
        }
    }
    EXPECT_TRUE(opened);
}

// With nothing selected the screen's own properties open, except on a library screen; a property
// sheet the dialog library cancels leaves no undo entry and the redraw flag as it was.
TEST_F(SevaScreenViewCommandsTest, PropertiesOpenForTheSelectionOrTheScreen)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(State(*view, CMD_EDIT_PROPERTIES).enabled);
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_EQ(m_views.ProjectManager().WParamsOf(WM_PM_SCREEN_LIST_COMMAND),
              std::vector<WPARAM>{reinterpret_cast<WPARAM>(view->GetParentFrame()->GetSafeHwnd())});
    m_views.SetProjectAnswer(WM_PM_IS_LIBRARY_SCREEN,
                             [](WPARAM key, LPARAM) -> LRESULT { return key == kScreen; });
    EXPECT_FALSE(State(*view, CMD_EDIT_PROPERTIES).enabled)
        << "a library screen has no properties of its own";

    SelectAll(*view);
    EXPECT_TRUE(State(*view, CMD_EDIT_PROPERTIES).enabled);
    m_dialogCodes.clear();
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_FALSE(m_dialogCodes.empty()) << "the library ran the rectangle's dialog";
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_PROPERTIES});
    EXPECT_EQ(UndoCount(), 0) << "the cancelled sheet's entry was withdrawn";
    EXPECT_TRUE(view->GetRedrawFlag());
    EXPECT_FALSE(Document(*view).IsModified());

    // Dialog code posts 6099 after it created objects: the same properties.
    m_dialogCodes.clear();
    EXPECT_EQ(view->SendMessage(WM_CORE_VIEW_EDIT_SELECTION, 0, 0), 1);
    EXPECT_FALSE(m_dialogCodes.empty());
}

// The figure, text and part property commands follow the kind of the selection's objects, and open
// only a selection that can be edited as one.
TEST_F(SevaScreenViewCommandsTest, KindPropertyCommandsFollowTheSelectedKinds)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Text({20, 150, 100, 180}),
                                  Part<LampRecord>(TYPE_LAMP, {200, 20, 240, 60})});
    ASSERT_NE(view, nullptr);
    struct Case
    {
        std::vector<int> selected;
        bool figure;
        bool text;
        bool part;
    } cases[] = {
        {{}, false, false, false},
        {{0}, true, false, true},
        {{1}, false, true, true},
        {{2}, false, false, true},
        // a figure beside a part: no family that is edited as one
        {{0, 2}, false, false, false},
    };
    for (const Case& c : cases)
    {
        Select(*view, c.selected);
        EXPECT_EQ(State(*view, CMD_FIGURE_PROPERTIES).enabled, c.figure) << c.selected.size();
        EXPECT_EQ(State(*view, CMD_TEXT_PROPERTIES).enabled, c.text) << c.selected.size();
        EXPECT_EQ(State(*view, CMD_PART_PROPERTIES).enabled, c.part) << c.selected.size();
    }
}

// Parts convert only when every selected object is of a kind the target takes and none is of the
// target kind already.
TEST_F(SevaScreenViewCommandsTest, PartConversionsAreOfferedForTheKindsTheyTake)
{
    CSevaScreenView* view =
        Open({Part<BitButtonRecord>(TYPE_BIT_BUTTON, {10, 10, 50, 40}),
              Part<WordButtonRecord>(TYPE_WORD_BUTTON, {60, 10, 100, 40}),
              Part<LampRecord>(TYPE_LAMP, {110, 10, 150, 40}),
              Part<NumInputRecord>(TYPE_NUM_INPUT, {10, 60, 50, 90}),
              Part<NumDisplayRecord>(TYPE_NUM_DISPLAY, {60, 60, 100, 90}), Rectangle({200, 200, 240, 240})});
    ASSERT_NE(view, nullptr);
    // Positions: the rectangle (figures first), then the parts in their order.
    struct Case
    {
        std::vector<int> selected;
        bool toBit;
        bool toWord;
        bool toMulti;
        bool toNumInput;
        bool toNumDisplay;
    } cases[] = {
        {{}, false, false, false, false, false},     {{1}, false, true, true, false, false},
        {{1, 2}, false, false, true, false, false},  {{2}, true, false, true, false, false},
        {{1, 3}, false, false, false, false, false}, {{4}, false, false, false, false, true},
        {{4, 5}, false, false, false, false, false}, {{0, 2}, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        Select(*view, c.selected);
        std::string name;
        for (int position : c.selected)
            name += std::to_string(position) + " ";
        EXPECT_EQ(State(*view, CMD_CONVERT_TO_BIT_BUTTON).enabled, c.toBit) << name;
        EXPECT_EQ(State(*view, CMD_CONVERT_TO_WORD_BUTTON).enabled, c.toWord) << name;
        EXPECT_EQ(State(*view, CMD_CONVERT_TO_MULTI_BUTTON).enabled, c.toMulti) << name;
        EXPECT_EQ(State(*view, CMD_CONVERT_TO_NUM_INPUT).enabled, c.toNumInput) << name;
        EXPECT_EQ(State(*view, CMD_CONVERT_TO_NUM_DISPLAY).enabled, c.toNumDisplay) << name;
    }
}

// The button conversions end at 32975 but in the Lobi and Mivo cores, where 32976 turns buttons into
// print buttons; elsewhere 32976 has no handler, neither for the command nor for its update.
TEST_F(SevaScreenViewCommandsTest, TheConversionToAPrintButtonIsTheLobiAndMivoCoresOnly)
{
    CSevaScreenView* view =
        Open({Part<BitButtonRecord>(TYPE_BIT_BUTTON, {10, 10, 50, 40}), Part<LampRecord>(TYPE_LAMP, {60, 10, 100, 40})});
    ASSERT_NE(view, nullptr);
    // A relay in the screen-object library's slot lists the recreations the view asks for.
    HWND library = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    ASSERT_NE(library, nullptr);
    RecordingWindow relay;
    relay.SetScript([library](UINT message, WPARAM wParam, LPARAM lParam)
                    { return ::SendMessageA(library, message, wParam, lParam); });
    ASSERT_EQ(SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, SLOT_SCREEN_ENTITIES, reinterpret_cast<LPARAM>(relay.Handle())), 1);
    const struct
    {
        const SeriesTable& (*table)();
        bool converts;
    } cases[] = {{&SevaSeries, false}, {&RaskSeries, false}, {&TavoSeries, false}, {&CimoSeries, false},
                 {&BraxSeries, false}, {&MivoSeries, true},  {&LobiSeries, true}};
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        const char* name = CoreSeries().name;
        Select(*view, {0});
        StateCmdUI state(CMD_CONVERT_TO_PRINT_BUTTON);
        EXPECT_EQ(state.DoUpdate(view, FALSE) != FALSE, c.converts) << name << ": an update handler";
        EXPECT_EQ(state.enabled, c.converts) << name;
        EXPECT_TRUE(State(*view, CMD_CONVERT_TO_KEY_BUTTON).enabled) << name << ": the range up to 32975 stays";
        Select(*view, {0, 1});
        EXPECT_FALSE(State(*view, CMD_CONVERT_TO_PRINT_BUTTON).enabled) << name << ": a lamp does not convert";
        Select(*view, {0});
        relay.Clear();
        Command(*view, CMD_CONVERT_TO_PRINT_BUTTON);
        EXPECT_EQ(relay.WParamsOf(WM_SE_RECREATE_PARTS),
                  c.converts ? std::vector<WPARAM>{TYPE_PRINT_BUTTON} : std::vector<WPARAM>{})
            << name;
    }
    SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, SLOT_SCREEN_ENTITIES, reinterpret_cast<LPARAM>(library));
}

// The Tavo core offers no bar graph on a portrait panel: with orientation 1 its tool command is
// disabled and unchecked, asked at each update; any other orientation, or none answered, leaves it as
// the Seva core has it, and the Seva core asks no orientation.
TEST_F(SevaScreenViewCommandsTest, TheTavoBarGraphToolFollowsTheOrientation)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    Command(*view, 25634);
    ASSERT_EQ(CurrentToolCode(), TYPE_BAR_GRAPH);
    const StateCmdUI seva = State(*view, 25634);
    ASSERT_TRUE(seva.enabled);
    const struct
    {
        const SeriesTable& (*table)();
        int32_t orientation; // -1: the project manager answers nothing
        bool disabled;
    } cases[] = {{&TavoSeries, 1, true},  {&TavoSeries, 0, false}, {&TavoSeries, 2, false},
                 {&TavoSeries, 3, false}, {&TavoSeries, 7, false}, {&TavoSeries, -1, false},
                 {&SevaSeries, 1, false}, {&LobiSeries, 1, false}};
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        m_views.SetProjectAnswer(WM_PM_GET_ORIENTATION,
                                 [&c](WPARAM, LPARAM lParam) -> LRESULT
                                 {
                                     if (c.orientation < 0)
                                         return 0;
                                     *reinterpret_cast<int32_t*>(lParam) = c.orientation;
                                     return 1;
                                 });
        m_views.ProjectManager().Clear();
        const StateCmdUI state = State(*view, 25634);
        const std::string name = std::string(CoreSeries().name) + " " + std::to_string(c.orientation);
        EXPECT_EQ(state.enabled, !c.disabled) << name;
        EXPECT_EQ(state.checked, c.disabled ? 0 : seva.checked) << name;
        EXPECT_EQ(m_views.ProjectManager().Count(WM_PM_GET_ORIENTATION), c.table == &TavoSeries ? 1 : 0) << name;
    }
}

// The position field places several objects as a block, with snapping off meanwhile, in one undo
// entry; the size field gives the block its new size.
TEST_F(SevaScreenViewCommandsTest, ThePositionFieldsPlaceSeveralObjectsAsABlockWithoutSnapping)
{
    CSevaScreenView* view = Open({Rectangle({13, 17, 53, 47}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    SetGrid(1);
    SelectAll(*view);
    ActiveObjectsPlacement placement;
    placement.m_Figure = 1;
    placement.m_CommandId = 59395;
    placement.m_Rect = {31, -1, -1, -1};
    EXPECT_EQ(view->SendMessage(WM_CORE_VIEW_PLACE_SELECTION, 0, reinterpret_cast<LPARAM>(&placement)), 1);
    RECT block = Bounds(Selection(*view));
    EXPECT_EQ(block.left, 31) << "moved to the exact x";
    EXPECT_EQ(block.top, 17) << "y kept";
    EXPECT_EQ(BoundsAt(*view, 1).left, 31) << "each object's left edge";
    EXPECT_EQ(BoundsAt(*view, 1).top, 20);
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_MOVE});
    EXPECT_EQ(SnapOn(), 1);
    EXPECT_TRUE(Document(*view).IsModified());
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeIdle);

    Command(*view, CMD_EDIT_UNDO);
    block = Bounds(Selection(*view));
    EXPECT_EQ(block.left, 13);
}

// The edit keys of the resource library are the views' edit commands.
TEST(SevaScreenViewKeys, TheResourceLibrarysAcceleratorsAreTheEditCommands)
{
    HINSTANCE resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr);
    HACCEL table = ::LoadAcceleratorsA(resources, MAKEINTRESOURCEA(IDR_SEVA_SCREEN_VIEW_ACCELERATORS));
    ASSERT_NE(table, nullptr);
    ACCEL entries[32];
    const int count = ::CopyAcceleratorTableA(table, entries, 32);
    struct Expected
    {
        WORD key;
        BYTE modifiers;
        UINT command;
    } expected[] = {
        {'Z', FCONTROL, CMD_EDIT_UNDO},       {'Y', FCONTROL, CMD_EDIT_REDO},
        {'X', FCONTROL, CMD_EDIT_CUT},        {'C', FCONTROL, CMD_EDIT_COPY},
        {'V', FCONTROL, CMD_EDIT_PASTE},      {'D', FCONTROL, CMD_EDIT_DUPLICATE},
        {'A', FCONTROL, CMD_EDIT_SELECT_ALL}, {'G', FCONTROL, CMD_EDIT_GROUP},
        {'U', FCONTROL, CMD_EDIT_UNGROUP},    {VK_DELETE, 0, CMD_EDIT_DELETE},
    };
    ASSERT_EQ(count, static_cast<int>(std::size(expected)));
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(entries[i].key, expected[i].key) << "entry " << i;
        EXPECT_EQ(entries[i].fVirt & (FCONTROL | FSHIFT | FALT), expected[i].modifiers) << "entry " << i;
        EXPECT_EQ(entries[i].cmd, expected[i].command) << "entry " << i;
    }
    ::DestroyAcceleratorTable(table);
    ::FreeLibrary(resources);
}

// The keys and menu items of each series' resource library carry the numbers under which that series'
// core reaches their handlers: Ctrl+A and the screen menu's Select All the view's select-all, the tag
// node's menu the project tree's tag browser. The Rask core has no handler for the Seva numbers.
TEST(SevaScreenViewKeys, EverySeriesKeysAndMenuItemsReachTheirHandlers)
{
    const struct
    {
        const char* library;
        const SeriesTable& series;
    } libraries[] = {
        {"Seva\\LexiroEn.dll", SevaSeries()},
        {"Rask\\LexiroEn.dll", RaskSeries()},
        {"Tavo\\LexiroEn.dll", TavoSeries()},
    };
    const struct
    {
        UINT menu; // 0: the view's accelerator Ctrl+A
        const char* item;
        UINT handler;
    } items[] = {
        {0, "Ctrl+A", CMD_EDIT_SELECT_ALL},
        {IDR_SEVA_SCREEN_MENU, "Select &All", CMD_EDIT_SELECT_ALL},
        {IDR_SEVA_TREE_TAG_MENU, "&Open Tag Browser", ID_TREE_TAG_BROWSER},
    };
    for (const auto& library : libraries)
    {
        HINSTANCE resources = ::LoadLibraryExA((InstallationFolder() + library.library).c_str(), nullptr,
                                               LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources, nullptr) << library.library;
        for (const auto& item : items)
        {
            SCOPED_TRACE(std::string(library.library) + ": " + item.item);
            const uint32_t command = item.menu == 0 ? CtrlKeyCommand(resources, 'A')
                                                    : MenuItemCommand(resources, item.menu, item.item);
            ASSERT_NE(command, 0u) << "no such key or item";
            uint32_t routed = command;
            EXPECT_TRUE(library.series.commands.Route(routed)) << command << " has no handler in the core";
            EXPECT_EQ(routed, static_cast<uint32_t>(item.handler)) << command;
        }
        ::FreeLibrary(resources);
    }
}

// A display group edited as a whole records its own undo code, any other selection the plain one;
// the library cancels both sheets here, so both entries are withdrawn.
TEST_F(SevaScreenViewCommandsTest, PropertyEditsRecordTheUndoCodeOfWhatIsEdited)
{
    CSevaScreenView* view =
        Open({Rectangle({200, 200, 240, 240}), Part<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 10, 150, 90}),
              Part<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 100, 50, 130})});
    ASSERT_NE(view, nullptr);
    Select(*view, {1, 2});
    Command(*view, CMD_EDIT_GROUP);
    ASSERT_EQ(Document(*view).GetSelectionState(), 1);
    Command(*view, CMD_EDIT_PROPERTIES);
    Select(*view, {0});
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_EQ(Pushed(),
              (std::vector<WPARAM>{UNDO_OP_GROUP, UNDO_OP_COMPOSITE_PROPERTIES, UNDO_OP_PROPERTIES}));
    EXPECT_EQ(Dropped(), (std::vector<LPARAM>{UNDO_OP_COMPOSITE_PROPERTIES, UNDO_OP_PROPERTIES}));
}

// A single object follows the position and size fields as a drag of the mouse would, at zoom 1 and
// without snapping, each inside its own undo entry.
TEST_F(SevaScreenViewCommandsTest, ThePositionAndSizeFieldsMoveAndSizeOneObject)
{
    CSevaScreenView* view = Open({Rectangle({13, 17, 53, 47}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    SetGrid(1);
    ASSERT_EQ(ScreenViewHost::SetZoom(*view, 2.0f), 1);
    Select(*view, {0});
    const RECT moveTo = {31, 45, 71, 75};
    EXPECT_EQ(view->ApplyPositionEntry(FALSE, 59395, moveTo), 1);
    RECT placed = BoundsAt(*view, 0);
    EXPECT_EQ(placed.left, 31);
    EXPECT_EQ(placed.top, 45);
    EXPECT_EQ(placed.right - placed.left, 40) << "the size is kept";
    EXPECT_FLOAT_EQ(Document(*view).GetZoom(), 2.0f) << "the zoom is the document's again";

    const RECT sizeTo = {31, 45, 101, 95};
    EXPECT_EQ(view->ApplyPositionEntry(FALSE, 59397, sizeTo), 1);
    placed = BoundsAt(*view, 0);
    EXPECT_EQ(placed.right, 101);
    EXPECT_EQ(placed.bottom, 95);
    EXPECT_EQ(placed.left, 31);
    EXPECT_EQ(Pushed(), (std::vector<WPARAM>{UNDO_OP_MOVE, UNDO_OP_RESIZE}));
    EXPECT_EQ(SnapOn(), 1);
    EXPECT_TRUE(Document(*view).IsModified());
}

// The requests the child frame and the workspace pass to the active view: an undo entry of another
// component's change, an object made from a record and taken out again, the user's delete and the
// cleared selection.
TEST_F(SevaScreenViewCommandsTest, TheFramesAndTheWorkspacesRequestsReachTheActiveView)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    CWnd* frame = view->GetParentFrame();
    ScreenObjectRecord changed;
    Document(*view).CopyObjectsTo(changed.m_Objects);
    EXPECT_NE(frame->SendMessage(WM_CORE_FRAME_VIEW_REQUEST_6097, UNDO_OP_REPLACE_OBJECTS,
                                 reinterpret_cast<LPARAM>(&changed)),
              0);
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_REPLACE_OBJECTS});
    EXPECT_EQ(UndoCount(), 1);

    RectangleFigureRecord record;
    record.m_TypeCode = TYPE_RECTANGLE;
    record.m_StartPoint = CPoint(100, 100);
    record.m_EndPoint = CPoint(150, 140);
    CObjectGroupItem item;
    EXPECT_EQ(frame->SendMessage(WM_CORE_FRAME_OBJECT_REQUEST_6074, reinterpret_cast<WPARAM>(&item),
                                 reinterpret_cast<LPARAM>(&record)),
              1);
    ASSERT_NE(item.GetReference(), 0u);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 2);
    CObjectGroupList named;
    named.InsertAt(new CObjectGroupItem(item), 0, -1);
    EXPECT_NE(frame->SendMessage(WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0, reinterpret_cast<LPARAM>(&named)), 0);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 1);

    m_views.Frame()->MDIActivate(frame);
    SelectAll(*view);
    LRESULT answer = 0;
    m_views.Workspace().HandleComponentMessage(WM_CORE_VIEW_REQUEST_1089, 0, 0, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Selection(*view).GetItemCount(), 0);
    SelectAll(*view);
    m_views.Workspace().HandleComponentMessage(WM_CORE_VIEW_REQUEST_1064, 0, 0, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 0);
    EXPECT_EQ(Pushed().back(), static_cast<WPARAM>(UNDO_OP_DELETE_OBJECTS));
}

// The screen's security setting goes to the project manager when nothing is selected; the command is
// offered only while the security component says the groups are in use.
TEST_F(SevaScreenViewCommandsTest, TheSecuritySettingOfAScreenWithoutObjectsGoesToTheProjectManager)
{
    CSevaScreenView* view = Open({});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(State(*view, CMD_SECURITY_SETTING).enabled) << "no security component";
    std::vector<DWORD> keys;
    m_views.SetProjectAnswer(WM_PM_SET_SCREEN_SECURITY_GROUP,
                             [&keys](WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 const auto* list = reinterpret_cast<const CDWordArray*>(lParam);
                                 for (int i = 0; i < list->GetSize(); ++i)
                                     keys.push_back(list->GetAt(i));
                                 return 1;
                             });
    Command(*view, CMD_SECURITY_SETTING);
    EXPECT_EQ(keys, std::vector<DWORD>{kScreen});
    EXPECT_EQ(m_views.ProjectManager().Count(WM_PM_SCREEN_LIST_COMMAND), 0);
}

// The screens last picked in the screen list take the setting, whatever the screen holds.
TEST_F(SevaScreenViewCommandsTest, TheSecuritySettingGoesToTheScreensPickedInTheScreenList)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    std::vector<DWORD> keys;
    m_views.SetProjectAnswer(WM_PM_SET_SCREEN_SECURITY_GROUP,
                             [&keys](WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 const auto* list = reinterpret_cast<const CDWordArray*>(lParam);
                                 for (int i = 0; i < list->GetSize(); ++i)
                                     keys.push_back(list->GetAt(i));
                                 return 1;
                             });
    CDWordArray picked;
    picked.Add(71);
    picked.Add(72);
    CScreenListView::SetSelectedScreens(picked);
    Command(*view, CMD_SECURITY_SETTING);
    CScreenListView::SetSelectedScreens(CDWordArray());
    EXPECT_EQ(keys, (std::vector<DWORD>{71, 72}));
}

// The edit keys of the resource library reach the view as its own commands: Ctrl+Z undoes.
TEST_F(SevaScreenViewCommandsTest, CtrlZInTheViewUndoesTheLastEdit)
{
    HINSTANCE resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr);
    HINSTANCE own = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    AfxSetResourceHandle(own);
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    Command(*view, CMD_EDIT_DELETE);
    ASSERT_EQ(Objects(*view).GetObjectCount(), 0);

    BYTE keys[256] = {};
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
    pressed[VK_CONTROL] = 0x80;
    ::SetKeyboardState(pressed);
    MSG key = {view->GetSafeHwnd(), WM_KEYDOWN, 'Z', 1, 0, {0, 0}};
    const BOOL translated = view->PreTranslateMessage(&key);
    ::SetKeyboardState(keys);
    EXPECT_TRUE(translated);
    EXPECT_EQ(Objects(*view).GetObjectCount(), 1) << "the delete was undone";
    view->GetParentFrame()->DestroyWindow();
    ::FreeLibrary(resources);
}

// Other programs wait on "UpdateDataEvent" for objects renamed in their property sheet; a cancelled
// sheet tells them nothing.
TEST_F(SevaScreenViewCommandsTest, RenamingAPartInItsSheetSignalsOtherPrograms)
{
    HANDLE event = ::CreateEventA(nullptr, TRUE, FALSE, "UpdateDataEvent");
    ASSERT_NE(event, nullptr);
    CSevaScreenView* view = Open({Part<LampRecord>(TYPE_LAMP, {10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "cancelled";
    EXPECT_EQ(UndoCount(), 0);

    m_partName = "Feed pump";
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_OBJECT_0)) << "renamed";
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_TRUE(Document(*view).IsModified());
    ::ResetEvent(event);
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the same name again";
    ::CloseHandle(event);
}

// A change the undo manager refused to record withdraws nothing when the library refuses it too: the
// newest entry belongs to an earlier change.
TEST_F(SevaScreenViewCommandsTest, ARefusingUndoManagerLosesNoEarlierEntry)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    SelectAll(*view);
    Command(*view, CMD_ALIGN_LEFT);
    ASSERT_EQ(UndoCount(), 1);
    m_undoRelay.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        { return message == WM_UNDO_PUSH ? 0 : ::SendMessageA(m_realUndo, message, wParam, lParam); });
    Selection(*view).InsertAt(new CObjectGroupItem(987654, 0, CString()), 0, -1);
    Command(*view, CMD_ALIGN_TOP);
    Command(*view, CMD_EDIT_PROPERTIES);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_EQ(UndoCount(), 1);
}

// Vertex editing is offered for one figure with editable vertices while the view is not editing
// vertices already; the command enters it inside its undo entry.
TEST_F(SevaScreenViewCommandsTest, VertexEditingIsOfferedForOneFigureWithVertices)
{
    CSevaScreenView* view = Open({Polyline({{10, 10}, {60, 30}, {30, 80}}), Rectangle({80, 20, 120, 100})});
    ASSERT_NE(view, nullptr);
    struct Case
    {
        std::vector<int> selected;
        bool enabled;
    } cases[] = {{{}, false}, {{1}, false}, {{0, 1}, false}, {{0}, true}};
    for (const Case& c : cases)
    {
        Select(*view, c.selected);
        EXPECT_EQ(State(*view, CMD_EDIT_VERTICES).enabled, c.enabled) << c.selected.size() << " selected";
    }
    Command(*view, CMD_EDIT_VERTICES);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModePointEdit);
    EXPECT_EQ(Pushed(), std::vector<WPARAM>{UNDO_OP_EDIT_POINTS});
    EXPECT_FALSE(State(*view, CMD_EDIT_VERTICES).enabled) << "already editing its vertices";
}

// The overlay-layer button waits for the open popup and library screens to close; the screens
// command needs one open base or popup screen.
TEST_F(SevaScreenViewCommandsTest, TheRibbonButtonsFollowTheOpenScreensCounts)
{
    CSevaScreenView* view = Open({});
    ASSERT_NE(view, nullptr);
    int32_t popups = 0;
    int32_t libraries = 0;
    int32_t open = 0;
    m_views.SetProjectAnswer(WM_PM_GET_SCREEN_COUNT,
                             [&](WPARAM selector, LPARAM lParam) -> LRESULT
                             {
                                 *reinterpret_cast<int32_t*>(lParam) =
                                     selector == PM_COUNT_OPEN_POPUP     ? popups
                                     : selector == PM_COUNT_OPEN_LIBRARY ? libraries
                                     : selector == PM_COUNT_OPEN_SCREENS ? open
                                                                         : -100;
                                 return 1;
                             });
    EXPECT_FALSE(State(*view, CMD_OVERLAY_MENU).enabled) << "the screen has no overlay layer";
    EXPECT_FALSE(State(*view, CMD_OPEN_SCREENS_COMMAND).enabled);
    open = 1;
    EXPECT_TRUE(State(*view, CMD_OPEN_SCREENS_COMMAND).enabled);
    EXPECT_TRUE(State(*view, CMD_RIBBON_MENU_35054).enabled);
    EXPECT_TRUE(State(*view, CMD_RIBBON_MENU_35301).enabled);

    ScreenFileRequest& record = Document(*view).GetScreenRecord();
    auto* overlay = new SmallFlagsRecord;
    record.LinkedScreens().Add(TakeOwnership(overlay));
    EXPECT_TRUE(State(*view, CMD_OVERLAY_MENU).enabled);
    for (int32_t* count : {&popups, &libraries})
    {
        *count = 1;
        EXPECT_FALSE(State(*view, CMD_OVERLAY_MENU).enabled);
        *count = 0;
    }
}

// A part opened on a page or state: nothing without a selection; a part without that state opens
// its properties, and the redraw flag is restored after the sheet.
TEST_F(SevaScreenViewCommandsTest, PartPageCommandsOpenThePartsSheetWhereItHasNoStateOperation)
{
    CSevaScreenView* view =
        Open({Rectangle({200, 200, 240, 240}), Part<LampRecord>(TYPE_LAMP, {10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(State(*view, CMD_PART_PAGE_32908).enabled);
    EXPECT_FALSE(State(*view, CMD_PART_PAGE_32906).enabled) << "the conditional rows need a selection";
    EXPECT_FALSE(State(*view, CMD_PART_PAGE_1229).enabled);
    m_dialogCodes.clear();
    Command(*view, CMD_PART_PAGE_32908);
    EXPECT_TRUE(m_dialogCodes.empty()) << "nothing selected";

    Select(*view, {1});
    for (UINT id : {CMD_PART_PAGE_32908, CMD_PART_PAGE_32898, CMD_PART_PAGE_32887, CMD_PART_PAGE_32907})
    {
        m_dialogCodes.clear();
        Command(*view, id);
        EXPECT_EQ(m_dialogCodes, std::vector<int>{static_cast<int>(DLG_PARTS_OBJECT_PSHEET)})
            << "command " << id;
        EXPECT_TRUE(view->GetRedrawFlag()) << "command " << id;
    }
    EXPECT_EQ(UndoCount(), 0) << "every cancelled sheet withdrew its entry";
    Select(*view, {0});
    EXPECT_FALSE(State(*view, CMD_PART_PAGE_32906).enabled) << "a rectangle has no such state";
}
// --- the Rask build of the view ------------------------------------------------------------------------

class RaskScreenViewCommandsTest : public SevaScreenViewCommandsTest
{
protected:
    CoreSeriesScope m_series{RaskSeries()};
};

// The Rask view has no print and video tools: 25621, 25642 and 32829 arm nothing and have no update
// handler in the view or its frame; the bit button's two ids arm it, the keypad design places its set.
TEST_F(RaskScreenViewCommandsTest, ThePrintAndVideoToolsReachNoHandler)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    Command(*view, 25618);
    EXPECT_EQ(CurrentToolCode(), TYPE_BIT_BUTTON);
    for (UINT id : {25621u, 25642u, 32829u})
    {
        Command(*view, id);
        EXPECT_EQ(CurrentToolCode(), TYPE_BIT_BUTTON) << id;
        StateCmdUI inView(id);
        EXPECT_FALSE(inView.DoUpdate(view, FALSE)) << id << ": no update handler in the view";
        StateCmdUI inFrame(id);
        EXPECT_FALSE(inFrame.DoUpdate(view->GetParentFrame(), FALSE)) << id << ": nor in its frame";
        CoreSeriesScope seva(SevaSeries());
        StateCmdUI sevaFrame(id);
        EXPECT_TRUE(sevaFrame.DoUpdate(view->GetParentFrame(), FALSE)) << id << ": the Seva frame enables it";
    }
    Command(*view, 32828);
    EXPECT_EQ(CurrentToolCode(), TYPE_KEYPAD_DESIGN);
    EXPECT_EQ(CurrentToolPlacement(), kToolPlacesPart);
    Command(*view, 35046);
    EXPECT_EQ(CurrentToolCode(), TYPE_BIT_BUTTON);
    EXPECT_EQ(CurrentToolPlacement(), kToolPlacesFigure);
    StateCmdUI second(35046);
    EXPECT_TRUE(second.DoUpdate(view, FALSE));
    EXPECT_TRUE(second.enabled);
    EXPECT_EQ(second.checked, -1) << "the second id never shows checked";
}

// Only the Seva model with a video display offers its tool: in a project of another Seva model the
// command arms nothing and the frame shows it disabled, whatever sends it.
TEST_F(SevaScreenViewCommandsTest, TheVideoToolIsOfferedOnlyInAProjectOfTheModelWithAVideoDisplay)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    const struct
    {
        int32_t model;
        bool offered;
    } cases[] = {{52, false}, {48, false}, {54, true}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(1, SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(c.model), 0));
        Command(*view, 25618);
        Command(*view, 32829);
        EXPECT_EQ(CurrentToolCode(), c.offered ? TYPE_VIDEO_DISPLAY : TYPE_BIT_BUTTON) << c.model;
        StateCmdUI inView(32829);
        EXPECT_EQ(c.offered, inView.DoUpdate(view, FALSE) != FALSE) << c.model << ": the view's handler";
        StateCmdUI inFrame(32829);
        inFrame.DoUpdate(view->GetParentFrame(), FALSE);
        EXPECT_EQ(c.offered, inFrame.enabled) << c.model << ": the frame's state";
    }
}

// Select all is 33036 in the Rask core and takes every object of the screen, also those beyond the
// view's client area; 33039 does nothing there.
TEST_F(RaskScreenViewCommandsTest, SelectAllIs33036AndReachesBeyondTheClientArea)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40}), Rectangle({340, 250, 390, 290})});
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    view->GetParentFrame()->SetWindowPos(nullptr, 0, 0, 200, 160, SWP_NOMOVE | SWP_NOZORDER);
    view->GetClientRect(&client);
    ASSERT_LT(client.Width(), 340) << "the second rectangle lies beyond the client area";
    Command(*view, 33039);
    EXPECT_EQ(Selection(*view).GetItemCount(), 0);
    Command(*view, 33036);
    EXPECT_EQ(Selection(*view).GetItemCount(), 2);
}

// The undo code of a property edit by the composite the screen-object library names: a key-button set
// 15, an alarm list or log group 16, anything else (also a video display group) the plain 5; the Seva
// view gives the video display group 16.
TEST_F(RaskScreenViewCommandsTest, PropertyEditsRecordTheRaskCompositesUndoCodes)
{
    CSevaScreenView* view = Open({Rectangle({10, 10, 50, 40})});
    ASSERT_NE(view, nullptr);
    HWND realEntities = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    int32_t composite = -1;
    RecordingWindow entities(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SE_GET_KEY_GROUP_KIND)
                return ::SendMessageA(realEntities, message, wParam, lParam);
            *reinterpret_cast<int32_t*>(wParam) = composite;
            return composite != -1 ? 1 : 0;
        });
    ASSERT_EQ(SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, SLOT_SCREEN_ENTITIES,
                         reinterpret_cast<LPARAM>(entities.Handle())),
              1);
    const struct
    {
        const SeriesTable& (*table)();
        int32_t composite;
        WPARAM code;
    } cases[] = {
        {&RaskSeries, TYPE_KEY_BUTTON, UNDO_OP_KEYPAD_PROPERTIES},
        {&RaskSeries, TYPE_ALARM_LIST_DISPLAY, UNDO_OP_COMPOSITE_PROPERTIES},
        {&RaskSeries, TYPE_ALARM_LOG, UNDO_OP_COMPOSITE_PROPERTIES},
        {&RaskSeries, TYPE_VIDEO_DISPLAY, UNDO_OP_PROPERTIES},
        {&RaskSeries, -1, UNDO_OP_PROPERTIES},
        {&SevaSeries, TYPE_VIDEO_DISPLAY, UNDO_OP_COMPOSITE_PROPERTIES},
    };
    Select(*view, {0});
    std::vector<WPARAM> expected;
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        composite = c.composite;
        Command(*view, CMD_EDIT_PROPERTIES);
        expected.push_back(c.code);
    }
    EXPECT_EQ(Pushed(), expected);
    SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, SLOT_SCREEN_ENTITIES, reinterpret_cast<LPARAM>(realEntities));
}
} // namespace SevaScreenViewCommandsTests
