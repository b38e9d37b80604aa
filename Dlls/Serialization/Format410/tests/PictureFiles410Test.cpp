// The picture files of a format-4.10 project through the installed serializer: "Picture.dat" by its
// sections and keys, both transfer files byte for byte from their layout tables with their packed
// copies, the pictures a build refuses (number outside 16 bits, a number twice, names that leave the
// picture folder, missing data) keeping the old files and packing nothing, and the import of a folder's
// transfer file with its rows turned bottom row first, refusing a damaged file whole; seeded mutants of
// the transfer file, the card transfer file and their packed copies read whole or change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CString.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ExpectedBytes.h"
#include "FigureLibraryDouble.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "PictureFiles410Fixture.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "ObjectsFileBytes.h"
#include "PictureFileSlots.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "FormatProfile.h"

namespace
{
class PictureFiles410Test : public PictureFiles410Fixture
{
};

TEST_F(PictureFiles410Test, SaveWritesBothTransferFilesByNumberWithTheirPackedCopies)
{
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), GoldenTransfer());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), GoldenCardTransfer());
    EXPECT_EQ(Expanded(ProjectFile("ptz")), GoldenTransfer());
    EXPECT_EQ(Expanded(ProjectFile("pcz")), GoldenCardTransfer());
    EXPECT_EQ(m_boxes.Count(), 0u) << ShownTexts();

    // Without the card setting the card files of the earlier save go.
    m_cardFlag = 0;
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), GoldenTransfer());
    EXPECT_FALSE(Exists(ProjectFile("pcf")));
    EXPECT_FALSE(Exists(ProjectFile("pcz")));
}

TEST_F(PictureFiles410Test, AnEmptyLibraryListGivesTheBareHead)
{
    m_pictures.clear();
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), ExpectedBytes().U32(12).U32(0x12345678).U16(9).U16(0).Bytes());
}

TEST_F(PictureFiles410Test, PictureDatHasNoKeyColourKeyAndReadsBack)
{
    m_pictures[0].flags = kPacked;
    ASSERT_EQ(Save(), 1);
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    const SectionKeys expected = {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Plant"}}},
        {"LIB1", {{"PCNT", "2"}, {"LNM", "Plant"}}},
        {"LIB2", {{"PCNT", "1"}, {"LNM", ""}}},
        {"PIC1-1", {{"PID", "30"}, {"PNAME", "Tank"}, {"PFILETYPE", "0"}, {"OC", "0"}, {"COMPRESS", "1"}}},
        {"PIC1-2",
         {{"PID", "20"}, {"PNAME", "Card"}, {"PFILETYPE", "0"}, {"OC", "0"}, {"COMPRESS", "0"}, {"STOREINCF", "1"}}},
        {"PIC2-1", {{"PID", "10"}, {"PNAME", "Logo"}, {"PFILETYPE", "0"}, {"OC", "0"}, {"COMPRESS", "1"}}},
    };
    EXPECT_EQ(keys, expected);

    CPictureLibraryList read;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read)), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    EXPECT_EQ(CString(read.m_LastLibraryName), "Plant");
    const CPictureEntry& card = *static_cast<CPictureEntry*>(read.GetLibrary(0)->m_Pictures.GetAt(1));
    EXPECT_EQ(card.m_PictureNumber, 20);
    EXPECT_EQ(card.m_Flags, kCard);
}

// While a library screen is open its project's "Picture.dat" is read, whatever the open project is.
TEST_F(PictureFiles410Test, ALoadInsideALibraryScreenReadsTheLibraryProjectsFile)
{
    ASSERT_EQ(Save(), 1);
    TempFolder library;
    library.Write("Picture.dat", TempFolder::Read(m_project.File("Picture.dat")));
    m_pictures.clear();
    ASSERT_EQ(Save(), 1);

    ProjectSettings libraryProject;
    libraryProject.m_ProjectFolder = library.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&libraryProject)),
              1);
    CPictureLibraryList inside;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&inside)), 1);
    EXPECT_EQ(inside.m_Libraries.GetSize(), 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1);
    CPictureLibraryList outside;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&outside)), 1);
    EXPECT_EQ(outside.m_Libraries.GetSize(), 0);
}

