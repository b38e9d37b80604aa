// The printed report as the engineer meets it in the installed program: Print to a Rich Text file of the
// sample project, whose save dialog opens in the project's folder, and whose rows carry their captions,
// the project's save times, the parts' value kinds, sizes and the screens' headings.
#include "SevaProjectTest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace
{
constexpr WPARAM kPrint = 25315;
constexpr UINT kDocumentEntryText = 136;
// The report's texts the rows are read by.
constexpr UINT kBaseScreenText = 66;
constexpr UINT kValueKindLabel = 3051;
constexpr UINT kFontSizeLabel = 3150;
constexpr UINT kScaleLabel = 3031;
constexpr UINT kPairSeparatorText = 3163;
// The project block's time rows: the previous save, the last access and the last save.
constexpr UINT kTimeLabels[] = {6, 7, 8};

// The plain text of a Rich Text file: its control words, groups and escapes taken out, a paragraph
// or cell end a line break.
std::string PlainTextOf(const std::string& rtf)
{
    std::string text;
    for (size_t at = 0; at < rtf.size(); ++at)
    {
        const char c = rtf[at];
        if (c == '{' || c == '}' || c == '\r' || c == '\n')
            continue;
        if (c != '\\')
        {
            text += c;
            continue;
        }
        size_t end = at + 1;
        while (end < rtf.size() && isalpha(static_cast<unsigned char>(rtf[end])))
            ++end;
        const std::string word = rtf.substr(at + 1, end - at - 1);
        while (end < rtf.size() && (isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-'))
            ++end;
        if (word.empty() && end < rtf.size())
            text += rtf[end]; // an escaped character
        else if (word == "par" || word == "cell" || word == "row" || word == "line")
            text += '\n';
        else if (word == "tab")
            text += '\t';
        if (end < rtf.size() && rtf[end] == ' ')
            ++end;
        at = end - (word.empty() ? 0 : 1);
    }
    return text;
}
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\n");
    const size_t last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The report's label and value rows: the table rows of the document, their first two cells.
struct ReportRow
{
    std::string label;
    std::string value;
};

std::vector<ReportRow> TableRows(const std::string& rtf)
{
    std::vector<ReportRow> rows;
    for (size_t at = rtf.find("\\intbl"); at != std::string::npos; at = rtf.find("\\intbl", at))
    {
        const size_t rowEnd = rtf.find("\\row", at);
        if (rowEnd == std::string::npos)
            break;
        std::vector<std::string> cells;
        size_t from = at;
        for (size_t cell = rtf.find("\\cell", from); cell != std::string::npos && cell < rowEnd;
             cell = rtf.find("\\cell", cell + 5))
        {
            if (rtf[cell + 5] == 'x')
                continue; // a cell's right edge, in the row's definition
            cells.push_back(Trimmed(PlainTextOf(rtf.substr(from, cell - from))));
            from = cell + 5;
        }
        if (cells.size() >= 2)
            rows.push_back({cells[0], cells[1]});
        at = rowEnd + 4;
    }
    return rows;
}

bool HasRow(const std::vector<ReportRow>& rows, const std::string& label, const std::string& value)
{
    for (const ReportRow& row : rows)
        if (row.label == label && row.value == value)
            return true;
    return false;
}
} // namespace

class ReportProgramTest : public SevaProjectTest
{
protected:
    // Print with the document entry and the sections ticked, the file named in the save dialog; the
    // report's table rows once it is written (empty when none came).
    std::vector<ReportRow> PrintToFile(ProgramUnderTest& program, HWND frame, const std::string& report,
                                       const std::vector<int>& sections)
    {
        InstalledTexts texts;
        Choose(frame, kPrint);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        EXPECT_NE(nullptr, sheet);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PRN_PRINTER) : nullptr;
        EXPECT_NE(nullptr, page);
        if (page == nullptr)
            return {};
        EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_PRN_PRINTER, texts.UiText(kDocumentEntryText)));
        for (int section : sections)
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, section), kDialogLimit)) << section;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        EXPECT_TRUE(AnswerFileDialog(program, sheet, report)) << "the report's save dialog";
        if (!ProgramUnderTest::WaitUntil([&] { return Exists(report); }, kStartLimit) ||
            !WaitUntilWritten(report, kStartLimit))
            return {};
        std::ifstream file(report, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return TableRows(bytes.str());
    }

    // The project settings sheet opened on the page holding the control; null when none came.
    static HWND SettingsPageWith(ProgramUnderTest& program, HWND frame, int controlId, HWND& sheet)
    {
        constexpr WPARAM kProjectSettings = 25307;
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, controlId) : nullptr;
    }

    static std::string ValueOf(const std::vector<ReportRow>& rows, const std::string& label)
    {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ReportRow& r) { return r.label == label; });
        return row != rows.end() ? row->value : "(no row)";
    }
};

