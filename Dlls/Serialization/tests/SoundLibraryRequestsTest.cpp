// The sound library file (1100, 1101) through both installed serializers, the version serializer
// being the Seva 4.70 or the Seva 4.20 one, which keeps the same file: the layout byte for byte, the
// round trip with the "SLIB" folder, damaged files and names that would leave "SLIB"; the room test
// through the worker with a volume of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "NamedProjectFixture.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "SideFiles/SoundLibraryFile.h"

namespace
{
// Saves and loads sound libraries and compares the outcome with bytes laid out by hand. Apart from
// the room test, which calls SoundLibraryFile directly to pass in its own volume, the tests send
// requests to the serializer slots and check the answers. Fill and Golden describe the same three
// sounds, once as a record and once as file bytes, so they have to change together. The sounds
// themselves are wave files in "SLIB": a save packs them into the library and a load writes them
// out again.
SoundEntry* Sound(int32_t number, const char* name, int32_t size, int32_t withoutAddress, int32_t mode,
                  uint32_t address = 0)
{
    // Allocated for the record: callers pass the entry straight to Add and keep no pointer of
    // their own.
    auto* entry = new SoundEntry;
    entry->m_SoundNumber = number;
    entry->m_FileName = name;
    entry->m_FileSize = size;
    entry->m_WithoutAddress = withoutAddress;
    entry->m_AddressMode = mode;
    entry->m_Address = address;
    return entry;
}

const SoundEntry* Find(const SoundLibraryRecord& record, int32_t number)
{
    SoundEntry* entry = nullptr;
    // Lookup reports whether the number is there, so a missing sound comes back as null and a test
    // can check for it before reading any field.
    return record.m_Sounds.Lookup(number, entry) ? entry : nullptr;
}

// Eight bytes, the size of a stored address, with 255 in the place of the bit number, as in an
// address without a bit. It returns the builder it was given, so it can stand in the middle of a
// chain of fields.
ExpectedBytes& EmptySpec(ExpectedBytes& b)
{
    return b.U8(0).U8(0).U8(255).U8(0).U32(0);
}

// Gives the same answer for whatever path is asked about, so the room test does not depend on the
// disk it runs on. The test changes the value between two saves.
struct FixedVolume : IFreeSpaceQuery
{
    uint64_t bytes = 0;
    uint64_t FreeBytesAt(const CString&) const override { return bytes; }
};

class SoundLibraryRequestsTest : public NamedProjectFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    SoundLibraryRequestsTest() : NamedProjectFixture(GetParam())
    {
        // The sound folder has to exist before Fill writes its wave files into it.
        CreateDirectoryA(m_folder.File("SLIB").c_str(), nullptr);
        m_control = m_devices.Add(1, 2, 100, 255);
        m_tag = m_devices.Add(2, 0, 0x1234, 255);
        // Changes the address added last, so this line must stay between the Add for the tag and
        // the one for the bit.
        m_devices.m_addresses.back().m_AddressKind = 2;
        m_bit = m_devices.Add(1, 0, 55, 3);
    }

    // Sounds 7 and 3 share "bell.wav", 5 plays "gong.wav" (a size of four bytes).
    void Fill(SoundLibraryRecord& record) const
    {
        record.m_FirstControlEnabled = 1;
        record.m_FirstControlAddress = m_control;
        record.m_SecondControlAddress = m_bit; // not enabled: stored empty
        record.Add(Sound(7, "bell.wav", 5, 0, 0, m_tag));
        record.Add(Sound(3, "bell.wav", 5, 1, 1));
        record.Add(Sound(5, "gong.wav", 4, 0, 1, m_bit));
        m_folder.Write("SLIB\\bell.wav", "BELL!");
        m_folder.Write("SLIB\\gong.wav", "GONG");
    }

