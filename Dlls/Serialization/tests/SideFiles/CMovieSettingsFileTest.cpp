// The movie settings file through both installed serializers as the project manager sends 1108 and
// 1109: the bytes against the file's layout table, the codes and the address both ways, short and
// missing files, and the writes that must leave the old file as it was.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "InstalledSerializers.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SideFiles/CMovieSettingsFile.h"

namespace CMovieSettingsFileTests
{
struct StoredFields
{
    uint8_t mode;
    uint8_t a, b, c;
    // The names are byte offsets in the file. They do not follow the numbering of the record
    // values: 28 holds value 3, 30 value 4, 32 value 1 and 34 value 2.
    uint16_t at28, at30, at32, at34;
    uint16_t flag;
    std::string address; // 8 bytes
};

// The parameters follow the order of the bytes in the file, while the device manager double takes
// the number before the bit. D100 is therefore Add(1, 0, 100, 255) there and Address(1, 0, 255,
// 100) here.
std::string Address(uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return ExpectedBytes().U8(device).U8(station).U8(bit).U8(0).U32(number).Bytes();
}

// An unset address is not eight zero bytes: its bit byte holds 255. D100 has 255 there too, so
// that byte alone does not mark an address as unset.
const std::string kNotSet = Address(0, 0, 255, 0);

// The 128 bytes, field by field from the layout table.
std::string FileBytes(const StoredFields& f)
{
    // As long as the widest gap, the 56 bytes that close the record; the shorter gaps are cut from
    // it.
    const std::string zeros(56, '\0');
    // The widths put the mode at 17, the selectors at 24 to 26, the four values at 28 to 34, the
    // flag at 36, the address at 64 to 71 and the closing zeros at 72 to 127. Changing one width
    // shifts all that follows it, and an address of other than eight bytes breaks the total of
    // 128.
    return ExpectedBytes()
        .U16(128)
        .U16(0)
        .U8(1)
        .Raw(zeros.substr(0, 11))
        .U8(1)
        .U8(f.mode)
        .Raw(zeros.substr(0, 6))
        .U8(f.a)
        .U8(f.b)
        .U8(f.c)
        .U8(0)
        .U16(f.at28)
        .U16(f.at30)
        .U16(f.at32)
        .U16(f.at34)
        .U16(f.flag)
        .U16(0)
        .U16(128)
        .U16(128)
        .U16(128)
        .U16(128)
        .Raw(zeros.substr(0, 16))
        .Raw(f.address)
        .Raw(zeros)
        .Bytes();
}

class MovieSettingsFile : public InstalledSerializers
{
protected:
    MovieSettingsFile()
        : m_devices(m_process),
          m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The extension is looked up when the message arrives, so a test can change it
                  // after the fixture is built. An empty one is answered with 0, which leaves a
                  // save without a file name.
                  if (message != WM_PDB_GET_MOVIE_SETTINGS_EXTENSION || m_extension.empty())
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_extension.c_str();
                  return 1;
              }),
          m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_MESSAGE_TEXT)
                      return 0;
                  // The text carries the number, so message 264 reads M264 and a test can tell
                  // which message was shown.
                  reinterpret_cast<CString*>(lParam)->Format("M%u", static_cast<unsigned>(wParam));
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_d100 = m_devices.Add(1, 0, 100, 255, "D100");
    }

    // Sets folder and name alone, so m_SizeLimits keeps its constructed defaults until a test
    // changes it.
    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = m_folder.c_str();
        bundle.m_Settings.m_ProjectName = m_name.c_str();
        return bundle;
    }
    // The extension is spelled out rather than taken from m_extension, so the path still names the
    // old file while a test has the extension cleared.
    std::string FilePath() const { return m_project.File(m_name + ".mvs"); }

    DeviceManagerDouble m_devices;
    // Declared before m_database, whose handler reads it, so it outlives that window.
    std::string m_extension = "mvs";
    RecordingWindow m_database;
    RecordingWindow m_strings;
    uint32_t m_d100 = 0;
};

