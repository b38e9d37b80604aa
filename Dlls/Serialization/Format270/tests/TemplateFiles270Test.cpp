// The template files of format 2.70 through the installed Cimo 2.70 library (1076, 1075, 1079, 1080): the
// index of the commands, a header of its length and the 32-bit template value without a version, the
// padded name and the 4.10 command bodies, built from the layout table; read back as the version
// 2.8000, by file and by folder; a refused build and damaged files.
#include "DataFiles410Fixture.h"

#include <string>

#include "CMapStringToPtr.h"
#include "CPtrArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/TemplateFileEntry.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/UserCommSetting.h"
#include "UserProtocolBodies.h"

namespace
{
void* const kOneTemplate = reinterpret_cast<void*>(1);

class TemplateFiles270Test : public DataFiles410Fixture
{
protected:
    TemplateFiles270Test() : DataFiles410Fixture("Cimo\\CimoSerialization_270.dll")
    {
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 2.7f;
                else if (message == WM_PDB_GET_USER_PROTOCOL_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_templates.Path().c_str();
                else if (message == WM_PDB_GET_PROTOCOL_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "tpl";
                else
                    return 0;
                return 1;
            });
    }

    CommInterfaceSetting Protocol(const char* file, const char* name, uint16_t value, int commands) const
    {
        CommInterfaceSetting protocol;
        protocol.m_ProtocolName = name;
        protocol.m_ProtocolValue = value;
        protocol.m_FilePath = m_templates.File(file).c_str();
        for (int i = 0; i < commands; ++i)
            protocol.m_UserComms.Add(std::make_unique<UserCommSetting>());
        return protocol;
    }
    CommInterfaceSetting Read(const std::string& path)
    {
        CommInterfaceSetting read;
        read.m_FilePath = path.c_str();
        EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, kOneTemplate, &read), 1) << path;
        return read;
    }

    TempFolder m_templates;
    DeviceManagerDouble m_addresses{m_process};
};

// Two commands: the index (the second numbered 2 at the first body's size), the header's length of its
// 8 bytes and the padded name, the value in 32 bits, then the bodies.
std::string PumpFile(uint32_t value = 0x1234)
{
    const std::string body = UserProtocolBodies::SmallestBody();
    return ExpectedBytes()
        .U32(4 + 8 * 2)
        .U16(1)
        .I16(0)
        .U32(0)
        .U16(2)
        .I16(0)
        .U32(static_cast<uint32_t>(body.size()))
        .U32(8 + 8)
        .U32(value)
        .PaddedText("Pump")
        .Raw(body)
        .Raw(body)
        .Bytes();
}

TEST_F(TemplateFiles270Test, AnEmptyTemplateIsItsIndexSizeHeaderValueAndNameAndReadsBack)
{
    CommInterfaceSetting empty = Protocol("Empty.tpl", "", 5, 0);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &empty), 1);
    EXPECT_EQ(TempFolder::Read(m_templates.File("Empty.tpl")),
              ExpectedBytes().U32(4).U32(12).U32(5).U32(0).Bytes());

    CommInterfaceSetting read = Read(m_templates.File("Empty.tpl"));
    EXPECT_STREQ(read.m_ProtocolName, "text 377");
    EXPECT_STREQ(read.m_VersionText, "2.8000");
    EXPECT_EQ(read.m_ProtocolValue, 5);
    EXPECT_EQ(read.m_UserComms.GetSize(), 0);

    // An index size of 0 is a template without commands too.
    const std::string zero =
        m_templates.Write("Zero.tpl", ExpectedBytes().U32(0).U32(12).U32(9).PaddedText("Z").Bytes());
    CommInterfaceSetting unindexed = Read(zero);
    EXPECT_STREQ(unindexed.m_ProtocolName, "Z");
    EXPECT_EQ(unindexed.m_ProtocolValue, 9);
}

