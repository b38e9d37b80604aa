#include "CIniFile.h"

#include <gtest/gtest.h>

#include <iterator>

#include <windows.h>
#include <string>
#include <vector>

#include "InstallationFolder.h"
#include "TempFolder.h"

namespace
{
// Lines of a text file without their ends, blank lines left out.
std::vector<std::string> NonBlankLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return lines;
}

int CountFiles(const std::string& pattern)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    do
        ++count;
    while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// Writes through a whole-file object in one batch.
void SaveWholeFile(const std::string& path, int32_t scramble, void (*write)(CIniFile&))
{
    CIniFile ini(path.c_str(), scramble);
    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(TRUE));
    write(ini);
    ASSERT_TRUE(ini.Save());
}

void WriteTypedValues(CIniFile& ini)
{
    ini.WriteString("Name", "Line 1", "Texts");
    ini.WriteString("Empty", "");
    ini.WriteInt("Int", -12345, "Numbers");
    ini.WriteInt("Long", 70000L);
    ini.WriteInt("Dword", DWORD(0xFFFFFFFF));
    ini.WriteDouble("Pi", 3.14159265358979);
    ini.WriteDouble("Big", 1e10);
    ini.WriteFloat("Half", 1.5f);
    ini.WriteInt("Flag", 7, "Flags");
}
} // namespace

// Typed values come back in both modes; missing ones give their default after a trip through text.
class CIniFileModeTest : public ::testing::TestWithParam<bool>
{
protected:
    // Writes the typed values in the mode under test and answers an object reading them back.
    std::unique_ptr<CIniFile> WriteAndReopen()
    {
        std::string path = m_folder.File("typed.ini");
        if (GetParam())
            SaveWholeFile(path, 0, WriteTypedValues);
        else
        {
            CIniFile writer(path.c_str(), 0);
            WriteTypedValues(writer);
        }
        std::unique_ptr<CIniFile> reader(new CIniFile(path.c_str(), 0));
        reader->SetWholeFileMode(GetParam());
        if (GetParam())
        {
            EXPECT_TRUE(reader->Open(FALSE));
        }
        return reader;
    }

    TempFolder m_folder;
};

TEST_P(CIniFileModeTest, TypedValuesRoundTrip)
{
    std::unique_ptr<CIniFile> ini = WriteAndReopen();
    EXPECT_STREQ("Line 1", ini->GetString("Name", "x", "Texts"));
    EXPECT_STREQ("", ini->GetString("Empty", "x"));
    EXPECT_EQ(-12345, ini->GetInt("Int", 0, "Numbers"));
    EXPECT_EQ(70000L, ini->GetInt("Long", 0L));
    EXPECT_EQ(-1, ini->GetInt("Dword", 0));
    EXPECT_STREQ("3.14159", ini->GetString("Pi"));
    EXPECT_DOUBLE_EQ(3.14159, ini->GetDouble("Pi", 0.0));
    EXPECT_STREQ("1e+010", ini->GetString("Big")) << "numbers are formatted as msvcrt does";
    EXPECT_FLOAT_EQ(1.5f, ini->GetFloat("Half", 0.0f));
    EXPECT_EQ(1, ini->GetBool("Flag", FALSE, "Flags"));
    EXPECT_STREQ("Flags", ini->GetSection()) << "a named section stays current";
}

TEST_P(CIniFileModeTest, MissingValuesGiveTheirDefaultThroughText)
{
    std::unique_ptr<CIniFile> ini = WriteAndReopen();
    EXPECT_STREQ("fallback", ini->GetString("Missing", "fallback", "Numbers"));
    EXPECT_STREQ("", ini->GetString("Missing", nullptr));
    EXPECT_STREQ("fallback", ini->GetString("Name", "fallback", "NoSuchSection"));
    EXPECT_EQ(42, ini->GetInt("Missing", 42, "Numbers"));
    EXPECT_EQ(-5L, ini->GetInt("Missing", -5L));
    EXPECT_EQ(1, ini->GetBool("Missing", 9));
    EXPECT_DOUBLE_EQ(2.71828, ini->GetDouble("Missing", 2.718281828));
    EXPECT_FLOAT_EQ(0.123457f, ini->GetFloat("Missing", 0.1234567f));
    EXPECT_STREQ("dflt", ini->ReadValue("Missing", nullptr, "dflt"));
}