TEST_F(MovieSettingsFile, DefaultSettingsGiveTheFileOfTheLayoutTable)
{
    for (int slot : kSlots)
    {
        ProjectSettingsBundle bundle = Bundle();
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &bundle), 1) << slot;
        EXPECT_EQ(TempFolder::Read(FilePath()), FileBytes({0, 2, 1, 2, 512, 100, 15, 15, 0, kNotSet}))
            << slot;
    }
}

TEST_F(MovieSettingsFile, CodesValuesAndAddressGoToTheirBytesAndReadBack)
{
    // Device 2, station 3, number 7, bit 4.
    const uint32_t controllerTag = m_devices.Add(2, 3, 7, 4);
    // Changes the entry just added. With kind 2 the number is stored in the upper half of its 32
    // bits: 7 becomes 7 << 16, or 0x00070000.
    m_devices.m_addresses.back().m_AddressKind = 2;
    // Each row lists the input, the stored bytes and the values read back. StoredFields starts
    // with the mode, the input with the selectors, so {1, 0, 3, 1, ...} means mode 1, then
    // selectors 0, 3 and 1. In the second row selectors of 7 fall back to 2, 1 and 2, mode 2 is
    // stored as 3 and flag 5 as 0; the originals are lost, so the read-back columns differ from
    // the input.
    const struct
    {
        const char* name;
        uint32_t a, b, c, mode, flag, address;
        StoredFields stored;
        uint32_t backA, backB, backC, backMode, backFlag, backAddress;
    } cases[] = {
        {"codes as they are",
         0,
         3,
         1,
         1,
         1,
         m_d100,
         {1, 0, 3, 1, 3, 4, 1, 2, 1, Address(1, 0, 255, 100)},
         0,
         3,
         1,
         1,
         1,
         m_d100},
        {"codes the panel lacks",
         7,
         7,
         7,
         2,
         5,
         m_d100,
         {3, 2, 1, 2, 3, 4, 1, 2, 0, Address(1, 0, 255, 100)},
         2,
         1,
         2,
         3,
         0,
         m_d100},
        {"a controller tag in the upper half",
         3,
         0,
         0,
         0,
         0,
         controllerTag,
         {0, 3, 0, 0, 3, 4, 1, 2, 0, Address(2, 3, 4, 7u << 16)},
         3,
         0,
         0,
         0,
         0,
         controllerTag},
        {"an address the device manager does not know",
         1,
         2,
         3,
         0,
         0,
         99,
         {0, 1, 2, 3, 3, 4, 1, 2, 0, kNotSet},
         1,
         2,
         3,
         0,
         0,
         0},
    };
    for (int slot : kSlots)
    {
        for (const auto& c : cases)
        {
            ProjectSettingsBundle saved = Bundle();
            SizeLimitsSetting& movie = saved.m_SizeLimits;
            movie.m_SelectorA = c.a;
            movie.m_SelectorB = c.b;
            movie.m_SelectorC = c.c;
            movie.m_ModeWord = c.mode;
            // Four different values, so that a swapped pair shows up: the file must hold 3, 4, 1,
            // 2 from byte 28 on.
            movie.m_RecordValue1 = 1;
            movie.m_RecordValue2 = 2;
            movie.m_RecordValue3 = 3;
            movie.m_RecordValue4 = 4;
            movie.m_VideoMode = c.flag;
            movie.m_ControlAddress = c.address;
            ASSERT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &saved), 1) << c.name;
            EXPECT_EQ(TempFolder::Read(FilePath()), FileBytes(c.stored)) << c.name << " in slot " << slot;

            // Taken before the load, so the last check of the loop can tell whether reading
            // registered a new address.
            const size_t known = m_devices.m_addresses.size();
            ProjectSettingsBundle loaded = Bundle();
            // A stale value that the load must replace, even with 0 when the file holds an unset
            // address.
            loaded.m_SizeLimits.m_ControlAddress = 55;
            ASSERT_EQ(SendTo(slot, WM_SER_LOAD_PROJECT_DB_BINARY, nullptr, &loaded), 1) << c.name;
            const SizeLimitsSetting& back = loaded.m_SizeLimits;
            EXPECT_EQ(back.m_SelectorA, c.backA) << c.name;
            EXPECT_EQ(back.m_SelectorB, c.backB) << c.name;
            EXPECT_EQ(back.m_SelectorC, c.backC) << c.name;
            EXPECT_EQ(back.m_ModeWord, c.backMode) << c.name;
            EXPECT_EQ(back.m_RecordValue1, 1u) << c.name;
            EXPECT_EQ(back.m_RecordValue2, 2u) << c.name;
            EXPECT_EQ(back.m_RecordValue3, 3u) << c.name;
            EXPECT_EQ(back.m_RecordValue4, 4u) << c.name;
            EXPECT_EQ(back.m_VideoMode, c.backFlag) << c.name;
            EXPECT_EQ(back.m_ControlAddress, c.backAddress) << c.name;
            EXPECT_EQ(m_devices.m_addresses.size(), known) << c.name << ": no address is made up";
        }
    }
}

