// Damaged screens: thousands of seeded mutants of each golden screen (bytes changed, cut short, grown)
// go through request 1026 of the 4.10 window. A load never crashes, hangs or reads past the file; when
// it refuses the file it creates no object, leaves the request's list empty and the file as it was.
#include "ScreenDocuments410Fixture.h"

#include <cstring>
#include <random>
#include <vector>

#include "Parts410.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SeededMutation.h"
#include "TextFigure410Goldens.h"

namespace ScreenMutation410Tests
{
constexpr int kMutantsPerScreen = 2000;
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99; // the marker references of the screen layout
constexpr size_t kIndexOffsetAt = 36;                 // the header's offset of the part index
constexpr size_t kIndexEntrySize = 24;                // two 12-byte entries an object
constexpr size_t kEntryPositionAt = 8;                // the first entry's file position

class DamagedScreens410 : public ScreenDocuments410
{
protected:
    DamagedScreens410() { m_entities.m_keepPartsWhole = true; }

    // A screen of the kinds, inside a part group when grouped, as this format saves it.
    std::string Saved(int screenKind, const std::vector<int32_t>& kinds, bool grouped)
    {
        ScreenFileRequest request;
        Prepare(request, screenKind, "saved.scr");
        if (screenKind == 2)
            FillLibrary(request);
        else
            FillBase(request);
        if (grouped)
            request.m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, ""), 1, -1);
        for (int32_t typeCode : kinds)
        {
            std::string stored;
            const uint32_t reference = m_entities.AddRecord(parts410::NewPart(typeCode, 0, stored));
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
        }
        if (grouped)
            request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, ""), 1, -1);
        EXPECT_EQ(1, Save(&request)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        return TempFolder::Read(m_folder.File("saved.scr"));
    }

    // Loads the bytes and answers the load's result, having checked that a refused file created no
    // object, left the request's list empty and the file as it was.
    LRESULT LoadChecked(int screenKind, const std::string& bytes, const std::string& label)
    {
        ScreenFileRequest request;
        Prepare(request, screenKind, "damaged.scr");
        m_folder.Write("damaged.scr", bytes);
        const int created = m_entities.CreatedCount();
        const LRESULT answer = Load(&request);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        if (answer == 0)
        {
            EXPECT_EQ(m_entities.CreatedCount(), created) << label;
            EXPECT_EQ(request.m_Objects.GetItemCount(), 0) << label;
        }
        EXPECT_EQ(TempFolder::Read(m_folder.File("damaged.scr")), bytes) << label;
        return answer;
    }

    static uint32_t ReadU32(const std::string& bytes, size_t at)
    {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
    static void WriteU32(std::string& bytes, size_t at, uint32_t value)
    {
        std::memcpy(&bytes[at], &value, sizeof value);
    }
};

const std::vector<int32_t> kEveryOperationKind = {502, 503, 504, 526, 538, 511, 522, 523, 524, 530, 531, 537,
                                                  512, 509, 534, 535, 536, 519, 510, 518, 517, 506, 505};

TEST_F(ScreenDocuments410, EveryMutantOfAGoldenScreenLoadsWholeOrNotAtAll)
{
    struct Golden
    {
        int32_t kind;
        std::string bytes;
    };
    const Golden goldens[] = {{0, golden410::BaseScreen()},
                              {0, golden410::BaseScreen(std::string(), golden410::PartGroup(0, "G1"))},
                              // texts in a panel font and with a Windows-font bitmap
                              {0, golden410::BaseScreen(golden410::PlainGolden(golden410::TextBlock(), "AB\r\nC") +
                                                        golden410::BitmapGolden(16))},
                              {1, golden410::PopupScreen(0x1F)},
                              {2, golden410::LibraryScreen()}};
    std::mt19937 random(410);
    int refused = 0;
    for (const Golden& golden : goldens)
    {
        // each golden itself loads, so its mutants are refused for their damage alone
        ScreenFileRequest whole;
        Prepare(whole, golden.kind, "golden.scr");
        m_folder.Write("golden.scr", golden.bytes);
        ASSERT_EQ(Load(&whole), 1) << golden.kind;
    }
    for (const Golden& golden : goldens)
        for (int i = 0; i < kMutantsPerScreen; ++i)
        {
            const std::string bytes = Mutate(golden.bytes, random);
            ScreenFileRequest request;
            Prepare(request, golden.kind, "mutant.scr");
            m_folder.Write("mutant.scr", bytes);
            const int created = m_entities.CreatedCount();
            const LRESULT answer = Load(&request);
            ASSERT_TRUE(answer == 0 || answer == 1) << i;
            if (answer == 0)
            {
                ++refused;
                ASSERT_EQ(m_entities.CreatedCount(), created) << golden.kind << " mutant " << i;
                ASSERT_EQ(request.m_Objects.GetItemCount(), 0) << golden.kind << " mutant " << i;
            }
            ASSERT_EQ(TempFolder::Read(m_folder.File("mutant.scr")), bytes) << golden.kind << " mutant " << i;
        }
    // Most mutants break the layout; the seed keeps the count the same from run to run.
    EXPECT_GT(refused, kMutantsPerScreen);
}

// Damaged screens of every operation, message, lamp and group kind, each inside a part group, on a
// base and a library screen: every mutant loads whole or not at all.
TEST_F(DamagedScreens410, EveryMutantOfAScreenOfEveryOperationKindLoadsWholeOrNotAtAll)
{
    std::mt19937 random(90);
    int refused = 0;
    for (int screenKind : {0, 2})
    {
        const std::string saved = Saved(screenKind, kEveryOperationKind, true);
        ASSERT_EQ(1, LoadChecked(screenKind, saved, "saved"));
        for (int i = 0; i < kMutantsPerScreen; ++i)
        {
            if (LoadChecked(screenKind, Mutate(saved, random), "mutant " + std::to_string(i)) == 0)
                ++refused;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(refused, kMutantsPerScreen);
}

// A group's members are found by their own index entries: an entry that points outside the part area,
// or one that names a kind the group does not take (here a timer for the group's script command), fails
// the screen's load, and a file cut short inside a member does too.
TEST_F(DamagedScreens410, AGroupWithAMemberOutsideThePartAreaOrOfAnotherKindOrCutShortLoadsNothing)
{
    for (int32_t group : {parts410::kMultiButton, parts410::kMultiFunction})
    {
        const std::string saved = Saved(0, {group}, false);
        ASSERT_EQ(1, LoadChecked(0, saved, "saved"));
        const size_t index = ReadU32(saved, kIndexOffsetAt);
        const size_t second = index + kIndexEntrySize; // the script command's entries

        std::string outside = saved;
        WriteU32(outside, index + kEntryPositionAt, static_cast<uint32_t>(saved.size() + 64));
        EXPECT_EQ(0, LoadChecked(0, outside, "outside")) << group;

        // the timer's entry class (command, 2) and its part code 58 in place of the script's 54
        std::string otherKind = saved;
        ASSERT_EQ(54, static_cast<uint8_t>(otherKind[second + 12 + 1])) << group;
        otherKind[second + 12 + 1] = static_cast<char>(58);
        EXPECT_EQ(0, LoadChecked(0, otherKind, "other kind")) << group;

        const uint32_t member = ReadU32(saved, second + kEntryPositionAt);
        for (uint32_t cut : {member + 2, member + 13, member + 30})
            EXPECT_EQ(0, LoadChecked(0, saved.substr(0, cut), "cut " + std::to_string(cut))) << group;
    }
}
} // namespace ScreenMutation410Tests
