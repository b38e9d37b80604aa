// The printed report as the engineer meets it in the installed program: Print to a Rich Text file of the
// sample project, whose save dialog opens in the project's folder, and whose rows carry their captions,
// the project's save times, the parts' value kinds, sizes and the screens' headings.
#include "ScriptBrowserTest.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <commctrl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "MessageBrowserDriver.h"
#include "NotchDialogDriver.h"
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

// The pixels of the document's pictures, each decoded from its PNG with the system's own decoder, as
// 0x00RRGGBB rows.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

Picture Decoded(const std::string& png)
{
    Picture picture;
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size()));
    if (stream == nullptr)
        return picture;
    {
        Gdiplus::Bitmap decoded(stream);
        if (decoded.GetLastStatus() == Gdiplus::Ok)
        {
            picture.width = static_cast<int>(decoded.GetWidth());
            picture.height = static_cast<int>(decoded.GetHeight());
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                {
                    Gdiplus::Color pixel;
                    decoded.GetPixel(x, y, &pixel);
                    picture.rgb.push_back((static_cast<uint32_t>(pixel.GetRed()) << 16) |
                                          (static_cast<uint32_t>(pixel.GetGreen()) << 8) | pixel.GetBlue());
                }
        }
    }
    stream->Release();
    return picture;
}

std::vector<Picture> PicturesOf(const std::string& rtf)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    std::vector<Picture> pictures;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return pictures;
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
    {
        std::string png;
        for (size_t hex = rtf.find('\n', at) + 1; hex + 1 < rtf.size() && rtf[hex] != '}'; ++hex)
        {
            if (rtf[hex] == '\n')
                continue;
            png += static_cast<char>(strtol(rtf.substr(hex, 2).c_str(), nullptr, 16));
            ++hex;
        }
        pictures.push_back(Decoded(png));
    }
    Gdiplus::GdiplusShutdown(token);
    return pictures;
}

bool HasRow(const std::vector<ReportRow>& rows, const std::string& label, const std::string& value)
{
    for (const ReportRow& row : rows)
        if (row.label == label && row.value == value)
            return true;
    return false;
}
} // namespace

namespace ReportProgramTests
{
// The ribbon's new popup screen and picture display tool; where the display is dragged.
constexpr WPARAM kNewPopupScreen = 59402;
constexpr WPARAM kPictureDisplayTool = 25629;
constexpr POINT kDisplayFrom = {40, 60};
constexpr POINT kDisplayTo = {140, 140};
// A popup's printed title bar: its height in dots.
constexpr int kTitleBarHeight = 20;
} // namespace ReportProgramTests

class ReportProgramTest : public ScriptBrowserTest
{
protected:
    // Print with the document entry and the sections those check boxes name ticked, saved as
    // "Report.rtf" in the folder the save dialog opens in (the project's, given): the file's bytes,
    // empty when a step failed.
    std::string PrintToDocument(ProgramUnderTest& program, HWND frame, const std::string& folder,
                                std::initializer_list<int> sections)
    {
        return PrintSections(program, frame, folder, sections, false);
    }

    // The same with every section the print page offers ticked.
    std::string PrintEverySection(ProgramUnderTest& program, HWND frame, const std::string& folder)
    {
        return PrintSections(program, frame, folder,
                             {IDC_PRN_PROJECT_INFO, IDC_PRN_SCREENS, IDC_PRN_ALL_SCREENS, IDC_PRN_DEVICES,
                              IDC_PRN_PICTURES, IDC_PRN_LIBRARY, IDC_PRN_MESSAGES, IDC_PRN_SCRIPTS,
                              IDC_PRN_USER_COMM},
                             true);
    }

    // Those sections ticked; a section the page does not offer is passed over where `offeredOnly`.
    std::string PrintSections(ProgramUnderTest& program, HWND frame, const std::string& folder,
                              const std::vector<int>& sections, bool offeredOnly)
    {
        InstalledTexts texts;
        Choose(frame, kPrint);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PRN_PRINTER) : nullptr;
        if (page == nullptr || !DialogDriver::ChooseListItem(page, IDC_PRN_PRINTER, texts.UiText(kDocumentEntryText)))
            return std::string();
        for (int section : sections)
        {
            HWND box = GetDlgItem(page, section);
            if (offeredOnly && (box == nullptr || !IsWindowVisible(box) || !IsWindowEnabled(box)))
                continue;
            if (SendMessageA(box, BM_GETCHECK, 0, 0) != BST_CHECKED &&
                !RemoteControls::Tick(box, kDialogLimit))
                return std::string();
        }
        if (!DialogDriver::PressButton(sheet, IDOK))
            return std::string();
        HWND saveAs = nullptr;
        if (!ProgramUnderTest::WaitUntil(
                [&]
                {
                    for (HWND window : program.TopLevelWindows())
                        if (window != sheet && IsWindowVisible(window) &&
                            (GetDlgItem(window, kFileNameCombo) != nullptr ||
                             GetDlgItem(window, kFileNameEdit) != nullptr))
                            return (saveAs = window) != nullptr;
                    return false;
                },
                kDialogLimit))
            return std::string();
        const std::string report = folder + "Report.rtf";
        const int field = GetDlgItem(saveAs, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
        // The name alone: the file goes into the folder the dialog opened in.
        EXPECT_TRUE(DialogDriver::SetControlText(saveAs, field, "Report.rtf"));
        EXPECT_TRUE(DialogDriver::PressButton(saveAs, IDOK));
        if (!ProgramUnderTest::WaitUntil([&] { return Exists(report); }, kStartLimit) ||
            !WaitUntilWritten(report, kStartLimit))
            return std::string();
        return TempFolder::Read(report);
    }

    // The project settings sheet opened on the page holding the control; null when none came.
    static HWND SettingsPageWith(ProgramUnderTest& program, HWND frame, int controlId, HWND& sheet)
    {
        constexpr WPARAM kProjectSettings = 25307;
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, controlId) : nullptr;
    }

    // The port list's row clicked as a user chooses a port; false when the page did not take it.
    static bool ClickPort(HWND page, int row)
    {
        HWND list = GetDlgItem(page, IDC_CIF_PORT_LIST);
        RemoteControls::ClickListViewRow(list, row);
        if (!ProgramUnderTest::WaitUntil([&] { return SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0) == row; },
                                         kDialogLimit))
            return false;
        // the row is chosen as the button goes down; the page lays out that port's controls once it is up
        Settle(page);
        return true;
    }

    // The list's item of the value chosen, and its page told; false when the list has none.
    static bool ChooseByData(HWND page, int listId, int value)
    {
        HWND list = GetDlgItem(page, listId);
        if (!IsWindowEnabled(list))
            return false;
        const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (static_cast<int>(SendMessageA(list, CB_GETITEMDATA, i, 0)) == value)
            {
                SendMessageA(list, CB_SETCURSEL, i, 0);
                RemoteControls::Notify(page, listId, CBN_SELCHANGE);
                return true;
            }
        return false;
    }

    static std::string LastValueOf(const std::vector<ReportRow>& rows, const std::string& label)
    {
        const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const ReportRow& r) { return r.label == label; });
        return row != rows.rend() ? row->value : "(no row)";
    }

    // The sheet's page shown whose controls of these numbers are of these window classes (pages use
    // some numbers for controls of their own); null when no page has them all in time (a busy
    // machine may not yet have made a page the sheet has just been told to show).
    static HWND PageWith(HWND sheet, std::initializer_list<std::pair<int, const char*>> controls)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil([&] { return (found = PageOfSheetWith(sheet, controls)) != nullptr; },
                                    kDialogLimit);
        return found;
    }

    static HWND PageOfSheetWith(HWND sheet, std::initializer_list<std::pair<int, const char*>> controls)
    {
        HWND tabs = PropSheet_GetTabControl(sheet);
        const int pages = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int index = 0; index < pages; ++index)
        {
            SendMessageA(sheet, PSM_SETCURSEL, index, 0);
            HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            bool all = page != nullptr;
            for (const auto& control : controls)
            {
                char found[32] = {};
                HWND window = all ? GetDlgItem(page, control.first) : nullptr;
                all = window != nullptr && GetClassNameA(window, found, sizeof found) > 0 &&
                      lstrcmpiA(found, control.second) == 0;
            }
            if (all)
                return page;
        }
        return nullptr;
    }

    // The O/I Link page: its station combo and the fifteen station boxes.
    static HWND OiLinkPage(HWND sheet)
    {
        HWND page = PageWith(sheet, {{IDC_OIL_STATION, "ComboBox"}, {IDC_OIL_STATION_1, "Button"}});
        for (int box = IDC_OIL_STATION_1; page != nullptr && box <= IDC_OIL_STATION_15; ++box)
            if (GetDlgItem(page, box) == nullptr)
                return nullptr;
        return page;
    }

    // A button of the window pressed, and the window that opens with the control; null when none came.
    static HWND PressFor(ProgramUnderTest& program, HWND window, int buttonId, int controlId)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        HWND button = RemoteControls::FindDescendant(window, buttonId);
        if (button == nullptr || !PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                                               reinterpret_cast<LPARAM>(button)))
            return nullptr;
        return NewWindowWith(program, before, controlId);
    }

    static bool Refused(const std::string& step)
    {
        ADD_FAILURE() << "no " << step;
        return false;
    }

    // A protocol made for the user communication interface named, as an engineer makes one on the
    // User Communication page: the interface chosen, a new protocol of one command whose one entry is
    // a text, saved and picked. False, with the missing step named, when a step did not come.
    static bool GiveProtocol(ProgramUnderTest& program, HWND sheet, const std::string& interfaceName)
    {
        HWND page = PageWith(sheet, {{IDC_UCP_INTERFACES, "SysListView32"}, {IDC_UCP_CHOOSE, "Button"}});
        if (page == nullptr)
            return Refused("User Communication page; open: " + MessageBoxAnswerer::TextOfWindow(program.FindDialog()));
        HWND interfaces = GetDlgItem(page, IDC_UCP_INTERFACES);
        int row = 0;
        while (row < RemoteControls::ListViewRows(interfaces) && RemoteControls::ListViewText(interfaces, row) != interfaceName)
            ++row;
        if (row == RemoteControls::ListViewRows(interfaces))
            return Refused("interface " + interfaceName);
        RemoteControls::ClickListViewRow(interfaces, row);
        HWND choose = GetDlgItem(page, IDC_UCP_CHOOSE);
        if (!ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(choose) != FALSE; }, kDialogLimit))
            return Refused("Choose button for the interface");
        HWND files = PressFor(program, page, IDC_UCP_CHOOSE, IDC_UPF_NEW);
        HWND settings = files != nullptr ? PressFor(program, files, IDC_UPF_NEW, IDC_UPS_NAME) : nullptr;
        if (settings == nullptr)
            return Refused("new protocol's settings");
        DialogDriver::SetControlText(settings, IDC_UPS_NAME, "Line");
        RemoteControls::ClickListViewRow(GetDlgItem(settings, IDC_UPS_COMMANDS), 0);
        HWND command = PressFor(program, settings, IDC_UPS_EDIT, IDC_UCMD_INSERT);
        HWND data = command != nullptr ? PressFor(program, command, IDC_UCMD_INSERT, IDC_DSET_KIND_TEXT) : nullptr;
        HWND text = data != nullptr ? RemoteControls::FindDescendant(data, IDC_SUBTXT_TEXT) : nullptr;
        if (text == nullptr || !SetWindowTextA(text, "AB"))
            return Refused("command entry's text");
        // the command's two addresses of the panel's own memory, its state bit and its word, and the
        // bit its trigger watches
        DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_1, "PD300.1");
        DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_2, "PD400");
        DialogDriver::SetControlText(command, IDC_UCMD_CONDITION, "PD300.2");
        for (HWND dialog : {data, command, settings})
        {
            DialogDriver::PressButton(dialog, IDOK);
            if (!ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
                return Refused("end of a protocol dialog: " + MessageBoxAnswerer::TextOfWindow(program.FindDialog()));
        }
        if (!DialogDriver::PressButton(files, IDC_UPF_PICK) ||
            !ProgramUnderTest::WaitUntil([&] { return !IsWindow(files); }, kDialogLimit))
            return Refused("protocol picked: " + MessageBoxAnswerer::TextOfWindow(program.FindDialog()));
        return true;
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

    const std::string folder = projectFile.substr(0, projectFile.rfind('\\') + 1);
    const std::string report = PrintToDocument(program, frame, folder, {IDC_PRN_ALL_SCREENS, IDC_PRN_PROJECT_INFO});
    ASSERT_FALSE(report.empty());
    const std::vector<ReportRow> rows = TableRows(report);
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
    const std::string text = PlainTextOf(report);
    EXPECT_NE(std::string::npos, text.find(texts.PrintText(kBaseScreenText) + " - 1\n")) << text.substr(0, 400);
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
}

