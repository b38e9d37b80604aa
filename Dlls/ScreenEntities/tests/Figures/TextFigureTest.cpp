// The text figure's record, references and dialogs: construction by mode with the font manager's
// default font (the stand-in loaded from the installation folder, or a scripted one where the test
// needs other type names), the message reference that follows the record, the queries, the geometry
// answers, the property dialog, the message pick and the Windows-font details and their style names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Figures/CTextFigure.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogLoaderDouble.h"
#include "InstallationFolder.h"
#include "LineSplittingHub.h"
#include "MessageManagerDouble.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "ScreenObjectFactory.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TextFigureTests
{
constexpr int32_t kWindowsFontNumber = 20; // the stand-in's number that stands for a Windows font

// Leaves the message flag and frame mode at the record's defaults: the figure shows its own text,
// and its frame is fixed until a test sets m_FixedFrame to 0.
TextFigureRecord Text(int left, int top, int right, int bottom, const char* text = "Text")
{
    TextFigureRecord record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    record.m_FigureText = text;
    return record;
}

// The figure's own text stays "Text" beside the message number, so a test can tell the record's
// text from the text of the message.
TextFigureRecord ShowingMessage(int32_t number)
{
    TextFigureRecord record = Text(10, 10, 100, 40);
    record.m_MessageFlag = 1;
    record.m_MessageNumber = number;
    return record;
}

// The string resources as the style names need them.
LRESULT StyleNames(UINT message, WPARAM number, LPARAM text)
{
    // A null target or another message is answered with 0 before the pointer is touched, because
    // the text parameter is written through as a CString further down.
    if (message != WM_STR_GET_UI_TEXT || text == 0)
        return 0;
    const char* name = number == TXT_UI_FONT_STYLE_BOLD_ITALIC ? "Bold Italic"
                       : number == TXT_UI_FONT_STYLE_ITALIC    ? "Italic"
                       : number == TXT_UI_FONT_STYLE_BOLD      ? "Bold"
                       : number == TXT_UI_FONT_STYLE_REGULAR   ? "Regular"
                                                               : nullptr;
    // A number outside the four styles is reported as not found, and the caller's string stays as
    // it was.
    if (name == nullptr)
        return 0;
    *reinterpret_cast<CString*>(text) = name;
    return 1;
}

// Fixture that puts the figure between a loaded font manager library, a message manager double
// that counts references, and a string resource double that names the font styles. The figure
// reaches them through the slot table, so they must be in place before a test constructs one.
class TextFigureTest : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs. That is why the library
    // handle starts as null and is checked before it is freed.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        std::string path = InstalledFile("Seva\\SevaFontManager.dll");
        m_fontManager = AfxLoadLibrary(path.c_str());
        ASSERT_NE(nullptr, m_fontManager) << path;
        // Messages 5 and 6 are the two the reference tests swap between. Both are added without a
        // font of their own, which the font queries below rely on.
        m_messages.AddMessage(5, "Five", 1, RGB(255, 0, 0));
        m_messages.AddMessage(6, "Six", 1, RGB(255, 0, 0));
    }
    void TearDown() override
    {
        if (m_fontManager != nullptr)
            AfxFreeLibrary(m_fontManager);
    }
    // The number travels by address, not by value. A failed ASSERT leaves only this helper, so the
    // calling test would carry on.
    void AnnounceFont(int32_t number)
    {
        ASSERT_EQ(
            1, SendToSlot(SLOT_FONT_MANAGER, WM_FONT_ANNOUNCE_NUMBER, 0, reinterpret_cast<LPARAM>(&number)));
    }

    // Must stay the first member: the hub and the doubles below take its table in their
    // initialisers, and members are built in declaration order and destroyed in reverse.
    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    MessageManagerDouble m_messages{m_process.Table()};
    SlotDouble m_strings{m_process.Table(), SLOT_STRING_RESOURCES, StyleNames};
    HINSTANCE m_fontManager = nullptr;
};

