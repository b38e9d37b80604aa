// The user-protocol file: its bytes from the file's layout (name padding, heads, info block with the
// version bytes), the conversion back into a setting, the version text of a file, and damaged files.
#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ServiceDoubles.h"
#include "SideFiles/UserProtocolFile.h"
#include "TempFolder.h"
#include "UserProtocolBodies.h"

namespace UserProtocolFileTests
{
using UserProtocolBodies::SmallestBody;

// Checks UserProtocolFile in both directions: a setting goes through BuildFrom and Save into a
// temporary folder, and a file goes through Load and ConvertTo back into a setting. InfoBlock and
// ExpectedBytes lay out bytes by hand, both as the expected result and as input for reading, so
// the layout is stated apart from the class under test. It consists of a head size, one 8-byte
// head per command, the info block and then the command data. The message box double counts what
// was shown, which separates silent failures from reported ones.
std::string InfoBlock(const std::string& name, uint8_t flag, uint8_t minor, uint8_t secondMinor,
                      uint8_t major)
{
    // The name is filled up to the next multiple of 4 and keeps at least one zero at its end: 3
    // characters take 4 bytes, 4 characters take 8. The size field counts itself and the 8 bytes
    // after it too, hence 12 + 4 = 16 for "ABC".
    const uint32_t padded = static_cast<uint32_t>(name.size() / 4 + 1) * 4;
    return ExpectedBytes()
        .I32(static_cast<int32_t>(12 + padded))
        .U8(flag)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(minor)
        .U8(secondMinor)
        .U8(major)
        .U8(0)
        .PaddedText(name)
        .Bytes();
}

class UserProtocolFileTest : public ::testing::Test
{
protected:
    // m_devices is built from a member of m_doubles, so m_doubles has to stay declared before it:
    // members are constructed in the order of their declaration.
    UserProtocolFileTest() : m_devices(m_doubles.m_process) {}

    // The value 7 set here is the flag byte that the tests expect in the info block. The commands
    // are left as constructed, and each is expected to be written as SmallestBody.
    CommInterfaceSetting Protocol(const char* name, int commands) const
    {
        CommInterfaceSetting setting;
        setting.m_ProtocolName = name;
        setting.m_ProtocolValue = 7;
        for (int i = 0; i < commands; ++i)
            setting.m_UserComms.Add(std::make_unique<UserCommSetting>());
        return setting;
    }
    // Goes through a real file, so BuildFrom and Save are both covered. The checks are EXPECT and
    // not ASSERT because gtest's fatal assertions return without a value and do not compile in a
    // function that returns a string.
    std::string Written(const CommInterfaceSetting& setting, const char* file)
    {
        UserProtocolFile image;
        EXPECT_EQ(image.BuildFrom(&setting), 1);
        const std::string path = m_folder.File(file);
        EXPECT_EQ(image.Save(path.c_str()), 1);
        return TempFolder::Read(path);
    }

