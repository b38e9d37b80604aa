// The message-fonts chapter over a message manager double with two languages ("English", "German") and
// the font tables a test gives it, and a font manager that names panel fonts 1 "Small" and 2 "Large" and
// gives them the face "Sans" with character set 238.
#include <gtest/gtest.h>

#include <cstring>

#include "CMessageFontSection.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "PartWriterFixture.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/MessageFontTable.h"
#include "SlotTable.h"

namespace
{
// Stands in for the font manager by filling the object that lParam points to and returning 1; a
// message it does not know gets 0. The LOGFONT answer never looks at which font is asked for, so
// even an unknown font number gets the face "Sans".
LRESULT AnswerFonts(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_FONT_LIST_NAMES)
    {
        reinterpret_cast<CStringArray*>(lParam)->Add("Small");
        reinterpret_cast<CStringArray*>(lParam)->Add("Large");
        return 1;
    }
    // The same fonts by their numbers, which start at 1 as the font manager's do.
    if (message == WM_FONT_GET_FONT_LIST)
    {
        auto* fonts = reinterpret_cast<CFontEntryList*>(lParam);
        const char* names[] = {"Small", "Large"};
        for (int i = 0; i < 2; ++i)
        {
            auto* entry = new FontEntry;
            entry->m_FirstText = names[i];
            entry->m_FontNumber = static_cast<uint8_t>(i + 1);
            fonts->m_Entries.Add(entry);
        }
        return 1;
    }
    if (message != WM_FONT_GET_LOGFONT)
        return 0;
    LOGFONTA font = {};
    std::strcpy(font.lfFaceName, "Sans");
    font.lfCharSet = 238;
    PanelFontRequest::WriteLogFont(*reinterpret_cast<ScreenRecord*>(lParam), font);
    return 1;
}

// Builds an entry that refers to a panel font by number. The own-font flag keeps its default, and
// the own-font test sets it afterwards.
TextFontRecord PanelEntry(const char* sample, int32_t fontNumber)
{
    TextFontRecord entry;
    entry.m_Text = sample;
    entry.m_FontNumber = fontNumber;
    return entry;
}

class MessageFontSectionTest : public PartWriterFixture
{
protected:
    // The doubles are members, so they exist before this body places them in their slots. The
    // negative height is a character height in pixels and is chosen to differ from the -13 of the
    // own font, so a test can tell which of the two was used.
    MessageFontSectionTest()
    {
        PutDouble(SLOT_FONT_MANAGER, m_fontManager);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        m_reportFont.lfHeight = -20;
        m_reportFont.lfWidth = 9;
    }

    LRESULT AnswerMessages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_MSGM_GET_FONT_TABLE:
            if (!m_answersTable)
                return 0;
            // Adds copies to the caller's table, so the test's own tables stay intact however
            // often the section asks.
            for (int i = 0; i < m_fonts.m_Tables.GetSize(); ++i)
                reinterpret_cast<MessageFontTable*>(lParam)->m_Tables.Add(
                    std::make_unique<TextFontTable>(*m_fonts.m_Tables[i]));
            return 1;
        // The count goes out through a pointer in wParam, whereas the name request passes the
        // language index in wParam and the buffer in lParam.
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int*>(wParam) = 2;
            return 1;
        case WM_MSGM_GET_LANGUAGE_NAME:
            std::strcpy(reinterpret_cast<char*>(lParam), wParam == 0 ? "English" : "German");
            return 1;
        }
        return 0;
    }

    // Uses a new section each time so that nothing carries over between two prints. The report
    // font has to be set before printing because samples in an own font take their height from it.
    void Print()
    {
        CMessageFontSection section;
        section.SetReportFont(m_reportFont);
        section.Print();
    }

    MessageFontTable m_fonts;
    bool m_answersTable = true;
    LOGFONTA m_reportFont = {};
    RecordingWindow m_fontManager{AnswerFonts};
    RecordingWindow m_messages{[this](UINT message, WPARAM wParam, LPARAM lParam)
                               { return AnswerMessages(message, wParam, lParam); }};
};

