// The view page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its template of
// "Seva\LexiroEn.dll", over the installed representation manager (a small design library of two
// button designs and one lamp design) and picture manager: the position and size against the screen
// size from the project manager (a recording window in its slot), the view kinds, the layout of each
// part kind, designs, pictures, colours and patterns, the lamp boxes and the bar value; OK, Apply, a
// refused OK and Cancel. The dialog loader is a recording window: the design chooser (19) and the
// palette chooser (14) of a colour display answer as the test says, the pattern chooser (15) is the library's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/Values/TextItemRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "PartSheetPageFixture.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ViewPageTests
{
// A key button's General page accepts only a key button with a key.
void GiveKey(PartsRecord& part)
{
    if (auto* key = dynamic_cast<KeyButtonRecord*>(&part))
    {
        key->m_KeyCode = 65;
        key->m_KeyText = "A";
    }
}

constexpr int kExtraButton = 100;
constexpr uint32_t kScreen = 0x20007;
// the fixture's designs: the buttons' default design and a second one, the lamps' design, and a lamp
// design whose shapes take only the ON foreground from the part
constexpr uint32_t kDefaultButtonDesign = 1;
constexpr uint32_t kSecondButtonDesign = 2;
constexpr uint32_t kFixedLampDesign = 3;
// the installed picture manager's pictures, and one imported by the test
constexpr uint32_t kArrow = 1; // 64 x 48
constexpr uint32_t kTank = 2;  // 32 x 40
constexpr int kWireWidth = 19;
constexpr int kWireHeight = 20;

std::string ButtonDesigns()
{
    return "#RECTANGLE\r\nNAME:Small\r\nID:1(40,30)(0,0)\r\nON:0,0,0,4,5,2\r\nOFF:0,0,0,6,7,3\r\nOFF:(1)\r\n"
           "BOX(0,0)(39,29)(off_f,off_b,off_pt)(0)\r\nON:(1)\r\nBOX(0,0)(39,29)(on_f,on_b,on_pt)(0)\r\n"
           "#RECTANGLE\r\nNAME:Large\r\nID:2(60,50)(0,0)\r\nON:0,0,0,4,5,2\r\nOFF:1,0,0,6,7,3\r\nOFF:(1)\r\n"
           "BOX(0,0)(59,49)(off_f,off_b,off_pt)(0)\r\nON:(1)\r\nBOX(0,0)(59,49)(on_f,on_b,on_pt)(0)\r\n";
}

std::string LampDesigns()
{
    return "#RECTANGLE\r\nNAME:Dot\r\nID:1(20,20)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(19,19)(off_f,off_b,off_pt)(0)\r\n"
           "ON:(1)\r\nBOX(0,0)(19,19)(on_f,on_b,on_pt)(0)\r\n"
           "#RECTANGLE\r\nNAME:Fixed\r\nID:3(20,20)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(19,19)(1,1,1)(0)\r\n"
           "ON:(1)\r\nBOX(0,0)(19,19)(on_f,2,1)(0)\r\n";
}

// A 24-bit bitmap file of one colour.
std::string BitmapFile(int width, int height)
{
    const int row = (width * 3 + 3) & ~3;
    const int pixels = row * height;
    std::string file(54 + pixels, '\0');
    auto put = [&file](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<uint32_t>(pixels), 4);
    for (int i = 54; i < static_cast<int>(file.size()); ++i)
        file[i] = '\x40';
    return file;
}

// The shared part-sheet fixture with the view page's neighbours: the installed representation
// manager on the test's design libraries (the older library's rows with the older series' one), the installed picture manager with one picture imported,
// a project database that answers the colours, the project manager's screen size and the loader.
class ViewPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_database = new RecordingWindow(DatabaseAnswer);
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, s_database->Handle());
        s_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        s_sevaRepresentation = GetSlotWindow(SLOT_REPRESENTATION);
        s_pictures = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
        s_folder = new TempFolder;
        s_folder->Write("CBTN_VWQ4.ini", ButtonDesigns());
        s_folder->Write("CLMP_VWQ4.ini", LampDesigns());
        LoadDesigns();
        s_wire = ImportPicture("Wire", BitmapFile(kWireWidth, kWireHeight));
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_pictures, s_representation})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        delete s_database;
        delete s_folder;
        PartSheetPageFixture::TearDownTestSuite();
    }
    // The project database names each colour after its value, gives palette colour n as grey n and
    // answers a colour display.
    static LRESULT DatabaseAnswer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PDB_IS_COLOUR_DISPLAY)
        {
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        }
        if (message == WM_PDB_COLOUR_TO_RGB)
        {
            *reinterpret_cast<uint32_t*>(lParam) = 0x010101u * static_cast<uint32_t>(wParam);
            return 1;
        }
        if (message != WM_PDB_GET_COLOUR_NAME)
            return 0;
        reinterpret_cast<TextItemRecord*>(lParam)->m_Text.Format("%u", static_cast<unsigned>(wParam));
        return 1;
    }
    // The representation manager in the slot reads the test's design libraries.
    static void LoadDesigns()
    {
        std::string path = s_folder->Path();
        path.pop_back();
        CString designs = path.c_str();
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0);
    }
    // The series' dialog library with its own installed representation manager on the same designs:
    // an older library draws with the older manager, the Seva one with the suite's.
    void UseSeries(const char* library)
    {
        UseSeriesLibrary(library);
        const bool older = std::string(library).rfind("Lobi\\", 0) == 0;
        if (older && m_olderWindow == nullptr)
        {
            m_olderWindow = UseInstalledManager(SLOT_REPRESENTATION, "Lobi\\LobiRepresentationManager.dll");
            ASSERT_NE(m_olderWindow, nullptr);
            LoadDesigns();
        }
        s_process->Table().RegisterSlot(SLOT_REPRESENTATION, older ? m_olderWindow : s_sevaRepresentation);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_REPRESENTATION, s_sevaRepresentation);
        m_olderWindow = nullptr;
        PartSheetPageFixture::TearDown();
    }
    static uint32_t ImportPicture(const char* name, const std::string& bytes)
    {
        auto* entry = new PictureImportEntry;
        entry->m_FileName = s_folder->Write(std::string(name) + ".bmp", bytes).c_str();
        entry->m_PictureName = name;
        entry->m_FileKind = 1;
        PictureImportRequest request;
        request.m_Entries.SetAt(name, entry);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, PIC_BATCH_IMPORT, 0);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, reinterpret_cast<LPARAM>(&request));
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, PIC_BATCH_IMPORT, 0);
        return static_cast<uint32_t>(entry->m_PictureNumber);
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_representation, nullptr);
        ASSERT_NE(s_pictures, nullptr);
        ASSERT_NE(s_wire, 0u);
        m_project.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_SCREEN_DIMENSIONS || wParam != kScreen || !m_screenAnswered)
                return 0;
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = m_screenWidth;
            size[1] = m_screenHeight;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return LoaderAnswer(message, wParam, lParam); });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Runs the sheet on the view page with the action, then presses the button (and Cancel after a
    // button that leaves the sheet open).
    int RunOnView(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        record.m_OwnerKey = kScreen;
        return RunOnPage(record, "CCommonViewPPage", [action](CPropertySheet&, HWND page) { action(page); }, button);
    }

    // The design chooser takes the design and rectangle the test gives; the colour chooser answers
    // the test's colour; the pattern chooser is the library's own.
    LRESULT LoaderAnswer(UINT message, WPARAM code, LPARAM record)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        if (code == DLG_DESIGN_CHOOSER)
        {
            auto* request = reinterpret_cast<PartRepresentationRecord*>(record);
            m_designAsked = request->m_DesignNumbers[0];
            m_designNameShown = static_cast<const char*>(request->m_DesignName);
            if (m_designChosen == 0)
                return IDCANCEL;
            request->m_DesignNumbers[0] = m_designChosen;
            request->m_StartPoint = m_chosenRect.TopLeft();
            request->m_EndPoint = m_chosenRect.BottomRight();
            return IDOK;
        }
        if (code == DLG_PATTERN_CHOOSER)
            return m_createDialog(DLG_PATTERN_CHOOSER, reinterpret_cast<void*>(record));
        if (code == DLG_SWATCH_PALETTE || code == DLG_COLOR_PALETTE)
        {
            reinterpret_cast<StyledTextItemRecord*>(record)->m_TextItem.m_ColourValue = m_colourChosen;
            return IDOK;
        }
        return 0;
    }

    // Opens a record of the kind's own class.
    static std::unique_ptr<PartsRecord> KindRecord(int32_t type)
    {
        std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(type);
        return std::unique_ptr<PartsRecord>(static_cast<PartsRecord*>(made.release()));
    }

    // Picks the listed picture of that position in the picture manager's choice.
    void QueuePictureChoice(int position)
    {
        m_driver.Queue([position](CDialog& dialog) {
            HWND list = ::FindWindowExA(dialog.GetSafeHwnd(), nullptr, "ListBox", nullptr);
            ::SendMessageA(list, LB_SETCURSEL, position, 0);
            DialogDriver::Press(IDOK)(dialog);
        });
    }

    static void Place(PartsRecord& record, int left, int top, int right, int bottom)
    {
        record.m_StartPoint = CPoint(left, top);
        record.m_EndPoint = CPoint(right, bottom);
    }

    static void Type(HWND page, int x, int y, int width, int height)
    {
        DialogDriver::SetControlText(page, IDC_VIEW_X, std::to_string(x));
        DialogDriver::SetControlText(page, IDC_VIEW_Y, std::to_string(y));
        DialogDriver::SetControlText(page, IDC_VIEW_WIDTH, std::to_string(width));
        DialogDriver::SetControlText(page, IDC_VIEW_HEIGHT, std::to_string(height));
    }

    static RecordingWindow* s_database;
    static HINSTANCE s_representation;
    static HWND s_sevaRepresentation;
    HWND m_olderWindow = nullptr;
    static HINSTANCE s_pictures;
    static TempFolder* s_folder;
    static uint32_t s_wire;
    bool m_screenAnswered = true;
    int32_t m_screenWidth = 640;
    int32_t m_screenHeight = 480;
    uint32_t m_designAsked = 0;
    std::string m_designNameShown;
    uint32_t m_designChosen = 0;
    CRect m_chosenRect;
    uint32_t m_colourChosen = 0;
    RecordingWindow m_loader;
    RecordingWindow m_project;
};

