// The font manager as the screen objects and the core use it: the built "Seva\SevaFontManager.dll"
// loaded into a process that owns a slot table and a hub, every request sent through SendToSlot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CString.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/FontValuesRequest.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Records/Screens/ScreenRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "CStringArray.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace FontManagerTests
{

std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaFontManager.dll");
}

// Sends one request to the font manager's slot. The pointer travels as an integer, which drops its
// const: the handlers write their answers through it, so a caller that expects an answer must pass
// the address of an object that may be changed.
LRESULT Ask(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_FONT_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The callback for EnumFontFamiliesExA; its last argument is the address of the caller's string,
// passed through the enumeration as an integer.
int CALLBACK KeepFirstFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM face)
{
    *reinterpret_cast<std::string*>(face) = font->lfFaceName;
    // Zero ends the enumeration. A nonzero value would go on to the next font and overwrite the
    // face just kept.
    return 0;
}

// A face of the machine that is not in the panel-font table.
std::string FirstInstalledFace()
{
    LOGFONTA any = {};
    // With this character set and no face name given, the enumeration covers the fonts of all
    // character sets. If it finds none, the string stays empty, which the caller has to check.
    any.lfCharSet = DEFAULT_CHARSET;
    std::string face;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &any, KeepFirstFace, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

// Loads the library anew for each test and frees it afterwards, so that announced numbers, kept
// fonts and loaded settings do not pass from one test to the next.
class FontManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The slot table has to be there before the library loads, because loading puts the font
        // manager's window into its slot. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr) << LibraryPath();
    }
    void TearDown() override
    {
        // Null when loading failed or when a test has already freed the library, so it is not
        // freed twice.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    // TearDown frees whatever this holds: a test that frees the library itself must set it to null
    // or load the library again.
    HINSTANCE m_library = nullptr;
    TempFolder m_folder;
};

TEST_F(FontManagerTest, LoadingRegistersSlot7AndFreeingEmptiesIt)
{
    HWND window = GetSlotWindow(SLOT_FONT_MANAGER);
    ASSERT_NE(window, nullptr);

    AfxFreeLibrary(m_library);
    // Without this TearDown would free the same handle a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_FONT_MANAGER), nullptr);
    // The slot could be emptied while the window lives on, so the window itself is checked as
    // well.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, nullptr), 0);
}

// One row of the Seva table as a request should return it, without the type and the listed name,
// which other tests cover.
struct DescriptionCase
{
    int32_t number;
    uint8_t code;
    uint8_t cell;
    int32_t width;
    int32_t height;
    // Not the weight itself: 0 for a font of weight 400 and 2 for one of weight 700.
    int32_t boldWord;
    uint8_t characterSet;
    const char* face;
    int32_t codePage;
};

TEST_F(FontManagerTest, DescribesEachPanelFontOfTheSevaTable)
{
    // Fonts 1 and 2 differ only in weight, font 4 has a larger cell, and font 6 brings another
    // face, character set and code page.
    const DescriptionCase cases[] = {
        {1, 0x12, 8, 8, 16, 0, ANSI_CHARSET, "Courier New", 1252},
        {2, 0x12, 8, 8, 16, 2, ANSI_CHARSET, "Courier New", 1252},
        {4, 0x32, 12, 12, 24, 0, ANSI_CHARSET, "Courier New", 1252},
        {6, 0x13, 8, 8, 16, 0, SHIFTJIS_CHARSET, "MS Gothic", 932},
    };
    for (const DescriptionCase& expected : cases)
    {
        // A new request for each font, so that no answer is left over from the font before.
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, expected.number, 1);
        // Fatal, because after a refusal the description read below would not be the font's.
        ASSERT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 1) << "font " << expected.number;
        PanelFontDescription got = PanelFontRequest::ReadDescription(request);
        EXPECT_EQ(got.code, expected.code) << "font " << expected.number;
        EXPECT_EQ(got.cell, expected.cell) << "font " << expected.number;
        EXPECT_EQ(got.width, expected.width) << "font " << expected.number;
        EXPECT_EQ(got.height, expected.height) << "font " << expected.number;
        EXPECT_EQ(got.boldWord, expected.boldWord) << "font " << expected.number;
        EXPECT_EQ(got.characterSet, expected.characterSet) << "font " << expected.number;
        EXPECT_STREQ(got.face, expected.face) << "font " << expected.number;
        EXPECT_EQ(got.codePage, expected.codePage) << "font " << expected.number;
        // The request's own words stay as the caller set them.
        EXPECT_EQ(PanelFontRequest::FontNumber(request), expected.number);
        EXPECT_EQ(PanelFontRequest::Kind(request), PanelFontRequest::kOwnTexts);
    }
}

// The numeric parts' value fonts and the alarm parts' fonts are panel fonts of the same table.
TEST_F(FontManagerTest, TheNumericValueFontsAreThePanelFontsOfTheirNumber)
{
    for (UINT message : {WM_FONT_GET_NUMERIC_DISPLAY_FONT, WM_FONT_GET_NUMERIC_INPUT_FONT, WM_FONT_GET_CHARACTER_INPUT_FONT,
                         WM_FONT_GET_CALENDAR_FONT, WM_FONT_GET_ALARM_LIST_FONT, WM_FONT_GET_ALARM_LOG_FONT})
    {
        // Font 4 is 12 wide and 24 high, unlike the default font's 8 by 16, so an answer that
        // ignored the number would show.
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 4, 1);
        ASSERT_EQ(Ask(message, 0, &request), 1) << message;
        PanelFontDescription got = PanelFontRequest::ReadDescription(request);
        EXPECT_EQ(got.width, 12) << message;
        EXPECT_EQ(got.height, 24) << message;
        // Number 9 lies in the gap of the Seva table between 8 and 20, so each of the messages has
        // to refuse it.
        ScreenRecord unknown = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 9, 1);
        EXPECT_EQ(Ask(message, 0, &unknown), 0) << message;
    }
}

