// The ".ZVQ" package: its header, its entries with their padded names, checksums and day numbers, the
// data length, the account text, and a failed write that leaves no package behind.
#include <gtest/gtest.h>

#include <cstring>

#include "TransferFixture.h"
#include "TransferPackageFile.h"
#include "TransferProgress.h"

namespace TransferPackageFileTests
{
uint32_t Word(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

uint16_t Half(const std::string& bytes, size_t at)
{
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

struct Entry
{
    uint32_t headerLength, fileLength, checksum, creationDay, writeDay;
    uint16_t nameLength;
    std::string name, contents;
};

std::vector<Entry> EntriesOf(const std::string& package)
{
    std::vector<Entry> entries;
    for (size_t at = 64; at + 24 <= package.size();)
    {
        Entry e{Word(package, at),      Word(package, at + 4),  Word(package, at + 8),
                Word(package, at + 12), Word(package, at + 16), Half(package, at + 22)};
        e.name = package.substr(at + 24, e.nameLength);
        e.contents = package.substr(at + e.headerLength, e.fileLength);
        entries.push_back(e);
        at += e.headerLength + e.fileLength;
    }
    return entries;
}

// Noon local time of the day, as the file's last-write time (the file system may keep no creation time).
void SetWriteDate(const std::string& path, WORD year, WORD month, WORD day)
{
    SYSTEMTIME local = {year, month, 0, day, 12, 0, 0, 0};
    FILETIME localTime, written;
    ::SystemTimeToFileTime(&local, &localTime);
    ::LocalFileTimeToFileTime(&localTime, &written);
    HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ::SetFileTime(file, nullptr, nullptr, &written);
    ::CloseHandle(file);
}

PortAddressEntry* Account(const char* name, const char* secret, uint16_t groups)
{
    auto* account = new PortAddressEntry;
    account->Name() = name;
    account->Password() = secret;
    account->GroupWord() = groups;
    return account;
}

class TransferPackageFileTest : public TransferFixture
{
protected:
    std::string Written(int expected = 1)
    {
        TransferProgress progress(m_progressWindow.Handle());
        TransferPackageFile package(m_record, progress, 50.0f);
        EXPECT_EQ(package.Write(m_target.File("Line1.ZVQ").c_str()), expected);
        return TempFolder::Read(m_target.File("Line1.ZVQ"));
    }
};

TEST_F(TransferPackageFileTest, TheHeaderCountsTheEntriesAndNamesTheModel)
{
    m_record.m_ModelCode = 52;
    const std::string package = Written();
    ASSERT_GE(package.size(), 64u);
    EXPECT_EQ(Half(package, 0), 0);
    EXPECT_EQ(Half(package, 2), 1);
    EXPECT_EQ(Half(package, 4), 52);
    EXPECT_EQ(Half(package, 8), 5) << "two project files and three runtime files";
    EXPECT_EQ(Half(package, 10), 2);
    EXPECT_EQ(package.substr(16, 16), std::string("ZVQ", 3) + std::string(13, '\0'));
    EXPECT_EQ(package.substr(32, 32), std::string(32, '\0')) << "no account marked for the panel";

    const std::vector<Entry> entries = EntriesOf(package);
    ASSERT_EQ(entries.size(), 5u);
    const char* names[] = {"Main.o2f", "PROJECT.dat", "DRIVER1.G2F", "Brax.BIN", "EXFONT.BIN"};
    const char* contents[] = {"MAINDATA", "LINE", "DRV", "SYSTEM", "FONTS"};
    uint32_t dataLength = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].name.c_str(), std::string(names[i])) << i;
        EXPECT_EQ(entries[i].contents, contents[i]) << names[i];
        dataLength += entries[i].headerLength + entries[i].fileLength;
    }
    EXPECT_EQ(Word(package, 12), dataLength - 1);
    EXPECT_EQ(Lines(1025), (std::vector<std::string>{"M4301 Main.o2f...", "M4301 Line.dat..."}));
}

TEST_F(TransferPackageFileTest, ModelsOtherThanTheThreePackageModelsGiveZero)
{
    for (const auto& c : std::vector<std::pair<int32_t, uint16_t>>{{48, 48}, {52, 52}, {54, 54}, {50, 0}, {-1, 0}})
        EXPECT_EQ(TransferPackageFile::PackageModelCode(c.first), c.second) << c.first;
}

TEST_F(TransferPackageFileTest, NamesArePaddedToWholeWordsWithAtLeastOneZeroByte)
{
    for (const auto& c : std::vector<std::pair<int, uint16_t>>{{8, 12}, {11, 12}, {12, 16}, {10, 12}, {1, 4}})
        EXPECT_EQ(TransferPackageFile::PaddedNameLength(c.first), c.second) << c.first;
    m_project.Write("Abcdefg.o2f", "x");  // 11 characters
    m_project.Write("Abcdefgh.o2f", "y"); // 12 characters
    m_record.m_ProjectFiles.RemoveAll();
    m_record.m_ProjectFiles.Add("Abcdefg.o2f");
    m_record.m_ProjectFiles.Add("Abcdefgh.o2f");
    const std::vector<Entry> entries = EntriesOf(Written());
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].headerLength, 36u);
    EXPECT_EQ(entries[0].name, std::string("Abcdefg.o2f") + '\0');
    EXPECT_EQ(entries[1].headerLength, 40u);
    EXPECT_EQ(entries[1].name, std::string("Abcdefgh.o2f") + std::string(4, '\0'));
}

