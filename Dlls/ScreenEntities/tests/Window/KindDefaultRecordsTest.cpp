// The kind defaults through the service window's three messages: what each kind stores under which
// condition, what it takes, and the alignment of the design words.
#include <gtest/gtest.h>

#include <vector>

#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/KindDefaultField.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotDouble.h"
#include "SlotTableProcess.h"

namespace KindDefaultRecordsTests
{
using F = KindDefaultField;

// Going through ReadKindField keeps the tests free of byte offsets. A failed read is recorded as a
// non-fatal failure, so the test goes on and compares whatever is left in value.
int64_t Read(const DataRecord& record, F field)
{
    // The start value -999 is one that no test here stores, so a field that was not read shows up
    // in the failure text instead of passing for a 0.
    int64_t value = -999;
    EXPECT_TRUE(ReadKindField(record, field, value));
    return value;
}

// The value is 64 bits wide, so 0xFFFFFFFF arrives here as 4294967295 and not as -1.
void Write(DataRecord& record, F field, int64_t value)
{
    EXPECT_TRUE(WriteKindField(record, field, value));
}

// The framework builds a new fixture for each test, so each one starts with its own window.
// m_process is declared before m_window and is therefore constructed first and destroyed last,
// which keeps the slot table alive for the window's whole life.
class KindDefaultRecordsTest : public ::testing::Test
{
protected:
    // The cast drops const, yet the get and sync messages write into the record. Pass only objects
    // that are not const themselves; the pointer type is const merely so that one helper serves
    // all three messages and nullptr.
    LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries()};
};

TEST_F(KindDefaultRecordsTest, AButtonWithAPlainDesignStoresTheDesignSourceOfTheStandardDesign)
{
    // Source 2 is the plain design here. The record goes in as kind 501 and is read back as 502,
    // which shows that the default belongs to the group of buttons and not to one type code.
    BitButtonRecord plain;
    Write(plain, F::DesignSource, 2);
    Write(plain, F::DesignA, 44);
    Write(plain, F::OnColour, 0x00FF00);
    Write(plain, DesignWord(1), 0x123456);
    EXPECT_EQ(1, Send(WM_SE_SET_KIND_DEFAULTS, 501, &plain));

    WordButtonRecord word;
    // Starting from source 1 proves that the get message writes the field: the 0 expected below
    // can come neither from this record nor from the 2 that was stored.
    Write(word, F::DesignSource, 1);
    EXPECT_EQ(1, Send(WM_SE_GET_KIND_DEFAULTS, 502, &word)) << "the buttons share one default";
    EXPECT_EQ(0, Read(word, F::DesignSource));
    EXPECT_EQ(0, Read(word, F::DesignA)) << "the plain design's numbers are not stored";
    EXPECT_EQ(0xFFFFFF, Read(word, DesignWord(1)));
    EXPECT_EQ(0x00FF00, Read(word, F::OnColour)) << "the colours are stored whatever the design";

    // With a representation manager the default takes the kind's standard design from it.
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION,
                       [](UINT message, WPARAM, LPARAM lParam)
                       {
                           // The double plays the manager by writing 17 into both design numbers
                           // of the record it is handed. Other messages get the answer 1 and leave
                           // the record alone, so 17 can come only from this request.
                           if (message == WM_REP_APPLY_DEFAULT_DESIGN)
                           {
                               auto* record = reinterpret_cast<PartsRecord*>(lParam);
                               PartFields::DesignA(*record) = PartFields::DesignB(*record) = 17;
                           }
                           return LRESULT(1);
                       });
    // The same record is stored a second time. Only the presence of the double differs from the
    // first round, and it turns DesignA from 0 into 17.
    EXPECT_EQ(1, Send(WM_SE_SET_KIND_DEFAULTS, 501, &plain));
    WordButtonRecord standard;
    Send(WM_SE_GET_KIND_DEFAULTS, 502, &standard);
    EXPECT_EQ(0, Read(standard, F::DesignSource));
    EXPECT_EQ(17, Read(standard, F::DesignA)) << "the standard design of the kind";
    EXPECT_EQ(17, Read(standard, F::DesignB));

    // With source 0 the record's own design is kept: DesignA comes back as 7 and not 17, although
    // the double is still installed. Storing as 504 and reading as 501 adds a further code to the
    // shared default.
    BitButtonRecord design;
    Write(design, F::DesignSource, 0);
    Write(design, F::DesignA, 7);
    Write(design, DesignWord(6), 33);
    Write(design, F::PartsStyleByte, 4);
    Send(WM_SE_SET_KIND_DEFAULTS, 504, &design);
    BitButtonRecord taken;
    Send(WM_SE_GET_KIND_DEFAULTS, 501, &taken);
    EXPECT_EQ(7, Read(taken, F::DesignA));
    EXPECT_EQ(33, Read(taken, DesignWord(6)));
    EXPECT_EQ(4, Read(taken, F::PartsStyleByte));
}