TEST_F(TemplateFiles270Test, CommandsAreStoredUnderTheValueHeaderAndReadBackByFileAndByFolder)
{
    CommInterfaceSetting pump = Protocol("Pump.tpl", "Pump", 0x1234, 2);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &pump), 1);
    EXPECT_EQ(TempFolder::Read(m_templates.File("Pump.tpl")), PumpFile());

    CommInterfaceSetting read = Read(m_templates.File("Pump.tpl"));
    EXPECT_STREQ(read.m_ProtocolName, "Pump");
    EXPECT_EQ(read.m_ProtocolValue, 0x1234);
    EXPECT_EQ(read.m_UserComms.GetSize(), 2);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(m_templates.File("Pump.tpl")), PumpFile()) << "saved again, the same bytes";

    TemplateFileEntry entry;
    entry.m_Path = m_templates.File("Pump.tpl").c_str();
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_HEADER, nullptr, &entry), 1);
    EXPECT_STREQ(entry.m_Name, "Pump");

    CPtrArray entries;
    ASSERT_EQ(Ask(WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &entries), 1);
    ASSERT_EQ(entries.GetSize(), 1);
    auto* listed = static_cast<TemplateFileEntry*>(entries[0]);
    EXPECT_STREQ(listed->m_Title, "Pump");
    EXPECT_STREQ(listed->m_Name, "Pump");
    delete listed;

    CMapStringToPtr folder;
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, nullptr, &folder), 1);
    void* found = nullptr;
    ASSERT_TRUE(folder.Lookup("Pump", found));
    auto* loaded = static_cast<CommInterfaceSetting*>(found);
    EXPECT_EQ(loaded->m_UserComms.GetSize(), 2);
    EXPECT_STREQ(loaded->m_VersionText, "2.8000");
    delete loaded;
}

// The editor keeps the template value in 16 bits: a stored value above them is written back whole while
// the editor's value is unchanged, and an edited value replaces it.
TEST_F(TemplateFiles270Test, AValueAboveSixteenBitsIsKeptUntilItIsEdited)
{
    const std::string path = m_templates.Write("Pump.tpl", PumpFile(0x00051234));
    CommInterfaceSetting read = Read(path);
    EXPECT_EQ(read.m_ProtocolValue, 0x1234);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(path), PumpFile(0x00051234)) << "read and saved again";

    CommInterfaceSetting copy = read;
    copy.m_ProtocolValue = 7;
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &copy), 1);
    EXPECT_EQ(TempFolder::Read(path), PumpFile(7)) << "edited";
}

// A null record writes nothing; damaged files, an index size below its minimum or beyond the file among
// them, answer 0 and leave the record as it was.
TEST_F(TemplateFiles270Test, RefusedRequestsAndDamagedFilesChangeNothing)
{
    EXPECT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, nullptr), 0);
    EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, kOneTemplate, nullptr), 0);
    EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_HEADER, nullptr, nullptr), 0);

    const std::string good = PumpFile();
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"index size 2", ExpectedBytes().U32(2).U32(12).U32(5).U32(0).Bytes()},
        {"index size past the file", ExpectedBytes().U32(4 + 8 * 100000).U32(12).U32(5).U32(0).Bytes()},
        {"header cut short", good.substr(0, 20 + 6)},
        {"name without its end", good.substr(0, 20 + 8 + 2)},
        {"command data cut short", good.substr(0, good.size() - 5)},
    };
    for (const auto& c : cases)
    {
        const std::string path = m_templates.Write("Damaged.tpl", c.bytes);
        CommInterfaceSetting read;
        read.m_FilePath = path.c_str();
        read.m_ProtocolName = "kept";
        EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, kOneTemplate, &read), 0) << c.what;
        EXPECT_STREQ(read.m_ProtocolName, "kept") << c.what;
        EXPECT_EQ(TempFolder::Read(path), c.bytes) << c.what;
    }
}
} // namespace
