// The video display's pages in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on a
// VideoDisplayRecord: the General page's source choices, entry number and entry list from the
// project's movie settings, its views; the Option page's two sounds of the project's sound library.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Controls/CListGridCtrl.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "ObjectPages/Display/CVideoDisplayGeneralPPage.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "SlotTable.h"

namespace VideoDisplayPagesTests
{
// The control id of the button on the sheet itself, not on a page; Toggle sends its click to
// switch the detail view on or off.
constexpr int kExtraButton = 100;

// Two recording windows play the project manager and the sound manager. Their scripts read the
// members below when a message arrives, so a test can change an answer from inside its sheet
// callback, between two clicks.
class VideoDisplayPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the slots are registered and the message box answer is
        // set.
        PartSheetPageFixture::SetUp();
        // the project's movie settings: entries 1 to 4 named "Clip<n>", entry 3 without a name; the
        // settings sheet answers m_chosen
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_MOVIE_SETTINGS_DIALOG)
            {
                // The sheet hands back no choice in this message. Counting the run is what makes
                // the next settings read answer m_chosen.
                ++m_sheetRuns;
                return 1;
            }
            // Storing a setting is acknowledged with 1; other messages this script does not know
            // get 0.
            if (message != WM_PM_GET_SETTINGS_MEMBER)
                return message == WM_PM_SET_PROJECT_SETTING_F ? 1 : 0;
            auto* settings = reinterpret_cast<SizeLimitsSetting*>(lParam);
            // The caller's object is filled in place. Emptying it first keeps a repeated read at
            // four entries instead of letting it grow to eight.
            settings->m_Entries.RemoveAll();
            for (int n = 1; n <= 4; ++n)
            {
                SizeLimitEntry entry;
                entry.m_Number = n;
                // Entry 3 exists but is nameless, which is a different case from a number past the
                // end, such as 9. The pointer from c_str() is valid only until this statement
                // ends.
                entry.m_FileName = n == 3 ? "" : ("Clip" + std::to_string(n)).c_str();
                settings->m_Entries.Add(entry);
            }
            // Until the settings sheet has run once the choice reads -1. Afterwards it follows
            // m_chosen, and leaving that at -1 plays a sheet closed without a choice.
            settings->m_ChosenEntry = m_sheetRuns > 0 ? m_chosen : -1;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // the sound library's sounds 4 "Chime", 5 "Horn" and 6 without a name; its dialog chooses
        // m_pickedSound on the preset it was opened on
        m_sounds.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_SND_GET_SOUND_LIST)
            {
                auto* list = reinterpret_cast<AddressListSetting*>(lParam);
                // The numbers start at 4, so a sound's number differs from its position in a list.
                // A page that stored the position instead of the number would be caught.
                for (const auto& sound : {std::make_pair(4, "Chime"), std::make_pair(5, "Horn"), std::make_pair(6, "")})
                {
                    auto* entry = list->m_Names.AddNew();
                    entry->m_Index = static_cast<int16_t>(sound.first);
                    entry->m_Name = sound.second;
                }
                return 1;
            }
            if (message == WM_SND_SELECT_SOUND)
            {
                auto* request = reinterpret_cast<AddressListSetting*>(lParam);
                // The request is noted before the answer is worked out, so a cancelled dialog
                // leaves its preset in m_presets too. Flag 163 with the name "Chime" is kept as
                // "163 Chime".
                m_presets.push_back(std::to_string(request->m_ListFlag5) + " " +
                                    static_cast<LPCSTR>(request->m_GroupChoiceName));
                // With m_pickedSound at -1 the cast yields the largest 32-bit number, but the
                // return value of 0 tells the caller that nothing was chosen. A picked sound
                // returns 1.
                request->m_GroupChoiceNumber = static_cast<uint32_t>(m_pickedSound);
                return m_pickedSound >= 0 ? 1 : 0;
            }
            // The availability goes back through lParam; the message's own result is still the 0
            // below.
            if (message == WM_SND_IS_AVAILABLE)
                *reinterpret_cast<int32_t*>(lParam) = m_soundsAvailable;
            return 0;
        });
        RegisterSlot(SLOT_SOUND_MANAGER, m_sounds.Handle());
        // A refusal's message box is answered with OK, so a test can go on to correct the value
        // and close the sheet.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Sends the sheet the command its button would send and returns once it is handled. The same
    // call switches both ways, so the caller has to know which view is showing.
    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    // Names the pages in tab order by their MFC runtime class, so one comparison covers which
    // pages are present and where they stand.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    static int Rows(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_VIDEOGEN_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    // The row counts from 0. The mask limits the change to the selected and focused bits, and
    // Delete then works on this selection.
    static void SelectRow(HWND page, int row)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_VIDEOGEN_LIST, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    static void ChooseSource(HWND page, int radio)
    {
        // CheckDlgButton sets the state without sending the page a click, so the page hears of the
        // new source from Click alone, and no earlier radio button stays checked beside it.
        for (int id : {IDC_VIDEOGEN_SOURCE_1, IDC_VIDEOGEN_SOURCE_2, IDC_VIDEOGEN_SOURCE_3, IDC_VIDEOGEN_SOURCE_4})
            ::CheckDlgButton(page, id, BST_UNCHECKED);
        Click(page, radio);
    }
    // Builds a display on source 3 with the given numbers at the front of its list. Pass at most
    // eight, since the loop does not check the list's length.
    static VideoDisplayRecord WithList(std::initializer_list<uint16_t> numbers)
    {
        VideoDisplayRecord video;
        // A new record starts on source 1, so that flag has to be cleared before source 3 is set;
        // each choice has its own flag.
        video.m_SourceChoice1 = 0;
        video.m_SourceChoice3 = 1;
        // Positions without a number stay 0, which stands for an empty place: {2, 1} is stored as
        // 2, 1 and six zeros.
        CVideoDisplayGeneralPPage::EntryList list = {};
        int i = 0;
        for (uint16_t number : numbers)
            list[i++] = number;
        // The page's own StoreList writes the record and its ListOf reads it back, so the tests do
        // not depend on how the list is laid out there.
        CVideoDisplayGeneralPPage::StoreList(video, list);
        return video;
    }

    RecordingWindow m_project;
    RecordingWindow m_sounds;
    // The answer to WM_SND_IS_AVAILABLE; 0 plays a program without a sound library.
    int32_t m_soundsAvailable = 1;
    // The sound number the library's dialog answers with; a negative one plays Cancel.
    int32_t m_pickedSound = -1;
    // One text for each opening of the sound dialog: the request's flag, a blank and the preset
    // name, in the order of the clicks.
    std::vector<std::string> m_presets;
    // Counts settings sheet runs over the whole test and is not reset between two sheets, so
    // m_chosen stays in force after the first run.
    int m_sheetRuns = 0;
    int32_t m_chosen = -1;
};