// The frame given is 10 wide and 5 high (10 to 20, 10 to 15), below the minimum, so a placed
// figure widens it to differences of 61 and 21.
TEST_F(TextFigureTest, ANewFigureGrowsToItsMinimumAndStartsInTheDefaultPanelFont)
{
    CTextFigure placed(CREATION_PLACED, Text(10, 10, 20, 15));
    const TextFigureRecord& record = placed.RecordRef();
    EXPECT_EQ(61, record.m_EndPoint.x - record.m_StartPoint.x);
    EXPECT_EQ(21, record.m_EndPoint.y - record.m_StartPoint.y);
    EXPECT_EQ(1, record.m_PanelFontNumber) << "the stand-in's first font";
    EXPECT_EQ(0, record.m_WindowsFontFlag);
    EXPECT_EQ(TYPE_TEXT, placed.GetTypeCode());
    EXPECT_EQ(0, placed.m_PlacementState);

    // Announcing a number makes it the font manager's default, so the next placed figure starts
    // with 20. As that number stands for a Windows font, the figure also gets the Windows flag, a
    // face name and a registration that is still pending.
    AnnounceFont(kWindowsFontNumber);
    CTextFigure windows(CREATION_PLACED, Text(10, 10, 20, 15));
    EXPECT_EQ(kWindowsFontNumber, windows.RecordRef().m_PanelFontNumber);
    EXPECT_EQ(1, windows.RecordRef().m_WindowsFontFlag);
    EXPECT_EQ(1, windows.RecordRef().m_TextFont.m_RegisterPending);
    EXPECT_STREQ("Arial", windows.RecordRef().m_TextFont.m_LogFont.lfFaceName);

    // Mode 99 is none of the creation modes, so the passed record is not taken over and its "Text"
    // does not arrive.
    CTextFigure other(99, Text(10, 10, 20, 15));
    EXPECT_TRUE(other.RecordRef().m_FigureText.IsEmpty()) << "an unknown mode keeps the default record";
}

// Two comparisons of the same type name differ in strictness. For "windows" the constructor leaves
// the Windows flag at 0, while FillObjectTexts still treats the font as a Windows font.
TEST_F(TextFigureTest, OnlyTheExactTypeNameSwitchesANewFigureButTheQueryIgnoresCase)
{
    const struct
    {
        const char* typeName;
        int32_t windowsFlag;
    } cases[] = {{"Windows", 1}, {"windows", 0}, {"Panel", 0}};
    for (const auto& c : cases)
    {
        // Built anew for each row, so the font manager slot answers with that row's type name.
        // Requests other than the default number and the name get 0, including one for a panel
        // font's LOGFONT.
        SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER,
                         [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                         {
                             if (message == WM_FONT_GET_DEFAULT_NUMBER)
                                 *reinterpret_cast<int32_t*>(lParam) = 3;
                             else if (message == WM_FONT_GET_NAME)
                                 *reinterpret_cast<CString*>(lParam) = c.typeName;
                             else
                                 return 0;
                             return 1;
                         });
        CTextFigure figure(CREATION_PLACED, Text(0, 0, 100, 30));
        EXPECT_EQ(c.windowsFlag, figure.RecordRef().m_WindowsFontFlag) << c.typeName;

        // The height -33 marks the record's own font. It turns up in the answer when the type name
        // counts as Windows in either case; for "Panel" the height stays 0.
        figure.RecordRef().m_TextFont.m_LogFont.lfHeight = -33;
        ObjectTextRecord info;
        EXPECT_EQ(1, figure.FillObjectTexts(info));
        EXPECT_EQ(std::string(c.typeName) != "Panel" ? -33 : 0, info.m_Font.lfHeight) << c.typeName;
        EXPECT_EQ(CString("Text"), info.m_MessageText);
    }
}