// A short file fills the bytes it holds over the defaults; an address it cuts off is no address.
TEST_F(MovieSettingsFile, ShortLongAndMissingFiles)
{
    ProjectSettingsBundle saved = Bundle();
    saved.m_SizeLimits.m_SelectorA = 0;
    saved.m_SizeLimits.m_ModeWord = 1;
    saved.m_SizeLimits.m_RecordValue1 = 1;
    saved.m_SizeLimits.m_RecordValue2 = 2;
    saved.m_SizeLimits.m_RecordValue3 = 3;
    saved.m_SizeLimits.m_RecordValue4 = 4;
    saved.m_SizeLimits.m_VideoMode = 1;
    saved.m_SizeLimits.m_ControlAddress = m_d100;
    // One slot writes the sample and both slots read it below, so the cut files are the same for
    // each.
    ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &saved), 1);
    const std::string whole = TempFolder::Read(FilePath());
    // The cuts below rely on fixed offsets, so a record of another size must stop the test here.
    ASSERT_EQ(whole.size(), 128u);

    // A cut at 30 keeps the value at 28 but not the one at 30, which stays at 100. A cut at 70
    // leaves six of the eight address bytes, and the address reads as 0. The value at 32 falls
    // back to 0 on reading, although a default bundle is written with 15 there. The last row has
    // 200 bytes, and the 72 after the record are ignored.
    const struct
    {
        const char* name;
        std::string bytes;
        uint32_t a, mode;
        uint16_t at28, at30, at32;
        uint32_t flag, address;
    } cases[] = {
        {"empty", "", 2, 0, 512, 100, 0, 0, 0},
        {"cut inside the values", whole.substr(0, 30), 0, 1, 3, 100, 0, 0, 0},
        {"cut inside the address", whole.substr(0, 70), 0, 1, 3, 4, 1, 1, 0},
        {"longer than the record", whole + std::string(72, '\x7f'), 0, 1, 3, 4, 1, 1, m_d100},
    };
    for (int slot : kSlots)
    {
        for (const auto& c : cases)
        {
            m_project.Write(m_name + ".mvs", c.bytes);
            ProjectSettingsBundle loaded = Bundle();
            ASSERT_EQ(SendTo(slot, WM_SER_LOAD_PROJECT_DB_BINARY, nullptr, &loaded), 1) << c.name;
            const SizeLimitsSetting& back = loaded.m_SizeLimits;
            EXPECT_EQ(back.m_SelectorA, c.a) << c.name;
            EXPECT_EQ(back.m_ModeWord, c.mode) << c.name;
            EXPECT_EQ(back.m_RecordValue3, c.at28) << c.name;
            EXPECT_EQ(back.m_RecordValue4, c.at30) << c.name;
            EXPECT_EQ(back.m_RecordValue1, c.at32) << c.name;
            EXPECT_EQ(back.m_VideoMode, c.flag) << c.name;
            EXPECT_EQ(back.m_ControlAddress, c.address) << c.name;
        }
        DeleteFileA(FilePath().c_str());
        ProjectSettingsBundle untouched = Bundle();
        // A marker that must survive: a missing file answers 0 and may not reset the bundle to
        // defaults.
        untouched.m_SizeLimits.m_RecordValue3 = 77;
        EXPECT_EQ(SendTo(slot, WM_SER_LOAD_PROJECT_DB_BINARY, nullptr, &untouched), 0)
            << "missing, slot " << slot;
        EXPECT_EQ(untouched.m_SizeLimits.m_RecordValue3, 77u);
        EXPECT_EQ(SendTo(slot, WM_SER_LOAD_PROJECT_DB_BINARY, nullptr, nullptr), 0);
    }
}