// A popup screen holding a picture display that has no picture yet, printed with its picture: the
// display cannot draw all of itself, and the picture still shows the popup's title bar across its top.
TEST_F(ReportProgramTest, APrintedPopupKeepsItsTitleBarWhenAPartCannotDrawAllOfItself)
{
    using namespace ReportProgramTests;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), kModel48, frame));
    Choose(frame, kNewPopupScreen);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(frame); }, kStartLimit));
    HWND view = OnlyScreenView(frame);
    Choose(frame, kPictureDisplayTool);
    Settle(view);
    Drag(view, kDisplayFrom, kDisplayTo);
    ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::string report = PrintToDocument(program, frame, folder.Path(), {IDC_PRN_SCREENS});
    ASSERT_FALSE(report.empty());
    const std::vector<Picture> pictures = PicturesOf(report);
    ASSERT_EQ(1u, pictures.size()) << "the popup's picture";
    const Picture& popup = pictures.front();
    ASSERT_GT(popup.height, kTitleBarHeight);
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    const uint32_t bar = (static_cast<uint32_t>(GetRValue(caption)) << 16) | (GetGValue(caption) << 8) | GetBValue(caption);
    int barPixels = 0;
    for (int y = 1; y < kTitleBarHeight; ++y)
        for (int x = kTitleBarHeight; x < popup.width - kTitleBarHeight; ++x)
            barPixels += popup.At(x, y) == bar ? 1 : 0;
    EXPECT_GT(barPixels, (popup.width - 2 * kTitleBarHeight) * (kTitleBarHeight - 1) / 2)
        << "the title bar's colour across the picture's top";
    ExitCleanly(program, frame, IDNO);
}

// A new popup given a title font on its properties page, OK, prints that font under the title font row
// as the page's list named it: the list's Windows font too, which the font manager lists by its type.
TEST_F(ReportProgramTest, APopupsTitleFontPrintsAsItsPropertiesPageNamedIt)
{
    using namespace ReportProgramTests;
    constexpr UINT kTitleFontLabel = 1503;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), kModel48, frame));
    Choose(frame, kNewPopupScreen);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCREEN_TITLE_FONT);
    ASSERT_NE(nullptr, general);
    HWND fonts = GetDlgItem(general, IDC_SCREEN_TITLE_FONT);
    ASSERT_TRUE(IsWindowEnabled(fonts)) << "a popup's title font box";
    const LRESULT windowsFont = SendMessageA(fonts, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(FONT_TYPE_NAME_WINDOWS));
    ASSERT_NE(CB_ERR, windowsFont) << "the list's Windows font";
    SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(windowsFont), 0);
    RemoteControls::Notify(general, IDC_SCREEN_TITLE_FONT, CBN_SELCHANGE);
    const std::string chosen = ProgramUnderTest::ControlText(general, IDC_SCREEN_TITLE_FONT);
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(frame); }, kStartLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::string report = PrintToDocument(program, frame, folder.Path(), {IDC_PRN_SCREENS});
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(chosen, ValueOf(TableRows(report), texts.PrintText(kTitleFontLabel)));
    ExitCleanly(program, frame, IDNO);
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
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Rask 40", frame, view));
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
        TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_PROJECT_INFO, IDC_PRN_ALL_SCREENS}));
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("1", ValueOf(rows, texts.PrintText(kStartScreenLabel)));
    EXPECT_EQ(texts.PrintText(100), ValueOf(rows, texts.PrintText(kClockLabel)));
    EXPECT_EQ(texts.UiText(TXT_UI_SCREEN_ACTION_BASE_SCREEN), ValueOf(rows, texts.PrintText(kScreenOperationLabel)));
    ExitCleanly(program, frame, IDNO);
}

// A Rask 40 project's report reads what the sheets set: a word button's move into D00100 prints its
// destination as the word written, a screen button set to open a popup screen prints that action, and
// the printer chosen on the Printer page prints as that printer.
TEST_F(ReportProgramTest, ARaskProjectsReportShowsTheWordButtonsDestinationThePopupActionAndThePrinter)
{
    constexpr WPARAM kWordButtonTool = 25619;
    constexpr WPARAM kScreenButtonTool = 25620;
    constexpr int kOpenPopupAction = 2;
    constexpr int kEscPrinter = 0;
    constexpr UINT kWrittenWordLabel = 3004;
    constexpr UINT kScreenOperationLabel = 3092;
    constexpr UINT kPrinterTypeLabel = 122;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Rask 40", frame, view));

    // The printer chosen on the Printer page, which a new project's printer port shows.
    HWND sheet = nullptr;
    HWND printerPage = SettingsPageWith(program, frame, IDC_PRN_KIND, sheet);
    ASSERT_NE(nullptr, printerPage) << "the Printer page";
    HWND kinds = GetDlgItem(printerPage, IDC_PRN_KIND);
    LRESULT escItem = CB_ERR;
    for (LRESULT item = 0; item < SendMessageA(kinds, CB_GETCOUNT, 0, 0); ++item)
        if (SendMessageA(kinds, CB_GETITEMDATA, static_cast<WPARAM>(item), 0) == kEscPrinter)
            escItem = item;
    ASSERT_NE(CB_ERR, escItem) << "the page offers the printer of kind 0";
    SendMessageA(kinds, CB_SETCURSEL, static_cast<WPARAM>(escItem), 0);
    RemoteControls::Notify(printerPage, IDC_PRN_KIND, CBN_SELCHANGE);
    const std::string printer = DialogDriver::WindowText(kinds);
    EXPECT_EQ(texts.UiText(TXT_UI_PRINTER_NAME_0), printer);
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const struct
    {
        WPARAM tool;
        POINT from, to;
        int pageControl;
        std::function<void(HWND)> set;
    } parts[] = {
        {kWordButtonTool, {40, 70}, {140, 115}, IDC_WORD_DESTINATION,
         [](HWND page) { EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_DESTINATION, "D00100")); }},
        {kScreenButtonTool, {240, 70}, {340, 115}, IDC_SCRBTN_ACTION,
         [](HWND page)
         {
             SendDlgItemMessageA(page, IDC_SCRBTN_ACTION, CB_SETCURSEL, kOpenPopupAction, 0);
             RemoteControls::Notify(page, IDC_SCRBTN_ACTION, CBN_SELCHANGE);
             EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_SCRBTN_SCREEN, "1"));
         }},
    };
    for (const auto& part : parts)
    {
        Choose(frame, part.tool);
        Settle(view);
        Drag(view, part.from, part.to);
        Settle(view);
        HWND partSheet = SheetOpenedAt(program, view, {(part.from.x + part.to.x) / 2, (part.from.y + part.to.y) / 2});
        ASSERT_NE(nullptr, partSheet) << part.tool;
        HWND page = RemoteControls::ShowPageWith(partSheet, part.pageControl);
        ASSERT_NE(nullptr, page) << part.tool;
        part.set(page);
        EXPECT_TRUE(DialogDriver::PressButton(partSheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(partSheet); }, kDialogLimit))
            << part.tool << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    const std::vector<ReportRow> rows =
        TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_PROJECT_INFO, IDC_PRN_ALL_SCREENS}));
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string written = ValueOf(rows, texts.PrintText(kWrittenWordLabel));
    EXPECT_NE(std::string::npos, written.find("00100")) << written;
    EXPECT_EQ(texts.UiText(TXT_UI_SCREEN_ACTION_OPEN_POPUP), ValueOf(rows, texts.PrintText(kScreenOperationLabel)));
    EXPECT_EQ(printer, ValueOf(rows, texts.PrintText(kPrinterTypeLabel)));
    ExitCleanly(program, frame, IDNO);
}

// A port of a new Rask 40 project given the first user communication and even parity on the
// communication interface page, its interface given a new protocol on the User Communication page, OK:
// the report names every port's use as the page lists it, that port's use among them, and prints the
// port's parity as even; a port the report prints as not used is not shown with a use of its own on
// the page.
TEST_F(ReportProgramTest, TheReportAndTheCommunicationPageNameAPortsUseAlike)
{
    constexpr UINT kPortUseLabel = 16;
    constexpr int kUseColumn = 1;
    constexpr int kUserCommunication1 = 16;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Rask 40", frame));
    HWND sheet = nullptr;
    HWND page = SettingsPageWith(program, frame, IDC_CIF_PORT_LIST, sheet);
    ASSERT_NE(nullptr, page) << "the communication interface page";
    HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
    int given = -1;
    for (int row = 0; row < RemoteControls::ListViewRows(ports) && given < 0; ++row)
        if (ClickPort(page, row) && ChooseByData(page, IDC_CIF_USE, kUserCommunication1))
            given = row;
    ASSERT_GE(given, 0) << "a port the first user communication can be given to";
    // The port's line set to even parity, which the report prints in the port's block.
    constexpr int kEvenParity = 2;
    constexpr UINT kParityLabel = 24;
    constexpr UINT kEvenParityText = 27;
    ASSERT_TRUE(ChooseByData(page, IDC_CIF_PARITY, kEvenParity)) << "the user communication's port offers even parity";
    const std::string givenUse = texts.UiText(TXT_UI_BUILT_IN_PROTOCOL_16);
    ASSERT_TRUE(GiveProtocol(program, sheet, givenUse));
    ASSERT_EQ(page, RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return RemoteControls::ListViewText(ports, given, kUseColumn) == givenUse; }, kDialogLimit))
        << RemoteControls::ListViewText(ports, given, kUseColumn);
    std::vector<std::string> shown;
    for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
        shown.push_back(RemoteControls::ListViewText(ports, row, kUseColumn));
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_FALSE(shown.empty());

    const std::vector<ReportRow> rows = TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_PROJECT_INFO}));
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
    EXPECT_EQ(lower(givenUse), printed[static_cast<size_t>(given)]) << "the port given the user communication";
    std::vector<std::string> parities;
    for (const ReportRow& row : rows)
        if (row.label == texts.PrintText(kParityLabel))
            parities.push_back(row.value);
    EXPECT_EQ(1, std::count(parities.begin(), parities.end(), texts.PrintText(kEvenParityText)))
        << "one port's line has even parity";
    ExitCleanly(program, frame, IDNO);
}

