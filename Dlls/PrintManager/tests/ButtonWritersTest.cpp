// The head rows of the button writers before their appearance block: bit, screen, key, print and
// multi-function buttons, and the key button as an action.
#include <gtest/gtest.h>

#include "CBitButtonReportWriter.h"
#include "CKeyButtonReportWriter.h"
#include "CMultiButtonReportWriter.h"
#include "CPrintButtonReportWriter.h"
#include "CScreenButtonReportWriter.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "KeyNameTableSet.h"
#include "PartWriterFixture.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "SlotTable.h"

namespace
{
// The beginning of the first row of the appearance block. It stops before the value, so it matches
// whatever design text the row carries.
const std::string kAppearance = "PrintTextIdValue(3005";

class ButtonWritersTest : public PartWriterFixture
{
protected:
    // The rows a writer prints before the shared appearance block, which has its own tests.
    CallList Head() { return Before(Calls(), kAppearance); }
};

// Target address 7 goes to row 3004 and word count 2 to row 4204. The common address 9 differs
// from both, so it would be noticed if one of the rows read it by mistake.
TEST_F(ButtonWritersTest, BitButtonHeadPrintsTheBitOperation)
{
    BitButtonRecord button;
    button.NameText() = "Start";
    // Set by the names of the part and the screen files: the report reads the same words.
    button.OperationCode() = 5;
    button.m_TargetAddress = 7;
    button.MainAddressHandle() = 9; // the common address, no row of the operation
    // Address 0 means that there is none, and row 4003 then prints text 3167 in place of an
    // address.
    button.m_SourceAddress = 0;
    button.m_SourceWordCount = 2;
    CBitButtonReportWriter().Write(&button);
    EXPECT_TRUE(CallsAre(Head(), Joined({Frame(4001),
                                         {Row(1005, "Start", 0), TextRow(3002, 3078, 0), Row(3004, "A7", 0),
                                          TextRow(4003, 3167, 0), Row(4204, "2", 0)}})));
    // Head compares just the top of the report; this makes sure that it also ran to its end.
    EXPECT_EQ(Calls().back(), "EndTable()");
}

TEST_F(ButtonWritersTest, ScreenButtonNumberIsUnsignedAndKind2PlacesItsPointFirst)
{
    ScreenButtonRecord button;
    button.NameText() = "Next";
    button.ScreenOperationKind() = 2;
    // Above 32767, the end of a signed 16-bit number; read as such it would be printed as -25536.
    button.m_ScreenNumber = 40000;
    button.m_Left = 1;
    button.m_Top = 2;
    // With both address flags at 2, rows 3250 and 3251 are still printed, but without a value.
    button.ScreenNumberAddressFlag() = 2;
    button.PositionAddressFlag() = 2;
    CScreenButtonReportWriter().Write(&button);
    EXPECT_TRUE(CallsAre(
        Head(), Joined({Frame(4401),
                        {Row(1005, "Next", 0), TextRow(3092, 3523, 0), Row(1006, "40000", 0),
                         Row(3100, "1" + TextOf(3164) + "2", 0), Row(3250, "", 1), Row(3251, "", 1)}})));
}

// Setting Flag3187 to 1 selects text 3189. The texts 3190 and 3043 of the other two rows follow
// from the record's initial values.
TEST_F(ButtonWritersTest, PrintButtonHeadPrintsItsFlags)
{
    PrintButtonRecord button;
    button.NameText() = "Print";
    button.Flag3187() = 1;
    CPrintButtonReportWriter().Write(&button);
    EXPECT_TRUE(CallsAre(Head(), Joined({Frame(9002),
                                         {Row(1005, "Print", 0), TextRow(3187, 3189, 0),
                                          TextRow(3002, 3190, 0), TextRow(3192, 3043, 0)}})));
}

// Actions are printed in list order, with the title row at indent 1 and their own rows at indent
// 2. The lamp between the two bit commands is not printed as an action, so the same four rows
// appear twice in a row.
TEST_F(ButtonWritersTest, MultiButtonPrintsItsActionsBeforeTheAppearanceBlock)
{
    MultiButtonRecord button;
    button.NameText() = "Both";
    button.OperationMode() = 1;
    auto* bit = new BitCommandRecord;
    bit->NameText() = "Set";
    bit->BitOperationKind() = 3;
    bit->TargetAddressHandle() = 4;
    button.m_SubOperations.Add(bit);
    button.m_SubOperations.Add(new LampRecord);
    // A separate copy, so that the list does not hold the same pointer twice.
    button.m_SubOperations.Add(new BitCommandRecord(*bit));
    CMultiButtonReportWriter().Write(&button);
    const CallList action = {TextRow(7900, 8003, 1), Row(1011, "Set", 2), TextRow(3002, 3162, 2),
                             Row(3004, "A4", 2)};
    EXPECT_TRUE(CallsAre(
        Head(),
        Joined(
            {Frame(4300), {Row(1005, "Both", 0), TextRow(3002, 3145, 0), Heading(4302)}, action, action})));

    // Without actions heading 4302 is still printed, and the appearance block follows it at once.
    MultiButtonRecord empty;
    Device().Clear();
    CMultiButtonReportWriter().Write(&empty);
    EXPECT_EQ(From(Calls(), Heading(4302))[1].rfind(kAppearance, 0), 0u) << "row 3005 follows the heading";
}

// A font manager whose font list names font 8 "Latin" (its last entry of that number), in the face "Sans", and message texts naming the
// first key (code 48) "0x41" and the code 65522 "Enter".
class KeyButtonWriterTest : public ButtonWritersTest
{
protected:
    KeyButtonWriterTest()
        : m_fonts(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_FONT_GET_CHARSET_FONT)
                  {
                      auto* font = reinterpret_cast<PanelFontInfo*>(lParam);
                      // Any other number leaves the font as the caller passed it, which is why
                      // character set 3 ends in an empty face and character set 0.
                      if (font->m_CharsetNumber == 8)
                      {
                          lstrcpyA(font->m_LogFont.lfFaceName, "Sans");
                          font->m_LogFont.lfCharSet = 238;
                      }
                  }
                  else if (message == WM_FONT_GET_FONT_LIST)
                  {
                      auto* fonts = reinterpret_cast<CFontEntryList*>(lParam);
                      // Both entries carry number 8. Row 196 is expected with Latin, so the later
                      // entry decides.
                      for (const char* name : {"Other", "Latin"})
                      {
                          auto* entry = new FontEntry;
                          entry->m_FirstText = name;
                          entry->m_FontNumber = 8;
                          fonts->m_Entries.Add(entry);
                      }
                  }
                  return 1;
              })
    {
        PutDouble(SLOT_FONT_MANAGER, m_fonts);
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_STR_GET_MESSAGE_TEXT)
                {
                    if (wParam == 65290)
                        *reinterpret_cast<CString*>(lParam) = "0x41";
                    else if (wParam == 65290 + 167) // the place of 65522
                        *reinterpret_cast<CString*>(lParam) = "Enter";
                    return 1;
                }
                return AnswerPrintText(message, wParam, lParam);
            });
        // The key names are kept in one shared instance. It is released here so that they are
        // fetched again through the answers above, and again in the destructor so that later tests
        // do not find these names.
        KeyNameTableSet::Instance().Release();
        m_key.NameText() = "Key";
        m_key.KeyCode() = 65522;
        m_key.KeyValue() = 13;
        m_key.CharacterSetNumber() = 8;
    }
    ~KeyButtonWriterTest() override { KeyNameTableSet::Instance().Release(); }

    RecordingWindow m_fonts;
    KeyButtonRecord m_key;
};

