// Part state texts: the font fit into a fixed frame (bounded by the frame, spacings at most 100), the
// refit after a resize only while the user setting asks for it, the state and colour drawn, and the
// placement by the part's alignments, on memory DIBs.
#include <gtest/gtest.h>

#include <cstring>

#include "CFont.h"
#include "PartBases/CPartsObject.h"
#include "CStringArray.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "LineSplittingHub.h"
#include "MessageManagerDouble.h"
#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestPart.h"

namespace PartTextsTests
{
constexpr COLORREF kRed = RGB(255, 0, 0);
// A state colour with a special role in the tests below: a message drawn with it appears in the
// message's own colour, and a part's own text drawn with it comes out black.
constexpr COLORREF kMessageColour = 0xC8D0D4;

// Measures one line in a given font apart from the fit itself, so that the fit test can ask both
// whether the size found fits and whether the next larger one does not. The overhang matters
// because the last letter can reach past its advance width, and a fit by the advance alone would
// let it cross the frame.
SIZE Measure(CDC& dc, const LOGFONTA& logFont, const char* text)
{
    CFont font;
    font.CreateFontIndirect(&logFont);
    // The previous font is kept and selected again before the return, because GDI does not delete
    // a font that is still selected in a context, and the local CFont deletes its font on leaving
    // the function.
    HGDIOBJ previous = dc.SelectObject(&font);
    const int length = static_cast<int>(std::strlen(text));
    const CSize size = dc.GetTextExtent(text, length);
    int height = 0;
    int overhang = 0;
    CScreenEntity::MeasureTrailingOverhang(dc.GetSafeHdc(), &height, &overhang, text, length, -1);
    dc.SelectObject(previous);
    return {size.cx + overhang, size.cy}; // as the fit measures: the advance and what reaches past it
}

class PartTextsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    // A part with own texts in a fixed frame, Arial, red on both states.
    CTestPart& OwnTextPart(RECT frame, const char* on, const char* off)
    {
        // Works on the shared m_part and returns a reference to it, not a new part. A second call
        // in the same test replaces the frame, texts and colours but leaves fields such as
        // alignments and fonts as they were.
        BitButtonRecord& record = m_part.Record();
        record.m_StartPoint = CPoint(frame.left, frame.top);
        record.m_EndPoint = CPoint(frame.right, frame.bottom);
        // Source 0 makes the part draw its own two texts. The message tests set it to 1
        // afterwards, and then the message numbers decide what is drawn.
        PartFields::TextSource(record) = 0;
        // With the flag at 1 the record's LOGFONT fonts are used. The magnification test clears it
        // to draw with a panel font number and magnifications instead.
        PartFields::WindowsFontFlag(record) = 1;
        // Texts() hands out pointers, so the assignments below write into the part's own state,
        // and a later call to Texts() sees the new values.
        PartStateTexts texts = m_part.Texts();
        *texts.onText = on;
        *texts.offText = off;
        *texts.onColour = kRed;
        *texts.offColour = kRed;
        return m_part;
    }

    // Must stay the first member: the hub and the core double are constructed from its table, and
    // as members are destroyed in reverse order, the table also outlives them.
    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    // Read at the moment the part asks for the setting, so a test can switch it between two
    // drawings of the same part.
    int32_t m_autoResize = 0;
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [this](UINT message, WPARAM wParam, LPARAM lParam) {
                          // Only the text auto resize value is answered, through the int32_t that
                          // lParam points to. Other requests return 0 and leave the caller's
                          // variable as it was.
                          if (message != WM_CORE_GET_VALUE || wParam != WSV_TEXT_AUTO_RESIZE)
                              return LRESULT(0);
                          *reinterpret_cast<int32_t*>(lParam) = m_autoResize;
                          return LRESULT(1);
                      }};
    CTestPart m_part;
};