    // The file of Fill's record, field by field from the layout tables.
    std::string Golden() const
    {
        // The first three numbers are offsets from the start of the file: the sound count at 36,
        // the info blocks at 76 and the sound data at 124. They follow from the sizes: 36 + 4 for
        // the count + 3 entries of 12 bytes = 76, and 76 + 3 blocks of 16 bytes = 124.
        ExpectedBytes b;
        b.I32(36).I32(76).I32(124).I32(0).U8(1).U8(0).U8(0).U8(0);
        // The address was added as 1, 2, 100, 255, but the file puts the bit number 255 in front
        // of the number 100.
        b.U8(1).U8(2).U8(255).U8(0).U32(100);
        EmptySpec(b).I16(3).U16(0);
        // Entries are ordered by sound number, not in the order Fill adds them. The last two
        // fields are offsets within the info blocks and within the sound data: the blocks lie 16
        // apart, and sounds 3 and 7 both point at data offset 0 because they share "bell.wav". The
        // byte before them holds 2 for a sound with an address plus 1 for address mode 0, which
        // gives 0, 2 and 3 here.
        b.I16(3).U8(0).U8(0).I32(0).I32(0);
        b.I16(5).U8(0).U8(2).I32(16).I32(40);
        b.I16(7).U8(0).U8(3).I32(32).I32(0);
        EmptySpec(b.I16(12).I16(0)).U8(3).U8(0).I16(0);
        b.I16(12).I16(0).U8(1).U8(0).U8(3).U8(0).U32(55).U8(0).U8(0).I16(0);
        // The tag number sits in the upper half of its field: 0x1234 is stored as 0x12340000.
        b.I16(12).I16(0).U8(2).U8(0).U8(255).U8(0).U32(0x12340000).U8(4).U8(0).I16(0);
        // The record length counts itself: five number fields make 20, the sound takes 8 and the
        // name 12, together 40. Sound bytes are padded like names, always with at least one zero,
        // so the 5 bytes of "BELL!" and the 4 of "GONG" both take 8.
        b.I32(40).I32(5).Raw("BELL!").Raw(std::string(3, '\0')).I32(0).PaddedText("bell.wav").I32(0).I32(0);
        b.I32(40).I32(4).Raw("GONG").Raw(std::string(4, '\0')).I32(0).PaddedText("gong.wav").I32(0).I32(0);
        return b.Bytes();
    }

    std::string LibraryFile() const { return ProjectFile(".slb"); }
    // Loads the file through the slot into a fresh record and answers the request's answer.
    LRESULT LoadInto(int slot, SoundLibraryRecord& record)
    {
        return Ask(slot, WM_SER_LOAD_SCREEN_LIBRARY, 0, &record);
    }

    uint32_t m_control = 0;
    uint32_t m_tag = 0;
    uint32_t m_bit = 0;
};

TEST_P(SoundLibraryRequestsTest, ASavedLibraryIsTheLayoutByteForByte)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        SoundLibraryRecord record;
        Fill(record);
        const CString folder = m_folder.Path().c_str();
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_SCREEN_LIBRARY, reinterpret_cast<WPARAM>(&folder), &record), 1);
        EXPECT_EQ(TempFolder::Read(LibraryFile()), Golden());
        // Without this the second comparison would pass on the file left by the first save, even
        // if the second one wrote nothing.
        DeleteFileA(LibraryFile().c_str());
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_SCREEN_LIBRARY, 0, &record), 1)
            << "the project folder without a folder";
        EXPECT_EQ(TempFolder::Read(LibraryFile()), Golden());
    }
}