// Each refusal leaves the old files and packs nothing, so no stale file passes for a new one.
TEST_F(PictureFiles410Test, ABuildThatCannotStoreAPictureKeepsTheOldFilesAndPacksNothing)
{
    struct Case
    {
        const char* what;
        PictureRow changed;
        bool giveData;
        const char* message;
    };
    const Case cases[] = {
        {"number above 16 bits", {70000, "Big", "", 1, 1, 0, "abcd"}, true, "message 25270"},
        {"negative number", {-1, "Neg", "", 1, 1, 0, "abcd"}, true, "message 25270"},
        {"number twice", {10, "Again", "", 1, 1, 0, "abcd"}, true, "message 25271"},
        {"name leaving the folder", {40, "..\\Win", "", 1, 1, 0, "abcd"}, true, "message 25272"},
        {"name with a slash", {40, "a/b", "", 1, 1, 0, "abcd"}, true, "message 25272"},
        {"name with a drive", {40, "c:x", "", 1, 1, 0, "abcd"}, true, "message 25272"},
        {"library with a backslash", {40, "Pump", "A\\B", 1, 1, 0, "abcd"}, true, "message 25272"},
        {"no data given", {40, "Pump", "", 1, 1, 0, "abcd"}, false, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::string old = m_project.Write("Line.ptf", "old");
        ::DeleteFileA(ProjectFile("ptz").c_str());
        m_pictures = GoldenPictures();
        m_pictures.push_back(test.changed);
        m_giveData = test.giveData;
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(Save(), 0);
        EXPECT_EQ(TempFolder::Read(old), "old");
        EXPECT_FALSE(Exists(ProjectFile("ptz")));
        if (*test.message != '\0')
        {
            ASSERT_EQ(m_boxes.Count(), boxesBefore + 1);
            EXPECT_EQ(m_boxes.Boxes().back().text, test.message);
        }
    }
}

class TightVolume : public IFreeSpaceQuery
{
public:
    uint64_t FreeBytesAt(const CString&) const override { return 10; }
};

TEST_F(PictureFiles410Test, AVolumeWithoutRoomForTheTransferFilesShowsTheFullDiskTextAndKeepsTheOldFiles)
{
    const std::string old = m_project.Write("Line.ptf", "old");
    const std::string oldCard = m_project.Write("Line.pcf", "old card");
    const TightVolume tight;
    ser410::CPictureTransferFiles files;
    files.SetFreeSpaceQuery(tight);
    EXPECT_EQ(files.BuildTransferFiles(), 0);
    EXPECT_EQ(ShownTexts(), "message 264;");
    EXPECT_EQ(TempFolder::Read(old), "old");
    EXPECT_EQ(TempFolder::Read(oldCard), "old card");
    EXPECT_FALSE(Exists(m_project.File("LIB"))) << "nothing is written";
}

// A vector picture: its figure block from the screen-object library stands in the transfer file in
// place of a bitmap's header and data, and an import hands it to the current-format serializer, which
// writes it as an objects file in the picture folder.
class PictureVector410Test : public PictureFiles410Test
{
protected:
    PictureVector410Test()
    {
        m_vectorLine = m_figures.Add(Line(10, 20, 30, 20));
        m_pictures = {{4, "Arrow", "Shapes", 21, 1, 0, "", 12}};
        m_cardFlag = 0;
    }
    // The line at the block's corner, as the objects file's layout keeps it.
    static std::string FigureBlock(int left, int top)
    {
        return Block(LineRecord(left, top, 21, 1, 0, 0, 20, 0), 1, 21, 1);
    }
    static std::string VectorTransfer()
    {
        const std::string block = FigureBlock(10, 20);
        const std::string name = ExpectedBytes().PaddedText("Shapes\\Arrow").Bytes();
        return ExpectedBytes()
            .U32(20).U32(0x12345678).U16(9).U16(0)
            .U16(4).U8(0).U8(0).U32(0)
            .U32(static_cast<uint32_t>(name.size() + block.size() + 8)).U32(static_cast<uint32_t>(block.size()))
            .Raw(block).Raw(name)
            .Bytes();
    }

    FigureLibraryDouble m_figures{m_process};
};

TEST_F(PictureVector410Test, AVectorPictureStandsInTheTransferFileAsItsFigureBlock)
{
    ASSERT_EQ(Save(), 1) << ShownTexts();
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), VectorTransfer());
    EXPECT_EQ(Expanded(ProjectFile("ptz")), VectorTransfer());
    EXPECT_FALSE(Exists(m_project.File("LIB\\nmftempdata.tmp")));
}