// Adding a reference can answer with a different number from the one sent. The figure must store
// the answered number, or a later release would go to the wrong message.
TEST_F(TextFigureTest, AStoredRecordTakesItsMessageReferenceUnderTheNumberTheManagerKeeps)
{
    // From here on a reference added for 5 is kept under 6, so the loaded record changes from 5 to
    // 6 and the count appears at 6.
    m_messages.Renumber(5, 6);
    CTextFigure loaded(CREATION_LOADED, ShowingMessage(5));
    EXPECT_EQ(6, loaded.RecordRef().m_MessageNumber);
    EXPECT_EQ(1, m_messages.References(6));
    EXPECT_EQ(2, loaded.m_PlacementState);

    // With the renumbering still active, an add would have turned 5 into 6. The unchanged 5
    // therefore shows that no add was sent.
    CTextFigure copied(CREATION_SERIALIZER_COPY, ShowingMessage(5));
    EXPECT_EQ(5, copied.RecordRef().m_MessageNumber) << "a serializer's copy takes no reference";
    EXPECT_EQ(0, m_messages.References(5));

    // A refused add does not fail the construction: the record keeps both its number and its text.
    m_messages.RefuseAdd(7);
    CTextFigure refused(CREATION_LOADED, ShowingMessage(7));
    EXPECT_EQ(7, refused.RecordRef().m_MessageNumber) << "the screen's data stays though uncounted";
    EXPECT_EQ(CString("Text"), refused.RecordRef().m_FigureText);
}

// The swap releases the old number first and then adds the new one. If the add fails, the old
// reference is taken again; if the release fails, the add is not tried. Either way the figure ends
// with one reference, on the number its record holds.
TEST_F(TextFigureTest, ASwapOfMessageNumbersNeverLeavesTheFigureWithoutItsReference)
{
    const struct
    {
        const char* name;
        int32_t incoming;
        bool refuseAdd;
        bool refuseRelease;
        int answer;
        int32_t kept;
        int referencesOf5;
        int referencesOfIncoming;
    } cases[] = {
        {"swap", 6, false, false, 1, 6, 0, 1},
        {"the add fails: the release is undone", 6, true, false, 0, 5, 1, 0},
        {"the release fails: nothing is added", 6, false, true, 0, 5, 1, 0},
        {"the same number sends nothing", 5, true, true, 1, 5, 1, 1},
    };
    for (const auto& c : cases)
    {
        // A message manager of its own for each row, so refusals and counts from one row do not
        // reach the next.
        MessageManagerDouble messages(m_process.Table());
        messages.AddMessage(5, "Five", 1, 0);
        messages.AddMessage(6, "Six", 1, 0);
        CTextFigure figure(CREATION_LOADED, ShowingMessage(5));
        ASSERT_EQ(1, messages.References(5));
        // Refusals are set after the construction, which takes the reference on 5 itself. In the
        // last row the incoming number is also 5, so refusing the add earlier would leave the
        // count at 0 and stop at the ASSERT above.
        if (c.refuseAdd)
            messages.RefuseAdd(c.incoming);
        if (c.refuseRelease)
            messages.RefuseRelease(5);
        // The changed text shows whether the record was taken as a whole: after a failed swap both
        // the old number and the old "Text" must remain.
        TextFigureRecord incoming = ShowingMessage(c.incoming);
        incoming.m_FigureText = "Changed";
        EXPECT_EQ(c.answer, figure.SetRecord(&incoming)) << c.name;
        EXPECT_EQ(c.kept, figure.RecordRef().m_MessageNumber) << c.name;
        EXPECT_EQ(c.answer == 1 ? CString("Changed") : CString("Text"), figure.RecordRef().m_FigureText)
            << c.name;
        EXPECT_EQ(c.referencesOf5, messages.References(5)) << c.name;
        EXPECT_EQ(c.referencesOfIncoming, messages.References(c.incoming)) << c.name;
    }
}