TEST_F(KindDefaultRecordsTest, ConditionsOfTheStoredFieldsAndTheFieldsOnlyTheTakeWrites)
{
    // With source 1 the design number 12 is kept but design word 2 is not. The new lamp starts
    // with 99 and must end with neither 99 nor the 77 that was offered, but with the value of a
    // freshly built record, so the get message overwrites a word that the set message skipped.
    LampRecord lamp;
    Write(lamp, F::DesignSource, 1);
    Write(lamp, F::DesignB, 12);
    Write(lamp, DesignWord(2), 77);
    Write(lamp, F::PartsOption2, 5);
    Send(WM_SE_SET_KIND_DEFAULTS, 509, &lamp);
    LampRecord newLamp;
    Write(newLamp, DesignWord(2), 99);
    Send(WM_SE_GET_KIND_DEFAULTS, 509, &newLamp);
    EXPECT_EQ(12, Read(newLamp, F::DesignB)) << "the pictures are stored";
    EXPECT_EQ(Read(LampRecord(), DesignWord(2)), Read(newLamp, DesignWord(2)))
        << "the design words only with a library design, but always taken";
    EXPECT_EQ(5, Read(newLamp, F::PartsOption2));

    // Each design word is judged by its own value: 0 and 0xFFFFFFFF leave the default as it was,
    // while the 8 between them is stored.
    AlarmLogRecord log;
    Write(log, DesignWord(1), 0);
    Write(log, DesignWord(2), 8);
    Write(log, DesignWord(3), 0xFFFFFFFF);
    Write(log, F::PartsStyleByte, 3);
    Send(WM_SE_SET_KIND_DEFAULTS, 514, &log);
    AlarmLogRecord newLog;
    // The 6 differs from the 3 that was offered, so the last check can tell a skipped store from a
    // skipped take.
    Write(newLog, F::PartsStyleByte, 6);
    Send(WM_SE_GET_KIND_DEFAULTS, 514, &newLog);
    EXPECT_EQ(Read(AlarmLogRecord(), DesignWord(1)), Read(newLog, DesignWord(1))) << "0 is not stored";
    EXPECT_EQ(8, Read(newLog, DesignWord(2)));
    EXPECT_EQ(Read(AlarmLogRecord(), DesignWord(3)), Read(newLog, DesignWord(3))) << "-1 is not stored";
    EXPECT_EQ(Read(AlarmLogRecord(), F::PartsStyleByte), Read(newLog, F::PartsStyleByte))
        << "the take writes the style byte the store never keeps";
}