// A new display: source 1, option 4 checked and disabled, the number "0" disabled, the list disabled;
// choice 2 shows "1" and 65 is refused at OK with 25076.
TEST_F(VideoDisplayPagesTest, ANewDisplayAndTheEntryNumber)
{
    VideoDisplayRecord video;
    // Each flag starts at the opposite of what is expected, so the checks fail if the callback
    // never gets to read the controls.
    bool option4 = false, option4Enabled = true, numberEnabled = true, listEnabled = true;
    std::string number, second;
    std::vector<std::string> pages;
    EXPECT_EQ(RunOnFirstPage(video,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = PageClasses(sheet);
                                 option4 = Checked(page, IDC_VIDEOGEN_OPTION_4);
                                 option4Enabled = Enabled(page, IDC_VIDEOGEN_OPTION_4);
                                 numberEnabled = Enabled(page, IDC_VIDEOGEN_ENTRY);
                                 listEnabled = Enabled(page, IDC_VIDEOGEN_LIST);
                                 number = ControlText(page, IDC_VIDEOGEN_ENTRY);
                                 // Source 1 shows "0", which is no valid entry. Choosing source 2
                                 // has to replace it with the lowest valid number, 1.
                                 ChooseSource(page, IDC_VIDEOGEN_SOURCE_2);
                                 second = ControlText(page, IDC_VIDEOGEN_ENTRY);
                                 // 65 is one above the upper limit. The refused OK leaves the
                                 // sheet open, so the edit can be corrected below and the run's
                                 // closing OK goes through.
                                 DialogDriver::SetControlText(page, IDC_VIDEOGEN_ENTRY, "65");
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                                 Pump();
                                 DialogDriver::SetControlText(page, IDC_VIDEOGEN_ENTRY, "64");
                             },
                             IDOK),
              IDOK);
    // The Option page is missing here because a new sheet opens in the simple view.
    EXPECT_EQ(pages, (std::vector<std::string>{"CVideoDisplayGeneralPPage", "CVideoDisplayViewPPage", "CCommonCommentPPage"}));
    EXPECT_TRUE(option4);
    EXPECT_FALSE(option4Enabled);
    EXPECT_FALSE(numberEnabled);
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(number, "0");
    EXPECT_EQ(second, "1");
    // Read after the sheet has closed: the refusal of 65 is still the last box, so the 64 that
    // followed raised no other message.
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_VIDEOGEN_ENTRY_RANGE));
    EXPECT_EQ(video.m_SourceChoice1, 0u);
    EXPECT_EQ(video.m_SourceChoice2, 1u);
    // 64 itself is accepted, so the limit is inclusive.
    EXPECT_EQ(video.m_EntryNumber, 64u);
    EXPECT_EQ(video.m_HiddenChoice, 0u);
}