TEST_F(FontManagerTest, AnUnknownFontNumberOrNoRequestLeavesEverythingAsTheCallerSetIt)
{
    // Zero, the gap after 8, a negative number and one far above the highest row: none of them is
    // a font of the table.
    for (int32_t number : {0, 9, -1, 100000})
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, number, 2);
        // The copy is taken before both requests, so the comparisons below catch a write by either
        // of them.
        ScreenRecord before = request;
        EXPECT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 0) << "font " << number;
        EXPECT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 0) << "font " << number;
        EXPECT_EQ(request.m_Name, before.m_Name);
        EXPECT_EQ(request.m_CellSize, before.m_CellSize);
        EXPECT_EQ(request.m_StyleWords, before.m_StyleWords);
        EXPECT_EQ(request.m_LogFont, before.m_LogFont);
        EXPECT_EQ(request.m_CodePage, before.m_CodePage);
        EXPECT_EQ(request.m_Cell, before.m_Cell);
    }
    EXPECT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, nullptr), 0);
}

// A stored record's font number gives back the editor's two font values, the second the place of the
// font's face in the face list; a face chosen apart from the first value's font is what is stored and
// read back; an unknown number leaves the request as it was.
TEST_F(FontManagerTest, StoredFontNumbersAndTheEditorsFontValuesConvertBothWays)
{
    CStringArray faces;
    ASSERT_EQ(Ask(WM_FONT_GET_FACE_NAMES, 0, &faces), 1);
    ASSERT_GE(faces.GetSize(), 2);
    // The default font is number 1, Courier New, whose face stands at place 0 of the face list.
    int32_t known = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, &known), 1);
    for (int32_t face = 0; face < faces.GetSize(); ++face)
    {
        // The first value is tried with a real font and with 0, which no font has; in the second
        // case the chosen face alone has to lead to a number.
        for (int32_t first : {known, 0})
        {
            FontValuesRequest editor;
            editor.m_Font1 = first;
            editor.m_Font2 = face;
            const LRESULT number = Ask(WM_FONT_NUMBER_OF_VALUES, 0, &editor);
            // For example, with first value 1 and face 1 the font is Courier New but the face is
            // MS Gothic: the number answered must be one whose face is at place 1, as the way back
            // checks.
            ASSERT_NE(number, 0) << "face " << face;
            FontValuesRequest stored;
            stored.m_FontNumber = static_cast<int32_t>(number);
            stored.m_FontCode = 34;
            ASSERT_EQ(Ask(WM_FONT_VALUES_OF_NUMBER, 0, &stored), 1);
            EXPECT_EQ(face, stored.m_Font2) << "face " << static_cast<const char*>(faces.GetAt(face));
            // On the way back the first value is the stored number itself, even where the editor's
            // first value was another font or 0.
            EXPECT_EQ(number, stored.m_Font1);
        }
    }
    // the first value's font is kept when its face is the chosen one
    FontValuesRequest sameFace;
    sameFace.m_Font1 = known;
    // Place 0 is Courier New, the face of font 1. Other fonts have that face too, yet the answer
    // has to stay at 1.
    sameFace.m_Font2 = 0;
    EXPECT_EQ(Ask(WM_FONT_NUMBER_OF_VALUES, 0, &sameFace), known);

    FontValuesRequest unknown;
    // No font has this number and place 100 is beyond the five faces, so neither value can lead to
    // a font.
    unknown.m_Font1 = unknown.m_FontNumber = 100000;
    unknown.m_Font2 = 100;
    EXPECT_EQ(Ask(WM_FONT_NUMBER_OF_VALUES, 0, &unknown), 0);
    EXPECT_EQ(Ask(WM_FONT_VALUES_OF_NUMBER, 0, &unknown), 0);
    // A refused request must not put a place of its own in here.
    EXPECT_EQ(100, unknown.m_Font2);
}