// Runs the fit on frames where a different limit decides, then proves the result from both sides:
// the size found lies inside the frame, and one pixel more would reach its edge in at least one
// direction.
TEST_F(PartTextsTest, FontFitStopsAtTheFirstSizeThatNoLongerFitsAndStaysInTheFrame)
{
    Canvas canvas(60);
    const struct
    {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"WWW", 40, 400},        // the width decides
        {"W", 4000, 30},         // the height decides
        {"A\r\nB\r\nC", 400, 60}, // three lines share the height
        {"WWWWWWWW", 3, 3},      // nothing fits: the smallest size
        {"W", 3000, 3000},       // a frame far larger than the text still ends, at most at its height
    };
    for (const auto& entry : cases)
    {
        FontRecord font;
        CStringArray lines;
        CScreenEntity::SplitTextLines(entry.text, lines);
        CPartsObject::FitFontToFrame(&canvas.dc, font, lines, entry.width, entry.height);
        // A negative lfHeight asks GDI for a character height without the internal leading, so the
        // size is the negated value: -16 gives k = 16.
        const int k = -font.m_LogFont.lfHeight;
        ASSERT_GE(k, 1) << entry.text;
        EXPECT_LE(k, entry.height) << entry.text;
        // Width 0 lets GDI choose the letter width that belongs to the height, so the fit changes
        // the size but does not squeeze or stretch the letters.
        EXPECT_EQ(font.m_LogFont.lfWidth, 0) << entry.text;
        EXPECT_LE(PartFields::CharacterExtra(font), 100) << entry.text;
        EXPECT_LE(PartFields::LineSpacing(font), 100) << entry.text;
        // Line spacing lies between lines, so a single line has nothing to spread and must keep 0,
        // however much height is free.
        if (lines.GetSize() == 1)
        {
            EXPECT_EQ(PartFields::LineSpacing(font), 0) << entry.text;
        }
        // At the two ends the check from both sides does not apply. Size 1 is taken even when the
        // text does not fit, as with eight letters in a 3 by 3 frame, and a size equal to the
        // frame height is the upper bound, so no larger one is to be tried.
        if (k == 1 || k == entry.height)
            continue;
        // The size found fits; one larger would not.
        LOGFONTA trial = font.m_LogFont;
        // The first line can stand for the whole text here: the only case with several lines has
        // one letter on each in a frame 400 wide, where the height decides long before the width.
        CString widest = lines.GetAt(0);
        const SIZE found = Measure(canvas.dc, trial, widest);
        EXPECT_LT(found.cx, entry.width) << entry.text;
        // Touching the frame counts as not fitting. With three lines in a height of 60, a line
        // height of 19 gives 57 and fits, while 20 gives 60 and does not.
        EXPECT_LT(lines.GetSize() * found.cy, entry.height) << entry.text;
        trial.lfHeight = -(k + 1);
        const SIZE larger = Measure(canvas.dc, trial, widest);
        // One direction is enough to stop the growth, so the two conditions are joined with "or":
        // "WWW" in 40 by 400 runs out of width with most of the height still free.
        EXPECT_TRUE(larger.cx >= entry.width || lines.GetSize() * larger.cy >= entry.height) << entry.text;
    }
}

TEST_F(PartTextsTest, AnEmptyTextKeepsItsFontAndSpacingFollowsTheFreeHeight)
{
    Canvas canvas(60);
    FontRecord font;
    // The default height is remembered rather than written as a number, so the check holds
    // whatever height a new FontRecord starts with.
    const LONG before = font.m_LogFont.lfHeight;
    CStringArray none;
    CPartsObject::FitFontToFrame(&canvas.dc, font, none, 100, 100);
    EXPECT_EQ(font.m_LogFont.lfHeight, before);

    CStringArray lines;
    CScreenEntity::SplitTextLines("I\r\nI", lines);
    CPartsObject::FitFontToFrame(&canvas.dc, font, lines, 20, 400); // narrow: small font, much free height
    // The narrow frame stops the font at a small size, so two lines leave most of the 400 units
    // free. Spreading all of that would need far more than 100, and the value therefore ends
    // exactly at the cap.
    EXPECT_EQ(PartFields::LineSpacing(font), 100);
    EXPECT_GT(PartFields::CharacterExtra(font), 0);
}