// Integers are read as atoi reads them, whatever the text: plain digits, signs, leading zeros, the
// limits of 32 bits, a tail of other characters and texts that hold no number.
TEST_P(CIniFileModeTest, IntegersReadAsAtoiReadsTheirText)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"7", 7},           {"-0", 0},          {"000123", 123},          {"999999999", 999999999},
                 {"-999999999", -999999999},              {"1234567890", 1234567890}, {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},         {"12abc", 12},            {"-", 0},
                 {"+5", 5},          {"abc", 0},          {"1-2", 1},               {"--3", 0}};
    const std::string path = m_folder.File("integers.ini");
    {
        CIniFile writer(path.c_str(), 0);
        for (size_t i = 0; i < std::size(cases); ++i)
            writer.WriteString(std::to_string(i).c_str(), cases[i].text, "Integers");
    }
    CIniFile reader(path.c_str(), 0);
    reader.SetWholeFileMode(GetParam());
    if (GetParam())
    {
        ASSERT_TRUE(reader.Open(FALSE));
    }
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const std::string key = std::to_string(i);
        EXPECT_EQ(cases[i].value, reader.GetInt(key.c_str(), -1, "Integers")) << cases[i].text;
        EXPECT_EQ(static_cast<long>(cases[i].value), reader.GetInt(key.c_str(), -1L)) << cases[i].text;
        EXPECT_EQ(cases[i].value != 0 ? 1 : 0, reader.GetBool(key.c_str(), TRUE)) << cases[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(KeyByKeyAndWholeFile, CIniFileModeTest, ::testing::Bool());

TEST(CIniFileTest, WithoutFileNameReadsEmptyAndWritesNothing)
{
    CIniFile ini(0);
    EXPECT_STREQ("", ini.GetString("Key", "default", "Section"));
    EXPECT_EQ(0, ini.GetInt("Key", 5));
    EXPECT_FALSE(ini.WriteString("Key", "value"));
    ini.SetWholeFileMode(TRUE);
    EXPECT_FALSE(ini.Open(FALSE));
    EXPECT_FALSE(ini.Save());
}

TEST(CIniFileTest, CopyConstructorTakesFileNameAndSectionOnly)
{
    CIniFile original("C:\\a.ini", "Main", 0);
    original.SetWholeFileMode(TRUE);
    CIniFile copy(original, 1);
    EXPECT_STREQ("C:\\a.ini", copy.GetFileName());
    EXPECT_STREQ("Main", copy.GetSection());
    EXPECT_EQ(0, copy.IsWholeFileMode());
}

TEST(CIniFileTest, WholeFileAndKeyByKeyWriteTheSameFile)
{
    TempFolder folder;
    std::string byKey = folder.File("bykey.ini"), whole = folder.File("whole.ini");
    {
        CIniFile writer(byKey.c_str(), 0);
        WriteTypedValues(writer);
    }
    SaveWholeFile(whole, 0, WriteTypedValues);

    EXPECT_EQ(NonBlankLines(TempFolder::Read(byKey)), NonBlankLines(TempFolder::Read(whole)));
    EXPECT_EQ(std::string::npos, TempFolder::Read(whole).find("\n\n")) << "no bare line feeds";
    EXPECT_EQ(0u, TempFolder::Read(whole).find("[Texts]\r\nName=Line 1\r\nEmpty=\r\n[Numbers]\r\n"))
        << "sections and keys in the order first written";
}

// Scrambled bytes with the built-in key M Q T R V K X J H, worked out by hand: each byte is XORed with
// the key letter of its position (modulo 9) and written low half first as letters A to P; a result of
// 0, 10 or 13 keeps the plain byte instead.
TEST(CIniFileTest, ScramblesWithTheBuiltInKey)
{
    struct Case
    {
        const char* plain;
        const char* scrambled;
    } cases[] = {
        {"", ""},
        {"Ab", "MADD"},                         // 41^4D=0C, 62^51=33
        {"M", "NE"},                            // 4D^4D=0 keeps 4D
        {"x[", "FDLF"},                         // 5B^51=0A keeps 5B
        {"0123456789", "NHAGGGBGCGOHOGNHAHEH"}, // the tenth byte takes the first letter again
        {"PRJ", "NBDAOB"},
    };
    CIniFile ini(1);
    EXPECT_STREQ("MQTRVKXJH", CIniFile::kDefaultScrambleKey);
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.scrambled, ini.ScrambleValue(c.plain)) << c.plain;
        EXPECT_STREQ(c.plain, ini.UnscrambleValue(c.scrambled)) << c.scrambled;
    }
    // An odd length pairs the last letter with a zero; other characters are taken as they come.
    EXPECT_STREQ("A\xA2", ini.UnscrambleValue("MAD"));
    EXPECT_STREQ("\xF4", ini.UnscrambleValue("zz"));
}

