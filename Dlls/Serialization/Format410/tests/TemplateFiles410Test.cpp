// The format-4.10 template files through the installed serializer (1076 and 1075, 1087): the layout of
// the list around the commands laid out by hand, and the device-data sub-commands, whose every
// format comes back as it was stored and whose uses name screen kind 0.
#include <gtest/gtest.h>

#include <string>

#include "CCrossRefRegistry.h"
#include "CMapStringToPtr.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/TemplateFileEntry.h"
#include "DataFiles410Fixture.h"
#include "DeviceManagerDouble.h"
#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "SeededMutation.h"
#include "Format410/Files/TemplateFileRequests.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/SubCommand.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/Settings/CUserCommFileRecord.h"
#include "UseEntries.h"

namespace TemplateFiles410Tests
{
constexpr int kFileKindTemplate = 3;

class TemplateFiles410 : public DataFiles410Fixture
{
protected:
    TemplateFiles410()
    {
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_VERSION && m_versionKnown)
                    *reinterpret_cast<float*>(lParam) = 4.1f;
                else if (message == WM_PDB_GET_USER_PROTOCOL_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_templates.Path().c_str();
                else if (message == WM_PDB_GET_PROTOCOL_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "tpl";
                else
                    return 0;
                return 1;
            });
        m_first = m_addresses.Add(1, 0, 100, 255, "D100");
        m_second = m_addresses.Add(1, 0, 200, 255, "D200");
        m_third = m_addresses.Add(1, 0, 300, 255, "D300");
    }

    // Device data of an editor format, with both further addresses in use.
    DeviceDataSubCommand* DeviceData(uint32_t format) const
    {
        auto* data = new DeviceDataSubCommand;
        data->m_DataFormat = format;
        data->m_ItemWidth = 2;
        data->m_ItemCount = 3;
        data->m_UseSecondAddress = 1;
        data->m_LengthSource = 1;
        data->m_DataAddress = m_first;
        data->m_SecondAddress = m_second;
        data->m_LengthAddress = m_third;
        return data;
    }

    void SaveTemplate(const char* name, const char* file)
    {
        CommInterfaceSetting protocol;
        protocol.m_ProtocolName = name;
        protocol.m_FilePath = m_templates.File(file).c_str();
        ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1) << name;
    }
    CString StoredName(const char* file)
    {
        TemplateFileEntry entry;
        entry.m_Path = m_templates.File(file).c_str();
        EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_HEADER, nullptr, &entry), 1) << file;
        return entry.m_Name;
    }

    bool m_versionKnown = true;
    TempFolder m_templates;
    DeviceManagerDouble m_addresses{m_process};
    uint32_t m_first = 0;
    uint32_t m_second = 0;
    uint32_t m_third = 0;
};

const DeviceDataSubCommand& DataAt(const CommInterfaceSetting& protocol, int command, int index)
{
    const auto* setting = static_cast<const UserCommSetting*>(protocol.m_UserComms[command]);
    return *static_cast<const DeviceDataSubCommand*>(setting->m_SubCommands[index]);
}

// A list of no commands: the directory size 4, the info block (size, kind byte, the version 4.1 as
// minor 0x10, sub 0, major 4) and the padded name; read back, saved again, the same bytes.
TEST_F(TemplateFiles410, AnEmptyTemplateIsStoredAsTheListHeadAndReadsBack)
{
    CommInterfaceSetting protocol;
    protocol.m_ProtocolName = "ABC";
    protocol.m_ProtocolValue = 5;
    protocol.m_FilePath = m_templates.File("ABC.tpl").c_str();
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1);
    ExpectedBytes golden;
    golden.U32(4).U32(16).U8(5).U8(0).U8(0).U8(0).U8(0x10).U8(0).U8(4).U8(0).Raw(std::string("ABC\0", 4));
    const std::string stored = TempFolder::Read(m_templates.File("ABC.tpl"));
    EXPECT_EQ(stored, golden.Bytes());

    CommInterfaceSetting read;
    read.m_FilePath = protocol.m_FilePath;
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &read), 1);
    EXPECT_STREQ(read.m_ProtocolName, "ABC");
    EXPECT_EQ(read.m_UserComms.GetSize(), 0);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(m_templates.File("ABC.tpl")), stored);

    // A list stored without a name reads back under the name of text 377.
    SaveTemplate("", "Unnamed.tpl");
    CommInterfaceSetting unnamed;
    unnamed.m_FilePath = m_templates.File("Unnamed.tpl").c_str();
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &unnamed), 1);
    EXPECT_STREQ(unnamed.m_ProtocolName, "text 377");

    FileFormatQuery query;
    query.m_Kind = kFileKindTemplate;
    query.m_Path = protocol.m_FilePath;
    ASSERT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1);
    EXPECT_STREQ(query.m_VersionText, "4.1000");
}