// The record set here has no message flag, so SetRecord has a reference to release and none to
// add.
TEST_F(TextFigureTest, TurningTheMessageOffReleasesItAndTheResetMarkerRewritesTheIncomingList)
{
    CTextFigure figure(CREATION_LOADED, ShowingMessage(5));
    TextFigureRecord own = Text(10, 10, 100, 40, "Own");
    // With the marker set, SetRecord rewrites the incoming object list: the item goes in with
    // reference 200 and value 3 and comes out with 11 for both, the same value as m_OwnerKey.
    own.m_ResetMarker = 1;
    ASSERT_TRUE(own.m_Objects.InsertAt(new CObjectGroupItem(200, 3, CString()), 0, -1));
    EXPECT_EQ(1, figure.SetRecord(&own));
    EXPECT_EQ(0, m_messages.References(5));
    CObjectGroupItem first;
    ASSERT_TRUE(figure.RecordRef().m_Objects.GetAt(0, first));
    EXPECT_EQ(11u, first.GetReference());
    EXPECT_EQ(11, first.GetValue());
    EXPECT_EQ(11u, figure.RecordRef().m_OwnerKey);

    EXPECT_EQ(1, figure.RegisterReferences()) << "number 5 is no longer the figure's, and 0 sends nothing";
    // A record of another type is refused like a null pointer, with answer 0.
    ColouredFigureRecord otherKind;
    EXPECT_EQ(0, figure.SetRecord(&otherKind));
    EXPECT_EQ(0, figure.SetRecord(nullptr));
}

// Release and register work as a pair on the number in the record. Validate does both in turn, so
// after a renumbering the count moves from 5 to 6 and is not taken twice.
TEST_F(TextFigureTest, ReferencesFollowTheScreenAndValidateTakesThemAnew)
{
    CTextFigure figure(CREATION_LOADED, ShowingMessage(5));
    EXPECT_EQ(1, figure.ReleaseReferences());
    EXPECT_EQ(0, m_messages.References(5));
    EXPECT_EQ(1, figure.RegisterReferences());
    EXPECT_EQ(1, m_messages.References(5));
    m_messages.Renumber(5, 6);
    EXPECT_EQ(1, figure.Validate(0, 0));
    EXPECT_EQ(6, figure.RecordRef().m_MessageNumber);
    EXPECT_EQ(0, m_messages.References(5));
    EXPECT_EQ(1, m_messages.References(6));
}

// Codes 14 to 17 stand for text colour, background colour, shadow colour and text style, and the
// same codes serve for reading with Query and writing with UpdateFromRecord.
TEST_F(TextFigureTest, QueriesAnswerTheColoursStyleAndMessageState)
{
    TextFigureRecord record = ShowingMessage(5);
    record.m_TextColour = 0x111111;
    record.m_BackgroundColour = 0x222222;
    record.m_ShadowColour = 0x333333;
    record.m_TextStyle = 3;
    CTextFigure figure(CREATION_LOADED, record);
    const uint32_t expected[] = {0x111111, 0x222222, 0x333333, 3};
    for (int code = 14; code <= 17; ++code)
    {
        uint32_t word = 0;
        EXPECT_EQ(1, figure.Query(code, &word));
        EXPECT_EQ(expected[code - 14], word) << code;
        // Each code gets a value of its own, such as 0x404E for 14, so a write that landed in a
        // neighbouring field would show up in the comparison.
        uint32_t changed = 0x4040 + code;
        EXPECT_EQ(1, figure.UpdateFromRecord(code, &changed));
        EXPECT_EQ(1, figure.Query(code, &word));
        EXPECT_EQ(changed, word) << code;
    }
    // This query reports a state through its return value alone and needs no output, unlike code
    // 14, which answers 0 to a null pointer below.
    EXPECT_EQ(1, figure.Query(18, nullptr));
    EXPECT_EQ(0, figure.Query(23, nullptr)) << "the message has no font of its own";
    MessageFont own = {};
    m_messages.AddMessageWithFont(8, "Eight", 0, own);
    // Writing through RecordRef changes the number without moving a reference. The query looks the
    // message up by the number in the record, so it sees the font of message 8 at once.
    figure.RecordRef().m_MessageNumber = 8;
    EXPECT_EQ(1, figure.Query(23, nullptr));

    // Code 21 copies just the two colours, the shadow colour and the style into the given record.
    // Text and alignment are preset here to show that they survive.
    TextFigureRecord style;
    style.m_FigureText = "untouched";
    style.m_HorizontalAlignment = 2;
    EXPECT_EQ(1, figure.Query(21, &style));
    EXPECT_EQ(0x4040u + 14, style.m_TextColour);
    EXPECT_EQ(0x4040u + 15, style.m_BackgroundColour);
    EXPECT_EQ(0x4040u + 16, style.m_ShadowColour);
    EXPECT_EQ(0x4040 + 17, style.m_TextStyle);
    EXPECT_EQ(CString("untouched"), style.m_FigureText);
    EXPECT_EQ(2, style.m_HorizontalAlignment);
    EXPECT_EQ(0, figure.Query(14, nullptr));

    ObjectTextRecord info;
    // Back to message 5, whose text "Five" must now replace the figure's own "Text" in both text
    // fields. Since that message has no font of its own, the height comes from the panel font.
    figure.RecordRef().m_MessageNumber = 5;
    EXPECT_EQ(1, figure.FillObjectTexts(info));
    EXPECT_EQ(CString("5"), info.m_MessageNumberText);
    EXPECT_EQ(CString("Five"), info.m_DisplayText);
    EXPECT_EQ(CString("Five"), info.m_MessageText);
    EXPECT_EQ(16, info.m_Font.lfHeight) << "the panel font's LOGFONT from the font manager";
}