// Follows m_RefitPending through its life: Resize sets it, the next Draw clears it whether or not
// the setting allowed a refit, and a Draw without a new Resize leaves the fonts alone.
TEST_F(PartTextsTest, TheFontsRefitOnceAfterAResizeAndOnlyWithTextAutoResize)
{
    CTestPart& part = OwnTextPart({0, 0, 100, 40}, "ON", "OFF");
    Canvas canvas(200, 120);
    EditorViewOptions view;
    FigureRecord target;
    target.m_StartPoint = CPoint(100, 40);
    target.m_EndPoint = CPoint(180, 100);
    const LONG before = PartFields::OnFont(part.Record()).m_LogFont.lfHeight;

    part.Resize(&target, HANDLE_BOTTOM_RIGHT);
    ASSERT_EQ(part.m_RefitPending, 1);
    part.Draw(&canvas.dc, &view);
    EXPECT_EQ(PartFields::OnFont(part.Record()).m_LogFont.lfHeight, before); // setting off: fonts stay
    // The flag is used up even with the setting off. If it stayed set, switching the setting on
    // later would refit a part that was not resized since.
    EXPECT_EQ(part.m_RefitPending, 0);

    m_autoResize = 1;
    part.Draw(&canvas.dc, &view); // nothing resized since the last drawing
    EXPECT_EQ(PartFields::OnFont(part.Record()).m_LogFont.lfHeight, before);
    // The same target is used again: the resize itself asks for the refit, even when the frame
    // ends where it already was.
    part.Resize(&target, HANDLE_BOTTOM_RIGHT);
    part.Draw(&canvas.dc, &view);
    const LONG refitted = PartFields::OnFont(part.Record()).m_LogFont.lfHeight;
    EXPECT_NE(refitted, before);
    // The height is negative, hence the sign. The limit is read from the record after the resize
    // and not from the target, so it holds for the frame the part really has.
    EXPECT_LE(-refitted, part.Record().m_EndPoint.y - part.Record().m_StartPoint.y);
    EXPECT_TRUE(canvas.Restored());
}

TEST_F(PartTextsTest, NoTextFlagDrawsNothingAndOwnTextsInTheMessageColourDrawBlack)
{
    CTestPart& part = OwnTextPart({0, 0, 100, 40}, "ON", "OFF");
    EditorViewOptions view;
    PartFields::NoTextFlag(part.Record()) = 1;
    Canvas hidden(120);
    // The return value 1 shows that suppressed text counts as success, so a caller cannot take it
    // for a failed drawing.
    EXPECT_EQ(part.DrawStateText(&hidden.dc, view, part.Record(), part.Texts(), FALSE), 1);
    EXPECT_TRUE(hidden.Ink().IsRectEmpty());

    PartFields::NoTextFlag(part.Record()) = 0;
    *part.Texts().offColour = kMessageColour;
    Canvas canvas(120);
    part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), FALSE);
    EXPECT_TRUE(canvas.Contains(RGB(0, 0, 0)));
    EXPECT_FALSE(canvas.Contains(kMessageColour));
    EXPECT_TRUE(canvas.Restored());
}

