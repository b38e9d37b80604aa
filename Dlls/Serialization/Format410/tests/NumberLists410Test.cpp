// The format-4.10 number lists through the installed serializer: the "%d," lines, the read of at most
// 256 values that a damaged file leaves untouched, and the room check by the bytes of the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "CByteArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "FormatProfile.h"
#include "SideFiles/CNumberListFile.h"

namespace
{
// The free space that TestVolume answers. It sits at file scope because a plain function cannot
// reach the fixture, and it keeps its value from one test to the next, so a test that calls
// SaveWith sets it first.
uint64_t g_freeBytes = 0;

uint64_t TestVolume(const CString&)
{
    return g_freeBytes;
}

// The number list saved as the 4.10 build saves it, on the test's volume.
LRESULT SaveWith(const CByteArray& values, const CString& path)
{
    // Calling Save directly, rather than sending the message, lets the test supply the volume. The
    // room switch is taken from the 4.10 profile, so a change there reaches this test.
    return CNumberListFile::Save(values, path, &TestVolume, ser410::kRask410Profile.switches.numberListRoom);
}

class NumberLists410Test : public DataFiles410Fixture
{
protected:
    NumberLists410Test()
    {
        // The hub knows the size of the file being replaced and checks decimal integers.
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_GET_FILE_SIZE)
                    *reinterpret_cast<uint32_t*>(lParam) = m_oldFileSize;
                else if (message == WM_HUB_VALIDATE_INTEGER)
                {
                    const char* text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                    // One leading minus is skipped, then the run of digits must reach the end of
                    // the text: "-5" passes, while "1.5" stops after one of three characters and
                    // "" or "-" has no digit at all.
                    const char* digits = *text == '-' ? text + 1 : text;
                    const bool decimal = *digits != '\0' && std::strspn(digits, "0123456789") == std::strlen(digits);
                    *reinterpret_cast<int32_t*>(lParam) = decimal ? 1 : 0;
                }
                else
                    return 0;
                return 1;
            });
    }

    static CByteArray Values(std::initializer_list<int> values)
    {
        CByteArray array;
        for (int value : values)
            array.Add(static_cast<BYTE>(value));
        return array;
    }

    // The hub script reads this when the message arrives, so a test can change it between two
    // saves.
    uint32_t m_oldFileSize = 0;
};

TEST_F(NumberLists410Test, ValuesAreWrittenAsLinesAndReadBackIntoTheirIndexes)
{
    CByteArray values = Values({1, 2, 255});
    CString path = File("list.txt").c_str();
    ASSERT_EQ(Ask(WM_SER_SAVE_NUMBER_LIST, &values, &path), 1);
    EXPECT_EQ(TempFolder::Read(File("list.txt")), "1,\r\n2,\r\n255,\r\n");

    CByteArray back;
    // The array is sized beforehand because the load fills existing elements and does not grow it.
    // The 77 sits at the first index without a line.
    back.SetSize(256);
    back[3] = 77;
    ASSERT_EQ(Ask(WM_SER_LOAD_NUMBER_LIST, &back, &path), 1);
    EXPECT_EQ(back.GetSize(), 256);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[1], 2);
    EXPECT_EQ(back[2], 255);
    EXPECT_EQ(back[3], 77) << "a missing line leaves its value";
}

TEST_F(NumberLists410Test, LowBytesAreKeptAndLinesAfterThe256thAreIgnored)
{
    // Two lines here and 298 from the loop make 300, more than the 256 that are read. The second
    // line also carries an extra comma.
    std::string text = "300,\r\n-5,,\r\n";
    for (int i = 2; i < 300; ++i)
        text += std::to_string(i % 200) + ",\r\n";
    m_folder.Write("long.txt", text);
    CString path = File("long.txt").c_str();
    CByteArray back;
    back.SetSize(300);
    back[256] = 9;
    ASSERT_EQ(Ask(WM_SER_LOAD_NUMBER_LIST, &back, &path), 1);
    // Only the low byte is kept: 300 - 256 = 44, and -5 becomes 256 - 5 = 251.
    EXPECT_EQ(back[0], 44);
    EXPECT_EQ(back[1], 251);
    // The line for index 255 holds 255 % 200 = 55. The next one holds 56, so the 9 at index 256
    // would show a read too far.
    EXPECT_EQ(back[255], 55);
    EXPECT_EQ(back[256], 9) << "the 257th line is not read";

    CByteArray shortArray;
    shortArray.SetSize(4);
    ASSERT_EQ(Ask(WM_SER_LOAD_NUMBER_LIST, &shortArray, &path), 1);
    EXPECT_EQ(shortArray.GetSize(), 4) << "the read stores within the array only";
}

TEST_F(NumberLists410Test, ADamagedOrMissingFileAnswers0AndChangesNothing)
{
    // In each case a good first line comes before the bad one, so a 7 still at index 0 shows that
    // values before the damage are not stored either.
    const struct
    {
        const char* label;
        const char* text;
    } cases[] = {
        {"a text cell", "1,\r\nabc,\r\n3,\r\n"},
        {"a fraction", "1,\r\n1.5,\r\n"},
        {"an empty line", "1,\r\n\r\n3,\r\n"},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("bad.txt", c.text);
        CString path = File("bad.txt").c_str();
        CByteArray back = Values({7, 7, 7});
        EXPECT_EQ(Ask(WM_SER_LOAD_NUMBER_LIST, &back, &path), 0) << c.label;
        EXPECT_EQ(back[0], 7) << c.label;
        EXPECT_EQ(back[2], 7) << c.label;
    }
    CString missing = File("missing.txt").c_str();
    CByteArray back = Values({7});
    EXPECT_EQ(Ask(WM_SER_LOAD_NUMBER_LIST, &back, &missing), 0);
    EXPECT_EQ(back[0], 7);
}

TEST_F(NumberLists410Test, TheRoomCheckWeighsTheBytesOfTheTextAgainstFreeBytesAndTheOldFile)
{
    // Each line is its digits plus three bytes for the comma, carriage return and line feed.
    const CByteArray values = Values({1, 2, 255}); // 4 + 4 + 6 = 14 bytes
    m_folder.Write("room.txt", "old");
    CString path = File("room.txt").c_str();

    g_freeBytes = 13; // far more than the three values, one byte short of the text
    EXPECT_EQ(SaveWith(values, path), SER_DISK_FULL);
    EXPECT_EQ(TempFolder::Read(File("room.txt")), "old") << "the file is not touched";
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().type & MB_ICONERROR, 0u);

    // 13 free bytes plus 1 from the old file make exactly the 14 needed, so an exact fit is
    // accepted. The hub's answer counts here, not the three bytes of "old" on disk.
    m_oldFileSize = 1; // the old file's bytes are given back by the replace
    EXPECT_EQ(SaveWith(values, path), 1);
    EXPECT_EQ(TempFolder::Read(File("room.txt")), "1,\r\n2,\r\n255,\r\n");
    // Still the one box from the refused save: the successful one shows none.
    EXPECT_EQ(m_boxes.Count(), 1u);
}
} // namespace
