// The change of a project's model as an engineer makes it: a click on the status bar's model pane opens
// the conversion's settings, which offer the models of the project's series; another one chosen, the
// questions confirmed and the converted project named, the program opens the converted project of the
// new model. Opened again in a new start, it is of the new model and its screen holds the parts the old
// one held. A row for a Seva and an older series.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace ModelChangeProgramTests
{
struct ModelChange
{
    const char* model;
    const char* fileEnding;
    const char* modelPane;            // the model pane's text, which its tip shows
    std::vector<std::string> offered; // the series' models, as the project database describes them
    const char* target;               // the one chosen
    const char* targetPane;
    std::vector<UINT> questions; // the message boxes the change asks, in their order
};
const ModelChange kChanges[] = {
    {"Seva 54",
     ".SVA",
     "SEVA54",
     {"Seva 48 - 800 x 600 colour", "Seva 52 - 800 x 600 colour", "Seva 54 - 800 x 600 colour, CC Type"},
     "Seva 52 - 800 x 600 colour",
     "SEVA52",
     {TXT_MSG_CONVERSION_OTHER_MODEL}},
    {"Brax 14",
     ".BRX",
     "BRAX14",
     {"Brax 13 - 320 x 240 monochrome", "Brax 14 - 320 x 240 colour"},
     // A colour project brought to a monochrome panel needs its settings confirmed first.
     "Brax 13 - 320 x 240 monochrome",
     "BRAX13",
     {TXT_MSG_CONVERSION_NEEDS_SETTINGS, TXT_MSG_CONVERSION_OTHER_MODEL}},
};
constexpr int kStatusBarId = 59393;
constexpr WPARAM kBitButtonTool = 25618;
constexpr WPARAM kLampTool = 25628;
constexpr char kChangedName[] = "Changed";
} // namespace ModelChangeProgramTests

class ModelChangeProgramTest : public SevaProjectTest
{
protected:
    // The status bar's point whose tip is the text given; (-1, -1) when none.
    static POINT StatusPointWithTip(const ProgramUnderTest& program, HWND statusBar, const std::string& tip)
    {
        RECT client;
        GetClientRect(statusBar, &client);
        SetForegroundWindow(GetAncestor(statusBar, GA_ROOT));
        for (int x = 2; x < client.right / 2; x += 6)
        {
            INPUT move = RealMouse(statusBar, {x, client.bottom / 2}, 0);
            SendInput(1, &move, sizeof move);
            Sleep(30);
            SendMessageA(statusBar, WM_NULL, 0, 0);
            if (ShownTips(program) == "[" + tip + "]")
                return {x, client.bottom / 2};
        }
        return {-1, -1};
    }

    static bool ShowsModel(const ProgramUnderTest& program, HWND frame, const std::string& modelPane)
    {
        HWND statusBar = GetDlgItem(frame, ModelChangeProgramTests::kStatusBarId);
        return statusBar != nullptr && StatusPointWithTip(program, statusBar, modelPane).x != -1;
    }