TEST_F(MovieSettingsFile, WritesThatCannotFinishLeaveTheOldFile)
{
    for (int slot : kSlots)
    {
        ProjectSettingsBundle bundle = Bundle();
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &bundle), 1);
        const std::string old = TempFolder::Read(FilePath());
        // Differs from the saved file, so any write that got through below would change byte 28
        // and fail the final comparison. The copies are made after this line and carry the 9 too.
        bundle.m_SizeLimits.m_RecordValue3 = 9;

        ProjectSettingsBundle noFolder = bundle;
        noFolder.m_Settings.m_ProjectFolder.Empty();
        // Without a folder the save answers 1 although it writes no file, so 1 alone does not
        // prove that a file exists.
        EXPECT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &noFolder), 1)
            << "nothing to write yet";
        ProjectSettingsBundle goneFolder = bundle;
        goneFolder.m_Settings.m_ProjectFolder += "gone\\";
        EXPECT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &goneFolder), 0) << "a file error";
        m_extension.clear();
        EXPECT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, &bundle), 0) << "no file name";
        // Must be restored before the next slot, whose first save has to succeed.
        m_extension = "mvs";
        EXPECT_EQ(SendTo(slot, WM_SER_SAVE_PROJECT_DB_BINARY, nullptr, nullptr), 0);
        EXPECT_EQ(TempFolder::Read(FilePath()), old) << slot;
    }
}

// The volume is asked in this process: the old file counts as room, as it is replaced.
TEST_F(MovieSettingsFile, AFullVolumeIsToldAndNothingWritten)
{
    MessageBoxAnswerer boxes;
    ProjectSettingsBundle bundle = Bundle();
    // The query is a static shared by the whole process, so the real one is kept to be put back.
    const SafeSettingsFileWrite::FreeSpaceQuery realSpace = SafeSettingsFileWrite::s_freeSpace;
    // One byte less than the record needs.
    SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return 127; };
    // Called on the class itself, so that the query set here is the one it asks.
    EXPECT_EQ(CMovieSettingsFile().Write(&bundle), 0);
    EXPECT_EQ(GetFileAttributesA(FilePath().c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "M264");
    EXPECT_EQ(boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));

    m_project.Write(m_name + ".mvs", std::string(128, 'x'));
    // No free space at all, but the old 128 bytes count as room and are just enough for the new
    // 128.
    SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return 0; };
    EXPECT_EQ(CMovieSettingsFile().Write(&bundle), 1);
    SafeSettingsFileWrite::s_freeSpace = realSpace;
    EXPECT_EQ(TempFolder::Read(FilePath()), FileBytes({0, 2, 1, 2, 512, 100, 15, 15, 0, kNotSet}));
    // Still the one box of the first attempt: the second write succeeded without a message.
    EXPECT_EQ(boxes.Count(), 1u);
}
} // namespace CMovieSettingsFileTests
