// Text input through the installed text-conversion program: the exchange files, the command line,
// the worker that starts "PLUGINS\Codexa.exe" (unattended) and the one receiver of its answer.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Frame/CBaseDlg.h"
#include "TextInput/CConverterAnswers.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "DialogDriver.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
LOGFONTA SampleFont()
{
    LOGFONTA font = {};
    font.lfHeight = -17;
    font.lfWidth = 3;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfPitchAndFamily = 0x31;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

COPYDATASTRUCT Answer(ULONG_PTR kind, const void* bytes, DWORD size)
{
    return COPYDATASTRUCT{kind, size, const_cast<void*>(bytes)};
}

// Pumps this thread's messages until the receiver's launch for the window has ended.
bool WaitForLaunchEnd(HWND window)
{
    const DWORD start = ::GetTickCount();
    while (CTextInputReceiver::IsRunning(window))
    {
        if (::GetTickCount() - start > 60000)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
    }
    return true;
}
} // namespace

// The program path is quoted as the files are: a folder with blanks cannot name another program.
TEST(TextInputTest, TheCommandLineNamesTheProgramTheWindowTheSwitchAndBothFiles)
{
    EXPECT_STREQ(CTextInputReceiver::CommandLine("C:\\My VQ\\", reinterpret_cast<HWND>(0x1234), 0, "D:\\My Project\\"),
                 "\"C:\\My VQ\\PLUGINS\\Codexa.exe\" -WINHANDLE:4660 -ISWINFONT:0 -FILEPATH:\"D:\\My Project\\CodexaInfo.txt\" "
                 "-MSGFILE:\"D:\\My Project\\MBCS.txt\"");
    EXPECT_STREQ(CTextInputReceiver::CommandLine("C:\\VQ\\", reinterpret_cast<HWND>(static_cast<LONG_PTR>(-2)), 1, ""),
                 "\"C:\\VQ\\PLUGINS\\Codexa.exe\" -WINHANDLE:-2 -ISWINFONT:1 -FILEPATH:\"CodexaInfo.txt\" "
                 "-MSGFILE:\"MBCS.txt\"");
    EXPECT_STREQ(CTextInputReceiver::CommandLine("C:\\VQ\\", reinterpret_cast<HWND>(7), 0, "D:\\Project"),
                 "\"C:\\VQ\\PLUGINS\\Codexa.exe\" -WINHANDLE:7 -ISWINFONT:0 -FILEPATH:\"D:\\Project\\CodexaInfo.txt\" "
                 "-MSGFILE:\"D:\\Project\\MBCS.txt\"")
        << "a project folder without a closing backslash is joined with one";
}

// The font file is the packed 60-byte LOGFONTA; the text file the text's bytes, no terminator, at
// most 3750 of them, cut at a whole character.
TEST(TextInputTest, TheExchangeFilesHoldTheFontAndTheTextBytes)
{
    TempFolder folder;
    const LOGFONTA font = SampleFont();
    const struct
    {
        std::string text;
        size_t written;
    } cases[] = {{"", 0}, {"ABC\r\nd", 6}, {std::string(3750, 'x'), 3750}, {std::string(3751, 'y'), 3750},
                 {std::string(5000, 'z'), 3750}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(CTextInputReceiver::WriteExchangeFiles(folder.Path().c_str(), c.text.c_str(), font));
        const std::string fontBytes = TempFolder::Read(folder.File("CodexaInfo.txt"));
        ASSERT_EQ(fontBytes.size(), 60u);
        EXPECT_EQ(0, std::memcmp(fontBytes.data(), &font, 60));
        EXPECT_EQ(static_cast<unsigned char>(fontBytes[0]), 0xEFu) << "height -17, little-endian";
        EXPECT_EQ(fontBytes.substr(28, 5), "Arial");
        EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), c.text.substr(0, c.written));
    }
    EXPECT_FALSE(CTextInputReceiver::WriteExchangeFiles((folder.Path() + "missing\\").c_str(), "a", font));
    // The project folder answered without its closing backslash: the files still go inside it.
    std::string bare = folder.Path();
    bare.pop_back();
    ASSERT_TRUE(CTextInputReceiver::WriteExchangeFiles(bare.c_str(), "inside", font));
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "inside");
}