TEST_F(PictureVector410Test, AnImportedVectorPictureIsWrittenByTheCurrentSerializerAsAnObjectsFile)
{
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    TempFolder source;
    source.Write("PROJECT.ptf", VectorTransfer());
    CString folder = source.Path().c_str();
    CPictureLibraryList list;
    const LRESULT imported = SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                                        reinterpret_cast<LPARAM>(&list));
    AfxFreeLibrary(current);
    ASSERT_EQ(imported, 1) << ShownTexts();
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    EXPECT_EQ(CString(list.GetLibrary(0)->m_LibraryName), "Shapes");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 1);
    const auto& arrow = *static_cast<const CPictureEntry*>(list.GetLibrary(0)->m_Pictures.GetAt(0));
    EXPECT_EQ(arrow.m_PictureNumber, 4);
    EXPECT_EQ(CString(arrow.m_PictureName), "Arrow");
    EXPECT_EQ(arrow.m_FileType, 12);
    ASSERT_NE(arrow.m_ObjectRecord, nullptr);
    EXPECT_EQ(arrow.m_ObjectRecord->m_Objects.GetItemCount(), 1);
    const std::string path = source.File("LIB\\Arrow.NMF");
    EXPECT_EQ(TempFolder::Read(path), StandAlone(FigureBlock(0, 0), path));
}

class PictureImport410Test : public PictureFiles410Test
{
protected:
    static std::string ImportFile() { return golden410::PictureImportTransfer(); }
    LRESULT Import(const std::string& bytes, CPictureLibraryList& list)
    {
        m_source.Write("PROJECT.ptf", bytes);
        CString folder = m_source.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                          reinterpret_cast<LPARAM>(&list));
    }
    static const CPictureEntry& Picture(const CPictureLibraryList& list, int library, int index)
    {
        return *static_cast<CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(index));
    }

    TempFolder m_source;
};

// The import's bitmaps go to the real picture manager, "Seva\\SevaPictureManager.dll", which takes the
// slot from the double while it is loaded and writes each picture's rows under its ".SBP" path.
class PictureRowsImport410Test : public PictureImport410Test
{
protected:
    PictureRowsImport410Test() : m_standIn(AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str()))
    {
        EXPECT_NE(m_standIn, nullptr);
    }
    ~PictureRowsImport410Test() override
    {
        if (m_standIn != nullptr)
            AfxFreeLibrary(m_standIn);
    }
    std::string Stored(const char* name) const { return TempFolder::Read(m_source.File(std::string("LIB\\") + name)); }

    HINSTANCE m_standIn;
};

