// The usage update's project-file step of format 2.60: the binary project file read whole and the
// device addresses it uses collected, each by the flag its layout table gives, then "Project.dat"
// rebuilt; a file that does not read fails the step, told. The file's bytes come from the layout table.
#include "SideFiles410Fixture.h"

#include <cstring>

#include <set>
#include <string>

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "DeviceManagerDouble.h"
#include "Format260/Files/UsageUpdate260.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"
#include "UseEntries.h"

namespace UsageUpdate260Test
{
template <typename T> void Put(std::string& bytes, size_t offset, T value)
{
    std::memcpy(&bytes[offset], &value, sizeof value);
}

// A device-1 address with the given number at the offset.
void PutAddress(std::string& bytes, size_t offset, uint32_t number, uint8_t device = 1)
{
    Put<uint8_t>(bytes, offset, device);
    Put<uint8_t>(bytes, offset + 2, 255);
    Put<uint32_t>(bytes, offset + 4, number);
}

constexpr size_t kLogging = 276; // the first logging entry, 44 bytes each

// A project file of one alarm channel, each address numbered as its place: A 1, B 2, C 3, D 4, E 5,
// F 6, G 7, H 8, the first logging entry's 10 to 13, the channel's 20, the message format's 21 and the
// project trigger's 22; the flags that name an address in use all on, or all off.
std::string ProjectFile(bool flagsOn)
{
    std::string bytes(1400 + 80, '\0');
    Put<uint16_t>(bytes, 0, 1400);
    Put<uint8_t>(bytes, 4, 0x60);
    Put<uint8_t>(bytes, 6, 2);
    PutAddress(bytes, 72, 1);
    PutAddress(bytes, 96, 2);
    Put<uint8_t>(bytes, 238, flagsOn ? 1 : 0);       // block 14 byte 6: address C used
    PutAddress(bytes, 240, 3);
    PutAddress(bytes, 264, 4);
    Put<uint8_t>(bytes, 275, flagsOn ? 0x02 : 0x01); // block 19 byte 3 bit 1: address D
    Put<uint8_t>(bytes, kLogging + 1, flagsOn ? 2 : 0); // the entry's mode
    Put<uint8_t>(bytes, kLogging + 2, flagsOn ? 1 : 0); // the entry's byte flag
    PutAddress(bytes, kLogging + 4, 10);
    PutAddress(bytes, kLogging + 12, 11);
    PutAddress(bytes, kLogging + 20, 12);
    PutAddress(bytes, kLogging + 36, 13);
    PutAddress(bytes, 1320, 21, flagsOn ? 1 : 0);     // the message format's address, device 0 for none
    Put<uint16_t>(bytes, 1328, flagsOn ? 1 : 0);      // the startup script switch
    PutAddress(bytes, 1332, 22);
    Put<uint8_t>(bytes, 1340, flagsOn ? 1 : 2);       // trigger mode 1 (a bit trigger) or 2
    Put<uint8_t>(bytes, 1344, 1);                     // one alarm channel
    PutAddress(bytes, 1356, 5);
    PutAddress(bytes, 1364, 6);
    Put<uint8_t>(bytes, 1376, flagsOn ? 1 : 2);       // block 29 bit 0: address G
    PutAddress(bytes, 1380, 7);
    Put<uint8_t>(bytes, 1388, flagsOn ? 1 : 2);       // block 31 bit 0: address H
    PutAddress(bytes, 1392, 8);
    PutAddress(bytes, 1400 + 8, 20);
    return bytes;
}

// The numbers of the device-1 addresses collected, each used at screen kind 0, number -1.
std::set<uint32_t> DeviceOneNumbers(const CCrossRefRegistry& collector)
{
    std::set<uint32_t> numbers;
    for (const auto& entry : collector.TagUses())
    {
        EXPECT_EQ(entry->m_Address.m_DeviceNumber, 1);
        numbers.insert(entry->m_Address.m_AddressNumber);
        for (const auto& use : entry->m_Uses)
            EXPECT_EQ(UsageItem::ScreenKind(*use), 0);
    }
    return numbers;
}

class UsageUpdate260Test : public SideFiles410Fixture
{
protected:
    UsageUpdate260Test() : SideFiles410Fixture("Lobi\\LobiSerialization_260.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
    }
    LRESULT Step(CCrossRefRegistry& collector)
    {
        return ser260::RebuildProjectFileStep(ser260::kLobi260Profile, Folder(), "PRJ", collector);
    }

    DeviceManagerDouble m_addresses{m_process};
};

TEST_F(UsageUpdate260Test, TheProjectFileGivesTheAddressesItsFlagsNameThenProjectDatIsRebuilt)
{
    struct Case
    {
        bool flagsOn;
        std::set<uint32_t> numbers;
    };
    const Case kCases[] = {
        {true, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 20, 21, 22}},
        {false, {1, 2, 5, 6, 10, 13, 20}},
    };
    for (const Case& c : kCases)
    {
        ::DeleteFileA(File("Project.dat").c_str());
        m_folder.Write("PRJ.prj", ProjectFile(c.flagsOn));
        CCrossRefRegistry collector;
        ASSERT_EQ(Step(collector), 1) << c.flagsOn << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(DeviceOneNumbers(collector), c.numbers) << c.flagsOn;
        CIniFile dat(File("Project.dat").c_str(), "PRJ", 1);
        EXPECT_FALSE(dat.GetString("PN").IsEmpty()) << c.flagsOn;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A project file of another length than its channels give, or none, fails the step, told.
TEST_F(UsageUpdate260Test, AProjectFileThatDoesNotReadFailsTheStep)
{
    CCrossRefRegistry none;
    EXPECT_EQ(Step(none), 0);
    const std::string cut = ProjectFile(true).substr(0, 1400 + 40);
    m_folder.Write("PRJ.prj", cut);
    CCrossRefRegistry collector;
    EXPECT_EQ(Step(collector), 0);
    EXPECT_TRUE(collector.TagUses().empty());
    EXPECT_EQ(TempFolder::Read(File("PRJ.prj")), cut);
    EXPECT_GE(m_boxes.Count(), 2u);
}
} // namespace UsageUpdate260Test