TEST(TextInputTest, ATextIsCutBeforeADoubleByteCharacterThatWouldNotFit)
{
    const UINT japanese = 932;
    const struct
    {
        std::string bytes;
        size_t limit;
        std::string kept;
    } cases[] = {
        {"ab\x82\xa0" "cd", 3, "ab"},           // the lead byte would lose its trail byte
        {"ab\x82\xa0" "cd", 4, "ab\x82\xa0"},
        {"ab\x82", 10, "ab"},                   // a lead byte at the very end
        {std::string("a\0b", 3), 10, "a"},     // the text ends at its first zero
        {"\x82\xa0\x82\xa1", 4, "\x82\xa0\x82\xa1"},
    };
    for (const auto& c : cases)
    {
        const CString kept = CTextInputReceiver::CutAtWholeCharacter(c.bytes.data(), c.bytes.size(), c.limit, japanese);
        EXPECT_EQ(std::string(kept), c.kept) << "limit " << c.limit;
    }
}

// An answer counts only as kind 1, while a launch for the window that receives it runs; it is read to
// no more than the bytes sent and kept to 3750 bytes.
TEST(TextInputTest, TheReceiverTakesOnlyAnAnswerToARunningLaunchAndNoMoreThanWasSent)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));
    RecordingWindow page;
    RecordingWindow other;
    // The program is missing here: the launch runs until the worker finds it cannot start it.
    CTextInputReceiver::SetProgramFolder((folder.Path() + "nowhere\\").c_str());

    CString text = "kept";
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    COPYDATASTRUCT answer = Answer(1, unterminated, 2);
    EXPECT_FALSE(CTextInputReceiver::Take(page.Handle(), &answer, text)) << "no launch runs";
    EXPECT_STREQ(text, "kept");

    ASSERT_NE(CTextInputReceiver::Start(page.Handle(), 0, "text", SampleFont()), nullptr);
    // While it runs (the worker waits for the project folder from this thread) the answer is taken.
    EXPECT_TRUE(CTextInputReceiver::IsRunning(page.Handle()));
    EXPECT_FALSE(CTextInputReceiver::IsRunning(other.Handle()));
    EXPECT_TRUE(CTextInputReceiver::Take(page.Handle(), &answer, text));
    EXPECT_STREQ(text, "ab") << "two bytes sent, no terminator among them";
    COPYDATASTRUCT wrongKind = Answer(2, "xy", 3);
    EXPECT_FALSE(CTextInputReceiver::Take(page.Handle(), &wrongKind, text));
    EXPECT_FALSE(CTextInputReceiver::Take(other.Handle(), &answer, text)) << "another window's answer";
    const std::string longText(4000, 'q');
    COPYDATASTRUCT tooLong = Answer(1, longText.c_str(), static_cast<DWORD>(longText.size() + 1));
    EXPECT_TRUE(CTextInputReceiver::Take(page.Handle(), &tooLong, text));
    EXPECT_EQ(text.GetLength(), 3750);
    EXPECT_FALSE(CTextInputReceiver::Take(page.Handle(), nullptr, text));

    ASSERT_TRUE(WaitForLaunchEnd(page.Handle()));
    CTextInputReceiver::SetProgramFolder("");
    EXPECT_EQ(project.Count(WM_PM_GET_PROJECT_FOLDER), 1);
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "text") << "written though the program is missing";
    EXPECT_FALSE(CTextInputReceiver::Take(page.Handle(), &answer, text)) << "the launch has ended";
}

// The installed program, unattended: it is started with the switches, reads both files and answers
// the named window, whose receiver takes the answer. The owner's text may change (or the owner go)
// once the launch started: the worker works on its own copy.
TEST(TextInputTest, TheInstalledProgramAnswersTheWindowItWasGiven)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));

    const std::string answerFile = folder.Write("Answer.txt", "edited text");
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", answerFile.c_str()));
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    std::string taken;
    RecordingWindow page;
    page.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        CString text;
        if (message == WM_COPYDATA && CTextInputReceiver::Take(page.Handle(), reinterpret_cast<COPYDATASTRUCT*>(lParam), text))
        {
            taken = text;
            return TRUE;
        }
        return FALSE;
    });
    page.RecordAlso({WM_COPYDATA});

    CString ownerText = "original";
    LOGFONTA ownerFont = SampleFont();
    ASSERT_NE(CTextInputReceiver::Start(page.Handle(), 1, ownerText, ownerFont), nullptr);
    ownerText = "changed after the start";
    ownerFont.lfHeight = 99;
    ASSERT_TRUE(WaitForLaunchEnd(page.Handle()));
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);

    EXPECT_EQ(taken, "edited text");
    EXPECT_EQ(page.Count(WM_COPYDATA), 1);
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "original");
    char window[32];
    std::snprintf(window, sizeof window, "%ld", static_cast<long>(reinterpret_cast<LONG_PTR>(page.Handle())));
    EXPECT_EQ(TempFolder::Read(folder.File("CodexaSeen.txt")),
              std::string("WINHANDLE:") + window + "\r\nISWINFONT:1\r\nFACE:Arial\r\nHEIGHT:-17\r\nCHARSET:128\r\n"
                                                   "TEXTBYTES:8\r\n");
    CTextInputReceiver::SetProgramFolder("");
}