TEST_F(PictureRowsImport410Test, ImportHandsTheRowsBottomRowFirstAndFillsTheLibraries)
{
    CPictureLibraryList list;
    ASSERT_EQ(Import(ImportFile(), list), 1) << ShownTexts();
    // The default library holds the picture named without one, and is listed for it.
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_EQ(CString(list.GetLibrary(0)->m_LibraryName), "Pic_Lib");
    EXPECT_EQ(CString(list.GetLibrary(1)->m_LibraryName), "Plant");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 1);
    ASSERT_EQ(list.GetLibrary(1)->m_Pictures.GetSize(), 1); // the card picture's data is not here
    const CPictureEntry& logo = Picture(list, 0, 0);
    EXPECT_EQ(logo.m_PictureNumber, 10);
    EXPECT_EQ(CString(logo.m_PictureName), "Logo");
    EXPECT_EQ(logo.m_Flags, kPacked);
    const CPictureEntry& tank = Picture(list, 1, 0);
    EXPECT_EQ(tank.m_PictureNumber, 30);
    EXPECT_EQ(tank.m_Width, 3);
    EXPECT_EQ(tank.m_Height, 2);
    EXPECT_EQ(tank.m_DataSize, 8);
    EXPECT_EQ(CString(tank.m_LibraryName), "Plant");

    EXPECT_EQ(Stored("Logo.SBP"), std::string("xy\0\0", 4));
    EXPECT_EQ(Stored("Tank.SBP"), std::string("EFG\0ABC\0", 8));
    EXPECT_FALSE(Exists(m_source.File("TempCompressed.sbp")));
    EXPECT_FALSE(Exists(m_source.File("TempDeCompressed.sbp")));
}

TEST_F(PictureRowsImport410Test, ADamagedTransferFileAddsAndStoresNothing)
{
    const std::string good = ImportFile();
    auto patched = [&good](size_t offset, const std::string& bytes)
    {
        std::string damaged = good;
        damaged.replace(offset, bytes.size(), bytes);
        return damaged;
    };
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"index past the end", patched(0, ExpectedBytes().U32(8 * 1000 + 12).Bytes())},
        {"index not whole entries", patched(0, ExpectedBytes().U32(37).Bytes())},
        {"data start inside the head", patched(0, ExpectedBytes().U32(4).Bytes())},
        // the last record starts at 96: its length, header, data and name follow at 100, 104, 116, 124
        {"record length past the end", patched(100, ExpectedBytes().U32(100000).Bytes())},
        {"rows beyond the data", patched(104, Header(8, 3, 3, 0))},
        {"data size beyond the record", patched(104, Header(12, 1, 1, 0))},
        {"number twice", patched(28, ExpectedBytes().U16(10).Bytes())},
        {"name leaving the folder", patched(124, "Plant\\..\\k")},
        {"name with a colon", patched(124, "Plant\\C:nk")},
        {"cut inside a name", good.substr(0, good.size() - 6)},
        // the packed record's header at 44
        {"packed rows beyond their expansion", patched(44, Header(8, 2, 3, 1))},
        {"cut inside a packed group", patched(44, Header(7, 2, 1, 1))},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        CPictureLibraryList list;
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(Import(test.bytes, list), 0);
        EXPECT_EQ(list.m_Libraries.GetSize(), 0);
        EXPECT_FALSE(Exists(m_source.File("LIB\\Logo.SBP")));
        EXPECT_FALSE(Exists(m_source.File("LIB\\Tank.SBP")));
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1);
        EXPECT_EQ(m_boxes.Boxes().back().text, "message 25273");
    }
}

TEST_F(PictureRowsImport410Test, APictureItsOwnerDoesNotStoreEndsTheImportKeepingThoseBefore)
{
    m_source.Write("LIB", "a file where the library folder goes");
    CPictureLibraryList list;
    EXPECT_EQ(Import(ImportFile(), list), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes().back().text, "message 264");
    EXPECT_EQ(list.m_Libraries.GetSize(), 1); // the default library, listed but holding none
}

