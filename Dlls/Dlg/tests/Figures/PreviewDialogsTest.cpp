// The position and size dialog (code 42) and the paint figure dialog (code 41) of the installed
// "Seva\SevaDlg.dll": their checks against the screen's size with the fall-back to the record, the
// picture and pattern choices, and the preview with and without the user setting that minimises the
// dialog and asks whether to close.
#include "PartSheetPageFixture.h"

#include <cstdio>
#include <cstdlib>

#include "CWinApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Figures/CPositionSizeDlg.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/Values/PatternChoice.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace PreviewDialogsTests
{
// Picture() writes this key into its records, and the project manager's script answers for no
// other key, so a dialog that asked with a wrong owner would get no screen size.
constexpr uint32_t kScreenKey = 0x1234;

// Runs one dialog at a time with recording windows in the slots of the modules it talks to. A test
// scripts their answers, queues an action that works the controls once the dialog is open, and
// afterwards checks the result code, the record, the message boxes and the messages received.
class PreviewDialogsTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The answer is two 32-bit numbers, width before height, written through lParam; 1 means
        // answered and 0 means nothing was written.
        m_projectManager.SetScript([this](UINT message, WPARAM key, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_SCREEN_DIMENSIONS || key != kScreenKey)
                return 0;
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = 320;
            size[1] = 240;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        // The setting is read from the member when the dialog asks, so a test can change
        // m_minimise between two runs without a new script.
        m_core.SetScript([this](UINT message, WPARAM id, LPARAM lParam) -> LRESULT {
            if (message != WM_CORE_GET_VALUE || id != WSV_MINIMIZE_PROPERTIES_ON_PREVIEW)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_minimise;
            return 1;
        });
        RegisterSlot(SLOT_CORE, m_core.Handle());
        RegisterSlot(SLOT_SCREEN_ENTITIES, m_screenObjects.Handle());
        RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        // Refusal boxes are answered with OK without being queued; a test that needs Yes or No
        // queues its answers before it runs the dialog.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Right and bottom are left plus width and top plus height, with no dot taken off: 5, 6, 25,
    // 36 is a picture of 20 x 30 at 5, 6.
    static PictureFigureRecord Picture(int left, int top, int right, int bottom)
    {
        PictureFigureRecord record;
        record.m_OwnerKey = kScreenKey;
        record.m_StartPoint = CPoint(left, top);
        record.m_EndPoint = CPoint(right, bottom);
        record.m_PictureNumber = 3;
        return record;
    }
    // The action is queued first because the create call returns only when the dialog has ended.
    // The action must therefore bring about a close itself, by a posted OK or Cancel or by a
    // button that ends the dialog.
    int Run(int code, void* record, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(code, record);
    }
    // The fields are written in the order of the list, and a dialog that reacts to edits sees each
    // change before the next one is made.
    static void Fill(HWND dialog, std::initializer_list<std::pair<int, const char*>> fields)
    {
        for (const auto& field : fields)
            DialogDriver::SetControlText(dialog, field.first, field.second);
    }
    // The command is sent, not posted, so the handler and its message box are over when this
    // returns and the next line can read the outcome. It carries just the notification: a check
    // box pressed this way does not change its check mark.
    static void Press(HWND dialog, int button) { ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }
    // Builds the expected text from the same string resource as the dialog, with 0 as the lower
    // bound and the given number as the upper one.
    static std::string RangeText(int highest)
    {
        char text[256];
        std::snprintf(text, sizeof(text), MessageTextOf(TXT_MSG_COORDINATE_EMPTY).c_str(), 0, highest);
        return text;
    }

    RecordingWindow m_projectManager;
    RecordingWindow m_core;
    RecordingWindow m_pictures;
    RecordingWindow m_loader;
    // 0 is the setting switched off, the state each test starts in; 1 switches it on.
    int32_t m_minimise = 0;
};

// Left must lie inside the screen and the right and bottom edges may reach its border; a refused
// entry shows message 53 and the fields fall back to the record; an empty field names its range.
TEST_F(PreviewDialogsTest, PositionAndSizeAreCheckedAgainstTheScreen)
{
    struct Case
    {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        bool accepted;
    };
    // The cases sit on the borders of 320 x 240. Left 320 with width 0 ends exactly on the border,
    // so it is the left that is refused, not the right edge. 310 + 10 = 320 and 0 + 240 = 240 are
    // the furthest edges accepted; 239 + 2 = 241 and 300 + 21 = 321 are one too far.
    const Case cases[] = {
        {"320", "0", "0", "10", false}, {"310", "0", "10", "240", true}, {"-1", "0", "10", "10", false},
        {"0", "239", "10", "2", false}, {"300", "0", "21", "10", false},
    };
    for (const Case& c : cases)
    {
        // The box count runs on through all the cases, so each one is compared with the count at
        // its own start.
        const size_t before = m_boxes.Count();
        PictureFigureRecord record = Picture(5, 6, 25, 36);
        std::string leftAfterRefusal;
        const int result = Run(DLG_POSITION_SIZE, &record, [&](HWND dialog) {
            Fill(dialog, {{IDC_POSSIZE_LEFT, c.left}, {IDC_POSSIZE_TOP, c.top}, {IDC_POSSIZE_WIDTH, c.width},
                          {IDC_POSSIZE_HEIGHT, c.height}});
            Press(dialog, IDOK);
            // After a refusal the dialog is still open and its field can be read. After an
            // accepted OK this text is not used, and the Cancel posted next no longer changes the
            // result.
            leftAfterRefusal = ControlText(dialog, IDC_POSSIZE_LEFT);
            ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        const std::string what = std::string(c.left) + "," + c.top + "," + c.width + "," + c.height;
        if (c.accepted)
        {
            EXPECT_EQ(result, IDOK) << what;
            EXPECT_EQ(record.m_StartPoint, CPoint(std::atoi(c.left), std::atoi(c.top))) << what;
            // The end point is the plain sum: 310, 0 with 10 x 240 ends at 320, 240.
            EXPECT_EQ(record.m_EndPoint, CPoint(std::atoi(c.left) + std::atoi(c.width), std::atoi(c.top) + std::atoi(c.height)));
            EXPECT_EQ(m_boxes.Count(), before) << what;
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << what;
            // This must stop the test when no box came, because the next line reads the last box.
            ASSERT_EQ(m_boxes.Count(), before + 1) << what;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_POSITION_OUT_OF_SCREEN)) << what;
            // 5 is the record's left, so the refused entry has been replaced in the field.
            EXPECT_EQ(leftAfterRefusal, "5") << what;
            EXPECT_EQ(record.m_EndPoint, CPoint(25, 36)) << what;
        }
    }

    PictureFigureRecord record = Picture(5, 6, 25, 36);
    std::vector<std::string> ranges;
    Run(DLG_POSITION_SIZE, &record, [&](HWND dialog) {
        for (int field : {IDC_POSSIZE_LEFT, IDC_POSSIZE_TOP, IDC_POSSIZE_WIDTH, IDC_POSSIZE_HEIGHT})
        {
            // One field at a time is emptied and then given its text back, so the next OK stops at
            // the next field and not at this one again.
            std::string kept = ControlText(dialog, field);
            Fill(dialog, {{field, ""}});
            Press(dialog, IDOK);
            ranges.push_back(m_boxes.Last().text);
            Fill(dialog, {{field, kept.c_str()}});
        }
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The texts come in the order of the fields: width bound, height bound, then both again. The
    // left's text names 320 as its upper end, although the position check refuses 320 as a left.
    EXPECT_EQ(ranges, (std::vector<std::string>{RangeText(320), RangeText(240), RangeText(320), RangeText(240)}));
}

// A chosen picture brings its size; one whose size cannot be read keeps the fields but is kept; the
// flag box sets the picture flag.
TEST_F(PreviewDialogsTest, AChosenPictureBringsItsSize)
{
    // The script holds this by reference, so the loop below switches the size answer on and off
    // without setting a new script.
    bool sizeKnown = true;
    m_pictures.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_PIC_CHOOSE && wParam == 32)
        {
            reinterpret_cast<PictureChoice*>(lParam)->m_PictureNumber = 9;
            return 1;
        }
        // The size is given for picture 9 alone, the number the chooser has just returned, so the
        // dialog must ask about the new picture and not about the record's picture 3.
        if (message == WM_PIC_GET_SIZE && wParam == 9 && sizeKnown)
        {
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = 40;
            size[1] = 30;
            return 1;
        }
        return 0;
    });
    for (bool known : {true, false})
    {
        sizeKnown = known;
        PictureFigureRecord record = Picture(5, 6, 25, 36);
        EXPECT_EQ(Run(DLG_POSITION_SIZE, &record,
                      [&](HWND dialog) {
                          Press(dialog, IDC_POSSIZE_PICTURE);
                          // The box has to change its check mark here, which the bare notification
                          // of Press would not do.
                          Click(dialog, IDC_POSSIZE_PICTURE_FLAG);
                          ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                      }),
                  IDOK);
        EXPECT_EQ(record.m_PictureNumber, 9);
        EXPECT_EQ(record.m_SecondPictureWord, 1);
        // With a size the end is 5 + 40 = 45 and 6 + 30 = 36; without one it stays 25, 36. The new
        // height equals the old 30, so the x value is what tells the two cases apart.
        EXPECT_EQ(record.m_EndPoint, known ? CPoint(45, 36) : CPoint(25, 36));
    }
}