TEST_F(FontManagerTest, TheReportGetsNamesCharacterSetsAndSizes)
{
    // With kMessageTexts and a last argument of 0 the answer is the font's listed name; with
    // kOwnTexts and 1, as in the test of the type names below, it is the font's kind.
    ScreenRecord named = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, 4, 0);
    CString name;
    ASSERT_EQ(Ask(WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&named), &name), 1);
    // Row 4 has no listed name of its own, so the name is made of its face and its height.
    EXPECT_STREQ(name, "Courier New 24");
    PanelFontInfo info;
    info.m_FontNumber = 4;
    ASSERT_EQ(Ask(WM_FONT_GET_SIZE, 0, &info), 1);
    // The first size is the width and the second the height: 12 and 24 in row 4.
    EXPECT_EQ(info.m_FirstSize, 12);
    EXPECT_EQ(info.m_SecondSize, 24);
    // The same object still holds font number 4, a Courier New font. The answer MS Gothic shows
    // that this request goes by the character set; font 6 is the first row with it.
    info.m_CharsetNumber = SHIFTJIS_CHARSET;
    ASSERT_EQ(Ask(WM_FONT_GET_CHARSET_FONT, 0, &info), 1);
    EXPECT_STREQ(info.m_LogFont.lfFaceName, "MS Gothic");
    EXPECT_EQ(info.m_LogFont.lfCharSet, SHIFTJIS_CHARSET);

    // A part names its font by its place in the face list: Courier New, MS Gothic, Arial, Lucida Console,
    // Times New Roman; each face's first font gives the sizes.
    const struct
    {
        // Counted from 0, and read while the font number is left as the constructor set it.
        int32_t sizeNumber;
        int32_t first;
        int32_t second;
    } bySizeNumber[] = {{0, 8, 16}, {1, 8, 16}, {4, 8, 16}};
    for (const auto& c : bySizeNumber)
    {
        PanelFontInfo sized;
        sized.m_SizeNumber = c.sizeNumber;
        ASSERT_EQ(Ask(WM_FONT_GET_SIZE, 0, &sized), 1) << "size number " << c.sizeNumber;
        EXPECT_EQ(sized.m_FirstSize, c.first) << "size number " << c.sizeNumber;
        EXPECT_EQ(sized.m_SecondSize, c.second) << "size number " << c.sizeNumber;
    }
    PanelFontInfo beyond;
    // The five faces take the places 0 to 4, so 5 is the first place past the end.
    beyond.m_SizeNumber = 5;
    EXPECT_EQ(Ask(WM_FONT_GET_SIZE, 0, &beyond), 0) << "no sixth face";

    PanelFontInfo unknown;
    // No row has number 99 or character set 77, so each of the three requests below has nothing to
    // find.
    unknown.m_FontNumber = 99;
    unknown.m_CharsetNumber = 77;
    ScreenRecord unnamed = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, 99, 0);
    // The name is asked for straight into the object's own field, so that one check at the end
    // shows that the refusals left it empty.
    EXPECT_EQ(Ask(WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&unnamed), &unknown.m_Name), 0);
    EXPECT_EQ(Ask(WM_FONT_GET_SIZE, 0, &unknown), 0);
    EXPECT_EQ(Ask(WM_FONT_GET_CHARSET_FONT, 0, &unknown), 0);
    EXPECT_TRUE(unknown.m_Name.IsEmpty());

    CStringArray names;
    ASSERT_EQ(Ask(WM_FONT_LIST_NAMES, 2, &names), 1);
    ASSERT_EQ(names.GetSize(), 16); // one per panel font of the table, the Windows font 20 among them
    // Row 20 is the ninth row and so has index 8. Its face is Arial, but it is listed by the name
    // of its kind, without a height.
    EXPECT_EQ(names[8], CString(FONT_TYPE_NAME_WINDOWS)) << "the Windows font is listed by its kind";
    EXPECT_EQ(names[0], CString("Courier New 16"));
}

TEST_F(FontManagerTest, TheFontListHoldsEveryPanelFontWithItsNameFaceLogFontNumberAndCodePage)
{
    CStringArray names;
    ASSERT_EQ(Ask(WM_FONT_LIST_NAMES, 2, &names), 1);
    CFontEntryList fonts;
    ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &fonts), 1);
    // Fatal, because the loop below reads both lists with the same index.
    ASSERT_EQ(fonts.GetSize(), names.GetSize());
    for (int i = 0; i < fonts.GetSize(); ++i)
        EXPECT_EQ(fonts.GetAt(i)->m_FirstText, names[i]) << i;
    // the pages find a chosen font's number by its listed name: no two fonts share one
    for (int i = 0; i < names.GetSize(); ++i)
        for (int j = i + 1; j < names.GetSize(); ++j)
            EXPECT_NE(names[i], names[j]) << "fonts " << fonts.GetAt(i)->m_FontNumber << " and "
                                          << fonts.GetAt(j)->m_FontNumber;

    const FontEntry& japanese = *fonts.GetAt(5); // font 6 of the table
    EXPECT_EQ(japanese.m_FontNumber, 6);
    // The font value of an entry is its code page, here that of row 6.
    EXPECT_EQ(japanese.m_FontValue, 932);
    EXPECT_EQ(japanese.m_SecondText, "MS Gothic");
    EXPECT_STREQ(japanese.m_Font.lfFaceName, "MS Gothic");
    EXPECT_EQ(japanese.m_Font.lfCharSet, SHIFTJIS_CHARSET);

    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 6, 1);
    ASSERT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 1);
    const LOGFONTA logFont = PanelFontRequest::ReadLogFont(request);
    // This compares all bytes of the structure, those behind the end of the face name included, so
    // both answers have to fill it in the same way.
    EXPECT_EQ(memcmp(&logFont, &japanese.m_Font, sizeof logFont), 0) << "the list's LOGFONT is the font's";
    EXPECT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, nullptr), 0);
}

TEST_F(FontManagerTest, GivesAReadyLogFontThatCreatesTheFont)
{
    // Font 2 is the bold one; with font 1 a weight that was never passed on could go unnoticed.
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 2, 1);
    ASSERT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 1);
    LOGFONTA font = PanelFontRequest::ReadLogFont(request);
    // A positive height in a LOGFONT means the height of the cell; a negative one would mean that
    // of the characters and give a larger font.
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWidth, 8);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    // Precision, quality and pitch have no column in the font table: these values are the font
    // manager's own.
    EXPECT_EQ(font.lfOutPrecision, OUT_CHARACTER_PRECIS);
    EXPECT_EQ(font.lfQuality, DRAFT_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH);
    EXPECT_STREQ(font.lfFaceName, "Courier New");

    // Values that look right field by field could still be refused by Windows, so the font is
    // really created. The handle belongs to the test, which has to delete it.
    HFONT created = CreateFontIndirectA(&font);
    ASSERT_NE(created, nullptr);
    DeleteObject(created);
}