// A new Rask 40 project's touch sound set to no beep on the System page, a port made the O/I link's
// master on the communication interface page and two further stations ticked on the O/I Link page, OK:
// the report prints the touch sound with the page's words, the panel as the link's master and the
// stations ticked.
TEST_F(ReportProgramTest, TheReportShowsTheTouchSoundAndTheOiLinkStationsAsTheSheetSetThem)
{
    constexpr UINT kTouchSoundLabel = 35;
    constexpr UINT kOiLinkLabel = 19;
    constexpr UINT kLinkedText = 96;
    constexpr UINT kPanelNumberLabel = 105;
    constexpr UINT kSlavesLabel = 106;
    constexpr int kOiLinkMaster = 2;
    const int ticked[] = {3, 5};
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Rask 40", frame));
    HWND sheet = nullptr;
    HWND system = SettingsPageWith(program, frame, IDC_SYS_RADIO_1298, sheet);
    ASSERT_NE(nullptr, system) << "the System page";
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(system, IDC_SYS_RADIO_1298), kDialogLimit));
    const std::string noBeep = DialogDriver::WindowText(GetDlgItem(system, IDC_SYS_RADIO_1298));

    HWND ports = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
    ASSERT_NE(nullptr, ports) << "the communication interface page";
    bool master = false;
    for (int row = 0; row < RemoteControls::ListViewRows(GetDlgItem(ports, IDC_CIF_PORT_LIST)) && !master; ++row)
        master = ClickPort(ports, row) && ChooseByData(ports, IDC_CIF_USE, kOiLinkMaster);
    ASSERT_TRUE(master) << "a port the O/I link's master use can be given to";

    HWND link = OiLinkPage(sheet);
    ASSERT_NE(nullptr, link) << "the O/I Link page";
    for (int station : ticked)
    {
        HWND box = GetDlgItem(link, IDC_OIL_STATION_1 + station - 1);
        ASSERT_TRUE(IsWindowEnabled(box)) << "station " << station << " offered to the master";
        SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
        RemoteControls::Notify(link, IDC_OIL_STATION_1 + station - 1, BN_CLICKED);
    }
    // The stations ticked, the first as a new project has it among them, as the page names them.
    std::string stations;
    for (int station = 1; station <= 15; ++station)
        if (SendDlgItemMessageA(link, IDC_OIL_STATION_1 + station - 1, BM_GETCHECK, 0, 0) == BST_CHECKED)
            stations += (stations.empty() ? "" : ", ") +
                        DialogDriver::WindowText(GetDlgItem(link, IDC_OIL_STATION_1 + station - 1));
    const std::string masterStation = DialogDriver::WindowText(GetDlgItem(link, IDC_OIL_STATION));
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::vector<ReportRow> rows = TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_PROJECT_INFO}));
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(noBeep, ValueOf(rows, texts.PrintText(kTouchSoundLabel)));
    // The O/I link port's heading in the port block comes first under the block's label.
    EXPECT_EQ(texts.PrintText(kLinkedText), LastValueOf(rows, texts.PrintText(kOiLinkLabel)));
    EXPECT_EQ(masterStation, ValueOf(rows, texts.PrintText(kPanelNumberLabel)));
    EXPECT_EQ(stations, ValueOf(rows, texts.PrintText(kSlavesLabel)));
    ExitCleanly(program, frame, IDNO);
}

// A port of a new Rask 40 project made an O/I link slave on the communication interface page and the
// panel's own station chosen on the O/I Link page, OK: the report prints the panel as that slave and
// lists no stations of its own.
TEST_F(ReportProgramTest, TheReportShowsAnOiLinkSlavesStationAsTheSheetSetIt)
{
    constexpr UINT kOiLinkLabel = 19;
    constexpr UINT kLinkedText = 96;
    constexpr UINT kPanelNumberLabel = 105;
    constexpr UINT kSlavesLabel = 106;
    constexpr int kOiLinkSlave = 4;
    constexpr int kStationIndex = 8; // station 9
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Rask 40", frame));
    HWND sheet = nullptr;
    HWND ports = SettingsPageWith(program, frame, IDC_CIF_PORT_LIST, sheet);
    ASSERT_NE(nullptr, ports) << "the communication interface page";
    bool slave = false;
    for (int row = 0; row < RemoteControls::ListViewRows(GetDlgItem(ports, IDC_CIF_PORT_LIST)) && !slave; ++row)
        slave = ClickPort(ports, row) && ChooseByData(ports, IDC_CIF_USE, kOiLinkSlave);
    ASSERT_TRUE(slave) << "a port the O/I link's slave use can be given to";

    HWND link = OiLinkPage(sheet);
    ASSERT_NE(nullptr, link) << "the O/I Link page";
    HWND station = GetDlgItem(link, IDC_OIL_STATION);
    ASSERT_TRUE(IsWindowEnabled(station)) << "a slave chooses its station";
    ASSERT_GT(SendMessageA(station, CB_GETCOUNT, 0, 0), kStationIndex);
    SendMessageA(station, CB_SETCURSEL, kStationIndex, 0);
    RemoteControls::Notify(link, IDC_OIL_STATION, CBN_SELCHANGE);
    const std::string chosen = DialogDriver::WindowText(station);
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::vector<ReportRow> rows = TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_PROJECT_INFO}));
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(texts.PrintText(kLinkedText), LastValueOf(rows, texts.PrintText(kOiLinkLabel)));
    EXPECT_EQ(chosen, ValueOf(rows, texts.PrintText(kPanelNumberLabel)));
    EXPECT_EQ("(no row)", ValueOf(rows, texts.PrintText(kSlavesLabel))) << "a slave lists no stations";
    ExitCleanly(program, frame, IDNO);
}

// A screen button of a new Lobi 21 project given the operation condition "when the bit turns on" on
// its sheet, OK: the report prints the condition's kind as the sheet lists it.
TEST_F(ReportProgramTest, ALobiReportPrintsAButtonsOperationConditionAsItsSheetNamesIt)
{
    constexpr WPARAM kScreenButtonTool = 25620;
    constexpr POINT kFrom = {20, 20};
    constexpr POINT kTo = {120, 60};
    constexpr int kOnRise = 1;
    constexpr UINT kConditionKindLabel = 3050;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Lobi 21", frame, view));
    Choose(frame, kScreenButtonTool);
    Settle(view);
    Drag(view, kFrom, kTo);
    Settle(view);
    HWND sheet = SheetOpenedAt(program, view, {(kFrom.x + kTo.x) / 2, (kFrom.y + kTo.y) / 2});
    ASSERT_NE(nullptr, sheet) << "the screen button's sheet";
    const auto conditionPage = [&]
    { return PageOfSheetWith(sheet, {{IDC_TRIG_FIRST_KIND, "ComboBox"}, {IDC_TRIG_FIRST_BROWSE, "Button"}}); };
    HWND page = conditionPage();
    if (page == nullptr)
    {
        // the condition comes with the sheet's extra button
        constexpr int kExtraButton = 100;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton));
        ProgramUnderTest::WaitUntil([&] { return (page = conditionPage()) != nullptr; }, kDialogLimit);
    }
    ASSERT_NE(nullptr, page) << "the operation condition page";
    ASSERT_TRUE(ChooseByData(page, IDC_TRIG_FIRST_KIND, kOnRise));
    const std::string kind = DialogDriver::WindowText(GetDlgItem(page, IDC_TRIG_FIRST_KIND));
    EXPECT_EQ(texts.UiText(TXT_UI_TRIGGER_ON_RISE), kind);
    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_TRIG_FIRST_CONDITION, "X0140"));
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const std::vector<ReportRow> rows = TableRows(PrintToDocument(program, frame, folder.Path(), {IDC_PRN_ALL_SCREENS}));
    ASSERT_FALSE(rows.empty()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(kind, ValueOf(rows, texts.PrintText(kConditionKindLabel)));
    ExitCleanly(program, frame, IDNO);
}

namespace ReportProgramTests
{
// A value set through a window, and the row the report must print for it: the window's own words for
// the field as the row's label, the value as the window shows it.
struct WindowRow
{
    std::string window;
    std::string label;
    std::string value;
    // the report prints one row of the label, not a second one of another value
    bool once = false;
    // the row its block starts with (a part's name, a log's heading), empty for any row: the row is
    // looked for from there to the next row of that label
    std::string fromLabel;
    std::string fromValue;
};

// A part drawn from its tool on a new screen and given a name and its values on its sheet by its step,
// which adds the rows the report must print for them.
struct PartOnScreen
{
    const char* name;
    WPARAM tool;
    POINT from, to;
    int nameBox;
    std::function<void(ProgramUnderTest&, HWND sheet, std::vector<WindowRow>&)> set;
};

// A control's caption as the row names it: without its access-key marks, its unit and closing colon.
std::string CaptionOf(HWND control)
{
    std::string caption = DialogDriver::WindowText(control);
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    const size_t unit = caption.find(" (");
    if (unit != std::string::npos && caption.find(')', unit) != std::string::npos)
        caption.erase(unit, caption.find(')', unit) - unit + 1);
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption;
}

// The System page's option boxes: each is clicked once, so that it shows the other state than a new
// project's.
constexpr int kSystemOptionBoxes[] = {
    IDC_SYS_CHECK_1281, IDC_SYS_CHECK_1300, IDC_SYS_CHECK_1295, IDC_SYS_CHECK_1013, IDC_SYS_CHECK_1014,
    IDC_SYS_CHECK_1000, IDC_SYS_CHECK_1022, IDC_SYS_CHECK_1021, IDC_SYS_CHECK_1001, IDC_SYS_CHECK_5123};
} // namespace ReportProgramTests

