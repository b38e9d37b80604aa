// The format-4.10 message switch: the group number kept where format 4.70 keeps it (the level pair's
// second, so that a converted switch keeps its group, above the sixteen groups an input holds too),
// the list block's reserved byte at zero, and the message table of the switching mode bounding a save,
// which is refused with the part's name, and a load, which fails. Its layout on base and library
// screens is a row of the record-kind harness (RecordKindRows410).
#include "Format410/Records/CMessageSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace MessageSwitch410Tests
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
} // namespace MessageSwitch410Tests