// The entry list: a position past the settings' entries or without a name shows no row; Add takes the
// settings sheet's choice (none when it chose nothing) and stops at eight; Delete in the middle keeps
// the others in order; choice 1 empties the list.
TEST_F(VideoDisplayPagesTest, TheEntryListFollowsTheMovieSettings)
{
    // Only 2 and 1 name entries that can be shown, so four stored numbers give two rows, with
    // number 1 in the second row.
    VideoDisplayRecord video = WithList({2, 9, 3, 1});
    int shown = -1, afterCancelledAdd = -1;
    std::string firstName;
    m_chosen = -1;
    RunOnFirstPage(video,
                   [&](CPropertySheet&, HWND page) {
                       shown = Rows(page);
                       // Column 1 of the first row holds the entry's name; the row stands for
                       // number 2.
                       firstName = ListCellText(page, IDC_VIDEOGEN_LIST, 0, 1);
                       // The settings sheet runs, but the choice read back is -1, so no row is
                       // added.
                       Click(page, IDC_VIDEOGEN_ADD);
                       afterCancelledAdd = Rows(page);
                       // Takes effect with the next click, because the script looks at m_chosen
                       // each time the settings are read.
                       m_chosen = 4;
                       Click(page, IDC_VIDEOGEN_ADD); // 2, 1, 4
                       SelectRow(page, 1);
                       Click(page, IDC_VIDEOGEN_DELETE); // 2, 4
                   },
                   IDOK);
    EXPECT_EQ(shown, 2) << "9 lies past the settings, 3 has no name";
    EXPECT_EQ(firstName, "Clip2");
    EXPECT_EQ(afterCancelledAdd, 2);
    const auto stored = CVideoDisplayGeneralPPage::ListOf(video);
    // The numbers without a row are gone after OK and the rest has moved up: 2, 9, 3, 1 became 2,
    // 1, then 2, 1, 4 after Add and 2, 4 after Delete, followed by zeros.
    EXPECT_EQ(std::vector<uint16_t>(stored.begin(), stored.end()), (std::vector<uint16_t>{2, 4, 0, 0, 0, 0, 0, 0}));

    // Repeated numbers are allowed and each takes a row. Only 1, 2 and 4 are used, so that no
    // position is dropped for lack of a name and the list really shows eight rows.
    VideoDisplayRecord full = WithList({1, 2, 4, 1, 2, 4, 1, 2});
    bool addEnabled = true;
    RunOnFirstPage(full,
                   [&](CPropertySheet&, HWND page) {
                       addEnabled = Enabled(page, IDC_VIDEOGEN_ADD);
                       ChooseSource(page, IDC_VIDEOGEN_SOURCE_1);
                   },
                   IDOK);
    EXPECT_FALSE(addEnabled) << "eight rows";
    const auto emptied = CVideoDisplayGeneralPPage::ListOf(full);
    // Eight zeros means every position is empty, not just the first.
    EXPECT_EQ(std::count(emptied.begin(), emptied.end(), 0), 8) << "choice 1 keeps no list";
    EXPECT_EQ(full.m_SourceChoice1, 1u);
    EXPECT_EQ(full.m_SourceChoice3, 0u);
}

