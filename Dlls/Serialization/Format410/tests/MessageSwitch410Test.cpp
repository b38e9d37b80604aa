// The format-4.10 message switch against bytes built from its layout table: the extended head, the
// switch's head with name and comment, the list block with the reserved byte at zero, the selection
// address, the display block with its reserved design bytes, the library screen's group, a design
// list, the entries and the texts; loaded and stored back byte for byte on base and library screens,
// the group number kept whole where format 4.70 keeps it (the level pair's second, so that a
// converted switch keeps its group, above the sixteen groups an input holds too), and the message table of the switching mode bounding a
// save, which is refused with the part's name, and a load, which fails.
#include "Format410/Records/CMessageSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CRecordFactory.h"
#include "LampAndMessageParts410Goldens.h"
#include "MessageBox.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace
{
using Switch = ser410::CMessageSwitchFileRecord;

constexpr size_t kCountAt = 24 + 12 + 4 + 4; // after the extended head, the switch's head, "Sw" and ""

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

Switch FilledSwitch(int screenKind)
{
    Switch record;
    record.SetScreenKind(screenKind);
    record.m_PartHeader.m_Head.m_Number = 4;
    record.m_ObjectName = "Sw";
    record.m_Head.m_Head.m_Number = 2;
    record.m_Count.m_Count = 2;
    record.m_Count.m_Source = 1;
    record.m_SwitchAddress = {1, 0, 255, 0, 300};
    MessageSwitchBody& body = record.m_Body;
    body.m_TextArea = {4, 4, 36, 16};
    body.m_AnchorX = 5;
    body.m_AnchorY = 10;
    body.m_TextColour = 9;
    body.m_PlateColour = 10;
    body.m_Level = screenKind == 2 ? 0 : 200;
    body.m_Width = 40;
    body.m_Height = 20;
    body.m_DesignWord = 77;
    body.m_CountB = 1;
    record.m_LibraryLevel.m_Level = 0x105;
    record.m_DesignListB[0] = 0x04030201;
    record.m_Entries = {{0, 11, 12, 1, 0, 7}, {4, 13, 14, 0, 0, -1}};
    record.m_Texts = {"ab", "cde"};
    return record;
}

std::string FilledSwitchBytes(bool library)
{
    golden410::MessageSwitchFields fields;
    fields.library = library;
    fields.level = library ? 0 : 200;
    return golden410::MessageSwitchBytes(fields);
}

class MessageSwitch410 : public ::testing::Test
{
protected:
    MessageSwitch410()
    {
        m_switch.m_TypeCode = 512;
        m_switch.NameText() = "Sw";
        m_switch.m_StartPoint = CPoint(0, 0);
        m_switch.m_EndPoint = CPoint(100, 60);
        m_switch.SwitchAddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
    }

    void AddMessages(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            TextBlockRecord item;
            item.EntryText() = "m";
            m_switch.m_Entries.Add(item);
        }
    }

    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    MessageSwitchRecord m_switch;
};
} // namespace

TEST_F(MessageSwitch410, StoredBytesFollowTheLayoutAndComeBackOnBaseAndLibraryScreens)
{
    for (const int screenKind : {0, 2})
    {
        Switch record = FilledSwitch(screenKind);
        const std::string expected = FilledSwitchBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;
        Switch loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;

        MessageSwitchRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(screenKind == 2 ? 0x105 : 200, LevelB(back)) << "the group number, whole";
        ASSERT_EQ(2, back.m_Entries.GetSize());
        EXPECT_EQ(CString("cde"), back.m_Entries[1].EntryText());
        EXPECT_EQ(1u, back.SwitchKind());
    }
}

TEST_F(MessageSwitch410, AnEditorSwitchStoresTheSizeItReportsWithTheGroupNumberFormat470Keeps)
{
    AddMessages(3);
    LevelA(m_switch) = 6;
    LevelB(m_switch) = 40;
    Switch record;
    record.SetScreenKind(0);
    record.FromEditorObject(m_switch);
    const std::string stored = Store(record);
    EXPECT_EQ(stored.size(), record.GetRecordSize());
    EXPECT_EQ(3, static_cast<uint8_t>(stored[kCountAt]));
    EXPECT_EQ(0, static_cast<uint8_t>(stored[kCountAt + 3])) << "the reserved byte of the list block";
    EXPECT_EQ(40, record.m_Body.m_Level);
}

TEST_F(MessageSwitch410, MoreMessagesThanTheSwitchingModeHoldsAreRefusedOnSaveAndFailTheLoad)
{
    AddMessages(16);
    Switch record;
    record.SetScreenKind(0);
    record.FromEditorObject(m_switch);
    EXPECT_EQ(16, static_cast<uint8_t>(Store(record)[kCountAt]));

    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    AddMessages(1); // mode 0 holds sixteen
    Switch tooMany;
    tooMany.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { tooMany.FromEditorObject(m_switch); }, -1));
    EXPECT_EQ(1, shown);
    AfxSetMessageBoxHandler(previous, previousContext);

    m_switch.SwitchKind() = 1; // mode 1 holds a thousand
    Switch inModeOne;
    inModeOne.SetScreenKind(0);
    inModeOne.FromEditorObject(m_switch);
    std::string seventeen = Store(inModeOne);
    Switch loadedInModeOne;
    ArchiveImage::Load(seventeen, [&](CArchive& ar) { loadedInModeOne.Serialize(ar); });
    EXPECT_EQ(17u, loadedInModeOne.m_Entries.size());

    ASSERT_EQ(1, seventeen[kCountAt + 2]);
    seventeen[kCountAt + 2] = 0; // the same seventeen messages in mode 0
    Switch loaded;
    loaded.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(seventeen, [&](CArchive& ar) { loaded.Serialize(ar); }); }, CArchiveException::badIndex));
}

TEST_F(MessageSwitch410, TheFormatsTableMakesTheMessageSwitchWithThePartsTriggerKinds)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(512, 2));
    auto* made = dynamic_cast<Switch*>(record.get());
    ASSERT_NE(nullptr, made);
    for (const int32_t kind : {0, 1, 2, 6, 64})
        EXPECT_TRUE(made->IsSupportedType(kind)) << kind;
    for (const int32_t kind : {3, 65})
        EXPECT_FALSE(made->IsSupportedType(kind)) << kind;
}