// The character size travels with a number input's kind defaults in the Seva build only: the Cimo and
// Rask builds neither store it nor hand it out, so a new part keeps its own.
TEST_F(KindDefaultRecordsTest, TheCharacterSizeTravelsOnlyWhereTheSeriesKeepsIt)
{
    // The fixture's window is fixed to one series, so each pass builds its own window and starts
    // from that series' unchanged defaults.
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(),
                                                &RaskScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        NumInputRecord input;
        Write(input, F::PartsStyleByte, 20);
        Write(input, PartsWord(3), 2);
        window.SendMessage(WM_SE_SET_KIND_DEFAULTS, 507, reinterpret_cast<LPARAM>(&input));
        // The 12 tells the two outcomes apart: 20 means the stored size was handed out, 12 means
        // the get message left the byte alone. This differs from the alarm log, where the style
        // byte is overwritten although it is never stored.
        NumInputRecord newInput;
        Write(newInput, F::PartsStyleByte, 12);
        window.SendMessage(WM_SE_GET_KIND_DEFAULTS, 507, reinterpret_cast<LPARAM>(&newInput));
        EXPECT_EQ(series->kindDefaultCharacterSize ? 20 : 12, Read(newInput, F::PartsStyleByte)) << series->name;
        EXPECT_EQ(2, Read(newInput, PartsWord(3))) << series->name << ": the other settings travel";
    }
}

TEST_F(KindDefaultRecordsTest, SyncCopiesTheSevenDesignWordsWhenOneDiffersOrTheCallerForcesIt)
{
    NumInputRecord input;
    // Sync has no parameter for the kind, since wParam carries the address of the changed flag.
    // The type code must therefore be set in the record itself.
    input.m_TypeCode = 507;
    int32_t changed = 0;
    EXPECT_EQ(1, Send(WM_SE_SYNC_KIND_DEFAULTS, reinterpret_cast<WPARAM>(&changed), &input));
    EXPECT_EQ(0, changed) << "equal to the default";

    // Nothing was stored for 507 in this test, so the default still matches a new record. Word 5
    // differs from it and is set back from 40, while word 8 keeps its 41.
    Write(input, DesignWord(5), 40);
    Write(input, DesignWord(8), 41);
    EXPECT_EQ(1, Send(WM_SE_SYNC_KIND_DEFAULTS, reinterpret_cast<WPARAM>(&changed), &input));
    EXPECT_EQ(1, changed);
    EXPECT_EQ(Read(NumInputRecord(), DesignWord(5)), Read(input, DesignWord(5)));
    EXPECT_EQ(41, Read(input, DesignWord(8))) << "only words 1 to 7 are aligned";

    // Both the flag and the record may be null; the message still answers 1.
    EXPECT_EQ(1, Send(WM_SE_SYNC_KIND_DEFAULTS, 0, nullptr));
}

TEST_F(KindDefaultRecordsTest, AMultiLampKeepsItsDefaultInItsFirstStateAndAlignsItsDesignWordsWithIt)
{
    // Under source 1 state word 1 is stored and comes back as 7, whereas the 8 in word 2 is
    // dropped.
    MultiLampRecord pictures;
    Write(pictures, F::DesignSource, 1);
    Write(pictures, LampStateWord(1), 7);
    Write(pictures, LampStateWord(2), 8);
    Write(pictures, LampStateWord(5), 9);
    Send(WM_SE_SET_KIND_DEFAULTS, 534, &pictures);
    MultiLampRecord taken;
    // The 55 must vanish as well: state word 5 ends at a new record's value, neither 55 nor the 9
    // that was offered.
    Write(taken, LampStateWord(5), 55);
    Send(WM_SE_GET_KIND_DEFAULTS, 534, &taken);
    EXPECT_EQ(7, Read(taken, LampStateWord(1)));
    EXPECT_EQ(Read(MultiLampRecord(), LampStateWord(2)), Read(taken, LampStateWord(2)))
        << "only with source 0";
    EXPECT_EQ(Read(MultiLampRecord(), LampStateWord(5)), Read(taken, LampStateWord(5)))
        << "taken, never stored";

    // Source 0 lets state word 3 into the default. The loaded record never goes through the get
    // message, so its design word 5 can only receive 0x112233 from the sync.
    MultiLampRecord design;
    Write(design, F::DesignSource, 0);
    Write(design, LampStateWord(3), 0x112233);
    Send(WM_SE_SET_KIND_DEFAULTS, 534, &design);
    MultiLampRecord loaded;
    loaded.m_TypeCode = 534;
    int32_t changed = 0;
    EXPECT_EQ(1, Send(WM_SE_SYNC_KIND_DEFAULTS, reinterpret_cast<WPARAM>(&changed), &loaded));
    EXPECT_EQ(1, changed);
    EXPECT_EQ(0x112233, Read(loaded, DesignWord(5))) << "design word 5 follows the state's third word";
}