TEST_P(SoundLibraryRequestsTest, ALoadGivesBackEverySoundAndWritesEachSharedFileOnce)
{
    m_folder.Write("Line.slb", Golden());
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        // Fill is not used here, and the wave files of the previous slot's load are removed, so
        // the files read at the end can only come from the data inside the library.
        DeleteFileA(m_folder.File("SLIB\\bell.wav").c_str());
        DeleteFileA(m_folder.File("SLIB\\gong.wav").c_str());
        SoundLibraryRecord record;
        ASSERT_EQ(LoadInto(slot, record), 1);
        EXPECT_EQ(record.m_FirstControlEnabled, 1);
        EXPECT_EQ(record.m_SecondControlEnabled, 0);
        EXPECT_EQ(record.m_FirstControlAddress, m_control);
        ASSERT_EQ(record.m_Sounds.GetCount(), 3);
        const struct
        {
            int32_t number;
            const char* name;
            int32_t size, withoutAddress, mode;
            uint32_t address;
            int32_t kind;
        } expected[] = {{3, "bell.wav", 5, 1, 1, 0, 0},
                        {5, "gong.wav", 4, 0, 1, m_bit, 0},
                        {7, "bell.wav", 5, 0, 0, m_tag, 2}};
        for (const auto& e : expected)
        {
            const SoundEntry* entry = Find(record, e.number);
            ASSERT_NE(entry, nullptr) << e.number;
            EXPECT_EQ(entry->m_FileName, e.name) << e.number;
            EXPECT_EQ(entry->m_FileSize, e.size) << e.number;
            EXPECT_EQ(entry->m_WithoutAddress, e.withoutAddress) << e.number;
            EXPECT_EQ(entry->m_AddressMode, e.mode) << e.number;
            EXPECT_EQ(entry->m_NoData, 0) << e.number;
            // Sound 3 is stored without an address, so its address field is left out of the
            // comparison.
            if (e.withoutAddress == 0)
            {
                EXPECT_EQ(entry->m_Address, e.address) << e.number;
            }
            EXPECT_EQ(entry->m_AddressKind, e.kind) << e.number;
        }
        EXPECT_EQ(TempFolder::Read(m_folder.File("SLIB\\bell.wav")), "BELL!");
        EXPECT_EQ(TempFolder::Read(m_folder.File("SLIB\\gong.wav")), "GONG");
    }
}

// A saved project is opened with a device manager that holds none of the library's addresses yet:
// the load registers them as a read does, rather than leaving the sounds without their addresses.
TEST_P(SoundLibraryRequestsTest, ALoadRegistersTheAddressesTheDeviceManagerDoesNotHoldYet)
{
    m_folder.Write("Line.slb", Golden());
    m_devices.m_newOnlyWhileReading = true;
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        // Emptied for each slot; otherwise the second serializer would find the addresses that the
        // first one has just registered.
        m_devices.m_addresses.clear();
        m_devices.m_texts.clear();
        SoundLibraryRecord record;
        ASSERT_EQ(LoadInto(slot, record), 1);
        EXPECT_EQ(m_devices.m_readingScopes, 0) << "the scope is closed again";
        EXPECT_NE(record.m_FirstControlAddress, 0u);
        // Sound 3 is skipped because it has no address to register.
        for (int32_t number : {5, 7})
        {
            const SoundEntry* entry = Find(record, number);
            ASSERT_NE(entry, nullptr) << number;
            ASSERT_NE(entry->m_Address, 0u) << number;
            // A handle is the position in m_addresses counted from 1, with 0 for no address. The
            // two assertions keep the subscript in the next check within the list.
            ASSERT_LE(entry->m_Address, m_devices.m_addresses.size()) << number;
            EXPECT_EQ(m_devices.m_addresses[entry->m_Address - 1].m_AddressNumber, number == 5 ? 55u : 0x1234u)
                << number;
        }
    }
}

