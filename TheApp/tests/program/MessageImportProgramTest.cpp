// A message text file imported into the installed program's message text browser as a user imports it:
// the file's name typed without its ".csv" in the import's file dialog, OK pressed first with no row
// chosen (the dialog says what it wants and stays), then with the rows chosen; the browser's export
// then names again every colour the file gave.
#include "MessageBrowserDriver.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

#include <string>
#include <vector>

namespace MessageImportProgramTests
{
struct ImportCase
{
    const char* name;
    const char* model;
};
const ImportCase kCases[] = {{"Seva52", "Seva 52"}, {"Lobi21", "Lobi 21"}};
// The browser list's column of a message's number.
constexpr int kNumberColumn = 0;
// The save dialog's first file type: comma-separated ".csv".
constexpr int kCommaCsv = 0;
} // namespace MessageImportProgramTests

class MessageImportProgramTest : public MessageBrowserDriver,
                                 public testing::WithParamInterface<MessageImportProgramTests::ImportCase>
{
protected:
    InstalledTexts m_texts;
};

TEST_P(MessageImportProgramTest, AFileNamedWithoutItsExtensionIsImportedAndExportedAgainWithEveryColour)
{
    using namespace MessageImportProgramTests;
    ASSERT_TRUE(m_texts.IsLoaded());
    TempFolder folder;
    const std::string font = m_texts.UiText(TXT_UI_FONT_KIND_2);
    const std::vector<std::string> lines = {"5," + font + ",Pump on,009", "6," + font + ",Pump off,200",
                                            "7," + font + ",Valve open,015"};
    std::string file = "Message Table,1-Language 1\r\n";
    for (const std::string& line : lines)
        file += line + "\r\n";
    folder.Write("msgs.csv", file);
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), GetParam().model, frame, view));
    HWND browser = OpenBrowser(program);
    ASSERT_NE(nullptr, browser) << "the text browser";
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadIntoImport(program, browser, folder.File("msgs"), -1, dialog, 3));
    HWND grid = GetDlgItem(dialog, IDC_IMPORT_GRID);

    ASSERT_EQ(0, SendMessageA(grid, LVM_GETSELECTEDCOUNT, 0, 0)) << "no row chosen yet";
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(m_texts.MessageText(TXT_MSG_IMPORT_NO_ROW_CHOSEN), AnswerBoxOver(program, {frame, browser, dialog}, IDOK));
    ASSERT_TRUE(IsWindow(dialog)) << "the import stays open for a choice";

    ASSERT_NO_FATAL_FAILURE(ChooseAllRows(dialog));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Settle(browser);
    HWND list = GetDlgItem(browser, IDC_TB_MESSAGES);
    std::vector<std::string> numbers;
    for (int i = 0; i < RemoteControls::ListViewRows(list); ++i)
        numbers.push_back(RemoteControls::ListViewText(list, i, kNumberColumn));
    EXPECT_EQ((std::vector<std::string>{"5", "6", "7"}), numbers) << "the three messages imported";
    const std::string exported = ExportTo(program, browser, folder.File("again.csv"), kCommaCsv);
    for (const std::string& line : lines)
        EXPECT_NE(std::string::npos, exported.find("\r\n" + line + "\r\n")) << line << " in\n" << exported;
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