TEST_F(ReportProgramTest, TheReportOfTheSampleCarriesItsCaptionsKindsSizesAndHeadings)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    InstalledTexts texts;

    Choose(frame, kPrint);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND page = RemoteControls::ShowPageWith(sheet, IDC_PRN_PRINTER);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(DialogDriver::ChooseListItem(page, IDC_PRN_PRINTER, texts.UiText(kDocumentEntryText)));
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_PRN_ALL_SCREENS), kDialogLimit));
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_PRN_PROJECT_INFO), kDialogLimit));
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));

    HWND saveAs = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (window != sheet && IsWindowVisible(window) &&
                    (GetDlgItem(window, kFileNameCombo) != nullptr || GetDlgItem(window, kFileNameEdit) != nullptr))
                    return (saveAs = window) != nullptr;
            return false;
        },
        kDialogLimit));
    const std::string folder = projectFile.substr(0, projectFile.rfind('\\') + 1);
    const std::string report = folder + "Report.rtf";
    const int field = GetDlgItem(saveAs, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
    // The name alone: the file goes into the folder the dialog opened in, which is the project's.
    EXPECT_TRUE(DialogDriver::SetControlText(saveAs, field, "Report.rtf"));
    EXPECT_TRUE(DialogDriver::PressButton(saveAs, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(report); }, kStartLimit));
    ASSERT_TRUE(WaitUntilWritten(report, kStartLimit));

    std::ifstream file(report, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::vector<ReportRow> rows = TableRows(bytes.str());
    ASSERT_FALSE(rows.empty());
    std::string captionless;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].label.empty() && !rows[i].value.empty())
            captionless += "[" + rows[i].value + " after " + (i > 0 ? rows[i - 1].label : std::string()) + "]";
    EXPECT_EQ("", captionless) << "rows with a value and no caption";
    // The sample's numeric displays keep the new part's data type, Bin16, and its font, Courier New of
    // 8 x 16 dots, unscaled; the screens are headed by their kind and number.
    const std::string by = Trimmed(texts.PrintText(kPairSeparatorText));
    EXPECT_TRUE(HasRow(rows, texts.PrintText(kValueKindLabel), texts.UiText(TXT_UI_MONITOR_TYPE_UINT16)));
    EXPECT_TRUE(HasRow(rows, texts.PrintText(kFontSizeLabel), "8 " + by + " 16"));
    EXPECT_TRUE(HasRow(rows, texts.PrintText(kScaleLabel), "1 " + by + " 1"));
    // The sample has been saved once: its previous save is a time not yet taken, which shows as
    // nothing, never as the first day of 1970; the last access and save show their dates.
    for (UINT label : kTimeLabels)
    {
        const std::string caption = texts.PrintText(label);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ReportRow& r) { return r.label == caption; });
        ASSERT_NE(rows.end(), row) << caption;
        EXPECT_EQ(std::string::npos, row->value.find("1970")) << caption << ": " << row->value;
        EXPECT_EQ(label == kTimeLabels[0], row->value.empty()) << caption << ": " << row->value;
    }
    const std::string text = PlainTextOf(bytes.str());
    EXPECT_NE(std::string::npos, text.find(texts.PrintText(kBaseScreenText) + " - 1\n")) << text.substr(0, 400);
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
}

