// The part design dialog (code 19) of the installed "Seva\SevaDlg.dll" on the installed representation
// manager with the test's design libraries (and of "Lobi\LobiDlg.dll" on the Lobi one): the categories
// and thumbnails it opens with, the design OK resolves into the request, the turned rectangle of a pie
// chart moved between its horizontal and vertical categories, the state choice of buttons, the double
// click and Cancel.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPartDesignDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace PartDesignDialogTests
{
constexpr uint32_t kScreen = 0x20003;
constexpr uint32_t kScreenBackground = 0x123456;

#define DESIGN(name, id)                                                                                     \
    "NAME:" name "\r\nID:" #id "(40,30)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(39,29)(1,1,1)(0)\r\n"                    \
    "ON:(1)\r\nBOX(0,0)(39,29)(2,2,1)(0)\r\n"
// The pie chart's horizontal designs 11 and 12, its vertical design 13.
const char* const kPieDesigns =
    "#HORIZONTAL\r\n" DESIGN("Bars H1", 11) DESIGN("Bars H2", 12) "#VERTICAL\r\n" DESIGN("Bars V1", 13);
const char* const kButtonDesigns =
    "#RECTANGLE\r\n" DESIGN("Square", 1) DESIGN("Wide", 2) "#CIRCLE\r\n" DESIGN("Round", 3);
const char* const kVideoDesigns = "#STANDARD\r\n" DESIGN("Screen", 1);

class PartDesignDialogTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        // a colour panel, whose parts take the colour design libraries
        s_database = new RecordingWindow(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_IS_COLOUR_DISPLAY)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                else if (message == WM_PDB_COLOUR_TO_RGB)
                    *reinterpret_cast<COLORREF*>(lParam) = static_cast<COLORREF>(wParam);
                else
                    return 0;
                return 1;
            });
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, s_database->Handle());
        s_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        s_folder = new TempFolder;
        s_folder->Write("CPIE_VWQ4.ini", kPieDesigns);
        s_folder->Write("CBTN_VWQ4.ini", kButtonDesigns);
        s_folder->Write("CVID_VWQ7M.ini", kVideoDesigns);
        LoadDesigns();
    }
    // The representation manager in the slot reads the test's design libraries.
    static void LoadDesigns()
    {
        std::string path = s_folder->Path();
        path.pop_back();
        CString designs = path.c_str();
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0);
    }
    static void TearDownTestSuite()
    {
        if (s_representation != nullptr)
            AfxFreeLibrary(s_representation);
        delete s_folder;
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        delete s_database;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_representation, nullptr);
        m_projects.SetScript(
            [](UINT message, WPARAM screen, LPARAM colour) -> LRESULT
            {
                if (message != WM_PM_GET_SCREEN_BACKGROUND || screen != kScreen)
                    return 0;
                *reinterpret_cast<uint32_t*>(colour) = kScreenBackground;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    }

    // The request a View page builds: the part's kind, screen, rectangle and current design.
    static void Prepare(PartRepresentationRecord& request, int32_t type, const char* design)
    {
        request.m_TypeCode = type;
        request.m_OwnerKey = kScreen;
        request.m_StartPoint = CPoint(10, 20);
        request.m_EndPoint = CPoint(89, 49);
        request.m_DesignName = design;
        request.m_DesignNumbers = {77, 77};
    }

    int Run(PartRepresentationRecord& request, const DialogDriver::Action& action)
    {
        m_driver.Queue(action);
        return m_createDialog(DLG_DESIGN_CHOOSER, &request);
    }

    static HWND List(CDialog& dialog) { return ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PARTDESIGN_LIST); }
    // The dialog itself may not be shown yet when the test's action runs: its controls' own style says.
    static bool Offered(CDialog& dialog, int id)
    {
        return (::GetWindowLongA(::GetDlgItem(dialog.GetSafeHwnd(), id), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    // The design names the list shows, the selected one marked with '*'.
    static std::string ListedDesigns(CDialog& dialog)
    {
        HWND list = List(dialog);
        std::string shown;
        const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            char text[64] = {};
            LVITEMA item = {};
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            const bool selected =
                ::SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) != 0;
            shown += std::string(selected ? "*" : "") + text + ";";
        }
        return shown;
    }

    static std::string Categories(CDialog& dialog)
    {
        HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PARTDESIGN_CATEGORY);
        std::string shown;
        const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            shown += std::to_string(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) + ";";
        return shown + " selected " + SelectedText(dialog.GetSafeHwnd(), IDC_PARTDESIGN_CATEGORY);
    }

    // A choice of the drop list ends as the user's does, with CBN_SELENDOK.
    static void ChooseCategory(CDialog& dialog, UINT text)
    {
        HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PARTDESIGN_CATEGORY);
        ::SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(UiTextOf(text).c_str()));
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_PARTDESIGN_CATEGORY, CBN_SELENDOK),
                       reinterpret_cast<LPARAM>(combo));
    }

    static void SelectDesign(CDialog& dialog, int index)
    {
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&state));
    }

    static HINSTANCE s_representation;
    static TempFolder* s_folder;
    static RecordingWindow* s_database;
    RecordingWindow m_projects;
};