TEST_F(PartTextsTest, TheOnStateDrawsTheOnMessageInTheMessagesColour)
{
    MessageManagerDouble messages(m_process.Table());
    MessageFont font;
    font.m_LogFont.lfHeight = -16;
    std::strcpy(font.m_LogFont.lfFaceName, "Arial");
    messages.AddMessageWithFont(5, "ON", RGB(0, 0, 255), font);
    messages.AddMessageWithFont(6, "OFF", kRed, font);
    // The own texts are empty, so ink on the canvas can only come from a message.
    CTestPart& part = OwnTextPart({0, 0, 100, 40}, "", "");
    PartFields::TextSource(part.Record()) = 1;
    *part.Texts().onMessage = 5;
    *part.Texts().offMessage = 6;
    *part.Texts().onColour = kMessageColour;
    EditorViewOptions view;
    Canvas canvas(120);
    part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), TRUE);
    // The whole list of requests is compared. Fetching the off message as well would add 6 to it
    // and fail, even if only the right text were drawn.
    EXPECT_EQ(messages.Window().WParamsOf(WM_MSGM_GET_MESSAGE), std::vector<WPARAM>{5});
    EXPECT_TRUE(canvas.Contains(RGB(0, 0, 255)));
    EXPECT_FALSE(canvas.Contains(kRed));
}

TEST_F(PartTextsTest, TheTextIsPlacedByTheAlignmentsTwoUnitsInFromTheFrame)
{
    const RECT frame = {10, 10, 190, 110};
    const struct
    {
        uint32_t horizontal;
        uint32_t vertical;
    } cases[] = {{0, 3}, {2, 4}, {1, 1}, {5, 8}, {7, 9}};
    // The pairs cover left with top, right with bottom, and the centre under both of its codes, 1
    // and 5 across and 1 and 8 down. The last pair, 7 and 9, has values outside these and must
    // fall back to left and top.
    for (const auto& entry : cases)
    {
        CTestPart part;
        // The part is shared by the rounds, and drawing writes the text extent into it, so the
        // record is reset before each round to keep one case from feeding the next.
        m_part.Record() = BitButtonRecord();
        OwnTextPart(frame, "", "HHH\r\nHHH");
        PartFields::HorizontalAlignment(m_part.Record()) = entry.horizontal;
        PartFields::VerticalAlignment(m_part.Record()) = entry.vertical;
        PartFields::OffFont(m_part.Record()).m_LogFont.lfHeight = -20;
        EditorViewOptions view;
        Canvas canvas(200, 120);
        m_part.DrawStateText(&canvas.dc, view, m_part.Record(), m_part.Texts(), FALSE);
        const CRect ink = canvas.Ink();
        ASSERT_FALSE(ink.IsRectEmpty()) << entry.horizontal;
        // The frame runs from 10 to 190 and from 10 to 110, so centred ink must lie around (10 +
        // 190) / 2 = 100 across and (10 + 110) / 2 = 60 down.
        const int centreX = (ink.left + ink.right) / 2;
        const int centreY = (ink.top + ink.bottom) / 2;
        if (entry.horizontal == 2)
            EXPECT_NEAR(ink.right, frame.right - 2, 4) << entry.horizontal;
        else if (entry.horizontal == 1 || entry.horizontal == 5)
            EXPECT_NEAR(centreX, 100, 3) << entry.horizontal;
        else // 0 and any value the dialogs do not offer: the left
            EXPECT_NEAR(ink.left, frame.left + 2, 4) << entry.horizontal;
        // The tolerance is wider than for the sides, because a line of text keeps room below its
        // baseline and above its capitals which the letter H leaves without ink.
        if (entry.vertical == 4)
            EXPECT_NEAR(ink.bottom, frame.bottom - 2, 6) << entry.vertical;
        else if (entry.vertical == 1 || entry.vertical == 8)
            EXPECT_NEAR(centreY, 60, 4) << entry.vertical;
        else
            EXPECT_NEAR(ink.top, frame.top + 2, 6) << entry.vertical;
        // A fixed frame records the text's extent.
        EXPECT_GT(m_part.Texts().extent->cx, 0) << entry.horizontal;
    }
}