// A dialog owner passes its own window, the switch 0 and its exchange text and font.
TEST(TextInputTest, ADialogLaunchesWithItsOwnWindowAndTheSwitchZero)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", folder.File("NoAnswerFile.txt").c_str()));
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    RecordingWindow window;
    std::string taken;
    window.RecordAlso({WM_COPYDATA});
    window.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        CString text;
        if (message == WM_COPYDATA && CTextInputReceiver::Take(window.Handle(), reinterpret_cast<COPYDATASTRUCT*>(lParam), text))
            taken = text;
        return TRUE;
    });
    {
        CBaseDlg dialog(0);
        ASSERT_TRUE(dialog.Attach(window.Handle()));
        dialog.m_ExchangeText = "label";
        dialog.m_ExchangeFont = SampleFont();
        ASSERT_NE(StartCodexaInput(dialog), nullptr);
        dialog.Detach();
    }
    ASSERT_TRUE(WaitForLaunchEnd(window.Handle()));
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    CTextInputReceiver::SetProgramFolder("");
    EXPECT_EQ(taken, "label") << "without an answer file the text comes back unchanged";
    const std::string seen = TempFolder::Read(folder.File("CodexaSeen.txt"));
    EXPECT_NE(seen.find("\r\nISWINFONT:0\r\n"), std::string::npos) << seen;
}

// The program as a user meets it: a window with the text in an edit; OK answers the edited text,
// closing the window answers nothing. A font file of the wrong size is refused before any window.
TEST(TextInputTest, TheProgramsWindowAnswersOnOkOnly)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    RecordingWindow page;
    std::vector<std::string> taken;
    page.RecordAlso({WM_COPYDATA});
    page.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        CString text;
        if (message == WM_COPYDATA && CTextInputReceiver::Take(page.Handle(), reinterpret_cast<COPYDATASTRUCT*>(lParam), text))
            taken.push_back(std::string(text));
        return TRUE;
    });
    // Waits, pumping, for the program's window to show the text, then fills its edit and presses the
    // button as a user would.
    const auto answerInWindow = [&](const char* text, int button) {
        HWND window = nullptr;
        HWND edit = nullptr;
        const DWORD start = ::GetTickCount();
        while ((edit == nullptr || DialogDriver::WindowText(edit) != "start") && ::GetTickCount() - start < 30000)
        {
            MSG message;
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&message);
            window = ::FindWindowA("CodexaTextInput", nullptr);
            edit = window != nullptr ? ::GetDlgItem(window, 100) : nullptr;
            ::Sleep(20);
        }
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(DialogDriver::WindowText(edit), "start");
        EXPECT_TRUE(DialogDriver::SetControlText(window, 100, text));
        EXPECT_TRUE(DialogDriver::PressButton(window, button));
    };

    ASSERT_NE(CTextInputReceiver::Start(page.Handle(), 0, "start", SampleFont()), nullptr);
    answerInWindow("typed by the user", IDOK);
    ASSERT_TRUE(WaitForLaunchEnd(page.Handle()));
    ASSERT_NE(CTextInputReceiver::Start(page.Handle(), 0, "start", SampleFont()), nullptr);
    answerInWindow("thrown away", IDCANCEL);
    ASSERT_TRUE(WaitForLaunchEnd(page.Handle()));
    EXPECT_EQ(taken, std::vector<std::string>{"typed by the user"});

    // A damaged font file: the program answers nothing and ends with its own code.
    folder.Write("CodexaInfo.txt", std::string(59, 'f'));
    folder.Write("MBCS.txt", "text");
    CString line = CTextInputReceiver::CommandLine(InstallationFolder().c_str(), page.Handle(), 0, folder.Path().c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    ASSERT_TRUE(::CreateProcessA(nullptr, line.GetBuffer(line.GetLength()), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &started));
    line.ReleaseBuffer();
    ::WaitForSingleObject(started.hProcess, 30000);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(started.hProcess, &exitCode);
    ::CloseHandle(started.hProcess);
    ::CloseHandle(started.hThread);
    EXPECT_EQ(exitCode, 4u) << "the font file is refused";
    EXPECT_EQ(page.Count(WM_COPYDATA), 1);
    CTextInputReceiver::SetProgramFolder("");
}