TEST_F(KindDefaultRecordsTest, KindsWithoutADefaultAreAcceptedAndUnchanged)
{
    PictureDisplayRecord picture;
    picture.m_TypeCode = 510;
    Write(picture, F::DesignA, 3);
    RectangleFigureRecord rectangle;
    rectangle.m_TypeCode = 9;
    int32_t changed = 0;
    // Set runs before get on the same record, so a default wrongly kept or handed out for these
    // kinds would have its chance to disturb the picture's DesignA of 3.
    for (UINT message : {WM_SE_SET_KIND_DEFAULTS, WM_SE_GET_KIND_DEFAULTS})
    {
        EXPECT_EQ(1, Send(message, 510, &picture)) << message;
        EXPECT_EQ(1, Send(message, 9, &rectangle)) << message;
    }
    EXPECT_EQ(1, Send(WM_SE_SYNC_KIND_DEFAULTS, reinterpret_cast<WPARAM>(&changed), &picture));
    EXPECT_EQ(3, Read(picture, F::DesignA));
    EXPECT_EQ(0, changed);
}

TEST_F(KindDefaultRecordsTest, TheKeypadDesignIsTheDefaultsOrTheStandardOneWhileTheDefaultNamesNone)
{
    // The double has to be in place before the first query, because the 23 is fetched through it
    // while the default names no design.
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION,
                       [](UINT message, WPARAM, LPARAM lParam)
                       {
                           if (message == WM_REP_APPLY_DEFAULT_DESIGN)
                           {
                               auto* record = reinterpret_cast<PartsRecord*>(lParam);
                               PartFields::DesignA(*record) = PartFields::DesignB(*record) = 23;
                           }
                           return LRESULT(1);
                       });
    EXPECT_EQ(23, m_window.KeypadDefaultDesign()) << "a new keypad default names no design";
    KeyButtonRecord keypad;
    // This word carries the design number that the keypad default names. Once 42 is stored it
    // wins, even though the double would still supply 23.
    keypad.m_SpareKeyWord = 42;
    EXPECT_EQ(1, Send(WM_SE_SET_KIND_DEFAULTS, 525, &keypad));
    EXPECT_EQ(42, m_window.KeypadDefaultDesign());
}

TEST_F(KindDefaultRecordsTest, KeyedDisplaysTakeTheirDefaultsFirstDesignWordsAsTheFourthToSixth)
{
    AlarmLogRecord log;
    // Mode 0 is the library design, the condition under which the design words are stored.
    log.m_AppearanceMode = 0;
    log.m_Colour1 = 0x111111; // design words 1 to 3
    log.PartAppearanceRecord::m_OnColour2 = 0x22;
    log.PartAppearanceRecord::m_OnFillPattern = 0x33;
    EXPECT_EQ(1, Send(WM_SE_SET_KIND_DEFAULTS, 514, &log));
    AlarmLogRecord filled;
    // KindDefaultDesign is called directly and returns 1 when it filled the record. It shifts the
    // words by three places: the 0x111111 stored from m_Colour1 arrives in m_Colour2, and
    // m_Colour1 keeps its starting value.
    EXPECT_EQ(1, m_window.KindDefaultDesign(514, filled));
    EXPECT_EQ(0x111111u, filled.m_Colour2);
    EXPECT_EQ(0x22u, filled.PartAppearanceRecord::m_OffColour2);
    EXPECT_EQ(0x33u, filled.PartAppearanceRecord::m_OffFillPattern);
    EXPECT_EQ(0xFFFFFFu, filled.m_Colour1) << "its own first words stay";
    LampRecord lamp;
    EXPECT_EQ(0, m_window.KindDefaultDesign(509, lamp)) << "only the keyed displays and the keypad";
}