// Every format 0 to 4 of a read and of a write command comes back from the file, through the
// folder's load as through the load of one file.
TEST_F(TemplateFiles410, EveryDeviceDataFormatOfReadAndWriteCommandsComesBack)
{
    CommInterfaceSetting protocol;
    protocol.m_ProtocolName = "Frames";
    protocol.m_FilePath = m_templates.File("Frames.tpl").c_str();
    for (uint32_t mode : {0u, 1u})
    {
        auto* command = new UserCommSetting;
        command->m_CommandMode = mode;
        for (uint32_t format = 0; format < 5; ++format)
        {
            DeviceDataSubCommand* data = DeviceData(format);
            data->m_CommandMode = mode;
            command->m_SubCommands.Add(TakeOwnership(data));
        }
        protocol.m_UserComms.Add(TakeOwnership(command));
    }
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1);

    CMapStringToPtr map;
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 1);
    void* found = nullptr;
    ASSERT_TRUE(map.Lookup("Frames", found));
    auto* read = static_cast<CommInterfaceSetting*>(found);
    ASSERT_EQ(read->m_UserComms.GetSize(), 2);
    for (int command = 0; command < 2; ++command)
        for (int format = 0; format < 5; ++format)
        {
            const DeviceDataSubCommand& data = DataAt(*read, command, format);
            EXPECT_EQ(data.m_DataFormat, static_cast<uint32_t>(format)) << "command " << command;
            EXPECT_EQ(data.m_ItemWidth, 2);
            EXPECT_EQ(data.m_ItemCount, 3);
            EXPECT_EQ(data.m_SecondAddress, m_second);
            EXPECT_EQ(data.m_LengthSource, 1u);
        }
    delete read;
}

// The stored codes of the device-data table, and beyond it a format kept as its own code; a write
// command never stores the third address.
TEST_F(TemplateFiles410, DeviceDataIsStoredInTheFormatsCodes)
{
    struct Case
    {
        int32_t commandMode;
        uint32_t format;
        uint8_t code;
    };
    const Case cases[] = {{0, 0, 2}, {0, 1, 0}, {0, 2, 1}, {0, 3, 3}, {0, 4, 4}, {0, 7, 7},
                          {1, 0, 2}, {1, 1, 3}, {1, 2, 4}, {1, 3, 0}, {1, 4, 1}, {1, 7, 7}};
    for (const Case& c : cases)
    {
        CDeviceDataSubCommandRecord record(ser410::kDeviceDataCodes);
        std::unique_ptr<DeviceDataSubCommand> data(DeviceData(c.format));
        data->m_CommandMode = static_cast<uint32_t>(c.commandMode);
        ASSERT_EQ(record.FromEditorObject(c.commandMode, *data), 1);
        ExpectedBytes golden;
        golden.U8(c.commandMode == 0 ? 3 : 4).U8(c.code).U8(2).U8(0x0A).U8(3).U8(0).U8(0).U8(0);
        golden.U8(1).U8(0).U8(255).U8(0).U32(100).U8(1).U8(0).U8(255).U8(0).U32(200);
        if (c.commandMode == 0)
            golden.U8(1).U8(0).U8(255).U8(0).U32(300);
        EXPECT_EQ(ArchiveImage::Store([&record](CArchive& ar) { record.Serialize(ar); }), golden.Bytes())
            << c.commandMode << " " << c.format;
        EXPECT_EQ(static_cast<size_t>(record.GetRecordSize()), golden.Bytes().size());
    }
}