TEST_P(SoundLibraryRequestsTest, EmptyLibrariesNoDataSoundsAndLongNamesKeepTheirStoredSizes)
{
    // With ".wav" this makes exactly 120 characters, the longest name that is kept whole; the
    // extra "x" in the last case makes it 121.
    const std::string name120(116, 'n');
    const struct
    {
        const char* label;
        std::function<void(SoundLibraryRecord&)> fill;
        // 40 is the header with its count. One sound adds an entry of 12 and an info block of 16,
        // which gives 68; its record then has 20 bytes of number fields, 4 of padding for empty
        // sound data, and the name. A name of 120 characters takes 124 bytes with its padding, but
        // one of 121 is cut to 120 and stored without a closing zero, so that file is 4 bytes
        // smaller.
        uint32_t fileSize;
        std::string loadedName;
    } cases[] = {
        {"empty", [](SoundLibraryRecord&) {}, 40, ""},
        {"no data",
         [](SoundLibraryRecord& r)
         {
             r.Add(Sound(1, "quiet.wav", 9, 1, 1));
             // Set through the map, after Add has filed the entry under its number 1.
             r.m_Sounds[1]->m_NoData = 1;
         },
         68 + 20 + 4 + 12, "quiet.wav"},
        {"120 characters",
         [&](SoundLibraryRecord& r) { r.Add(Sound(1, (name120 + ".wav").c_str(), 0, 1, 1)); },
         68 + 20 + 4 + 124, name120 + ".wav"},
        {"121 characters",
         [&](SoundLibraryRecord& r) { r.Add(Sound(1, (name120 + "x.wav").c_str(), 0, 1, 1)); },
         68 + 20 + 4 + 120, (name120 + "x.wa")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        SoundLibraryRecord record;
        c.fill(record);
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN_LIBRARY, 0, &record), 1);
        const std::string bytes = TempFolder::Read(LibraryFile());
        ASSERT_EQ(bytes.size(), c.fileSize);
        if (c.fileSize == 40)
        {
            // With no entries, the info blocks and the sound data both start where the count ends,
            // so their two offsets are the same.
            EXPECT_EQ(bytes.substr(4, 8), ExpectedBytes().I32(40).I32(40).Bytes());
        }
        SoundLibraryRecord loaded;
        // The file was saved through the other slot, so each case also shows that one serializer
        // reads what the other wrote.
        ASSERT_EQ(LoadInto(SLOT_SERIALIZER, loaded), 1);
        ASSERT_EQ(loaded.m_Sounds.GetCount(), c.fileSize == 40 ? 0 : 1);
        if (c.fileSize != 40)
        {
            EXPECT_EQ(std::string(Find(loaded, 1)->m_FileName), c.loadedName);
        }
    }
    EXPECT_EQ(GetFileAttributesA(m_folder.File("SLIB\\quiet.wav").c_str()), INVALID_FILE_ATTRIBUTES)
        << "a sound without data makes no file";
}

TEST_P(SoundLibraryRequestsTest, RocBitsSixteenToThirtyOneAreStoredAsZeroToFifteen)
{
    // Bit 20 becomes 20 - 16 = 4, the same stored bit as in the second case. Only the numbers 0x21
    // and 0x20 differ in the file, so the number has to tell the load whether to add 16 again. 255
    // stands for no bit and passes unchanged.
    const struct
    {
        uint32_t number;
        int16_t bit;
        uint8_t storedBit;
    } cases[] = {{0x21, 20, 4}, {0x20, 4, 4}, {0x21, 255, 255}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "number " << c.number << " bit " << c.bit);
        const uint32_t roc = m_devices.Add(3, 1, c.number, c.bit);
        m_devices.m_addresses.back().m_AddressKind = 3;
        SoundLibraryRecord record;
        record.Add(Sound(1, "roc.wav", 0, 0, 0, roc));
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN_LIBRARY, 0, &record), 1);
        // With a single sound the info block starts at 40 + 12 = 52. Its address follows the two
        // leading 16-bit fields, hence the offset of 4 in the next check.
        const std::string info = TempFolder::Read(LibraryFile()).substr(52, 16);
        EXPECT_EQ(info.substr(4, 8), ExpectedBytes().U8(3).U8(1).U8(c.storedBit).U8(0).U32(c.number).Bytes());

        SoundLibraryRecord loaded;
        ASSERT_EQ(LoadInto(SLOT_SERIALIZER, loaded), 1);
        const uint32_t handle = Find(loaded, 1)->m_Address;
        ASSERT_GT(handle, 0u);
        ASSERT_LE(handle, m_devices.m_addresses.size());
        EXPECT_EQ(m_devices.m_addresses[handle - 1].m_BitNumber, c.bit);
        EXPECT_EQ(Find(loaded, 1)->m_AddressKind, 3);
    }
}