HINSTANCE PartDesignDialogTest::s_representation = nullptr;
TempFolder* PartDesignDialogTest::s_folder = nullptr;
RecordingWindow* PartDesignDialogTest::s_database = nullptr;

// What the dialog opens with, and what OK leaves in the request: the chosen design's name and number,
// and for a pie chart moved between the horizontal (6) and the vertical (7) category its rectangle
// turned about its top left corner; a design of the opening category keeps the rectangle.
TEST_F(PartDesignDialogTest, OkResolvesTheChosenDesignAndTurnsAMovedPieChart)
{
    const struct
    {
        const char* label;
        int32_t type;
        const char* opening;
        UINT category; // 0: the opening category stays
        int choice;
        std::string categories;
        std::string listed;
        const char* chosen;
        uint32_t number;
        CPoint end;
    } cases[] = {
        {"pie chart to vertical", TYPE_PIE_CHART, "Bars H2", TXT_UI_DESIGN_CATEGORY_7, 0,
         "6;7; selected " + UiTextOf(TXT_UI_DESIGN_CATEGORY_6), "Bars H1;*Bars H2;", "Bars V1", 13,
         CPoint(39, 99)},
        {"pie chart within horizontal", TYPE_PIE_CHART, "Bars H2", 0, 0,
         "6;7; selected " + UiTextOf(TXT_UI_DESIGN_CATEGORY_6), "Bars H1;*Bars H2;", "Bars H1", 11,
         CPoint(89, 49)},
        {"button", TYPE_BIT_BUTTON, "Round", TXT_UI_DESIGN_CATEGORY_1, 1,
         "1;2; selected " + UiTextOf(TXT_UI_DESIGN_CATEGORY_2), "*Round;", "Wide", 2, CPoint(89, 49)},
        {"unknown name", TYPE_BIT_BUTTON, "Gone", 0, 0, "1;2; selected " + UiTextOf(TXT_UI_DESIGN_CATEGORY_1),
         "*Square;Wide;", "Square", 1, CPoint(89, 49)},
    };
    // the Seva build and an older one, which shares the dialog, each on its series' installed
    // representation manager (the Seva one the suite's)
    const struct
    {
        const char* library;
        const char* representation;
    } builds[] = {{"Seva\\SevaDlg.dll", nullptr},
                  {"Lobi\\LobiDlg.dll", "Lobi\\LobiRepresentationManager.dll"}};
    for (const auto& [library, representation] : builds)
    {
        UseSeriesLibrary(library);
        if (representation != nullptr)
        {
            ASSERT_NE(UseInstalledManager(SLOT_REPRESENTATION, representation), nullptr);
            LoadDesigns();
        }
        for (const auto& c : cases)
        {
            PartRepresentationRecord request;
            Prepare(request, c.type, c.opening);
            std::string categories, listed;
            uint32_t background = 0;
            const int result =
                Run(request,
                    [&](CDialog& dialog)
                    {
                        categories = Categories(dialog);
                        listed = ListedDesigns(dialog);
                        background = static_cast<uint32_t>(::SendMessageA(List(dialog), LVM_GETBKCOLOR, 0, 0));
                        if (c.category != 0)
                            ChooseCategory(dialog, c.category);
                        SelectDesign(dialog, c.choice);
                        ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                    });
            EXPECT_EQ(result, IDOK) << library << " " << c.label;
            EXPECT_EQ(categories, c.categories) << library << " " << c.label;
            EXPECT_EQ(listed, c.listed) << library << " " << c.label;
            EXPECT_EQ(background, kScreenBackground) << library << " " << c.label;
            EXPECT_STREQ(request.m_DesignName, c.chosen) << library << " " << c.label;
            EXPECT_EQ(request.m_DesignNumbers[0], c.number)
                << library << " " << c.label << ": the design's number from its name";
            EXPECT_EQ(request.m_StartPoint, CPoint(10, 20)) << library << " " << c.label;
            EXPECT_EQ(request.m_EndPoint, c.end) << library << " " << c.label;
            EXPECT_EQ(request.m_OwnerWindow, nullptr)
                << library << " " << c.label << ": the request keeps no pointer to the closed list";
        }
    }
}