// The device-data addresses are used outside the screens with screen kind 0, as the tables' are.
TEST_F(TemplateFiles410, DeviceDataUsesNameScreenKindZero)
{
    CDeviceDataSubCommandRecord record(ser410::kDeviceDataCodes);
    std::unique_ptr<DeviceDataSubCommand> data(DeviceData(0));
    ASSERT_EQ(record.FromEditorObject(0, *data), 1);
    CCrossRefRegistry registry;
    ASSERT_EQ(record.AddCrossReferences(0, registry), 1);
    ASSERT_EQ(registry.TagUses().size(), 3u);
    for (const auto& use : registry.TagUses())
    {
        ASSERT_EQ(use->m_Uses.size(), 1u);
        EXPECT_EQ(UsageItem::ScreenKind(*use->m_Uses[0]), 0);
    }
}

// A template shorter than its head, or whose directory is too small to hold its own size, is refused
// and the record left as it was; the folder's load stops there.
TEST_F(TemplateFiles410, AShortOrDamagedTemplateIsRefused)
{
    ExpectedBytes tooSmall;
    tooSmall.U32(2).U32(16).U8(5).U8(0).U8(0).U8(0).U8(0x10).U8(0).U8(4).U8(0).Raw(std::string("ABC\0", 4));
    for (const std::string& bytes : {std::string("\x0c\0\0\0\x01\0", 6), tooSmall.Bytes()})
    {
        m_templates.Write("Bad.tpl", bytes);
        CommInterfaceSetting read;
        read.m_ProtocolName = "kept";
        read.m_FilePath = m_templates.File("Bad.tpl").c_str();
        EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &read), 0) << bytes.size();
        EXPECT_STREQ(read.m_ProtocolName, "kept");
        CMapStringToPtr map;
        EXPECT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 0);
        EXPECT_EQ(map.GetCount(), 0);
    }
}

// Damaged copies of a template with a command of each kind of sub-command: every read answers 0 or 1,
// and a refused one leaves the record as it was.
TEST_F(TemplateFiles410, DamagedTemplatesAreReadOrRefusedWhole)
{
    CommInterfaceSetting protocol;
    protocol.m_ProtocolName = "Seed";
    protocol.m_FilePath = m_templates.File("Seed.tpl").c_str();
    auto* command = new UserCommSetting;
    command->m_CommandMode = 1;
    auto* text = new TextSubCommand;
    text->m_Text = "STX";
    command->m_SubCommands.Add(TakeOwnership(text));
    command->m_SubCommands.Add(TakeOwnership(DeviceData(1)));
    protocol.m_UserComms.Add(TakeOwnership(command));
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1);
    const std::string seed = TempFolder::Read(m_templates.File("Seed.tpl"));
    std::mt19937 random(1075);
    for (int i = 0; i < 300; ++i)
    {
        m_templates.Write("Seed.tpl", Mutate(seed, random));
        CommInterfaceSetting read;
        read.m_ProtocolName = "kept";
        read.m_FilePath = protocol.m_FilePath;
        const LRESULT answer = Ask(WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &read);
        ASSERT_TRUE(answer == 0 || answer == 1) << i;
        if (answer == 0)
        {
            ASSERT_STREQ(read.m_ProtocolName, "kept") << i;
        }
        FileFormatQuery query;
        query.m_Kind = kFileKindTemplate;
        query.m_Path = protocol.m_FilePath;
        ASSERT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1) << i;
    }
}