// No record, no file to read and a file that cannot be written answer 0 (not the extension request's
// answer), and change nothing.
TEST_P(SoundLibraryRequestsTest, NoRecordAMissingLibraryOrAFailedWriteAnswersZeroAndChangesNothing)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Ask(slot, WM_SER_SAVE_SCREEN_LIBRARY, 0, nullptr), 0);
        EXPECT_EQ(Ask(slot, WM_SER_LOAD_SCREEN_LIBRARY, 0, nullptr), 0);
        SoundLibraryRecord record;
        // Values that a load would have to overwrite, so that a partly filled record would show in
        // the checks below.
        record.m_FirstControlEnabled = 1;
        record.Add(Sound(9, "kept.wav", 1, 1, 1));
        EXPECT_EQ(LoadInto(slot, record), 0);
        EXPECT_EQ(record.m_Sounds.GetCount(), 1);
        EXPECT_EQ(record.m_FirstControlEnabled, 1);

        // A folder in the file's place cannot be written over.
        ASSERT_TRUE(CreateDirectoryA(LibraryFile().c_str(), nullptr));
        EXPECT_EQ(Ask(slot, WM_SER_SAVE_SCREEN_LIBRARY, 0, &record), 0);
        EXPECT_NE(GetFileAttributesA(LibraryFile().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
        // The next slot again needs a project without a library, and its CreateDirectoryA would
        // fail if the folder were still there.
        RemoveDirectoryA(LibraryFile().c_str());
    }
}

