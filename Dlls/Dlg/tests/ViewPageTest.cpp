// The view page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its template of
// "Seva\LexiroEn.dll": the position and size against the screen size from the project manager (a
// recording window in its slot), the view kinds; OK, Apply, a refused OK and Cancel.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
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
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"

namespace
{
constexpr int kApplyNow = 12321;
constexpr uint32_t kScreen = 0x20007;

std::string TextOfControl(HWND page, int id)
{
    char text[32] = {};
    ::GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

bool Shown(HWND page, int id)
{
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

class ViewPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_library, s_texts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }
    void SetUp() override
    {
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_resources, nullptr);
        ASSERT_NE(s_library, nullptr);
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(s_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
        m_project.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_SCREEN_DIMENSIONS || wParam != kScreen || !m_screenAnswered)
                return 0;
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = m_screenWidth;
            size[1] = m_screenHeight;
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        s_process->Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_screenObjects.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }
    void TearDown() override
    {
        for (int slot : {SLOT_PROJECT_MANAGER, SLOT_SCREEN_ENTITIES})
            s_process->Table().RegisterSlot(slot, nullptr);
        AfxSetResourceHandle(m_previous);
    }

    // Runs the sheet on the view page with the action, then presses the button (and Cancel after a
    // button that leaves the sheet open).
    int RunOnView(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_VIEW_X));
            action(sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, button);
            if (button != IDCANCEL)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        record.m_OwnerKey = kScreen;
        return m_createDialog(DLG_PARTS_OBJECT_PSHEET, &record);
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

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    HINSTANCE m_previous = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    bool m_screenAnswered = true;
    int32_t m_screenWidth = 640;
    int32_t m_screenHeight = 480;
    RecordingWindow m_project;
    RecordingWindow m_screenObjects;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
};

SlotTableProcess* ViewPageTest::s_process = nullptr;
HINSTANCE ViewPageTest::s_texts = nullptr;
HINSTANCE ViewPageTest::s_resources = nullptr;
HINSTANCE ViewPageTest::s_library = nullptr;
} // namespace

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
                          shown[i++] = TextOfControl(page, id);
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
        CString format;
        FetchMessageText(TXT_MSG_VALUE_RANGE_FORMAT, format);
        std::snprintf(range, sizeof range, format, c.low, c.high);
        CString name;
        FetchUiText(c.name, name);
        EXPECT_EQ(m_boxes.Last().text, std::string(name) + "\n" + range);
        EXPECT_EQ(part.PartRect(), CRect(10, 20, 59, 49)) << "text " << c.name;
    }
}

// Apply previews the typed rectangle on the part; Cancel afterwards keeps what Apply wrote.
TEST_F(ViewPageTest, ApplyPreviewsTheRectangle)
{
    MultiButtonRecord part;
    Place(part, 0, 0, 19, 19);
    EXPECT_EQ(RunOnView(part, [&](HWND page) { Type(page, 5, 6, 30, 40); }, kApplyNow), IDCANCEL);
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
                      ::SendDlgItemMessageA(page, IDC_VIEW_KIND_PICTURES, BM_CLICK, 0, 0);
                      kindChosen = pictures.DesignKind();
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(kindChosen, 1);
    ASSERT_EQ(m_boxes.Count() - before, 1u);
    CString text;
    FetchMessageText(TXT_MSG_VIEW_NO_OFF_PICTURE, text);
    EXPECT_EQ(m_boxes.Last().text, std::string(text));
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
