// The sound library's file side without a window: the WAVE header at its fixed offsets and the rules
// on it, the names, the clipboard text, and the library folder's files kept safe until OK or Cancel.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Sounds/CWaveFileInfo.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "Sounds/SoundClipboardText.h"
#include "Sounds/SoundFileRules.h"
#include "Sounds/SoundLibraryFiles.h"
#include "SoundWaveFiles.h"
#include "TempFolder.h"

namespace
{
// Each call writes the bytes to the same probe.wav and reads it back through CWaveFileInfo, so the
// rule is tested on a real file and not on a buffer. The header object is a temporary that lives
// until CheckHeader has returned its verdict.
SoundFileRules::WaveProblem CheckBytes(const TempFolder& folder, const std::string& bytes)
{
    return SoundFileRules::CheckHeader(CWaveFileInfo(folder.Write("probe.wav", bytes).c_str()));
}

bool Exists(const std::string& path)
{
    // GetFileAttributesA also succeeds for a folder, so a true result says that something has this
    // path, not that it is a file.
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

TEST(WaveFileInfo, ReadsEveryValueAtItsOffset)
{
    TempFolder folder;
    WaveHeaderValues values;
    // The RIFF size field leaves out the 8 bytes of the tag and of the field itself. GetFileSize
    // adds them back, so 299992 in the header is read as 300000.
    values.riffSize = 300000 - 8;
    values.channels = 2;
    values.sampleRate = 22050;
    const CWaveFileInfo header(folder.Write("stereo.wav", WaveBytes(values)).c_str());
    EXPECT_STREQ("WAVE", header.GetFormatTag());
    EXPECT_EQ(300000u, header.GetFileSize());
    EXPECT_EQ(16u, header.GetFormatChunkSize());
    EXPECT_EQ(1, header.GetAudioFormat());
    EXPECT_EQ(2, header.GetChannels());
    EXPECT_EQ(22050u, header.GetSampleRate());
    // 22050 samples a second * 2 channels * 2 bytes a sample = 88200.
    EXPECT_EQ(88200u, header.GetByteRate());
    // One sample for both channels: 2 * 16 / 8 = 4 bytes.
    EXPECT_EQ(4, header.GetBlockAlign());
    EXPECT_EQ(16, header.GetBitsPerSample());
    // The data begins after 44 header bytes: 12 for the RIFF part, 24 for the format chunk and 8
    // for the head of the data chunk. 300000 - 44 = 299956.
    EXPECT_EQ(300000u - 44, header.GetDataSize());
    // The text is compared as a whole, so the space before each label and the line end after the
    // last value belong to what is expected.
    EXPECT_STREQ(
        " Format: 1\n Channels: 2\n SampleRate: 22050\n ByteRate: 88200\n BlockAlign: 4\n BitsPerSample: 16\n"
        " DataSize: 299956\n",
        header.GetInformation());
}

TEST(WaveFileInfo, AFileThatCannotBeReadLeavesTheValuesAtZero)
{
    // The constructor returns no result, so a caller can tell an unread file by the empty tag and
    // the zero values.
    const CWaveFileInfo missing("C:\\no such folder\\none.wav");
    EXPECT_STREQ("", missing.GetFormatTag());
    EXPECT_EQ(0u, missing.GetFileSize());
    EXPECT_EQ(0, missing.GetBitsPerSample());
}

TEST(SoundFileRules, TheHeaderChecksRefuseWhatThePanelCannotPlay)
{
    TempFolder folder;
    // The values stand in the order RIFF size, form type, audio format, channels, sample rate,
    // bits. The limits are tried from both sides: 524280 + 8 = 524288 bytes pass and 524281 + 8 =
    // 524289 do not; 44999 / 1000 gives 44 and passes, 45000 / 1000 gives 45 and does not.
    // 0xFFFFFFFF + 8 would wrap to 7 in 32 bits and look small, so the size test has to hold
    // without that sum wrapping.
    const struct Case
    {
        const char* what;
        WaveHeaderValues values;
        // Number of bytes kept of the built file; SIZE_MAX cuts nothing. The large sizes are
        // written as 64 bytes because the verdict rests on the size the header declares, not on
        // the length on disk.
        size_t length;
        // The order of the checks shows where two rules are broken: a file both too large and
        // 8-bit is reported as too large. A cut at 10 bytes leaves half of the form type at offset
        // 8, and a cut at 30 ends before the bits per sample at offset 34.
        SoundFileRules::WaveProblem expected;
    } cases[] = {
        {"44.1 kHz mono 16-bit",
         {300000 - 8, "WAVE", 1, 1, 44100, 16},
         SIZE_MAX,
         SoundFileRules::WaveAccepted},
        {"stereo", {1000, "WAVE", 1, 2, 22050, 16}, SIZE_MAX, SoundFileRules::WaveAccepted},
        {"form type in small letters",
         {1000, "wave", 1, 1, 8000, 16},
         SIZE_MAX,
         SoundFileRules::WaveAccepted},
        {"8000 Hz", {1000, "WAVE", 1, 1, 8000, 16}, SIZE_MAX, SoundFileRules::WaveAccepted},
        {"44999 Hz is 44 whole kHz", {1000, "WAVE", 1, 1, 44999, 16}, SIZE_MAX, SoundFileRules::WaveAccepted},
        {"7999 Hz", {1000, "WAVE", 1, 1, 7999, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"48000 Hz", {1000, "WAVE", 1, 1, 48000, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"45000 Hz", {1000, "WAVE", 1, 1, 45000, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"8-bit", {1000, "WAVE", 1, 1, 22050, 8}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"not PCM", {1000, "WAVE", 3, 1, 22050, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"three channels", {1000, "WAVE", 1, 3, 22050, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"no channel", {1000, "WAVE", 1, 0, 22050, 16}, SIZE_MAX, SoundFileRules::WaveBadFormat},
        {"declared 524288 bytes", {524280, "WAVE", 1, 1, 22050, 16}, 64, SoundFileRules::WaveAccepted},
        {"declared 524289 bytes", {524281, "WAVE", 1, 1, 22050, 16}, 64, SoundFileRules::WaveTooLarge},
        {"a size that would wrap", {0xFFFFFFFFu, "WAVE", 1, 1, 22050, 16}, 64, SoundFileRules::WaveTooLarge},
        {"too large and 8-bit: the size first",
         {600000, "WAVE", 1, 1, 22050, 8},
         64,
         SoundFileRules::WaveTooLarge},
        {"another form", {1000, "AVI ", 1, 1, 22050, 16}, SIZE_MAX, SoundFileRules::WaveNotWave},
        {"cut within the form type", {1000, "WAVE", 1, 1, 22050, 16}, 10, SoundFileRules::WaveNotWave},
        {"cut within the format chunk", {1000, "WAVE", 1, 1, 22050, 16}, 30, SoundFileRules::WaveBadFormat},
        {"empty file", {1000, "WAVE", 1, 1, 22050, 16}, 0, SoundFileRules::WaveNotWave},
    };
    // The label is printed with a failure, since the line number is the same for all rows.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CheckBytes(folder, WaveBytes(c.values, c.length))) << c.what;
}

TEST(SoundFileRules, ALongNameIsShortenedTo116BytesAndTheWaveExtension)
{
    const CString name = CString(std::string(121, 'n').c_str()) + "x.wav"; // 127 bytes
    ASSERT_TRUE(SoundFileRules::IsNameTooLong(name));
    const CString shortened = SoundFileRules::ShortenedName(name);
    // 116 bytes of the name and 4 of ".wav" make 120, a length the last check here accepts, so a
    // shortened name does not need shortening again.
    EXPECT_EQ(120, shortened.GetLength());
    EXPECT_STREQ((std::string(116, 'n') + ".wav").c_str(), shortened);
    // The limit counts the whole name: 120 bytes pass even when none of them is an extension.
    EXPECT_FALSE(SoundFileRules::IsNameTooLong(CString(std::string(120, 'a').c_str())));
}

TEST(SoundFileRules, OnlyAPlainNameStaysInTheLibraryFolder)
{
    // A name is appended to the library folder's path, so a separator, a drive colon or ".." could
    // lead out of the folder. The rule is stricter than that needs: "bell..wav" would stay inside,
    // yet two dots in a row are refused wherever they stand. An empty name would give the folder
    // itself.
    const struct
    {
        const char* name;
        bool plain;
    } cases[] = {
        {"bell.wav", true},       {"a b.wav", true},       {"", false},           {"..\\evil.wav", false},
        {"sub\\bell.wav", false}, {"sub/bell.wav", false}, {"C:bell.wav", false}, {"bell..wav", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.plain, SoundFileRules::IsPlainName(c.name)) << c.name;
}

TEST(SoundClipboardText, ASoundIsWrittenAsItsFields)
{
    // The fields follow the SoundManager mark as name, size, m_NoData, address present, address
    // text and mode. The last two flags are inverted: m_WithoutAddress 0 is written as 1, and
    // m_AddressMode 1 as 0.
    SoundEntry bell;
    bell.m_FileName = "bell.wav";
    bell.m_FileSize = 12044;
    bell.m_NoData = 1;
    bell.m_Text = "D100";
    bell.m_AddressMode = 1;
    EXPECT_STREQ("SoundManager,bell.wav,12044,1,1,D100,0", SoundClipboardText::Format(bell));
    bell.m_AddressMode = 0;
    EXPECT_STREQ("SoundManager,bell.wav,12044,1,1,D100,1", SoundClipboardText::Format(bell));
    // m_Text still holds D100 here, but a sound without an address writes both address fields
    // empty. The commas stay, so the number of fields does not change.
    bell.m_WithoutAddress = 1;
    EXPECT_STREQ("SoundManager,bell.wav,12044,1,0,,", SoundClipboardText::Format(bell));
}

TEST(SoundClipboardText, AWrittenSoundReadsBackAndOtherTextIsNoSound)
{
    // Parse has to undo both inversions of Format: 1 in the fifth field gives m_WithoutAddress 0,
    // and 1 in the last gives m_AddressMode 0.
    SoundEntry pasted;
    ASSERT_TRUE(SoundClipboardText::Parse("SoundManager,bell.wav,12044,0,1,D100,1", pasted));
    EXPECT_STREQ("bell.wav", pasted.m_FileName);
    EXPECT_EQ(12044, pasted.m_FileSize);
    EXPECT_EQ(0, pasted.m_NoData);
    EXPECT_EQ(0, pasted.m_WithoutAddress);
    EXPECT_STREQ("D100", pasted.m_Text);
    EXPECT_EQ(0, pasted.m_AddressMode);

    // The old text is set beforehand to show that Parse clears it when the address field is empty
    // and does not leave what the entry held.
    SoundEntry silent;
    silent.m_Text = "old";
    ASSERT_TRUE(SoundClipboardText::Parse("SoundManager,bell.wav,12044,1,0,,", silent));
    EXPECT_EQ(1, silent.m_WithoutAddress);
    EXPECT_EQ(1, silent.m_NoData);
    EXPECT_STREQ("", silent.m_Text);
    EXPECT_EQ(1, silent.m_AddressMode);

    // Fields missing at the end do not make the text invalid. They count as empty: the size
    // becomes 0, and an address flag that is not set gives m_WithoutAddress 1.
    SoundEntry cut;
    ASSERT_TRUE(SoundClipboardText::Parse("SoundManager,bell.wav", cut));
    EXPECT_EQ(0, cut.m_FileSize);
    EXPECT_EQ(1, cut.m_WithoutAddress);

    // Without the leading mark the text is some other program's. Parse then returns false and
    // leaves the entry as it was, so a caller may pass one it still needs.
    SoundEntry untouched;
    EXPECT_FALSE(SoundClipboardText::Parse("bell.wav,12044,0,1,D100,1", untouched));
    EXPECT_STREQ("", untouched.m_FileName);
}

// The library is a subfolder of the temporary folder and the file to import lies beside it, so
// neither the sweep of Commit nor a count of the library's files touches the source.
class SoundLibraryFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Path() already ends with a separator. The library path ends with one too, because the
        // helpers append bare file names to it.
        m_library = m_folder.Path() + "Slib\\";
        ::CreateDirectoryA(m_library.c_str(), nullptr);
        m_source = m_folder.Write("new.wav", "new content");
    }
    std::string Library(const std::string& name) const { return TempFolder::Read(m_library + name); }
    void Put(const std::string& name, const std::string& bytes) const
    {
        // Binary mode writes the bytes unchanged, and "wb" empties a file that is already there.
        FILE* file = fopen((m_library + name).c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }

    TempFolder m_folder;
    std::string m_library;
    std::string m_source;
};

TEST_F(SoundLibraryFilesTest, CancelBringsBackTheFileAnImportReplaced)
{
    Put("bell.wav", "old content");
    SoundLibraryFiles files(m_library.c_str());
    ASSERT_TRUE(files.Import(m_source.c_str(), "bell.wav"));
    // No horn.wav existed before, so undoing this import means deleting the file, while undoing
    // the one before means putting the old content back.
    ASSERT_TRUE(files.Import(m_source.c_str(), "horn.wav"));
    // Import writes to the library at once. What waits for Commit or Revert is the fate of the
    // file it replaced.
    EXPECT_EQ("new content", Library("bell.wav"));
    files.Revert();
    EXPECT_EQ("old content", Library("bell.wav"));
    EXPECT_FALSE(Exists(m_library + "horn.wav"));
}

TEST_F(SoundLibraryFilesTest, OkKeepsTheImportsAndSweepsTheFilesNoSoundNames)
{
    Put("bell.wav", "old content");
    Put("Orphan.wav", "orphan");
    Put("Kept.WAV", "kept");
    SoundLibraryFiles files(m_library.c_str());
    ASSERT_TRUE(files.Import(m_source.c_str(), "bell.wav"));
    // The list holds the names still in use. Files of the library outside it are deleted, and
    // names are matched without regard to case: kept.wav protects Kept.WAV.
    files.Commit({"bell.wav", "kept.wav"});
    EXPECT_EQ("new content", Library("bell.wav"));
    EXPECT_EQ("kept", Library("Kept.WAV")) << "letter case aside, as the file system finds it";
    EXPECT_FALSE(Exists(m_library + "Orphan.wav"));
    // bell.wav and Kept.WAV remain. A third file would be the old bell.wav that Import had set
    // aside for Revert.
    EXPECT_EQ(2,
              [this]
              {
                  int count = 0;
                  // The pattern also finds "." and "..", so folders are left out of the count by
                  // their attribute.
                  WIN32_FIND_DATAA found;
                  HANDLE search = ::FindFirstFileA((m_library + "*").c_str(), &found);
                  do
                      count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
                  while (::FindNextFileA(search, &found));
                  ::FindClose(search);
                  return count;
              }())
        << "nothing kept aside stays behind";
}

TEST_F(SoundLibraryFilesTest, ANewNameWaitsForOk)
{
    Put("bell.wav", "bell");
    SoundLibraryFiles files(m_library.c_str());
    // Rename only notes the new name. Until Commit the file keeps its old name on disk, and PathOf
    // translates the new name to the path where the content really is.
    files.Rename("bell.wav", "chime.WAV");
    EXPECT_EQ("bell", Library("bell.wav"));
    EXPECT_EQ(m_library + "bell.wav", std::string(files.PathOf("chime.WAV")));
    EXPECT_TRUE(files.Exists("chime.WAV"));
    // The list holds the new name alone, so Commit has to rename before it sweeps. In the other
    // order bell.wav would be deleted as a file no sound names.
    files.Commit({"chime.WAV"});
    EXPECT_EQ("bell", Library("chime.WAV"));
    EXPECT_FALSE(Exists(m_library + "bell.wav"));
}

TEST_F(SoundLibraryFilesTest, CancelKeepsTheOldNames)
{
    Put("bell.wav", "bell");
    SoundLibraryFiles files(m_library.c_str());
    files.Rename("bell.wav", "chime.WAV");
    // On disk bell.wav is still the file meant by chime.WAV. Import therefore has to set the old
    // content aside before it writes, and PathOf must follow it there, or chime.WAV would yield
    // the new content.
    ASSERT_TRUE(files.Import(m_source.c_str(), "bell.wav")) << "a new file under the name the old one leaves";
    EXPECT_EQ("bell", TempFolder::Read(std::string(files.PathOf("chime.WAV"))));
    files.Revert();
    EXPECT_EQ("bell", Library("bell.wav"));
    EXPECT_FALSE(Exists(m_library + "chime.WAV"));
}

TEST_F(SoundLibraryFilesTest, TwoFilesMaySwapTheirNames)
{
    Put("a.wav", "first");
    Put("b.wav", "second");
    SoundLibraryFiles files(m_library.c_str());
    // The swap goes through the free name c.wav: a becomes c, b becomes a, c becomes b. At Commit
    // each target name is still taken by the other file, so renaming them directly one after the
    // other would fail or lose one.
    files.Rename("a.wav", "c.wav");
    files.Rename("b.wav", "a.wav");
    files.Rename("c.wav", "b.wav");
    files.Commit({"a.wav", "b.wav"});
    EXPECT_EQ("first", Library("b.wav"));
    EXPECT_EQ("second", Library("a.wav"));
}

TEST_F(SoundLibraryFilesTest, AnImportThatCannotReadItsFileChangesNothing)
{
    Put("bell.wav", "old content");
    SoundLibraryFiles files(m_library.c_str());
    // The failed import must leave bell.wav in place and note nothing, or a later Commit or Revert
    // would act on an import that did not happen.
    EXPECT_FALSE(files.Import((m_folder.Path() + "missing.wav").c_str(), "bell.wav"));
    EXPECT_EQ("old content", Library("bell.wav"));
    EXPECT_TRUE(files.ImportedNames().empty());
}

TEST_F(SoundLibraryFilesTest, ExportCopiesTheFileUnderItsCurrentName)
{
    Put("bell.wav", "bell");
    SoundLibraryFiles files(m_library.c_str());
    // There is no Commit before the export: the bytes come from bell.wav, still under its old name
    // on disk, and the copy is called chime.wav.
    files.Rename("bell.wav", "chime.wav");
    TempFolder target;
    ASSERT_TRUE(files.Export("chime.wav", target.Path().c_str()));
    EXPECT_EQ("bell", TempFolder::Read(target.File("chime.wav")));
}

TEST(SoundLibraryFiles, WithoutAProjectFolderNothingIsTakenOrSwept)
{
    TempFolder folder;
    const std::string source = folder.Write("bell.wav", "bell");
    // Braces are needed here: with round brackets the line would declare a function. An empty
    // folder would turn names into paths relative to the current directory, so Import must refuse
    // and Commit must sweep nothing, even with an empty list of names to keep.
    SoundLibraryFiles files{CString()};
    EXPECT_FALSE(files.Import(source.c_str(), "bell.wav"));
    files.Commit({});
    EXPECT_EQ("bell", TempFolder::Read(source));
}
