// A message text in a Windows font of another script, set in the installed program's message text
// browser through the font dialog or imported from a file that names that font: the browser's Unicode
// export writes the text in that script's code page, and so does the export after the project was saved
// and the program started again. A message in a Windows font of its own and one in a panel font keep
// their fonts in the browser's list after a restart.
#include "MessageBrowserDriver.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace MessageCodePageProgramTests
{
// The font dialog's script list, and the script chosen there.
constexpr int kScriptList = 0x474;
constexpr char kGreek[] = "Greek";
// The text as the browser's text box gives it: two bytes that are alpha and beta in the Greek code
// page (and a-acute and a-circumflex in the Western one); the export's UTF-16 of the Greek letters.
constexpr char kText[] = "\xE1\xE2";
const std::string kGreekInTheFile("\xB1\x03\xB2\x03", 4);
const std::string kWesternInTheFile("\xE1\x00\xE2\x00", 4);
// The export's and the import's fifth file type: tab-separated UTF-16.
constexpr int kUnicodeKind = 4;
// An import file as the browser's comma-separated export writes it: below its heading, message 2 in a
// Windows font of the Greek script, its text in that script's code page.
constexpr char kImportFile[] =
    "Message Table,1-Language 1\r\n2,Windows,\"\xE1\xE2\",000,Arial,Greek,16,Regular\r\n";
// The same record in the tab-separated UTF-16 import file, marked, with the Greek letters themselves.
std::string UnicodeImportFile()
{
    const std::wstring text =
        L"Message Table\t1-Language 1\r\n2\tWindows\t\u03B1\u03B2\t000\tArial\tGreek\t16\tRegular\r\n";
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text)
    {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}
} // namespace MessageCodePageProgramTests

class MessageCodePageProgramTest : public MessageBrowserDriver
{
protected:
    // A shown window of the program that holds the control, other than those given.
    static HWND WindowWith(ProgramUnderTest& program, int controlId, const std::vector<HWND>& besides)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr &&
                        std::find(besides.begin(), besides.end(), window) == besides.end())
                        found = window;
                return found != nullptr;
            },
            kDialogLimit);
        return found;
    }

    // The entry of a drop-down list whose face shows the text chosen, with the list's notice; false when
    // no entry shows it.
    static bool ChooseEntry(HWND dialog, int listId, const std::string& text)
    {
        HWND list = GetDlgItem(dialog, listId);
        const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
        for (LRESULT entry = 0; entry < count; ++entry)
        {
            SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
            if (DialogDriver::WindowText(list) == text)
            {
                RemoteControls::Notify(dialog, listId, CBN_SELCHANGE);
                Settle(dialog);
                return true;
            }
        }
        return false;
    }

    // Message 1 given the text in a Windows font of the Greek script: "Windows" chosen in the font
    // list, the font dialog's script set to Greek and confirmed, the text typed and registered.
    void RegisterGreekText(ProgramUnderTest& program, HWND browser)
    {
        using namespace MessageCodePageProgramTests;
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "1"));
        ASSERT_TRUE(ChooseEntry(browser, IDC_TB_FONT, "Windows")) << "the font list's Windows entry";
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(browser, IDC_TB_WINDOWS_FONT)));
        PostMessageA(GetDlgItem(browser, IDC_TB_WINDOWS_FONT), BM_CLICK, 0, 0);
        HWND fonts = WindowWith(program, kScriptList, {browser});
        ASSERT_NE(nullptr, fonts) << "the font dialog";
        ASSERT_TRUE(ChooseEntry(fonts, kScriptList, kGreek)) << "a Greek script for the dialog's font";
        EXPECT_TRUE(DialogDriver::PressButton(fonts, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(fonts); }, kDialogLimit));
        Settle(browser);
        EXPECT_EQ(kGreek, DialogDriver::WindowText(GetDlgItem(browser, IDC_TB_WF_CHARSET)));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_TEXT, kText));
        RemoteControls::Notify(browser, IDC_TB_TEXT, EN_CHANGE);
        Settle(browser);
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(browser, IDC_TB_REGISTER)));
        EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_TB_REGISTER));
        Settle(browser);
    }

    // The file's rows read by the browser's import dialog, the first row chosen, as a click on it
    // chooses it, and merged with OK.
    void Import(ProgramUnderTest& program, HWND browser, const std::string& path, int fileType = -1)
    {
        HWND dialog = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReadIntoImport(program, browser, path, fileType, dialog));
        ASSERT_NO_FATAL_FAILURE(ChooseFirstRow(dialog));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
        Settle(browser);
    }

    // The browser's export to the path as tab-separated UTF-16; the file's bytes.
    std::string Export(ProgramUnderTest& program, HWND browser, const std::string& path)
    {
        return ExportTo(program, browser, path, MessageCodePageProgramTests::kUnicodeKind);
    }

    // The browser closed with its texts kept, the project saved, the program ended and started again
    // with the project: its browser's export.
    std::string ExportAfterARestart(ProgramUnderTest& program, HWND frame, HWND browser,
                                    const TempFolder& folder, const std::string& projectFile)
    {
        SaveAndClose(program, browser);
        EXPECT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
        ExitCleanly(program, frame);
        ProgramUnderTest again;
        HWND reopened = nullptr;
        StartAndOpenFromMenu(again, projectFile, reopened);
        if (reopened == nullptr)
            return {};
        HWND shown = OpenBrowser(again);
        if (shown == nullptr)
        {
            ADD_FAILURE() << "the text browser after the restart";
            return {};
        }
        const std::string exported = Export(again, shown, folder.File("after.txt"));
        PostMessageA(shown, WM_CLOSE, 0, 0);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(shown); }, kDialogLimit);
        ExitCleanly(again, reopened);
        return exported;
    }

    // A new Seva 52 project's browser given the Greek text by the step; its Unicode export holds the
    // text in the Greek code page, and so does the export after a save and a restart.
    void ExpectTheGreekTextExportedBeforeAndAfterARestart(
        const std::function<void(ProgramUnderTest&, HWND, const TempFolder&)>& giveTheText)
    {
        using namespace MessageCodePageProgramTests;
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + ".SVA");
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 52", frame, view));
        HWND browser = OpenBrowser(program);
        ASSERT_NE(nullptr, browser) << "the text browser";
        ASSERT_NO_FATAL_FAILURE(giveTheText(program, browser, folder));
        const std::string before = Export(program, browser, folder.File("before.txt"));
        EXPECT_NE(std::string::npos, before.find(kGreekInTheFile)) << "the text in the Greek code page";
        EXPECT_EQ(std::string::npos, before.find(kWesternInTheFile)) << "the text in the Western code page";
        const std::string after = ExportAfterARestart(program, frame, browser, folder, projectFile);
        EXPECT_NE(std::string::npos, after.find(kGreekInTheFile)) << "after a restart: the Greek code page";
        EXPECT_EQ(std::string::npos, after.find(kWesternInTheFile))
            << "after a restart: the Western code page";
    }
};