// The detail view puts the Option page before Comment and takes it out again without a question; the
// Option page lists the sound library's named sounds, writes a chosen one at once, and a record for
// several objects offers only the first and applies with update code 0.
TEST_F(VideoDisplayPagesTest, TheDetailViewsOptionPageAndItsLists)
{
    VideoDisplayRecord video;
    // The record's user group fields hold sound numbers here: 5 selects "Horn", while the second
    // field keeps its default and shows the text for none.
    video.m_FirstUserGroup = 5;
    std::vector<std::string> detail, simple;
    std::string first, second;
    int listed = 0;
    // Taken before the sheet opens, so a box raised at any point of the run changes the difference
    // checked at the end.
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(RunOnFirstPage(video,
                             [&](CPropertySheet& sheet, HWND) {
                                 Toggle(sheet);
                                 detail = PageClasses(sheet);
                                 // A failed ASSERT leaves just this callback; the sheet is still
                                 // closed and the checks after it still run.
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CVideoDisplayOptionPPage"));
                                 // MFC creates a page's window when the page is first shown, so
                                 // the handle is fetched after the page has become active.
                                 HWND page = sheet.GetActivePage()->GetSafeHwnd();
                                 first = SelectedText(page, IDC_VIDEOOPT_FIRST);
                                 second = SelectedText(page, IDC_VIDEOOPT_SECOND);
                                 // Setting a combo box selection by message sends no
                                 // CBN_SELCHANGE, so the lines below send it by hand; without it
                                 // the page would not learn of the choice. Item 0 is none and item
                                 // 1 is sound 4.
                                 listed = static_cast<int>(::SendDlgItemMessageA(page, IDC_VIDEOOPT_SECOND, CB_GETCOUNT, 0, 0));
                                 ::SendDlgItemMessageA(page, IDC_VIDEOOPT_SECOND, CB_SETCURSEL, 1, 0);
                                 ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_VIDEOOPT_SECOND, CBN_SELCHANGE),
                                                reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_VIDEOOPT_SECOND)));
                                 ApplyNow(sheet);
                                 // Moves to the General page first, so that the Option page is not
                                 // the active one when the view change removes it.
                                 ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                                 Toggle(sheet);
                                 simple = PageClasses(sheet);
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(detail, (std::vector<std::string>{"CVideoDisplayGeneralPPage", "CVideoDisplayViewPPage",
                                                "CVideoDisplayOptionPPage", "CCommonCommentPPage"}));
    EXPECT_EQ(simple, (std::vector<std::string>{"CVideoDisplayGeneralPPage", "CVideoDisplayViewPPage", "CCommonCommentPPage"}));
    EXPECT_EQ(first, "Horn");
    EXPECT_EQ(second, UiTextOf(TXT_UI_NO_USER_GROUP));
    EXPECT_EQ(listed, 3) << "none and the two named sounds";
    // The number 4 is stored, not the list position 1 that was selected.
    EXPECT_EQ(video.m_SecondUserGroup, 4u) << "the chosen sound's number";
    // Comparing the whole vector also proves that the changes were applied exactly once, with
    // update code 169.
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{169});
    EXPECT_EQ(m_boxes.Count(), boxes) << "leaving the detail view asks nothing";

    VideoDisplayRecord several;
    several.m_MultiObjectFlag = 1;
    several.m_CommentFlag = 1;
    bool secondShown = true;
    // Drops the 169 recorded by the first sheet, so the last check sees this run alone.
    m_screenObjects.Clear();
    RunOnFirstPage(several,
                   [&](CPropertySheet& sheet, HWND) {
                       // No Toggle comes before this: for several objects the Option page has to
                       // be there when the sheet opens.
                       ASSERT_TRUE(ShowPageOfClass(sheet, "CVideoDisplayOptionPPage"));
                       secondShown = Shown(sheet.GetActivePage()->GetSafeHwnd(), IDC_VIDEOOPT_SECOND);
                       // The update comes from this Apply; the sheet is then closed with Cancel.
                       ApplyNow(sheet);
                   },
                   IDCANCEL);
    EXPECT_FALSE(secondShown);
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{0});
}

