// The older build's pages beside the installed older neighbours, as the program loads them: the
// address checks of "Lobi\LobiDlg.dll" answered by "Lobi\LobiDeviceManager.dll" (with "ModbusRtu.def"
// opened, no project), and the group sheets opened and previewed by "Lobi\LobiScreenEntities.dll" on
// parts it made, the main window naming the active screen whose selection lists them.
#include "Older/OlderLibraryFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace OlderNeighboursTests
{
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

class OlderDeviceAnswersTest : public OlderLibraryFixture
{
protected:
    void SetUp() override
    {
        OlderLibraryFixture::SetUp();
        LoadNeighbour("Lobi\\LobiDeviceManager.dll", SLOT_DEVICE_MANAGER);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), m_devices.Handle());
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(&definitions)), 1);
    }
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        if (handle != 0)
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, Ptr(&text));
        return std::string(text);
    }
    // Runs the bit button's sheet with the text typed into its address: the buttons pressed in turn
    // (Cancel after a button that leaves the sheet open); the focus after the last one.
    int RunTyped(BitButtonRecord& button, const char* text, std::vector<int> buttons)
    {
        m_focus = 0;
        m_driver.QueueSheet(
            [this, text, buttons](CPropertySheet& sheet)
            {
                ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                DialogDriver::SetControlText(page, IDC_BITBTN_ADDRESS, text);
                for (int button : buttons)
                {
                    if (button == kSheetApplyNow)
                        ApplyNow(sheet);
                    else
                        DialogDriver::PressSheetButton(sheet, button);
                    Pump();
                    if (!::IsWindow(sheet.GetSafeHwnd()))
                        return;
                }
                m_focus = ::GetDlgCtrlID(::GetFocus());
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return Run(button);
    }

    int m_focus = 0;
};

// The device manager's own answers decide the address (an input relay passes as a text but not as a
// button's written bit), and the older build reports each refusal with the answer's message and the
// focus on the address; an accepted text is registered and the record names it after OK and after
// Apply, never after Cancel or a refused OK.
TEST_F(OlderDeviceAnswersTest, TheDeviceManagersAnswersDecideTheButtonsAddress)
{
    const struct
    {
        const char* text;
        LRESULT plainAnswer; // the device manager's answer to the text under no usage
        int message;         // 0: accepted
        const char* stored;
    } cases[] = {
        {"M5", 1, 0, "M 00005"},
        {"m 17", 1, 0, "M 00017"},
        {"X5", 1, TXT_MSG_ADDRESS_INVALID, ""},     // an input relay, which a button cannot write
        {"M99999", 0, TXT_MSG_ADDRESS_INVALID, ""}, // beyond the relays' range
        {"QQ5", 0, TXT_MSG_ADDRESS_INVALID, ""},    // no device of the protocol
        {"3:M5", 0, TXT_MSG_ADDRESS_INVALID, ""},   // a station in a project without stations
    };
    for (const auto& c : cases)
    {
        AddressTextRequest probe;
        probe.m_AddressText = c.text;
        EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, Ptr(&probe)), c.plainAnswer)
            << c.text;
        for (int last : {IDOK, kSheetApplyNow})
        {
            BitButtonRecord button;
            const size_t before = m_boxes.Count();
            const int result = RunTyped(button, c.text, {last});
            EXPECT_EQ(result, c.message == 0 && last == IDOK ? IDOK : IDCANCEL) << c.text << " " << last;
            if (c.message == 0)
            {
                EXPECT_EQ(m_boxes.Count(), before)
                    << c.text << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");
                EXPECT_EQ(TextOfHandle(button.OperationAddress()), c.stored) << c.text << " " << last;
                continue;
            }
            ASSERT_EQ(m_boxes.Count() - before, 1u) << c.text << " " << last;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.message))) << c.text;
            EXPECT_EQ(m_focus, IDC_BITBTN_ADDRESS) << c.text << " " << last;
            EXPECT_EQ(button.OperationAddress(), 0u) << c.text << " " << last;
        }
    }
    BitButtonRecord cancelled;
    EXPECT_EQ(RunTyped(cancelled, "M5", {IDCANCEL}), IDCANCEL);
    EXPECT_EQ(cancelled.OperationAddress(), 0u);
}