// The cross-reference rebuild's picture step over the project folder's packed transfer files: the card
// transfer file is read where the settings of the project beside the packed file keep one, and
// "Picture.dat" lists the pictures with the uses the pass collected.
class PictureRebuild410Test : public PictureRowsImport410Test
{
protected:
    void Pack(const char* name, const std::string& bytes)
    {
        const std::string plain = m_project.Write("plain.bin", bytes);
        ASSERT_EQ(CPictureLibraryCodec().CompressFile(plain.c_str(), ProjectFile(name).c_str()), 1);
        ::DeleteFileA(plain.c_str());
    }
    LRESULT Rebuild()
    {
        return ser410::RebuildPictureStep(ser410::kRask410Profile, m_project.Path().c_str(), "Line",
                                          m_collector);
    }
    CPictureLibraryList PictureDat() const
    {
        CPictureLibraryList list;
        EXPECT_EQ(ser410::CPictureTransferFiles().ReadPictureDat(m_project.Path().c_str(), list), 1);
        return list;
    }

    CCrossRefRegistry m_collector;
};

TEST_F(PictureRebuild410Test, ThePackedFilesAreReadWithTheCardFileAndListedWithTheCollectedUses)
{
    Pack("ptz", ImportFile());
    Pack("pcz", GoldenCardTransfer());
    NumberUseRef gauge;
    gauge.m_Number = 30;
    gauge.m_PartName = "Gauge";
    m_collector.AddPictureUse(3, 0, 2, gauge);
    ASSERT_EQ(Rebuild(), 1) << ShownTexts();
    EXPECT_EQ(m_settingsReadFrom, ProjectFile("ptz")) << "the settings of the project beside the packed file";
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\Card.SBP")), std::string("c\0\0\0", 4)) << "from the card file";
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\Tank.SBP")), std::string("EFG\0ABC\0", 8));

    const CPictureLibraryList listed = PictureDat();
    ASSERT_EQ(listed.m_Libraries.GetSize(), 2);
    ASSERT_EQ(listed.GetLibrary(1)->m_Pictures.GetSize(), 2);
    const CPictureEntry& card = Picture(listed, 1, 0);
    const CPictureEntry& tank = Picture(listed, 1, 1);
    EXPECT_EQ(card.m_PictureNumber, 20);
    EXPECT_EQ(card.m_References.GetSize(), 0);
    EXPECT_EQ(tank.m_PictureNumber, 30);
    ASSERT_EQ(tank.m_References.GetSize(), 1);
    EXPECT_EQ(CString(static_cast<IndexedTextRecord*>(tank.m_References[0])->m_Text), "Gauge");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(PictureRebuild410Test, AFolderWithoutPackedPicturesListsNoneWhileADamagedFileKeepsPictureDat)
{
    ASSERT_EQ(Rebuild(), 1) << "a project without pictures rebuilds";
    EXPECT_EQ(PictureDat().m_Libraries.GetSize(), 0);
    EXPECT_TRUE(m_settingsReadFrom.empty());

    const std::string old = m_project.Write("Picture.dat", "old");
    m_cardFlag = 0;
    Pack("ptz", ImportFile().substr(0, 50));
    EXPECT_EQ(Rebuild(), 0);
    EXPECT_EQ(TempFolder::Read(old), "old");
    EXPECT_EQ(ShownTexts(), "message 25273;");
}

TEST_F(PictureImport410Test, ExportWritesTheTransferFileAndItsPackedCopyUnderProject)
{
    m_pictures = {GoldenPictures()[0]};
    m_source.Write("PROJECT.pcz", "stale");
    CString folder = m_source.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_PICTURES, reinterpret_cast<WPARAM>(&folder), 0), 1);
    const std::string expected = ExpectedBytes()
                                     .U32(20).U32(0x12345678).U16(9).U16(0)
                                     .U16(30).U8(0).U8(0).U32(0)
                                     .U32(40).U32(20).Raw(Header(8, 3, 2, 0)).Raw("ABCDEFGH").PaddedText("Plant\\Tank")
                                     .Bytes();
    EXPECT_EQ(TempFolder::Read(m_source.File("PROJECT.ptf")), expected);
    EXPECT_EQ(Expanded(m_source.File("PROJECT.ptz")), expected);
    EXPECT_FALSE(Exists(m_source.File("PROJECT.pcz")));
}
// Damaged transfer files: seeded mutants (bytes changed, cut short, grown) of a folder's transfer file
// of a vector picture, a packed and a plain bitmap and a card placeholder go through 1094. A mutant is
// read whole, every picture its index lists but the card's in the list and handed to its owner, or
// refused: nothing listed, no picture stored, no figure made, and no file written or changed.
constexpr int kPictureMutants = 400;