// A Rask 40 project's report reads the project as its pages hold it: the start screen and the clock set
// on the system page, and a screen button's "Change base screen" set on its sheet, OK, show in the
// project information and the screen's part table as they were set.
TEST_F(ReportProgramTest, ARaskProjectsReportShowsTheSettingsAndTheButtonAsTheirPagesSetThem)
{
    constexpr UINT kStartScreenLabel = 38;
    constexpr UINT kClockLabel = 43;
    constexpr UINT kScreenOperationLabel = 3092;
    constexpr int kSwitchesPage = 2;
    constexpr int kScreenButtonRow = 2;
    constexpr int kBaseScreenAction = 1;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    HWND frame = NewProject(program, mainWindow, folder.Path(), "Rask 40");
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(NewBaseScreen(program, frame)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND sheet = nullptr;
    HWND page = SettingsPageWith(program, frame, IDC_SYS_EDIT_1288, sheet);
    ASSERT_NE(nullptr, page) << "the system page";
    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_SYS_EDIT_1288, "1"));
    if (SendDlgItemMessageA(page, IDC_SYS_CHECK_1013, BM_GETCHECK, 0, 0) != BST_CHECKED)
    {
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_SYS_CHECK_1013), kDialogLimit));
    }
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    // The screen button placed and given its action on its sheet.
    HWND view = OnlyScreenView(frame);
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(ArmTool(frame, kSwitchesPage, kScreenButtonRow));
    Drag(view, {20, 20}, {120, 60});
    DoubleClick(view, {70, 40});
    HWND buttonSheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            buttonSheet = program.FindDialog();
            return buttonSheet != nullptr && RemoteControls::FindDescendant(buttonSheet, IDC_SCRBTN_ACTION) != nullptr;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, buttonSheet) << "the screen button's sheet; open: "
                                    << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND general = RemoteControls::ShowPageWith(buttonSheet, IDC_SCRBTN_ACTION);
    ASSERT_NE(nullptr, general);
    SendDlgItemMessageA(general, IDC_SCRBTN_ACTION, CB_SETCURSEL, kBaseScreenAction, 0);
    RemoteControls::Notify(general, IDC_SCRBTN_ACTION, CBN_SELCHANGE);
    EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_SCRBTN_SCREEN, "1"));
    EXPECT_TRUE(DialogDriver::PressButton(buttonSheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(buttonSheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::vector<ReportRow> rows =
        PrintToFile(program, frame, folder.File("Report.rtf"), {IDC_PRN_PROJECT_INFO, IDC_PRN_ALL_SCREENS});
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("1", ValueOf(rows, texts.PrintText(kStartScreenLabel)));
    EXPECT_EQ(texts.PrintText(100), ValueOf(rows, texts.PrintText(kClockLabel)));
    EXPECT_EQ(texts.UiText(TXT_UI_SCREEN_ACTION_BASE_SCREEN), ValueOf(rows, texts.PrintText(kScreenOperationLabel)));
    ExitCleanly(program, frame, IDNO);
}

// The ports of a new Rask 40 project are named alike on the communication interface page and in the
// report: a port the report prints as not used is not shown with a use of its own on the page.
TEST_F(ReportProgramTest, TheReportAndTheCommunicationPageNameAPortsUseAlike)
{
    constexpr UINT kPortUseLabel = 16;
    constexpr int kUseColumn = 1;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    HWND frame = NewProject(program, mainWindow, folder.Path(), "Rask 40");
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND sheet = nullptr;
    HWND page = SettingsPageWith(program, frame, IDC_CIF_PORT_LIST, sheet);
    ASSERT_NE(nullptr, page) << "the communication interface page";
    HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
    std::vector<std::string> shown;
    for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
        shown.push_back(RemoteControls::ListViewText(ports, row, kUseColumn));
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
    ASSERT_FALSE(shown.empty());

    const std::vector<ReportRow> rows = PrintToFile(program, frame, folder.File("Report.rtf"), {IDC_PRN_PROJECT_INFO});
    // The port block's use rows are the last rows of that label (the host's protocol row comes first),
    // one a port in the page's order; the two texts differ only in case.
    const auto lower = [](std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), ::tolower);
        return text;
    };
    std::vector<std::string> printed;
    for (const ReportRow& row : rows)
        if (row.label == texts.PrintText(kPortUseLabel))
            printed.push_back(lower(row.value));
    ASSERT_GE(printed.size(), shown.size());
    printed.erase(printed.begin(), printed.end() - static_cast<std::ptrdiff_t>(shown.size()));
    std::transform(shown.begin(), shown.end(), shown.begin(), lower);
    EXPECT_EQ(shown, printed);
    ExitCleanly(program, frame, IDNO);
}