// A stored address opens as the device manager writes it and OK keeps its handle.
TEST_F(OlderDeviceAnswersTest, AStoredAddressOpensAsTheDeviceManagerWritesIt)
{
    AddressTextRequest request;
    request.m_AddressText = "M12";
    uint32_t handle = 0;
    ASSERT_NE(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
                         Ptr(&handle)),
              0);
    ASSERT_NE(handle, 0u);
    BitButtonRecord button;
    button.OperationAddress() = handle;
    std::string shown;
    m_driver.QueueSheet(
        [&shown](CPropertySheet& sheet)
        {
            ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
            shown = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_BITBTN_ADDRESS);
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
    EXPECT_EQ(Run(button), IDOK);
    EXPECT_EQ(shown, TextOfHandle(handle));
    EXPECT_EQ(TextOfHandle(button.OperationAddress()), TextOfHandle(handle));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

constexpr uint32_t kScreenKey = 30;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr LONG kNewLeft = 10;

// A selection of parts of one family and the group sheet that edits it.
struct Selection
{
    const char* name;
    std::vector<int32_t> kinds;
    int dialogCode;
    bool asGroup; // the keys of a keypad stand in one group
};

class OlderGroupPreviewTest : public OlderLibraryFixture
{
protected:
    void SetUp() override
    {
        OlderLibraryFixture::SetUp();
        if (AfxGetApp() != &m_app)
            GTEST_SKIP() << "another application object holds the process";
        LoadNeighbour("Lobi\\LobiScreenEntities.dll", SLOT_SCREEN_ENTITIES);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(GetSlotWindow(SLOT_SCREEN_ENTITIES), m_screenObjects.Handle());
        RunDialogsInLibrary(m_loader, m_codes);
        m_frame.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_CORE_FRAME_GET_VIEW_HWND)
                    *reinterpret_cast<HWND*>(lParam) = m_view.Handle();
                else if (message == WM_CORE_FRAME_GET_SELECTION)
                    *reinterpret_cast<CObjectGroupList*>(lParam) = m_selection;
                else if (message == WM_CORE_FRAME_SET_SELECTION || message == WM_CORE_FRAME_MERGE_OBJECTS)
                    m_selection = *reinterpret_cast<CObjectGroupList*>(lParam);
                return 1;
            });
        m_mainWindow.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_CORE_MAIN_GET_ACTIVE_SCREEN)
                    return 0;
                *reinterpret_cast<HWND*>(lParam) = m_frame.Handle();
                return 1;
            });
        m_main.Attach(m_mainWindow.Handle());
        m_app.m_pMainWnd = &m_main;
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd == &m_main)
        {
            m_app.m_pMainWnd = nullptr;
            m_main.Detach();
        }
        OlderLibraryFixture::TearDown();
    }

    static std::unique_ptr<PartsRecord> MadeRecord(int32_t kind)
    {
        std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(kind);
        return std::unique_ptr<PartsRecord>(static_cast<PartsRecord*>(made.release()));
    }
    // The parts made by the screen objects from their records, as a screen load makes them, each at
    // its own place and size, and the selection that lists them.
    void MakeParts(const Selection& selection)
    {
        m_parts.clear();
        m_selection = CObjectGroupList();
        m_selection.SetLayout({2, 0, 100, 1, kGroupBegin, kGroupEnd});
        if (selection.asGroup)
            m_selection.InsertAt(new CObjectGroupItem(kGroupBegin, 1 << 16, CString()), 0, -1);
        for (size_t n = 0; n < selection.kinds.size(); ++n)
        {
            std::unique_ptr<PartsRecord> record = MadeRecord(selection.kinds[n]);
            record->m_OwnerKey = kScreenKey;
            record->m_StartPoint = StartOf(n);
            record->m_EndPoint = EndOf(n);
            if (auto* key = dynamic_cast<KeyButtonRecord*>(record.get()))
                key->m_SpareKeyWord = 12; // a key of a keypad design: the keypad's group sheet
            CObjectGroupItem item(0, 1 << 16, CString());
            ObjectPacket packet(record.get(), &item);
            uint32_t reference = 0;
            ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                 reinterpret_cast<WPARAM>(&packet), Ptr(&reference)),
                      1)
                << selection.name << " " << n;
            ASSERT_NE(reference, 0u) << selection.name << " " << n;
            m_parts.push_back(reference);
            m_selection.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 0, -1);
        }
        if (selection.asGroup)
            m_selection.InsertAt(new CObjectGroupItem(kGroupEnd, 1 << 16, CString()), 0, -1);
    }
    // Each part's place and size ("left,top right,bottom") as the screen objects hold them, in the
    // order of the current selection (a preview may make a part anew under another reference).
    std::vector<std::string> Places(const Selection& selection) const
    {
        std::vector<std::string> places;
        size_t n = 0;
        for (int i = 0; i < m_selection.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            m_selection.GetAt(i, item);
            if (item.GetReference() == kGroupBegin || item.GetReference() == kGroupEnd ||
                n >= selection.kinds.size())
                continue;
            std::unique_ptr<PartsRecord> record = MadeRecord(selection.kinds[n++]);
            EXPECT_EQ(
                SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(), Ptr(record.get())), 1)
                << selection.name << " " << item.GetReference();
            places.push_back(PlaceText(record->m_StartPoint, record->m_EndPoint));
        }
        return places;
    }
    static std::string PlaceText(CPoint start, CPoint end)
    {
        return std::to_string(start.x) + "," + std::to_string(start.y) + " " + std::to_string(end.x) + "," +
               std::to_string(end.y);
    }
    std::vector<std::string> MovedToNewLeft(const Selection& selection) const
    {
        std::vector<std::string> places;
        for (size_t n = 0; n < selection.kinds.size(); ++n)
        {
            const CPoint start = StartOf(n);
            const CPoint end = EndOf(n);
            places.push_back(PlaceText(CPoint(kNewLeft, start.y), CPoint(kNewLeft + end.x - start.x, end.y)));
        }
        return places;
    }
    static CPoint StartOf(size_t n)
    {
        return CPoint(20 + 70 * static_cast<LONG>(n), 15 + 3 * static_cast<LONG>(n));
    }
    static CPoint EndOf(size_t n)
    {
        return CPoint(StartOf(n).x + 40 + 5 * static_cast<LONG>(n), StartOf(n).y + 30);
    }
    // Asks the screen objects to edit the selection, which runs the group sheet; the action runs on
    // its view page.
    LRESULT EditOnViewPage(const std::function<void(CPropertySheet&, HWND)>& action)
    {
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CGroupCommonViewPPage"));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            });
        ScreenObjectRecord list;
        list.m_OwnerKey = kScreenKey;
        list.m_Objects = m_selection;
        return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_SELECTION, 0, Ptr(&list));
    }

    CWinApp m_app{"OlderGroupPreviewTest"};
    CObjectGroupList m_selection;
    std::vector<uint32_t> m_parts;
    std::vector<int> m_codes;
    RecordingWindow m_loader;
    RecordingWindow m_view;
    RecordingWindow m_frame;
    RecordingWindow m_mainWindow;
    CWnd m_main;
};

