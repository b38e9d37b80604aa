// The parts palette on the installed representation manager (a lamp design library of one circle
// category and a lamp picture library), its form from the installed resource library, and stand-ins
// for the core (settings, the main frame's picture libraries), the project manager (screens'
// backgrounds, picture loading) and the project database: the first load from the saved choices, the
// library list of a kind, the thumbnails with and without names, the screen's background, the drag
// payloads of a design, a meter and a picture, and the saved choices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/PictureCategoryRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "MessageParam.h"
#include "Module.h"
#include "Panes/CSevaPartRepresentationView.h"
#include "RaskSeries.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Screens/DragObjectRecord.h"
#include "WorkspaceHost.h"

namespace PartRepresentationViewTests
{
// Runs the parts palette against scripted windows in the core, project manager, database and
// string slots, while the installed representation library supplies the designs. A test puts its
// choice into m_saved and sends the reload; the view then fetches those settings through the core
// script and fills its kind list, library list and thumbnails. Later steps change a combo box or
// select a thumbnail and read the drag payload, the colours or the saved settings. The fixture's
// order of calls matters: scripts and slots first, then the library, its data files, the resources
// and at last the view. The Rask tests reuse all of it under another series.
constexpr int kLampIndex = 11; // the lamp's place in the kind list
constexpr int kMeterIndex = 21;
// The last of the 24 entries in the Seva list; choosing it switches the palette from designs to
// picture files.
constexpr int kPictureLibrariesIndex = 23;
constexpr uint32_t kBaseScreen = 31;
constexpr uint32_t kLibraryScreen = 32;

// One category with one design, so the thumbnail list must show exactly one item, labelled "Pilot"
// when names are on.
const char* const kLampLibrary = "#CIRCLE\r\nNAME:Pilot\r\nID:1(34,22)(0,0)\r\nOFF:(1)\r\n"
                                 "BOX(0,0)(33,21)(1,1,1)(0)\r\nON:(1)\r\nBOX(0,0)(33,21)(2,2,1)(0)\r\n";
// Its category "Lamps" is what appears as the user library at index 0 of the lamp's library list,
// ahead of the design category at index 1.
const char* const kLampPictures = "#Lamps\r\nSIZE:40*30\r\nNAME:Red\r\nOFF:red_off.bmp\r\nON:red_on.bmp\r\n";

// The main frame's picture libraries: library 530 of bit buttons and library 7 of lamps.
class PictureLibraries : public PartLibrary
{
public:
    // The order of the entries fixes the combo indexes the tests use: 0 is "Bit buttons", 1 is
    // "Lamps". Within each, file 0 is Green and file 1 is Red.
    PictureLibraries()
    {
        folder = "C:\\PartLib\\";
        for (auto [number, kind, caption] : {std::tuple<int32_t, const char*, const char*>{530, "BitButton", "Bit buttons"},
                                             {7, "Lamp", "Lamps"}})
        {
            auto entry = std::make_unique<PartLibraryEntry>();
            entry->typeCode = number;
            entry->kindName = kind;
            entry->caption = caption;
            entry->files.Add("Green.SVL");
            entry->files.Add("Red.SVL");
            // Ownership passes to the library here and entry is null afterwards, so every field
            // has to be filled before this line.
            Append(std::move(entry));
        }
    }
};

// Reads the texts in list order, so a comparison with its result checks the order of the entries
// as well as their wording.
std::vector<std::string> ComboTexts(CComboBox& combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString text;
        combo.GetLBText(i, text);
        texts.emplace_back(static_cast<LPCSTR>(text));
    }
    return texts;
}

class PartRepresentationViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion ends SetUp early, yet GoogleTest still calls TearDown, which therefore
        // has to cope with members that were not set.
        ASSERT_TRUE(m_host.IsReady());
        m_core.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerCore(m, w, l); });
        m_projects.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerProjects(m, w, l); });
        m_database.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The display counts as a colour one and a colour number comes back unchanged as
                // its RGB value, so no palette table is needed.
                if (message == WM_PDB_IS_COLOUR_DISPLAY)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                else if (message == WM_PDB_COLOUR_TO_RGB)
                    *reinterpret_cast<COLORREF*>(lParam) = static_cast<COLORREF>(wParam);
                else if (message == WM_PDB_GET_LIBRARY_EXTENSION)
                    TextAt(lParam) = "SVL";
                else
                    return 0;
                // Reached only by the three answered messages; the others have already returned 0
                // with lParam untouched.
                return 1;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM text)
            {
                // The text carries the number that was asked for, so a test can tell which string
                // the view requested: "ui 5217" means string 5217.
                if (message == WM_STR_GET_UI_TEXT)
                    TextAt(text).Format("ui %u", static_cast<unsigned>(number));
                return LRESULT(1);
            });
        m_host.Register(SLOT_CORE, m_core);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        // The installed library registers itself through the process's hub.
        HWND processHub = m_host.Process().HubWindow();
        // The hub window is captured by value because the lambda runs long after the local
        // variable is gone. Only the two slot messages are passed on; the rest get 0.
        m_host.SetHubExtra(
            [processHub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_REGISTER_SLOT && message != WM_HUB_UNREGISTER_SLOT)
                    return 0;
                return ::SendMessageA(processHub, message, wParam, lParam);
            });
        // Loaded after the slots are filled and the hub forwards registrations, because the
        // library registers its own slot and the requests sent to SLOT_REPRESENTATION below depend
        // on that.
        m_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_representation, nullptr);
        // Both files must be on disk before the load and scan requests below, which read the
        // folders.
        m_designs.Write("CLMP_VWQ4.ini", kLampLibrary);
        m_pictures.Write("CLMP_PICQ7.ini", kLampPictures);
        CString designs = FolderOf(m_designs);
        CString pictures = FolderOf(m_pictures);
        // The folder names travel as addresses of local CStrings, so both strings have to live
        // until the calls return.
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SCAN_LIBRARY_FOLDER, reinterpret_cast<WPARAM>(&pictures), 0);
        // Opened as a data file: Windows maps the module for its resources and runs none of its
        // code.
        m_resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_resources, nullptr);
        // The previous handle is kept for TearDown. The switch comes before the view is created,
        // since MFC looks up the form's dialog template through the current resource handle.
        m_ownResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_resources);
        // The parent has to be visible: IsWindowVisible also checks the ancestors, so under a
        // hidden parent StateButtonsShown would report false for shown buttons too.
        m_parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 500, nullptr, 0);
        // The fixture never deletes this pointer; the view's window goes down with m_parent in
        // TearDown.
        m_view = new CSevaPartRepresentationView;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 280, 480),
                                   &m_parent, AFX_IDW_PANE_FIRST));
        // No frame window is there to send the initial update, so the test makes the call itself.
        m_view->OnInitialUpdate();
    }
    void TearDown() override
    {
        // The windows go first, while the resource module and the representation library they draw
        // on are still loaded; only then are the handle restored and the modules freed.
        m_parent.DestroyWindow();
        AfxSetResourceHandle(m_ownResources);
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
        if (m_representation != nullptr)
            AfxFreeLibrary(m_representation);
        // The recording windows are destroyed with the fixture, so their slots are emptied to keep
        // the process table from pointing at dead windows.
        for (int slot : {SLOT_CORE, SLOT_PROJECT_MANAGER, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES})
            m_host.Process().Table().RegisterSlot(slot, nullptr);
    }
    static CString FolderOf(const TempFolder& folder)
    {
        std::string path = folder.Path();
        // Cuts the last character, so the folder name is handed over without its closing
        // separator. The path must not be empty, as pop_back is undefined on an empty string.
        path.pop_back();
        return path.c_str();
    }
    // The first load from the saved choices, as the main frame's pane refresh starts it.
    void Load(int kindIndex, int libraryIndex)
    {
        // Set before the message goes out, because the view learns the saved choice by asking the
        // core, and AnswerCore replies with a copy of m_saved.
        m_saved.m_OrderedIndex.m_PartKindIndex = kindIndex;
        m_saved.m_OrderedIndex.m_PartLibraryIndex = libraryIndex;
        // A fatal assertion in a helper leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_EQ(m_view->SendMessage(WM_PARTREP_RELOAD, 0, 0), 1);
    }
    void ChooseKind(int index)
    {
        // SetCurSel sends no notification to the parent, so the command a user's choice would
        // cause is sent by hand on the next line.
        m_view->KindCombo().SetCurSel(index);
        m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SEVA_PART_KIND_COMBO, CBN_SELENDOK),
                            reinterpret_cast<LPARAM>(m_view->KindCombo().m_hWnd));
    }
    void ChooseLibrary(int index)
    {
        // As with the kind, selecting by code stays silent and the notification has to follow.
        m_view->LibraryCombo().SetCurSel(index);
        m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SEVA_PART_LIBRARY_COMBO, CBN_SELENDOK),
                            reinterpret_cast<LPARAM>(m_view->LibraryCombo().m_hWnd));
    }
    // Sets only the selected bit of this item and doesn't clear other items itself.
    void SelectThumbnail(int item) { m_view->ThumbnailList().SetItemState(item, LVIS_SELECTED, LVIS_SELECTED); }
    bool StateButtonsShown() const
    {
        // Tests the second state button as the sign for both; the result also depends on the view
        // and its parent being visible.
        return ::IsWindowVisible(::GetDlgItem(m_view->m_hWnd, IDC_SEVA_PART_STATE_SECOND)) != 0;
    }

    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // lParam is treated as the settings record only for this one value number; other values
        // must not be written through that type.
        if (message == WM_CORE_GET_VALUE && wParam == WSV_ALL_SETTINGS)
            *reinterpret_cast<ProjectFlagsSetting*>(lParam) = m_saved;
        else if (message == WM_CORE_PASS_TO_MAIN_FRAME)
            reinterpret_cast<PartLibraryVisitor*>(lParam)->Visit(&m_libraries);
        // Every core message gets 1, including those with no branch above, whose lParam stays as
        // the sender left it.
        return 1;
    }
    LRESULT AnswerProjects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // Screen 32 is the library screen and any other number, such as 31, is not.
        case WM_PM_IS_LIBRARY_SCREEN:
            *reinterpret_cast<int32_t*>(lParam) = wParam == kLibraryScreen ? 1 : 0;
            return 1;
        case WM_PM_GET_SCREEN_BACKGROUND:
            *reinterpret_cast<uint32_t*>(lParam) = RGB(0, 0, 255);
            return 1;
        case WM_PM_LOAD_FAVORITES:
        {
            // The record works both ways: subfolder and file names come in from the view, the
            // image list and the full paths go back in the same object.
            auto& pictures = *reinterpret_cast<PictureCategoryRecord*>(lParam);
            // Kept so that a test can see which library was loaded, for example "C:\PartLib\" plus
            // "BitButton".
            m_loadedFolder = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)) + std::string(pictures.m_SubFolder);
            // Starts with no images and may grow by one at a time; the handle is left in the
            // record for the caller.
            pictures.m_ImageList = ImageList_Create(32, 24, ILC_COLOR24, 0, 1);
            for (int i = 0; i < pictures.m_FileNames.GetSize(); ++i)
            {
                // Raising the count adds an image slot without reading a bitmap, so the files
                // named here need not exist. File 0 makes the count 1, file 1 makes it 2.
                ImageList_SetImageCount(pictures.m_ImageList, i + 1);
                // Paths are added in the order of the file names, so a thumbnail's index also
                // finds its path: item 1 of BitButton gives "C:\PartLib\BitButton\Red.SVL".
                pictures.m_Paths.Add(CString("C:\\PartLib\\") + pictures.m_SubFolder + "\\" + pictures.m_FileNames[i]);
            }
            return 1;
        }
        default:
            return 0;
        }
    }

    // Declared first, so it is built before the recording windows and destroyed after them.
    WorkspaceHost m_host;
    RecordingWindow m_core;
    RecordingWindow m_projects;
    RecordingWindow m_database;
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    TempFolder m_designs;
    TempFolder m_pictures;
    HINSTANCE m_representation = nullptr;
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_ownResources = nullptr;
    CWnd m_parent;
    CSevaPartRepresentationView* m_view = nullptr;
    ProjectFlagsSetting m_saved;
    PictureLibraries m_libraries;
    std::string m_loadedFolder;
};