// A change of any of the four fields runs the data exchange: the picture flag takes the check box's
// state even when the box was set without a click.
TEST_F(PreviewDialogsTest, AChangedFieldTakesTheControlsValues)
{
    const int fields[] = {IDC_POSSIZE_LEFT, IDC_POSSIZE_TOP, IDC_POSSIZE_WIDTH, IDC_POSSIZE_HEIGHT};
    for (int field : fields)
    {
        PictureFigureRecord record = Picture(5, 6, 25, 36);
        // -1 is neither state of the flag, so a value that was never read fails the checks below.
        int32_t before = -1, checked = -1, unchecked = -1;
        Run(DLG_POSITION_SIZE, &record, [&](HWND dialog) {
            // The permanent map gives the dialog's own object, or null when the handle has none;
            // the cast relies on code 42 creating this class.
            auto* position = static_cast<CPositionSizeDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(position, nullptr);
            before = position->PictureFlag();
            ::SendDlgItemMessageA(dialog, IDC_POSSIZE_PICTURE_FLAG, BM_SETCHECK, BST_CHECKED, 0);
            // BM_SETCHECK sends the dialog no click notification, so the flag can follow the box
            // only through this edit's change.
            Fill(dialog, {{field, "7"}});
            checked = position->PictureFlag();
            ::SendDlgItemMessageA(dialog, IDC_POSSIZE_PICTURE_FLAG, BM_SETCHECK, BST_UNCHECKED, 0);
            // The second edit, with the box cleared, shows that the flag is copied both ways and
            // not merely set once.
            Fill(dialog, {{field, "8"}});
            unchecked = position->PictureFlag();
            ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(before, 0) << "field " << field;
        EXPECT_EQ(checked, 1) << "field " << field;
        EXPECT_EQ(unchecked, 0) << "field " << field;
    }
}

// Without the user setting the preview applies the record and the dialog stays as it is; with it the
// dialog asks under the preview title, a No keeps it open and a Yes closes it with OK.
TEST_F(PreviewDialogsTest, PreviewAppliesAndAsksOnlyWithTheSetting)
{
    PictureFigureRecord record = Picture(5, 6, 25, 36);
    // Starts as true so that the check below fails if the action never reached the line that reads
    // it.
    bool iconic = true;
    EXPECT_EQ(Run(DLG_POSITION_SIZE, &record,
                  [&](HWND dialog) {
                      Fill(dialog, {{IDC_POSSIZE_LEFT, "7"}});
                      Press(dialog, IDC_SMALLDLG_PREVIEW);
                      iconic = ::IsIconic(dialog) != 0;
                      ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_FALSE(iconic);
    EXPECT_EQ(m_boxes.Count(), 0u);
    ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    // The message carries the address of the caller's own record, so whoever receives it reads the
    // values the dialog has just written there.
    EXPECT_EQ(m_screenObjects.Received().back().lParam, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.m_StartPoint, CPoint(7, 6)) << "a preview writes the record even when cancelled";

    m_minimise = 1;
    // The answers are used in order: No for the first preview, Yes for the second.
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    bool openAfterNo = false, shownAfterNo = false;
    // No closing command is posted here; the Yes to the second question is what ends the dialog,
    // and the run would not return without it.
    EXPECT_EQ(Run(DLG_POSITION_SIZE, &record,
                  [&](HWND dialog) {
                      Press(dialog, IDC_SMALLDLG_PREVIEW);
                      openAfterNo = ::IsWindow(dialog) != 0;
                      shownAfterNo = ::IsIconic(dialog) == 0;
                      Fill(dialog, {{IDC_POSSIZE_TOP, "8"}});
                      Press(dialog, IDC_SMALLDLG_PREVIEW);
                  }),
              IDOK);
    EXPECT_TRUE(openAfterNo);
    EXPECT_TRUE(shownAfterNo);
    ASSERT_EQ(m_boxes.Count(), 2u);
    const auto question = m_boxes.Last();
    EXPECT_EQ(question.text, MessageTextOf(TXT_MSG_CLOSE_AFTER_PREVIEW));
    EXPECT_EQ(question.caption, UiTextOf(TXT_UI_PREVIEW_TITLE));
    // The mask compares these four flags and lets the box carry others as well.
    EXPECT_EQ(question.type & (MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND),
              static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND));
    // The 7 was written by the preview of the first run, as both runs share the record; the 8
    // comes from this one.
    EXPECT_EQ(record.m_StartPoint, CPoint(7, 8));
}

// The seed point lies within the size the main window answers (320 x 240 when it answers nothing);
// a point outside shows message 78 and the record's point comes back; an empty field names its range.
TEST_F(PreviewDialogsTest, ThePaintPointIsCheckedAgainstTheMainWindowsScreenSize)
{
    CWinApp app("PaintTest");
    if (AfxGetApp() != &app)
        GTEST_SKIP() << "another application object holds the process";
    // 100 x 50 differs from the 320 x 240 of the project manager's script, so the limits below
    // show which window the dialog asked.
    RecordingWindow mainWindow([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_MAIN_GET_SCREEN_SIZE)
            return 0;
        auto* size = reinterpret_cast<int32_t*>(lParam);
        size[0] = 100;
        size[1] = 50;
        return 1;
    });
    CWnd main;
    // The wrapper borrows a window that mainWindow owns, so it has to be detached again before it
    // goes out of scope: a CWnd destroys the window still attached to it.
    main.Attach(mainWindow.Handle());
    app.m_pMainWnd = &main;

    ColouredFigureRecord figure;
    figure.m_StartPoint = CPoint(4, 5);
    std::vector<std::string> texts;
    std::string xAfterRefusal;
    EXPECT_EQ(Run(DLG_PAINT_FIGURE, &figure,
                  [&](HWND dialog) {
                      Fill(dialog, {{IDC_PAINT_X, ""}});
                      Press(dialog, IDOK);
                      texts.push_back(m_boxes.Last().text);
                      // X gets a valid value first, otherwise the check would stop at X again and
                      // never reach the empty Y.
                      Fill(dialog, {{IDC_PAINT_X, "1"}, {IDC_PAINT_Y, ""}});
                      Press(dialog, IDOK);
                      texts.push_back(m_boxes.Last().text);
                      // Columns run from 0 to 99, so 100 is the first one outside while Y is
                      // valid.
                      Fill(dialog, {{IDC_PAINT_X, "100"}, {IDC_PAINT_Y, "1"}});
                      Press(dialog, IDOK);
                      texts.push_back(m_boxes.Last().text);
                      xAfterRefusal = ControlText(dialog, IDC_PAINT_X);
                      Fill(dialog, {{IDC_PAINT_X, "99"}, {IDC_PAINT_Y, "49"}});
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(texts, (std::vector<std::string>{RangeText(100), RangeText(50), MessageTextOf(TXT_MSG_POINT_OUT_OF_SCREEN)}));
    EXPECT_EQ(xAfterRefusal, "4");
    EXPECT_EQ(figure.m_StartPoint, CPoint(99, 49));
    // OK was tried four times but the size was asked for once, so one answer serves the dialog for
    // as long as it is open.
    EXPECT_EQ(mainWindow.Count(WM_CORE_MAIN_GET_SCREEN_SIZE), 1);

    // The application lets go of the wrapper before the handle is detached; from here on the
    // dialog finds no main window and uses the default size, whose last point is 319, 239.
    app.m_pMainWnd = nullptr;
    main.Detach();
    ColouredFigureRecord unanswered;
    EXPECT_EQ(Run(DLG_PAINT_FIGURE, &unanswered,
                  [&](HWND dialog) {
                      Fill(dialog, {{IDC_PAINT_X, "319"}, {IDC_PAINT_Y, "239"}});
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(unanswered.m_StartPoint, CPoint(319, 239));
}

// Every older library's paint-fill dialog (code 41) holds the point to the default 320 x 240 panel
// without a main window: 320 is refused with message 78 and the record's point shown again, 319, 239
// is taken.
TEST_F(PreviewDialogsTest, EveryOlderLibrarysPaintFillKeepsThePointOnTheDefaultPanel)
{
    for (const char* library : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll", "Cimo\\CimoDlg.dll",
                                "Tavo\\TavoDlg.dll"})
    {
        // The library is chosen before Run, so that the dialog opened below is the one of this
        // series.
        UseSeriesLibrary(library);
        ColouredFigureRecord figure;
        figure.m_StartPoint = CPoint(4, 5);
        std::string refusal, xAfterRefusal;
        EXPECT_EQ(Run(DLG_PAINT_FIGURE, &figure,
                      [&](HWND dialog) {
                          Fill(dialog, {{IDC_PAINT_X, "320"}, {IDC_PAINT_Y, "1"}});
                          Press(dialog, IDOK);
                          // The box is read straight after the refused OK; the later values 319
                          // and 239 are accepted and end the dialog.
                          refusal = m_boxes.Last().text;
                          xAfterRefusal = ControlText(dialog, IDC_PAINT_X);
                          Fill(dialog, {{IDC_PAINT_X, "319"}, {IDC_PAINT_Y, "239"}});
                          ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                      }),
                  IDOK)
            << library;
        EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_POINT_OUT_OF_SCREEN)) << library;
        EXPECT_EQ(xAfterRefusal, "4") << library;
        EXPECT_EQ(figure.m_StartPoint, CPoint(319, 239)) << library;
    }
}

// The pattern chooser's choice is taken only when it chose, a swatch's colour when the chooser gives
// one; the preview writes and applies the figure.
TEST_F(PreviewDialogsTest, ThePaintPatternIsTakenOnlyWhenChosenAndPreviewApplies)
{
    // Held by reference in the script: the first run's pattern chooser is cancelled, the second
    // one's chooses.
    bool choose = false;
    m_loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message == WM_DLGLOADER_RUN_DIALOG && code == 63) // the colour chooser of the swatches
        {
            reinterpret_cast<StyledTextItemRecord*>(lParam)->m_TextItem.m_ColourValue = 0x00FF00;
            return IDOK;
        }
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_PATTERN_CHOOSER)
            return 0;
        auto* choice = reinterpret_cast<PatternChoice*>(lParam);
        // On a cancel the choice is left untouched, so the dialog has neither a flag nor a number
        // to take over.
        if (!choose)
            return IDCANCEL;
        choice->m_ChosenFlag = 1;
        choice->m_PatternNumber = 6;
        return IDOK;
    });
    ColouredFigureRecord figure;
    figure.m_FillPattern = 2;
    figure.m_LineColour = 0x123456;
    // The preview writes the figure before the Cancel, so a pattern still at 2 means that the
    // cancelled chooser changed nothing, not that the record was never written.
    EXPECT_EQ(Run(DLG_PAINT_FIGURE, &figure,
                  [&](HWND dialog) {
                      Press(dialog, IDC_PAINT_PATTERN);
                      Press(dialog, IDC_SMALLDLG_PREVIEW);
                      ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(figure.m_FillPattern, 2);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    choose = true;
    EXPECT_EQ(Run(DLG_PAINT_FIGURE, &figure,
                  [&](HWND dialog) {
                      Press(dialog, IDC_PAINT_PATTERN);
                      Press(dialog, IDC_PAINT_SECOND_COLOUR);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(figure.m_FillPattern, 6);
    // The line colour keeps its first value through the preview and the OK, so the second swatch
    // changes its own colour alone.
    EXPECT_EQ(figure.m_LineColour, 0x123456u);
    EXPECT_EQ(figure.m_SecondColour, 0x00FF00u) << "the second swatch's choice";
}
} // namespace PreviewDialogsTests