TEST(CIniFileTest, ScrambledFilesHoldOnlyLettersAndReadBack)
{
    TempFolder folder;
    const std::string expected = "[NBDAOB]\r\nNBPB=MADD\r\n"; // [PRJ] PN=Ab
    std::string whole = folder.File("whole.dat"), byKey = folder.File("bykey.dat");
    SaveWholeFile(whole, 1, [](CIniFile& ini) { ini.WriteString("PN", "Ab", "PRJ"); });
    EXPECT_EQ(expected, TempFolder::Read(whole));
    {
        CIniFile writer(byKey.c_str(), "PRJ", 1);
        writer.WriteString("PN", "Ab");
    }
    EXPECT_EQ(NonBlankLines(expected), NonBlankLines(TempFolder::Read(byKey)));

    for (bool wholeFile : {false, true})
    {
        {
            CIniFile reader(whole.c_str(), "PRJ", 1);
            reader.SetWholeFileMode(wholeFile);
            if (wholeFile)
            {
                ASSERT_TRUE(reader.Open(FALSE));
            }
            EXPECT_STREQ("Ab", reader.GetString("PN")) << wholeFile;
            EXPECT_STREQ("0", reader.GetString("Missing", "0"))
                << "an odd-length default comes back unchanged";
            EXPECT_EQ(17, reader.GetInt("Missing", 17, "NoSection"));
        }
        CIniFile plain(whole.c_str(), "NBDAOB", 0);
        plain.SetWholeFileMode(wholeFile);
        if (wholeFile)
        {
            ASSERT_TRUE(plain.Open(FALSE));
        }
        EXPECT_STREQ("MADD", plain.GetString("NBPB")) << wholeFile;
    }
}

TEST(CIniFileTest, LongScrambledValuesReadBackWhole)
{
    TempFolder folder;
    std::string path = folder.File("long.dat"), value(300, 'v');
    CIniFile ini(path.c_str(), "S", 1);
    ini.WriteString("K", value.c_str());
    EXPECT_STREQ(value.c_str(), ini.GetString("K"));
    std::string longer(600, 'w');
    ini.WriteString("K", longer.c_str());
    EXPECT_EQ(511u, strlen(ini.ReadValue("K", nullptr, ""))) << "the value buffer holds 511 bytes";
    EXPECT_STREQ(longer.c_str(), ini.ReadText("K", nullptr)) << "a text is given whole";
    EXPECT_STREQ("", ini.ReadText("Missing", nullptr));
}