class ReportRowsProgramTest : public ReportProgramTest
{
protected:
    // A new project of the model with its settings set as SetProjectSettings sets them: the project's
    // main window, and the rows the report must print.
    void NewProjectWithSettingsSet(ProgramUnderTest& program, const std::string& folder, const char* model,
                                   HWND& frame, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder, model, frame));
        ASSERT_NO_FATAL_FAILURE(SetProjectSettings(program, frame, rows));
        // the older builds have no operation log
        const std::string series = model;
        if (series.rfind("Seva", 0) == 0 || series.rfind("Rask", 0) == 0)
        {
            ASSERT_NO_FATAL_FAILURE(SetOperationLog(program, frame, rows));
        }
    }

    // Those settings of a new project of the model printed with every section: each row as its window
    // shows it.
    void ExpectProjectSettingsPrintedAsShown(const char* model)
    {
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        std::vector<ReportProgramTests::WindowRow> rows;
        ASSERT_NO_FATAL_FAILURE(NewProjectWithSettingsSet(program, folder.Path(), model, frame, rows));
        ExpectRows(TableRows(PrintEverySection(program, frame, folder.Path())), rows);
        ExitCleanly(program, frame, IDNO);
    }

    // The System page's option boxes, each clicked: one row a box, its caption as the label and yes or
    // no as the box shows it.
    void SetSystemOptions(HWND page, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using namespace ReportProgramTests;
        InstalledTexts texts;
        for (int id : kSystemOptionBoxes)
        {
            HWND box = GetDlgItem(page, id);
            if (box == nullptr || !IsWindowVisible(box) || !IsWindowEnabled(box))
                continue;
            const LRESULT before = SendMessageA(box, BM_GETCHECK, 0, 0);
            PostMessageA(box, BM_CLICK, 0, 0);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return SendMessageA(box, BM_GETCHECK, 0, 0) != before; }, kDialogLimit))
                << CaptionOf(box);
            const bool ticked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
            rows.push_back({"System", CaptionOf(box), texts.PrintText(ticked ? 100 : 101)});
        }
    }

    // The Printer page: colour print, a feed after each print and the last print size the page offers.
    void SetPrinter(HWND page, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using namespace ReportProgramTests;
        InstalledTexts texts;
        constexpr UINT kColourLabel = 123;
        constexpr UINT kSizeLabel = 125;
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_PRN_OPTION_ON), kDialogLimit));
        rows.push_back(
            {"Printer", texts.PrintText(kColourLabel), CaptionOf(GetDlgItem(page, IDC_PRN_OPTION_ON))});
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_PRN_SWITCH), kDialogLimit));
        rows.push_back({"Printer", CaptionOf(GetDlgItem(page, IDC_PRN_SWITCH)), texts.PrintText(100)});
        HWND sizes = GetDlgItem(page, IDC_PRN_CHOICE);
        const LRESULT last = SendMessageA(sizes, CB_GETCOUNT, 0, 0) - 1;
        ASSERT_GT(last, 0) << "the page offers print sizes";
        SendMessageA(sizes, CB_SETCURSEL, static_cast<WPARAM>(last), 0);
        RemoteControls::Notify(page, IDC_PRN_CHOICE, CBN_SELCHANGE);
        rows.push_back({"Printer", texts.PrintText(kSizeLabel), DialogDriver::WindowText(sizes)});
    }

    // The Ethernet port's keep alive ticked on the communication interface page, where the model has
    // an Ethernet port.
    void SetKeepAlive(HWND sheet, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using namespace ReportProgramTests;
        InstalledTexts texts;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        ASSERT_NE(nullptr, page) << "the communication interface page";
        HWND keepAlive = GetDlgItem(page, IDC_CIF_OPTION_A);
        for (int row = 0; row < RemoteControls::ListViewRows(GetDlgItem(page, IDC_CIF_PORT_LIST)); ++row)
            if (ClickPort(page, row) && IsWindowVisible(keepAlive) && IsWindowEnabled(keepAlive))
            {
                if (SendMessageA(keepAlive, BM_GETCHECK, 0, 0) != BST_CHECKED)
                {
                    EXPECT_TRUE(RemoteControls::Tick(keepAlive, kDialogLimit));
                }
                rows.push_back({"Communication interface", CaptionOf(GetDlgItem(page, IDC_CIF_LABEL_5118)),
                                texts.PrintText(100)});
                return;
            }
    }

    // The memory card page's card address used, at an address, with the outputs the page then ticks:
    // the rows of the use and of each of the first three outputs as the page names and shows them.
    void SetMemoryCard(HWND sheet, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_CARD_ADDRESS_USED);
        ASSERT_NE(nullptr, page) << "the memory card page";
        TickBox(page, IDC_CARD_ADDRESS_USED, "Memory card", rows);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(GetDlgItem(page, IDC_CARD_ADDRESS)) != FALSE; }, kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_CARD_ADDRESS, "Y0120"));
        for (int output : {IDC_CARD_OPTION_1, IDC_CARD_OPTION_2, IDC_CARD_OPTION_3})
            ShownBox(page, output, "Memory card", rows);
    }

    // SERIAL2 chosen on the communication interface page, where the model has it, and given the
    // printer where its list offers it: the row of its baud rate box under the box's caption, in the
    // block of the port's use as the page shows it; no row where the box shows no rate.
    void ShownSerial2Rate(HWND sheet, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using namespace ReportProgramTests;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        ASSERT_NE(nullptr, page) << "the communication interface page";
        HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
        // some models name the port by its second name
        const std::string names[] = {InstalledTexts().UiText(TXT_UI_COMM_PORT_SERIAL2),
                                     InstalledTexts().UiText(TXT_UI_COMM_PORT_SERIAL2_ALT)};
        for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
            if (std::find(std::begin(names), std::end(names), RemoteControls::ListViewText(ports, row)) !=
                    std::end(names) &&
                ClickPort(page, row))
            {
                constexpr int kPrinter = 8;
                ChooseByData(page, IDC_CIF_USE, kPrinter);
                HWND rates = GetDlgItem(page, IDC_CIF_BAUD_RATE);
                const bool shown = IsWindowVisible(rates) && SendMessageA(rates, CB_GETCURSEL, 0, 0) >= 0;
                WindowRow rate{"Communication interface", CaptionOf(GetDlgItem(page, IDC_CIF_LABEL_5109)),
                               shown ? DialogDriver::WindowText(rates) : "(no row)"};
                constexpr UINT kPortUseLabel = 16;
                rate.fromLabel = InstalledTexts().PrintText(kPortUseLabel);
                rate.fromValue = DialogDriver::WindowText(GetDlgItem(page, IDC_CIF_USE));
                rows.push_back(rate);
                return;
            }
    }

    // Every window row has a report row of its label that prints its value.
    static void ExpectRows(const std::vector<ReportRow>& printed,
                           const std::vector<ReportProgramTests::WindowRow>& set)
    {
        ASSERT_FALSE(printed.empty());
        for (const ReportProgramTests::WindowRow& row : set)
        {
            const std::vector<ReportRow> rows =
                row.fromLabel.empty() ? printed : RowsOfBlock(printed, row.fromLabel, row.fromValue);
            // the report writes its words in sentence case where a list may capitalise each word
            const std::string printed = ValueOf(rows, row.label);
            EXPECT_EQ(0, _stricmp(row.value.c_str(), printed.c_str()))
                << row.window << ": " << row.label << " shows " << row.value << ", prints " << printed;
            if (row.once)
            {
                EXPECT_EQ(1, std::count_if(rows.begin(), rows.end(),
                                           [&](const ReportRow& r) { return r.label == row.label; }))
                    << row.window << ": " << row.label;
            }
        }
    }

    // The rows of a block: from the row of that label and value to the next row of the label.
    static std::vector<ReportRow> RowsOfBlock(const std::vector<ReportRow>& printed, const std::string& label,
                                              const std::string& value)
    {
        auto first = std::find_if(printed.begin(), printed.end(),
                                  [&](const ReportRow& r) { return r.label == label && r.value == value; });
        if (first == printed.end())
            return {};
        auto last =
            std::find_if(first + 1, printed.end(), [&](const ReportRow& r) { return r.label == label; });
        return std::vector<ReportRow>(first, last);
    }

    // The sheet's page holding the control, in the detail view where the simple one lacks the page or
    // leaves the control disabled; null when no page has it.
    static HWND PageFor(HWND sheet, int control, const char* controlClass = nullptr)
    {
        constexpr int kDetailButton = 100;
        HWND page = RemoteControls::ShowPageWith(sheet, control, controlClass);
        if (page != nullptr && IsWindowEnabled(GetDlgItem(page, control)))
            return page;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailButton)) << "the detail view";
        ProgramUnderTest::WaitUntil(
            [&]
            {
                page = RemoteControls::ShowPageWith(sheet, control, controlClass);
                return page != nullptr && IsWindowEnabled(GetDlgItem(page, control));
            },
            kDialogLimit);
        return page;
    }

    // A new project of the model with a screen holding each part, set on its sheet as its step sets
    // it, printed with every section: each row as its sheet showed it, among the part's own rows.
    void ExpectPartsPrintedAsShown(const char* model) { ExpectPartsPrintedAsShown(model, PartsOnScreen()); }

    void ExpectPartsPrintedAsShown(const char* model,
                                   const std::vector<ReportProgramTests::PartOnScreen>& parts)
    {
        using namespace ReportProgramTests;
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
        std::vector<WindowRow> rows;
        for (const PartOnScreen& part : parts)
        {
            SCOPED_TRACE(part.name);
            DrawWithTool(frame, view, part.tool, part.from, part.to);
            HWND sheet = SheetOpenedAt(program, view, Between(part.from, part.to));
            ASSERT_NE(nullptr, sheet) << "the sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, part.nameBox);
            ASSERT_NE(nullptr, general) << "the General page";
            EXPECT_TRUE(DialogDriver::SetControlText(general, part.nameBox, part.name));
            const size_t before = rows.size();
            ASSERT_NO_FATAL_FAILURE(part.set(program, sheet, rows));
            constexpr UINT kNameLabel = 1005;
            for (size_t i = before; i < rows.size(); ++i)
            {
                rows[i].fromLabel = InstalledTexts().PrintText(kNameLabel);
                rows[i].fromValue = part.name;
            }
            CloseSheet(program, sheet, IDOK);
            ASSERT_FALSE(IsWindow(sheet));
        }
        ExpectRows(TableRows(PrintEverySection(program, frame, folder.Path())), rows);
        ExitCleanly(program, frame, IDNO);
    }

    // The parts and their values: a bit button's action and word buttons' AND, OR and XOR, a selector
    // switch's kind, notches and weight, a meter's kind, a bar graph's direction and range and a trend
    // chart's samples, shown samples and first pen's line, each other than a new part's.
    static std::vector<ReportProgramTests::PartOnScreen> PartsOnScreen()
    {
        using namespace ReportProgramTests;
        constexpr WPARAM kBitButtonTool = 25618;
        constexpr WPARAM kSelectorSwitchTool = 25623;
        constexpr WPARAM kMeterTool = 25637;
        constexpr WPARAM kBarGraphTool = 25634;
        constexpr UINT kOperationLabel = 3002;
        constexpr UINT kSwitchKindLabel = 4803;
        constexpr UINT kWeightLabel = 3028;
        constexpr UINT kMeterKindLabel = 7802;
        constexpr UINT kDirectionLabel = 7203;
        constexpr UINT kMinimumLabel = 7206;
        constexpr UINT kMaximumLabel = 29011;
        constexpr UINT kBaseLabel = 29012;
        constexpr WPARAM kTrendChartTool = 25635;
        constexpr UINT kSamplesLabel = 7405;
        constexpr UINT kShownLabel = 29071;
        constexpr UINT kLineStyleLabel = 7413;
        constexpr UINT kLineWidthLabel = 7414;
        const auto label = [](UINT number) { return InstalledTexts().PrintText(number); };
        return {
            {"Pump",
             kBitButtonTool,
             {10, 10},
             {90, 50},
             IDC_BITBTN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_BITBTN_ACTION);
                 ASSERT_NE(nullptr, page);
                 rows.push_back({"Bit button", label(kOperationLabel), ChooseNext(page, IDC_BITBTN_ACTION)});
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_BITBTN_ADDRESS, "Y0501"));
             }},
            WordButtonOf("Mask", "AND", {110, 10}, {190, 50}),
            WordButtonOf("Merge", "OR", {10, 180}, {60, 230}),
            WordButtonOf("Flip", "XOR", {65, 180}, {115, 230}),
            {"Speed",
             kSelectorSwitchTool,
             {210, 10},
             {300, 60},
             IDC_SELSW_NAME,
             [=](ProgramUnderTest& program, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_SELSW_TYPE);
                 ASSERT_NE(nullptr, page);
                 rows.push_back(
                     {"Selector switch", label(kSwitchKindLabel), ChooseLast(page, IDC_SELSW_TYPE)});
                 ASSERT_NO_FATAL_FAILURE(GiveNotchAddresses(program, page));
                 HWND display = PageFor(sheet, IDC_DISPLAY_WEIGHT, "ComboBox");
                 ASSERT_NE(nullptr, display) << "the Display page";
                 rows.push_back(
                     {"Selector switch", label(kWeightLabel), ChooseNext(display, IDC_DISPLAY_WEIGHT)});
             }},
            {"Level",
             kMeterTool,
             {10, 80},
             {100, 170},
             IDC_METERGEN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_METERGEN_KIND);
                 ASSERT_NE(nullptr, page);
                 rows.push_back({"Meter", label(kMeterKindLabel), ChooseLast(page, IDC_METERGEN_KIND)});
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_METERGEN_ADDRESS, "D00200"));
             }},
            {"Flow",
             kBarGraphTool,
             {120, 80},
             {200, 200},
             IDC_BARGEN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_BARGEN_DIRECTION);
                 ASSERT_NE(nullptr, page);
                 rows.push_back(
                     {"Bar graph", label(kDirectionLabel), ChooseNext(page, IDC_BARGEN_DIRECTION)});
                 const struct
                 {
                     int box;
                     UINT label;
                     const char* value;
                 } range[] = {{IDC_BARGEN_MINIMUM, kMinimumLabel, "5"},
                              {IDC_BARGEN_MAXIMUM, kMaximumLabel, "500"},
                              {IDC_BARGEN_BASE, kBaseLabel, "10"}};
                 for (const auto& limit : range)
                 {
                     EXPECT_TRUE(DialogDriver::SetControlText(page, limit.box, limit.value));
                     rows.push_back({"Bar graph", label(limit.label), limit.value});
                 }
                 // a bar graph draws at least one bar: the first takes an address
                 HWND bars = RemoteControls::ShowPageWith(sheet, IDC_BARS_LIST);
                 ASSERT_NE(nullptr, bars) << "the Bars page";
                 HWND list = GetDlgItem(bars, IDC_BARS_LIST);
                 RemoteControls::ClickListViewRow(list, 0);
                 Settle(bars);
                 EXPECT_TRUE(DialogDriver::SetControlText(bars, IDC_BARS_ADDRESS, "D00210"));
                 PostMessageA(GetDlgItem(bars, IDC_BARS_SET), BM_CLICK, 0, 0);
                 EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                     [&] { return RemoteControls::ListViewText(list, 0, 1) == "D00210"; }, kDialogLimit))
                     << "the first bar takes the address";
             }},
            {"Trend",
             kTrendChartTool,
             {210, 80},
             {310, 200},
             IDC_TRENDGEN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = RemoteControls::ShowPageWith(sheet, IDC_TRENDGEN_SOURCE);
                 ASSERT_NE(nullptr, page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, "120"));
                 rows.push_back({"Trend chart", label(kSamplesLabel), "120"});
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_TRENDGEN_SECOND_COUNT, "60"));
                 rows.push_back({"Trend chart", label(kShownLabel), "60"});
                 // the chart's first pen draws channel 1 in the next line style and width
                 HWND pens = RemoteControls::ShowPageWith(sheet, IDC_TRENDLOG_SET, "Button");
                 ASSERT_NE(nullptr, pens) << "the Pen page";
                 EXPECT_TRUE(DialogDriver::SetControlText(pens, IDC_TRENDLOG_CHANNEL, "1"));
                 rows.push_back(
                     {"Trend chart", label(kLineStyleLabel), ChooseNext(pens, IDC_TRENDLOG_STYLE)});
                 rows.push_back(
                     {"Trend chart", label(kLineWidthLabel), ChooseNext(pens, IDC_TRENDLOG_WIDTH)});
                 PostMessageA(GetDlgItem(pens, IDC_TRENDLOG_SET), BM_CLICK, 0, 0);
                 Settle(pens);
             }},
        };
    }

    // The radio of the page clicked, as a user chooses it: its caption.
    static std::string ChooseRadio(HWND page, int radio)
    {
        EXPECT_TRUE(RemoteControls::ClickEnabled(page, radio, kDialogLimit)) << radio;
        return ReportProgramTests::CaptionOf(GetDlgItem(page, radio));
    }

    // The box of the page ticked, as a user ticks it: the row of its caption and "Yes". A box the
    // page does not offer (hidden or disabled) adds no row.
    static void TickBox(HWND page, int box, const char* window,
                        std::vector<ReportProgramTests::WindowRow>& rows)
    {
        HWND control = GetDlgItem(page, box);
        if (control == nullptr || !IsWindowVisible(control) || !IsWindowEnabled(control))
            return;
        if (SendMessageA(control, BM_GETCHECK, 0, 0) != BST_CHECKED)
        {
            EXPECT_TRUE(RemoteControls::Tick(control, kDialogLimit)) << box;
        }
        rows.push_back({window, ReportProgramTests::CaptionOf(control), InstalledTexts().PrintText(100)});
    }

    // The parts whose rows named a field no window has or a value under another word: a bit button's
    // weight and button option, a multi-state lamp's bit address, lamp option and first state's flag,
    // the numeric display's and input's hexadecimal base and the input's keypad and sign, a lamp's
    // device bit, a pie chart's kind and a selector switch's knob colour, each other than a new part's,
    // named by the window's caption where the field has one. The Seva view page holds the multi-state
    // lamp's option fixed, where the older one lets the user set it.
    static std::vector<ReportProgramTests::PartOnScreen> PartsWithTheirPagesWords(const char* model)
    {
        using namespace ReportProgramTests;
        constexpr WPARAM kBitButtonTool = 25618;
        constexpr WPARAM kMultiLampTool = 32947;
        constexpr WPARAM kNumericDisplayTool = 25633;
        constexpr WPARAM kNumericInputTool = 32852;
        constexpr UINT kWeightLabel = 3028;
        constexpr UINT kReadAsLabel = 20010;
        constexpr UINT kBaseLabel = 3134;
        constexpr UINT kKeypadLabel = 3230;
        constexpr WPARAM kLampTool = 25628;
        constexpr WPARAM kPieChartTool = 25636;
        constexpr WPARAM kSelectorSwitchTool = 25623;
        constexpr UINT kLampKindLabel = 3125;
        const bool lampOptionFixed = std::string(model).rfind("Seva", 0) == 0;
        const auto label = [](UINT number) { return InstalledTexts().PrintText(number); };
        return {
            {"Valve",
             kBitButtonTool,
             {10, 10},
             {90, 50},
             IDC_BITBTN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_BITBTN_ACTION);
                 ASSERT_NE(nullptr, page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_BITBTN_ADDRESS, "Y0511"));
                 HWND text = PageFor(sheet, IDC_REGTEXT_WEIGHT, "ComboBox");
                 ASSERT_NE(nullptr, text) << "the registered-text page";
                 rows.push_back({"Bit button", label(kWeightLabel), ChooseNext(text, IDC_REGTEXT_WEIGHT)});
                 HWND view = RemoteControls::ShowPageWith(sheet, IDC_VIEW_BUTTON_OPTION);
                 ASSERT_NE(nullptr, view) << "the View page";
                 TickBox(view, IDC_VIEW_BUTTON_OPTION, "Bit button", rows);
             }},
            {"Mode",
             kMultiLampTool,
             {210, 10},
             {290, 50},
             IDC_MLAMP_NAME,
             [=](ProgramUnderTest& program, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_MLAMP_SELECTOR_1);
                 ASSERT_NE(nullptr, page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_MLAMP_ADDRESS, "D00120"));
                 rows.push_back(
                     {"Multi-state lamp", label(kReadAsLabel), ChooseRadio(page, IDC_MLAMP_SELECTOR_1)});
                 ASSERT_NO_FATAL_FAILURE(SetLampOption(sheet, lampOptionFixed, rows));
                 ASSERT_NO_FATAL_FAILURE(SetFirstStatesFlag(program, sheet, rows));
             }},
            {"Lamp",
             kLampTool,
             {230, 80},
             {300, 120},
             IDC_PLAMP_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = RemoteControls::ShowPageWith(sheet, IDC_PLAMP_MODE_BIT);
                 ASSERT_NE(nullptr, page);
                 rows.push_back({"Lamp", label(kLampKindLabel), SwitchRadio(page, IDC_PLAMP_MODE_NONE, IDC_PLAMP_MODE_BIT)});
                 if (SendDlgItemMessageA(page, IDC_PLAMP_MODE_BIT, BM_GETCHECK, 0, 0) == BST_CHECKED)
                 {
                     ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                         [&] { return IsWindowEnabled(GetDlgItem(page, IDC_PLAMP_ADDRESS)) != FALSE; }, kDialogLimit));
                     EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_PLAMP_ADDRESS, "X0150"));
                 }
                 // an operation condition the sheet shows asks for its bit
                 HWND trigger =
                     PageOfSheetWith(sheet, {{IDC_TRIG_FIRST_KIND, "ComboBox"}, {IDC_TRIG_FIRST_BROWSE, "Button"}});
                 if (trigger != nullptr && IsWindowEnabled(GetDlgItem(trigger, IDC_TRIG_FIRST_CONDITION)))
                 {
                     EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_TRIG_FIRST_CONDITION, "X0151"));
                 }
             }},
            {"Share",
             kPieChartTool,
             {10, 140},
             {100, 230},
             IDC_PIEGEN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = RemoteControls::ShowPageWith(sheet, IDC_PIEGEN_CHART_TYPE);
                 ASSERT_NE(nullptr, page);
                 rows.push_back({"Pie chart", CaptionOf(GetDlgItem(page, IDC_PIEGEN_CHART_TYPE_LABEL)),
                                 ChooseNext(page, IDC_PIEGEN_CHART_TYPE)});
                 // a pie chart draws at least one sector: the first takes an address
                 HWND list = GetDlgItem(page, IDC_PIEGEN_LIST);
                 RemoteControls::ClickListViewRow(list, 0);
                 Settle(page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_PIEGEN_ADDRESS, "D00220"));
                 PostMessageA(GetDlgItem(page, IDC_PIEGEN_SET), BM_CLICK, 0, 0);
                 EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                     [&] { return RemoteControls::ListViewText(list, 0, 1) == "D00220"; }, kDialogLimit))
                     << "the first sector takes the address";
             }},
            {"Dial",
             kSelectorSwitchTool,
             {210, 140},
             {300, 190},
             IDC_SELSW_NAME,
             [=](ProgramUnderTest& program, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_SELSW_TYPE);
                 ASSERT_NE(nullptr, page);
                 ASSERT_NO_FATAL_FAILURE(GiveNotchAddresses(program, page));
                 ASSERT_NO_FATAL_FAILURE(SetKnobColour(program, sheet, rows));
             }},
            {"Count",
             kNumericDisplayTool,
             {10, 80},
             {100, 120},
             IDC_NUMDISP_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_NUMDISP_HEXADECIMAL);
                 ASSERT_NE(nullptr, page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D00130"));
                 rows.push_back(
                     {"Numeric display", label(kBaseLabel), ChooseRadio(page, IDC_NUMDISP_HEXADECIMAL)});
             }},
            {"Entry",
             kNumericInputTool,
             {120, 80},
             {210, 120},
             IDC_NUMIN_NAME,
             [=](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
             {
                 HWND page = PageFor(sheet, IDC_NUMIN_KEYPAD_KIND);
                 ASSERT_NE(nullptr, page);
                 EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_NUMIN_ADDRESS, "D00140"));
                 TickBox(page, IDC_NUMIN_OPTION_E, "Numeric input", rows);
                 rows.push_back(
                     {"Numeric input", label(kKeypadLabel), ChooseLast(page, IDC_NUMIN_KEYPAD_KIND)});
                 rows.push_back(
                     {"Numeric input", label(kBaseLabel), ChooseRadio(page, IDC_NUMIN_HEXADECIMAL)});
             }},
        };
    }

    // The multi-state lamp's lamp option, which its View page shows in the detail view: the row of its
    // caption and the state it shows, held checked where the page fixes it, else switched by a click.
    static void SetLampOption(HWND sheet, bool fixed, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr int kDetailButton = 100;
        HWND view = RemoteControls::ShowPageWith(sheet, IDC_VIEW_LAMP_OPTION, "Button");
        ASSERT_NE(nullptr, view) << "the View page";
        HWND box = GetDlgItem(view, IDC_VIEW_LAMP_OPTION);
        if (!IsWindowVisible(box))
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailButton)) << "the detail view";
        }
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, kDialogLimit))
            << "the detail view shows the lamp option";
        if (fixed)
        {
            EXPECT_FALSE(IsWindowEnabled(box)) << "the page holds the option";
            EXPECT_EQ(BST_CHECKED, SendMessageA(box, BM_GETCHECK, 0, 0));
        }
        else
        {
            ASSERT_TRUE(IsWindowEnabled(box)) << "the page leaves the option to the user";
            const LRESULT before = SendMessageA(box, BM_GETCHECK, 0, 0);
            PostMessageA(box, BM_CLICK, 0, 0);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) != before; },
                                                    kDialogLimit));
        }
        ShownBox(view, IDC_VIEW_LAMP_OPTION, "Multi-state lamp", rows);
    }

    // The multi-state lamp's first state given its flag in the state dialog its State page's Edit opens,
    // OK: the row of the flag's caption and yes.
    static void SetFirstStatesFlag(ProgramUnderTest& program, HWND sheet,
                                   std::vector<ReportProgramTests::WindowRow>& rows)
    {
        // the grid's first state, below the default state's row
        constexpr int kFirstStateRow = 1;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_MLSTATE_LIST, WC_LISTVIEWA);
        ASSERT_NE(nullptr, page) << "the State page";
        RemoteControls::ClickListViewRow(GetDlgItem(page, IDC_MLSTATE_LIST), kFirstStateRow);
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MLSTATE_EDIT, BN_CLICKED), 0);
        HWND state = NewWindowWith(program, open, IDC_STATEDLG_FLAG);
        ASSERT_NE(nullptr, state) << "the state dialog";
        TickBox(state, IDC_STATEDLG_FLAG, "Multi-state lamp state", rows);
        ASSERT_TRUE(DialogDriver::PressButton(state, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(state); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The selector switch's knob given the palette's colour 11 on the View page: the row of the knob's
    // caption and the colour's name, its number in three digits as the palette's cells are named.
    static void SetKnobColour(ProgramUnderTest& program, HWND sheet, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr int kColour = 11;
        const int cell = IDC_PALETTE_FIRST_CELL + kColour;
        HWND view = RemoteControls::ShowPageWith(sheet, IDC_VIEW_KNOB, "Button");
        ASSERT_NE(nullptr, view) << "the View page";
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(GetDlgItem(view, IDC_VIEW_KNOB)) != FALSE; }, kDialogLimit))
            << "the knob's colour button";
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(GetDlgItem(view, IDC_VIEW_KNOB), BM_CLICK, 0, 0);
        HWND palette = NewWindowWith(program, open, cell);
        ASSERT_NE(nullptr, palette) << "the colour palette";
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(GetDlgItem(palette, cell)) != FALSE; },
                                                kDialogLimit))
            << "the palette's colour " << kColour;
        PostMessageA(GetDlgItem(palette, cell), BM_CLICK, 0, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit));
        char name[8];
        snprintf(name, sizeof name, "%03d", kColour);
        rows.push_back({"Selector switch", ReportProgramTests::CaptionOf(GetDlgItem(view, IDC_VIEW_KNOB_LABEL)), name});
    }

    // A word button of the name whose operation is the one its list names so, into D00100.
    static ReportProgramTests::PartOnScreen WordButtonOf(const char* name, const char* operation, POINT from,
                                                         POINT to)
    {
        using namespace ReportProgramTests;
        constexpr WPARAM kWordButtonTool = 25619;
        constexpr UINT kOperationLabel = 3002;
        const std::string chosen = operation;
        return {name,
                kWordButtonTool,
                from,
                to,
                IDC_WORD_NAME,
                [chosen](ProgramUnderTest&, HWND sheet, std::vector<WindowRow>& rows)
                {
                    HWND page = PageFor(sheet, IDC_WORD_OPERATION);
                    ASSERT_NE(nullptr, page);
                    ASSERT_TRUE(DialogDriver::ChooseListItem(page, IDC_WORD_OPERATION, chosen)) << chosen;
                    RemoteControls::Notify(page, IDC_WORD_OPERATION, CBN_SELCHANGE);
                    rows.push_back({"Word button", InstalledTexts().PrintText(kOperationLabel),
                                    DialogDriver::WindowText(GetDlgItem(page, IDC_WORD_OPERATION))});
                    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_OPERAND, "15"));
                    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_DESTINATION, "D00100"));
                    if (IsWindowEnabled(GetDlgItem(page, IDC_WORD_SOURCE)))
                    {
                        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_SOURCE, "D00101"));
                    }
                }};
    }

    // Each notch of the selector switch's list given an output bit in the notch dialog its Edit opens,
    // as the page moves its selection on to the next notch after each.
    static void GiveNotchAddresses(ProgramUnderTest& program, HWND general)
    {
        HWND list = GetDlgItem(general, IDC_SELSW_NOTCHES);
        const int notches = RemoteControls::ListViewRows(list);
        ASSERT_GT(notches, 1) << "the notches of the kind";
        RemoteControls::ClickListViewRow(list, 0);
        for (int notch = 0; notch < notches; ++notch)
        {
            HWND dialog = NotchDialogDriver::OpenNotchDialog(program, general, notch);
            ASSERT_NE(nullptr, dialog) << "the notch dialog of notch " << notch;
            EXPECT_EQ("", NotchDialogDriver::OkWithAddress(program, dialog, "Y050" + std::to_string(notch)));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }

    // The list's last item chosen, as a user picks it: its text. The page has taken the choice on
    // return: a kind chosen here sets what the next steps read (a selector switch's notches).
    static std::string ChooseLast(HWND page, int listId)
    {
        HWND list = GetDlgItem(page, listId);
        const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(list) && count > 1) << listId;
        SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
        RemoteControls::NotifyHandled(page, listId, CBN_SELCHANGE);
        return DialogDriver::WindowText(list);
    }

    // The radio of the pair not chosen clicked, as a user switches it: its caption.
    static std::string SwitchRadio(HWND page, int first, int second)
    {
        const int other = SendDlgItemMessageA(page, first, BM_GETCHECK, 0, 0) == BST_CHECKED ? second : first;
        HWND radio = GetDlgItem(page, other);
        EXPECT_TRUE(radio != nullptr && IsWindowEnabled(radio) && RemoteControls::Tick(radio, kDialogLimit))
            << other;
        return ReportProgramTests::CaptionOf(radio);
    }

    // The list's next item chosen, as a user picks it: its text.
    static std::string ChooseNext(HWND page, int listId)
    {
        HWND list = GetDlgItem(page, listId);
        const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(list) && count > 1) << listId;
        if (count < 2)
            return std::string();
        SendMessageA(list, CB_SETCURSEL,
                     static_cast<WPARAM>((SendMessageA(list, CB_GETCURSEL, 0, 0) + 1) % count), 0);
        RemoteControls::Notify(page, listId, CBN_SELCHANGE);
        return DialogDriver::WindowText(list);
    }

    // The copy log data page: copying on into the panel's own word, to memory, a count of five records
    // appended, every item; each row given to the step.
    template <typename Row> static void SetCopy(HWND copy, const Row& row)
    {
        constexpr UINT kCopyLabel = 20019;
        constexpr UINT kTargetLabel = 20021;
        constexpr UINT kCountLabel = 20025;
        constexpr UINT kOptionLabel = 20027;
        InstalledTexts texts;
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(copy, IDC_DLCOPY_ENABLE), kDialogLimit));
        row(kCopyLabel, texts.PrintText(100));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(GetDlgItem(copy, IDC_DLCOPY_ADDRESS)) != FALSE; }, kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(copy, IDC_DLCOPY_ADDRESS, "PD0400"));
        for (const auto& radio : {std::make_pair(IDC_DLCOPY_SELECTION_1, kTargetLabel),
                                  std::make_pair(IDC_DLCOPY_OPTION_1, kOptionLabel)})
        {
            ASSERT_TRUE(RemoteControls::ClickEnabled(copy, radio.first, kDialogLimit)) << radio.first;
            row(radio.second, ReportProgramTests::CaptionOf(GetDlgItem(copy, radio.first)));
        }
        ASSERT_TRUE(RemoteControls::ClickEnabled(copy, IDC_DLCOPY_COUNT_NUMBER, kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(copy, IDC_DLCOPY_COUNT, "5"));
        row(kCountLabel, "5");
        // every item copied: the item range a new log starts with is switched off
        if (SendDlgItemMessageA(copy, IDC_DLCOPY_RANGE, BM_GETCHECK, 0, 0) == BST_CHECKED)
        {
            ASSERT_TRUE(RemoteControls::ClickEnabled(copy, IDC_DLCOPY_RANGE, kDialogLimit));
        }
    }

    // The first trend channel's device log sheet, by its row and Edit in the trend channel settings'
    // detail view: the log sampled every seven seconds, two items logged, its data copied to memory by
    // a count and appended; OK, OK.
    void SetDeviceLog(ProgramUnderTest& program, HWND frame, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr WPARAM kTrendChannelSettings = 25309;
        constexpr UINT kLogHeading = 82;
        constexpr UINT kSamplingLabel = 85;
        constexpr UINT kPeriodLabel = 84;
        constexpr UINT kItemSignLabel = 29041;
        constexpr UINT kValueKindLabel = 3051;
        InstalledTexts texts;
        Choose(frame, kTrendChannelSettings);
        HWND channels = NextDialog(program, IDC_TREND_LIST);
        ASSERT_NE(nullptr, channels) << "the trend channel settings";
        // the detail view gives the log's sheet its copy page
        ASSERT_TRUE(DialogDriver::PressButton(channels, IDC_TREND_DETAIL));
        Settle(channels);
        ASSERT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(channels, IDC_TREND_LIST), 0));
        HWND sheet = PressFor(program, channels, IDC_TREND_EDIT, IDC_DEVLOG_SOURCE);
        ASSERT_NE(nullptr, sheet) << "the first channel's device log sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_DEVLOG_SOURCE);
        ASSERT_NE(nullptr, general);
        if (SendDlgItemMessageA(general, IDC_DEVLOG_IN_USE, BM_GETCHECK, 0, 0) != BST_CHECKED)
        {
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_DEVLOG_IN_USE), kDialogLimit));
        }
        const std::string heading = texts.PrintText(kLogHeading) + " 1";
        const auto row = [&](UINT label, const std::string& value) {
            rows.push_back({"Device log", texts.PrintText(label), value, false, heading, ""});
        };
        // a click on "in use" or on the fixed period puts 1 in the period field (and "in use" empties the
        // source): the fields are typed in once the clicks have been handled, which the 1 shows, as a
        // posted click can come after a typed text
        if (IsWindowEnabled(GetDlgItem(general, IDC_DEVLOG_PERIOD)))
        {
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_PERIOD, ""));
        }
        ASSERT_TRUE(RemoteControls::ClickEnabled(general, IDC_DEVLOG_FIXED_PERIOD, kDialogLimit));
        row(kSamplingLabel, ReportProgramTests::CaptionOf(GetDlgItem(general, IDC_DEVLOG_FIXED_PERIOD)));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                return IsWindowEnabled(GetDlgItem(general, IDC_DEVLOG_PERIOD)) != FALSE &&
                       ProgramUnderTest::ControlText(general, IDC_DEVLOG_PERIOD) == "1";
            },
            kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_SOURCE, "D00300"));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_PERIOD, "7"));
        row(kPeriodLabel, "7");

        // two items logged, each as the Options page lists it
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_DLOPT_ITEM_COUNT);
        ASSERT_NE(nullptr, options) << "the Options page";
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_DLOPT_ITEM_COUNT, "2"));
        RemoteControls::Notify(options, IDC_DLOPT_ITEM_COUNT, EN_KILLFOCUS);
        HWND items = GetDlgItem(options, IDC_DLOPT_GRID);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(items) == 2; },
                                                kDialogLimit));
        constexpr int kSignColumn = 2;
        constexpr int kFormatColumn = 3;
        row(kItemSignLabel, RemoteControls::ListViewText(items, 0, kSignColumn));
        row(kValueKindLabel, RemoteControls::ListViewText(items, 0, kFormatColumn));
        // the older series' sheet has no copy page
        if (HWND copy = RemoteControls::ShowPageWith(sheet, IDC_DLCOPY_ENABLE))
        {
            ASSERT_NO_FATAL_FAILURE(SetCopy(copy, row));
        }
        for (HWND dialog : {sheet, channels})
        {
            EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&]
                {
                    // a question on the way (the list's sample count) is answered No, which keeps it
                    HWND box = program.FindDialog();
                    if (box != nullptr && box != dialog && box != channels &&
                        GetDlgItem(box, IDNO) != nullptr)
                        MessageBoxAnswerer::AnswerWindow(box, IDNO);
                    return !IsWindow(dialog);
                },
                kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }

    // The accounts sheet from the security command without a list of accounts, as a new project has it
    // (the sheet refuses a list used without an account in it): its one account given a name; OK.
    void SetAccounts(ProgramUnderTest& program, HWND frame, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr WPARAM kSecurityCommand = 32996;
        InstalledTexts texts;
        Choose(frame, kSecurityCommand);
        HWND sheet = NextDialog(program, IDOK);
        ASSERT_NE(nullptr, sheet) << "the accounts sheet";
        HWND list = RemoteControls::ShowPageWith(sheet, IDC_UACC_LIST);
        ASSERT_NE(nullptr, list) << "the account list page";
        ASSERT_EQ(0, RemoteControls::ListViewRows(GetDlgItem(list, IDC_UACC_LIST)))
            << "a new project's accounts";
        HWND listMode = GetDlgItem(list, IDC_UACC_LIST_MODE);
        const bool used = SendMessageA(listMode, BM_GETCHECK, 0, 0) == BST_CHECKED;
        const std::string listLabel = ReportProgramTests::CaptionOf(listMode);
        rows.push_back({"Accounts", listLabel, texts.PrintText(used ? 100 : 101)});
        EXPECT_TRUE(DialogDriver::SetControlText(list, IDC_UACC_NAME, "OPER"));
        EXPECT_TRUE(DialogDriver::SetControlText(list, IDC_UACC_PASSWORD, "1234"));
        rows.push_back({"Accounts", ReportProgramTests::CaptionOf(GetDlgItem(list, IDC_UACC_NAME_LABEL)),
                        "OPER", false, listLabel, texts.PrintText(used ? 100 : 101)});
        CloseSheet(program, sheet, IDOK);
        ASSERT_FALSE(IsWindow(sheet));
    }

    // The host interface network page's first station, where the sheet has that page: its IP address,
    // port and each value its host type shows set in the station dialog, OK; the rows are what the
    // dialog shows when opened again, the values named by its captions.
    void SetHostStation(ProgramUnderTest& program, HWND sheet,
                        std::vector<ReportProgramTests::WindowRow>& rows)
    {
        HWND page = PageOfSheetWith(
            sheet, {{IDC_HNP_STATION_LIST, "SysListView32"}, {IDC_HNP_STATION_DIALOG, "Button"}});
        if (page == nullptr)
            return; // a host protocol of one station
        HWND station = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFirstStation(program, page, station));
        constexpr LPARAM kAddress = (192u << 24) | (168u << 16) | (0u << 8) | 5u;
        SendDlgItemMessageA(station, IDC_HSD_ADDRESS, IPM_SETADDRESS, 0, kAddress);
        EXPECT_TRUE(DialogDriver::SetControlText(station, IDC_HSD_PORT, "1502"));
        for (const HostValueControls& value : kHostValues)
            if (Shown(station, value.edit) && IsWindowEnabled(GetDlgItem(station, value.edit)))
            {
                EXPECT_TRUE(DialogDriver::SetControlText(station, value.edit, "3"));
            }
            else if (Shown(station, value.choice))
                ChooseNext(station, value.choice);
            else if (Shown(station, value.check))
            {
                ASSERT_TRUE(RemoteControls::ClickEnabled(station, value.check, kDialogLimit));
            }
        ASSERT_NO_FATAL_FAILURE(EndStation(program, station, IDOK));
        ASSERT_NO_FATAL_FAILURE(OpenFirstStation(program, page, station));
        ShownStationRows(station, rows);
        ASSERT_NO_FATAL_FAILURE(EndStation(program, station, IDCANCEL));
    }

    // A station's values: each shows as an edit, a choice or a check, as the host type has it.
    struct HostValueControls
    {
        int caption, edit, check, choice;
    };
    static constexpr HostValueControls kHostValues[] = {
        {IDC_HSD_VALUE1_CAPTION, IDC_HSD_VALUE1, IDC_HSD_VALUE1_CHECK, IDC_HSD_VALUE1_CHOICE},
        {IDC_HSD_VALUE2_CAPTION, IDC_HSD_VALUE2, IDC_HSD_VALUE2_CHECK, IDC_HSD_VALUE2_CHOICE},
        {IDC_HSD_VALUE3_CAPTION, IDC_HSD_VALUE3, IDC_HSD_VALUE3_CHECK, IDC_HSD_VALUE3_CHOICE},
        {IDC_HSD_VALUE4_CAPTION, IDC_HSD_VALUE4, IDC_HSD_VALUE4_CHECK, IDC_HSD_VALUE4_CHOICE}};

    static bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }

    // The rows of the station dialog as it shows them: the IP address, the port and each value.
    static void ShownStationRows(HWND station, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using ReportProgramTests::CaptionOf;
        constexpr UINT kAddressLabel = 237;
        constexpr UINT kPortLabel = 238;
        constexpr UINT kOnText = 151;
        constexpr UINT kOffText = 150;
        InstalledTexts texts;
        rows.push_back({"Host station", texts.PrintText(kAddressLabel),
                        DialogDriver::WindowText(GetDlgItem(station, IDC_HSD_ADDRESS))});
        rows.push_back({"Host station", texts.PrintText(kPortLabel),
                        ProgramUnderTest::ControlText(station, IDC_HSD_PORT)});
        for (const HostValueControls& value : kHostValues)
            if (Shown(station, value.edit))
                rows.push_back({"Host station", CaptionOf(GetDlgItem(station, value.caption)),
                                ProgramUnderTest::ControlText(station, value.edit)});
            else if (Shown(station, value.choice))
                rows.push_back({"Host station", CaptionOf(GetDlgItem(station, value.caption)),
                                ProgramUnderTest::ControlText(station, value.choice)});
            else if (Shown(station, value.check))
            {
                const bool on = SendDlgItemMessageA(station, value.check, BM_GETCHECK, 0, 0) == BST_CHECKED;
                rows.push_back({"Host station", CaptionOf(GetDlgItem(station, value.check)),
                                texts.PrintText(on ? kOnText : kOffText)});
            }
    }

    // The station dialog of the network page's first row, by the row and the page's station button.
    static void OpenFirstStation(ProgramUnderTest& program, HWND page, HWND& station)
    {
        ASSERT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(page, IDC_HNP_STATION_LIST), 0));
        station = PressFor(program, page, IDC_HNP_STATION_DIALOG, IDC_HSD_PORT);
        ASSERT_NE(nullptr, station) << "the host station dialog";
    }

    static void EndStation(ProgramUnderTest& program, HWND station, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(station, button));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(station); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // A script written in the Script Browser and made the project's script on its sheet, from the
    // global scripts' table where the series has one: used, by its number, while a bit is on; OK.
    void SetProjectScript(ProgramUnderTest& program, HWND frame,
                          std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr WPARAM kGlobalScripts = 32882;
        constexpr UINT kInUseLabel = 184;
        constexpr UINT kNumberLabel = 185;
        constexpr UINT kConditionKindLabel = 3050;
        InstalledTexts texts;
        ASSERT_NO_FATAL_FAILURE(WriteScript(program, texts, "[D0100] = [D0101] + 1;"));
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, kGlobalScripts);
        HWND opened = nullptr;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) &&
                        std::find(before.begin(), before.end(), window) == before.end() &&
                        (GetDlgItem(window, IDC_GLOBAL_SCRIPTS_GRID) != nullptr ||
                         RemoteControls::FindDescendant(window, IDC_PSCRIPT_ENABLE) != nullptr))
                        opened = window;
                return opened != nullptr;
            },
            kDialogLimit))
            << "the global scripts' table or the project script sheet";
        HWND table = GetDlgItem(opened, IDC_GLOBAL_SCRIPTS_GRID) != nullptr ? opened : nullptr;
        HWND sheet = opened;
        if (table != nullptr)
        {
            ASSERT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(table, IDC_GLOBAL_SCRIPTS_GRID), 0));
            Click(table, IDC_GLOBAL_SCRIPTS_EDIT);
            sheet = NewWindowWith(program, {table}, IDC_PSCRIPT_ENABLE);
            ASSERT_NE(nullptr, sheet) << "the project script sheet";
        }
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE);
        ASSERT_NE(nullptr, general);
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_PSCRIPT_ENABLE), kDialogLimit));
        const std::string inUse = texts.PrintText(kInUseLabel);
        rows.push_back({"Project script", inUse, texts.PrintText(100)});
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "1"));
        rows.push_back(
            {"Project script", texts.PrintText(kNumberLabel), "1", false, inUse, texts.PrintText(100)});
        HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION);
        ASSERT_NE(nullptr, trigger) << "the trigger page";
        ASSERT_TRUE(
            DialogDriver::ChooseListItem(trigger, IDC_PTRIG_KIND, texts.UiText(TXT_UI_TRIGGER_WHILE_ON)));
        // the page takes the kind, and only then the condition it asks for
        RemoteControls::NotifyHandled(trigger, IDC_PTRIG_KIND, CBN_SELCHANGE);
        EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "X0130"));
        rows.push_back({"Project script", texts.PrintText(kConditionKindLabel),
                        DialogDriver::WindowText(GetDlgItem(trigger, IDC_PTRIG_KIND)), false, inUse,
                        texts.PrintText(100)});
        CloseSheet(program, sheet, IDOK);
        ASSERT_FALSE(IsWindow(sheet));
        if (table != nullptr)
        {
            Click(table, IDC_GLOBAL_SCRIPTS_OK);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return !IsWindow(table) || !IsWindowVisible(table); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }

    // The message texts' browser from the project tree: message 2 given a text in the font list's second
    // panel font, registered, and the browser closed with its Save.
    void SetMessage(ProgramUnderTest& program, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr UINT kNumberLabel = 1502;
        constexpr UINT kFontLabel = 3021;
        constexpr UINT kSampleLabel = 1505;
        InstalledTexts texts;
        HWND browser = MessageBrowserDriver::OpenBrowser(program);
        ASSERT_NE(nullptr, browser) << "the message texts' browser";
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "2"));
        // the message's rows are looked for in its block, which starts with its number's row
        const std::string number = texts.PrintText(kNumberLabel);
        const std::string font = ChooseNext(browser, IDC_TB_FONT);
        ASSERT_NE("Windows", font) << "a panel font";
        rows.push_back({"Messages", texts.PrintText(kFontLabel), font, false, number, "2"});
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_TEXT, "RUN"));
        RemoteControls::Notify(browser, IDC_TB_TEXT, EN_CHANGE);
        rows.push_back({"Messages", texts.PrintText(kSampleLabel), "RUN", false, number, "2"});
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_TB_REGISTER, kDialogLimit)) << "Register";
        Settle(browser);
        MessageBrowserDriver::SaveAndClose(program, browser);
    }

    // The alarm log sheet from the menu: its mode and its channels' kind switched, and the alarms shown
    // as the list's next choice; OK.
    void SetAlarmLog(ProgramUnderTest& program, HWND frame, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr WPARAM kAlarmLogSettings = 25308;
        constexpr UINT kModeLabel = 56;
        constexpr UINT kChannelsLabel = 20081;
        constexpr UINT kShownAsLabel = 63;
        InstalledTexts texts;
        Choose(frame, kAlarmLogSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        ASSERT_NE(nullptr, sheet) << "the alarm log settings";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALSG_MODE_0);
        ASSERT_NE(nullptr, general) << "the alarm log's general page";
        rows.push_back({"Alarm log", texts.PrintText(kModeLabel),
                        SwitchRadio(general, IDC_ALSG_MODE_0, IDC_ALSG_MODE_1)});
        HWND channels = RemoteControls::ShowPageWith(sheet, IDC_ALSH_SELECTION, "ComboBox");
        ASSERT_NE(nullptr, channels) << "the alarm log's channel page";
        rows.push_back({"Alarm log", texts.PrintText(kChannelsLabel),
                        SwitchRadio(channels, IDC_ALSH_WORD_CHANNELS, IDC_ALSH_BIT_CHANNELS)});
        rows.push_back(
            {"Alarm log", texts.PrintText(kShownAsLabel), ChooseNext(channels, IDC_ALSH_SELECTION)});
        ASSERT_NO_FATAL_FAILURE(SetAlarmLogOutputs(sheet, rows));
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The alarm log's Printing page printing alarms and their recoveries, newest first where the page
    // offers the order; its Beep page beeping; its Memory Card page left with both outputs off: the
    // rows of each as the page names and shows them.
    void SetAlarmLogOutputs(HWND sheet, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        using ReportProgramTests::CaptionOf;
        // the Printing and Memory Card pages use one another's numbers for their own controls
        HWND printing = PageOfSheetWith(sheet, {{IDC_ALSP_PRINT, "Button"}, {IDC_ALSP_OPTION_5, "Button"}});
        if (printing != nullptr) // the Rask build has no Printing page
        {
            TickBox(printing, IDC_ALSP_PRINT, "Alarm log", rows);
            // printing asks for its print bit
            EXPECT_TRUE(DialogDriver::SetControlText(printing, IDC_ALSP_ADDRESS, "Y0071"));
            ShownBox(printing, IDC_ALSP_OPTION_5, "Alarm log", rows);
            if (IsWindowVisible(GetDlgItem(printing, IDC_ALSP_CHOICE_2)))
                rows.push_back({"Alarm log", CaptionOf(GetDlgItem(printing, IDC_ALSP_CHOICE_FRAME)),
                                ChooseRadio(printing, IDC_ALSP_CHOICE_2)});
        }
        HWND beep = RemoteControls::ShowPageWith(sheet, IDC_ALSB_BEEP);
        ASSERT_NE(nullptr, beep) << "the Beep page";
        TickBox(beep, IDC_ALSB_BEEP, "Alarm log", rows);
        HWND card = PageWith(sheet, {{IDC_ALSC_TRIGGERED, "Button"}, {IDC_ALSC_TRIGGERED_LABEL, "Static"}});
        ASSERT_NE(nullptr, card) << "the Memory Card page";
        for (int output : {IDC_ALSC_TRIGGERED, IDC_ALSC_CONTINUOUS})
            ShownBox(card, output, "Alarm log", rows);
    }

    // The box of the page as it shows: the row of its caption and yes or no.
    static void ShownBox(HWND page, int box, const char* window, std::vector<ReportProgramTests::WindowRow>& rows)
    {
        HWND control = GetDlgItem(page, box);
        ASSERT_NE(nullptr, control) << box;
        const bool ticked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        rows.push_back({window, ReportProgramTests::CaptionOf(control), InstalledTexts().PrintText(ticked ? 100 : 101)});
    }

    // The operation log sheet from the menu, where the series has one: logging on, its Touch and
    // Release operations ticked; OK.
    void SetOperationLog(ProgramUnderTest& program, HWND frame,
                         std::vector<ReportProgramTests::WindowRow>& rows)
    {
        constexpr WPARAM kOperationLogSettings = 33060;
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, kOperationLogSettings);
        HWND sheet = NewWindowWith(program, before, IDC_OPLOG_ON);
        ASSERT_NE(nullptr, sheet) << "the operation log sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_OPLOG_ON);
        ASSERT_NE(nullptr, page);
        if (SendDlgItemMessageA(page, IDC_OPLOG_ON, BM_GETCHECK, 0, 0) != BST_CHECKED)
        {
            ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_OPLOG_ON), kDialogLimit));
        }
        for (int box : {IDC_OPLOG_KIND_1, IDC_OPLOG_KIND_2})
        {
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return IsWindowEnabled(GetDlgItem(page, box)) != FALSE; }, kDialogLimit));
            TickBox(page, box, "Operation log", rows);
        }
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The project settings' System, Printer, communication and host network pages of a new project of
    // the model set, OK, its alarm log, first device log, accounts and project script sheets set, OK,
    // and a message registered in the message texts' browser: their rows.
    void SetProjectSettings(ProgramUnderTest& program, HWND frame,
                            std::vector<ReportProgramTests::WindowRow>& rows)
    {
        HWND sheet = nullptr;
        HWND system = SettingsPageWith(program, frame, IDC_SYS_CHECK_1281, sheet);
        ASSERT_NE(nullptr, system) << "the System page";
        // The detail view shows the page's further options, the error buzzer among them.
        constexpr int kDetailsButton = 100;
        if (!IsWindowVisible(GetDlgItem(system, IDC_SYS_CHECK_1022)))
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailsButton));
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return IsWindowVisible(GetDlgItem(system, IDC_SYS_CHECK_1022)) != FALSE; },
                kDialogLimit))
                << "the System page's detail view";
        }
        SetSystemOptions(system, rows);
        constexpr UINT kTouchSoundLabel = 35;
        InstalledTexts texts;
        rows.push_back({"System", texts.PrintText(kTouchSoundLabel),
                        SwitchRadio(system, IDC_SYS_RADIO_1280, IDC_SYS_RADIO_1298), true});
        HWND printer = RemoteControls::ShowPageWith(sheet, IDC_PRN_SWITCH);
        ASSERT_NE(nullptr, printer) << "the Printer page";
        ASSERT_NO_FATAL_FAILURE(SetPrinter(printer, rows));
        SetKeepAlive(sheet, rows);
        ASSERT_NO_FATAL_FAILURE(ShownSerial2Rate(sheet, rows));
        ASSERT_NO_FATAL_FAILURE(SetMemoryCard(sheet, rows));
        ASSERT_NO_FATAL_FAILURE(SetHostStation(program, sheet, rows));
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_NO_FATAL_FAILURE(SetAlarmLog(program, frame, rows));
        ASSERT_NO_FATAL_FAILURE(SetDeviceLog(program, frame, rows));
        ASSERT_NO_FATAL_FAILURE(SetAccounts(program, frame, rows));
        ASSERT_NO_FATAL_FAILURE(SetProjectScript(program, frame, rows));
        ASSERT_NO_FATAL_FAILURE(SetMessage(program, rows));
    }
};