// The popup title bars and the preview caption take only face and character set: the byte beside the
// LOGFONT carries the same character set.
TEST_F(FontManagerTest, ThePanelFontsLogFontComesWithItsCharacterSetByte)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 2, 1);
    // A marker that differs from font 2's ANSI_CHARSET, which is 0: if the request left the byte
    // alone, the comparison would fail.
    PanelFontRequest::WriteCharacterSet(request, 0x7F);
    ASSERT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 1);
    EXPECT_EQ(PanelFontRequest::ReadCharacterSet(request), PanelFontRequest::ReadLogFont(request).lfCharSet);
}

// The structure diagram's toolbar font: the system's message font, face and character set included.
TEST_F(FontManagerTest, TheUserInterfaceFontIsTheSystemsMessageFont)
{
    NONCLIENTMETRICSA metrics = {};
    // Windows reads the size to tell which form of the structure it gets, so it has to be set
    // before the call.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    // Number 0 is no panel font, yet the request succeeds, since the answer comes from the system
    // and not from the table.
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 0, 0);
    PanelFontRequest::WriteCharacterSet(request, 0x7F);
    ASSERT_EQ(Ask(WM_FONT_GET_UI_FONT, 0, &request), 1);
    const LOGFONTA font = PanelFontRequest::ReadLogFont(request);
    EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName);
    // Two empty names would also compare as equal, so the name is checked to hold something.
    EXPECT_NE(font.lfFaceName[0], '\0');
    EXPECT_EQ(font.lfHeight, metrics.lfMessageFont.lfHeight);
    EXPECT_EQ(PanelFontRequest::ReadCharacterSet(request), metrics.lfMessageFont.lfCharSet);
    HFONT created = CreateFontIndirectA(&font);
    EXPECT_NE(created, nullptr);
    DeleteObject(created);
    EXPECT_EQ(Ask(WM_FONT_GET_UI_FONT, 0, nullptr), 0);

    // The lists of the dialogs draw their cells in the same face.
    CString listFace;
    // This request answers with the name alone, in a string instead of a request record.
    ASSERT_EQ(Ask(WM_FONT_GET_LIST_FACE_NAME, 0, &listFace), 1);
    EXPECT_STREQ(listFace, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(Ask(WM_FONT_GET_LIST_FACE_NAME, 0, nullptr), 0);
}

TEST_F(FontManagerTest, TheProjectSettingsFileNamesTheFaceOfMiscFontAndIsReadAgainOnReload)
{
    // The path is never written to, so loading has to fail, and the reload below still has no file
    // to go back to.
    CString missing = m_folder.File("Missing.INI").c_str();
    EXPECT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &missing), 0);
    EXPECT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_FONT_RELOAD_SETTINGS, 0, nullptr), 0) << "nothing loaded yet";

    // Without the key the built-in face stands for "MiscFont".
    CString settings = m_folder.Write("Seva54.INI", "[RESOURCE]\r\nDLG_RES_DLL=LexiroEn.dll\r\n").c_str();
    ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &settings), 1);
    CString face = "MiscFont";
    ASSERT_EQ(Ask(WM_FONT_CHECK_FACE, 0, &face), 1);
    EXPECT_STREQ(face, "MS UI Gothic");

    // The same file is written again with the key in it. The reload gets no path, so it has to
    // remember the one loaded before.
    m_folder.Write("Seva54.INI", "[FONT_MANAGER]\r\nMiscFont=Courier New\r\n");
    ASSERT_EQ(Ask(WM_FONT_RELOAD_SETTINGS, 0, nullptr), 1);
    // Set again because the check before replaced it; in small letters, because the name has to be
    // recognized whatever its case.
    face = "miscfont";
    ASSERT_EQ(Ask(WM_FONT_CHECK_FACE, 0, &face), 1);
    EXPECT_STREQ(face, "Courier New");
}

TEST_F(FontManagerTest, TheFaceCheckAcceptsPanelAndInstalledFacesAndRefusesOthersUnchanged)
{
    // The installed face is fetched at run time, since no font outside the table can be counted on
    // to be on each machine.
    const std::string installed = FirstInstalledFace();
    ASSERT_FALSE(installed.empty());
    // Two faces of the table, one of the machine, one that neither has, and an empty name.
    struct Case
    {
        const char* face;
        LRESULT answer;
    } cases[] = {
        {"Courier New", 1}, {"MS Gothic", 1}, {installed.c_str(), 1}, {"No Such Face 4711", 0}, {"", 0}};
    for (const Case& c : cases)
    {
        // A copy, because the check may write into the string it gets; comparing it with the case
        // afterwards shows that it did not.
        CString face = c.face;
        EXPECT_EQ(Ask(WM_FONT_CHECK_FACE, 0, &face), c.answer) << c.face;
        EXPECT_STREQ(face, c.face);
    }
    EXPECT_EQ(Ask(WM_FONT_CHECK_FACE, 0, nullptr), 0);
}