// A message's own font handed to the font manager of the installation comes back with its style read
// from the style names.
TEST_F(PartTextsTest, AWindowsFontRoundTripsThroughTheFontManagerWithItsStyle)
{
    // The font manager has to be loaded for both font calls below. The last check repeats one of
    // them after the library is freed and expects 0.
    HINSTANCE fontManager = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    ASSERT_NE(fontManager, nullptr);
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT, WPARAM wParam, LPARAM lParam) {
        const char* names[] = {"Bold Italic", "Italic", "Bold", "Regular"};
        // Keeps the index into the names between 0 and 3. The array is in the order of the text
        // numbers, from bold italic to regular, so its order must follow theirs.
        if (wParam < TXT_UI_FONT_STYLE_BOLD_ITALIC || wParam > TXT_UI_FONT_STYLE_REGULAR)
            return LRESULT(0);
        *reinterpret_cast<CString*>(lParam) = names[wParam - TXT_UI_FONT_STYLE_BOLD_ITALIC];
        return LRESULT(1);
    });
    const struct
    {
        LONG weight;
        BYTE italic;
        LONG readWeight;
        BYTE readItalic;
    } cases[] = {{FW_BOLD, 1, FW_BOLD, 1}, {FW_NORMAL, 1, 555, 1}, {FW_BOLD, 0, FW_BOLD, 0}, // italic alone keeps the weight
                 {FW_NORMAL, 0, 0, 0}};
    // All rounds register the same face at the same height, so from the second round on the style
    // registered last has to be the one read back.
    for (const auto& entry : cases)
    {
        LOGFONTA used = {};
        used.lfHeight = -16;
        used.lfWeight = entry.weight;
        used.lfItalic = entry.italic;
        used.lfCharSet = ANSI_CHARSET;
        std::strcpy(used.lfFaceName, "Arial");
        // The 3 and the 2 are the character extra and the line spacing, which come back through
        // the FontRecord at the end of the round.
        ASSERT_EQ(CPartsObject::RegisterWindowsFont(used, 3, 2), 1);
        FontRecord font;
        font.m_LogFont.lfHeight = -16;
        // No case registers the weight 555, so finding it again shows that the weight was left
        // alone, as for italic without bold. A regular font instead sets it to 0.
        font.m_LogFont.lfWeight = 555;
        // The face is asked for in capitals and comes back as "Arial": the search ignores case,
        // and the stored spelling replaces the one in the record.
        std::strcpy(font.m_LogFont.lfFaceName, "ARIAL");
        ASSERT_EQ(CPartsObject::LoadWindowsFontDetails(font), 1);
        EXPECT_EQ(font.m_LogFont.lfWeight, entry.readWeight) << entry.weight << "/" << int(entry.italic);
        EXPECT_EQ(font.m_LogFont.lfItalic, entry.readItalic) << entry.weight << "/" << int(entry.italic);
        EXPECT_STREQ(font.m_LogFont.lfFaceName, "Arial");
        EXPECT_EQ(PartFields::CharacterExtra(font), 3);
        EXPECT_EQ(PartFields::LineSpacing(font), 2);
    }
    // A face the manager does not keep is described from its own LOGFONT, its height untouched.
    FontRecord unknown;
    unknown.m_LogFont.lfHeight = -99;
    std::strcpy(unknown.m_LogFont.lfFaceName, "Courier New");
    EXPECT_EQ(CPartsObject::LoadWindowsFontDetails(unknown), 1);
    EXPECT_EQ(unknown.m_LogFont.lfHeight, -99);
    EXPECT_STREQ(unknown.m_LogFont.lfFaceName, "Courier New");
    AfxFreeLibrary(fontManager);
    EXPECT_EQ(CPartsObject::LoadWindowsFontDetails(unknown), 0); // no font manager
}