RecordingWindow* ViewPageTest::s_database = nullptr;
HWND ViewPageTest::s_sevaRepresentation = nullptr;
HINSTANCE ViewPageTest::s_representation = nullptr;
HINSTANCE ViewPageTest::s_pictures = nullptr;
TempFolder* ViewPageTest::s_folder = nullptr;
uint32_t ViewPageTest::s_wire = 0;

// The page shows the record's rectangle as position and size; OK writes the typed ones back
// inclusive (right = X + width - 1).
TEST_F(ViewPageTest, OkWritesThePositionAndSizeTyped)
{
    MultiButtonRecord part;
    Place(part, 10, 20, 59, 49);
    std::string shown[4];
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      int i = 0;
                      for (int id : {IDC_VIEW_X, IDC_VIEW_Y, IDC_VIEW_WIDTH, IDC_VIEW_HEIGHT})
                          shown[i++] = ControlText(page, id);
                      Type(page, 100, 200, 64, 32);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown[0], "10");
    EXPECT_EQ(shown[1], "20");
    EXPECT_EQ(shown[2], "50");
    EXPECT_EQ(shown[3], "30");
    EXPECT_EQ(part.PartRect(), CRect(100, 200, 163, 231));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Each value outside its range (or an empty edit) refuses OK with the edit's name and the range, and
// leaves the rectangle as it was; the screen size comes from the project manager, 320 x 240 when it
// gives none.
TEST_F(ViewPageTest, AValueOutsideTheScreenRefusesOkWithItsRange)
{
    const struct
    {
        bool answered;
        int x, y, width, height;
        UINT name;
        int low, high;
    } cases[] = {
        {true, 640, 0, 50, 30, TXT_UI_VIEW_X_POSITION, 0, 639},
        {true, 0, 480, 50, 30, TXT_UI_VIEW_Y_POSITION, 0, 479},
        {true, 0, 0, 641, 30, TXT_UI_VIEW_WIDTH, 5, 640},
        {true, 0, 0, 50, 4, TXT_UI_VIEW_HEIGHT, 5, 480},
        {false, 320, 0, 50, 30, TXT_UI_VIEW_X_POSITION, 0, 319},
        {false, 0, 0, 50, 241, TXT_UI_VIEW_HEIGHT, 5, 240},
        {true, -1, 0, 50, 30, TXT_UI_VIEW_X_POSITION, 0, 639},
    };
    for (const auto& c : cases)
    {
        m_screenAnswered = c.answered;
        MultiButtonRecord part;
        part.DesignKind() = 0;
        Place(part, 10, 20, 59, 49);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunOnView(
                      part,
                      [&](HWND page) {
                          Type(page, c.x, c.y, c.width, c.height);
                          if (c.x < 0)
                              DialogDriver::SetControlText(page, IDC_VIEW_X, "");
                      },
                      IDOK),
                  IDCANCEL);
        ASSERT_EQ(m_boxes.Count() - before, 1u) << "text " << c.name;
        char range[64] = {};
        std::snprintf(range, sizeof range, MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), c.low, c.high);
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(c.name) + "\n" + range);
        EXPECT_EQ(part.PartRect(), CRect(10, 20, 59, 49)) << "text " << c.name;
    }
}