struct StoredPicture
{
    uint16_t number;
    uint8_t card;
    std::string payload; // what the record's length counts: a header and its data, a figure block, a zero
    std::string name;
};

// A transfer file as its layout table gives it: the head, the index, then each record with the offset
// of the next one.
std::string TransferFile(uint16_t version, const std::vector<StoredPicture>& pictures)
{
    ExpectedBytes head, records;
    head.U32(static_cast<uint32_t>(12 + 8 * pictures.size())).U32(0x12345678).U16(version).U16(0);
    uint32_t offset = 0;
    for (const StoredPicture& picture : pictures)
    {
        const std::string name = ExpectedBytes().PaddedText(picture.name).Bytes();
        head.U16(picture.number).U8(picture.card).U8(0).U32(offset);
        offset += static_cast<uint32_t>(8 + picture.payload.size() + name.size());
        records.U32(offset).U32(static_cast<uint32_t>(picture.payload.size())).Raw(picture.payload).Raw(name);
    }
    return head.Bytes() + records.Bytes();
}

// The index entries of a transfer file's bytes, read with its card transfer file or without (the card
// placeholders then not counted); -1 without a whole index.
int ListedEntries(const std::string& bytes, bool withCard = false)
{
    uint32_t dataStart = 0;
    if (bytes.size() < 12)
        return -1;
    std::memcpy(&dataStart, bytes.data(), sizeof dataStart);
    if (dataStart < 12 || dataStart > bytes.size() || (dataStart - 12) % 8 != 0)
        return -1;
    int listed = 0;
    for (uint32_t entry = 12; entry < dataStart; entry += 8)
        listed += bytes[entry + 2] == 1 && !withCard ? 0 : 1;
    return listed;
}

int PictureCount(const CPictureLibraryList& list)
{
    int count = 0;
    for (int library = 0; library < list.m_Libraries.GetSize(); ++library)
        count += list.GetLibrary(library)->m_Pictures.GetSize();
    return count;
}