    ServiceDoubles m_doubles;
    DeviceManagerDouble m_devices;
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
};

TEST_F(UserProtocolFileTest, AProtocolWithoutCommandsHasItsInfoBlockAtOffsetFour)
{
    // The three lengths cover both sides of the padding: a name just below a multiple of 4, one
    // exactly on it, which costs 4 more bytes, and the empty name, which still takes 4.
    const struct
    {
        const char* name;
        size_t nameBytes;
    } cases[] = {{"ABC", 4}, {"ABCD", 8}, {"", 4}};
    for (const auto& c : cases)
    {
        const std::string bytes = Written(Protocol(c.name, 0), "Empty.upf");
        const std::string expected =
            ExpectedBytes().I32(4).Raw(InfoBlock(c.name, 7, 0x70, 0x00, 0x04)).Bytes();
        EXPECT_EQ(bytes, expected) << c.name;
        // 16 is the head size field of 4 bytes plus the 12 fixed bytes of the info block; "ABCD"
        // gives 16 + 8 = 24.
        EXPECT_EQ(bytes.size(), 16 + c.nameBytes) << c.name;
    }
}

TEST_F(UserProtocolFileTest, CommandsAreNumberedWithTheirDataOffsets)
{
    const std::string body = SmallestBody();
    // The head size counts its own 4 bytes, so two commands give 20. Command numbers start at 1,
    // while the data offsets count from the start of the command data and not of the file: 0 for
    // the first, the length of one body for the second.
    const std::string expected = ExpectedBytes()
                                     .I32(4 + 8 * 2)
                                     .U16(1)
                                     .I16(0)
                                     .U32(0)
                                     .U16(2)
                                     .I16(0)
                                     .U32(static_cast<uint32_t>(body.size()))
                                     .Raw(InfoBlock("Pump", 7, 0x70, 0x00, 0x04))
                                     .Raw(body)
                                     .Raw(body)
                                     .Bytes();
    EXPECT_EQ(Written(Protocol("Pump", 2), "Pump.upf"), expected);
}

TEST_F(UserProtocolFileTest, ReadsBackIntoASetting)
{
    const std::string path = m_folder.Write("Pump.upf", Written(Protocol("Pump", 2), "Pump.upf"));
    UserProtocolFile image;
    ASSERT_EQ(image.Load(path.c_str()), 1);
    EXPECT_STREQ(image.GetName(), "Pump");
    // In file order: the head size field, two heads of 8 bytes, the fixed part of the info block,
    // "Pump" padded to 8, and the two bodies.
    EXPECT_EQ(image.GetTotalSize(), 4 + 16u + 12 + 8 + 2 * SmallestBody().size());
    CommInterfaceSetting setting;
    ASSERT_EQ(image.ConvertTo(&setting), 1);
    EXPECT_STREQ(setting.m_ProtocolName, "Pump");
    EXPECT_EQ(setting.m_UserComms.GetSize(), 2);
    EXPECT_EQ(setting.m_ProtocolValue, 7);
    // Put together from the stored bytes 0x70, 0x00 and 0x04: the major byte comes last in the
    // file but first in the text.
    EXPECT_STREQ(setting.m_VersionText, "4.7000");
    EXPECT_EQ(image.ConvertTo(nullptr), 0);
}

TEST_F(UserProtocolFileTest, AnEmptyStoredNameTakesTheNoNameText)
{
    const std::string path =
        m_folder.Write("NoName.upf", ExpectedBytes().I32(0).Raw(InfoBlock("", 5, 0, 0, 4)).Bytes());
    UserProtocolFile image;
    ASSERT_EQ(image.Load(path.c_str()), 1) << "a head size of 0 is read as no commands";
    CommInterfaceSetting setting;
    image.ConvertTo(&setting);
    EXPECT_STREQ(setting.m_ProtocolName, ServiceDoubles::UiText(TXT_UI_USER_PROTOCOL));
}

TEST_F(UserProtocolFileTest, VersionTextsDropLeadingZeros)
{
    // Each byte is read as two hexadecimal digits, so 0x12 gives "12" and not "18". Zeros are
    // dropped only in front of the point: a major of 4 gives "4", a major of 0 gives nothing, and
    // the minor digits stay four long.
    const struct
    {
        std::array<uint8_t, 3> bytes; // major, minor, second minor
        const char* text;
    } cases[] = {{{4, 0x70, 0}, "4.7000"},
                 {{4, 0x50, 0}, "4.5000"},
                 {{0, 0x70, 0x01}, ".7001"},
                 {{0x12, 0, 0}, "12.0000"}};
    for (const auto& c : cases)
        EXPECT_STREQ(UserProtocolFile::VersionTextOf(c.bytes), c.text) << c.text;
}

TEST_F(UserProtocolFileTest, AFailedBuildWritesNoFile)
{
    // The old content shows that the refused Save does not even empty the file that is already
    // there.
    const std::string path = m_folder.Write("Kept.upf", "old");
    UserProtocolFile image;
    EXPECT_EQ(image.BuildFrom(nullptr), 0);
    EXPECT_EQ(image.Save(path.c_str()), 0);
    EXPECT_EQ(TempFolder::Read(path), "old");
}

TEST_F(UserProtocolFileTest, TheVersionOfAFileComesFromItsHeaderPart)
{
    // One head makes the head size 4 + 8 = 12. The file ends right after the info block, although
    // the head announces a command.
    const std::string header =
        ExpectedBytes().I32(12).U16(1).I16(0).U32(0).Raw(InfoBlock("P", 5, 0x50, 0x00, 0x04)).Bytes();
    const std::string path = m_folder.Write("Header.upf", header); // the command data is not needed
    CString version = "old";
    UserProtocolFile::ReadFileVersion(path.c_str(), version);
    EXPECT_STREQ(version, "4.5000");

    const std::string missing = m_folder.File("Missing.upf");
    UserProtocolFile::ReadFileVersion(missing.c_str(), version);
    EXPECT_STREQ(version, "4.5000") << "left as it was";
    // The count covers the whole test, so it also shows that reading the version of the existing
    // file above raised no box.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(212)));
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, 0u) << "a plain box";
}

TEST_F(UserProtocolFileTest, DamagedFilesAreRefused)
{
    // The cases cut this file at offsets that follow from its layout: the heads end at 12, the
    // fixed part of the info block at 24 and the padded name at 32, where the data of the single
    // command begins.
    const std::string good = Written(Protocol("Pump", 1), "Good.upf");
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"head size cut short", good.substr(0, 3)},
        {"heads past the end", ExpectedBytes().I32(4 + 8 * 100000).U16(1).I16(0).U32(0).Bytes()},
        {"head size 2", ExpectedBytes().I32(2).Raw(InfoBlock("P", 5, 0, 0, 4)).Bytes()},
        {"negative head size", ExpectedBytes().I32(-8).Raw(InfoBlock("P", 5, 0, 0, 4)).Bytes()},
        {"info block cut short", good.substr(0, 12 + 6)},
        {"name without its end", good.substr(0, 12 + 12 + 2)},
        {"command data cut short", good.substr(0, good.size() - 5)},
    };
    for (const auto& c : cases)
    {
        const std::string path = m_folder.Write("Damaged.upf", c.bytes);
        UserProtocolFile image;
        EXPECT_EQ(image.Load(path.c_str()), 0) << c.what;
        CString version = "kept";
        UserProtocolFile::ReadFileVersion(path.c_str(), version);
        // 32 bytes is where the header part of the good file ends. Cases below that must leave the
        // version as it was; a longer one may still have a readable version, so nothing is claimed
        // for it.
        if (c.bytes.size() < 12 + 12 + 8)
        {
            EXPECT_STREQ(version, "kept") << c.what;
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0u) << "only a missing file is shown";
    // Guards against a fixture that is itself unreadable, which would let the cases cut from it
    // pass for the wrong reason.
    UserProtocolFile image;
    EXPECT_EQ(image.Load(m_folder.Write("Good.upf", good).c_str()), 1) << "the undamaged fixture reads";
}
} // namespace UserProtocolFileTests