TEST_F(FontManagerTest, AnswersCodePagesOfKnownCharacterSetsAndTheDefaultFontNumber)
{
    // JOHAB_CHARSET appears in no row of the Seva table, so the code pages answered go beyond the
    // character sets of the panel fonts.
    const std::pair<int, int32_t> known[] = {
        {ANSI_CHARSET, 1252}, {SHIFTJIS_CHARSET, 932}, {JOHAB_CHARSET, 1361}, {RUSSIAN_CHARSET, 1251}};
    for (const auto& row : known)
    {
        // No code page is -1, so an answer of 1 that wrote nothing would be noticed.
        int32_t codePage = -1;
        EXPECT_EQ(Ask(WM_FONT_GET_CODE_PAGE, row.first, &codePage), 1) << row.first;
        EXPECT_EQ(codePage, row.second) << row.first;
    }
    int32_t untouched = -1;
    EXPECT_EQ(Ask(WM_FONT_GET_CODE_PAGE, 99, &untouched), 0);
    EXPECT_EQ(untouched, -1);

    int32_t number = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, &number), 1);
    // Nothing has been announced yet, so the default is the number of the table's first row.
    EXPECT_EQ(number, 1);

    uint8_t kind = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_SYSTEM_FONT_KIND, 0, &kind), 1);
    // The rows' types end at 13, so 16 cannot be taken for the type of a panel font.
    EXPECT_EQ(16, kind) << "a code no panel font of the table has";
    EXPECT_EQ(Ask(WM_FONT_GET_SYSTEM_FONT_KIND, 0, nullptr), 0);
    int32_t cellSize = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_CELL_FONT_SIZE, 0, &cellSize), 1);
    EXPECT_EQ(9, cellSize) << "the point size of grid cell fonts";
    EXPECT_EQ(Ask(WM_FONT_GET_CELL_FONT_SIZE, 0, nullptr), 0);
    // An object announces the panel font it now uses; a number the table lacks is refused.
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, &number), 1);
    // Number 1 is already the default, so the announcement above shows only that it is accepted;
    // what an announcement changes has a test of its own below.
    int32_t unknown = 999;
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, &unknown), 0);
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, nullptr), 0);
}

TEST_F(FontManagerTest, FontTypesAndTheFontOfEachType)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 2, 0);
    // A value that stands for no type, so that the 3 read below can only come from the answer.
    PanelFontRequest::WriteFontType(request, PanelFontRequest::kUnknownFontType);
    ASSERT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 1);
    // Type and number are not the same thing: font 2 has type 3 and font 3 has type 2.
    EXPECT_EQ(3, PanelFontRequest::ReadFontType(request));

    // From number to type and back. The fonts 1 to 8 have the types 1, 3, 2, 5, 6, 7, 8 and 4, so
    // none of them can be mistaken for another.
    for (int32_t number = 1; number <= 8; ++number)
    {
        ScreenRecord font = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, number, 0);
        ASSERT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &font), 1);
        int32_t back = -1;
        EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE,
                             PanelFontRequest::ReadFontType(font), reinterpret_cast<LPARAM>(&back)),
                  1);
        EXPECT_EQ(number, back) << "each Seva font has a type of its own";
    }
    // the system font kind, which a label in a Windows font keeps, gives the number of the Windows font
    int32_t windows = -1;
    // No row has type 16. The row marked as a Windows font is found instead, which is number 20,
    // whose own type is 0.
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, 16, reinterpret_cast<LPARAM>(&windows)),
              1);
    EXPECT_EQ(20, windows);
    int32_t none = -1;
    // Type 15 exists only among the older panels' magnified fonts, not in the Seva table; the
    // number has to stay at -1.
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, 15, reinterpret_cast<LPARAM>(&none)),
              0);
    EXPECT_EQ(-1, none);
}

// Fonts that share a type are told apart by the code a record stores beside it (8 stored as 2); a code
// no font of the type has gives the type's first font, and the system font kind the Windows font.
TEST_F(FontManagerTest, TheTypeAndTheStoredCodeNameOneFont)
{
    // Type 9 belongs to fonts 21 and 66, so 0x1C leads to 66, while the unknown 0x55 falls back to
    // 21. Type 11 belongs to 22 and 34, and 0x1B picks 34. Type 15 has no font, and its code 0x12
    // is shared by fonts 1, 2 and 20, so nothing is found. Type 0 with 0x1B succeeds because only
    // font 34 has that code.
    const struct
    {
        uint8_t type;
        uint8_t code;
        LRESULT answer;
        int32_t number;
    } cases[] = {{9, 0x16, 1, 21}, {9, 0x1C, 1, 66}, {0, 0x12, 1, 20}, {11, 0x1B, 1, 34},
                 {9, 0x55, 1, 21},  {16, 0x12, 1, 20}, {15, 0x12, 0, -1},
                 // an earlier build's type of font 34, whose code no other font has
                 {0, 0x1B, 1, 34}};
    for (const auto& c : cases)
    {
        int32_t number = -1;
        // Type and code travel together in the one WPARAM.
        EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, FontTypeAndCode(c.type, c.code),
                             reinterpret_cast<LPARAM>(&number)),
                  c.answer)
            << "type " << int(c.type) << ", code " << int(c.code);
        EXPECT_EQ(c.number, number) << "type " << int(c.type) << ", code " << int(c.code);
    }
}

TEST_F(FontManagerTest, TypeNamesMarkTheNumbersThatStandForWindowsFonts)
{
    const std::pair<int32_t, const char*> rows[] = {{1, "Panel"}, {6, "Panel"}, {20, "Windows"}};
    for (const auto& row : rows)
    {
        // The last argument is 1 here, and the answer is the kind of the font instead of its
        // listed name.
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, row.first, 1);
        CString name;
        EXPECT_EQ(Ask(WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&request), &name), 1) << row.first;
        EXPECT_EQ(name, CString(row.second)) << row.first;
    }
    ScreenRecord unknown = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 99, 1);
    // A text of its own, so that a refusal that emptied the string would be seen.
    CString untouched = "as set";
    EXPECT_EQ(Ask(WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&unknown), &untouched), 0);
    EXPECT_EQ(untouched, CString("as set"));
    // Here the request itself is null, while the string to fill is there.
    EXPECT_EQ(Ask(WM_FONT_GET_NAME, 0, &untouched), 0);
}