// Apply previews the typed rectangle on the part; Cancel afterwards keeps what Apply wrote.
TEST_F(ViewPageTest, ApplyPreviewsTheRectangle)
{
    MultiButtonRecord part;
    Place(part, 0, 0, 19, 19);
    EXPECT_EQ(RunOnView(part, [&](HWND page) { Type(page, 5, 6, 30, 40); }, kSheetApplyNow), IDCANCEL);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    EXPECT_EQ(part.PartRect(), CRect(5, 6, 34, 45));
}

// The plain frame is offered only to parts with a text of their own; choosing it clears the design
// numbers at OK. State pictures without pictures refuse OK.
TEST_F(ViewPageTest, ViewKindsByPartKind)
{
    bool noneShownOnButton = true;
    MultiButtonRecord button;
    button.DesignKind() = 0;
    Place(button, 0, 0, 49, 29);
    EXPECT_EQ(RunOnView(button, [&](HWND page) { noneShownOnButton = Shown(page, IDC_VIEW_KIND_NONE); }, IDOK), IDOK);
    EXPECT_FALSE(noneShownOnButton);

    NumInputRecord input;
    input.DesignKind() = 0;
    input.SecondDesignNumber() = input.FirstDesignNumber() = 7;
    Place(input, 0, 0, 49, 29);
    bool designChecked = false;
    EXPECT_EQ(RunOnView(
                  input,
                  [&](HWND page) {
                      designChecked = ::IsDlgButtonChecked(page, IDC_VIEW_KIND_DESIGN) == BST_CHECKED;
                      EXPECT_TRUE(Shown(page, IDC_VIEW_KIND_NONE));
                      DialogDriver::PressButton(page, IDC_VIEW_KIND_NONE);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(designChecked);
    EXPECT_EQ(input.DesignKind(), 2);
    EXPECT_EQ(input.SecondDesignNumber(), 0u);
    EXPECT_EQ(input.FirstDesignNumber(), 0u);

    MultiButtonRecord pictures;
    pictures.DesignKind() = 0;
    Place(pictures, 0, 0, 49, 29);
    const size_t before = m_boxes.Count();
    int32_t kindChosen = -1;
    EXPECT_EQ(RunOnView(
                  pictures,
                  [&](HWND page) {
                      Click(page, IDC_VIEW_KIND_PICTURES);
                      kindChosen = pictures.DesignKind();
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(kindChosen, 1);
    ASSERT_EQ(m_boxes.Count() - before, 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_VIEW_NO_OFF_PICTURE));
}

// A character input's file keeps neither design colours nor a plate for a part without a design: "No
// design" gives the part what it keeps (the colours of a new part, the plate "no colour", palette 248),
// which the greyed buttons then show, so that a new start shows what OK showed.
TEST_F(ViewPageTest, NoDesignGivesACharacterInputTheColoursItsFileKeeps)
{
    ChrInputRecord input;
    input.DesignKind() = 0;
    input.SecondDesignNumber() = input.FirstDesignNumber() = 7;
    input.m_Colour2 = 0x0A0A0A;
    input.m_OffColour2 = 0x0B0B0B;
    input.m_Colour3 = 0x0F0F0F;
    input.m_OffFillPattern = 3;
    Place(input, 0, 0, 49, 29);
    EXPECT_EQ(RunOnView(
                  input,
                  [&](HWND page)
                  {
                      Click(page, IDC_VIEW_KIND_NONE);
                      for (int button : {IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR2, IDC_VIEW_PLATE})
                          EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, button))) << button;
                  },
                  IDOK),
              IDOK);
    const PartAppearanceRecord fresh;
    EXPECT_EQ(input.DesignKind(), 2);
    EXPECT_EQ(input.m_Colour2, fresh.m_Colour2);
    EXPECT_EQ(input.m_OffColour2, fresh.m_OffColour2);
    EXPECT_EQ(input.m_OffFillPattern, fresh.m_OffFillPattern);
    EXPECT_EQ(input.m_Colour3, 0x010101u * 248);
}

// A view kind outside the table (a damaged record) opens with no kind checked and OK keeps it and the
// design numbers as they were.
TEST_F(ViewPageTest, AViewKindOutsideTheTableOpensWithNoneCheckedAndIsKept)
{
    MultiButtonRecord part;
    part.DesignKind() = 7;
    part.SecondDesignNumber() = part.FirstDesignNumber() = 3;
    Place(part, 0, 0, 49, 29);
    bool anyChecked = true;
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      anyChecked = false;
                      for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_KIND_NONE})
                          anyChecked = anyChecked || ::IsDlgButtonChecked(page, id) == BST_CHECKED;
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(anyChecked);
    EXPECT_EQ(part.DesignKind(), 7);
    EXPECT_EQ(part.SecondDesignNumber(), 3u);
    EXPECT_EQ(part.FirstDesignNumber(), 3u);
}

// An alarm-only calendar shows nothing, the view its General page sets: the kind radios show "No
// design" and offer no other; a calendar that shows the date keeps the choice.
TEST_F(ViewPageTest, AnAlarmOnlyCalendarOffersNoViewKind)
{
    for (uint32_t calendarKind : {0u, 1u})
    {
        CalendarRecord calendar;
        calendar.m_CalendarKind = calendarKind;
        calendar.DesignKind() = 0;
        Place(calendar, 0, 0, 49, 29);
        bool noneChecked = false;
        bool offered = false;
        RunOnView(
            calendar,
            [&](HWND page)
            {
                noneChecked = Checked(page, IDC_VIEW_KIND_NONE);
                offered = Enabled(page, IDC_VIEW_KIND_DESIGN) && Enabled(page, IDC_VIEW_KIND_PICTURES);
            },
            IDCANCEL);
        EXPECT_EQ(noneChecked, calendarKind == 1) << calendarKind;
        EXPECT_EQ(offered, calendarKind != 1) << calendarKind;
    }
}