TEST_F(PartRepresentationViewTest, TheFirstLoadTakesTheSavedKindAndLibraryAndShowsItsDesigns)
{
    Load(kLampIndex, 1);
    EXPECT_EQ(m_view->KindCombo().GetCount(), 24);
    EXPECT_EQ(ComboTexts(m_view->KindCombo())[0], "ui 5217");
    EXPECT_EQ(ComboTexts(m_view->KindCombo())[23], "ui 481");
    EXPECT_EQ(m_view->ChosenKind(), 509);
    EXPECT_EQ(ComboTexts(m_view->LibraryCombo()), (std::vector<std::string>{"Lamps", "ui 229"}))
        << "the user library first, then the category with a text";
    // Saved index 1 picks the design category, not the user library at 0, which is why
    // IsUserLibrary must be false below.
    EXPECT_EQ(m_view->LibraryCombo().GetCurSel(), 1);
    EXPECT_FALSE(m_view->IsUserLibrary());
    EXPECT_TRUE(StateButtonsShown()) << "a lamp has two state images";
    ASSERT_EQ(m_view->ThumbnailList().GetItemCount(), 1);
    EXPECT_STREQ(m_view->ThumbnailList().GetItemText(0, 0), "") << "names are off";

    // The repeated message still answers 1, but the kind list must stay at 24; a list filled a
    // second time without clearing would hold 48.
    ASSERT_EQ(m_view->SendMessage(WM_PARTREP_RELOAD, 0, 0), 1);
    EXPECT_EQ(m_view->KindCombo().GetCount(), 24) << "later loads do nothing";
}