TEST_F(FontManagerTest, KeepsTheWindowsFontsTakenByFaceAndDescribesOthersFromTheirLogFont)
{
    LOGFONTA font = {};
    std::strcpy(font.lfFaceName, "Arial");
    // The table's Arial has ANSI_CHARSET. The Russian set in the answer shows that a face not yet
    // taken is described from the caller's LOGFONT.
    font.lfCharSet = RUSSIAN_CHARSET;
    WindowsFontEntry described;
    ASSERT_EQ(Ask(WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font), &described), 1);
    EXPECT_EQ(described.m_FaceName, CString("Arial"));
    EXPECT_EQ(described.m_CharacterSet, RUSSIAN_CHARSET);
    EXPECT_TRUE(described.m_StyleName.IsEmpty());

    // Each field gets a value other than the description above had, so that the answer below can
    // only come from the kept entry.
    WindowsFontEntry taken;
    taken.m_FaceName = "Arial";
    taken.m_StyleName = "Bold";
    taken.m_CharacterSet = ANSI_CHARSET;
    taken.m_CharacterSpacing = 3;
    taken.m_LineSpacing = 7;
    // The height travels in the WPARAM, which is unsigned, hence the cast of the negative value.
    EXPECT_EQ(Ask(WM_FONT_TAKE_WINDOWS_FONT, static_cast<WPARAM>(-20), &taken), 1);
    // Only the spelling of the face changes. The LOGFONT still asks for the Russian set, so the
    // ANSI_CHARSET expected below also proves that the kept entry goes before the LOGFONT.
    std::strcpy(font.lfFaceName, "ARIAL");
    WindowsFontEntry kept;
    ASSERT_EQ(Ask(WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font), &kept), 1);
    EXPECT_EQ(kept.m_StyleName, CString("Bold")) << "faces compare ignoring case";
    EXPECT_EQ(kept.m_CharacterSet, ANSI_CHARSET);
    EXPECT_EQ(kept.m_CharacterSpacing, 3);
    EXPECT_EQ(kept.m_LineSpacing, 7);

    // An entry without a face name is refused, because the store finds its fonts by that name.
    WindowsFontEntry nameless;
    EXPECT_EQ(Ask(WM_FONT_TAKE_WINDOWS_FONT, 10, &nameless), 0);
    EXPECT_EQ(Ask(WM_FONT_TAKE_WINDOWS_FONT, 10, nullptr), 0);
    EXPECT_EQ(Ask(WM_FONT_GET_WINDOWS_FONT, 0, &kept), 0);
}

// The message texts' current Windows font is kept whole until the next one; none is answered before.
TEST_F(FontManagerTest, KeepsTheCurrentWindowsFontOfTheMessageTextsWhole)
{
    LOGFONTA answered = {};
    // A marker: a refused request that cleared or filled the structure would change it.
    answered.lfHeight = 99;
    // This message and its counterpart pass the LOGFONT's address in the WPARAM and leave the
    // LPARAM at 0.
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CURRENT_WINDOWS_FONT, reinterpret_cast<WPARAM>(&answered), 0), 0);
    EXPECT_EQ(answered.lfHeight, 99) << "nothing kept yet: the caller's font stays";

    LOGFONTA font = {};
    std::strcpy(font.lfFaceName, "Tahoma");
    // Height, italics and character set all differ from zero, so a font kept by its face alone
    // would fail the comparisons.
    font.lfHeight = -16;
    font.lfItalic = 1;
    font.lfCharSet = GREEK_CHARSET;
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_CURRENT_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font), 0), 1);
    ASSERT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CURRENT_WINDOWS_FONT, reinterpret_cast<WPARAM>(&answered), 0), 1);
    EXPECT_STREQ(answered.lfFaceName, "Tahoma");
    EXPECT_EQ(answered.lfHeight, -16);
    EXPECT_EQ(answered.lfItalic, 1);
    EXPECT_EQ(answered.lfCharSet, GREEK_CHARSET);
    // A null pointer is refused both for taking and for giving, even with a font now kept.
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_CURRENT_WINDOWS_FONT, 0, 0), 0);
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CURRENT_WINDOWS_FONT, 0, 0), 0);
}

TEST_F(FontManagerTest, AnAnnouncedNumberBecomesTheDefaultForNewTexts)
{
    // Before this the default would be 1, the first row's number, so reading 4 back shows that the
    // announcement took effect.
    int32_t announced = 4;
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, &announced), 1);
    int32_t number = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, &number), 1);
    EXPECT_EQ(number, 4);

    int32_t unknown = 99;
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, &unknown), 0);
    EXPECT_EQ(Ask(WM_FONT_ANNOUNCE_NUMBER, 0, nullptr), 0);
    // Asked again after both refusals, because an announcement that is refused must not fall back
    // to the first row.
    ASSERT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, &number), 1);
    EXPECT_EQ(number, 4) << "an unknown number changes nothing";
}