// A save copies its pieces into a buffer of 64 KB: a value that does not fit what is left, or the
// whole buffer, must come out in its place and whole, in every batch.
TEST(CIniFileTest, WholeFileSavesValuesAroundAndBeyondItsBufferInOrder)
{
    TempFolder folder;
    const std::string path = folder.File("wide.ini");
    const std::string nearlyFull(65536 - 20, 'n'), wider(70000, 'w');
    std::string expected;
    {
        CIniFile ini(path.c_str(), 0);
        ini.SetWholeFileMode(TRUE);
        ASSERT_TRUE(ini.Open(TRUE));
        for (int batch = 0; batch < 2; ++batch)
        {
            const std::string section = "S" + std::to_string(batch);
            ini.WriteString("A", nearlyFull.c_str(), section.c_str());
            ini.WriteString("B", "1", section.c_str());
            ini.WriteString("C", wider.c_str(), section.c_str());
            ini.WriteString("D", "2", section.c_str());
            ASSERT_TRUE(ini.Save());
            expected += "[" + section + "]\r\nA=" + nearlyFull + "\r\nB=1\r\nC=" + wider + "\r\nD=2\r\n";
        }
    }
    EXPECT_TRUE(TempFolder::Read(path) == expected);
    CIniFile read(path.c_str(), 0);
    read.SetWholeFileMode(TRUE);
    ASSERT_TRUE(read.Open(FALSE));
    EXPECT_TRUE(read.ReadText("C", "S1") == wider);
    EXPECT_STREQ("2", read.ReadText("D", "S1"));
}

TEST(CIniFileTest, ScrambleKeySettingOverridesTheBuiltInKey)
{
    TempFolder folder;
    std::string settings = folder.Write("VQ.INI", "[DATA_FILES]\r\nScrambleKey=AAAAAAAAA\r\n");
    CIniFile before(1);
    CIniFile::LoadScrambleKeySetting(settings.c_str());
    CIniFile after(1);
    EXPECT_STREQ("MADD", before.ScrambleValue("Ab")) << "objects keep the key they were made with";
    EXPECT_STREQ("BEDC", after.ScrambleValue("Ab")); // 41^41=0 keeps 41, 62^41=23

    for (const char* bad : {"AAAAAAAA", "aaaaaaaaa", "AAAAAAAA1", "AAAAAAAAAA"})
    {
        folder.Write("bad.ini", std::string("[DATA_FILES]\r\nScrambleKey=") + bad + "\r\n");
        CIniFile::LoadScrambleKeySetting(folder.File("bad.ini").c_str());
        EXPECT_STREQ("MADD", CIniFile(1).ScrambleValue("Ab")) << bad << " falls back to the built-in key";
    }
    CIniFile::LoadScrambleKeySetting(folder.File("missing.ini").c_str());
    EXPECT_STREQ("MADD", CIniFile(1).ScrambleValue("Ab"));
}