TEST_F(MessageCodePageProgramTest, AGreekWindowsFontsTextIsExportedInItsCodePageAfterARestart)
{
    ExpectTheGreekTextExportedBeforeAndAfterARestart(
        [&](ProgramUnderTest& program, HWND browser, const TempFolder&)
        { RegisterGreekText(program, browser); });
}

TEST_F(MessageCodePageProgramTest, AnImportedTextInAGreekWindowsFontIsExportedInItsCodePageAfterARestart)
{
    ExpectTheGreekTextExportedBeforeAndAfterARestart(
        [&](ProgramUnderTest& program, HWND browser, const TempFolder& folder) {
            Import(program, browser, folder.Write("messages.csv", MessageCodePageProgramTests::kImportFile));
        });
}

// The same record in a UTF-16 file, which the text converter turns into the code page of its font's
// script.
TEST_F(MessageCodePageProgramTest,
       AnImportedUnicodeTextInAGreekWindowsFontIsExportedInItsCodePageAfterARestart)
{
    ExpectTheGreekTextExportedBeforeAndAfterARestart(
        [&](ProgramUnderTest& program, HWND browser, const TempFolder& folder)
        {
            Import(program, browser,
                   folder.Write("messages.txt", MessageCodePageProgramTests::UnicodeImportFile()),
                   MessageCodePageProgramTests::kUnicodeKind);
        });
}

// In a new project of each series, message 1 in a Windows font of its own and message 2 in the font
// list's second font, each typed and registered, the browser saved; after a save and a restart the
// browser's list names the same font for each.
TEST_F(MessageCodePageProgramTest, AMessageInAWindowsFontAndOneInAPanelFontKeepTheirFontsAfterARestart)
{
    const SeriesProject models[] = {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const SeriesProject& model : models)
    {
        SCOPED_TRACE(model.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + model.fileEnding);
        const auto fontsListed = [](HWND browser)
        {
            HWND list = GetDlgItem(browser, IDC_TB_MESSAGES);
            std::vector<std::string> fonts;
            for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
                fonts.push_back(RemoteControls::ListViewText(list, row, 0) + " " +
                                RemoteControls::ListViewText(list, row, 1));
            return fonts;
        };
        std::vector<std::string> registered;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model.model, frame, view));
            HWND browser = OpenBrowser(program);
            ASSERT_NE(nullptr, browser) << "the text browser";
            HWND fonts = GetDlgItem(browser, IDC_TB_FONT);
            SendMessageA(fonts, CB_SETCURSEL, 1, 0);
            const std::string second = DialogDriver::WindowText(fonts);
            const std::pair<const char*, std::string> messages[] = {{"1", "Windows"}, {"2", second}};
            for (const auto& [number, font] : messages)
            {
                EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_NUMBER, number));
                ASSERT_TRUE(ChooseEntry(browser, IDC_TB_FONT, font)) << font;
                EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_TEXT, std::string("Text ") + number));
                RemoteControls::Notify(browser, IDC_TB_TEXT, EN_CHANGE);
                Settle(browser);
                EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_TB_REGISTER));
                Settle(browser);
            }
            registered = fontsListed(browser);
            EXPECT_EQ(registered, (std::vector<std::string>{"1 Windows", "2 " + second}));
            SaveAndClose(program, browser);
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        HWND browser = OpenBrowser(program);
        ASSERT_NE(nullptr, browser) << "the text browser after the restart";
        EXPECT_EQ(registered, fontsListed(browser));
        PostMessageA(browser, WM_CLOSE, 0, 0);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(browser); }, kDialogLimit);
        ExitCleanly(program, frame);
    }
}
