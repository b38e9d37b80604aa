// What the tests of older projects opened in the installed program share: the conversion host's project
// of a series and format, its conversion answered as a user answers it, and its screens' objects.
#pragma once
#include "BrowserUsesProgramTest.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ArchivePacker.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace OlderProjectProgramTests
{
struct OlderCase
{
    const char* series;
    const char* format;
    // The series' project file ending, which the converted project takes.
    const char* fileEnding;
    // The older editor packed its projects into that file; else the project is its folder.
    bool packed;
    // The project's security entries are offered for the converted project's screens, and taken.
    bool securityEntries;
    // The series' project manager ends the conversion of a project this old with a warning.
    bool warned;
};

// The generator's project: the name of its file and folder.
constexpr char kOlderName[] = "Line";

// The numbers of the screens of a line of the project tree's listing ("base: [1 Main] [2 Main]").
inline std::vector<int> ScreenNumbers(const std::string& listing, const std::string& kind)
{
    std::vector<int> numbers;
    const size_t start = listing.find(kind + ":");
    if (start == std::string::npos)
        return numbers;
    const std::string line = listing.substr(start, listing.find('\n', start) - start);
    for (size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1))
        numbers.push_back(std::atoi(line.c_str() + open + 1));
    return numbers;
}

// The number the generator printed after the text, -1 when it printed none.
inline int PrintedNumber(const std::string& output, const std::string& text)
{
    const size_t at = output.find(text);
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + text.size());
}
// A row's test name: its series and format without the stop ("Brax200").
std::string CaseName(const testing::TestParamInfo<OlderCase>& info);
} // namespace OlderProjectProgramTests


// The steps on the generator's older projects that the converted-project rows share.
class OlderProjectSteps : public BrowserUsesProgramTest
{
protected:
    using Screens = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using Tree = std::vector<std::pair<std::string, std::string>>;

    // The older project the conversion host makes of the row's series and format (with screens,
    // "<base> <popup>", that many screens): its folder, or that folder packed as the older editor packed
    // it, beside the folder.
    std::string MakeOlderProject(const OlderProjectProgramTests::OlderCase& c,
                                 const std::string& screens = "")
    {
        const std::string parent = m_folder.Path() + "older";
        int exitCode = -1;
        m_generated = OutputOfBuildProgram("OlderProjectConversionHost.exe",
                                           "\"" + parent + "\" open " + screens + " --series=" + c.series +
                                               " --format=" + c.format,
                                           &exitCode);
        EXPECT_EQ(0, exitCode) << m_generated;
        const std::string folder = parent + "\\" + OlderProjectProgramTests::kOlderName;
        if (exitCode != 0 || !Exists(folder))
            return std::string();
        if (!c.packed)
            return folder;
        std::vector<std::string> files;
        for (const auto& file : TreeOf(folder + "\\"))
            files.push_back(folder + "\\" + file.first);
        const std::string packed = folder + c.fileEnding;
        DeleteFileA(packed.c_str());
        return ArchivePacker::Pack(files, packed, folder + "\\", ArchivePacker::MissingFile::Fails)
                   ? packed
                   : std::string();
    }