// The codes a serializer stores for a font: its type byte (which 1038 turns back into the number) and
// its code page, both by font number; an unknown number answers 0 and changes nothing.
TEST_F(FontManagerTest, SerializerCodesOfAFontGoBackToItsNumber)
{
    struct Case
    {
        int32_t number;
        uint8_t type;
        int32_t codePage;
    };
    // In these rows number and type differ for fonts 6 and 8, so an answer that gave back the
    // number as the type would be found out.
    for (const Case& expected : {Case{1, 1, 1252}, Case{6, 7, 932}, Case{8, 4, 1251}})
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, expected.number, 0);
        // Overwritten with the value for no type, so that the type read below has to come from the
        // answer.
        PanelFontRequest::WriteFontType(request, PanelFontRequest::kUnknownFontType);
        ASSERT_EQ(Ask(WM_FONT_DESCRIBE_FONT_TYPE, 0, &request), 1) << "font " << expected.number;
        EXPECT_EQ(PanelFontRequest::ReadFontType(request), expected.type) << "font " << expected.number;
        EXPECT_EQ(PanelFontRequest::ReadDescription(request).codePage, expected.codePage);
        int32_t back = -1;
        // The type goes in without a code beside it, which is enough here because no other font
        // has these types.
        EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, expected.type,
                             reinterpret_cast<LPARAM>(&back)),
                  1);
        EXPECT_EQ(back, expected.number);
        int32_t codePage = -1;
        // This request takes the font number itself in the WPARAM and writes only the code page
        // through the pointer.
        EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, expected.number,
                             reinterpret_cast<LPARAM>(&codePage)),
                  1);
        EXPECT_EQ(codePage, expected.codePage);
    }
    ScreenRecord unknown = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 9, 0);
    PanelFontRequest::WriteFontType(unknown, PanelFontRequest::kUnknownFontType);
    EXPECT_EQ(Ask(WM_FONT_DESCRIBE_FONT_TYPE, 0, &unknown), 0);
    // The marker written before has to survive the refusal.
    EXPECT_EQ(PanelFontRequest::ReadFontType(unknown), PanelFontRequest::kUnknownFontType);
    EXPECT_EQ(Ask(WM_FONT_DESCRIBE_FONT_TYPE, 0, nullptr), 0);
    int32_t codePage = -1;
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, 9, reinterpret_cast<LPARAM>(&codePage)), 0);
    EXPECT_EQ(codePage, -1);
    // Font 1 exists, so it is the null pointer alone that makes this request fail.
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, 1, 0), 0);
}

// The input Format page's requests: the faces of the standard font, the font kind of a font number
// (9, 10 and 11 sized in points) and the list with the inputs' value fonts 34 and 66 after more
// entries than its rules read.
TEST_F(FontManagerTest, TheInputFormatPageGetsFacesFontKindsAndTheValueFontsOfTheInputs)
{
    CStringArray faces;
    ASSERT_EQ(Ask(WM_FONT_GET_FACE_NAMES, 0, &faces), 1);
    ASSERT_EQ(faces.GetSize(), 5); // Courier New, MS Gothic, Arial, Lucida Console, Times New Roman
    EXPECT_EQ(faces[0], CString("Courier New"));
    EXPECT_EQ(faces[1], CString("MS Gothic"));
    // Arial comes third because the face list follows the rows and font 20 is the first with that
    // face.
    EXPECT_EQ(faces[2], CString("Arial"));
    EXPECT_EQ(Ask(WM_FONT_GET_FACE_NAMES, 0, nullptr), 0);

    const struct
    {
        int32_t number;
        uint8_t kind;
    } kinds[] = {{1, 1}, {21, 9}, {22, 11}, {25, 10}, {34, 11}, {66, 9}};
    for (const auto& expected : kinds)
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, expected.number, 0);
        ASSERT_EQ(Ask(WM_FONT_DESCRIBE_FONT_KIND, 0, &request), 1) << expected.number;
        EXPECT_EQ(PanelFontRequest::ReadFontType(request), expected.kind) << expected.number;
    }
    ScreenRecord unknown = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, 99, 0);
    EXPECT_EQ(Ask(WM_FONT_DESCRIBE_FONT_KIND, 0, &unknown), 0);

    CFontEntryList fonts;
    ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &fonts), 1);
    // The table has 16 rows; the check also keeps the indexes counted back from the end within the
    // list.
    ASSERT_GT(fonts.GetSize(), 13);
    // The table's last two rows are the value fonts, and the list keeps the order of the rows.
    EXPECT_EQ(fonts.GetAt(fonts.GetSize() - 2)->m_FontNumber, 34);
    EXPECT_EQ(fonts.GetAt(fonts.GetSize() - 2)->m_FirstText, CString("Arial 24"));
    EXPECT_EQ(fonts.GetAt(fonts.GetSize() - 1)->m_FontNumber, 66);
    EXPECT_EQ(fonts.GetAt(fonts.GetSize() - 1)->m_FirstText, CString("Times New Roman 32"));
}

