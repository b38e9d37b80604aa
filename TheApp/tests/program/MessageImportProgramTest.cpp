// A message text file imported into the installed program's message text browser as a user imports it:
// the file's name typed without its ".csv" in the import's file dialog, OK pressed first with no row
// chosen (the dialog says what it wants and stays), then with the row chosen; the imported message
// shows the colour the file gives it.
#include "MessageBrowserDriver.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace MessageImportProgramTests
{
struct ImportCase
{
    const char* name;
    const char* model;
};
const ImportCase kCases[] = {{"Seva52", "Seva 52"}, {"Lobi21", "Lobi 21"}};
// The browser list's columns of a message's number and colour.
constexpr int kNumberColumn = 0;
constexpr int kColourColumn = 2;
} // namespace MessageImportProgramTests

class MessageImportProgramTest : public MessageBrowserDriver,
                                 public testing::WithParamInterface<MessageImportProgramTests::ImportCase>
{
protected:
    InstalledTexts m_texts;
};

TEST_P(MessageImportProgramTest, AFileNamedWithoutItsExtensionIsImportedWithItsColourOnceARowIsChosen)
{
    using namespace MessageImportProgramTests;
    ASSERT_TRUE(m_texts.IsLoaded());
    TempFolder folder;
    folder.Write("msgs.csv", "Message Table,1-Language 1\r\n5," + m_texts.UiText(TXT_UI_FONT_KIND_2) +
                                 ",\"Pump on\",009\r\n");
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), GetParam().model, frame, view));
    HWND browser = OpenBrowser(program);
    ASSERT_NE(nullptr, browser) << "the text browser";
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadIntoImport(program, browser, folder.File("msgs"), -1, dialog));
    HWND grid = GetDlgItem(dialog, IDC_IMPORT_GRID);

    ASSERT_EQ(0, SendMessageA(grid, LVM_GETSELECTEDCOUNT, 0, 0)) << "no row chosen yet";
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(m_texts.MessageText(TXT_MSG_IMPORT_NO_ROW_CHOSEN), AnswerBoxOver(program, {frame, browser, dialog}, IDOK));
    ASSERT_TRUE(IsWindow(dialog)) << "the import stays open for a choice";

    ASSERT_NO_FATAL_FAILURE(ChooseFirstRow(dialog));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Settle(browser);
    HWND list = GetDlgItem(browser, IDC_TB_MESSAGES);
    int row = -1;
    for (int i = 0; i < RemoteControls::ListViewRows(list); ++i)
        if (RemoteControls::ListViewText(list, i, kNumberColumn) == "5")
            row = i;
    ASSERT_NE(-1, row) << "message 5 imported";
    EXPECT_EQ("9", RemoteControls::ListViewText(list, row, kColourColumn)) << "the file's colour 009";
    PostMessageA(browser, WM_CLOSE, 0, 0);
    ProgramUnderTest::WaitUntil(
        [&]
        {
            if (HWND box = program.FindDialog(); box != nullptr && box != browser)
                MessageBoxAnswerer::AnswerWindow(box, IDNO);
            return !IsWindow(browser);
        },
        kDialogLimit);
    ExitCleanly(program, frame, IDNO);
}

INSTANTIATE_TEST_SUITE_P(Series, MessageImportProgramTest, testing::ValuesIn(MessageImportProgramTests::kCases),
                         [](const testing::TestParamInfo<MessageImportProgramTests::ImportCase>& info)
                         { return std::string(info.param.name); });