// A fixed frame can be resized by its handles down to a lower limit, while a frame that follows
// its text offers no handles, preview or tracker and can still be hit as a whole.
TEST_F(TextFigureTest, GeometryOfFixedAndFollowingFrames)
{
    CTextFigure fixed(CREATION_LOADED, Text(10, 10, 100, 40));
    // The target is only 2 by 2, so the resize stops at differences of 5 and the end point lands
    // on (15, 15), not on (12, 12).
    TextFigureRecord target = Text(10, 10, 12, 12);
    EXPECT_EQ(1, fixed.Resize(&target, HANDLE_BOTTOM_RIGHT));
    EXPECT_EQ(5, fixed.RecordRef().m_EndPoint.x - fixed.RecordRef().m_StartPoint.x);
    EXPECT_EQ(5, fixed.RecordRef().m_EndPoint.y - fixed.RecordRef().m_StartPoint.y);
    EXPECT_EQ(1, fixed.IsResized());
    EXPECT_EQ(0, fixed.Flip(90, nullptr));
    EXPECT_EQ(0, fixed.Rotate(90, nullptr));
    EXPECT_EQ(CPoint(15, 15), fixed.RecordRef().m_EndPoint) << "neither mirrored nor rotated";

    TextFigureRecord record = Text(10, 10, 100, 40);
    record.m_FixedFrame = 0;
    CTextFigure following(CREATION_LOADED, record);
    EditorViewOptions options;
    for (POINT corner : {POINT{10, 10}, POINT{100, 40}, POINT{55, 25}})
        EXPECT_EQ(0, following.HitTestHandle(&corner, 8)) << "a frame that follows the text has no handles";
    // The null device context is harmless here because a following frame is answered with 0 and
    // nothing is drawn.
    EXPECT_EQ(0, following.DrawPreview(nullptr, &options, &target, HANDLE_BOTTOM_RIGHT));
    EXPECT_EQ(0, following.DrawTracker(nullptr, &options, 8));
    POINT inside = {50, 20};
    EXPECT_EQ(1, following.HitTest(&inside, 0, &options));
    // The handle is looked for at the corner left by the limited resize, which the refused flip
    // and rotation did not move.
    POINT fixedCorner = {15, 15};
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, fixed.HitTestHandle(&fixedCorner, 8));
}

