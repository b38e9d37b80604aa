// The Seva frame as the core creates it, with the ribbon, status bar and panes of its creation:
// the layouts as tables by element (ids, text numbers, order), the model-dependent elements, the
// quick-access defaults and the hidden commands of the quick-access command file, the panes' tab
// group and their states as workspace values, dropped files, the tag editor's size notice, the end
// of the Windows session, and the zoom slider's steps through real clicks on the status bar.
#include <gtest/gtest.h>

#include "Contracts/MainFrame/MainFrameMessages.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <shlobj.h>
#include <string>
#include <vector>

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonButtonsGroup.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonElementHost.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonStatusBar.h"
#include "CStringArray.h"
#include "CWinApp.h"
#include "CWinThread.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "CoreResources.h"
#include "Frame/CEditorToolBoxPages.h"
#include "ImageStrip.h"
#include "InstallationFolder.h"
#include "Frame/CSevaMainFrame.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "SevaSeries.h"
#include "CBCGPRibbonStatusBarPane.h"
#include "Frame/CTextRibbonProgressBar.h"
#include "Frame/CZoomRibbonSlider.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Frame/CVQRibbonEdit.h"
#include "Frame/CVQRibbonEditCtrl.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "UiText.h"
#include "UserSettings.h"
#include "WorkspaceFixture.h"

namespace SevaMainFrameRibbonTests
{
// Ids of one container's elements in order; a group lists its members in brackets.
std::string IdsOf(const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements)
{
    // Recursive: a group's members go through the same function, so a group holding 32944 and
    // 32954 reads "[32944 32954]". The separator test comes before the id branch, so a separator
    // prints "|" and its id stays out of the text. No element gives an empty string, and an empty
    // group gives "[]".
    std::string ids;
    for (int index = 0; index < elements.GetSize(); ++index)
    {
        CBCGPBaseRibbonElement* element = elements[index];
        if (!ids.empty())
            ids += " ";
        // A separator counts as an element here, so a bar at the very end of a panel shows up in
        // the text and is compared too.
        if (element->IsSeparator())
            ids += "|";
        else if (auto* group = dynamic_cast<CBCGPRibbonButtonsGroup*>(element))
        {
            CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> members;
            group->GetChildren(members);
            ids += "[" + IdsOf(members) + "]";
        }
        else
            ids += std::to_string(element->GetID());
    }
    return ids;
}

// Copies the panel's elements into the array type that IdsOf reads, so panels and groups are
// written in one notation. The array holds pointers the panel already has; nothing is created or
// freed.
std::string PanelIds(const CBCGPRibbonPanel* panel)
{
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
    for (int index = 0; index < panel->GetCount(); ++index)
        elements.Add(panel->GetElement(index));
    return IdsOf(elements);
}

// The frame with the customize sheet replaced by a recorder of its two custom categories.
class CustomizedFrame : public CSevaMainFrame
{
public:
    // Stays empty until the sheet is asked for, which is how a test tells that a click led to no
    // request.
    std::vector<std::string> m_names;
    // One list of command ids for each custom category, in the order of m_names.
    std::vector<std::vector<UINT>> m_lists;

protected:
    // Records the arguments and returns without showing a window, so the message that leads here
    // comes back to the test at once. A later request replaces the earlier record instead of
    // adding to it.
    void RunCustomizeSheet(const CString& firstName, const CList<UINT, UINT>& firstIds, const CString& secondName,
                           const CList<UINT, UINT>& secondIds) override
    {
        m_names = {static_cast<LPCSTR>(firstName), static_cast<LPCSTR>(secondName)};
        m_lists.clear();
        // The order of the two addresses fixes the order of the lists: m_lists[0] belongs to the
        // first name, m_lists[1] to the second.
        for (const CList<UINT, UINT>* ids : {&firstIds, &secondIds})
        {
            // The list is added before its ids are read, so an empty category still takes its
            // place and the second list keeps index 1.
            m_lists.emplace_back();
            for (POSITION position = ids->GetHeadPosition(); position != nullptr;)
                m_lists.back().push_back(ids->GetNext(position));
        }
    }
};

// Builds a real frame whose partners are recording windows registered in the slots. The scripts
// read the fixture's fields at the moment a message arrives, so a test changes an answer by
// setting a field such as m_model or m_projectCloses, before MakeFrame when the frame reads it
// during creation. What the frame sends lands in other fields or in the recorders.
class SevaMainFrameRibbonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a host that isn't ready.
        ASSERT_TRUE(m_host.IsReady());
        // Answers for the hub. The return value is the message's result; where a message has an
        // output, it goes through the address in lParam instead.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // 1 stands for a project that closed, 0 for one that stayed open. Tests switch the
                // field between two attempts on the same frame.
                if (message == WM_HUB_CLOSE_PROJECT)
                    return m_projectCloses;
                // A component library the test loads takes its slot as in the program.
                if (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT)
                    return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
                if (message == WM_HUB_VALIDATE_INTEGER)
                {
                    // The hub's rule: an optional "-" and decimal digits.
                    CString text = TextAt(wParam);
                    // Skips one leading minus, so "-12" is checked from index 1.
                    const int start = text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
                    // At least one digit has to follow the sign: for "-" start is 1 and the length
                    // is 1, so it is invalid, and an empty text fails in the same way with 0 and
                    // 0.
                    bool valid = text.GetLength() > start;
                    for (int index = start; index < text.GetLength(); ++index)
                        valid = valid && text[index] >= '0' && text[index] <= '9';
                    *reinterpret_cast<int32_t*>(lParam) = valid ? 1 : 0;
                    // The 1 says the question was answered; whether the text is an integer stands
                    // in the lParam target.
                    return 1;
                }
                if (message == WM_HUB_SHOW_HELP)
                {
                    // The kind is kept in order of arrival, so a test can compare the whole
                    // sequence of help requests.
                    m_helpKinds.push_back(static_cast<int>(wParam));
                    return 1;
                }
                if (message == WM_HUB_OPEN_PROJECT_FILE)
                {
                    // The path is copied into a std::string, since the sender's text need not
                    // outlive the message.
                    m_opened.push_back(static_cast<LPCSTR>(TextAt(lParam)));
                    return 1;
                }
                // Any other hub message gets 0 here.
                return 0;
            });
        // Texts carry their own number: interface text 40306 comes back as "T40306" and message
        // text 371 as "M371". An expected string therefore proves which number was asked for and
        // where it ended up, without depending on real wording.
        m_strings.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                // Message box texts are left out of the set, because the library test later looks
                // up its numbers as interface texts.
                if (message == WM_STR_GET_UI_TEXT)
                    m_askedUiTexts.insert(static_cast<UINT>(wParam));
                TextAt(lParam).Format(message == WM_STR_GET_UI_TEXT ? "T%u" : "M%u", static_cast<UINT>(wParam));
                return 1;
            });
        // The model is read from m_model at each request, so one test can build frames for several
        // models in turn.
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_MODEL)
                    *reinterpret_cast<int32_t*>(lParam) = m_model;
                else if (message == WM_PDB_GET_SETTINGS_FILE_NAME)
                    TextAt(lParam) = "MODEL52.INI";
                else if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
                {
                    auto* extensions = reinterpret_cast<CStringArray*>(lParam);
                    extensions->Add(wParam == 999 ? "SVA" : "SVA");
                    // BRX is answered for 999 alone; with another value the list holds just SVA.
                    // The drop test relies on this to open a .brx file.
                    if (wParam == 999)
                        extensions->Add("BRX");
                }
                return 1;
            });
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // WSV_ALL_SETTINGS is kept out of this branch because its lParam points to a
                // ProjectFlagsSetting, not to a single int32_t; a later branch fills that
                // structure.
                if (message == WM_CORE_GET_VALUE && lParam != 0 && wParam != WSV_ALL_SETTINGS)
                {
                    // A value the test did not set reads as 0, so with an empty m_values the
                    // workspace options are all off.
                    auto found = m_values.find(static_cast<uint32_t>(wParam));
                    *reinterpret_cast<int32_t*>(lParam) = found != m_values.end() ? found->second : 0;
                }
                else if (message == WM_CORE_SET_VALUE)
                    m_stored.push_back({static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam)});
                else if (message == WM_CORE_IS_MODEL_CORE)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                else if (message == WM_CORE_GET_VALUE && wParam == WSV_ALL_SETTINGS)
                {
                    // Automatic saving is on with a time of 1 in the settings structure, which the
                    // auto-save test needs for its timer to start.
                    auto& settings = *reinterpret_cast<ProjectFlagsSetting*>(lParam);
                    UserSettings::Word(settings, UserSetting::AutoSave) = 1;
                    UserSettings::Word(settings, UserSetting::AutoSaveTime) = 1;
                }
                else if (message == WM_CORE_BACKUP_PROJECT)
                    ++m_backups;
                // Success is answered for all messages, also for those that no branch above
                // handles.
                return 1;
            });
        // Names the open project as folder plus "Line5". The drop test uses the same path to check
        // that a project's own file isn't opened again.
        m_projectManager.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_FILE_FOLDER)
                    TextAt(lParam) = "C:\\Projects\\";
                else if (message == WM_PM_GET_PROJECT_NAME)
                    TextAt(lParam) = "Line5";
                return 1;
            });
        // The scripts are set before the slots are filled, so a message that arrives right after
        // registration already gets its scripted answer.
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_CORE, m_core);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        // The tag editor has no script; it is there to count the messages that reach it.
        m_host.Register(SLOT_TAG_EDITOR, m_tagEditor);
    }
    void TearDown() override
    {
        // A test may have closed the frame already, and an MFC frame object deletes itself once
        // its window is gone, so m_frame can point to freed memory here. The check uses the window
        // handle kept in m_window and touches the object just when the window still exists. Tests
        // that destroy the frame themselves set m_frame to null.
        if (m_frame != nullptr && ::IsWindow(m_window))
            m_frame->DestroyWindow();
        // The name is empty when the test wrote no command file.
        if (!m_commandFile.empty())
            ::DeleteFileA(m_commandFile.c_str());
    }

    // Takes a ready frame of a derived class or makes a plain one, and returns null when loading
    // fails, so callers wrap it in ASSERT_NE. Whatever the frame reads while it is created (model,
    // stored values, command file, settings) must be in place before this call.
    CSevaMainFrame* MakeFrame(CSevaMainFrame* frame = nullptr)
    {
        m_frame = frame != nullptr ? frame : new CSevaMainFrame;
        if (!m_frame->LoadFrame(IDR_SEVA_FRAME))
        {
            delete m_frame;
            m_frame = nullptr;
            return nullptr;
        }
        // Kept apart from the object so that tests can still ask about the window after the frame
        // has deleted itself.
        m_window = m_frame->GetSafeHwnd();
        // SW_SHOWNA shows the window without activating it, so running the tests doesn't pull the
        // activation to the frame.
        m_frame->ShowWindow(SW_SHOWNA);
        // Forces the layout now instead of waiting for a message loop. Tests read element
        // rectangles and use edit controls that exist only after a layout.
        m_frame->RecalcLayout();
        return m_frame;
    }
    // Index 0 is the first tab; index 5 is the category of hidden commands, which is counted
    // although it has no tab. The main category is not reached this way.
    CBCGPRibbonCategory* Category(int index) { return m_frame->GetRibbon().GetCategory(index); }

    // The texts of a ribbon button's drop-down items; none when the frame has no such button.
    std::vector<std::string> SubItemTexts(UINT id)
    {
        std::vector<std::string> texts;
        auto* button = dynamic_cast<CBCGPRibbonButton*>(m_frame->GetRibbon().FindByID(id));
        // The null check sits in the loop condition, so an unknown id or an element that isn't a
        // button gives an empty list instead of a crash.
        for (int index = 0; button != nullptr && index < button->GetSubItems().GetSize(); ++index)
            texts.push_back(static_cast<LPCSTR>(button->GetSubItems()[index]->GetText()));
        return texts;
    }
    // The quick-access command file beside the program, named in the settings file.
    void WriteCommandFile(const std::string& xml)
    {
        // Must run before MakeFrame, since the frame reads the file while it is built. The path is
        // remembered for TearDown to delete; a second call writes over the same file.
        m_commandFile = std::string(MainProgramFolder()) + "QatCommandsTest.xml";
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before the frame opens the file.
        std::ofstream(m_commandFile) << xml;
        ::WritePrivateProfileStringA("CUSTOMIZE_QAT_FILE_PATH", "QATXMLFILE", "QatCommandsTest.xml",
                                     m_host.SettingsFile().c_str());
    }
    // A drop of files on the frame, as the shell sends it.
    void DropFiles(const std::vector<std::string>& paths)
    {
        // Builds the block WM_DROPFILES expects: a DROPFILES header followed by paths that each
        // end with a zero byte, and one more zero byte after the last.
        std::string list;
        for (const std::string& path : paths)
            list += path + '\0';
        // The second zero ends the list. For "C:\Projects\Line5.SVA", 21 characters, the list is
        // 23 bytes long.
        list += '\0';
        // Zeroed memory leaves fWide at 0, which declares the paths as single-byte text, and that
        // is what std::string holds. The block is not freed here: by the shell's convention the
        // window that receives the drop releases it.
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
        auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
        // The offset of the first path from the start of the block; the paths follow the header
        // directly.
        header->pFiles = sizeof(DROPFILES);
        // Copies by size, not as a C string, because the list has zero bytes inside.
        memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size());
        ::GlobalUnlock(memory);
        ::SendMessageA(m_window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    }

    // Declared first, so it is destroyed last, after the recording windows whose handles were
    // registered with it.
    WorkspaceHost m_host;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    RecordingWindow m_core;
    RecordingWindow m_projectManager;
    RecordingWindow m_tagEditor;
    // The model the project database reports, read again at each request.
    int32_t m_model = 52;
    // Counts the backup requests that reach the core.
    int m_backups = 0;
    LRESULT m_projectCloses = 1;
    // Values the core reports, by workspace value id; a missing id reads as 0.
    std::map<uint32_t, int32_t> m_values;
    // Values the frame stored, in order and with repeats, so that comparing the whole vector also
    // catches an extra or a misplaced write.
    std::vector<std::pair<uint32_t, int32_t>> m_stored;
    // Paths the frame asked the hub to open, in order.
    std::vector<std::string> m_opened;
    std::vector<int> m_helpKinds; // the kinds of the help requests to the hub
    // Full path of the file from WriteCommandFile, empty when none was written.
    std::string m_commandFile;
    // The distinct interface text numbers asked for so far.
    std::set<UINT> m_askedUiTexts;
    // The frame owns itself once its window exists. The pointer is reset after an explicit destroy
    // and may dangle after a close; see TearDown.
    CSevaMainFrame* m_frame = nullptr;
    HWND m_window = nullptr;
};