TEST_P(SoundLibraryRequestsTest, ADamagedLibraryChangesNothingAndWritesNoSound)
{
    const std::string golden = Golden();
    // Overwrites bytes in place and keeps the length of 204, so each patched case differs from a
    // good file in one field only. The offsets come from Golden: 36 is the count, 44 and 48 are
    // the info and data offsets of the first entry, and 124 and 128 are the length and the sound
    // size of the first record.
    auto patched = [&](size_t offset, const std::string& bytes)
    { return golden.substr(0, offset) + bytes + golden.substr(offset + bytes.size()); };
    const struct
    {
        // The bad values are picked against the limits of that file: 200 entries would need 2400
        // bytes, and a record of 400 starts with only 80 bytes left. A sound of 30 takes 32 with
        // padding, which with the 20 bytes of fields exceeds the record's 40. 0x7FFFFFF0 lies so
        // close to the largest 32-bit integer that adding 20 to it in signed 32-bit arithmetic
        // would overflow.
        const char* label;
        std::string file;
    } cases[] = {
        {"cut inside the header", golden.substr(0, 30)},
        {"more sounds than entries", patched(36, ExpectedBytes().I16(200).Bytes())},
        {"a negative count", patched(36, ExpectedBytes().I16(-1).Bytes())},
        {"an info block past the end", patched(44, ExpectedBytes().I32(5000).Bytes())},
        {"a data record past the end", patched(48, ExpectedBytes().I32(5000).Bytes())},
        {"a record longer than the file", patched(124, ExpectedBytes().I32(400).Bytes())},
        {"sound bytes beyond their record", patched(128, ExpectedBytes().I32(30).Bytes())},
        {"a sound larger than the file", patched(128, ExpectedBytes().I32(0x7FFFFFF0).Bytes())},
        {"cut inside the data", golden.substr(0, golden.size() - 10)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_folder.Write("Line.slb", c.file);
        DeleteFileA(m_folder.File("SLIB\\bell.wav").c_str());
        SoundLibraryRecord record;
        record.Add(Sound(9, "kept.wav", 1, 1, 1));
        EXPECT_EQ(LoadInto(SLOT_CURRENT_SERIALIZER, record), 0);
        EXPECT_EQ(record.m_Sounds.GetCount(), 1);
        EXPECT_NE(Find(record, 9), nullptr);
        EXPECT_EQ(record.m_FirstControlEnabled, 0);
        // In the last case the record of "bell.wav" is whole and only the one after it is cut.
        // That the file is still missing shows that the load checks all the data before it writes
        // the first sound.
        EXPECT_EQ(GetFileAttributesA(m_folder.File("SLIB\\bell.wav").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_P(SoundLibraryRequestsTest, NamesThatWouldLeaveTheSoundFolderAreNeitherReadNorWritten)
{
    // Lies next to "SLIB", where names that climb out of the sound folder would lead.
    m_folder.Write("secret.wav", "SECRET");
    for (const char* name : {"..\\secret.wav", "../secret.wav", "C:secret.wav", "SLIB\\..\\..\\secret.wav"})
    {
        SCOPED_TRACE(name);
        SoundLibraryRecord record;
        record.Add(Sound(1, name, 6, 1, 1));
        // The save still succeeds; such a sound is stored without the content of the file its name
        // points to.
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN_LIBRARY, 0, &record), 1);
        EXPECT_EQ(TempFolder::Read(LibraryFile()).find("SECRET"), std::string::npos)
            << "a file outside is not read";

        // A library that carries data under such a name puts nothing outside "SLIB".
        const std::string stored = std::string(name) + std::string(4 - strlen(name) % 4, '\0');
        ExpectedBytes b;
        // A library with one sound: the info block starts at 40 + 12 = 52 and the data at 52 + 16
        // = 68.
        b.I32(36).I32(52).I32(68).I32(0).U8(0).U8(0).U8(0).U8(0);
        EmptySpec(EmptySpec(b)).I16(1).U16(0);
        b.I16(1).U8(0).U8(0).I32(0).I32(0);
        EmptySpec(b.I16(12).I16(0)).U8(3).U8(0).I16(0);
        // 20 bytes of number fields, 8 for "EVIL" with its padding, and the padded name.
        b.I32(static_cast<int32_t>(20 + 8 + stored.size()))
            .I32(4)
            .Raw("EVIL")
            .Raw(std::string(4, '\0'))
            .I32(0);
        b.Raw(stored).I32(0).I32(0);
        m_folder.Write("Line.slb", b.Bytes());
        // Removed before the load, so that a file of this name afterwards could only have been
        // written by the load.
        DeleteFileA(m_folder.File("secret.wav").c_str());
        SoundLibraryRecord loaded;
        ASSERT_EQ(LoadInto(SLOT_SERIALIZER, loaded), 1);
        ASSERT_NE(Find(loaded, 1), nullptr);
        EXPECT_TRUE(Find(loaded, 1)->m_FileName.IsEmpty()) << "the entry does not keep a name outside";
        EXPECT_EQ(GetFileAttributesA(m_folder.File("secret.wav").c_str()), INVALID_FILE_ATTRIBUTES);
        // Put back for the next name, whose save needs a file with content that could be picked
        // up.
        m_folder.Write("secret.wav", "SECRET");
    }
}

TEST_P(SoundLibraryRequestsTest, TooLittleRoomShowsText264AndKeepsTheOldLibrary)
{
    m_folder.Write("Line.slb", "old library");
    SoundLibraryRecord record;
    Fill(record);
    FixedVolume volume;
    // Far below the 204 bytes the library needs, so the save has to give up before it touches the
    // old file.
    volume.bytes = 10;
    EXPECT_EQ(SoundLibraryFile(nullptr, volume).Save(&record), 0);
    EXPECT_EQ(TempFolder::Read(LibraryFile()), "old library");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 264");
    // Exactly the size of the new file: the limit itself is accepted, and the old library about to
    // be replaced is not counted as extra room.
    volume.bytes = Golden().size();
    EXPECT_EQ(SoundLibraryFile(nullptr, volume).Save(&record), 1) << "the whole file's size is enough";
    EXPECT_EQ(TempFolder::Read(LibraryFile()), Golden());
}
// The parameter goes to NamedProjectFixture as the version serializer to use. Golden does not
// depend on it, so both formats are held to the same bytes. The last argument names the runs by
// their position, so the order of the two values and of the two names must match.
INSTANTIATE_TEST_SUITE_P(VersionSerializers, SoundLibraryRequestsTest,
                         ::testing::Values("Seva\\SevaSerialization_470.dll", "Seva\\SevaSerialization_420.dll"),
                         [](const ::testing::TestParamInfo<const char*>& row)
                         { return row.index == 0 ? std::string("Format470") : std::string("Format420"); });
} // namespace