TEST_F(PartRepresentationViewTest, NamesOnWidenTheSpacingAndLabelEachDesign)
{
    Load(kLampIndex, 1);
    // The reply packs the horizontal spacing into the low word and the vertical into the high
    // word, hence the separate comparisons below.
    const DWORD unnamed = static_cast<DWORD>(m_view->ThumbnailList().SendMessage(LVM_GETITEMSPACING, FALSE, 0));
    ASSERT_EQ(m_view->SendMessage(WM_PARTREP_SHOW_NAMES, 1, 0), 1);
    // Still one item after names are switched on, so the thumbnails were not added a second time.
    ASSERT_EQ(m_view->ThumbnailList().GetItemCount(), 1);
    EXPECT_STREQ(m_view->ThumbnailList().GetItemText(0, 0), "Pilot");
    const DWORD named = static_cast<DWORD>(m_view->ThumbnailList().SendMessage(LVM_GETITEMSPACING, FALSE, 0));
    EXPECT_EQ(LOWORD(named) - LOWORD(unnamed), 30);
    EXPECT_GT(HIWORD(named), HIWORD(unnamed));
}

TEST_F(PartRepresentationViewTest, ADraggedDesignCarriesItsKindAndResolvedNumber)
{
    Load(kLampIndex, 1);
    SelectThumbnail(0);
    DragObjectRecord payload;
    ASSERT_TRUE(m_view->MakeDragPayload(payload));
    EXPECT_EQ(payload.m_TypeCode, 509);
    EXPECT_EQ(payload.m_Kind, DragObjectRecord::kPaletteEntry);
    EXPECT_EQ(payload.m_SecondCode, 0);
    EXPECT_EQ(payload.m_DesignNumber, 1) << "design \"Pilot\"";
    EXPECT_EQ(m_core.Count(WM_CORE_VIEW_REQUEST_1089), 1) << "the active view's selection is emptied first";

    // A state of 0 under the selected mask clears the selection and leaves the item in the list.
    m_view->ThumbnailList().SetItemState(0, 0, LVIS_SELECTED);
    EXPECT_FALSE(m_view->MakeDragPayload(payload)) << "nothing selected, nothing dragged";
}