// Checks the order of the categories by their text numbers. The sixth has an empty name and
// belongs to context 6, so its title comes from the context (T40349) and not from the category.
TEST_F(SevaMainFrameRibbonTest, TheTabsAreTheBaseCategoryAndTheFourSeriesCategories)
{
    ASSERT_NE(MakeFrame(), nullptr);
    CBCGPRibbonBar& ribbon = m_frame->GetRibbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 6);
    const char* names[] = {"T40306", "T40265", "T40219", "T40239", "T40329", ""};
    // Reading by index is valid because the count was asserted just before.
    for (int index = 0; index < 6; ++index)
        EXPECT_STREQ(Category(index)->GetName(), names[index]) << "category " << index;
    EXPECT_FALSE(ribbon.IsCategoryShown(Category(5))) << "the hidden commands category has no tab";
    EXPECT_EQ(Category(5)->GetContextID(), 6u);
    CString context;
    EXPECT_TRUE(ribbon.GetContextName(6, context));
    EXPECT_STREQ(context, "T40349");
    // FALSE asks for the strip of small images, TRUE for the one of large images.
    EXPECT_EQ(Category(1)->GetImagesResId(FALSE), 5040u);
    EXPECT_EQ(Category(4)->GetImagesResId(TRUE), 2044u);
}

// The layout as a table in the notation of IdsOf: "|" is a separator and brackets hold a button
// group. A 0 is the id the element really reports, so it belongs to the expected text as much as a
// command number does.
TEST_F(SevaMainFrameRibbonTest, ThePanelsHoldTheirElementsInOrder)
{
    ASSERT_NE(MakeFrame(), nullptr);
    // The category is the tab index and the panel its position in that tab. Not all panels are
    // listed, so a change to another one goes unnoticed here.
    const struct
    {
        int category;
        int panel;
        const char* name;
        const char* ids;
    } cases[] = {
        {0, 0, "T40164", "25404 25402 25403 25405"},
        {0, 4, "T40185", "35052 32949 [32944 32954] | 25602 25601"},
        {1, 0, "T40266", "25307 | 25308 25309 33060 35036 | 33063 | 32869 | 32909 32882 59418 |"},
        {1, 1, "T40276", "32996"},
        {2, 1, "T40221", "25807 35063 32966"},
        {2, 2, "T40230",
         "32888 32890 | 32873 33009 32899 32900 32965 [32897 32901] [32892 32893 32896 32894 32895] 33026"},
        {3, 0, "T5302", "35081 32878 35150 32889 32969 35085 33028 33042 | 25410 25412 32875 32964"},
        {3, 1, "T40248", "25507 25508 32946 32953 32903 35095 | 0 32997 32998 | 32796 32795"},
        {3, 2, "T40252", "32958 | 0 32952 35102 [32951 35104 35105] [0 32910] [0 32980]"},
        {4, 2, "T40187",
         "59395 59396 | [25701 25702] [25406 25407] [25722 25721 25725 25724] [25707 25713 25708 25709 25712 25710] "
         "[25715 25716]"},
        {4, 3, "T353", "59397 59398 | 25719 25718"},
    };
    for (const auto& c : cases)
    {
        // The indexes are used without a null check, so a layout with fewer panels ends the test
        // run instead of failing one row.
        CBCGPRibbonPanel* panel = Category(c.category)->GetPanel(c.panel);
        EXPECT_STREQ(panel->GetName(), c.name) << "category " << c.category << " panel " << c.panel;
        EXPECT_EQ(PanelIds(panel), c.ids) << "category " << c.category << " panel " << c.panel;
    }
    // The launch button is not among the panel's elements and so isn't in the id text; it needs a
    // check of its own.
    EXPECT_EQ(Category(4)->GetPanel(0)->GetLaunchButton()->GetID(), 59411u);
    EXPECT_TRUE(Category(4)->GetPanel(3)->IsCenterColumnVert());
    EXPECT_TRUE(Category(3)->GetPanel(2)->IsPreserveElementOrder());
    EXPECT_STREQ(Category(0)->GetPanel(0)->GetKeys(), "zc");
    // The sub-items the series frame retexts after building its ribbon.
    EXPECT_STREQ(m_frame->GetRibbon().FindByID(32961)->GetText(), "T40431");
    // FindByID reaches into drop-down items as well, so a sub-item can be read without opening its
    // menu.
    EXPECT_STREQ(m_frame->GetRibbon().FindByID(32788)->GetText(), "T40432");
}