// A new Seva 54 project's System options each switched from their first state (the detail view's too)
// and its touch sound to no beep, its printer set to colour, a feed after each print and the last print
// size, its Ethernet port's keep alive ticked, its SERIAL2 given the printer (whose rate box shows
// none), OK, its alarm log's mode, channel kind and screen
// switched on the alarm log sheet, OK, and its first device log sampled at a fixed period and copied to
// memory, OK, its first host station given an IP address, a port and values on the network page, and
// its accounts sheet left without a list, a script made its project script, used while a bit is on,
// and message 2 given a text in a panel font in the message texts' browser: the report prints each under the
// name the page gives it, with the value the page shows, and the touch sound once.
TEST_F(ReportRowsProgramTest, ASevaProjectsReportPrintsEachSettingAsItsWindowShowsIt)
{
    ExpectProjectSettingsPrintedAsShown("Seva 54");
}

// A new Rask 40 project's settings as above, and a popup screen whose right title
// icon is ticked on its options page: the report prints the settings and the popup's icons as the
// windows show them.
TEST_F(ReportRowsProgramTest, ARaskProjectsReportPrintsEachSettingAndThePopupsIconsAsTheirWindowsShowThem)
{
    using namespace ReportProgramTests;
    InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    std::vector<WindowRow> rows;
    ASSERT_NO_FATAL_FAILURE(NewProjectWithSettingsSet(program, folder.Path(), "Rask 40", frame, rows));

    Choose(frame, kNewPopupScreen);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND options = RemoteControls::ShowPageWith(sheet, IDC_POPUP_OPTION_3);
    ASSERT_NE(nullptr, options) << "the popup's options page";
    ASSERT_EQ(BST_CHECKED, SendDlgItemMessageA(options, IDC_POPUP_OPTION_1, BM_GETCHECK, 0, 0))
        << "a title bar";
    for (int icon : {IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3})
        if (SendDlgItemMessageA(options, icon, BM_GETCHECK, 0, 0) == BST_CHECKED)
        {
            ASSERT_TRUE(RemoteControls::ClickEnabled(options, icon, kDialogLimit));
        }
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_POPUP_OPTION_3), kDialogLimit));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return SendDlgItemMessageA(options, IDC_POPUP_OPTION_2, BM_GETCHECK, 0, 0) == BST_UNCHECKED; },
        kDialogLimit));
    rows.push_back(
        {"Popup options", CaptionOf(GetDlgItem(options, IDC_POPUP_OPTION_2)), texts.PrintText(101)});
    rows.push_back(
        {"Popup options", CaptionOf(GetDlgItem(options, IDC_POPUP_OPTION_3)), texts.PrintText(100)});
    // The older build's option beside the title bar, as the page shows it.
    const bool second =
        SendDlgItemMessageA(options, IDC_OLDER_POPUP_OPTION_2, BM_GETCHECK, 0, 0) == BST_CHECKED;
    rows.push_back({"Popup options", CaptionOf(GetDlgItem(options, IDC_OLDER_POPUP_OPTION_2)),
                    texts.PrintText(second ? 100 : 101)});
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(frame); }, kStartLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    ExpectRows(TableRows(PrintEverySection(program, frame, folder.Path())), rows);
    ExitCleanly(program, frame, IDNO);
}