TEST_F(PartRepresentationViewTest, AMetersVariantFollowsItsLibrarysText)
{
    Load(kMeterIndex, 0);
    ASSERT_EQ(m_view->ChosenKind(), 519);
    // The row with both numbers settles the precedence: "Meter 180 or 270" gives 17 as "Meter 270"
    // does, so 270 wins over 180.
    const struct
    {
        const char* libraryText;
        int32_t variant;
    } cases[] = {{"Meter 270", 17}, {"Meter 180 or 270", 17}, {"Meter 180", 16}, {"Meter 90", 15}};
    // The fixture writes lamp libraries only, so the test adds its own thumbnail to have something
    // to drag.
    m_view->ThumbnailList().InsertItem(0, "Dial");
    SelectThumbnail(0);
    for (const auto& c : cases)
    {
        // The library text is replaced without a notification, so the view doesn't reload and the
        // "Dial" item stays selected through all the cases.
        m_view->LibraryCombo().ResetContent();
        m_view->LibraryCombo().SetCurSel(m_view->LibraryCombo().AddString(c.libraryText));
        DragObjectRecord payload;
        ASSERT_TRUE(m_view->MakeDragPayload(payload)) << c.libraryText;
        // Only the low 16 bits are compared; this test says nothing about the upper half.
        EXPECT_EQ(payload.m_Variant & 0xFFFF, c.variant) << c.libraryText;
    }
}

TEST_F(PartRepresentationViewTest, PictureLibrariesHideTheStateButtonsAndDragTheirFiles)
{
    // Starting from the lamp, where the state buttons are shown, makes their absence below an
    // effect of the change of kind.
    Load(kLampIndex, 1);
    ChooseKind(kPictureLibrariesIndex);
    EXPECT_FALSE(StateButtonsShown());
    EXPECT_EQ(ComboTexts(m_view->LibraryCombo()), (std::vector<std::string>{"Bit buttons", "Lamps"}));
    // Choosing the kind already loads its first library, before any library is chosen by hand.
    EXPECT_EQ(m_loadedFolder, "C:\\PartLib\\BitButton");
    ASSERT_EQ(m_view->ThumbnailList().GetItemCount(), 2);
    // The flag follows the library: 0 for the bit buttons, 1 for the lamps.
    const struct
    {
        int library;
        int item;
        const char* path;
        int32_t flag;
    } cases[] = {{0, 1, "C:\\PartLib\\BitButton\\Red.SVL", 0}, {1, 0, "C:\\PartLib\\Lamp\\Green.SVL", 1}};
    for (const auto& c : cases)
    {
        // The library comes before the thumbnail, because choosing it refills the list and a
        // selection made earlier would belong to the old files.
        ChooseLibrary(c.library);
        SelectThumbnail(c.item);
        DragObjectRecord payload;
        ASSERT_TRUE(m_view->MakeDragPayload(payload)) << c.path;
        EXPECT_STREQ(payload.m_FilePath, c.path);
        EXPECT_EQ(payload.m_EntryTag, DragObjectRecord::kPictureFileTag) << c.path;
        EXPECT_EQ(payload.m_Flag, c.flag) << c.path;
        EXPECT_EQ(payload.m_Kind, DragObjectRecord::kPaletteEntry) << c.path;
    }
}

TEST_F(PartRepresentationViewTest, TheThumbnailsTakeTheScreensBackgroundAndBlackOnALibraryScreen)
{
    Load(kLampIndex, 1);
    ASSERT_EQ(m_view->SendMessage(WM_PARTREP_SET_SCREEN, kBaseScreen, 0), 1);
    EXPECT_EQ(m_view->ListBackground(), RGB(0, 0, 255));
    EXPECT_EQ(m_view->Request().m_OwnBackgroundColour, RGB(0, 0, 255));
    EXPECT_EQ(static_cast<COLORREF>(m_view->ThumbnailList().SendMessage(LVM_GETBKCOLOR, 0, 0)), RGB(0, 0, 255));
    // The script would answer blue for this screen as well, so black can only come from the view
    // treating library screens differently.
    ASSERT_EQ(m_view->SendMessage(WM_PARTREP_SET_SCREEN, kLibraryScreen, 0), 1);
    EXPECT_EQ(m_view->ListBackground(), RGB(0, 0, 0));
    EXPECT_EQ(m_view->Request().m_OwnBackgroundColour, RGB(0, 0, 0));
    EXPECT_EQ(m_view->ThumbnailList().GetItemCount(), 1) << "the designs rebuilt on the new colour";
}