// Runs the property dialog twice on one figure, first confirmed and then cancelled. The second
// half depends on the state left by the first: text "Edited", message 6 and one set of defaults
// sent.
TEST_F(TextFigureTest, TheDialogAppliesOnlyOnOkAndTheSettingsBecomeTheKindDefaults)
{
    int defaultsSent = 0;
    SlotDouble window(m_process.Table(), SLOT_SCREEN_ENTITIES,
                      [&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                      {
                          // Counts just the defaults sent for the text type, so other messages to
                          // this slot do not disturb the total.
                          defaultsSent += message == WM_SE_SET_KIND_DEFAULTS && wParam == TYPE_TEXT ? 1 : 0;
                          return 1;
                      });
    DialogLoaderDouble dialog(m_process.Table(), IDOK,
                              [](int code, DataRecord* record)
                              {
                                  // The dialog gets its record as the base type. The checked cast
                                  // makes a wrong record type fail the test and not be written
                                  // through.
                                  auto* text = dynamic_cast<TextFigureRecord*>(record);
                                  ASSERT_EQ(43, code);
                                  ASSERT_NE(nullptr, text);
                                  text->m_FigureText = "Edited";
                                  text->m_PanelFontNumber = 4;
                                  text->m_MessageFlag = 1;
                                  text->m_MessageNumber = 6;
                              });
    CTextFigure figure(CREATION_LOADED, ShowingMessage(5));
    EXPECT_EQ(1, figure.EditProperties());
    EXPECT_EQ(CString("Edited"), figure.RecordRef().m_FigureText);
    EXPECT_EQ(6, figure.RecordRef().m_MessageNumber);
    EXPECT_EQ(0, m_messages.References(5));
    EXPECT_EQ(1, m_messages.References(6));
    EXPECT_EQ(1, defaultsSent);
    // The edited font number 4 has to arrive at the font manager too, so that figures placed later
    // start with it.
    int32_t standard = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_DEFAULT_NUMBER, 0, reinterpret_cast<LPARAM>(&standard));
    EXPECT_EQ(4, standard) << "the changed font number was announced";

    // a cancelled dialog that moved the reference to the message it showed moves it back
    DialogLoaderDouble cancelled(m_process.Table(), IDCANCEL,
                                 [](int, DataRecord* record)
                                 {
                                     auto* text = static_cast<TextFigureRecord*>(record);
                                     text->m_FigureText = "Cancelled";
                                     // Imitates a dialog that moves the reference while it is
                                     // still open, from 6 to 5. EditProperties must then undo this
                                     // on cancel: the reference returns to 6, and the figure's
                                     // record keeps the number and text from before.
                                     CTextFigure::ReleaseMessageReference(text->m_MessageNumber, *text);
                                     text->m_MessageNumber = 5;
                                     CTextFigure::AddMessageReference(5, *text);
                                 });
    EXPECT_EQ(0, figure.EditProperties());
    EXPECT_EQ(CString("Edited"), figure.RecordRef().m_FigureText);
    EXPECT_EQ(6, figure.RecordRef().m_MessageNumber);
    EXPECT_EQ(0, m_messages.References(5));
    EXPECT_EQ(1, m_messages.References(6));
    // Still one: a cancelled dialog sends no new defaults.
    EXPECT_EQ(1, defaultsSent);
}

// Registration waits until the dialog is confirmed, so the font manager receives the weight and
// spacing as edited, not as they were when the flag was set. Once it is done the flag is cleared.
TEST_F(TextFigureTest, AWindowsFontPendingRegistrationReachesTheFontManagerOnOk)
{
    TextFigureRecord record = Text(0, 0, 100, 30);
    record.m_WindowsFontFlag = 1;
    record.m_TextFont.m_RegisterPending = 1;
    std::strcpy(record.m_TextFont.m_LogFont.lfFaceName, "Courier New");
    CTextFigure figure(CREATION_LOADED, record);
    DialogLoaderDouble dialog(m_process.Table(), IDOK,
                              [](int, DataRecord* edited)
                              {
                                  auto* text = static_cast<TextFigureRecord*>(edited);
                                  text->m_TextFont.m_LogFont.lfWeight = FW_BOLD;
                                  text->m_TextFont.m_LineSpacing = 7;
                              });
    EXPECT_EQ(1, figure.EditProperties());
    EXPECT_EQ(0, figure.RecordRef().m_TextFont.m_RegisterPending);

    // The face name is enough to find the entry; the other fields of the LOGFONT stay zero, and
    // the entry brings back style and spacing.
    LOGFONTA font = {};
    std::strcpy(font.lfFaceName, "Courier New");
    WindowsFontEntry kept;
    ASSERT_EQ(1, SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font),
                            reinterpret_cast<LPARAM>(&kept)));
    EXPECT_EQ(CString("Bold"), kept.m_StyleName);
    EXPECT_EQ(7, kept.m_LineSpacing);
}