// The calls expected for one message font that uses a panel font. The name may be empty, but the
// sample is still drawn in "Sans" with character set 238.
CallList PanelBlock(int messageNumber, const std::string& name, const std::string& sample)
{
    return {"DrawRule(1)",
            "BeginTable()",
            Row(1502, std::to_string(messageNumber), 0),
            Row(3021, name, 0),
            Row(1504, "", 0),
            "PrintTextIdValueInFace(1505,\"" + sample + "\",\"Sans\",0,238)",
            "DrawRule(1)",
            "EndTable()"};
}

TEST_F(MessageFontSectionTest, EachLanguageListsTheFontsThatHaveAnEntryForIt)
{
    // Obtain takes the message font's number and SetItem the language index. Font 1 has entries
    // for both languages and font 9 only for language 0, so the German list holds font 1 alone.
    m_fonts.Obtain(1).SetItem(0, PanelEntry("Pump on", 1));
    m_fonts.Obtain(1).SetItem(1, PanelEntry("Pumpe an", 1));
    m_fonts.Obtain(9).SetItem(0, PanelEntry("Alarm", 9)); // a number the font manager has no font of
    Print();
    EXPECT_TRUE(CallsAre(Calls(), Joined({{"NewPage()", "DrawRule(3)", Heading(1501), "DrawRule(2)",
                                           "NewLines(1)", Row(10006, "English", 0)},
                                          PanelBlock(1, "Small", "Pump on"),
                                          PanelBlock(9, "", "Alarm"),
                                          {Row(10006, "German", 0)},
                                          PanelBlock(1, "Small", "Pumpe an"),
                                          {"DrawRule(1)"}})));
}

TEST_F(MessageFontSectionTest, AnOwnFontShowsItsPointSizeAndTheSampleAtTheReportFontsSize)
{
    TextFontRecord entry = PanelEntry("Stop", 0);
    entry.m_OwnFontFlag = 1;
    entry.m_OwnFont = new MessageFont;
    std::strcpy(entry.m_OwnFont->m_LogFont.lfFaceName, "Serif");
    entry.m_OwnFont->m_LogFont.lfHeight = -13;
    entry.m_OwnFont->m_LogFont.lfCharSet = 0;
    entry.m_OwnFont->m_CharacterSpacing = 2;
    entry.m_OwnFont->m_LineSpacing = 5;
    m_fonts.Obtain(0).SetItem(1, entry);
    // Only text 10007 is replaced, by a format that keeps each inserted part visible; other texts
    // go to the usual answer. The filled result is "Serif 10 pt [] T10008 2/5", ending with the
    // character and line spacing.
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (wParam != 10007)
                return AnswerPrintText(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = "%s %d pt [%s] %s %d/%d";
            return 1;
        });
    Print();
    const CallList german = From(Calls(), Row(10006, "German", 0));
    // Entries 4 and 6 are read below, so at least seven calls are needed. Counted from the
    // language row at 0, the rule, the table start and row 1502 come first, then the font name at
    // 4, row 1504 and the sample at 6.
    ASSERT_GE(german.size(), 7u);
    // 13 pixels on a screen of 96 dots per inch are 9.75 points, rounded to 10.
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(pixelsPerInch, 96) << "the rounding case needs a screen of 96 dots per inch";
    EXPECT_EQ(german[4], Row(3021, "Serif 10 pt [] T10008 2/5", 0));
    // The sample takes face and character set from the own font but its height from the report
    // font: -20, not -13.
    EXPECT_EQ(german[6], R"(PrintTextIdValueInFont(1505,"Stop","Serif",-20,0))");
    EXPECT_EQ(From(Calls(), Row(10006, "English", 0)).at(1), Row(10006, "German", 0))
        << "a language without entries prints only its name";
}

TEST_F(MessageFontSectionTest, WithoutAFontTableTheChapterIsOneRule)
{
    m_answersTable = false;
    Print();
    EXPECT_TRUE(CallsAre(Calls(), {"DrawRule(1)"}));
    // The second half removes the message manager altogether, which must give the same single rule
    // as a manager that returns 0. The device is cleared first so that the earlier rule is not
    // counted again.
    ClearSlot(SLOT_MESSAGE_MANAGER);
    Device().Clear();
    Print();
    EXPECT_TRUE(CallsAre(Calls(), {"DrawRule(1)"}));
}
} // namespace