// A part without a design opens on the first category with nothing listed, and OK without a chosen
// design leaves the name and the numbers; Cancel leaves a chosen one; no request, no dialog.
TEST_F(PartDesignDialogTest, WithoutAChoiceTheRequestKeepsItsDesign)
{
    for (int button : {IDOK, IDCANCEL})
    {
        PartRepresentationRecord request;
        Prepare(request, TYPE_PIE_CHART, "");
        std::string categories, listed;
        const int result = Run(request,
                               [&](CDialog& dialog)
                               {
                                   categories = Categories(dialog);
                                   listed = ListedDesigns(dialog);
                                   if (button == IDCANCEL)
                                   {
                                       ChooseCategory(dialog, TXT_UI_DESIGN_CATEGORY_7);
                                       SelectDesign(dialog, 0);
                                   }
                                   ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, button, 0);
                               });
        EXPECT_EQ(result, button);
        EXPECT_EQ(categories, "6;7; selected " + UiTextOf(TXT_UI_DESIGN_CATEGORY_6));
        EXPECT_EQ(listed, "");
        EXPECT_STREQ(request.m_DesignName, "");
        EXPECT_EQ(request.m_DesignNumbers, (std::array<uint32_t, 2>{77, 77}));
        EXPECT_EQ(request.m_EndPoint, CPoint(89, 49));
    }
    EXPECT_EQ(m_createDialog(DLG_DESIGN_CHOOSER, nullptr), IDCANCEL);
}

// Buttons and lamps offer the thumbnails of either state: option 0 (the default) shows the OFF
// state's list, option 1 the ON state's; a video display offers no choice.
TEST_F(PartDesignDialogTest, TheStateChoiceSwitchesTheThumbnailsOfButtons)
{
    PartRepresentationRecord button;
    Prepare(button, TYPE_BIT_BUTTON, "Square");
    bool shown = false, offFirst = false, onAfter = false, kept = false;
    Run(button,
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            shown = Offered(dialog, IDC_PARTDESIGN_SIZE_0) && Offered(dialog, IDC_PARTDESIGN_SIZE_1) &&
                    Checked(window, IDC_PARTDESIGN_SIZE_0);
            const RepresentationImageSet* set = PartRepresentationRecord::SetOf(button.m_ThumbnailSets, 1);
            ASSERT_NE(set, nullptr);
            auto images = [&] {
                return reinterpret_cast<HIMAGELIST>(
                    ::SendMessageA(List(dialog), LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
            };
            offFirst = set->m_OffImages != nullptr && images() == set->m_OffImages;
            Click(window, IDC_PARTDESIGN_SIZE_1);
            onAfter = set->m_OnImages != nullptr && images() == set->m_OnImages;
            kept = ListedDesigns(dialog) == "Square;Wide;";
            ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(offFirst);
    EXPECT_TRUE(onAfter);
    EXPECT_TRUE(kept);

    PartRepresentationRecord video;
    Prepare(video, TYPE_VIDEO_DISPLAY, "Screen");
    bool hidden = false;
    std::string listed;
    Run(video,
        [&](CDialog& dialog)
        {
            hidden = !Offered(dialog, IDC_PARTDESIGN_SIZE_0) && !Offered(dialog, IDC_PARTDESIGN_SIZE_1);
            listed = ListedDesigns(dialog);
            ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_TRUE(hidden);
    EXPECT_EQ(listed, "*Screen;");
}

// A double click on a design ends the dialog with OK and that design once the button is released;
// a double click beside the designs does not.
TEST_F(PartDesignDialogTest, ADoubleClickedDesignEndsTheDialogWithOk)
{
    PartRepresentationRecord request;
    Prepare(request, TYPE_BIT_BUTTON, "Square");
    const int result = Run(request,
                           [&](CDialog& dialog)
                           {
                               HWND list = List(dialog);
                               SelectDesign(dialog, 1);
                               NMITEMACTIVATE click = {};
                               click.hdr.hwndFrom = list;
                               click.hdr.idFrom = IDC_PARTDESIGN_LIST;
                               click.hdr.code = NM_DBLCLK;
                               click.iItem = 1;
                               ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_PARTDESIGN_LIST,
                                              reinterpret_cast<LPARAM>(&click));
                               ::PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(request.m_DesignName, "Wide");
    EXPECT_EQ(request.m_DesignNumbers[0], 2u);

    PartRepresentationRecord empty;
    Prepare(empty, TYPE_PIE_CHART, "");
    const int beside = Run(empty,
                           [&](CDialog& dialog)
                           {
                               NMITEMACTIVATE click = {};
                               click.hdr.hwndFrom = List(dialog);
                               click.hdr.idFrom = IDC_PARTDESIGN_LIST;
                               click.hdr.code = NM_DBLCLK;
                               click.iItem = -1;
                               ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_PARTDESIGN_LIST,
                                              reinterpret_cast<LPARAM>(&click));
                               ::PostMessageA(List(dialog), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                               ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
                           });
    EXPECT_EQ(beside, IDCANCEL);
}
} // namespace PartDesignDialogTests