// Weight and italic are stored as a localised style name and turned back when loaded, so the round
// trip is not exact: a normal weight comes back as 0, or not at all when the font is italic.
TEST_F(TextFigureTest, StyleNamesTravelBothWaysBetweenTheFontAndTheFontManager)
{
    // The "Italic" row shows the gap: the name says nothing about weight, so the loaded font keeps
    // the FW_THIN it came with although FW_NORMAL was registered. The style column serves as the
    // label in failure messages.
    const struct
    {
        LONG weight;
        BYTE italic;
        const char* style;
        LONG loadedWeight;
    } cases[] = {
        {FW_BOLD, 1, "Bold Italic", FW_BOLD},
        {FW_NORMAL, 1, "Italic", FW_THIN},
        {FW_BOLD, 0, "Bold", FW_BOLD},
        {FW_NORMAL, 0, "Regular", 0},
        {FW_THIN, 0, "", FW_THIN},
    };
    for (const auto& c : cases)
    {
        FontRecord font;
        std::strcpy(font.m_LogFont.lfFaceName, "Tahoma");
        font.m_LogFont.lfWeight = c.weight;
        font.m_LogFont.lfItalic = c.italic;
        font.m_CharacterSpacing = 3;
        // The rows register the same face one after another, so each registration has to replace
        // the details of the one before; otherwise the second row would still load as bold.
        CTextFigure::RegisterWindowsFont(font.m_LogFont, font.m_CharacterSpacing, font.m_LineSpacing);

        FontRecord loaded;
        // The different case shows that the lookup ignores case and that the stored spelling then
        // replaces the one asked with.
        std::strcpy(loaded.m_LogFont.lfFaceName, "TAHOMA");
        // A weight that the styles "Bold" and "Regular" both overwrite, so it is visible whether
        // loading has set the weight or left it alone.
        loaded.m_LogFont.lfWeight = FW_THIN;
        CTextFigure::LoadWindowsFontDetails(loaded);
        EXPECT_STREQ("Tahoma", loaded.m_LogFont.lfFaceName) << c.style;
        EXPECT_EQ(c.loadedWeight, loaded.m_LogFont.lfWeight) << c.style;
        EXPECT_EQ(c.italic, loaded.m_LogFont.lfItalic) << c.style;
        EXPECT_EQ(3, loaded.m_CharacterSpacing) << c.style;
    }
}

// The browser's answer decides what happens: 0 leaves the record alone, a chosen message is stored
// and answered with 1, and a mere change is passed on as its own code without taking the number.
TEST_F(TextFigureTest, PickingAMessageOffersTheCurrentNumberAndTakesOnlyAChosenOne)
{
    CTextFigure figure(CREATION_LOADED, Text(0, 0, 100, 30));
    m_messages.SetPick(0, 0);
    EXPECT_EQ(0, figure.PickStateMessage(0, nullptr));
    EXPECT_EQ(1, m_messages.OfferedNumber()) << "number 0 offers number 1";
    EXPECT_EQ(0, figure.RecordRef().m_MessageNumber);

    m_messages.SetPick(MSGM_BROWSER_CHOSEN, 6);
    EXPECT_EQ(1, figure.PickStateMessage(0, nullptr));
    EXPECT_EQ(6, figure.RecordRef().m_MessageNumber);
    // The browser reports number 9 together with the change, yet the record must stay at 6, which
    // is also the number it was offered.
    m_messages.SetPick(MSGM_BROWSER_CHANGED, 9);
    EXPECT_EQ(static_cast<int>(MSGM_BROWSER_CHANGED), figure.PickStateMessage(0, nullptr));
    EXPECT_EQ(6, m_messages.OfferedNumber());
    EXPECT_EQ(6, figure.RecordRef().m_MessageNumber);

    EXPECT_EQ(0, figure.EditStateFont(0, nullptr)) << "no message shown: no font dialog";
    CTextFigure panelMessage(CREATION_LOADED, ShowingMessage(5));
    EXPECT_EQ(0, panelMessage.EditStateFont(0, nullptr)) << "the message has no font of its own";
}