// The key the main program selects holds for every library of the process, each with its own copy.
TEST(CIniFileTest, EveryLibraryScramblesWithTheKeyOfTheProcess)
{
    typedef BOOL(__cdecl * WriteFunction)(LPCSTR, LPCSTR, LPCSTR, LPCSTR);
    typedef BOOL(__cdecl * ReadFunction)(LPCSTR, LPCSTR, LPCSTR, char*, int);
    HMODULE writer = LoadLibraryA((TestProgramFolder() + "DataFileWriter.dll").c_str());
    HMODULE reader = LoadLibraryA((TestProgramFolder() + "DataFileReader.dll").c_str());
    ASSERT_NE(nullptr, writer);
    ASSERT_NE(nullptr, reader);
    auto write = reinterpret_cast<WriteFunction>(GetProcAddress(writer, "WriteDataValue"));
    auto read = reinterpret_cast<ReadFunction>(GetProcAddress(reader, "ReadDataValue"));
    ASSERT_NE(nullptr, write);
    ASSERT_NE(nullptr, read);

    TempFolder folder;
    std::string settings = folder.Write("VQ.INI", "[DATA_FILES]\r\nScrambleKey=ABCDEFGHI\r\n");
    std::string data = folder.File("Project.dat");
    CIniFile::LoadScrambleKeySetting(settings.c_str());
    CString overridden = CIniFile(1).ScrambleValue("PRJ");
    ASSERT_TRUE(write(data.c_str(), "PRJ", "Name", "Line 1"));
    char value[64] = {};
    EXPECT_TRUE(read(data.c_str(), "PRJ", "Name", value, sizeof value));
    EXPECT_STREQ("Line 1", value);
    EXPECT_EQ(0u, TempFolder::Read(data).find("[" + std::string(overridden) + "]")) << "written with the override";

    CIniFile::LoadScrambleKeySetting(folder.File("missing.ini").c_str());
    EXPECT_STRNE(overridden, CIniFile(1).ScrambleValue("PRJ"));
    EXPECT_TRUE(read(data.c_str(), "PRJ", "Name", value, sizeof value));
    EXPECT_STRNE("Line 1", value) << "the built-in key again in every library";
    FreeLibrary(writer);
    FreeLibrary(reader);
}

// Damaged and unusual lines read as whole-file mode defines them; nothing is refused.
TEST(CIniFileTest, ReadsBrokenLines)
{
    TempFolder folder;
    std::string path = folder.Write("broken.ini", std::string("orphan=1\r\n"
                                                              "[Main]\r\n"
                                                              "Width = 60\r\n"
                                                              "Dup=first\r\n"
                                                              "A=1=2\r\n"
                                                              "Cr=b\rc\r\n"
                                                              "  Spaced  =  v w  \r\n"
                                                              "Blank=\r\n"
                                                              "; note\r\n"
                                                              ";\r\n"
                                                              ";=hidden\r\n"
                                                              "\r\n"
                                                              "   \r\n"
                                                              "=5\n"
                                                              "NoEquals\r\n"
                                                              "Tab\tSeparated\r\n"
                                                              "[]\r\n"
                                                              "AfterEmpty=yes\r\n"
                                                              "[main]\r\n"
                                                              "Width=10\r\n"
                                                              "[A,B]\r\n"
                                                              "k=v\r\n"
                                                              "[Unclosed\r\n"
                                                              "stray=\xFF\x01y\r\n"
                                                              "zero=ab") +
                                                      std::string(1, '\0') +
                                                      "cd\r\n"
                                                      "\x1A\r\n"
                                                      "[Main]\r\n"
                                                      "Dup=last\r\n"
                                                      "[Last]\r\n"
                                                      "end=trunc");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Main", "Width", "60"},
        {"Main", "Dup", "last"}, // a repeated section joins the first, and the last key wins
        {"Main", "A", "12"},
        {"Main", "Cr", "bc"}, // a carriage return inside a line is dropped like "="
        {"Main", "Spaced", "v w"},
        {"Main", "Blank", ""},
        {"Main", "; note", ""},
        {"Main", ";", "<missing>"},
        {"Main", "5", ""},
        {"Main", "NoEquals", ""},
        {"Main", "Tab", "Separated"},
        {"Main", "AfterEmpty", "yes"},
        {"main", "Width", "10"},
        {"A", "k", "v"},
        {"B", "k", "<missing>"},
        {"Unclosed", "stray", "\xFF\x01y"},
        {"Unclosed", "zero", "ab"},
        {"Last", "end", "trunc"},
        {"", "orphan", "<missing>"},
    };
    CIniFile ini(path.c_str(), 0);
    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(FALSE));
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, ini.GetString(c.key, "<missing>", c.section)) << c.section << "/" << c.key;

    CIniFile byKey(path.c_str(), 0);
    EXPECT_STREQ("60", byKey.GetString("Width", "", "main")) << "the platform matches sections ignoring case";
}

