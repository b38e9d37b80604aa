// The format's class tables: the stored figure and part codes to type codes, with the look-ahead that
// tells the key, bit and word classes apart by the first bytes of the class data.
#include <gtest/gtest.h>

#include "Format470/ScreenRecordClasses.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

TEST(ScreenRecordClasses, TheLookAheadChoosesKeyBitOrWordByTheClassData)
{
    struct Case
    {
        uint8_t objectClass;
        uint8_t fileKind;
        uint8_t flags; // F
        uint8_t keyMark; // K, two bytes further on
        int32_t expected;
    };
    // With file kind 51 a key mark of 1 gives the key class; without it, flags 0x10 give bit and
    // 0x04 give word. With file kind 52 the same flags mean the reverse, and the key mark has no
    // effect. Object class 2 gives the command and 7 the button. File kind 18 stays a numeric
    // display even with 0xFF and 1 in the data.
    const Case cases[] = {
        {2, 51, 0x00, 1, TYPE_KEY_COMMAND},  {7, 51, 0x00, 1, TYPE_KEY_BUTTON},
        {2, 51, 0x10, 0, TYPE_BIT_COMMAND},  {7, 51, 0x10, 0, TYPE_BIT_BUTTON},
        {2, 51, 0x04, 0, TYPE_WORD_COMMAND}, {2, 52, 0x04, 1, TYPE_BIT_COMMAND},
        {7, 52, 0x10, 0, TYPE_WORD_BUTTON},  {2, 56, 0x10, 0, TYPE_BIT_COMMAND},
        {7, 57, 0x04, 0, TYPE_WORD_BUTTON},  {2, 18, 0xFF, 1, TYPE_NUM_DISPLAY},
        {7, 18, 0x00, 0, TYPE_NO_RECORD},    {7, 54, 0x00, 0, TYPE_SCRIPT_BUTTON},
        {3, 19, 0x00, 0, TYPE_NO_RECORD},    {2, 99, 0x00, 0, TYPE_NO_RECORD},
    };
    for (const Case& c : cases)
    {
        const uint8_t classData[3] = {c.flags, 0, c.keyMark};
        // The bytes are streamed as int because a uint8_t would be printed as a character.
        EXPECT_EQ(PartTypeCodeOf(c.objectClass, c.fileKind, classData), c.expected)
            << int(c.objectClass) << "/" << int(c.fileKind) << " F " << int(c.flags) << " K " << int(c.keyMark);
    }
}

TEST(ScreenRecordClasses, AStoredFigureIsKnownByItsTagKindAndSubKind)
{
    struct Case
    {
        uint8_t tag, kind, subKind;
        int32_t expected;
    };
    // The rows show which fields count: tag 3 is a text even with kind and sub-kind 9, while under
    // tag 2 with kind 6 the sub-kind separates an arc (5) from an ellipse (4). Kind 2 is a line
    // under tag 2 but nothing under tag 9.
    const Case cases[] = {
        {1, 0, 0, TYPE_PICTURE}, {3, 9, 9, TYPE_TEXT},        {4, 0, 0, TYPE_GROUP_MARKER},
        {2, 2, 7, TYPE_LINE},    {2, 5, 6, TYPE_HEXAGON},     {2, 3, 7, TYPE_NO_RECORD},
        {2, 6, 5, TYPE_ARC},     {2, 6, 4, TYPE_ELLIPSE},     {2, 8, 0, TYPE_NO_RECORD},
        {2, 7, 3, TYPE_PAINT_FILL}, {9, 2, 0, TYPE_NO_RECORD},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FigureTypeCodeOf(c.tag, c.kind, c.subKind), c.expected)
            << int(c.tag) << "/" << int(c.kind) << "/" << int(c.subKind);
}

TEST(ScreenRecordClasses, OnlyTheKindsWithARecordClassAreStored)
{
    for (int32_t stored :
         {TYPE_NUM_INPUT, TYPE_CHR_INPUT, TYPE_NUM_DISPLAY, TYPE_ARC, TYPE_BIT_BUTTON, TYPE_BIT_COMMAND, TYPE_LINE,
          TYPE_TRIANGLE, TYPE_DIAMOND, TYPE_PENTAGON, TYPE_PAINT_FILL, TYPE_HEXAGON, TYPE_OCTAGON, TYPE_ELLIPSE,
          TYPE_PICTURE, TYPE_KEY_BUTTON, TYPE_KEY_COMMAND, TYPE_SCREEN_BUTTON, TYPE_SCREEN_COMMAND,
          TYPE_PICTURE_DISPLAY, TYPE_PIE_CHART, TYPE_LAMP, TYPE_POLYLINE, TYPE_POLYGON,
          TYPE_RECTANGLE, TYPE_PIE, TYPE_TEXT, TYPE_POPUP_MARKER, TYPE_WORD_COMMAND, TYPE_WORD_BUTTON,
          TYPE_VIDEO_DISPLAY, TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_SWITCH, TYPE_METER, TYPE_MULTI_BUTTON,
          TYPE_MULTI_FUNCTION_COMMAND, TYPE_CALENDAR, TYPE_MULTI_LAMP, TYPE_ALARM_LOG, TYPE_ALARM_LIST_DISPLAY,
          TYPE_BAR_GRAPH})
    {
        const ScreenRecordClass* row = FindScreenRecordClass(stored);
        // These two checks end the test at once, as the lines after them go through the row and
        // call its function.
        ASSERT_NE(row, nullptr) << stored;
        ASSERT_NE(row->m_MakeRecord, nullptr) << stored;
        CFileRecord* record = row->m_MakeRecord();
        EXPECT_EQ(record->GetKindCode(), stored);
        // The maker hands over a bare pointer that the caller has to delete. The check before it
        // does not stop the test, so the record is freed even when its code is wrong.
        delete record;
    }
    EXPECT_EQ(FindScreenRecordClass(TYPE_KEYPAD_DESIGN), nullptr);
    EXPECT_EQ(FindScreenRecordClass(TYPE_NO_RECORD), nullptr);
}
