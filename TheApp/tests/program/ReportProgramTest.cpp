// The printed report as the engineer meets it in the installed program: Print to a Rich Text file of the
// sample project, whose save dialog opens in the project's folder, and whose rows carry their captions,
// the project's save times, the parts' value kinds, sizes and the screens' headings.
#include "SevaProjectTest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gdiplus.h>
#include <shlwapi.h>

#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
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

class ReportProgramTest : public SevaProjectTest
{
protected:
    // Print with the document entry and the sections those check boxes name ticked, saved as
    // "Report.rtf" in the folder the save dialog opens in (the project's, given): the file's bytes,
    // empty when a step failed.
    std::string PrintToDocument(ProgramUnderTest& program, HWND frame, const std::string& folder,
                                std::initializer_list<int> sections)
    {
        InstalledTexts texts;
        Choose(frame, kPrint);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PRN_PRINTER) : nullptr;
        if (page == nullptr || !DialogDriver::ChooseListItem(page, IDC_PRN_PRINTER, texts.UiText(kDocumentEntryText)))
            return std::string();
        for (int section : sections)
            if (!RemoteControls::Tick(GetDlgItem(page, section), kDialogLimit))
                return std::string();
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
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    HWND frame = NewProject(program, mainWindow, folder.Path());
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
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
