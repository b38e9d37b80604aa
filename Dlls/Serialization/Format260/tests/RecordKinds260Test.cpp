// The kind table of format 2.60: which editor type an object-table entry's category, kind code and the
// body's flag and key bytes name.
#include <gtest/gtest.h>

#include "Format260/Records/RecordKinds260.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

// Each row feeds one combination to PartTypeCode260 and compares the editor type it answers. Most
// kinds are settled by category and kind code alone; the rows of kind 51 are where the two body
// bytes change the answer.
TEST(RecordKinds260, AnEntryNamesItsKindByCategoryKindCodeAndTheBytesReadAhead)
{
    const struct
    {
        // The same kind code names a command under 2 and a button under 7: 50 gives
        // TYPE_SCREEN_COMMAND for the first and TYPE_SCREEN_BUTTON for the second.
        uint8_t category;
        uint8_t kindCode;
        // For kind 51, bit 0x10 chooses bit over word: 0x10 gives TYPE_BIT_COMMAND, while 0xEF,
        // which has the other seven bits set, gives TYPE_WORD_COMMAND.
        uint8_t flags;   // body byte N
        // Matters for kind 51 of category 7, where 1 gives TYPE_KEY_BUTTON; a mark of 2 with flags
        // 0 still gives TYPE_WORD_BUTTON, so being nonzero is not enough.
        uint8_t keyMark; // body byte N + 2
        // The expected answer, signed because -1 stands for a combination that names no kind.
        int32_t typeCode;
    } cases[] = {
        {2, 12, 0, 0, TYPE_LAMP},
        {2, 14, 0, 0, TYPE_BAR_GRAPH},
        {2, 16, 0, 0, TYPE_PICTURE_DISPLAY},
        {2, 17, 0, 0, TYPE_CALENDAR},
        {2, 18, 0, 0, TYPE_NUM_DISPLAY},
        {2, 19, 0, 0, TYPE_NUM_INPUT},
        {2, 20, 0, 0, TYPE_PIE_CHART},
        {2, 21, 0, 0, TYPE_METER},
        {2, 23, 0, 0, TYPE_POTENTIO_METER},
        {2, 25, 0, 0, TYPE_SELECTOR_SWITCH},
        {2, 26, 0, 0, TYPE_TREND_CHART},
        {2, 27, 0, 0, TYPE_CHR_INPUT},
        {2, 28, 0, 0, TYPE_MESSAGE_SWITCH},
        {2, 29, 0, 0, TYPE_ALARM_LIST_DISPLAY},
        {2, 30, 0, 0, TYPE_MESSAGE_DISPLAY},
        {2, 31, 0, 0, TYPE_ALARM_LOG},
        {2, 50, 0, 0, TYPE_SCREEN_COMMAND},
        {2, 70, 0, 0, TYPE_SCREEN_COMMAND},
        {2, 71, 0, 0, TYPE_SCREEN_COMMAND},
        {2, 51, 0x10, 0, TYPE_BIT_COMMAND},
        {2, 51, 0xEF, 0, TYPE_WORD_COMMAND},
        {2, 51, 0x00, 1, TYPE_WORD_COMMAND}, // 2.60 has no key command
        {2, 51, 0x10, 1, TYPE_BIT_COMMAND},
        {2, 52, 0x14, 0, TYPE_WORD_COMMAND}, // a word operation whatever its flags
        {2, 56, 0x10, 0, TYPE_WORD_COMMAND},
        {2, 57, 0x10, 0, TYPE_WORD_COMMAND},
        {2, 54, 0, 0, TYPE_SCRIPT_COMMAND},
        {2, 58, 0, 0, TYPE_TIMER},
        {2, 72, 0, 0, TYPE_PRINT_COMMAND},
        {7, 50, 0, 0, TYPE_SCREEN_BUTTON},
        {7, 70, 0, 0, TYPE_SCREEN_BUTTON},
        {7, 71, 0, 0, TYPE_SCREEN_BUTTON},
        {7, 51, 0x10, 1, TYPE_KEY_BUTTON}, // a key mark of 1 whatever the flags
        {7, 51, 0x10, 0, TYPE_BIT_BUTTON},
        {7, 51, 0x00, 2, TYPE_WORD_BUTTON},
        {7, 52, 0x14, 0, TYPE_WORD_BUTTON},
        {7, 56, 0x10, 1, TYPE_WORD_BUTTON},
        {7, 57, 0x10, 0, TYPE_WORD_BUTTON},
        {7, 72, 0, 0, TYPE_PRINT_BUTTON},
        // kinds 2.60 does not store, and unknown combinations
        {2, 32, 0, 0, -1},
        {2, 33, 0, 0, -1},
        {2, 13, 0, 0, -1},
        {2, 53, 0, 0, -1},
        {2, 99, 0, 0, -1},
        {7, 54, 0, 0, -1},
        {7, 58, 0, 0, -1},
        {7, 12, 0, 0, -1},
        {100, 12, 0, 0, -1},
        {5, 58, 0, 0, -1},
    };
    for (const auto& c : cases)
    {
        // Laid out as body bytes N to N + 2, so the key mark must sit at index 2; the byte between
        // is 0 in every row.
        const uint8_t ahead[3] = {c.flags, 0, c.keyMark};
        // EXPECT lets the remaining rows run after a mismatch, and the int casts make the uint8_t
        // values print as numbers instead of characters.
        EXPECT_EQ(c.typeCode, ser260::PartTypeCode260(c.category, c.kindCode, ahead))
            << "category " << int(c.category) << " kind " << int(c.kindCode) << " flags " << int(c.flags)
            << " key " << int(c.keyMark);
    }
}