const Selection kSelections[] = {
    {"buttons",
     {TYPE_BIT_BUTTON, TYPE_SCREEN_BUTTON, TYPE_PRINT_BUTTON},
     DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET,
     false},
    {"lamps", {TYPE_LAMP, TYPE_LAMP}, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, false},
    {"numeric inputs", {TYPE_NUM_INPUT, TYPE_NUM_INPUT}, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, false},
    {"character inputs", {TYPE_CHR_INPUT, TYPE_CHR_INPUT}, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, false},
    {"numeric displays",
     {TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY},
     DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET,
     false},
    {"message displays",
     {TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_DISPLAY},
     DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET,
     false},
    {"message switches",
     {TYPE_MESSAGE_SWITCH, TYPE_MESSAGE_SWITCH},
     DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET,
     false},
    {"keypad keys", {TYPE_KEY_BUTTON, TYPE_KEY_BUTTON}, DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, true},
};

// Each group sheet, opened by the screen objects on their selection, previews a change with Apply on
// every part of the selection (the group update code), Cancel gives every part its place back, and
// OK keeps the change; the parts' differing left edges show empty and their sizes stay their own.
TEST_F(OlderGroupPreviewTest, EachGroupSheetPreviewsOnEveryPartOfTheSelection)
{
    for (const Selection& selection : kSelections)
    {
        MakeParts(selection);
        ASSERT_FALSE(HasFatalFailure()) << selection.name;
        const std::vector<std::string> before = Places(selection);
        const std::vector<std::string> moved = MovedToNewLeft(selection);
        m_codes.clear();
        std::string shownLeft = "?";
        std::vector<std::string> previewed;
        EXPECT_EQ(EditOnViewPage(
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          shownLeft = ControlText(page, IDC_VIEW_X);
                          DialogDriver::SetControlText(page, IDC_VIEW_X, std::to_string(kNewLeft));
                          ApplyNow(sheet);
                          previewed = Places(selection);
                          DialogDriver::PressSheetButton(sheet, IDCANCEL);
                      }),
                  0)
            << selection.name;
        EXPECT_EQ(m_codes, std::vector<int>{selection.dialogCode}) << selection.name;
        EXPECT_EQ(shownLeft, "") << selection.name;
        EXPECT_EQ(previewed, moved) << selection.name << " after Apply";
        EXPECT_EQ(Places(selection), before) << selection.name << " after Cancel";

        EXPECT_EQ(EditOnViewPage(
                      [](CPropertySheet& sheet, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_VIEW_X, std::to_string(kNewLeft));
                          DialogDriver::PressSheetButton(sheet, IDOK);
                      }),
                  1)
            << selection.name;
        EXPECT_EQ(Places(selection), moved) << selection.name << " after OK";
        EXPECT_EQ(m_boxes.Count(), 0u)
            << selection.name << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");
    }
}
} // namespace OlderNeighboursTests