// The sound button opens the library's dialog on the list's sound; the sound chosen there is selected
// in its list and the other list keeps its own; a cancelled dialog changes nothing, and OK stores both.
// Without a sound library every sound control is greyed and the numbers stay.
TEST_F(VideoDisplayPagesTest, TheOptionPagesSoundButtonsChooseInTheSoundLibrary)
{
    VideoDisplayRecord video;
    // The two lists start on different sounds, 4 "Chime" and 5 "Horn", so a choice that lands in
    // the wrong list shows.
    video.m_FirstUserGroup = 4;
    video.m_SecondUserGroup = 5;
    std::string first, second, cancelled;
    // SendMessage returns after the page has handled the click, so the lists can be read straight
    // afterwards.
    const auto press = [](HWND page, int id) {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
    };
    EXPECT_EQ(RunOnFirstPage(video,
                             [&](CPropertySheet& sheet, HWND) {
                                 Toggle(sheet);
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CVideoDisplayOptionPPage"));
                                 HWND page = sheet.GetActivePage()->GetSafeHwnd();
                                 m_pickedSound = 5;
                                 press(page, IDC_VIDEOOPT_FIRST_CHOOSE);
                                 first = SelectedText(page, IDC_VIDEOOPT_FIRST);
                                 second = SelectedText(page, IDC_VIDEOOPT_SECOND);
                                 // From here the library's dialog answers as cancelled, and the
                                 // second list has to stay on "Horn".
                                 m_pickedSound = -1;
                                 press(page, IDC_VIDEOOPT_SECOND_CHOOSE);
                                 cancelled = SelectedText(page, IDC_VIDEOOPT_SECOND);
                             },
                             IDOK),
              IDOK);
    // The second button's preset is there although its dialog was cancelled. Its "Horn" is the
    // second list's own sound 5, not the choice just made in the first.
    EXPECT_EQ(m_presets, (std::vector<std::string>{"163 Chime", "163 Horn"})) << "each dialog opens on its list's sound";
    EXPECT_EQ(first, "Horn") << "the chosen sound";
    EXPECT_EQ(second, "Horn") << "the other list keeps its sound";
    EXPECT_EQ(cancelled, "Horn");
    EXPECT_EQ(video.m_FirstUserGroup, 5u);
    EXPECT_EQ(video.m_SecondUserGroup, 5u);

    // Changed before the next sheet is opened, so its pages meet the missing library from the
    // start.
    m_soundsAvailable = 0;
    bool enabled = true;
    RunOnFirstPage(video,
                   [&](CPropertySheet& sheet, HWND) {
                       // The previous run ended in the detail view, and the next sheet may open in
                       // it again. Toggling without looking first would then take the Option page
                       // away.
                       if (!ShowPageOfClass(sheet, "CVideoDisplayOptionPPage"))
                           Toggle(sheet);
                       ASSERT_TRUE(ShowPageOfClass(sheet, "CVideoDisplayOptionPPage"));
                       HWND page = sheet.GetActivePage()->GetSafeHwnd();
                       for (int id : {IDC_VIDEOOPT_FIRST, IDC_VIDEOOPT_FIRST_CHOOSE, IDC_VIDEOOPT_SECOND,
                                      IDC_VIDEOOPT_SECOND_CHOOSE})
                           enabled = enabled && ::IsWindowEnabled(::GetDlgItem(page, id));
                   },
                   IDOK);
    EXPECT_FALSE(enabled) << "no sound library, no sound controls";
    // OK on the greyed page has to leave the stored numbers alone, not reset them to none.
    EXPECT_EQ(video.m_FirstUserGroup, 5u);
    EXPECT_EQ(video.m_SecondUserGroup, 5u);
}