// The factory hands out plain pointers that the caller has to delete. A record of the wrong type
// yields null and no half-filled figure.
TEST_F(TextFigureTest, TheFactoryMakesTextFiguresByTypeCode)
{
    const ScreenObjectFactory& factory = ScreenObjectFactory::Library();
    CScreenEntity* made = factory.Create(TYPE_TEXT);
    ASSERT_NE(nullptr, dynamic_cast<CTextFigure*>(made));
    EXPECT_EQ(TYPE_TEXT, made->GetTypeCode());
    delete made;
    TextFigureRecord record = Text(0, 0, 80, 30, "Loaded");
    CScreenEntity* loaded = factory.CreateFromRecord(TYPE_TEXT, CREATION_LOADED, &record);
    ASSERT_NE(nullptr, loaded);
    TextFigureRecord back;
    EXPECT_EQ(1, loaded->GetRecord(&back));
    EXPECT_EQ(CString("Loaded"), back.m_FigureText);
    delete loaded;
    ColouredFigureRecord otherKind;
    EXPECT_EQ(nullptr, factory.CreateFromRecord(TYPE_TEXT, CREATION_LOADED, &otherKind));
}

// Global because a timer callback has no parameter through which the test could pass the button;
// it has to be set before the timer starts.
WPARAM g_fontDialogAnswer = IDOK;

// Answers the standard font dialog as soon as it runs its modal loop.
void CALLBACK AnswerFontDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32770" is the window class of all standard Windows dialogs, so the thread is compared as
    // well, to leave dialogs of other programs alone. Without a match the timer keeps running and
    // the next tick tries again.
    HWND dialog = FindWindowA("#32770", nullptr);
    if (dialog == nullptr || GetWindowThreadProcessId(dialog, nullptr) != GetCurrentThreadId())
        return;
    // Stopped before the answer is posted, so that a further tick cannot answer a second time. The
    // id comes from the callback, since a timer without a window gets a generated one.
    KillTimer(nullptr, timer);
    // Posted, not sent, so the callback returns before the dialog handles the button and closes.
    PostMessageA(dialog, WM_COMMAND, g_fontDialogAnswer, 0);
}

TEST_F(TextFigureTest, TheMessageFontDialogStoresTheChosenFontOnlyOnOk)
{
    MessageFont own = {};
    own.m_LogFont.lfHeight = -16;
    own.m_LogFont.lfWeight = FW_NORMAL;
    std::strcpy(own.m_LogFont.lfFaceName, "Courier New");
    // The font dialog does not offer this spacing, so it must be carried over from the message's
    // old font when the new one is stored.
    own.m_CharacterSpacing = 4;
    m_messages.AddMessageWithFont(8, "Eight", 0, own);
    CTextFigure figure(CREATION_LOADED, ShowingMessage(8));

    // The order matters because the count of stores runs on across the rows: cancelling first must
    // leave it at 0, and confirming then brings it to 1.
    const struct
    {
        WPARAM button;
        int answer;
        int stores;
    } cases[] = {{IDCANCEL, 0, 0}, {IDOK, 1, 1}};
    for (const auto& c : cases)
    {
        g_fontDialogAnswer = c.button;
        // Has to start before EditStateFont, which does not return until the dialog closes. The
        // dialog's own message loop delivers the timer ticks.
        SetTimer(nullptr, 0, 50, AnswerFontDialog);
        EXPECT_EQ(c.answer, figure.EditStateFont(0, nullptr)) << c.button;
        EXPECT_EQ(c.stores, m_messages.Stores()) << "only a chosen font is stored with the message";
        // Fetched again in each row, after the dialog has closed, so that the checks see the font
        // now held by the message.
        const MessageFont* stored = m_messages.Message(8)->m_OwnFont;
        EXPECT_EQ(4, stored->m_CharacterSpacing) << "the spacings stay the message's";
        EXPECT_STRNE("", stored->m_LogFont.lfFaceName);
    }
}
} // namespace TextFigureTests