// Each kind shows the control groups its layout names: the state radios, the ON group, the plate,
// knob and third colours, the preview, the button and lamp boxes.
TEST_F(ViewPageTest, TheLayoutFollowsThePartKind)
{
    const struct
    {
        int32_t type;
        bool states, onGroup, plate, knob, third, preview, buttonOption, noOffBox, choice;
    } cases[] = {
        {504, true, true, false, false, false, true, true, false, true},
        {509, true, true, false, false, false, true, false, true, true},
        {505, false, true, false, true, false, true, false, false, false},
        {506, false, true, true, false, true, true, false, false, false},
        {507, false, false, true, false, false, true, false, false, true},
        {516, false, false, true, false, false, true, false, false, false},
        {518, false, false, false, false, false, true, false, false, false},
        {519, false, false, true, true, false, true, false, false, true},
        {534, false, false, false, false, false, false, false, false, true},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part = KindRecord(c.type);
        ASSERT_NE(part, nullptr) << c.type;
        GiveKey(*part);
        Place(*part, 0, 0, 49, 29);
        bool seen[9] = {};
        // a new multi-state lamp's State page refuses OK until its states have a look: the layout is
        // read, and the sheet cancelled
        const int button = c.type == 534 ? IDCANCEL : IDOK;
        EXPECT_EQ(RunOnView(
                      *part,
                      [&](HWND page) {
                          int i = 0;
                          for (int id : {IDC_VIEW_STATE_ON, IDC_VIEW_ON_COLOUR1, IDC_VIEW_PLATE, IDC_VIEW_KNOB,
                                         IDC_VIEW_THIRD, IDC_VIEW_PREVIEW, IDC_VIEW_BUTTON_OPTION,
                                         IDC_VIEW_NO_OFF_DISPLAY, IDC_VIEW_KIND_DESIGN})
                              seen[i++] = Shown(page, id);
                      },
                      button),
                  button)
            << c.type;
        const bool expected[9] = {c.states, c.onGroup, c.plate,        c.knob,    c.third,
                                  c.preview, c.buttonOption, c.noOffBox, c.choice};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(seen[i], expected[i]) << "kind " << c.type << ", control " << i;
    }
}

// The design chooser starts at the part's design and its name; the chosen design and its rectangle
// reach the record and the size edits, and OK keeps them; the colours the design fixes are disabled.
// A cancelled choice changes nothing.
TEST_F(ViewPageTest, TheDesignChooserGivesTheChosenDesignAndItsSize)
{
    MultiButtonRecord part;
    part.DesignKind() = 0;
    part.SecondDesignNumber() = part.FirstDesignNumber() = kDefaultButtonDesign;
    Place(part, 10, 10, 49, 39);
    m_designChosen = kSecondButtonDesign;
    m_chosenRect = CRect(10, 10, 69, 59);
    std::string width;
    bool lockedBefore = true;
    bool lockedAfter[2] = {};
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      lockedBefore = ::IsWindowEnabled(::GetDlgItem(page, IDC_VIEW_OFF_COLOUR1)) == FALSE;
                      Click(page, IDC_VIEW_CHOOSE);
                      width = ControlText(page, IDC_VIEW_WIDTH);
                      lockedAfter[0] = ::IsWindowEnabled(::GetDlgItem(page, IDC_VIEW_OFF_COLOUR1)) == FALSE;
                      lockedAfter[1] = ::IsWindowEnabled(::GetDlgItem(page, IDC_VIEW_OFF_COLOUR2)) == FALSE;
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_DESIGN_CHOOSER});
    EXPECT_EQ(m_designAsked, kDefaultButtonDesign);
    EXPECT_EQ(m_designNameShown, "Small");
    EXPECT_EQ(width, "60");
    EXPECT_FALSE(lockedBefore);
    EXPECT_TRUE(lockedAfter[0]) << "the chosen design fixes its OFF layer's first colour";
    EXPECT_FALSE(lockedAfter[1]);
    EXPECT_EQ(part.SecondDesignNumber(), kSecondButtonDesign);
    EXPECT_EQ(part.FirstDesignNumber(), kSecondButtonDesign);
    EXPECT_EQ(part.PartRect(), CRect(10, 10, 69, 59));
    EXPECT_EQ(part.m_DrawingWord, 0u) << "the preview's mark is cleared when the page closes";

    m_designChosen = 0;
    EXPECT_EQ(RunOnView(part, [&](HWND page) { Click(page, IDC_VIEW_CHOOSE); }, IDOK), IDOK);
    EXPECT_EQ(part.SecondDesignNumber(), kSecondButtonDesign);
    EXPECT_EQ(part.PartRect(), CRect(10, 10, 69, 59));
}

// A two-state part takes a picture for the state shown: the OFF picture gives the size, the ON
// picture does not. OK writes the pictures into the design numbers.
TEST_F(ViewPageTest, AStatePictureIsTakenForTheStateShown)
{
    MultiButtonRecord part;
    part.DesignKind() = 1;
    Place(part, 0, 0, 49, 29);
    std::string afterOff[2];
    std::string afterOn[2];
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      QueuePictureChoice(1); // Tank
                      Click(page, IDC_VIEW_CHOOSE);
                      afterOff[0] = ControlText(page, IDC_VIEW_WIDTH);
                      afterOff[1] = ControlText(page, IDC_VIEW_HEIGHT);
                      Click(page, IDC_VIEW_STATE_ON);
                      QueuePictureChoice(0); // Arrow
                      Click(page, IDC_VIEW_CHOOSE);
                      afterOn[0] = ControlText(page, IDC_VIEW_WIDTH);
                      afterOn[1] = ControlText(page, IDC_VIEW_HEIGHT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(afterOff[0], "32");
    EXPECT_EQ(afterOff[1], "40");
    EXPECT_EQ(afterOn[0], "32");
    EXPECT_EQ(afterOn[1], "40");
    EXPECT_EQ(part.SecondDesignNumber(), kTank);
    EXPECT_EQ(part.FirstDesignNumber(), kArrow);
    EXPECT_EQ(part.PartRect(), CRect(0, 0, 31, 39));
}

// A part with one picture for both states refuses a picture smaller than its text needs: numeric
// inputs an area of 400 (20 x 20), the other kinds 25 (5 x 5).
TEST_F(ViewPageTest, ASinglePictureMustBeLargeEnough)
{
    const struct
    {
        int32_t type;
        int position; // in the choice's list: Arrow, Tank, Wire
        bool taken;
        int side;
    } cases[] = {
        {507, 0, true, 20},
        {507, 2, false, 20},
        {515, 2, true, 5},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part = KindRecord(c.type);
        part->DesignKind() = 1;
        part->SecondDesignNumber() = part->FirstDesignNumber() = kTank;
        Place(*part, 0, 0, 49, 29);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunOnView(
                      *part,
                      [&](HWND page) {
                          QueuePictureChoice(c.position);
                          Click(page, IDC_VIEW_CHOOSE);
                      },
                      IDOK),
                  IDOK);
        const uint32_t chosen = c.position == 0 ? kArrow : s_wire;
        EXPECT_EQ(part->SecondDesignNumber(), c.taken ? chosen : kTank) << c.type;
        EXPECT_EQ(part->FirstDesignNumber(), c.taken ? chosen : kTank) << c.type;
        if (c.taken)
        {
            EXPECT_EQ(m_boxes.Count(), before) << c.type;
            continue;
        }
        ASSERT_EQ(m_boxes.Count() - before, 1u);
        char text[128] = {};
        std::snprintf(text, sizeof text, MessageTextOf(TXT_MSG_VIEW_PICTURE_TOO_SMALL).c_str(), c.side, c.side);
        EXPECT_EQ(m_boxes.Last().text, std::string(text));
        EXPECT_EQ(part->PartRect(), CRect(0, 0, 49, 29));
    }
}