// The editor's font list handed back (1046): an edited face and LOGFONT of a font of the table become
// that font's in the list (1045), are kept in the settings file and are read again when the settings
// load after a restart; entries of unknown numbers, without a face, and damaged stored values are
// passed over.
TEST_F(FontManagerTest, AnEditedFontListIsTheEditorsAndOutlivesARestart)
{
    EXPECT_EQ(Ask(WM_FONT_SET_FONT_LIST, 0, nullptr), 0);
    // The value for font 2 is damaged on purpose: the settings still have to load, and the entry
    // must not disturb the list.
    CString settings = m_folder.Write("Seva54.INI", "[FONT_MANAGER]\r\nEditorFont2=x,y\r\n").c_str();
    ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &settings), 1);
    // The list before any edit, which the later comparisons use as their reference.
    CFontEntryList table;
    ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &table), 1);
    // Fatal, because the entries up to index 5 are read and edited below.
    ASSERT_GE(table.GetSize(), 6);
    EXPECT_EQ(table.GetAt(1)->m_SecondText, CString("Courier New")) << "a damaged value keeps the table's font";

    CFontEntryList edited(table);
    // Only the entry's text is changed, not the face name inside its LOGFONT. The list read back
    // has to show Arial in both, so the text decides.
    edited.GetAt(0)->m_SecondText = "Arial";
    edited.GetAt(0)->m_Font.lfHeight = -13;
    edited.GetAt(5)->m_SecondText = "";
    // An entry copied from font 1 but given number 200, which no row has; its face Tahoma is used
    // nowhere else, so it can be searched for in the file at the end.
    auto* unknown = new FontEntry(*table.GetAt(0));
    unknown->m_FontNumber = 200;
    unknown->m_SecondText = "Tahoma";
    edited.m_Entries.Add(unknown);
    ASSERT_EQ(Ask(WM_FONT_SET_FONT_LIST, 0, &edited), 1);

    // The same checks serve for the list in memory and for the one read after the restart; the
    // text passed in tells the two apart in a failure. A fatal check leaves only this lambda, not
    // the whole test.
    auto expectEdited = [&](const char* when) {
        CFontEntryList now;
        ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &now), 1);
        // The size of the table, not of the list handed over: the added entry of number 200 has
        // not become a font.
        ASSERT_EQ(now.GetSize(), table.GetSize()) << when;
        EXPECT_EQ(now.GetAt(0)->m_SecondText, CString("Arial")) << when;
        EXPECT_STREQ(now.GetAt(0)->m_Font.lfFaceName, "Arial") << when;
        EXPECT_EQ(now.GetAt(0)->m_Font.lfHeight, -13) << when;
        EXPECT_EQ(now.GetAt(0)->m_Font.lfCharSet, table.GetAt(0)->m_Font.lfCharSet) << when;
        // The listed name still speaks of Courier New although the face is now Arial, so pages
        // that look a font up by its listed name go on finding it.
        EXPECT_EQ(now.GetAt(0)->m_FirstText, table.GetAt(0)->m_FirstText) << when;
        EXPECT_EQ(now.GetAt(5)->m_SecondText, CString("MS Gothic")) << when << ": an empty face is passed over";
        // Font 4 was handed back without an edit and has to keep each byte of its LOGFONT.
        EXPECT_EQ(memcmp(&now.GetAt(3)->m_Font, &table.GetAt(3)->m_Font, sizeof(LOGFONTA)), 0) << when;
    };
    expectEdited("after 1046");

    // Freeing the library destroys its window and what that holds, so after loading it again the
    // edits can only come from the settings file.
    AfxFreeLibrary(m_library);
    m_library = AfxLoadLibrary(LibraryPath().c_str());
    ASSERT_NE(m_library, nullptr);
    // The new window knows no settings until it is given the file, so this has to come before the
    // list is checked.
    ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &settings), 1);
    expectEdited("after a restart");
    // The entry with the unknown number must not have been written to the file either.
    EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(settings)).find("Tahoma"), std::string::npos);
}

// The drawing follows the editor's font list: after 1046 a panel font's LOGFONT (1036) and its
// description (1028) carry the face chosen for it, with the table's height, weight and character set
// (the user's height is not taken); a font not edited keeps the table's face, and settings without a
// choice bring the table's face back.
TEST_F(FontManagerTest, PanelFontsAreDrawnInTheFaceChosenInTheEditorsFontList)
{
    CString settings = m_folder.Write("Seva54.INI", "[FONT_MANAGER]\r\n").c_str();
    ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &settings), 1);
    auto logFont = [](int number) {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, number, 0);
        // A plain check, because the fatal ones can be used only in functions that return nothing,
        // and this lambda returns the LOGFONT.
        EXPECT_EQ(Ask(WM_FONT_GET_LOGFONT, 0, &request), 1);
        return PanelFontRequest::ReadLogFont(request);
    };
    auto description = [](int number) {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, number, 0);
        EXPECT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 1);
        return PanelFontRequest::ReadDescription(request);
    };
    // Taken before the edit, so that the height and the character set can be compared with what
    // they were.
    const LOGFONTA before = logFont(2);
    CFontEntryList list;
    ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &list), 1);
    ASSERT_EQ(list.GetAt(1)->m_FontNumber, 2);
    list.GetAt(1)->m_SecondText = "Tahoma";
    // Far from the table's 16, so that a height taken over from the list would be noticed below.
    list.GetAt(1)->m_Font.lfHeight = -40;
    ASSERT_EQ(Ask(WM_FONT_SET_FONT_LIST, 0, &list), 1);

    const LOGFONTA after = logFont(2);
    EXPECT_STREQ(after.lfFaceName, "Tahoma");
    // The list's height of -40 is kept for the editor only; drawing in another height would no
    // longer fit the panel's cell of 8 by 16.
    EXPECT_EQ(after.lfHeight, before.lfHeight);
    EXPECT_EQ(after.lfWeight, FW_BOLD);
    EXPECT_EQ(after.lfCharSet, before.lfCharSet);
    const PanelFontDescription drawn = description(2);
    EXPECT_STREQ(drawn.face, "Tahoma");
    EXPECT_EQ(drawn.height, 16);
    // The table's weight of 700 reaches the description as the bold word, although the face is no
    // longer the table's.
    EXPECT_EQ(drawn.boldWord, PanelFontRequest::kBoldWord);
    EXPECT_STREQ(logFont(1).lfFaceName, "Courier New") << "a font not edited";
    EXPECT_STREQ(description(6).face, "MS Gothic");

    // A second file without any choice of fonts. Loading it has to drop the faces chosen under the
    // first file instead of adding to them.
    CString plain = m_folder.Write("Other.INI", "[FONT_MANAGER]\r\n").c_str();
    ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &plain), 1);
    EXPECT_STREQ(logFont(2).lfFaceName, "Courier New");
    EXPECT_STREQ(description(2).face, "Courier New");
}
} // namespace FontManagerTests