class PictureImportMutation410Test : public PictureVector410Test
{
protected:
    PictureImportMutation410Test()
    {
        // The picture manager stores every bitmap's rows it is handed.
        m_slots.AnswerPictureRequestsBy(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_STORE_PICTURE_ROWS)
                    return AnswerPictureRequest(message, wParam, lParam);
                ++m_stored;
                return 1;
            });
    }

    static std::string Golden()
    {
        const std::string packed("\xF8\xF9\x80\x41\x00\x00\x00\x80", 8);
        return TransferFile(9, {{4, 0, FigureBlock(10, 20), "Shapes\\Arrow"},
                                {10, 0, Header(8, 2, 1, 1) + packed, "Logo"},
                                {20, 1, ExpectedBytes().U32(0).Bytes(), "Plant\\Card"},
                                {30, 0, Header(8, 3, 2, 0) + "ABCDEFGH", "Plant\\Tank"}});
    }

    // The import's answer for the bytes as the folder's transfer file, its outcome checked.
    LRESULT ImportChecked(const std::string& bytes, const std::string& label)
    {
        m_source.Write("PROJECT.ptf", bytes);
        const int stored = m_stored;
        const size_t made = m_figures.CreatedReferences().size();
        const size_t boxes = m_boxes.Count();
        CPictureLibraryList list;
        CString folder = m_source.Path().c_str();
        const LRESULT answer = SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES,
                                          reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&list));
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        if (answer == 0)
        {
            EXPECT_EQ(list.m_Libraries.GetSize(), 0) << label;
            EXPECT_EQ(m_stored, stored) << label;
            EXPECT_EQ(m_figures.CreatedReferences().size(), made) << label << ": figures made, file refused";
            EXPECT_EQ(m_boxes.Count(), boxes + 1) << label;
        }
        else
        {
            int bitmaps = 0;
            size_t figures = 0;
            for (int library = 0; library < list.m_Libraries.GetSize(); ++library)
                for (int k = 0; k < list.GetLibrary(library)->m_Pictures.GetSize(); ++k)
                {
                    const auto& picture =
                        *static_cast<const CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(k));
                    if (picture.m_ObjectRecord == nullptr)
                        ++bitmaps;
                    else
                        figures += static_cast<size_t>(picture.m_ObjectRecord->m_Objects.GetItemCount());
                }
            EXPECT_EQ(PictureCount(list), ListedEntries(bytes)) << label;
            EXPECT_EQ(m_stored - stored, bitmaps) << label;
            EXPECT_EQ(m_figures.CreatedReferences().size() - made, figures) << label;
            EXPECT_EQ(m_boxes.Count(), boxes) << label << ": " << ShownTexts();
        }
        EXPECT_TRUE(TempFolder::FilesIn(m_source.File("LIB\\")).empty()) << label;
        EXPECT_EQ(TempFolder::FilesIn(m_source.Path()), std::vector<std::string>{"PROJECT.ptf"}) << label;
        EXPECT_EQ(TempFolder::Read(m_source.File("PROJECT.ptf")), bytes) << label;
        return answer;
    }

    int m_stored = 0;
    TempFolder m_source;
};

TEST_F(PictureImportMutation410Test, EveryMutantOfATransferFileIsReadWholeOrAddsStoresAndMakesNothing)
{
    const std::string golden = Golden();
    ASSERT_EQ(ImportChecked(golden, "golden"), 1);
    ASSERT_EQ(m_stored, 2);
    ASSERT_EQ(m_figures.CreatedReferences().size(), 1u);
    std::mt19937 random(1094);
    int refused = 0;
    for (int i = 0; i < kPictureMutants; ++i)
    {
        if (ImportChecked(Mutate(golden, random), "mutant " + std::to_string(i)) == 0)
            ++refused;
        if (HasFailure())
            return;
    }
    EXPECT_GT(refused, kPictureMutants / 3);
}

// The cross-reference rebuild's picture step over damaged packed files: the packed transfer file
// mutated, and with the card setting the card transfer file mutated before it was packed, or its
// packed copy mutated. Read whole, every picture of both indexes is listed in "Picture.dat" and the
// transfer files are the packed files' expansions; refused, "Picture.dat", the transfer files and the
// picture folder stay as they were.
class PictureRebuildMutation410Test : public PictureRebuild410Test
{
protected:
    std::string Packed(const std::string& bytes)
    {
        const std::string plain = m_scratch.Write("plain.bin", bytes);
        const std::string packed = m_scratch.File("packed.bin");
        EXPECT_EQ(CPictureLibraryCodec().CompressFile(plain.c_str(), packed.c_str()), 1);
        return TempFolder::Read(packed);
    }