// A part opened with pictures starts from the type's default design, its colours and patterns, the
// first time the library design is chosen; the second time it keeps what it has. It keeps its right
// and bottom edge.
TEST_F(ViewPageTest, TheDefaultDesignIsGivenOnlyOnce)
{
    MultiButtonRecord part;
    part.DesignKind() = 1;
    part.SecondDesignNumber() = kTank;
    part.FirstDesignNumber() = kArrow;
    part.m_Colour2 = 0x123456;
    Place(part, 5, 5, 54, 34);
    MultiButtonRecord expected;
    expected = part;
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(&expected)), 1);
    uint32_t first = 0;
    uint32_t second = 0;
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      Click(page, IDC_VIEW_KIND_DESIGN);
                      first = part.m_Colour2;
                      part.m_Colour2 = 0x654321;
                      Click(page, IDC_VIEW_KIND_PICTURES);
                      Click(page, IDC_VIEW_KIND_DESIGN);
                      second = part.m_Colour2;
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(first, expected.m_Colour2);
    EXPECT_NE(first, 0x123456u);
    EXPECT_EQ(second, 0x654321u);
    EXPECT_EQ(part.DesignKind(), 0);
    EXPECT_EQ(part.SecondDesignNumber(), kDefaultButtonDesign);
    EXPECT_EQ(part.PartRect(), CRect(5, 5, 54, 34));
}

// A part without a design gets the type's default design when the page is shown and keeps its
// rectangle; a pilot lamp stays without one.
TEST_F(ViewPageTest, APartWithoutADesignGetsTheDefaultOneOnActivation)
{
    MultiButtonRecord button;
    button.DesignKind() = 0;
    Place(button, 0, 0, 99, 79);
    EXPECT_EQ(RunOnView(button, [](HWND) {}, IDOK), IDOK);
    EXPECT_EQ(button.SecondDesignNumber(), kDefaultButtonDesign);
    EXPECT_EQ(button.PartRect(), CRect(0, 0, 99, 79));

    LampRecord lamp;
    lamp.DesignKind() = 0;
    lamp.FirstDesignNumber() = 1;
    Place(lamp, 0, 0, 29, 29);
    EXPECT_EQ(RunOnView(lamp, [](HWND) {}, IDOK), IDOK);
    EXPECT_EQ(lamp.SecondDesignNumber(), 1u) << "OK gives the lamp's OFF design its ON design";
    EXPECT_EQ(lamp.PartRect(), CRect(0, 0, 29, 29));
}

// A colour button stores the chooser's colour in its field; a pattern button stores the pattern
// chosen in the library's pattern chooser. A damaged pattern number opens without an icon and is
// kept until one is chosen.
TEST_F(ViewPageTest, ColoursAndPatternsComeFromTheirChoosers)
{
    MultiButtonRecord part;
    part.DesignKind() = 0;
    part.SecondDesignNumber() = part.FirstDesignNumber() = kDefaultButtonDesign;
    part.m_OnFillPattern = 99;
    Place(part, 0, 0, 39, 29);
    m_colourChosen = RGB(1, 2, 3);
    LRESULT iconBefore = 1;
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      iconBefore = ::SendDlgItemMessageA(page, IDC_VIEW_ON_PATTERN, BM_GETIMAGE, IMAGE_ICON, 0);
                      Click(page, IDC_VIEW_OFF_COLOUR1);
                      Click(page, IDC_VIEW_PLATE); // hidden for buttons: no chooser
                      m_driver.Queue([](CDialog& chooser) {
                          DialogDriver::PressButton(chooser.GetSafeHwnd(), IDC_PATTERN_HORIZONTAL);
                          DialogDriver::Press(IDOK)(chooser);
                      });
                      Click(page, IDC_VIEW_OFF_PATTERN);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(iconBefore, 0);
    EXPECT_EQ(part.m_Colour2, RGB(1, 2, 3));
    EXPECT_EQ(part.m_OffFillPattern, 3u);
    EXPECT_EQ(part.m_OnFillPattern, 99u);
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG),
              (std::vector<WPARAM>{DLG_COLOR_PALETTE, DLG_PATTERN_CHOOSER}));
}