// For code 65522 with the modifier aLT, key value 13 stands in rows 64 and 7406. For code 48 with
// Shift neither row is printed. The character set gives both the face of the key name and the font
// name in row 196.
TEST_F(KeyButtonWriterTest, KeyNameInThePanelFaceOfItsCharacterSet)
{
    m_key.ModifierText() = "aLT";
    CKeyButtonReportWriter().Write(&m_key);
    EXPECT_TRUE(CallsAre(
        Head(), Joined({Frame(4601),
                        {Row(1005, "Key", 0), "PrintTextIdValueInFace(3132,\"Enter\",\"Sans\",0,238)",
                         Row(64, "13", 1), Row(196, "Latin", 1), Row(7406, "13", 1)}})));

    m_key.ModifierText() = "Shift";
    m_key.KeyCode() = 48;
    m_key.CharacterSetNumber() = 3; // no table and no font entry
    Device().Clear();
    CKeyButtonReportWriter().Write(&m_key);
    EXPECT_TRUE(CallsAre(Head(), Joined({Frame(4601),
                                         {Row(1005, "Key", 0), "PrintTextIdValueInFace(3132,\"\",\"\",0,0)",
                                          Row(196, "", 1)}})));
}

// As an action the key prints its title at indent 1 and its rows at indent 2, and row 196 is left
// out. The message text 0x41 is taken as a character code: hexadecimal 41 is 65, the letter A.
TEST_F(KeyButtonWriterTest, KeyActionPrintsNoCharacterSetRow)
{
    m_key.KeyCode() = 48;
    CKeyButtonReportWriter().WriteAction(m_key);
    EXPECT_TRUE(CallsAre(Calls(), {TextRow(7900, 4603, 1), Row(1011, "Key", 2),
                                   "PrintTextIdValueInFace(3132,\"A\",\"Sans\",2,238)"}));
}
} // namespace
