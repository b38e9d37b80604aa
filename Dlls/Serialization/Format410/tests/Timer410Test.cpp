// The format-4.10 timer against bytes built from its layout table: the timer's head of part code 58
// after the command head and trigger block, the name and comment, the settings block and the period
// address, the period format stored as 1 only for the editor's 1, and the timers' own numbers.
#include "Format410/Records/CTimerFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "ServiceDoubles.h"

namespace
{
using Timer = ser410::CTimerFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The command head of part number n and the trigger block of no condition.
ExpectedBytes HeadAndNoTrigger(uint16_t number)
{
    ExpectedBytes bytes;
    return bytes.Raw(golden410::CommandHead(number));
}
} // namespace

TEST(Timer410, StoresItsSettingsAndPeriodAddressAfterItsHeadAndReadsThemBack)
{
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    TimerRecord editor;
    editor.NameText() = "Tick";
    editor.SettingA() = 3;
    editor.ConstantTime() = 90;
    editor.TimeSource() = 1;
    editor.TimerOption() = 2; // only 1 is stored as 1
    editor.TimeAddressHandle() = devices.Add(1, 0, 700, 255, "D700");
    Timer timer;
    timer.ResetObjectNumbers();
    timer.FromEditorObject(editor);
    timer.AssignObjectNumber();
    ExpectedBytes expected = HeadAndNoTrigger(1);
    expected.U8(8 + 8 + 4).U8(58).U16(1).U32(0).PaddedText("Tick").U32(0);
    expected.I16(3).U8(1).U8(0).U16(90).U16(0);
    expected.U8(1).U8(0).U8(255).U8(0).U32(700);
    const std::string stored = Store(timer);
    EXPECT_EQ(expected.Bytes(), stored);
    EXPECT_EQ(stored.size(), timer.GetRecordSize());

    Timer loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    TimerRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(3, back.SettingA());
    EXPECT_EQ(90, back.ConstantTime());
    EXPECT_EQ(1u, back.TimeSource());
    EXPECT_EQ(0u, back.TimerOption());
    EXPECT_EQ(editor.TimeAddressHandle(), back.TimeAddressHandle());
    EXPECT_EQ(524, back.m_TypeCode);

    Timer second;
    second.FromEditorObject(editor);
    second.AssignObjectNumber();
    EXPECT_EQ(2, second.GetKindNumber());
}

TEST(Timer410, TakesTheTriggerKindsOneTwoAndSixAndComesFromTheFormatsTable)
{
    Timer timer;
    for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 64})
        EXPECT_EQ(kind == 1 || kind == 2 || kind == 6, timer.IsSupportedType(kind) != FALSE) << kind;
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(524, 1));
    EXPECT_NE(nullptr, dynamic_cast<Timer*>(record.get()));
}