TEST(CIniFileTest, OpenHoldsTheFileOnce)
{
    TempFolder folder;
    std::string path = folder.Write("held.ini", "[S]\r\nK=1\r\n");
    CIniFile ini(path.c_str(), "S", 0);
    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(FALSE));
    ini.ClearSections();
    EXPECT_FALSE(ini.Open(FALSE)) << "a second Open fails";
    EXPECT_EQ(0, ini.GetInt("K", 0)) << "and reads nothing";

    CIniFile other(path.c_str(), "S", 0);
    EXPECT_STREQ("1", other.GetString("K")) << "others may read";
    EXPECT_FALSE(other.WriteString("K", "2")) << "but not write";

    CIniFile created(folder.File("new.ini").c_str(), 0);
    created.SetWholeFileMode(TRUE);
    EXPECT_TRUE(created.Open(FALSE));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.File("new.ini").c_str()));
    CIniFile badPath(folder.File("no\\such\\folder.ini").c_str(), 0);
    badPath.SetWholeFileMode(TRUE);
    EXPECT_FALSE(badPath.Open(FALSE));
    EXPECT_FALSE(badPath.Save());
}

TEST(CIniFileTest, SavesInBatchesAndLosesOnlyTheUnsavedOne)
{
    TempFolder folder;
    std::string path = folder.Write("batches.dat", "[Old]\r\nx=1\r\n");
    {
        CIniFile writer(path.c_str(), 1);
        writer.SetWholeFileMode(TRUE);
        ASSERT_TRUE(writer.Open(TRUE));
        for (int i = 0; i < 105; ++i)
        {
            writer.WriteInt("V", i, ("S" + std::to_string(i)).c_str());
            if (i % 10 == 9)
            {
                ASSERT_TRUE(writer.Save());
            }
        }
    }
    CIniFile reader(path.c_str(), 1);
    reader.SetWholeFileMode(TRUE);
    ASSERT_TRUE(reader.Open(FALSE));
    for (int i = 0; i < 105; ++i)
        EXPECT_EQ(i < 100 ? i : -1, reader.GetInt("V", -1, ("S" + std::to_string(i)).c_str())) << i;
    EXPECT_EQ(-1, reader.GetInt("x", -1, "Old")) << "the first Save replaced the former contents";
    EXPECT_EQ(0, CountFiles(folder.File("*.tmp"))) << "no temporary file is left behind";
}

namespace
{
// Points the user's temporary folder elsewhere while it lives.
class TemporaryFolderSetting
{
public:
    explicit TemporaryFolderSetting(const std::string& folder)
    {
        GetEnvironmentVariableA("TMP", m_saved, MAX_PATH);
        SetEnvironmentVariableA("TMP", folder.c_str());
    }
    ~TemporaryFolderSetting() { SetEnvironmentVariableA("TMP", m_saved); }

private:
    char m_saved[MAX_PATH] = {};
};

std::string ReadThrough(HANDLE file)
{
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string text;
    char chunk[256];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        text.append(chunk, got);
    return text;
}
} // namespace