    // The texts of a combo box of another process, in their order.
    // Asked in UTF-16, which Wine hands to another process whole.
    static std::vector<std::string> ComboTexts(HWND combo)
    {
        std::vector<std::string> texts;
        const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int item = 0; item < count; ++item)
        {
            wchar_t wide[256] = L"";
            if (SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0) < 256)
                SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(wide));
            char text[512] = "";
            WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
            texts.push_back(text);
        }
        return texts;
    }

    // The windows the change shows until the converted project's frame replaces the old one: the project
    // chooser given the folder and name, the settings windows confirmed as they are and every message box
    // answered with OK. The texts of the boxes, in their order; frame is the new frame, null when none
    // came.
    static std::vector<std::string> ConfirmTheChange(ProgramUnderTest& program, HWND old,
                                                     const std::string& folder, HWND& frame)
    {
        using namespace ModelChangeProgramTests;
        std::vector<std::string> boxes;
        frame = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND dialog = program.FindDialog();
                if (dialog == nullptr)
                {
                    HWND main = program.WaitForSettledMainWindow(200);
                    if (main != nullptr && main != old)
                        frame = main;
                    return frame != nullptr;
                }
                if (GetDlgItem(dialog, IDC_CHOOSER_NAME) != nullptr)
                {
                    DialogDriver::SetControlText(dialog, IDC_CHOOSER_FOLDER, folder);
                    DialogDriver::SetControlText(dialog, IDC_CHOOSER_NAME, kChangedName);
                    DialogDriver::PressButton(dialog, IDOK);
                }
                else if (GetDlgItem(dialog, IDC_SUMMARY_NAME) != nullptr)
                    DialogDriver::PressButton(dialog, IDOK);
                else
                {
                    const std::string text = MessageBoxAnswerer::TextOfWindow(dialog);
                    if (!text.empty() && MessageBoxAnswerer::AnswerWindow(dialog, IDOK))
                        boxes.push_back(text);
                    else
                        Sleep(200);
                }
                ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
                return false;
            },
            2 * kStartLimit);
        return boxes;
    }
};

// The model pane clicked: the window offers the series' models; another chosen and the change confirmed,
// the converted project (named in the chooser) opens at the new model. Saved by the change, it opens again
// at the new model with the screen's parts.
TEST_F(ModelChangeProgramTest, TheModelPaneChangesTheModelToAnotherOfTheSeries)
{
    using namespace ModelChangeProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    for (const ModelChange& change : kChanges)
    {
        SCOPED_TRACE(change.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + change.fileEnding);
        std::vector<std::string> parts;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), change.model, frame, view));
            DrawWithTool(frame, view, kBitButtonTool, {40, 40}, {120, 80});
            DrawWithTool(frame, view, kLampTool, {160, 40}, {240, 80});
            parts = ObjectRowsOnceThereAre(frame, 2);
            ASSERT_EQ(2u, parts.size()) << "the two parts";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));

            HWND statusBar = GetDlgItem(frame, kStatusBarId);
            ASSERT_NE(nullptr, statusBar);
            const POINT onModel = StatusPointWithTip(program, statusBar, change.modelPane);
            ASSERT_NE(-1, onModel.x) << "the model pane";
            RealClick(statusBar, onModel);
            HWND settings = NextDialog(program, IDC_SUMMARY_MODEL_CHOICE);
            ASSERT_NE(nullptr, settings)
                << "the conversion's settings: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            HWND models = GetDlgItem(settings, IDC_SUMMARY_MODEL_CHOICE);
            EXPECT_TRUE(IsWindowVisible(models) && IsWindowEnabled(models));
            EXPECT_EQ(change.offered, ComboTexts(models));
            ASSERT_TRUE(DialogDriver::ChooseListItem(settings, IDC_SUMMARY_MODEL_CHOICE, change.target));
            ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, settings));

            HWND changed = nullptr;
            const std::vector<std::string> boxes = ConfirmTheChange(program, frame, folder.Path(), changed);
            std::vector<std::string> questions;
            for (UINT number : change.questions)
                questions.push_back(texts.MessageText(number));
            EXPECT_EQ(questions, boxes);
            ASSERT_NE(nullptr, changed) << "the converted project's frame";
            EXPECT_NE(std::string::npos, WindowTitle(changed).find(kChangedName)) << WindowTitle(changed);
            ExitCleanly(program, changed);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(
            ReopenedScreen(program, folder.File(std::string(kChangedName) + change.fileEnding), frame, view));
        EXPECT_TRUE(ShowsModel(program, frame, change.targetPane)) << "the model pane names the new model";
        EXPECT_EQ(parts, ObjectRowsOnceThereAre(frame, parts.size())) << "the screen's parts";
        ExitCleanly(program, frame);
    }
}