// A copy of a list owns copies of its commands, which keep the format's device-data codes: the
// copy converts back to the formats it was made from and the source stays whole once it is gone.
TEST_F(TemplateFiles410, ACopiedListOwnsItsCommandsAndKeepsTheFormatsCodes)
{
    CommInterfaceSetting protocol;
    protocol.m_ProtocolName = "Copy";
    auto* command = new UserCommSetting;
    command->m_CommandMode = 1;
    command->m_SubCommands.Add(TakeOwnership(DeviceData(2)));
    protocol.m_UserComms.Add(TakeOwnership(command));
    CUserCommFileRecord source;
    source.m_DeviceDataCodes = &ser410::kDeviceDataCodes;
    ASSERT_EQ(source.TakeFrom(&protocol), 1);
    const int size = source.GetSize();
    {
        CUserCommFileRecord copy(source);
        ASSERT_EQ(copy.m_Entries.size(), 1u);
        EXPECT_NE(copy.m_Entries[0].get(), source.m_Entries[0].get());
        ASSERT_EQ(copy.m_Entries[0]->m_SubCommands.size(), 1u);
        EXPECT_NE(copy.m_Entries[0]->m_SubCommands[0].get(), source.m_Entries[0]->m_SubCommands[0].get());
        EXPECT_EQ(copy.GetSize(), size);
        CommInterfaceSetting back;
        ASSERT_EQ(copy.ApplyTo(&back), 1);
        ASSERT_EQ(back.m_UserComms.GetSize(), 1);
        EXPECT_EQ(DataAt(back, 0, 0).m_DataFormat, 2u);
    }
    ASSERT_EQ(source.m_Entries.size(), 1u);
    EXPECT_EQ(source.m_Entries[0]->m_SubCommands.size(), 1u);
    EXPECT_EQ(source.GetSize(), size);
}

// Without the project database the version bytes are 0 and the text ".0000"; a file kind outside 1 to
// 4 reads nothing, and a missing file is shown with message 212; both answer 1. A transfer project
// file's version is read from its head.
TEST_F(TemplateFiles410, TheVersionOfATemplateIsReadFromItsHead)
{
    m_versionKnown = false;
    SaveTemplate("V", "V.tpl");
    EXPECT_EQ(TempFolder::Read(m_templates.File("V.tpl")).substr(12, 4), std::string(4, '\0'));
    FileFormatQuery query;
    query.m_Kind = kFileKindTemplate;
    query.m_Path = m_templates.File("V.tpl").c_str();
    ASSERT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1);
    EXPECT_STREQ(query.m_VersionText, ".0000");

    query.m_Kind = 7;
    query.m_VersionText = "kept";
    EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1);
    EXPECT_STREQ(query.m_VersionText, "kept");
    EXPECT_EQ(m_boxes.Count(), 0u);

    query.m_Kind = kFileKindTemplate;
    query.m_Path = m_templates.File("missing.tpl").c_str();
    EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1);
    EXPECT_STREQ(query.m_VersionText, "kept");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "text 212");

    // A transfer project file's 24-byte head keeps the version as second, third and first byte.
    ExpectedBytes transfer;
    transfer.U16(24).U16(0).U8(0x10).U8(0x00).U8(4).U8(3).U32(0).U32(0).U8(36).Raw(std::string(7, '\0'));
    query.m_Kind = 1;
    query.m_Path = m_templates.Write("PRJ.t2f", transfer.Bytes()).c_str();
    EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), 1);
    EXPECT_STREQ(query.m_VersionText, "4.1000");
}