// Saves write into the file the object holds: no other writer gets in between, a reader's open handle
// sees every batch, and nothing new is made beside the file (its folder may refuse new files).
TEST(CIniFileTest, SavesIntoTheHeldFileAndMakesNothingBesideIt)
{
    TempFolder folder, temp;
    TemporaryFolderSetting tempSetting(temp.Path());
    std::string path = folder.Write("held.dat", "[Old]\r\nx=1\r\n");
    CIniFile writer(path.c_str(), 0);
    writer.SetWholeFileMode(TRUE);
    ASSERT_TRUE(writer.Open(TRUE));
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    HANDLE change = FindFirstChangeNotificationA(folder.Path().c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ASSERT_NE(INVALID_HANDLE_VALUE, change);

    writer.WriteInt("V", 1, "A");
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ("[A]\r\nV=1\r\n", ReadThrough(reader)) << "the first Save replaces the former contents";
    EXPECT_FALSE(CIniFile(path.c_str(), "A", 0).WriteString("V", "9")) << "still held against writers";
    writer.WriteInt("V", 2, "B");
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ("[A]\r\nV=1\r\n[B]\r\nV=2\r\n", ReadThrough(reader)) << "later ones append";

    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(change, 500)) << "no file was made or renamed in the folder";
    EXPECT_EQ(0, CountFiles(temp.File("*.tmp"))) << "the copy of the former contents is gone";
    FindCloseChangeNotification(change);
    CloseHandle(reader);
}

TEST(CIniFileTest, FailedSaveLeavesTheFileIntact)
{
    TempFolder folder;
    const std::string original = "[Keep]\r\nK=1\r\n";
    std::string path = folder.Write("keep.ini", original);
    CIniFile ini(path.c_str(), "Keep", 0);
    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(FALSE));
    ini.WriteString("K", "2");

    bool thrown = false;
    {
        // Without a temporary folder the former contents cannot be kept while the batch is written.
        TemporaryFolderSetting missing(folder.File("no\\such\\folder\\"));
        try
        {
            ini.Save();
        }
        catch (CFileException* error)
        {
            thrown = true;
            error->Delete();
        }
    }
    EXPECT_TRUE(thrown) << "the file layer's error reaches the caller";
    EXPECT_EQ(original, TempFolder::Read(path));
    EXPECT_FALSE(CIniFile(path.c_str(), "Keep", 0).WriteString("K", "9")) << "the object still holds its file";

    ini.WriteString("K", "3");
    EXPECT_TRUE(ini.Save());
    EXPECT_EQ("[Keep]\r\nK=3\r\n", TempFolder::Read(path));
}