// With the setting on, a resized part refits its messages' own fonts in every language and hands
// only the two messages back changed; a message in a panel font refits the magnifications instead.
TEST_F(PartTextsTest, AResizedPartRefitsItsMessagesFontsInEveryLanguage)
{
    // Declared before the message double, whose handler captures it by reference, so it is still
    // there whenever the handler runs.
    ConditionListRecord handedBack;
    auto addMessage = [](ConditionListRecord& table, int32_t number, bool ownFont) {
        // Created with new because the table's list takes the message over at the end of this
        // helper, which must not delete it.
        auto* message = new LabelTable;
        message->m_Number = number;
        for (int32_t language = 0; language < 2; ++language)
        {
            TextFontRecord entry;
            entry.m_Text = "WW";
            if (ownFont)
            {
                entry.m_OwnFontFlag = 1;
                entry.m_OwnFont = new MessageFont;
                // The start size 8 is small for two letters in a frame of 200 by 100, so a refit
                // has to make the font larger and the change can be seen.
                entry.m_OwnFont->m_LogFont.lfHeight = -8;
                std::strcpy(entry.m_OwnFont->m_LogFont.lfFaceName, "Arial");
            }
            message->SetItem(language, entry);
        }
        table.m_Elements.Add(TakeOwnership(message));
    };
    SlotDouble messages(m_process.Table(), SLOT_MESSAGE_MANAGER, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
        switch (message)
        {
        case WM_MSGM_EXPORT_TABLE:
            addMessage(*table, 5, true);
            addMessage(*table, 6, false);
            addMessage(*table, 7, true);
            return LRESULT(1);
        // Unlike the two table messages, this one returns its result through wParam, so the count
        // is written there.
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int32_t*>(wParam) = 2;
            return LRESULT(1);
        case WM_MSGM_IMPORT_TABLE:
            // The table belongs to the sender of the message, so its content is copied for the
            // checks that follow the drawing.
            handedBack = *table;
            return LRESULT(1);
        default:
            return LRESULT(0);
        }
    });
    CTestPart& part = OwnTextPart({0, 0, 200, 100}, "", "");
    PartFields::TextSource(part.Record()) = 1;
    *part.Texts().onMessage = 5;
    *part.Texts().offMessage = 6;
    PartFields::MagnificationX(part.Record()) = 1;
    PartFields::MagnificationY(part.Record()) = 1;
    m_autoResize = 1;
    // The flag is set directly instead of through Resize, so the frame keeps its 200 by 100 units.
    part.m_RefitPending = 1;
    Canvas canvas(220, 120);
    EditorViewOptions view;
    part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), TRUE);

    // The complete table comes back in the order it was exported, 5, 6 and 7, and m_Kind tells
    // which messages changed. The casts below rely on that order.
    ASSERT_EQ(handedBack.m_Elements.GetSize(), 3);
    const auto* own = static_cast<LabelTable*>(handedBack.m_Elements[0]);
    const auto* panel = static_cast<LabelTable*>(handedBack.m_Elements[1]);
    const auto* other = static_cast<LabelTable*>(handedBack.m_Elements[2]);
    EXPECT_EQ(own->m_Kind, LABEL_CHANGED);
    for (int32_t language = 0; language < 2; ++language)
    {
        EXPECT_EQ(own->Item(language)->m_EditState, TEXT_ITEM_CHANGED) << language;
        // Heights are negative, so a larger font has the smaller number: -20 is less than -8.
        EXPECT_LT(own->Item(language)->m_OwnFont->m_LogFont.lfHeight, -8) << language; // larger now
    }
    EXPECT_EQ(panel->m_Kind, LABEL_STORED);
    EXPECT_EQ(other->m_Kind, LABEL_STORED); // not one of the part's messages
    EXPECT_EQ(other->Item(0)->m_OwnFont->m_LogFont.lfHeight, -8);
    EXPECT_GT(PartFields::MagnificationX(part.Record()), 1); // the panel-font message fits the magnification
}