// The folder's load enters each template under its file title and rewrites one whose stored name
// differs, also only in letter case; the folder list puts its files before the entries held.
TEST_F(TemplateFiles410, TheFolderLoadsUnderFileTitlesAndRewritesOtherNames)
{
    SaveTemplate("Alpha", "Alpha.tpl");
    SaveTemplate("beta", "Beta.tpl");
    SaveTemplate("Other", "Gamma.tpl");
    const std::string alpha = TempFolder::Read(m_templates.File("Alpha.tpl"));
    CMapStringToPtr map;
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 1);
    EXPECT_EQ(map.GetCount(), 3);
    for (const char* title : {"Alpha", "Beta", "Gamma"})
    {
        void* record = nullptr;
        ASSERT_TRUE(map.Lookup(title, record)) << title;
        EXPECT_STREQ(static_cast<CommInterfaceSetting*>(record)->m_ProtocolName, title);
        delete static_cast<CommInterfaceSetting*>(record);
    }
    EXPECT_STREQ(StoredName("Beta.tpl"), "Beta");
    EXPECT_STREQ(StoredName("Gamma.tpl"), "Gamma");
    EXPECT_EQ(TempFolder::Read(m_templates.File("Alpha.tpl")), alpha) << "a file named rightly stays";

    TemplateFileEntry held{"Held", "C:\\Held.tpl", "Held"};
    CPtrArray entries;
    entries.Add(&held);
    ASSERT_EQ(Ask(WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &entries), 1);
    ASSERT_EQ(entries.GetSize(), 4);
    EXPECT_EQ(entries[3], &held);
    for (int i = 0; i < 3; ++i)
        delete static_cast<TemplateFileEntry*>(entries[i]);
}

// A template of one write command framed by a text and device data of format 1, laid out by hand from
// the tables of the list, the command body and the two sub-commands; read back and saved again, the
// same bytes.
TEST_F(TemplateFiles410, ATemplateOfOneCommandIsStoredAsItsLayoutAndSavesBackTheSame)
{
    CommInterfaceSetting protocol;
    protocol.m_ProtocolName = "Frame";
    protocol.m_FilePath = m_templates.File("Frame.tpl").c_str();
    auto* command = new UserCommSetting;
    command->m_CommandMode = 1;
    auto* text = new TextSubCommand;
    text->m_Text = "STX";
    command->m_SubCommands.Add(TakeOwnership(text));
    DeviceDataSubCommand* data = DeviceData(1);
    data->m_CommandMode = 1;
    command->m_SubCommands.Add(TakeOwnership(data));
    protocol.m_UserComms.Add(TakeOwnership(command));
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1);

    const std::string noAddress = ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
    ExpectedBytes body;
    body.Raw(noAddress).Raw(noAddress);
    // byte A, byte B, data length 3 + 2 x 3, a fixed string first, its first byte, no end, no value
    body.U8(0).U8(0).U16(9).U8(0x01).U8('S').U8(0).U8(0);
    body.U16(12).U16(0).Raw(std::string(8, '\0')).U8(3).U8(0).U16(0);    // the plain condition
    body.U8(0).U8(0).U16(12).U16(3).U16(0).Raw(std::string("STX\0", 4)); // the text
    body.U8(4).U8(3).U8(2).U8(0x0A).U8(3).U8(0).U8(0).U8(0);             // device data, format 1
    body.U8(1).U8(0).U8(255).U8(0).U32(100).U8(1).U8(0).U8(255).U8(0).U32(200);
    body.I32(-1).U32(0); // end, empty name
    ExpectedBytes golden;
    golden.U32(4 + 8).U16(1).I16(1).U32(0);
    golden.U32(12 + 8).U8(20).U8(0).U8(0).U8(0).U8(0x10).U8(0).U8(4).U8(0).Raw(std::string("Frame\0\0\0", 8));
    golden.Raw(body.Bytes());
    const std::string stored = TempFolder::Read(m_templates.File("Frame.tpl"));
    EXPECT_EQ(stored, golden.Bytes());

    CommInterfaceSetting read;
    read.m_FilePath = protocol.m_FilePath;
    ASSERT_EQ(Ask(WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &read), 1);
    ASSERT_EQ(read.m_UserComms.GetSize(), 1);
    EXPECT_EQ(DataAt(read, 0, 1).m_DataFormat, 1u);
    ASSERT_EQ(Ask(WM_SER_WRITE_TEMPLATE_FILE, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(m_templates.File("Frame.tpl")), stored);
}
} // namespace TemplateFiles410Tests