// All launches share the two files of the project folder: while one runs, a second start (for any
// window) is refused, and the window of the launch is told when its program has ended.
TEST(TextInputTest, OneLaunchRunsAtATimeAndItsWindowIsToldWhenItEnds)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));
    CTextInputReceiver::SetProgramFolder((folder.Path() + "nowhere\\").c_str());
    RecordingWindow first;
    RecordingWindow second;
    first.RecordAlso({CTextInputReceiver::WM_LAUNCH_ENDED});
    ASSERT_NE(CTextInputReceiver::Start(first.Handle(), 0, "first", SampleFont()), nullptr);
    EXPECT_TRUE(CTextInputReceiver::IsAnyRunning());
    EXPECT_EQ(CTextInputReceiver::Start(second.Handle(), 0, "second", SampleFont()), nullptr);
    EXPECT_EQ(CTextInputReceiver::Start(first.Handle(), 0, "again", SampleFont()), nullptr);
    ASSERT_TRUE(WaitForLaunchEnd(first.Handle()));
    const DWORD start = ::GetTickCount();
    while (first.Count(CTextInputReceiver::WM_LAUNCH_ENDED) == 0 && ::GetTickCount() - start < 5000)
    {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        ::Sleep(10);
    }
    EXPECT_EQ(first.Count(CTextInputReceiver::WM_LAUNCH_ENDED), 1);
    EXPECT_FALSE(CTextInputReceiver::IsAnyRunning());
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "first") << "the refused starts wrote nothing";
    ASSERT_NE(CTextInputReceiver::Start(second.Handle(), 0, "second", SampleFont()), nullptr) << "free again";
    ASSERT_TRUE(WaitForLaunchEnd(second.Handle()));
    CTextInputReceiver::SetProgramFolder("");
}

// A dialog keeps the blocks of kinds 2 and 3 whole (the last of each) and kind 4 as far as its field
// reaches, all only while its own launch runs; another kind is not taken.
TEST(TextInputTest, TheConverterAnswersOfKindsTwoToFourAreKeptOnlyWhileTheLaunchRuns)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle()));
    CTextInputReceiver::SetProgramFolder((folder.Path() + "nowhere\\").c_str());
    RecordingWindow dialog;
    CConverterAnswers answers;
    CString text;
    const char block[3] = {'x', '\0', 'y'};
    COPYDATASTRUCT early = Answer(2, block, 3);
    EXPECT_EQ(answers.Take(dialog.Handle(), &early, text), 0u) << "no launch runs";
    EXPECT_TRUE(answers.FirstBlock().empty());

    ASSERT_NE(CTextInputReceiver::Start(dialog.Handle(), 1, "t", SampleFont()), nullptr);
    COPYDATASTRUCT firstBlock = Answer(2, block, 3);
    EXPECT_EQ(answers.Take(dialog.Handle(), &firstBlock, text), 2u);
    COPYDATASTRUCT secondBlock = Answer(3, "ab", 2);
    EXPECT_EQ(answers.Take(dialog.Handle(), &secondBlock, text), 3u);
    const std::string longState(400, 's');
    COPYDATASTRUCT state = Answer(4, longState.data(), static_cast<DWORD>(longState.size()));
    EXPECT_EQ(answers.Take(dialog.Handle(), &state, text), 4u);
    COPYDATASTRUCT replaced = Answer(2, "z", 1);
    EXPECT_EQ(answers.Take(dialog.Handle(), &replaced, text), 2u);
    COPYDATASTRUCT other = Answer(5, "q", 1);
    EXPECT_EQ(answers.Take(dialog.Handle(), &other, text), 0u);
    COPYDATASTRUCT converted = Answer(1, "new\0tail", 8);
    EXPECT_EQ(answers.Take(dialog.Handle(), &converted, text), 1u);
    ASSERT_TRUE(WaitForLaunchEnd(dialog.Handle()));
    CTextInputReceiver::SetProgramFolder("");

    EXPECT_EQ(std::string(answers.FirstBlock().begin(), answers.FirstBlock().end()), "z");
    EXPECT_EQ(std::string(answers.SecondBlock().begin(), answers.SecondBlock().end()), "ab");
    EXPECT_EQ(std::string(answers.State().begin(), answers.State().end()), std::string(CConverterAnswers::kStateSize, 's'));
    EXPECT_STREQ(text, "new");
}