TEST_F(PartRepresentationViewTest, TheChosenKindAndLibraryAreSavedIntoTheSettings)
{
    Load(kLampIndex, 1);
    // Moves away from the loaded index 1, so the 0 found in the settings below must be the current
    // choice and not the one loaded.
    ChooseLibrary(0);
    EXPECT_TRUE(m_view->IsUserLibrary()) << "a picture category of the design library";
    ProjectFlagsSetting settings;
    ASSERT_EQ(m_view->SendMessage(WM_PARTREP_SAVE_SELECTION, 0, Ptr(settings)), 1);
    EXPECT_EQ(settings.m_OrderedIndex.m_PartKindIndex, kLampIndex);
    EXPECT_EQ(settings.m_OrderedIndex.m_PartLibraryIndex, 0);
}
// The Rask palette: 22 kinds without the print button and the picture libraries' entry with item data
// 1520 last; a meter design keeps the drag record's variant unset whatever its library says.
class RaskPartRepresentationViewTest : public PartRepresentationViewTest
{
protected:
    // Built before SetUp runs and destroyed after TearDown, so the view is created, used and
    // destroyed under the Rask series. The base fixture's members are constructed earlier, still
    // under the previous one.
    CoreSeriesScope m_series{RaskSeries()};
};

// One lower than in the Seva list, as is the meter below: 509 stands at index 10 and 519 at index
// 20 of the item data listed in the next test.
constexpr int kRaskLampIndex = 10;
constexpr int kRaskMeterIndex = 20;

TEST_F(RaskPartRepresentationViewTest, TheKindListEndsWithItsPictureLibrariesEntry)
{
    Load(kRaskLampIndex, 0);
    EXPECT_EQ(m_view->ChosenKind(), 509);
    CComboBox& kinds = m_view->KindCombo();
    ASSERT_EQ(kinds.GetCount(), 23);
    std::vector<DWORD_PTR> data;
    for (int index = 0; index < kinds.GetCount(); ++index)
        data.push_back(kinds.GetItemData(index));
    EXPECT_EQ(data, (std::vector<DWORD_PTR>{501, 502, 503, 504, 535, 525, 505, 506, 507, 508, 509, 534, 511, 512,
                                            513, 514, 515, 516, 517, 518, 519, 520, 1520}));
    EXPECT_EQ(ComboTexts(kinds)[22], "ui 481");
    // Unlike the Seva palette, which ignores later loads, this one applies the saved choice again
    // but must not add the kinds a second time.
    Load(kRaskLampIndex, 0);
    EXPECT_EQ(kinds.GetCount(), 23) << "a second refresh only chooses again";
    // Index 21 is the last real part kind, 520; the next index, 22, is the picture libraries'
    // entry, so the two calls test both sides of that border.
    ChooseKind(21);
    EXPECT_EQ(m_view->ChosenKind(), 520);
    ChooseKind(22);
    EXPECT_EQ(m_view->ChosenKind(), 1520);
    EXPECT_FALSE(StateButtonsShown()) << "the libraries' mode";
    EXPECT_EQ(ComboTexts(m_view->LibraryCombo()), (std::vector<std::string>{"Bit buttons", "Lamps"}));
}

TEST_F(RaskPartRepresentationViewTest, AMetersVariantStaysUnset)
{
    Load(kRaskMeterIndex, 0);
    ASSERT_EQ(m_view->ChosenKind(), 519);
    m_view->ThumbnailList().InsertItem(0, "Dial");
    SelectThumbnail(0);
    for (const char* library : {"Meter 270", "Meter 180", "Meter 90"})
    {
        m_view->LibraryCombo().ResetContent();
        m_view->LibraryCombo().SetCurSel(m_view->LibraryCombo().AddString(library));
        // A fresh record each round, so a variant written in one case can't carry over into the
        // next.
        DragObjectRecord payload;
        ASSERT_TRUE(m_view->MakeDragPayload(payload)) << library;
        // The whole value is compared here, not just its low half: the library texts that give 17,
        // 16 and 15 under Seva must all leave -1.
        EXPECT_EQ(payload.m_Variant, -1) << library;
    }
}
} // namespace PartRepresentationViewTests