// A new Lobi 21 project (a series of the older list) with its settings as above: the report prints them
// as the pages show them.
TEST_F(ReportRowsProgramTest, AnOlderSeriesProjectsReportPrintsEachSettingAsItsWindowShowsIt)
{
    ExpectProjectSettingsPrintedAsShown("Lobi 21");
}

// A new Seva 54 project's screen with a bit button, a word button, a selector switch, a meter, a bar
// graph and a trend chart, each given values other than a new part's on its sheet, OK: the report prints each
// value among the part's rows under the name of its field, as the sheet showed it.
TEST_F(ReportRowsProgramTest, ASevaProjectsReportPrintsEachPartsValuesAsItsSheetShowsThem)
{
    ExpectPartsPrintedAsShown("Seva 54");
}

// The same parts in a new Rask 40 project, whose series has writers and sheets of its own.
TEST_F(ReportRowsProgramTest, ARaskProjectsReportPrintsEachPartsValuesAsItsSheetShowsThem)
{
    ExpectPartsPrintedAsShown("Rask 40");
}

// The same parts in a new Cimo 16 project, a series of the older list whose meter and selector switch
// kinds the report once named as other kinds.
TEST_F(ReportRowsProgramTest, ACimoProjectsReportPrintsEachPartsValuesAsItsSheetShowsThem)
{
    ExpectPartsPrintedAsShown("Cimo 16");
}