// Compares the end of the project panel and the size of the menu behind button 35048. Model 54
// adds 59425 after the last separator and one menu entry (11 instead of 10); 48 is there to show
// that an older model has the same layout as 52.
TEST_F(SevaMainFrameRibbonTest, ModelFiftyFourAddsItsCommands)
{
    const struct
    {
        int32_t model;
        const char* projectPanelEnd;
        int formatMenuCommands;
    } cases[] = {{54, "59418 | 59425", 11}, {52, "59418 |", 10}, {48, "59418 |", 10}};
    for (const auto& c : cases)
    {
        // Set before the frame is made, because the elements are chosen during creation.
        m_model = c.model;
        ASSERT_NE(MakeFrame(), nullptr);
        std::string ids = PanelIds(Category(1)->GetPanel(0));
        // Takes as many characters from the end as the expected text has. The panel's text must be
        // at least that long: with a shorter one the unsigned subtraction wraps and substr throws.
        EXPECT_EQ(ids.substr(ids.size() - strlen(c.projectPanelEnd)), c.projectPanelEnd) << "model " << c.model;
        auto* formatButton = dynamic_cast<CBCGPRibbonButton*>(m_frame->GetRibbon().FindByID(35048));
        ASSERT_NE(formatButton, nullptr);
        // Entries as the layout lists them, its one separator counted.
        EXPECT_EQ(::GetMenuItemCount(formatButton->GetMenu()), c.formatMenuCommands) << "model " << c.model;
        // One frame is taken down before the next is made, and the pointer is cleared so that
        // TearDown does not reach for the destroyed one after the last pass.
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// Commands that sit inside a drop-down also exist as hidden elements of their category. They have
// a text and an image of their own, but the ribbon's normal lookup passes over them.
TEST_F(SevaMainFrameRibbonTest, MenuCommandsHaveHiddenCompanionsForTheCustomizeLists)
{
    ASSERT_NE(MakeFrame(), nullptr);
    CBCGPRibbonCategory* view = Category(3);
    std::vector<std::string> hidden;
    // Each entry reads "id text", so a wrong text and a wrong order both show in one comparison.
    // The first text, T40391T101, is two interface texts joined.
    for (int index = 0; index < view->GetHiddenCount(); ++index)
        hidden.push_back(std::to_string(view->GetHidden(index)->GetID()) + " " + view->GetHidden(index)->GetText());
    EXPECT_EQ(hidden, (std::vector<std::string>{"32797 T40391T101", "32798 T40249", "32799 2..", "32800 3..",
                                                "32801 4..", "32802 5.."}));
    // FALSE lifts the limit to shown elements. The same id asked for with the default argument
    // gives null a few lines below.
    auto* companion = dynamic_cast<CBCGPRibbonButton*>(Category(2)->FindByID(25805, FALSE));
    ASSERT_NE(companion, nullptr) << "found among the hidden elements";
    EXPECT_EQ(companion->GetImageIndex(FALSE), 0);
    EXPECT_EQ(companion->GetImageIndex(TRUE), 0);
    EXPECT_EQ(m_frame->GetRibbon().FindByID(25805), nullptr) << "hidden: not a shown element";
}

// The command file's third group names 25401 and 25415, and both appear among the seven defaults.
// The expected order is that of the toolbar, not that of the file.
TEST_F(SevaMainFrameRibbonTest, TheQuickAccessToolbarStartsWithTheSevenDefaults)
{
    WriteCommandFile("<QAT><Group0/><Group1/><Group2><Head/>"
                     "<Item><Name>a</Name><Id>25401</Id></Item><Item><Name>b</Name><Id>25415</Id></Item>"
                     "</Group2></QAT>");
    ASSERT_NE(MakeFrame(), nullptr);
    CList<UINT, UINT> commands;
    m_frame->GetRibbon().GetQuickAccessCommands(commands);
    std::vector<UINT> ids;
    // GetNext returns the current id and moves the position on; null marks the end of the list.
    for (POSITION position = commands.GetHeadPosition(); position != nullptr;)
        ids.push_back(commands.GetNext(position));
    EXPECT_EQ(ids, (std::vector<UINT>{25001, 25002, 25313, 25401, 25415, 25801, 32888}));
}

// The third group is found by its position, not by the name of its tag: the groups are called G
// here and Group0 to Group2 in another test. Its first child, Head, gives no command.
TEST_F(SevaMainFrameRibbonTest, TheHiddenCommandsComeFromTheCommandFilesThirdGroup)
{
    std::string items;
    // Together with 35126 in front this makes 47 commands: index 0 is 35126 and index n from 1 to
    // 46 is 40000 + n - 1.
    for (int index = 0; index < 46; ++index)
        items += "<Item><Name/><Id>" + std::to_string(40000 + index) + "</Id></Item>";
    WriteCommandFile("<QAT><G/><G/><G><Head/><Item><Name/><Id>35126</Id></Item>" + items +
                     "<Item><Name/></Item><Item><Name/><Id>12ab</Id></Item></G></QAT>");
    ASSERT_NE(MakeFrame(), nullptr);
    CBCGPRibbonCategory* hidden = Category(5);
    ASSERT_EQ(hidden->GetHiddenCount(), 48) << "47 commands and UpdateCheck; the items without a number are skipped";
    EXPECT_EQ(hidden->GetHidden(0)->GetID(), 35126u);
    EXPECT_STREQ(hidden->GetHidden(0)->GetText(), "T40334");
    EXPECT_EQ(dynamic_cast<CBCGPRibbonButton*>(hidden->GetHidden(0))->GetImageIndex(FALSE), 3);
    // Index 4 holds the made-up id 40003 and still gets a text, which shows that texts are
    // assigned by position in the group. Reordering the file's items therefore moves the captions
    // to other commands.
    EXPECT_STREQ(hidden->GetHidden(4)->GetText(), "T124") << "position 4's text, whatever its id";
    // Index 43 is the last position with a text; 44 to 46 are left empty.
    EXPECT_STREQ(hidden->GetHidden(43)->GetText(), "T40315");
    EXPECT_STREQ(hidden->GetHidden(44)->GetText(), "") << "beyond the text table: no text";
    EXPECT_STREQ(hidden->GetHidden(46)->GetText(), "");
    // The file's commands fill 0 to 46, so UpdateCheck, which doesn't come from the file, is last
    // at 47.
    EXPECT_EQ(hidden->GetHidden(47)->GetID(), 35409u);
    EXPECT_STREQ(hidden->GetHidden(47)->GetText(), "UpdateCheck");
    EXPECT_FALSE(m_frame->GetRibbon().IsPrintPreviewEnabled());
}

// An empty file, a text that is no XML, a file with two groups and a third group with nothing but
// its head all end alike: the frame still opens and the hidden category holds one element.
TEST_F(SevaMainFrameRibbonTest, ABrokenOrMissingCommandFileLeavesOnlyUpdateCheck)
{
    for (const char* xml : {"", "not xml at all", "<QAT><G/><G/></QAT>", "<QAT><G/><G/><G><Head/></G></QAT>"})
    {
        // Written anew before each frame, since the file is read at creation.
        WriteCommandFile(xml);
        ASSERT_NE(MakeFrame(), nullptr);
        ASSERT_EQ(Category(5)->GetHiddenCount(), 1) << "file: " << xml;
        EXPECT_STREQ(Category(5)->GetHidden(0)->GetText(), "UpdateCheck");
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The status bar has two lists: the main elements, and the extended ones reached through
// GetExCount and GetExElement. Both are compared with ids and labels.
TEST_F(SevaMainFrameRibbonTest, TheStatusBarReadsModeModelProtocolSizePositionListsAndZoom)
{
    ASSERT_NE(MakeFrame(), nullptr);
    CBCGPRibbonStatusBar& bar = m_frame->GetStatusBar();
    std::vector<std::string> main;
    for (int index = 0; index < bar.GetCount(); ++index)
    {
        CBCGPBaseRibbonElement* element = bar.GetElement(index);
        // Wrapping the element in an array of one lets IdsOf put the brackets around a group,
        // which tells a group of one from a plain pane.
        CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> one;
        one.Add(element);
        // A separator has no label of its own to compare, so just its "|" is kept.
        main.push_back(IdsOf(one) + (element->IsSeparator() ? "" : std::string(" ") + bar.GetLabel(element)));
    }
    EXPECT_EQ(main, (std::vector<std::string>{"35119 T40333", "|", "[35120] T40334", "|", "[35121] T40346", "|",
                                              "[35122 35122] T40345", "|", "[35123 35125] T40335", "|",
                                              "[35124] T5392", "[59410] T40344"}));
    std::vector<std::string> extended;
    for (int index = 0; index < bar.GetExCount(); ++index)
    {
        CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> one;
        one.Add(bar.GetExElement(index));
        extended.push_back(IdsOf(one) + " " + bar.GetLabel(bar.GetExElement(index)));
    }
    EXPECT_EQ(extended, (std::vector<std::string>{"[35126] T40336", "[35127] T40337", "[35128] T124",
                                                  "32971 T40256", "35130 T40338"}));
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "X:0000");
    EXPECT_STREQ(bar.FindElement(32971)->GetText(), "50 %");
    EXPECT_EQ(m_frame->GetProjectSizeBar()->GetPos(), 50);
    // Id 35122 is used by two elements of one group, and the lookup by id does not return the bar.
    // Code that wants the bar has to go through GetProjectSizeBar.
    EXPECT_NE(static_cast<CBCGPBaseRibbonElement*>(m_frame->GetProjectSizeBar()), bar.FindElement(35122));
    EXPECT_EQ(m_frame->GetZoomSlider()->GetRangeMax(), 10000);
}

// The stored values decide which panes are visible at the start, and closing writes the states
// back. The test follows both directions on one frame.
TEST_F(SevaMainFrameRibbonTest, ThePanesShareOneTabGroupLedByTheProjectTree)
{
    m_values = {{WSV_SHOW_WORKSPACE, 1}, {WSV_SEPARATE_OBJECT_LIST, 0}, {WSV_THUMBNAIL, 1},
                {WSV_SEPARATE_PARTS_LIST, 1}, {WSV_SEPARATE_TOOL_BOX, 1}};
    ASSERT_NE(MakeFrame(), nullptr);
    // Any pane of the group can give the group; the project tree is taken because it leads it.
    CBCGPDockingControlBar* tree = m_frame->GetPane(CSevaMainFrame::kProjectTreePaneId);
    std::vector<int> group;
    for (CBCGPDockingControlBar* pane : tree->GetTabGroup())
        group.push_back(pane->GetDlgCtrlID());
    EXPECT_EQ(group, (std::vector<int>{35145, 35146, 35147, 35148, 35149, 35151}));
    EXPECT_TRUE(tree->IsDocked());
    // Hidden because WSV_SEPARATE_OBJECT_LIST is 0 above. The pane is still listed in the tab
    // group, so being hidden doesn't take it out of the order.
    EXPECT_FALSE(m_frame->GetPane(CSevaMainFrame::kObjectTextPaneId)->IsVisible());
    EXPECT_FALSE(m_frame->GetPane(CSevaMainFrame::kCompareTreePaneId)->IsVisible()) << "hidden at start";
    EXPECT_TRUE(m_frame->GetPane(CSevaMainFrame::kToolBoxPaneId)->IsVisible());
    CString caption;
    m_frame->GetPane(CSevaMainFrame::kCompareTreePaneId)->GetWindowText(caption);
    EXPECT_STREQ(caption, "T40452") << "the pane titles follow the creation captions";
    // Both rectangles are in screen coordinates, so their edges can be compared directly.
    CRect pane;
    ::GetWindowRect(tree->GetTabGroupLeader()->GetActiveTab()->GetSafeHwnd(), &pane);
    CRect client;
    ::GetWindowRect(m_frame->m_hWndMDIClient, &client);
    EXPECT_EQ(pane.right, client.left) << "docked at the left of the screens";

    // Closing saves the states, an auto-hidden screen list as shown.
    ASSERT_TRUE(m_frame->GetPane(CSevaMainFrame::kScreenListPaneId)->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT));
    // Hides the project tree, so that the saved value of WSV_SHOW_WORKSPACE must turn from 1 to 0;
    // this separates a state that was really read from one merely written back.
    m_frame->GetPane(CSevaMainFrame::kProjectTreePaneId)->ShowControlBar(FALSE, FALSE, FALSE);
    // The project refuses to close, so the frame goes through saving but survives and can be
    // examined afterwards.
    m_projectCloses = 0;
    ::SendMessageA(m_window, WM_CLOSE, 0, 0);
    // The whole record is compared, so it also proves that building the frame stored nothing
    // before the close.
    EXPECT_EQ(m_stored, (std::vector<std::pair<uint32_t, int32_t>>{{WSV_SHOW_WORKSPACE, 0},
                                                                  {WSV_SEPARATE_OBJECT_LIST, 0},
                                                                  {WSV_SEPARATE_PARTS_LIST, 1},
                                                                  {WSV_THUMBNAIL, 1},
                                                                  {WSV_SEPARATE_TOOL_BOX, 1},
                                                                  {WSV_TOOL_BOX_PAGE, 0}}));
    EXPECT_TRUE(::IsWindow(m_window)) << "the project stayed open, the states stay saved";
}

// The stored number selects the pane: 1 the part representation, 3 the object text. For 0 and for
// the out-of-range 6 none of the three panes appears. The core reports all options as 0 here, so a
// visible pane can come from the stored number alone.
TEST_F(SevaMainFrameRibbonTest, TheStoredActivePaneIsShownAtStart)
{
    const struct
    {
        int stored;
        UINT shown;
    } cases[] = {{1, CSevaMainFrame::kPartRepresentationPaneId}, {3, CSevaMainFrame::kObjectTextPaneId},
                 {0, 0}, {6, 0}};
    for (const auto& c : cases)
    {
        ::WritePrivateProfileStringA("WORKSPACE_HEIGHT_WIDTH_STYLE", "WorkSpaceActiveView",
                                     std::to_string(c.stored).c_str(), (m_host.ConfigFolder() + "MODEL52.INI").c_str());
        ASSERT_NE(MakeFrame(), nullptr);
        // The screen list is never the expected one; it is there to show that a stored number
        // doesn't bring up a further pane.
        for (UINT id : {CSevaMainFrame::kPartRepresentationPaneId, CSevaMainFrame::kObjectTextPaneId,
                        CSevaMainFrame::kScreenListPaneId})
            EXPECT_EQ(m_frame->GetPane(id)->IsVisible(), id == c.shown) << "stored " << c.stored << " pane " << id;
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// Follows the answers of the scripts: the open project is C:\Projects\Line5, and the known
// extensions are SVA and BRX.
TEST_F(SevaMainFrameRibbonTest, ADroppedProjectFileOpensAnythingElseIsNamed)
{
    MessageBoxAnswerer boxes;
    ASSERT_NE(MakeFrame(), nullptr);
    DropFiles({"C:\\Projects\\Line5.SVA"});
    DropFiles({"C:\\Projects\\Other.SVA", "C:\\Projects\\Third.SVA"});
    EXPECT_TRUE(m_opened.empty()) << "the open project's own file, and two files at once, do nothing";
    EXPECT_EQ(boxes.Count(), 0u);
    // The same path in other letters does open: the check for the project's own file tells upper
    // from lower case, while the check of the extension does not.
    DropFiles({"C:\\PROJECTS\\line5.sva"});
    DropFiles({"D:\\Older\\Plant.brx"});
    EXPECT_EQ(m_opened, (std::vector<std::string>{"C:\\PROJECTS\\line5.sva", "D:\\Older\\Plant.brx"}));
    // Not a project extension, so the hub gets no request and a box shows the path and text 371 on
    // a new line.
    DropFiles({"D:\\Notes\\readme.txt"});
    ASSERT_EQ(boxes.Count(), 1u);
    // 3 + 400 + 4 = 407 characters. Cut to the 259 that fit into a MAX_PATH buffer with its end,
    // the path loses ".SVA", so the extension check fails.
    const std::string longPath = "D:\\" + std::string(400, 'x') + ".SVA";
    DropFiles({longPath});
    ASSERT_EQ(boxes.Count(), 2u) << "an over-long path is cut to the buffer and is no project file then";
    // 259 characters of path and 5 for the line break and "M371" make 264.
    EXPECT_EQ(boxes.Last().text.size(), MAX_PATH - 1 + strlen("\nM371"));
    EXPECT_EQ(boxes.Boxes()[0].text, "D:\\Notes\\readme.txt\nM371");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    // Still two: neither the text file nor the over-long path reached the hub.
    EXPECT_EQ(m_opened.size(), 2u);
}

TEST_F(SevaMainFrameRibbonTest, EverySizeChangeTellsTheTagEditor)
{
    ASSERT_NE(MakeFrame(), nullptr);
    // Drops the messages that came while the frame was being created, so just the two changes
    // below are counted.
    m_tagEditor.Clear();
    ::ShowWindow(m_window, SW_MINIMIZE);
    ::ShowWindow(m_window, SW_RESTORE);
    // A lower bound, because Windows may send more than one size message for a change of state.
    EXPECT_GE(m_tagEditor.Count(WM_VQ_MINIMIZED_OR_MAXIMIZED), 2);
}

// Three answers on one frame: the user says no, the user says yes but the project stays open, and
// both agree. Just the last lets the session end, and by then the window is gone.
TEST_F(SevaMainFrameRibbonTest, TheSessionEndsOnlyWhenTheFrameReallyClosed)
{
    MessageBoxAnswerer boxes;
    ASSERT_NE(MakeFrame(), nullptr);
    // Makes the frame the application's main window for the test. The application object outlives
    // the test, so the pointer is cleared at the end, when the frame no longer exists.
    AfxGetApp()->m_pMainWnd = m_frame;
    // Queued before the message is sent, since the box appears while SendMessage is still running.
    boxes.Queue(IDNO);
    EXPECT_EQ(::SendMessageA(m_window, WM_QUERYENDSESSION, 0, 0), FALSE);
    m_projectCloses = 0; // the user keeps the project when asked to close it
    boxes.Queue(IDYES);
    EXPECT_EQ(::SendMessageA(m_window, WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_TRUE(::IsWindow(m_window));
    EXPECT_EQ(boxes.Boxes()[0].text, "M223");
    m_projectCloses = 1;
    boxes.Queue(IDYES);
    EXPECT_EQ(::SendMessageA(m_window, WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_FALSE(::IsWindow(m_window));
    AfxGetApp()->m_pMainWnd = nullptr;
}

// Within a range the step is 1000 below 5000 (3000 to 4000), 125 from 5000 to 7500 (5000 to 5125)
// and 250 above (7500 to 7750). At a border the direction decides: 5000 goes up by 125 but down by
// 1000. A step that crosses a border is rescaled for the rest: 4500 + 1000 is 500 past 5000, an
// eighth of that is 62, so 5062; 7600 - 250 is 150 short of 7500, half of that is 75, so 7425.
TEST_F(SevaMainFrameRibbonTest, TheZoomSliderStepsThroughItsScale)
{
    const struct
    {
        int from;
        BOOL zoomIn;
        int to;
    } cases[] = {{4500, TRUE, 5062}, {5060, FALSE, 4400}, {7400, TRUE, 7550}, {7600, FALSE, 7425},
                 {3000, TRUE, 4000}, {5000, TRUE, 5125},  {5000, FALSE, 4000}, {7500, TRUE, 7750},
                 {7500, FALSE, 7375}, {6000, TRUE, 6125}, {9000, FALSE, 8750}};
    ASSERT_NE(MakeFrame(), nullptr);
    CZoomRibbonSlider* slider = m_frame->GetZoomSlider();
    // The rectangle is in the status bar's client coordinates, the same that the mouse messages to
    // the bar use.
    const CRect rect = slider->GetRect();
    // An element that was not laid out has an empty rectangle, and the clicks would then land
    // somewhere else.
    ASSERT_FALSE(rect.IsRectEmpty());
    for (const auto& c : cases)
    {
        // Each row sets its own start, so an error in one step doesn't spread to the next.
        slider->SetPos(c.from, FALSE);
        // Four pixels inside the right end hits the zoom-in button, four inside the left end the
        // zoom-out button.
        const int x = c.zoomIn ? rect.right - 4 : rect.left + 4;
        LPARAM point = MAKELPARAM(x, rect.top + rect.Height() / 2);
        // Press and release both go to the status bar window, because the slider is an element
        // drawn on it and has no window of its own to click.
        HWND bar = m_frame->GetStatusBar().GetSafeHwnd();
        ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(bar, WM_LBUTTONUP, 0, point);
        EXPECT_EQ(slider->GetPos(), c.to) << (c.zoomIn ? "zoom in from " : "zoom out from ") << c.from;
    }
}

// If the auto-save ran a message loop of its own, it would take posted messages off the queue and
// dispatch them too early. One message waits for the frame and one for another window, and both
// must still be there afterwards.
TEST_F(SevaMainFrameRibbonTest, AnAutoSaveLeavesEveryPendingRequestQueued)
{
    ASSERT_NE(MakeFrame(), nullptr);
    // The timer has to be running before its message is sent, and starting it depends on the
    // auto-save settings the core script fills in.
    ASSERT_EQ(::SendMessageA(m_window, WM_CORE_MAIN_START_AUTOSAVE_TIMER, 0, 0), 1);
    RecordingWindow other;
    ::PostMessageA(m_window, WM_USER + 7, 0, 0);
    ::PostMessageA(other.Handle(), WM_USER + 8, 0, 0);
    ::SendMessageA(m_window, WM_TIMER, CSevaMainFrame::kAutoSaveTimerId, 0);
    // The timer message is sent directly, so the test doesn't wait for the real interval.
    EXPECT_EQ(m_backups, 1);
    MSG message;
    // The range is a single message number for a single window, so nothing else can satisfy the
    // check.
    EXPECT_TRUE(::PeekMessageA(&message, m_window, WM_USER + 7, WM_USER + 7, PM_REMOVE)) << "still queued";
    EXPECT_TRUE(::PeekMessageA(&message, other.Handle(), WM_USER + 8, WM_USER + 8, PM_REMOVE));
    ::SendMessageA(m_window, WM_TIMER, CSevaMainFrame::kAutoSaveTimerId + 1, 0);
    EXPECT_EQ(m_backups, 1) << "another timer is no auto-save";
    ::SendMessageA(m_window, WM_CORE_MAIN_STOP_AUTOSAVE_TIMER, 0, 0);
}

// Keys as the message loop hands them over, the thread's pre-translation first; answers how many
// commands of the id were posted to the window on the way.
int PumpKeys(HWND window = nullptr, UINT command = 0)
{
    // Runs until the queue is empty and then returns; it doesn't wait for new input. With the
    // default arguments it serves to empty the queue, and the count is ignored.
    int commands = 0;
    MSG message;
    // A null window takes the messages of all windows of the thread, so one call brings both the
    // key to the edit control and the command it posts to the frame.
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        // Counted before the pre-translation, which could otherwise use up the message unseen.
        if (message.hwnd == window && message.message == WM_COMMAND && LOWORD(message.wParam) == command)
            ++commands;
        // The thread gets the message first, as in MFC's own loop. Without this step a key that a
        // control handles in its pre-translation would arrive as plain input.
        if (!AfxGetThread()->PreTranslateMessage(&message))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    return commands;
}

// Goes through typing, Return, Escape and two fields of one command. The order matters: the text
// 250 applied by Return is what Escape later has to bring back.
TEST_F(SevaMainFrameRibbonTest, TheNumericFieldsHoldFourDigitIntegersAndNotifyOnReturnOnce)
{
    ASSERT_NE(MakeFrame(), nullptr);
    CBCGPRibbonBar& ribbon = m_frame->GetRibbon();
    // The field belongs to the fifth tab, which must be active for its edit control to be usable.
    ASSERT_TRUE(ribbon.SetActiveCategory(Category(4)));
    auto* field = dynamic_cast<CVQRibbonEdit*>(ribbon.FindByID(59395));
    ASSERT_NE(field, nullptr);
    CVQRibbonEditCtrl* edit = field->GetEditCtrl();
    ASSERT_NE(edit, nullptr) << "made at the first layout";
    ASSERT_NE(field->GetSpinCtrl(), nullptr);
    EXPECT_STREQ(field->GetEditText(), "0");

    // A fifth digit, a letter and a minus sign leave the text as it was, the minus also in an
    // empty field. A backspace character doesn't shorten the text either.
    const struct
    {
        const char* before;
        char key;
        const char* after;
    } cases[] = {
        {"12", '3', "123"}, {"1234", '5', "1234"}, {"12", 'a', "12"}, {"12", '-', "12"}, {"", '-', ""},
        {"7", '\b', "7"},   {"", '7', "7"},
    };
    for (const auto& c : cases)
    {
        edit->SetWindowText(c.before);
        // Puts the caret behind the text; otherwise the 3 would not be appended to "12".
        edit->SetSel(-1, -1);
        // The cast through unsigned char keeps a character above 127 from turning into a huge
        // value by sign extension.
        edit->SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c.key)), 1);
        CString text;
        edit->GetWindowText(text);
        EXPECT_STREQ(text, c.after) << "'" << c.key << "' after \"" << c.before << "\"";
    }

    // Return applies the text once; leaving the field afterwards does not notify again.
    edit->SetFocus();
    edit->SetWindowText("250");
    // Empties the queue first, so that the count after Return contains nothing that setting the
    // focus or the text has posted.
    PumpKeys();
    ::PostMessageA(edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1);
    // Exactly one command, although Return also takes the focus away from the field and losing the
    // focus could apply the text a second time.
    EXPECT_EQ(PumpKeys(m_window, 59395), 1);
    EXPECT_STREQ(field->GetEditText(), "250");
    EXPECT_NE(::GetFocus(), edit->GetSafeHwnd()) << "the focus went back to the frame";

    // Escape puts back the text the field had when it got the focus.
    edit->SetFocus();
    edit->SetWindowText("99");
    ::PostMessageA(edit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
    // Escape posts no command, since the value doesn't change.
    EXPECT_EQ(PumpKeys(m_window, 59395), 0);
    EXPECT_STREQ(field->GetEditText(), "250");

    // Every field of the command shows the text.
    auto* sister = new CVQRibbonEdit(59395, 72, "X: ", -1);
    // The second field has the same command id but sits in another panel, so the text has to find
    // it through the command and not through its neighbours.
    Category(4)->GetPanel(0)->Add(sister);
    field->SetEditText("17");
    EXPECT_STREQ(sister->GetEditText(), "17");
    // Checked in the other direction as well, because either field may be the one that is edited.
    sister->SetEditText("18");
    EXPECT_STREQ(field->GetEditText(), "18");
}

// Right clicks count by their height in the ribbon: 150 pixels below the top row is ignored, 5
// pixels from the top edge asks for the customize sheet. The first group of the command file
// becomes the first category, the second group is added to the end of the second.
TEST_F(SevaMainFrameRibbonTest, ARightClickOnTheToolbarRowOffersTheCustomCategories)
{
    WriteCommandFile("<QAT><G><Head/><Item><N/><Id>32873</Id></Item></G>"
                     "<G><Head/><Item><N/><Id>33009</Id></Item><Item><N/><Id>32899</Id></Item></G><G/></QAT>");
    // Kept in a pointer of its own type, since m_frame knows just the base class and not the
    // records. The fixture takes care of destroying it.
    auto* frame = new CustomizedFrame;
    ASSERT_NE(MakeFrame(frame), nullptr);
    HWND ribbon = m_frame->GetRibbon().GetSafeHwnd();
    ::SendMessageA(ribbon, WM_RBUTTONUP, 0, MAKELPARAM(300, CBCGPRibbonBar::kTopRowHeight + 150));
    EXPECT_TRUE(frame->m_names.empty()) << "a right click on the panels is no request";
    ::SendMessageA(ribbon, WM_RBUTTONUP, 0, MAKELPARAM(300, 5));
    ASSERT_EQ(frame->m_names, (std::vector<std::string>{"T40348", "T40350"}));
    EXPECT_EQ(frame->m_lists[0], (std::vector<UINT>{32873}));
    const std::vector<UINT>& second = frame->m_lists[1];
    // Makes sure that the front and the last two ids below exist before they are read.
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second.front(), 25001u) << "the ribbon's commands first, the application menu's leading";
    // The file's ids come last and keep their order in the file.
    EXPECT_EQ(std::vector<UINT>(second.end() - 2, second.end()), (std::vector<UINT>{33009, 32899}));
}

// All five slots are emptied before the frame is made, so each question the frame asks its
// partners during creation goes unanswered. The frame must still open with its full set of
// categories and panes.
TEST_F(SevaMainFrameRibbonTest, WithSilentSlotsTheFrameOpensWithEmptyTexts)
{
    for (int slot : {SLOT_STRING_RESOURCES, SLOT_PROJECT_DB, SLOT_CORE, SLOT_PROJECT_MANAGER, SLOT_TAG_EDITOR})
        m_host.Process().Table().RegisterSlot(slot, nullptr);
    ASSERT_NE(MakeFrame(), nullptr);
    EXPECT_EQ(m_frame->GetRibbon().GetCategoryCount(), 6);
    EXPECT_STREQ(Category(1)->GetName(), "");
    EXPECT_EQ(m_frame->GetRibbon().FindByID(59425), nullptr) << "no model answered: no model-54 command";
    EXPECT_NE(m_frame->GetPane(CSevaMainFrame::kToolBoxPaneId)->GetSafeHwnd(), nullptr);
}

// Options are stored as structures with a length, and Windows refuses to read one back whose size
// differs from the size asked for.
TEST_F(SevaMainFrameRibbonTest, AViewOptionOfTheWrongLengthKeepsItsStartingValue)
{
    const std::string file = m_host.ConfigFolder() + "MODEL52.INI";
    // Four bytes, the size of the option, so this one is accepted and shows that the file is
    // really being read.
    int32_t on = 1;
    ::WritePrivateProfileStructA("VIEW", "SHOW_PART_NAME", &on, sizeof(on), file.c_str());
    int16_t shortValue = 0;
    ::WritePrivateProfileStructA("VIEW", "SHOW_DEVICE", &shortValue, sizeof(shortValue), file.c_str());
    ASSERT_NE(MakeFrame(), nullptr);
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    // The value of SHOW_PART_NAME arrives in this field.
    EXPECT_EQ(options.m_ShowNames, 1);
    EXPECT_EQ(options.m_ShowAddresses, 0) << "a two-byte value is no value: the option keeps its start";
}

// The size of a strip bitmap of the resource library, or 0 x 0 when it has none.
SIZE StripSize(HINSTANCE library, UINT id)
{
    SIZE size = {0, 0};
    // With 0 for width and height the bitmap keeps its stored size, which is what is being
    // measured.
    auto* bitmap = static_cast<HBITMAP>(::LoadImageA(library, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
    if (bitmap == nullptr)
        return size;
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof(info), &info);
    ::DeleteObject(bitmap);
    // The measures were copied into info, so they stay valid after the bitmap is deleted.
    return {info.bmWidth, info.bmHeight};
}

// The highest small or large image index any element of the category names, -1 none.
int HighestImage(const CBCGPRibbonCategory& category, BOOL large)
{
    // Collects the category's ids first and then looks up the elements of each. An id that occurs
    // twice is looked at twice, which doesn't change a maximum.
    CList<UINT, UINT> ids;
    category.GetItemIDsList(ids);
    // Callers add 1 to the result: the highest index 5 means 6 images, and -1 means 0.
    int highest = -1;
    for (POSITION at = ids.GetHeadPosition(); at != nullptr;)
    {
        CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
        category.GetElementsByID(ids.GetNext(at), elements);
        for (int index = 0; index < elements.GetSize(); ++index)
            if (auto* button = dynamic_cast<CBCGPRibbonButton*>(elements[index]))
                highest = std::max(highest, button->GetImageIndex(large));
    }
    return highest;
}

// The main category, then every other category in its order.
std::vector<CBCGPRibbonCategory*> AllCategories(CBCGPRibbonBar& ribbon)
{
    // The main category stands outside the ribbon's index, so it is added by hand and comes first.
    std::vector<CBCGPRibbonCategory*> categories = {ribbon.GetMainCategory()};
    for (int index = 0; index < ribbon.GetCategoryCount(); ++index)
        categories.push_back(ribbon.GetCategory(index));
    return categories;
}

void ExpectStrip(HINSTANCE library, UINT id, int imageSize, int images, const std::string& what)
{
    // The height must match exactly, while the width may be larger: 6 small images need at least
    // 96 pixels. A bitmap that is missing measures 0 by 0 and fails on the height, even when no
    // image is needed.
    const SIZE size = StripSize(library, id);
    EXPECT_EQ(size.cy, imageSize) << what << " bitmap " << id;
    EXPECT_GE(size.cx, imageSize * images) << what << " bitmap " << id << " must hold " << images << " images";
}

// Every text number the frame asks for while it builds its ribbon, status bar, panes and tool box has a
// text in the string resources, and every image strip its categories and pages name is in the Seva
// resource library, wide enough for the highest image index an element names.
TEST_F(SevaMainFrameRibbonTest, EveryTextAndImageTheFrameNamesIsInTheResourceLibraries)
{
    m_model = 54; // the model with the most elements
    ASSERT_NE(MakeFrame(), nullptr);
    // Copied here, so that the list is just what building the frame asked for.
    const std::set<UINT> asked = m_askedUiTexts;
    // Guards the loops below: with an empty set they would pass without checking anything.
    EXPECT_GT(asked.size(), 250u);

    // The recorder has to leave the slot first, so that the real string library can take it when
    // it is loaded.
    m_host.Unregister(m_strings);
    // Loaded as a working library, not as data, because its code registers the window that answers
    // for texts. The registration reaches the host through the hub script of SetUp.
    HINSTANCE texts = AfxLoadLibrary((InstallationFolder() + "PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    // Without this check the recorder could still be answering, and its made-up texts would let
    // all numbers pass.
    ASSERT_NE(GetSlotWindow(SLOT_STRING_RESOURCES), m_strings.Handle());
    auto expectText = [](UINT number, const std::string& what)
    {
        CString text;
        FetchUiText(number, text);
        EXPECT_FALSE(text.IsEmpty()) << what << " text " << number;
    };
    for (UINT number : asked)
        expectText(number, "frame");
    // Both models are tried because a page may have other tools for model 54.
    for (int page = 0; page < 7; ++page)
        for (int model : {52, 54})
        {
            const ToolBoxPage* layout = ToolBoxPageOf(page, model);
            expectText(layout->title, "tool box page " + std::to_string(page));
            for (const ToolBoxTool& tool : layout->tools)
                expectText(tool.label, "tool " + std::to_string(tool.command));
        }
    AfxFreeLibrary(texts);

    // Loaded as a data file: the images can be read, but no code of the library runs.
    HINSTANCE images = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(images, nullptr);
    CBCGPRibbonBar& ribbon = m_frame->GetRibbon();
    const std::vector<CBCGPRibbonCategory*> categories = AllCategories(ribbon);
    for (CBCGPRibbonCategory* category : categories)
    {
        const std::string name = std::string("category ") + static_cast<LPCSTR>(category->GetName());
        // The small strip is checked with the highest small index and the large one with the
        // highest large index, since an element can have one without the other.
        ExpectStrip(images, category->GetImagesResId(FALSE), 16, HighestImage(*category, FALSE) + 1, name);
        ExpectStrip(images, category->GetImagesResId(TRUE), 32, HighestImage(*category, TRUE) + 1, name);
    }
    // Strips that no category names, with their image count written down by hand. A new image in
    // one of them needs its number raised here.
    const struct
    {
        UINT id;
        int imageSize;
        int images;
        const char* what;
    } fixed[] = {
        {IDB_SEVA_MAIN_BUTTON, 32, 1, "application button"},  {IDB_SEVA_APPLICATION_MENU, 16, 7, "application menu"},
        {IDB_SEVA_STATUS_BAR, 16, 4, "status bar buttons"},    {IDB_SEVA_GALLERY_LINES, 20, 7, "gallery group 1"},
        {IDB_SEVA_GALLERY_SHAPES, 20, 5, "gallery group 2"},   {IDB_SEVA_GALLERY_PAINT, 20, 1, "gallery group 3"},
        {IDB_SEVA_BASE_CATEGORY, 16, 6, "home category list"},
    };
    for (const auto& strip : fixed)
        ExpectStrip(images, strip.id, strip.imageSize, strip.images, strip.what);
    for (int page = 0; page < 7; ++page)
        for (int model : {52, 54})
        {
            const ToolBoxPage* layout = ToolBoxPageOf(page, model);
            // Unlike the ribbon strips, the width must be exact here: a spare image would mean
            // that strip and tool list have drifted apart.
            const SIZE size = StripSize(images, layout->bitmap);
            EXPECT_EQ(size.cy, 16) << "tool box bitmap " << layout->bitmap;
            EXPECT_EQ(size.cx, 16 * static_cast<int>(layout->tools.size()))
                << "tool box bitmap " << layout->bitmap << ": one 16-pixel image per tool";
        }
    ::FreeLibrary(images);
}
// A button of the view and layout tabs that shows its image alone (an edit without a label too) is named
// by its tip, the prompt string of its command in the resource library; no two commands share a tip.
TEST_F(SevaMainFrameRibbonTest, EveryButtonOfTheViewAndLayoutTabsShownByItsImageAloneHasATip)
{
    ASSERT_NE(MakeFrame(), nullptr);
    HINSTANCE library = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    // The handle is global for the module, so it is put back before the library is freed. Between
    // the two calls there are EXPECT checks only; a failing ASSERT would return and leave the
    // handle pointing at this library.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    const struct
    {
        int category;
        // The number of different commands shown by image alone. It catches a button that gains or
        // loses its text, which the tip checks would pass over in silence.
        size_t imageOnly;
    } tabs[] = {{3, 15}, {4, 39}};
    // Shared by both tabs, so a tip used on one tab may not return for another command on the
    // other.
    std::map<std::string, UINT> tips;
    for (const auto& tab : tabs)
    {
        CBCGPRibbonCategory* category = Category(tab.category);
        CList<UINT, UINT> ids;
        category->GetItemIDsList(ids);
        // A set, because a command that occurs several times on the tab counts once.
        std::set<UINT> imageOnly;
        for (POSITION at = ids.GetHeadPosition(); at != nullptr;)
        {
            const UINT id = ids.GetNext(at);
            CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
            category->GetElementsByID(id, elements);
            for (int index = 0; index < elements.GetSize(); ++index)
            {
                auto* button = dynamic_cast<CBCGPRibbonButton*>(elements[index]);
                // Left out are elements that are no buttons, those with a text, and those with no
                // small image, whose index is negative.
                if (button == nullptr || *button->GetText() != '\0' || button->GetImageIndex(FALSE) < 0)
                    continue;
                imageOnly.insert(id);
                // Without a text of its own the ribbon names the element by its command's tip.
                EXPECT_STREQ(button->GetToolTipText(), "") << "command " << id;
                const std::string tip = static_cast<LPCSTR>(CBCGPRibbonElementHost::CommandTip(id));
                EXPECT_FALSE(tip.empty()) << "command " << id;
                // emplace leaves an existing entry alone and returns it. The same command met
                // again therefore compares equal, while a second command with the same tip meets
                // the first one's id and fails.
                auto known = tips.emplace(tip, id);
                EXPECT_EQ(known.first->second, id) << "the tip " << tip << " of two commands";
            }
        }
        EXPECT_EQ(imageOnly.size(), tab.imageOnly) << "category " << tab.category;
    }
    AfxSetResourceHandle(previous);
    ::FreeLibrary(library);
}

// The cells of a category's strip its elements and their sub-items name, with their commands.
void AddNamedCells(const CBCGPBaseRibbonElement* element, BOOL large, ImageStrip::NamedCells& cells)
{
    // Goes down through the sub-items, so images that appear in drop-down menus alone are counted
    // as well. An element that is no button ends the branch.
    auto* button = dynamic_cast<const CBCGPRibbonButton*>(element);
    if (button == nullptr)
        return;
    // A negative index means no image. The set gathers all commands that use the cell, which later
    // decides whether two equal pictures are allowed.
    if (button->GetImageIndex(large) >= 0)
        cells[button->GetImageIndex(large)].insert(button->GetID());
    for (int index = 0; index < button->GetSubItemCount(); ++index)
        AddNamedCells(button->GetSubItem(index), large, cells);
}

// Does for the whole category what AddNamedCells does for one element. Elements reached by more
// than one way do no harm, because the commands are kept in sets.
ImageStrip::NamedCells NamedCells(const CBCGPRibbonCategory& category, BOOL large)
{
    ImageStrip::NamedCells cells;
    CList<UINT, UINT> ids;
    category.GetItemIDsList(ids);
    for (POSITION at = ids.GetHeadPosition(); at != nullptr;)
    {
        CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
        category.GetElementsByID(ids.GetNext(at), elements);
        for (int index = 0; index < elements.GetSize(); ++index)
            AddNamedCells(elements[index], large, cells);
    }
    return cells;
}

// Every cell of an image strip that the ribbon's categories, the status bar or a tool box page names has an
// image, and two cells of one strip are the same picture only where they stand for the same command, so
// that a missing or a copied image shows; the tool box pages of the Rask and the older series' libraries
// alike.
TEST_F(SevaMainFrameRibbonTest, EveryImageCellTheFrameNamesHasAnImageOfItsOwn)
{
    m_model = 54;
    ASSERT_NE(MakeFrame(), nullptr);
    HINSTANCE images = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(images, nullptr);
    CBCGPRibbonBar& ribbon = m_frame->GetRibbon();
    const std::vector<CBCGPRibbonCategory*> categories = AllCategories(ribbon);
    // What is known of one bitmap: its background colour, the size of a cell and the cells in use.
    // The starting values serve the status bar's strip, which no category fills in.
    struct Strip
    {
        COLORREF mask = RGB(255, 0, 255);
        int cellSize = 16;
        ImageStrip::NamedCells cells;
    };
    // Keyed by the bitmap's id, so categories that share a strip are merged and checked against
    // each other.
    std::map<UINT, Strip> strips;
    for (CBCGPRibbonCategory* category : categories)
        for (BOOL large : {FALSE, TRUE})
        {
            Strip& strip = strips[category->GetImagesResId(large)];
            // Taken from the image list the category really uses, so a strip with another
            // background, such as the layout strip's grey, is compared with the right colour.
            strip.mask = category->GetImages(large)->GetTransparentColor();
            strip.cellSize = category->GetImages(large)->GetImageSize().cy;
            for (const auto& [cell, commands] : NamedCells(*category, large))
                strip.cells[cell].insert(commands.begin(), commands.end());
        }
    // Guards against a walk that finds nothing, since an empty list of cells would pass the
    // picture check.
    ASSERT_GE(strips[IDB_SEVA_BASE_SMALL].cells.size(), 80u);
    EXPECT_EQ(strips[IDB_SEVA_LAYOUT_SMALL].mask, RGB(192, 192, 192)) << "the strip the project tree shares";
    CBCGPRibbonStatusBar& statusBar = m_frame->GetStatusBar();
    // Adds the buttons of the groups in the extended part of the status bar. The reference stays
    // valid, as a map doesn't move its entries.
    ImageStrip::NamedCells& statusButtons = strips[IDB_SEVA_STATUS_BAR].cells;
    for (int index = 0; index < statusBar.GetExCount(); ++index)
        if (auto* group = dynamic_cast<CBCGPRibbonButtonsGroup*>(statusBar.GetExElement(index)))
            for (int button = 0; button < group->GetCount(); ++button)
                AddNamedCells(group->GetButton(button), FALSE, statusButtons);
    EXPECT_EQ(statusButtons.size(), 3u);
    for (const auto& [id, strip] : strips)
        ImageStrip(images, id, strip.cellSize).ExpectNamedCells(strip.cells, strip.mask, "bitmap " + std::to_string(id));
    ::FreeLibrary(images);
    // The frame goes before the series is switched below; the tool box pages are read from the
    // tables and need no window.
    m_frame->DestroyWindow();
    m_frame = nullptr;

    // Functions instead of tables, so each table is asked for when its turn comes.
    const struct
    {
        const SeriesTable& (*table)();
        const char* library;
    } series[] = {{&SevaSeries, "Seva\\LexiroEn.dll"}, {&RaskSeries, "Rask\\LexiroEn.dll"},
                  {&TavoSeries, "Tavo\\LexiroEn.dll"}};
    for (const auto& each : series)
    {
        // The series is switched for this pass alone, and ToolBoxPageOf then answers from its
        // tables.
        CoreSeriesScope scope(each.table());
        HINSTANCE library = ::LoadLibraryExA((InstallationFolder() + each.library).c_str(), nullptr,
                                             LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(library, nullptr) << each.library;
        // Models that share a bitmap add to the same entry, so a cell can stand for different
        // commands in different models. Pages a model doesn't have are skipped.
        std::map<UINT, ImageStrip::NamedCells> pages;
        // The position of a tool in its page is also the number of its cell in the strip.
        for (int page = 0; page < 7; ++page)
            for (int model : {13, 23, 40, 52, 54})
                if (const ToolBoxPage* layout = ToolBoxPageOf(page, model))
                    for (size_t tool = 0; tool < layout->tools.size(); ++tool)
                        pages[layout->bitmap][static_cast<int>(tool)].insert(layout->tools[tool].command);
        for (const auto& [bitmap, cells] : pages)
            ImageStrip(library, bitmap, 16)
                .ExpectNamedCells(cells, RGB(192, 192, 192), std::string(each.library) + " tool box bitmap " +
                                                                 std::to_string(bitmap));
        ::FreeLibrary(library);
    }
}
// The Rask frame, whatever the model: its project panel ends with 32882 (no media or movie command), its
// transfer button's drop-down keeps texts 40211, 40212 and 40213 (no second captions), and its model
// pane is sized for the Rask model names.
TEST_F(SevaMainFrameRibbonTest, TheRaskFrameHasItsOwnPanelsAndModelPane)
{
    // In force before the first frame is made and until the last one is gone, because the frame
    // picks its layout by the current series.
    CoreSeriesScope rask(RaskSeries());
    // 54 is included to show that the commands it adds in the Seva frame, 59418 and 59425 among
    // the panel's last, don't appear here.
    for (int32_t model : {40, 54})
    {
        m_model = model;
        ASSERT_NE(MakeFrame(), nullptr);
        EXPECT_EQ(PanelIds(Category(1)->GetPanel(0)), "25307 | 25308 25309 33060 35036 | 33063 | 32869 | 32909 32882")
            << model;
        CBCGPRibbonPanel* transfer = Category(2)->GetPanel(0);
        EXPECT_STREQ(transfer->GetName(), "T40220");
        EXPECT_EQ(PanelIds(transfer), "25801 25802");
        // Compared with the whole list, so an item added or renamed afterwards shows as well.
        EXPECT_EQ(SubItemTexts(25801), (std::vector<std::string>{"T40211", "T40212", "T40213"}));
        auto* pane = dynamic_cast<CBCGPRibbonStatusBarPane*>(m_frame->GetModelPane());
        ASSERT_NE(pane, nullptr);
        // The text the pane is measured with, not the one it displays.
        EXPECT_STREQ(pane->GetAlmostLargeText(), "Rask-KT77PM*");
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The older frames, whatever the model: the project panel without 33060 and 33063 and its first caption
// the series' (5312 in Tavo, 40267 elsewhere), the window panel without the compare-pane toggle, the
// transfer drop-down with texts 40211 to 40213, the model pane sized for the series' model names.
TEST_F(SevaMainFrameRibbonTest, TheOlderFramesHaveTheirPanelsAndModelPane)
{
    // One row for each older series with a model of its own, the caption of command 25307 and the
    // text that sets the width of the model pane.
    const struct
    {
        const SeriesTable& (*table)();
        int32_t model;
        const char* projectCaption;
        const char* modelPane;
    } cases[] = {
        {&TavoSeries, 23, "T5312", "Tavo-KT77PM*"},  {&LobiSeries, 21, "T40267", "Lobi-RW55CN-*"},
        {&MivoSeries, 19, "T40267", "Mivo-DW55CN-*"}, {&CimoSeries, 16, "T40267", "Cimo-KT77PM*"},
        {&BraxSeries, 13, "T40267", "Brax-KT77P*"},
    };
    for (const auto& c : cases)
    {
        // The scope is made before the frame and ends after it is destroyed, so the frame lives
        // under one series throughout.
        CoreSeriesScope series(c.table());
        m_model = c.model;
        ASSERT_NE(MakeFrame(), nullptr);
        // The same for all five series, so it stands here and not in the table.
        EXPECT_EQ(PanelIds(Category(1)->GetPanel(0)), "25307 | 25308 25309 35036 | 32869 | 32909 32882") << c.model;
        auto* project = dynamic_cast<CBCGPRibbonButton*>(m_frame->GetRibbon().FindByID(25307));
        ASSERT_NE(project, nullptr);
        EXPECT_STREQ(project->GetText(), c.projectCaption);
        // Asked with FALSE, so the command must be missing among the hidden elements too and not
        // merely be out of sight.
        EXPECT_EQ(m_frame->GetRibbon().FindByID(33042, FALSE), nullptr) << "no compare-pane toggle";
        for (UINT absent : {33060u, 33061u, 33062u, 33063u, 59418u, 59425u})
            EXPECT_EQ(m_frame->GetRibbon().FindByID(absent, FALSE), nullptr) << absent;
        EXPECT_EQ(SubItemTexts(25801), (std::vector<std::string>{"T40211", "T40212", "T40213"}));
        auto* pane = dynamic_cast<CBCGPRibbonStatusBarPane*>(m_frame->GetModelPane());
        ASSERT_NE(pane, nullptr);
        EXPECT_STREQ(pane->GetAlmostLargeText(), c.modelPane);
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The Lobi frame keeps the standard frame handlers: its tool tips take the command strings' texts and
// the help commands reach the hub; the other frames answer neither.
TEST_F(SevaMainFrameRibbonTest, OnlyTheLobiFrameKeepsTheStandardTipsAndHelp)
{
    // The flag tells whether the series keeps the standard handlers. Seva and Mivo stand for the
    // frames that don't.
    for (const auto& [table, standard] : {std::make_pair(&SevaSeries, false), std::make_pair(&LobiSeries, true),
                                          std::make_pair(&MivoSeries, false)})
    {
        CoreSeriesScope series(table());
        ASSERT_NE(MakeFrame(), nullptr);
        const char* name = CoreSeries().name;
        NMTTDISPINFOA tip = {};
        tip.hdr.code = TTN_NEEDTEXTA;
        tip.hdr.idFrom = 59999; // a command without a string: the standard text is empty
        // Tells two cases apart that would otherwise look alike: a handler that answers with an
        // empty text overwrites this word, a frame without the handler leaves it.
        lstrcpyA(tip.szText, "stale");
        ::SendMessageA(m_window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
        EXPECT_EQ(std::string(tip.szText), standard ? "" : "stale") << name;

        // Cleared for each series, since the record belongs to the fixture and not to the frame.
        m_helpKinds.clear();
        for (UINT command : {ID_HELP_FINDER, ID_DEFAULT_HELP, ID_HELP})
            ::SendMessageA(m_window, WM_COMMAND, command, 0);
        // Context-help mode: Escape ends it without help, a click asks the window under it.
        ::PostMessageA(m_window, WM_KEYDOWN, VK_ESCAPE, 0);
        ::SendMessageA(m_window, WM_COMMAND, ID_CONTEXT_HELP, 0);
        // The key was posted before the command was sent: the mode runs its own message loop
        // inside that SendMessage and needs its input already waiting. Afterwards the mouse must
        // be free again.
        EXPECT_NE(::GetCapture(), m_window) << name;
        ::PostMessageA(m_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
        ::SendMessageA(m_window, WM_COMMAND, ID_CONTEXT_HELP, 0);
        EXPECT_NE(::GetCapture(), m_window) << name;
        // In order: the finder and the default help give kind 0, the help command gives 1, and so
        // does the click in context-help mode. The Escape before it adds nothing.
        const std::vector<int> expectedHelp = standard ? std::vector<int>{0, 0, 1, 1} : std::vector<int>{};
        EXPECT_EQ(m_helpKinds, expectedHelp) << name;
        if (!standard) // the posted input the frame ignored
        {
            MSG left;
            // Takes the messages off the queue without dispatching them, so they don't act on the
            // frame while it closes.
            while (::PeekMessageA(&left, m_window, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE))
                ;
        }
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The older frames dock four panes beside the tool box and make no compare pane: refresh mode 6 then
// asks nothing and answers 0, as every mode outside 0 to 4 does in every series.
TEST_F(SevaMainFrameRibbonTest, TheOlderFramesMakeNoComparePane)
{
    // compareRefresh is the answer to refresh mode 6 and serves as the sign of a compare pane at
    // the same time: 1 in the Seva row, 0 in the others.
    const struct
    {
        const SeriesTable& (*table)();
        std::vector<int> group;
        LRESULT compareRefresh;
    } cases[] = {
        {&SevaSeries, {35145, 35146, 35147, 35148, 35149, 35151}, 1},
        {&TavoSeries, {35145, 35146, 35147, 35148, 35149}, 0},
        {&LobiSeries, {35145, 35146, 35147, 35148, 35149}, 0},
        {&MivoSeries, {35145, 35146, 35147, 35148, 35149}, 0},
        {&CimoSeries, {35145, 35146, 35147, 35148, 35149}, 0},
        {&BraxSeries, {35145, 35146, 35147, 35148, 35149}, 0},
    };
    // Switches the panes on for all rows, so the series alone makes the difference.
    m_values = {{WSV_SHOW_WORKSPACE, 1}, {WSV_THUMBNAIL, 1}, {WSV_SEPARATE_PARTS_LIST, 1}, {WSV_SEPARATE_TOOL_BOX, 1}};
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        ASSERT_NE(MakeFrame(), nullptr);
        const char* name = CoreSeries().name;
        std::vector<int> group;
        for (CBCGPDockingControlBar* pane : m_frame->GetPane(CSevaMainFrame::kProjectTreePaneId)->GetTabGroup())
            group.push_back(pane->GetDlgCtrlID());
        // The older groups lack 35151 and keep the other five in the same order.
        EXPECT_EQ(group, c.group) << name;
        // Asked in two ways, through the frame's own lookup and through the window's children, so
        // neither a forgotten pointer nor a stray window can slip by.
        EXPECT_EQ(m_frame->GetPane(CSevaMainFrame::kCompareTreePaneId) != nullptr, c.compareRefresh != 0) << name;
        EXPECT_EQ(::GetDlgItem(m_window, CSevaMainFrame::kCompareTreePaneId) != nullptr, c.compareRefresh != 0) << name;
        EXPECT_EQ(::SendMessageA(m_window, WM_CORE_MAIN_REFRESH_PANES, 0, 6), c.compareRefresh) << name;
        // Values next to the valid ones, far above them and below 0.
        for (LPARAM mode : {5, 7, 100, -1})
            EXPECT_EQ(::SendMessageA(m_window, WM_CORE_MAIN_REFRESH_PANES, 0, mode), 0) << name << " mode " << mode;
        // Showing the compare pane finds none to show.
        ::SendMessageA(m_window, WM_COMMAND, 33042, 0);
        // Command 33042 was just sent: in Seva it brings up the pane that is hidden at the start,
        // elsewhere it has no effect.
        EXPECT_EQ(m_frame->IsPaneVisible(CSevaMainFrame::Pane::Compare), c.compareRefresh != 0) << name;
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The largest value of each layout box, by the series' panel and the project's orientation, asked anew
// at every check: an orientation outside 0 to 3, or none at all, is landscape; any other id answers 1.
TEST(SeriesLayoutLimits, TheBoxesAcceptTheSeriesPanelByOrientation)
{
    WorkspaceHost host;
    ASSERT_TRUE(host.IsReady());
    // Captured by reference and changed for each row. It is declared before the recorder, so it
    // outlives the script that reads it.
    int32_t orientation = 0;
    RecordingWindow projectManager(
        [&orientation](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_ORIENTATION)
                *reinterpret_cast<int32_t*>(lParam) = orientation;
            return 1;
        });
    // Turning swaps the sides: Seva's 799 by 599 becomes 599 by 799 for the orientations 1 and 3.
    // The limits for x and width are equal, and so are those for y and height.
    const struct
    {
        const SeriesTable& (*table)();
        int32_t orientation;
        int32_t x, y, width, height;
    } cases[] = {
        {&SevaSeries, 0, 799, 599, 799, 599}, {&SevaSeries, 1, 599, 799, 599, 799},
        {&SevaSeries, 2, 799, 599, 799, 599}, {&SevaSeries, 3, 599, 799, 599, 799},
        {&RaskSeries, 0, 319, 239, 319, 239}, {&RaskSeries, 1, 239, 319, 239, 319},
        {&RaskSeries, 2, 319, 239, 319, 239}, {&RaskSeries, 3, 239, 319, 239, 319},
        {&RaskSeries, 4, 319, 239, 319, 239}, {&RaskSeries, -1, 319, 239, 319, 239},
        // Tavo turns for orientation 1 only; the other older series keep their panel whatever it is
        {&TavoSeries, 0, 299, 99, 299, 99},   {&TavoSeries, 1, 99, 299, 99, 299},
        {&TavoSeries, 3, 299, 99, 299, 99},   {&TavoSeries, 7, 299, 99, 299, 99},
        {&LobiSeries, 1, 799, 599, 799, 599}, {&MivoSeries, 1, 639, 479, 639, 479},
        {&MivoSeries, 3, 639, 479, 639, 479}, {&CimoSeries, 1, 319, 239, 319, 239},
        {&BraxSeries, 0, 319, 239, 319, 239},
    };
    host.Register(SLOT_PROJECT_MANAGER, projectManager);
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        orientation = c.orientation;
        // The ids follow the columns of the table: 59395 is x, 59396 y, 59397 the width and 59398
        // the height.
        const int32_t limits[] = {CSevaMainFrame::LayoutLimit(59395), CSevaMainFrame::LayoutLimit(59396),
                                  CSevaMainFrame::LayoutLimit(59397), CSevaMainFrame::LayoutLimit(59398)};
        EXPECT_EQ(std::vector<int32_t>(std::begin(limits), std::end(limits)),
                  (std::vector<int32_t>{c.x, c.y, c.width, c.height}))
            << CoreSeries().name << " orientation " << c.orientation;
        // An id that is no layout box; its limit stays 1 in all rows, whatever the series and the
        // orientation.
        EXPECT_EQ(CSevaMainFrame::LayoutLimit(32954), 1);
    }
    // 4 rows of Seva, 6 of Rask and 4 of Tavo make 14, with 5 calls each: the four boxes and the
    // foreign id 32954, for which the orientation is asked too. 14 times 5 is 70. A new row for
    // one of these series raises the number by 5.
    EXPECT_EQ(projectManager.Count(WM_PM_GET_ORIENTATION), 70)
        << "asked at every check by the series whose limits turn (Seva, Rask, Tavo), never by the others";
    // Without a project manager the orientation is nobody's: landscape.
    host.Unregister(projectManager);
    // Rask is one of the series that ask, so it has to fall back on a default here: 319 by 239,
    // the unturned panel.
    CoreSeriesScope rask(RaskSeries());
    EXPECT_EQ(CSevaMainFrame::LayoutLimit(59395), 319);
    EXPECT_EQ(CSevaMainFrame::LayoutLimit(59398), 239);
}
} // namespace SevaMainFrameRibbonTests