TEST_F(TransferPackageFileTest, TheChecksumIsTheExclusiveOrOfTheWholeWords)
{
    struct Case
    {
        std::string bytes;
        uint32_t checksum;
    };
    const Case cases[] = {
        {"", 0},
        {std::string("\x01\x02\x03", 3), 0x030201},
        {std::string("\x01\x02\x03\x04\x05\x06", 6), 0x04030201},
        {std::string("\x01\x00\x00\x00\x03\x00\x00\x80", 8), 0x80000002},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_project.Write("sum.bin", c.bytes);
        EXPECT_EQ(TransferPackageFile::FileWordChecksum(path.c_str()), c.checksum) << c.bytes.size() << " bytes";
    }
    const std::vector<Entry> entries = EntriesOf(Written());
    EXPECT_EQ(entries[2].checksum, 0x565244u) << "DRV as one word";
}

TEST_F(TransferPackageFileTest, DayNumbersCountFromTheFirstOfJanuary1980)
{
    struct Case
    {
        WORD year, month, day;
        uint32_t number;
    };
    const Case cases[] = {{1980, 1, 1, 0}, {1980, 1, 2, 1}, {1980, 3, 1, 60}, {1981, 1, 1, 366},
                          {1981, 3, 1, 425}, {2000, 3, 1, 7365}, {2100, 3, 1, 43889}};
    for (const Case& c : cases)
    {
        SYSTEMTIME date = {c.year, c.month, 0, c.day};
        EXPECT_EQ(TransferPackageFile::DayNumber(date), c.number) << c.year << "-" << c.month << "-" << c.day;
    }
    const CString main = m_project.File("Main.o2f").c_str();
    SetWriteDate(static_cast<LPCSTR>(main), 2000, 3, 1);
    EXPECT_EQ(TransferPackageFile::FileWriteDay(main), 7365u);
    const std::vector<Entry> entries = EntriesOf(Written());
    EXPECT_EQ(entries[0].writeDay, 7365u);
    EXPECT_EQ(entries[0].creationDay, TransferPackageFile::FileCreationDay(main));
}

TEST_F(TransferPackageFileTest, ThePictureBytesCountInTheDataLengthOnlyWithThePictureOption)
{
    m_project.Write("Line1.j2f", std::string(100, 'j'));
    m_project.Write("Line1.K2F", std::string(20, 'k'));
    m_project.Write("Line1.bmp", std::string(7, 'b'));
    uint32_t lengths[2] = {};
    for (uint32_t option : {0u, 1u})
    {
        m_record.m_PictureOption = option;
        const std::string package = Written();
        lengths[option] = Word(package, 12);
        EXPECT_EQ(EntriesOf(package).size(), 5u) << "no picture inside the package";
    }
    EXPECT_EQ(lengths[1], lengths[0] + 120);
}

TEST_F(TransferPackageFileTest, TheLastAccountMarkedForThePanelGoesIntoTheHeaderInHex)
{
    m_accounts.m_PortAddresses.Add(TakeOwnership(Account("first", "ab", 0x0002)));
    m_accounts.m_PortAddresses.Add(TakeOwnership(Account("other", "zz", 0x0001)));
    m_accounts.m_PortAddresses.Add(TakeOwnership(Account("chosen", "k\xE9", 0x0006)));
    CString text;
    EXPECT_EQ(TransferPackageFile::AccountHexText(text), 1);
    EXPECT_STREQ(text, "6BFFFFFFE9") << "bytes read as signed characters";
    EXPECT_EQ(Written().substr(32, 32), std::string("6BFFFFFFE9") + std::string(22, '\0'));

    m_accounts.m_PortAddresses.Add(TakeOwnership(Account("long", "abcdefghijklmnopq", 0x0002))); // 34 hex digits
    EXPECT_EQ(Written().substr(32, 32), "6162636465666768696A6B6C6D6E6F70") << "cut after 32 characters";
}

TEST_F(TransferPackageFileTest, AFailedWriteLeavesThePreviousPackageAndNoPartOfTheNewOne)
{
    m_target.Write("Line1.ZVQ", "previous");
    ::DeleteFileA(m_project.File("Line.dat").c_str());
    EXPECT_EQ(Written(0), "previous");
    EXPECT_EQ(NamesIn(m_target.Path().substr(0, m_target.Path().size() - 1)),
              (std::vector<std::string>{"Line1.ZVQ"}));
    EXPECT_EQ(Lines(1026).back(), "M4304");
}
} // namespace TransferPackageFileTests