    LRESULT RebuildChecked(const std::string& packed, const std::string& packedCard, const std::string& label)
    {
        m_project.Write("Line.ptz", packed);
        m_project.Write("Line.pcz", packedCard);
        m_project.Write("Line.ptf", "transfer before");
        m_project.Write("Line.pcf", "card transfer before");
        m_project.Write("Picture.dat", "pictures before");
        for (const std::string& name : TempFolder::FilesIn(m_project.File("LIB\\")))
            ::DeleteFileA(m_project.File("LIB\\" + name).c_str());
        const size_t boxes = m_boxes.Count();
        CCrossRefRegistry collector;
        const LRESULT answer =
            ser410::RebuildPictureStep(ser410::kRask410Profile, m_project.Path().c_str(), "Line", collector);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        if (answer == 0)
        {
            EXPECT_EQ(TempFolder::Read(m_project.File("Picture.dat")), "pictures before") << label;
            EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), "transfer before") << label;
            EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), "card transfer before") << label;
            EXPECT_TRUE(TempFolder::FilesIn(m_project.File("LIB\\")).empty()) << label;
            EXPECT_EQ(m_boxes.Count(), boxes + 1) << label << ": a refusal is told";
        }
        else
        {
            const std::string transfer = Expanded(ProjectFile("ptz"));
            EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), transfer) << label;
            if (m_cardFlag == 1)
            {
                EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), Expanded(ProjectFile("pcz"))) << label;
            }
            EXPECT_EQ(PictureCount(PictureDat()), ListedEntries(transfer, m_cardFlag == 1)) << label;
            EXPECT_EQ(m_boxes.Count(), boxes) << label << ": " << ShownTexts();
        }
        EXPECT_EQ(TempFolder::Read(ProjectFile("ptz")), packed) << label;
        EXPECT_EQ(TempFolder::Read(ProjectFile("pcz")), packedCard) << label;
        return answer;
    }

    // Mutants of one of the files, the other kept whole: how many were refused.
    int RefusedOf(const std::string& golden, int mutants, uint32_t seed,
                  const std::function<LRESULT(const std::string&, const std::string&)>& rebuild)
    {
        std::mt19937 random(seed);
        int refused = 0;
        for (int i = 0; i < mutants && !HasFailure(); ++i)
            if (rebuild(Mutate(golden, random), "mutant " + std::to_string(i)) == 0)
                ++refused;
        return refused;
    }

    TempFolder m_scratch;
};

// With the card setting but no packed card file the card pictures are passed over, as the import of a
// folder does; a packed card file that is there but does not expand is damaged and refused.
TEST_F(PictureRebuildMutation410Test, WithoutAPackedCardFileItsPicturesArePassedOverButADamagedOneIsRefused)
{
    m_cardFlag = 1;
    Pack("ptz", ImportFile());
    ASSERT_EQ(Rebuild(), 1);
    EXPECT_EQ(PictureCount(PictureDat()), 2) << "the card picture passed over";

    m_project.Write("Picture.dat", "pictures before");
    m_project.Write("Line.pcz", "cut inside its first group");
    EXPECT_EQ(Rebuild(), 0);
    EXPECT_EQ(TempFolder::Read(m_project.File("Picture.dat")), "pictures before");
    EXPECT_EQ(ShownTexts(), "message 25273;");
}

TEST_F(PictureRebuildMutation410Test, EveryMutantOfThePackedAndCardFilesIsReadWholeOrChangesNoFile)
{
    constexpr int kMutants = 100;
    const std::string transfer = Packed(ImportFile());
    const std::string card = Packed(GoldenCardTransfer());
    m_cardFlag = 0;
    ASSERT_EQ(RebuildChecked(transfer, card, "golden"), 1);
    const int packedRefused = RefusedOf(transfer, kMutants, 1043,
                                        [&](const std::string& mutant, const std::string& label)
                                        { return RebuildChecked(mutant, card, "packed " + label); });
    EXPECT_GT(packedRefused, 0);

    m_cardFlag = 1;
    ASSERT_EQ(RebuildChecked(transfer, card, "golden with the card file"), 1);
    const int cardRefused = RefusedOf(GoldenCardTransfer(), kMutants, 1165,
                                      [&](const std::string& mutant, const std::string& label)
                                      { return RebuildChecked(transfer, Packed(mutant), "card " + label); });
    EXPECT_GT(cardRefused, kMutants / 3);
    const int packedCardRefused =
        RefusedOf(card, kMutants, 1166,
                  [&](const std::string& mutant, const std::string& label)
                  { return RebuildChecked(transfer, mutant, "packed card " + label); });
    EXPECT_GT(packedCardRefused, 0);
}
} // namespace
