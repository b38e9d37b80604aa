// The video display record: its bytes against the layout table in a base and a library screen, the
// display modes by the editor's mode flags and back, the two security nibbles and their uses, and a
// loaded comment flag other than 1.
#include "Records/InputsAndDisplays/CVideoDisplayFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "ExpectedBytes.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ServiceDoubles.h"

namespace VideoDisplayRecordTests
{
// The bytes come from the record's own Serialize, so they have the form of a real save.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The representation manager lays the video out at (10, 20) to (329, 259) and gives design 9 with one
// item in its first list; an applied design is kept.
class VideoDisplayTest : public ::testing::Test
{
protected:
    VideoDisplayTest()
    {
        m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_video.NameText() = "";
        m_video.m_StartPoint = CPoint(0, 0);
        m_video.m_EndPoint = CPoint(319, 239);
    }
    // The window is destroyed before m_services, because members go in reverse order; clearing the
    // slot first keeps the process from holding the handle of a window that is gone.
    ~VideoDisplayTest() override { m_process.Table().RegisterSlot(SLOT_REPRESENTATION, nullptr); }

    LRESULT Design(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_REP_LAYOUT_DESIGN_LAYER)
        {
            // The caller passes room for left, top, right and bottom. The edges are inclusive: 329
            // - 10 + 1 = 320 and 259 - 20 + 1 = 240.
            auto* area = reinterpret_cast<int32_t*>(lParam);
            area[0] = 10, area[1] = 20, area[2] = 329, area[3] = 259;
        }
        else if (message == WM_REP_GET_LAYER_ATTRIBUTES)
        {
            auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
            // The count has to match the number of items added.
            design.m_FirstCount = 1;
            design.m_FirstValue = 9;
            design.m_FirstItems.Add(ByteTriple{{1, 2, 3}});
        }
        else if (message == WM_REP_APPLY_LAYER_DESIGN)
            m_applied.Assign(*reinterpret_cast<CByteTripleArrays*>(wParam));
        else
            return 0;
        return 1;
    }

    CVideoDisplayFileRecord Saved(int screenKind = 0)
    {
        CVideoDisplayFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_video);
        return record;
    }

    // The target is passed by value, so a test can preset fields that the load has to overwrite
    // and gets the changed copy back.
    VideoDisplayRecord Reloaded(CVideoDisplayFileRecord& saved, VideoDisplayRecord back = VideoDisplayRecord())
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CVideoDisplayFileRecord loaded;
        // The kind must be the saved one before the load, since a library screen has eight bytes
        // more.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // A reference into m_services, so it must be declared after it.
    SlotTableProcess& m_process = m_services.m_process;
    RecordingWindow m_designs{[this](UINT message, WPARAM wParam, LPARAM lParam) { return Design(message, wParam, lParam); }};
    CByteTripleArrays m_applied;
    VideoDisplayRecord m_video;
};

TEST_F(VideoDisplayTest, AnUnnamedDisplayStoresItsBlocksAndOffsetsAsTheLayoutTableGivesThem)
{
    m_video.OptionB() = 4;
    m_video.SettingsValue() = 0x01020304;
    m_video.SettingsBytes()[0] = 0xAA;
    m_video.FirstDesignNumber() = 7;
    CVideoDisplayFileRecord record = Saved();
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    // Length 16 is 8 leading bytes and 4 for each of the two empty texts.
    expected.U8(16).U8(33).U16(0).U16(0).U16(10).PaddedText("").PaddedText("");
    // Counted from the name block, the 64 zero bytes begin at 8 + 4 + 4 + 16 + 128 = 160 and the
    // design list after them at 160 + 64 = 224.
    expected.U32(224).U32(0).U32(160).U32(0);
    // video block: mode 2 in its first variant, design setting, layout, options, settings
    expected.U8(2).U8(0).I16(7).I16(320).I16(240).I16(10).I16(20);
    expected.U8(1).U8(1).U8(1).U8(4).U8(0).U8(0).U8(0).U8(0);
    expected.U16(0).U16(0).U32(0);
    // The one settings byte that was set, the remaining 15 of its 16, then the settings value.
    expected.U8(0xAA).Raw(std::string(15, '\0')).U32(0x01020304).Raw(std::string(16, '\0'));
    expected.U8(255).Raw(std::string(3, '\0')); // white as the colour double numbers it
    expected.I16(10).I16(20).I16(329).I16(259).U8(0).Raw(std::string(3 + 48, '\0'));
    expected.Raw(std::string(64, '\0'));
    // The size, the manager's design value 9 and the counts of the two lists, one and none.
    expected.U16(320).U16(240).U16(9).U32(0).U8(1).U8(0);
    // Item 1, 2, 3 takes entry bytes 0, 1 and 3; byte 2 stays zero.
    expected.U8(1).U8(2).U8(0).U8(3);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(24u + 8 + 4 + 4 + 16 + 128 + 64 + 12 + 4, record.GetRecordSize());

    VideoDisplayRecord back = Reloaded(record);
    EXPECT_EQ(4u, back.OptionB());
    EXPECT_EQ(0u, back.OptionA()) << "stored inverted";
    EXPECT_EQ(0x01020304u, back.SettingsValue());
    // The number was set through the first design number and is read back in the second.
    EXPECT_EQ(7u, back.SecondDesignNumber());
    EXPECT_EQ(CPoint(319, 239), back.m_EndPoint);
    EXPECT_EQ(1, m_applied.m_FirstCount);
    EXPECT_EQ(0u, back.m_NumberEnabled) << "the design is the one the manager holds";
}