// Reading beyond the limits moves sections to temporary files that lookups read back.
TEST(CIniFileTest, SpillsSectionsBeyondTheLimits)
{
    TempFolder folder, temp;
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "[S" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    text += "[Wide]\r\na=1\r\nb=2\r\nc=3\r\n[Next]\r\nK=next\r\n";
    std::string path = folder.Write("big.ini", text);

    char savedTemp[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", savedTemp, MAX_PATH);
    SetEnvironmentVariableA("TMP", temp.Path().c_str());
    std::string spillPattern = temp.File("Map*.tmp");
    {
        CIniFile ini(path.c_str(), 0);
        ini.SetWholeFileMode(TRUE);
        ini.SetMemoryLimits(5, 3);
        ASSERT_TRUE(ini.Open(FALSE));
        // Spilled at the 6th and the 11th section line, and at [Next] after the three keys of [Wide].
        EXPECT_EQ(3, CountFiles(spillPattern));
        EXPECT_STREQ("next", ini.GetString("K", "", "Next"));
        EXPECT_STREQ("3", ini.GetString("K", "", "S3")) << "read back from the first spill file";
        EXPECT_STREQ("7", ini.GetString("K", "", "S7"));
        EXPECT_STREQ("3", ini.GetString("c", "", "Wide"));
        EXPECT_STREQ("none", ini.GetString("K", "none", "Missing"));
    }
    EXPECT_EQ(0, CountFiles(spillPattern)) << "destruction deletes the spill files";
    SetEnvironmentVariableA("TMP", savedTemp[0] ? savedTemp : nullptr);
}

// A save writes into the file it holds, so a folder too long for a temporary name beside the file
// costs nothing: the save goes through, and no temporary name is ever asked for there.
TEST(CIniFileTest, SaveInAFolderTooLongForATemporaryNameStillSaves)
{
    TempFolder folder;
    std::string longName(248 - folder.Path().size(), 'f');
    ASSERT_TRUE(CreateDirectoryA(folder.File(longName).c_str(), nullptr));
    std::string path = folder.Write(longName + "\\a.ini", "[S]\r\nK=1\r\n");
    {
        CIniFile ini(path.c_str(), "S", 0);
        ini.SetWholeFileMode(TRUE);
        ASSERT_TRUE(ini.Open(FALSE));
        ini.WriteString("K", "2");
        EXPECT_NO_THROW(ini.Save());
    }
    char value[8] = {};
    GetPrivateProfileStringA("S", "K", "", value, sizeof value, path.c_str());
    EXPECT_STREQ("2", value);
}

// A count read from the file is only as good as the file: the list ends with the keys the section
// holds, at once, scrambled or not.
TEST(CIniFileTest, AStringListCountFromTheFileIsBoundByTheSection)
{
    TempFolder folder;
    for (int32_t scramble : {0, 1})
    {
        std::string path = folder.Write("huge.ini", "");
        CIniFile writer(path.c_str(), "Names", scramble);
        ASSERT_TRUE(writer.WriteString("Items", "2147483647"));
        ASSERT_TRUE(writer.WriteString("3", "c"));
        ASSERT_TRUE(writer.WriteString("1", "a"));
        ASSERT_TRUE(writer.WriteString("01", "not a number of the list"));
        ASSERT_TRUE(writer.WriteString("2147483647", "last"));

        CIniFile ini(path.c_str(), "Other", scramble);
        CStringArray names;
        DWORD started = GetTickCount();
        ASSERT_EQ(3, ini.GetStringList("Names", "Items", names)) << scramble;
        EXPECT_LT(GetTickCount() - started, 2000u) << scramble;
        EXPECT_STREQ("a", names[0]) << scramble;
        EXPECT_STREQ("c", names[1]) << scramble;
        EXPECT_STREQ("last", names[2]) << scramble;
    }
}

TEST(CIniFileTest, IntegerAndStringLists)
{
    TempFolder folder;
    std::string path = folder.Write("lists.ini", "[L]\r\nThree=0,60,80\r\nZero=0\r\nNone=-1\r\nGaps=1,,2,\r\n"
                                                 "[Names]\r\nItems=4\r\n1=a\r\n2=\r\n3=c\r\n4=d\r\n5=e\r\n");
    struct Case
    {
        const char* key;
        bool index;
        std::vector<DWORD> expected;
    } cases[] = {
        {"Three", false, {0, 60, 80}}, {"Zero", false, {}},     {"Missing", false, {}}, {"None", true, {}},
        {"Zero", true, {0}},           {"Gaps", false, {1, 2}},
    };
    CIniFile ini(path.c_str(), "L", 0);
    for (const Case& c : cases)
    {
        CDWordArray values;
        c.index ? ini.GetIndexList(c.key, &values) : ini.GetIntList(c.key, &values);
        std::vector<DWORD> got(values.GetData(), values.GetData() + values.GetSize());
        EXPECT_EQ(c.expected, got) << c.key << (c.index ? " as index list" : "");
    }

    CDWordArray written;
    written.Add(5);
    written.Add(DWORD(-3));
    ini.WriteIntList("Out", &written);
    EXPECT_STREQ("5,-3", ini.GetString("Out"));

    CStringArray names;
    names.Add("before");
    EXPECT_EQ(4, ini.GetStringList("Names", "Items", names));
    EXPECT_STREQ("c", names[2]);
    CStringArray none;
    EXPECT_EQ(0, ini.GetStringList("Names", "NoCount", none));

    ini.SetWholeFileMode(TRUE);
    ASSERT_TRUE(ini.Open(FALSE));
    CDWordArray whileOpen;
    ini.GetIntList("Three", &whileOpen);
    EXPECT_EQ(0, whileOpen.GetSize()) << "lists are key by key only";
    EXPECT_EQ(0, ini.GetStringList("Names", "Items", names));
}