// A button's option box follows the record and writes it; an operation mode of 1 forces it off.
TEST_F(ViewPageTest, TheButtonOptionFollowsTheOperationMode)
{
    const struct
    {
        int32_t mode;
        uint32_t option;
        bool click;
        bool checked, enabled;
        uint32_t written;
    } cases[] = {
        {-1, 0, true, false, true, 1},
        {-1, 0, false, false, true, 0}, // the design's preview leaves the option alone
        {0, 1, false, true, true, 1},
        {1, 1, true, false, false, 0},
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord part;
        GiveKey(part);
        part.DesignKind() = 0;
        part.SecondDesignNumber() = part.FirstDesignNumber() = kDefaultButtonDesign;
        part.OperationMode() = c.mode;
        part.ButtonOption() = c.option;
        Place(part, 0, 0, 39, 29);
        bool checked = !c.checked;
        bool enabled = !c.enabled;
        EXPECT_EQ(RunOnView(
                      part,
                      [&](HWND page) {
                          checked = Checked(page, IDC_VIEW_BUTTON_OPTION);
                          enabled = Enabled(page, IDC_VIEW_BUTTON_OPTION);
                          if (c.click)
                              Click(page, IDC_VIEW_BUTTON_OPTION);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(checked, c.checked) << "mode " << c.mode;
        EXPECT_EQ(enabled, c.enabled) << "mode " << c.mode;
        EXPECT_EQ(part.ButtonOption(), c.written) << "mode " << c.mode;
    }
}

// A pilot lamp in the extended view shows both boxes; with "no OFF display" checked OK leaves it
// without an OFF design. Without the extended view the lamp option is hidden, and leaving the page
// writes both boxes as they stand.
TEST_F(ViewPageTest, ThePilotLampsBoxes)
{
    LampRecord lamp;
    lamp.DesignKind() = 0;
    lamp.SecondDesignNumber() = lamp.FirstDesignNumber() = 1;
    lamp.ExtendedOptionFlag() = 1;
    Place(lamp, 0, 0, 29, 29);
    bool shown[2] = {};
    EXPECT_EQ(RunOnView(
                  lamp,
                  [&](HWND page) {
                      shown[0] = Shown(page, IDC_VIEW_LAMP_OPTION);
                      shown[1] = Shown(page, IDC_VIEW_NO_OFF_DISPLAY);
                      Click(page, IDC_VIEW_NO_OFF_DISPLAY);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[1]);
    EXPECT_EQ(lamp.m_PartsOption2, 1u);
    EXPECT_EQ(lamp.m_PartsOption1, 1u) << "no OFF display checks the lamp option";
    EXPECT_EQ(lamp.SecondDesignNumber(), 0u);
    EXPECT_EQ(lamp.FirstDesignNumber(), 1u);

    LampRecord plain;
    plain.DesignKind() = 0;
    plain.SecondDesignNumber() = plain.FirstDesignNumber() = 1;
    plain.m_PartsOption1 = 1;
    plain.m_PartsOption2 = 1;
    Place(plain, 0, 0, 29, 29);
    bool optionShown = true;
    EXPECT_EQ(RunOnView(
                  plain,
                  [&](HWND page) {
                      optionShown = Shown(page, IDC_VIEW_LAMP_OPTION);
                      Click(page, IDC_VIEW_NO_OFF_DISPLAY);
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(optionShown);
    EXPECT_EQ(plain.m_PartsOption2, 0u);
    EXPECT_EQ(plain.m_PartsOption1, 0u);
    EXPECT_EQ(plain.SecondDesignNumber(), 1u);
}

// The colour and pattern buttons are offered only where the design's shapes take the value from the
// part, when the page opens and when another design is chosen.
TEST_F(ViewPageTest, OnlyTheValuesTheDesignTakesAreOffered)
{
    const int controls[] = {IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_PATTERN,
                            IDC_VIEW_ON_COLOUR1,  IDC_VIEW_ON_COLOUR2,  IDC_VIEW_ON_PATTERN};
    auto offered = [&](HWND page) {
        std::string text;
        for (int id : controls)
            text += ::IsWindowEnabled(::GetDlgItem(page, id)) ? "1" : "0";
        return text;
    };
    LampRecord lamp;
    lamp.DesignKind() = 0;
    lamp.SecondDesignNumber() = lamp.FirstDesignNumber() = 1;
    Place(lamp, 0, 0, 29, 29);
    m_designChosen = kFixedLampDesign;
    m_chosenRect = CRect(0, 0, 19, 19);
    std::string opened;
    std::string chosen;
    EXPECT_EQ(RunOnView(
                  lamp,
                  [&](HWND page) {
                      opened = offered(page);
                      Click(page, IDC_VIEW_CHOOSE);
                      chosen = offered(page);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(opened, "111111");
    EXPECT_EQ(chosen, "000100");
    EXPECT_EQ(lamp.SecondDesignNumber(), kFixedLampDesign);

    std::string reopened;
    EXPECT_EQ(RunOnView(lamp, [&](HWND page) { reopened = offered(page); }, IDOK), IDOK);
    EXPECT_EQ(reopened, "000100");
}

// A bar graph in the extended view edits its bar value, 0 to 100; a value outside refuses OK with
// its message. The sheet's extra button hides the value again and writes 0 into the record.
TEST_F(ViewPageTest, TheBarValueOfABarGraph)
{
    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {{"55", true}, {"101", false}, {"-1", false}, {"0", true}};
    for (const auto& c : cases)
    {
        BarGraphRecord bar;
        bar.BarValue() = 7;
        bar.ExtendedOptionFlag() = 1;
        Place(bar, 0, 0, 49, 99);
        const size_t before = m_boxes.Count();
        bool shown = false;
        EXPECT_EQ(RunOnView(
                      bar,
                      [&](HWND page) {
                          shown = Shown(page, IDC_VIEW_BAR_VALUE);
                          EXPECT_EQ(ControlText(page, IDC_VIEW_BAR_VALUE), "7");
                          DialogDriver::SetControlText(page, IDC_VIEW_BAR_VALUE, c.typed);
                      },
                      IDOK),
                  c.accepted ? IDOK : IDCANCEL)
            << c.typed;
        EXPECT_TRUE(shown);
        EXPECT_EQ(bar.BarValue(), c.accepted ? std::atoi(c.typed) : 7) << c.typed;
        if (c.accepted)
            continue;
        ASSERT_EQ(m_boxes.Count() - before, 1u) << c.typed;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_VIEW_BAR_VALUE_RANGE));
    }

    BarGraphRecord bar;
    bar.ExtendedOptionFlag() = 1;
    Place(bar, 0, 0, 49, 99);
    bool shownAfter = true;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_VIEW_X));
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kExtraButton, 0);
        shownAfter = Shown(sheet.GetActivePage()->GetSafeHwnd(), IDC_VIEW_BAR_VALUE);
        GiveBarGraphABar(sheet);
        DialogDriver::PressSheetButton(sheet, IDOK);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    bar.m_OwnerKey = kScreen;
    EXPECT_EQ(m_createDialog(DLG_PARTS_OBJECT_PSHEET, &bar), IDOK);
    EXPECT_FALSE(shownAfter);
    EXPECT_EQ(bar.ExtendedOptionFlag(), 0u);
}

// The page opens on the OFF state; the preview shows the picture of the state chosen with the
// state radios.
TEST_F(ViewPageTest, ThePreviewShowsThePictureOfTheStateShown)
{
    MultiButtonRecord part;
    part.DesignKind() = 1;
    part.SecondDesignNumber() = s_wire;
    part.FirstDesignNumber() = kArrow;
    Place(part, 0, 0, 49, 29);
    COLORREF seen[2] = {};
    bool offChecked = false;
    EXPECT_EQ(RunOnView(
                  part,
                  [&](HWND page) {
                      HWND preview = ::GetDlgItem(page, IDC_VIEW_PREVIEW);
                      offChecked = Checked(page, IDC_VIEW_STATE_OFF);
                      for (int state = 0; state < 2; ++state)
                      {
                          Click(page, state == 0 ? IDC_VIEW_STATE_OFF : IDC_VIEW_STATE_ON);
                          ::UpdateWindow(preview);
                          HDC dc = ::GetDC(preview);
                          seen[state] = ::GetPixel(dc, 60, 60);
                          ::ReleaseDC(preview, dc);
                      }
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(offChecked) << "the page opens on the OFF state";
    EXPECT_EQ(seen[0], RGB(0x40, 0x40, 0x40)) << "the OFF picture, one grey";
    EXPECT_NE(seen[1], seen[0]) << "the ON picture";
}

// A multi-state lamp has no appearance on this page: its colours, preview and choice are hidden, and
// the page's Apply writes no pictures into its design numbers (OK waits for the State page, whose new
// state has no look).
TEST_F(ViewPageTest, AMultiStateLampKeepsItsDesignNumbers)
{
    MultiLampRecord lamp;
    lamp.DesignKind() = 1;
    lamp.SecondDesignNumber() = 5;
    lamp.FirstDesignNumber() = 6;
    Place(lamp, 0, 0, 29, 29);
    bool anyShown = true;
    EXPECT_EQ(RunOnView(
                  lamp,
                  [&](HWND page) {
                      anyShown = false;
                      for (int id : {IDC_VIEW_CHOOSE, IDC_VIEW_PREVIEW, IDC_VIEW_OFF_COLOUR1, IDC_VIEW_ON_COLOUR1,
                                     IDC_VIEW_OFF_CAPTION, IDC_VIEW_STATE_OFF})
                          anyShown = anyShown || Shown(page, id);
                  },
                  kSheetApplyNow),
              IDCANCEL);
    EXPECT_FALSE(anyShown);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1) << "Apply wrote the page into the record";
    EXPECT_EQ(lamp.SecondDesignNumber(), 5u);
    EXPECT_EQ(lamp.FirstDesignNumber(), 6u);
}

// The page's keys reach it through the sheet: Alt+P chooses the state pictures; a meter's table has
// no key for the states it does not show.
TEST_F(ViewPageTest, ThePagesKeysFollowTheKindsTable)
{
    const struct
    {
        int32_t type;
        WPARAM key;
        bool translated;
    } cases[] = {
        {501, 'P', true},
        {501, 'O', true},
        {519, 'P', true},
        {519, 'O', false},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part = KindRecord(c.type);
        part->DesignKind() = 0;
        Place(*part, 0, 0, 39, 29);
        part->m_OwnerKey = kScreen;
        BOOL translated = !c.translated;
        int32_t kind = -1;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonViewPPage"));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            BYTE keys[256] = {};
            ::GetKeyboardState(keys);
            const BYTE alt = keys[VK_MENU];
            keys[VK_MENU] = 0x80;
            ::SetKeyboardState(keys);
            MSG key = {::GetDlgItem(page, IDC_VIEW_X), WM_SYSKEYDOWN, c.key, 0x20000001, 0, {0, 0}};
            translated = sheet.PreTranslateMessage(&key);
            keys[VK_MENU] = alt;
            ::SetKeyboardState(keys);
            kind = part->DesignKind();
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(*part), IDCANCEL);
        EXPECT_EQ(translated != FALSE, c.translated) << c.type << " " << static_cast<char>(c.key);
        if (c.key == 'P')
        {
            EXPECT_EQ(kind, 1) << c.type;
        }
    }
}

// A pilot lamp that shows nothing when OFF has an empty preview in its OFF state.
TEST_F(ViewPageTest, ALampWithoutAnOffDisplayPreviewsNothingWhenOff)
{
    LampRecord lamp;
    lamp.DesignKind() = 0;
    lamp.SecondDesignNumber() = lamp.FirstDesignNumber() = 1;
    Place(lamp, 0, 0, 29, 29);
    COLORREF seen[2] = {};
    COLORREF background = 0;
    EXPECT_EQ(RunOnView(
                  lamp,
                  [&](HWND page) {
                      HWND preview = ::GetDlgItem(page, IDC_VIEW_PREVIEW);
                      for (int pass = 0; pass < 2; ++pass)
                      {
                          if (pass == 1)
                              Click(page, IDC_VIEW_NO_OFF_DISPLAY);
                          ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                          HDC dc = ::GetDC(preview);
                          seen[pass] = ::GetPixel(dc, 12, 12);
                          background = ::GetPixel(dc, 100, 100); // beyond the design
                          ::ReleaseDC(preview, dc);
                      }
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[1], background) << "nothing drawn";
}

// The older builds give the inputs no view kind radios, the displays, graphs, meters and calendars the design
// and picture radios without a plain frame, none of them an ON caption beside their lone colour group,
// and take a picture for the state shown only, without a size check; buttons keep their radios in
// every build. An older display switches from pictures to a design. A stored plain frame (kind 2)
// opens in the older build with no kind checked and nothing to choose, and OK keeps it without design
// numbers.
TEST_F(ViewPageTest, TheOlderBuildsKeepTheValuePartsViewKind)
{
    const struct
    {
        const char* library;
        int32_t type;
        bool radios, plainFrame, onCaption;
        int position; // the picture chosen: Arrow (64 x 48) or Wire (19 x 20)
        bool offTaken, onTaken;
        size_t messages;
    } cases[] = {
        {"Seva\\SevaDlg.dll", 507, true, true, true, 2, false, false, 1}, // too small for an input's text
        {"Lobi\\LobiDlg.dll", 507, false, false, false, 2, true, false, 0},
        {"Seva\\SevaDlg.dll", 515, true, true, true, 2, true, true, 0},
        {"Lobi\\LobiDlg.dll", 508, false, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 511, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 515, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 516, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 518, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 519, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 520, true, false, false, 2, true, false, 0},
        {"Lobi\\LobiDlg.dll", 535, true, false, true, 0, true, false, 0},
    };
    for (const auto& c : cases)
    {
        UseSeries(c.library);
        std::unique_ptr<PartsRecord> part = KindRecord(c.type);
        part->DesignKind() = 1;
        part->SecondDesignNumber() = part->FirstDesignNumber() = kTank;
        Place(*part, 0, 0, 49, 29);
        const size_t before = m_boxes.Count();
        bool radios = !c.radios, plainFrame = !c.plainFrame, onCaption = !c.onCaption;
        EXPECT_EQ(RunOnView(
                      *part,
                      [&](HWND page)
                      {
                          radios = Shown(page, IDC_VIEW_KIND_DESIGN) && Shown(page, IDC_VIEW_KIND_PICTURES);
                          plainFrame = Shown(page, IDC_VIEW_KIND_NONE);
                          onCaption = Shown(page, IDC_VIEW_ON_CAPTION);
                          QueuePictureChoice(c.position);
                          Click(page, IDC_VIEW_CHOOSE);
                      },
                      IDOK),
                  IDOK)
            << c.library << " " << c.type;
        const char* where = c.library;
        EXPECT_EQ(radios, c.radios) << where << " " << c.type;
        EXPECT_EQ(plainFrame, c.plainFrame) << where << " " << c.type;
        EXPECT_EQ(onCaption, c.onCaption) << where << " " << c.type;
        EXPECT_EQ(m_boxes.Count() - before, c.messages) << where << " " << c.type;
        // the page opens on the OFF state, whose picture is the second design number
        const uint32_t chosen = c.position == 0 ? kArrow : s_wire;
        EXPECT_EQ(part->SecondDesignNumber(), c.offTaken ? chosen : kTank) << where << " " << c.type;
        EXPECT_EQ(part->FirstDesignNumber(), c.onTaken ? chosen : kTank) << where << " " << c.type;
        const CSize size = c.position == 0 ? CSize(64, 48) : CSize(kWireWidth, kWireHeight);
        if (c.offTaken)
        {
            EXPECT_EQ(part->PartRect(), CRect(0, 0, size.cx - 1, size.cy - 1)) << where << " " << c.type;
        }
    }

    UseSeries("Lobi\\LobiDlg.dll");
    for (int32_t type : {511, 519})
    {
        std::unique_ptr<PartsRecord> display = KindRecord(type);
        display->DesignKind() = 1;
        display->SecondDesignNumber() = display->FirstDesignNumber() = kTank;
        Place(*display, 0, 0, 49, 29);
        EXPECT_EQ(RunOnView(*display, [&](HWND page) { Click(page, IDC_VIEW_KIND_DESIGN); }, IDOK), IDOK) << type;
        EXPECT_EQ(display->DesignKind(), 0) << type;
    }

    NumInputRecord plain;
    plain.DesignKind() = 2;
    plain.SecondDesignNumber() = plain.FirstDesignNumber() = 4;
    Place(plain, 0, 0, 49, 29);
    bool anyChecked = true, chooseShown = true;
    EXPECT_EQ(RunOnView(
                  plain,
                  [&](HWND page)
                  {
                      anyChecked = false;
                      for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_KIND_NONE})
                          anyChecked = anyChecked || Checked(page, id);
                      chooseShown = Shown(page, IDC_VIEW_CHOOSE);
                      DialogDriver::PressButton(page, IDC_VIEW_KIND_NONE); // hidden: no handler takes it
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(anyChecked);
    EXPECT_FALSE(chooseShown);
    EXPECT_EQ(plain.DesignKind(), 2);
    EXPECT_EQ(plain.SecondDesignNumber(), 0u);
    EXPECT_EQ(plain.FirstDesignNumber(), 0u);
}

// The Seva detail switch writes the record's detail flag at once, the older one when the page is left;
// OK leaves it written in both.
TEST_F(ViewPageTest, EachBuildWritesTheDetailFlagInItsTurn)
{
    const struct
    {
        const char* library;
        bool atOnce;
    } cases[] = {{"Seva\\SevaDlg.dll", true}, {"Lobi\\LobiDlg.dll", false}};
    for (const auto& c : cases)
    {
        UseSeries(c.library);
        LampRecord lamp;
        lamp.DesignKind() = 0;
        lamp.SecondDesignNumber() = lamp.FirstDesignNumber() = 1;
        Place(lamp, 0, 0, 29, 29);
        uint32_t afterSwitch = 2;
        bool optionShown = false;
        EXPECT_EQ(RunOnView(
                      lamp,
                      [&](HWND page)
                      {
                          ::SendMessageA(::GetParent(page), WM_COMMAND, kExtraButton, 0);
                          afterSwitch = lamp.ExtendedOptionFlag();
                          optionShown = Shown(page, IDC_VIEW_LAMP_OPTION);
                      },
                      IDOK),
                  IDOK)
            << c.library;
        EXPECT_TRUE(optionShown) << c.library;
        EXPECT_EQ(afterSwitch, c.atOnce ? 1u : 0u) << c.library;
        EXPECT_EQ(lamp.ExtendedOptionFlag(), 1u) << c.library;
    }
}

// The multi-state lamp's lamp option, hidden in the simple view: the Seva detail view shows it
// checked and fixed, and the page's Apply writes it set; the older detail view shows the record's
// option for the user to change, and a page applied in the simple view keeps the option it came with.
TEST_F(ViewPageTest, EachBuildOffersTheMultiStateLampsOptionInItsTurn)
{
    const struct
    {
        const char* library;
        bool detail;
        uint32_t stored;
        bool shown, checked, enabled;
        uint32_t written;
    } cases[] = {
        {"Seva\\SevaDlg.dll", true, 0, true, true, false, 1},
        {"Lobi\\LobiDlg.dll", true, 1, true, true, true, 0},
        {"Lobi\\LobiDlg.dll", false, 0, false, false, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.library) + (c.detail ? " detail view" : " simple view"));
        UseSeries(c.library);
        MultiLampRecord lamp;
        lamp.m_PartsOption1 = c.stored;
        Place(lamp, 0, 0, 29, 29);
        bool shown = false, checked = false, enabled = false;
        EXPECT_EQ(RunOnView(
                      lamp,
                      [&](HWND page)
                      {
                          if (c.detail)
                              ::SendMessageA(::GetParent(page), WM_COMMAND, kExtraButton, 0);
                          shown = Shown(page, IDC_VIEW_LAMP_OPTION);
                          checked = Checked(page, IDC_VIEW_LAMP_OPTION);
                          enabled = Enabled(page, IDC_VIEW_LAMP_OPTION);
                          if (shown && enabled)
                              Click(page, IDC_VIEW_LAMP_OPTION);
                      },
                      kSheetApplyNow),
                  IDCANCEL);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(lamp.m_PartsOption1, c.written);
    }
}

// A state change repaints the page from its corner to 180 pixels right of and below the preview's
// corner in the Seva build, 130 in the older one: a mark 155 pixels below the corner is painted over in
// the first only.
TEST_F(ViewPageTest, EachBuildRepaintsItsOwnPreviewArea)
{
    const struct
    {
        const char* library;
        bool repainted;
    } cases[] = {{"Seva\\SevaDlg.dll", true}, {"Lobi\\LobiDlg.dll", false}};
    constexpr COLORREF kMark = RGB(255, 0, 255);
    for (const auto& c : cases)
    {
        UseSeries(c.library);
        MultiButtonRecord part;
        part.DesignKind() = 0;
        part.SecondDesignNumber() = part.FirstDesignNumber() = kDefaultButtonDesign;
        Place(part, 0, 0, 39, 29);
        COLORREF marked = 0, after = 0;
        bool found = false;
        EXPECT_EQ(RunOnView(
                      part,
                      [&](HWND page)
                      {
                          ::RedrawWindow(page, nullptr, nullptr,
                                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                          RECT frame = {};
                          ::GetWindowRect(::GetDlgItem(page, IDC_VIEW_PREVIEW), &frame);
                          POINT corner = {frame.left, frame.top};
                          ::ScreenToClient(page, &corner);
                          // a point of the page itself, clear of every shown control
                          POINT mark = {0, corner.y + 155};
                          for (int x = corner.x + 120; x >= 0 && !found; --x)
                          {
                              mark.x = x;
                              found = ::ChildWindowFromPointEx(page, mark, CWP_SKIPINVISIBLE) == page;
                          }
                          if (!found)
                              return;
                          HDC dc = ::GetDC(page);
                          ::SetPixel(dc, mark.x, mark.y, kMark);
                          marked = ::GetPixel(dc, mark.x, mark.y);
                          ::ReleaseDC(page, dc);
                          Click(page, IDC_VIEW_STATE_ON);
                          dc = ::GetDC(page);
                          after = ::GetPixel(dc, mark.x, mark.y);
                          ::ReleaseDC(page, dc);
                      },
                      IDCANCEL),
                  IDCANCEL)
            << c.library;
        ASSERT_TRUE(found) << c.library;
        ASSERT_EQ(marked, kMark) << c.library;
        EXPECT_EQ(after != kMark, c.repainted) << c.library;
    }
}

} // namespace ViewPageTests