TEST_F(VideoDisplayTest, ALibraryScreenKeepsBothGroupsInEightMoreBytesWithTheSameOffsets)
{
    // 300 fits neither a nibble nor a byte, so it can come back whole only from the wider library
    // block.
    m_video.m_FirstUserGroup = 300;
    m_video.m_SecondUserGroup = 7;
    CVideoDisplayFileRecord base = Saved(0);
    CVideoDisplayFileRecord library = Saved(2);
    EXPECT_EQ(base.GetRecordSize() + 8, library.GetRecordSize());
    // The eight additional bytes do not enter the offsets.
    EXPECT_EQ(base.m_Offsets, library.m_Offsets);
    VideoDisplayRecord back = Reloaded(library);
    EXPECT_EQ(300u, back.m_FirstUserGroup);
    EXPECT_EQ(7u, back.m_SecondUserGroup);
}

TEST_F(VideoDisplayTest, TheFirstSetModeFlagChoosesTheStoredModeAndComesBackAlone)
{
    // The first set flag wins. Flags 1 and 2 both store mode 2 and differ in the variant; the
    // channel is stored just for flag 2, as 300 - 256 = 44, and the marker just for mode 3.
    const struct
    {
        std::array<uint32_t, 4> flags;
        uint8_t mode, variant;
        uint16_t channel, marker;
        std::array<uint32_t, 4> back;
    } cases[] = {
        {{1, 1, 1, 1}, 2, 1, 0, 0, {1, 0, 0, 0}},
        {{0, 1, 1, 0}, 2, 0, 44, 0, {0, 1, 0, 0}}, // channel 300 in its low byte
        {{0, 0, 1, 1}, 3, 0, 0, 1, {0, 0, 1, 0}},
        {{0, 0, 0, 1}, 4, 0, 0, 0, {0, 0, 0, 1}},
    };
    m_video.ChannelNumber() = 300;
    for (const auto& c : cases)
    {
        m_video.ModeFlag1() = c.flags[0];
        m_video.ModeFlag2() = c.flags[1];
        m_video.ModeFlag3() = c.flags[2];
        m_video.ModeFlag4() = c.flags[3];
        CVideoDisplayFileRecord record = Saved();
        EXPECT_EQ(c.mode, record.m_Video.m_DisplayMode) << c.flags[1] << c.flags[2];
        EXPECT_EQ(c.variant, record.m_Video.m_Mode2Variant);
        EXPECT_EQ(c.channel, record.m_Video.m_ChannelNumber);
        EXPECT_EQ(c.marker, record.m_Video.m_Mode3Marker);
        VideoDisplayRecord fresh;
        // Cleared so that a set first flag in the result can come from the load alone.
        fresh.ModeFlag1() = 0;
        VideoDisplayRecord back = Reloaded(record, fresh);
        EXPECT_EQ(c.back, (std::array<uint32_t, 4>{back.ModeFlag1(), back.ModeFlag2(), back.ModeFlag3(),
                                                   back.ModeFlag4()}));
    }
}

TEST_F(VideoDisplayTest, SecurityGroupsTakeOneNibbleEachAndAreUsedInOrder)
{
    // The first group takes the low half, the second the high half: 3 and 5 give 0x53. A group of
    // -1 is stored as 0 and gives no use; 20 is 0x14, of which the 4 remains, so 0x40 is stored
    // and 4 is reported.
    const struct
    {
        int32_t groupA, groupB;
        uint8_t stored;
        std::vector<int16_t> uses;
    } cases[] = {{3, 5, 0x53, {3, 5}}, {-1, 20, 0x40, {4}}};
    for (const auto& c : cases)
    {
        m_video.m_FirstUserGroup = static_cast<uint32_t>(c.groupA);
        m_video.m_SecondUserGroup = static_cast<uint32_t>(c.groupB);
        CVideoDisplayFileRecord record = Saved();
        EXPECT_EQ(c.stored, record.m_Video.m_SecurityGroups) << c.groupA;
        // A new registry for each case, or the uses and the display count of 1 would add up.
        CCrossRefRegistry registry;
        record.AddCrossReferences(0, registry);
        std::vector<int16_t> uses;
        for (const auto& use : registry.SecurityUses())
            uses.push_back(use->m_GroupNumber);
        EXPECT_EQ(c.uses, uses) << c.groupA;
        EXPECT_EQ(1u, registry.m_ScreenSummary.VideoDisplayCount());
    }
}

TEST_F(VideoDisplayTest, ALoadedCommentFlagOtherThanOneReadsAsClearAndIsRewritten)
{
    CVideoDisplayFileRecord record = Saved();
    record.m_Kind.m_CommentFlag = 2;
    VideoDisplayRecord back;
    // Preset to 1, so the 0 below must have been written by the conversion.
    back.m_CommentFlag = 1;
    record.ToEditorObject(back);
    EXPECT_EQ(0u, back.m_CommentFlag);
    // The conversion also clears the record's own flag, so the next save writes 0 and not the
    // loaded 2.
    EXPECT_EQ(0, record.m_Kind.m_CommentFlag);
}
} // namespace VideoDisplayRecordTests