TEST_F(KindDefaultRecordsTest, APictureKeypadDefaultGivesItsDesignOnlyWhileBothPicturesAreUsable)
{
    // This default is stored once and serves all the cases below; what varies is only the picture
    // manager's answers.
    KeyButtonRecord keypad;
    keypad.m_AppearanceMode = 1;
    keypad.PartAppearanceRecord::m_DesignNumbers = {7, 8}; // DesignA, DesignB: the pictures
    keypad.m_Colour1 = 0x010203;
    keypad.m_ButtonColour = 0x0000FF;
    EXPECT_EQ(1, Send(WM_SE_SET_KIND_DEFAULTS, 525, &keypad));

    struct Case
    {
        const char* name;
        LRESULT answerB;
        LRESULT answerA;
        int32_t fallBack; // what the manager leaves in the buffer's first word on the second call
        int expected;
    } cases[] = {
        {"both usable", 1, 1, 0, 1},
        {"the first picture refused", 0, 1, 0, 0},
        {"the second picture refused", 1, 0, 0, 0},
        {"the manager asks for the library design", 1, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        // The double's handler captures both vectors and the case by reference, so they are
        // declared before it and outlive it.
        std::vector<LPARAM> buffers;
        std::vector<WPARAM> numbers;
        SlotDouble pictures(m_process.Table(), SLOT_PICTURE_MANAGER,
                            [&](UINT message, WPARAM wParam, LPARAM lParam)
                            {
                                if (message != WM_PIC_CHECK_USABLE)
                                    return LRESULT(0);
                                // The call is recorded before it is answered, so the size of
                                // numbers tells which call is running: 1 selects answerB for
                                // picture 8, 2 selects answerA.
                                numbers.push_back(wParam);
                                buffers.push_back(lParam);
                                // The first word is written on the second call only. In the last
                                // case both pictures are accepted, yet the 1 left here makes the
                                // result 0.
                                if (numbers.size() == 2)
                                    reinterpret_cast<int32_t*>(lParam)[0] = c.fallBack;
                                return numbers.size() == 1 ? c.answerB : c.answerA;
                            });
        KeyButtonRecord key;
        EXPECT_EQ(c.expected, m_window.KindDefaultDesign(525, key)) << c.name;
        // This guards the access to numbers[0] below, which would be out of bounds if the manager
        // had not been asked.
        ASSERT_FALSE(numbers.empty()) << c.name;
        EXPECT_EQ(WPARAM(8), numbers[0]) << "DesignB first; " << c.name;
        // A refusal of the first picture may end the query after one call, so the buffers are
        // compared only when there were two.
        if (buffers.size() == 2)
        {
            EXPECT_EQ(buffers[0], buffers[1]) << "one answer buffer; " << c.name;
        }
        if (c.expected == 1)
        {
            EXPECT_EQ(1, key.m_AppearanceMode);
            EXPECT_EQ(7u, key.PartAppearanceRecord::m_DesignNumbers[0]);
            EXPECT_EQ(8u, key.PartAppearanceRecord::m_DesignNumbers[1]);
            EXPECT_EQ(0x010203u, key.m_Colour1);
            EXPECT_EQ(0x010203u, key.m_Colour2) << "design word 1 also serves as the fourth";
            EXPECT_EQ(0x0000FFu, key.m_ButtonColour);
        }
        else
            EXPECT_EQ(-1, key.m_AppearanceMode) << "nothing taken; " << c.name;
    }
}
} // namespace KindDefaultRecordsTests