    // The object list's rows once they have stayed the same a moment (an empty list a while longer: the
    // list fills a little after the screen shows).
    static std::vector<std::string> SettledObjectRows(HWND frame)
    {
        constexpr DWORD kEmptyLimit = 3000;
        std::vector<std::string> rows, before;
        DWORD emptyFor = 0;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND list = ObjectListOf(frame);
                before = rows;
                rows = list != nullptr ? ObjectRows(list) : std::vector<std::string>();
                const bool settled = rows == before && (!rows.empty() || emptyFor >= kEmptyLimit);
                emptyFor = rows.empty() ? emptyFor + kPollStep : 0;
                if (!settled)
                    Sleep(kPollStep);
                return settled;
            },
            kStartLimit);
        return rows;
    }

    // Every screen of the project tree opened by a double click on its node, one after the other, with
    // the object list's rows while it is the active screen.
    static Screens EveryScreensObjects(HWND frame)
    {
        Screens screens;
        const std::string listing = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
        for (const char* kind : {"base", "popup"})
            for (int number : OlderProjectProgramTests::ScreenNumbers(listing, kind))
            {
                const std::string screen = std::string(kind) + ":" + std::to_string(number);
                EXPECT_TRUE(OpenScreensWithDriver(screen)) << screen;
                screens.emplace_back(screen, SettledObjectRows(frame));
            }
        EXPECT_FALSE(screens.empty()) << "the project tree lists no screen: " << listing;
        return screens;
    }

    static std::string Described(const Screens& screens)
    {
        std::ostringstream text;
        for (const auto& [screen, rows] : screens)
            text << screen << " " << rows.size() << " objects; ";
        return text.str();
    }

    // The conversion question answered OK (unless the user switched it off) and the converted project's
    // folder chosen, as a user does.
    static void AnswerConversion(ProgramUnderTest& program, const std::string& format,
                                 const std::string& target, bool asked = true)
    {
        if (asked)
        {
            HWND question = NextDialog(program, IDC_CONVERT_MESSAGE);
            ASSERT_NE(nullptr, question) << "the conversion question; open: "
                                         << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            EXPECT_NE(std::string::npos,
                      ProgramUnderTest::ControlText(question, IDC_CONVERT_MESSAGE).find(format))
                << ProgramUnderTest::ControlText(question, IDC_CONVERT_MESSAGE);
            ASSERT_TRUE(DialogDriver::PressButton(question, IDOK));
        }
        HWND chooser = NextDialog(program, IDC_CHOOSER_FOLDER);
        ASSERT_NE(nullptr, chooser) << "the converted project's folder";
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, target));
        ASSERT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    }

    // The conversion answered as a user answers it: its question and the converted project's folder, the
    // security entries the row offers and the series' warning.
    static void AnswerTheConversion(ProgramUnderTest& program, const OlderProjectProgramTests::OlderCase& c,
                                    const std::string& target, bool asked = true)
    {
        ASSERT_NO_FATAL_FAILURE(AnswerConversion(program, c.format, target, asked));
        if (c.securityEntries)
        {
            HWND entries = NextDialog(program, IDC_LIBRARY_NAMES);
            ASSERT_NE(nullptr, entries)
                << "the security entries; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            EXPECT_NE(std::string::npos,
                      ProgramUnderTest::ControlText(entries, IDC_LIBRARY_VERSION).find(c.format));
            ASSERT_TRUE(DialogDriver::PressButton(entries, IDOK));
        }
        InstalledTexts texts;
        ASSERT_TRUE(texts.IsLoaded());
        if (c.warned)
        {
            EXPECT_TRUE(AnswerBoxOfText(program, texts.MessageText(TXT_MSG_CONVERTED_FROM_OLD_FORMAT)))
                << "the series' warning; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }

    // The box of that text once it shows (the progress window may show before it), answered OK;
    // with begins, a box whose text begins with it.
    static bool AnswerBoxOfText(ProgramUnderTest& program, const std::string& text, bool begins = false)
    {
        HWND box = nullptr;
        if (!ProgramUnderTest::WaitUntil(
                [&]
                {
                    if ((box = program.FindDialog()) == nullptr)
                        return false;
                    const std::string shown = MessageBoxAnswerer::TextOfWindow(box);
                    return begins ? shown.rfind(text, 0) == 0 : shown == text;
                },
                kStartLimit))
            return false;
        return MessageBoxAnswerer::AnswerWindow(box, IDOK) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
    }

    // The main window once it is the frame of the generator's project; null when none came.
    static HWND ProjectFrame(ProgramUnderTest& program)
    {
        HWND frame = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                frame = program.WaitForSettledMainWindow(kDialogLimit);
                return frame != nullptr &&
                       WindowTitle(frame).find(OlderProjectProgramTests::kOlderName) != std::string::npos;
            },
            kStartLimit);
        return frame;
    }

    // The boxes the program shows, each acknowledged with OK, until the progress window has closed, that
    // many boxes came and no box is left (a failed open may say so while the progress window still shows,
    // or once the frame without a project is back): their texts in order.
    static std::vector<std::string> BoxesUntilTheProgressWindowCloses(ProgramUnderTest& program, HWND progress,
                                                                      size_t boxes)
    {
        std::vector<std::string> messages;
        const bool closed = ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND box : program.TopLevelWindows())
                {
                    const std::string text = MessageBoxAnswerer::TextOfWindow(box);
                    if (box == progress || !IsWindowVisible(box) || text.empty() ||
                        !MessageBoxAnswerer::AnswerWindow(box, IDOK))
                        continue;
                    messages.push_back(text);
                    ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
                }
                return !IsWindow(progress) && messages.size() >= boxes && program.FindDialog() == nullptr;
            },
            kStartLimit);
        EXPECT_TRUE(closed) << "the progress window closed; open: "
                            << MessageBoxAnswerer::TextOfWindow(program.FindDialog()) << "; acknowledged "
                            << testing::PrintToString(messages);
        return messages;
    }

    // The older project started from the command line and converted into the folder with the
    // conversion's questions answered: frame is the converted project's main window once it shows.
    void StartAndConvert(ProgramUnderTest& program, const OlderProjectProgramTests::OlderCase& c,
                         const std::string& olderFile, const std::string& target, HWND& frame)
    {
        ASSERT_TRUE(program.Start("\"" + olderFile + "\""));
        ASSERT_NO_FATAL_FAILURE(AnswerTheConversion(program, c, target));
        frame = ProjectFrame(program);
        ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The generator's project of the row made, then started and converted into the target folder, which
    // is made for it: frame is the converted project's main window once it shows.
    void MakeAndConvert(ProgramUnderTest& program, const OlderProjectProgramTests::OlderCase& c,
                        const std::string& target, HWND& frame)
    {
        const std::string olderFile = MakeOlderProject(c);
        ASSERT_FALSE(olderFile.empty()) << m_generated;
        ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
        ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, olderFile, target, frame));
    }

    // The generator's project of the row opened, converted into the folder with the conversion's
    // questions answered and saved in the current format, as a user does: the saved project's file.
    void ConvertAndSave(const OlderProjectProgramTests::OlderCase& c, const std::string& target,
                        std::string& savedFile)
    {
        savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(MakeAndConvert(program, c, target, frame));
        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
        ASSERT_TRUE(WaitUntilWritten(savedFile)) << savedFile;
    }

    std::string m_generated;
};

class OlderProjectProgramTest : public OlderProjectSteps,
                                public testing::WithParamInterface<OlderProjectProgramTests::OlderCase>
{
};
