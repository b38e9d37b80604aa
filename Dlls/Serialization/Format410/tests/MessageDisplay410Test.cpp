// The format-4.10 message display: its head of part code 30 after the command head and trigger block,
// its value sources as 12-byte entries after the design lists, read back byte for byte into the
// editor's list; and its source table of sixteen bounding a save, which is refused with the part's
// name, and a load, which fails, instead of running past the table; its design taken from the design
// lists whatever design the editor shows, its two design kinds kept zero and its plate and control
// colours plain, loading as a design.
#include "Format410/Records/CMessageDisplayFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "ServiceDoubles.h"

namespace MessageDisplay410Tests
{
using Display = ser410::CMessageDisplayFileRecord;

constexpr size_t kHeadAt = 24;                // after the command head and the trigger block
constexpr size_t kBodyAt = kHeadAt + 12 + 8;  // after the display head, "Msg" and the empty comment
constexpr size_t kSourceCountAt = kBodyAt + 2;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

class MessageDisplay410 : public ::testing::Test
{
protected:
    MessageDisplay410()
    {
        m_display.m_TypeCode = 511;
        m_display.NameText() = "Msg";
        m_display.m_StartPoint = CPoint(10, 20);
        m_display.m_EndPoint = CPoint(109, 39);
    }

    void AddSources(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            MessageItem item;
            item.AddressHandle() = m_devices.Add(1, 0, 800 + i, 255, "D8" + std::to_string(i));
            item.Number() = static_cast<uint8_t>(1 + i % 2);
            m_display.m_Variables.Add(item);
        }
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    MessageDisplayRecord m_display;
};

TEST_F(MessageDisplay410, StoresItsHeadAndSourcesAndReadsThemBack)
{
    AddSources(2);
    Display record;
    record.SetScreenKind(0);
    record.FromEditorObject(m_display);
    const std::string stored = Store(record);
    EXPECT_EQ(stored.size(), record.GetRecordSize());
    EXPECT_EQ(12 + 4 + 4, static_cast<uint8_t>(stored[kHeadAt]));
    EXPECT_EQ(30, static_cast<uint8_t>(stored[kHeadAt + 1]));
    EXPECT_EQ(2, static_cast<uint8_t>(stored[kSourceCountAt]));
    ExpectedBytes sources;
    sources.U8(1).U8(0).U8(255).U8(0).U32(800).U8(1).U8(0).U8(0).U8(0);
    sources.U8(1).U8(0).U8(255).U8(0).U32(801).U8(2).U8(0).U8(0).U8(0);
    EXPECT_NE(std::string::npos, stored.find(sources.Bytes()));

    Display loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    MessageDisplayRecord back;
    loaded.ToEditorObject(back);
    ASSERT_EQ(2, back.m_Variables.GetSize());
    EXPECT_EQ(m_display.m_Variables[1].AddressHandle(), back.m_Variables[1].AddressHandle());
    EXPECT_EQ(2, back.m_Variables[1].Number());
    EXPECT_EQ(511, back.m_TypeCode);
}

TEST_F(MessageDisplay410, MoreSourcesThanTheTableHoldsAreRefusedOnSaveAndFailTheLoad)
{
    AddSources(16);
    Display record;
    record.SetScreenKind(0);
    record.FromEditorObject(m_display);
    std::string stored = Store(record);
    EXPECT_EQ(16, static_cast<uint8_t>(stored[kSourceCountAt]));

    stored[kSourceCountAt] = 17;
    Display loaded;
    loaded.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1));

    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    AddSources(1);
    Display tooMany;
    tooMany.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { tooMany.FromEditorObject(m_display); }, -1));
    EXPECT_EQ(1, shown);
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(MessageDisplay410, TheFormatsTableMakesTheMessageDisplay)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(511, 2));
    EXPECT_NE(nullptr, dynamic_cast<Display*>(record.get()));
}

TEST_F(MessageDisplay410, ItsDesignComesFromTheDesignListsWhateverTheEditorShowsAndLoadsAsADesign)
{
    DesignDoubles designs{m_services.m_process};
    constexpr size_t kDesignAt = kBodyAt + 36;
    constexpr uint32_t kPlate = 7 * 0x010101u, kSecondControl = 9 * 0x010101u;
    NumericEditorFields::PlateColour(m_display) = kPlate;
    m_display.SecondColour() = kSecondControl;
    for (int32_t designType : {0, 1, 2}) // a design, pictures, none
    {
        NumericEditorFields::DesignType(m_display) = designType;
        Display record;
        record.SetScreenKind(0);
        record.FromEditorObject(m_display);
        const std::string stored = Store(record);
        ExpectedBytes design;
        design.U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1); // both design kinds zero
        EXPECT_EQ(design.Bytes(), stored.substr(kDesignAt, 8)) << designType;
        EXPECT_EQ(7, static_cast<uint8_t>(stored[kBodyAt + 17])) << "the plate colour " << designType;
        // the control block follows the design items and the empty message text
        EXPECT_EQ(9, static_cast<uint8_t>(stored[kBodyAt + 44 + 12 + 4 + 2])) << designType;

        Display loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        MessageDisplayRecord back;
        NumericEditorFields::DesignType(back) = 2;
        loaded.ToEditorObject(back);
        EXPECT_EQ(0, NumericEditorFields::DesignType(back)) << designType;
        EXPECT_EQ(kPlate, NumericEditorFields::PlateColour(back)) << designType;
    }
}
} // namespace MessageDisplay410Tests