// The View page edits the part's rectangle, also where the design's off-layer shape is editable (the
// screen file keeps no inner area of the user's: it would not come back); a width below 20 is refused
// with the width's name and the range; an edit left empty when another page is shown keeps the last
// valid value.
TEST_F(VideoDisplayPagesTest, TheViewPageEditsThePartsRectangleInEveryDesign)
{
    bool innerArea = false;
    // The script holds innerArea by reference, so setting it between two sheets changes what the
    // next one is told about its design.
    RecordingWindow designs([&innerArea](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_REP_GET_DESIGN_COLOR_SETS || !innerArea)
            return 0;
        // CMapStringToPtr keeps the bare pointer and does not delete it, so the array has to be on
        // the heap to outlive this call.
        auto* flags = new CByteArray;
        flags->Add(0);
        flags->Add(0);
        flags->Add(0);
        reinterpret_cast<CMapStringToPtr*>(lParam)->SetAt("OFF_CMPLX", flags);
        return 1;
    });
    RegisterSlot(SLOT_REPRESENTATION, designs.Handle());

    VideoDisplayRecord plain;
    // Both corners belong to the rectangle: the width is 109 - 10 + 1 = 100 and the height 69 - 20
    // + 1 = 50.
    plain.m_StartPoint = CPoint(10, 20);
    plain.m_EndPoint = CPoint(109, 69);
    std::string width;
    bool areaEnabled = true;
    EXPECT_EQ(RunOnPage(plain, "CVideoDisplayViewPPage",
                        [&](CPropertySheet&, HWND page) {
                            width = ControlText(page, IDC_VIDEOVIEW_WIDTH);
                            areaEnabled = Enabled(page, IDC_VIDEOVIEW_OFF_COLOUR1);
                            DialogDriver::SetControlText(page, IDC_VIDEOVIEW_X, "30");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(width, "100");
    EXPECT_FALSE(areaEnabled);
    EXPECT_EQ(plain.m_StartPoint, CPoint(30, 20));
    // X moves the part and keeps its width: 30 + 100 - 1 = 129. The vertical edges stay as they
    // were.
    EXPECT_EQ(plain.m_EndPoint, CPoint(129, 69));

    innerArea = true;
    VideoDisplayRecord inner;
    inner.m_StartPoint = CPoint(0, 0);
    inner.m_EndPoint = CPoint(199, 99);
    // The inner area is 40 wide and the rectangle 200, so the width edit's text tells which of the
    // two the page is showing.
    inner.m_AreaLeft = 5;
    inner.m_AreaTop = 6;
    inner.m_AreaWidth = 40;
    inner.m_AreaHeight = 30;
    std::string refusal;
    EXPECT_EQ(RunOnPage(inner, "CVideoDisplayViewPPage",
                        [&](CPropertySheet& sheet, HWND page) {
                            width = ControlText(page, IDC_VIDEOVIEW_WIDTH);
                            // One below the lower limit of 20, to test the edge of the range.
                            DialogDriver::SetControlText(page, IDC_VIDEOVIEW_WIDTH, "19");
                            DialogDriver::PressSheetButton(sheet, IDOK);
                            Pump();
                            // Read at once, while the refusal is the latest message box.
                            refusal = m_boxes.Last().text;
                            DialogDriver::SetControlText(page, IDC_VIDEOVIEW_WIDTH, "60");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(width, "200");
    CString range;
    range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 20, 320);
    // The refusal has two lines: the name of the field, then the range text filled in with 20 and
    // 320.
    EXPECT_EQ(refusal, UiTextOf(TXT_UI_VIEW_WIDTH) + "\n" + std::string(range));
    // The accepted width of 60 moves the right edge to 0 + 60 - 1 = 59.
    EXPECT_EQ(inner.m_EndPoint, CPoint(59, 99)) << "the rectangle is edited, not the inner area";
    EXPECT_EQ(inner.m_AreaLeft, 5u);
    EXPECT_EQ(inner.m_AreaWidth, 40u);

    innerArea = false;
    VideoDisplayRecord left;
    left.m_StartPoint = CPoint(10, 20);
    left.m_EndPoint = CPoint(109, 69);
    uint32_t keptHeight = 0;
    // Neither the valid 10 nor the -1 of a wrongly stored empty edit, so a callback that stopped
    // early cannot be taken for either result.
    int keptX = -5;
    RunOnPage(left, "CVideoDisplayViewPPage",
              [&](CPropertySheet& sheet, HWND page) {
                  DialogDriver::SetControlText(page, IDC_VIDEOVIEW_X, "");
                  DialogDriver::SetControlText(page, IDC_VIDEOVIEW_HEIGHT, "");
                  ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                  // Changing the page is what stores the edits. The record is read while the sheet
                  // is still open, because the run ends with Cancel.
                  keptX = left.m_StartPoint.x;
                  keptHeight = left.m_AreaHeight;
              },
              IDCANCEL);
    EXPECT_EQ(keptX, 10) << "an empty X is not stored as -1";
    // 69 - 20 + 1 = 50, the height of the rectangle before its edit was emptied.
    EXPECT_EQ(keptHeight, 50u);
}

// The list the page never shows holds its four sizes, and the entry list's columns draw in the face
// the font manager names for dialog lists.
TEST_F(VideoDisplayPagesTest, TheHiddenListHoldsItsSizesAndTheEntryListDrawsInTheListFace)
{
    RecordingWindow fonts([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_FONT_GET_LIST_FACE_NAME)
            return 0;
        *reinterpret_cast<CString*>(lParam) = "Grid Face";
        return 1;
    });
    // Registered before the sheet is opened, so the list can already ask for the face while it is
    // being set up.
    RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    VideoDisplayRecord video = WithList({2, 1});
    std::vector<std::string> sizes;
    std::vector<std::string> faces;
    RunOnFirstPage(video,
                   [&](CPropertySheet&, HWND page) {
                       HWND hidden = ::GetDlgItem(page, IDC_VIDEOGEN_HIDDEN_LIST);
                       const int count = static_cast<int>(::SendMessageA(hidden, CB_GETCOUNT, 0, 0));
                       for (int item = 0; item < count; ++item)
                       {
                           // CB_GETLBTEXT takes no buffer length, so each text has to fit into
                           // these 64 characters with its closing zero.
                           char text[64] = {};
                           ::SendMessageA(hidden, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
                           sizes.emplace_back(text);
                       }
                       // FromHandlePermanent gives back only an object already attached to the
                       // window and makes no temporary one, so a list the page has not attached
                       // comes out as null. The cast relies on that object being a CListGridCtrl.
                       auto* grid = static_cast<CListGridCtrl*>(
                           CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_VIDEOGEN_LIST)));
                       ASSERT_NE(grid, nullptr);
                       for (int column = 0; column < 2; ++column)
                       {
                           const GridFontRecord* font = grid->CellFont(column, 1);
                           // A missing font becomes a readable mismatch in the comparison below
                           // instead of a null access.
                           faces.emplace_back(font != nullptr ? static_cast<LPCSTR>(font->faceName) : "(none)");
                       }
                   },
                   IDCANCEL);
    // The order counts as well: a quarter, a half, then the two magnifications. The last three
    // texts are shared with another page's magnify choices.
    EXPECT_EQ(sizes, (std::vector<std::string>{UiTextOf(TXT_UI_VIDEOGEN_SIZE_QUARTER),
                                               UiTextOf(TXT_UI_REGTEXT_MAGNIFY_HALF),
                                               UiTextOf(TXT_UI_REGTEXT_MAGNIFY_1), UiTextOf(TXT_UI_REGTEXT_MAGNIFY_2)}));
    EXPECT_EQ(faces, (std::vector<std::string>{"Grid Face", "Grid Face"})) << "a row takes its column's face";
}
} // namespace VideoDisplayPagesTests