// A new Seva 54 project's screen with a bit button given the bold weight and its button option, a
// multi-state lamp reading its address as bits, with its lamp option as the detail view shows it and
// its first state's flag ticked, a numeric display and a numeric input shown in hexadecimal and the
// input with another keypad and its sign shown, a lamp switched to the other lamp kind, a vertical pie
// chart and a selector switch with another knob colour: the report names each field and value as the
// sheet does.
TEST_F(ReportRowsProgramTest, ASevaProjectsReportNamesEachPartsFieldsAsItsSheetDoes)
{
    ExpectPartsPrintedAsShown("Seva 54", PartsWithTheirPagesWords("Seva 54"));
}

// The same parts in a new Lobi 21 project, a series of the older list, whose multi-state lamp's lamp
// option the detail view leaves to the user.
TEST_F(ReportRowsProgramTest, ALobiProjectsReportNamesEachPartsFieldsAsItsSheetDoes)
{
    ExpectPartsPrintedAsShown("Lobi 21", PartsWithTheirPagesWords("Lobi 21"));
}

// A new Tavo 23 project's settings as above: the report prints them as the pages show them.
TEST_F(ReportRowsProgramTest, ATavoProjectsReportPrintsEachSettingAsItsWindowShowsIt)
{
    ExpectProjectSettingsPrintedAsShown("Tavo 23");
}