// A record's magnification beyond the dialogs' range draws like the largest one; a text of a lone
// CR, or of line ends only, draws nothing and does not fail.
TEST_F(PartTextsTest, OutOfRangeMagnificationsAndEmptyLinesDrawSafely)
{
    HINSTANCE fontManager = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    ASSERT_NE(fontManager, nullptr);
    CRect inks[2];
    const int32_t magnifications[2] = {8, 100000};
    for (int i = 0; i < 2; ++i)
    {
        CTestPart& part = OwnTextPart({0, 0, 300, 200}, "", "A");
        // Switches the part from its LOGFONT to the panel font, where the magnifications decide
        // the size.
        PartFields::WindowsFontFlag(part.Record()) = 0;
        PartFields::PanelFontNumber(part.Record()) = 1;
        PartFields::MagnificationX(part.Record()) = magnifications[i];
        PartFields::MagnificationY(part.Record()) = magnifications[i];
        Canvas canvas(320, 220);
        EditorViewOptions view;
        part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), FALSE);
        inks[i] = canvas.Ink();
    }
    // Checked first, since two empty rectangles would be equal too and the comparison below would
    // then say nothing.
    EXPECT_FALSE(inks[0].IsRectEmpty());
    EXPECT_EQ(inks[0], inks[1]);
    for (const char* text : {"\r", "\r\n", "\r\n\r\n"})
    {
        CTestPart& part = OwnTextPart({0, 0, 100, 40}, text, text);
        Canvas canvas(120);
        EditorViewOptions view;
        EXPECT_NE(part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), TRUE), 0);
        // Called directly because the auto resize setting is 0 in this test, so the drawing above
        // does not reach the fit with these empty lines.
        CPartsObject::FitStateFonts(&canvas.dc, part.Record(), part.Texts());
        EXPECT_TRUE(canvas.Restored());
    }
    AfxFreeLibrary(fontManager);
}

// A state text sets back everything it changes in the context, with and without text to draw and
// while a refit measures, whatever the context held before.
TEST_F(PartTextsTest, AStateTextLeavesTheContextAsItFoundIt)
{
    struct Case
    {
        const char* text;
        int32_t autoResize;
    };
    for (const Case& c : {Case{"OFF\r\nTWO", 0}, Case{"", 0}, Case{"OFF", 1}})
    {
        CTestPart& part = OwnTextPart({0, 0, 100, 40}, "ON", c.text);
        m_autoResize = c.autoResize;
        // Pending in all three cases, but only the last one has the setting on, so only there does
        // the drawing also measure for a refit.
        part.m_RefitPending = 1;
        Canvas canvas(120);
        // The three values differ from what drawing a red text would leave behind, so a setting
        // that is not put back shows up in the checks below.
        canvas.dc.SetBkMode(OPAQUE);
        canvas.dc.SetTextColor(RGB(0, 0, 255));
        canvas.dc.SetTextCharacterExtra(3);
        const int level = canvas.dc.SaveDC();
        EditorViewOptions view;
        EXPECT_EQ(part.DrawStateText(&canvas.dc, view, part.Record(), part.Texts(), FALSE), 1) << c.text;
        EXPECT_TRUE(canvas.Restored()) << c.text;
        EXPECT_EQ(GetBkMode(canvas.dc.GetSafeHdc()), OPAQUE) << c.text;
        EXPECT_EQ(GetTextColor(canvas.dc.GetSafeHdc()), RGB(0, 0, 255)) << c.text;
        EXPECT_EQ(GetTextCharacterExtra(canvas.dc.GetSafeHdc()), 3) << c.text;
        // SaveDC returns the depth of the saved states. If the first call gave 1, this one must
        // give 2, while a save left open by the drawing would make it 3.
        EXPECT_EQ(canvas.dc.SaveDC(), level + 1) << c.text; // no saved state left behind
        // Ink is expected exactly when there is text, so the case with the empty text really takes
        // the path without drawing.
        EXPECT_EQ(canvas.Ink().IsRectEmpty(), *c.text == '\0') << c.text;
    }
}
} // namespace PartTextsTests
