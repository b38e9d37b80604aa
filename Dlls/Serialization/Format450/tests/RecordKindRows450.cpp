#include "RecordKindRows450.h"

#include <gtest/gtest.h>

#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;

namespace
{
constexpr uint8_t kDirectMode = 50, kPopupMode = 70;

ExpectedBytes& NoAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

// A go-to-screen command "Cmd" (comment "go") at (40, 60) of the change kind, its target and popup
// position (40, 60), as a save from the editor gives it.
struct CommandCase
{
    const char* name;
    uint32_t kind;
    uint16_t target;
    // what format 4.50 stores: the mode, its running number and the target
    uint8_t mode;
    uint16_t modeNumber;
    uint16_t storedTarget;
    // what the load gives back
    uint32_t kindBack;
    uint16_t targetBack;
};

// The command head, no display condition (file code 3), the change head with both texts, then the
// mode's block: the direct target, or the popup's position, target, flags and its three addresses.
std::string CommandBytes(const CommandCase& c)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
    bytes.U8(8 + 4 + 4).U8(c.mode).U16(c.modeNumber).U32(0).PaddedText("Cmd").PaddedText("go");
    if (c.mode == kDirectMode)
        return bytes.U16(c.storedTarget).U16(0).Bytes();
    bytes.I16(40).I16(60).U16(c.storedTarget).U8(0).U8(0);
    for (int i = 0; i < 3; ++i)
        NoAddress(bytes);
    return bytes.Bytes();
}

RecordKindRow CommandRow(const FormatProfile& profile, const std::string& prefix, const CommandCase& c)
{
    RecordKindRow row{prefix + "ScreenCommand_" + c.name,
                      &profile,
                      TYPE_SCREEN_COMMAND,
                      0,
                      IsRecordClass<CScreenCommandFileRecord>,
                      IsEditorClass<ScreenCommandRecord>};
    // Every mode's running number starts again, as at the start of a screen's save.
    row.setUp = [](RecordKindServices&) { CScreenCommandFileRecord().ResetObjectNumbers(); };
    row.fillEditor = FillEditor<ScreenCommandRecord>(
        [c](RecordKindServices&, ScreenCommandRecord& command)
        {
            command.NameText() = "Cmd";
            command.m_Comment = "go";
            command.m_StartPoint = CPoint(40, 60);
            command.ScreenOperationKind() = c.kind;
            command.TargetScreen() = c.target;
            command.PopupX() = 40;
            command.PopupY() = 60;
        });
    row.expectedBytes = [c] { return CommandBytes(c); };
    row.checkBack = CheckBack<ScreenCommandRecord>(
        [c](RecordKindServices&, const ScreenCommandRecord&, ScreenCommandRecord& back)
        {
            EXPECT_EQ(TYPE_SCREEN_COMMAND, back.m_TypeCode);
            EXPECT_EQ(c.kindBack, back.ScreenOperationKind());
            EXPECT_EQ(c.targetBack, back.TargetScreen());
        });
    row.storesBackAlike = false; // a second save takes its mode's next running number
    return row;
}

// Format 4.50 knows the change kinds 0 to 11: a stored 7003 is the number of a screen, and the kinds 12
// and 13 of the later format store neither a mode nor a target of their own (a new record keeps its
// direct target 1, which reads back as screen 1, and takes that mode's running number). A special
// screen reads back without a number of its own: the editor record keeps its screen 1.
const CommandCase kCommandCases[] = {
    {"PopupTarget7003IsAScreenNumber", 2, 7003, kPopupMode, 1, 7003, 2, 7003},
    {"SpecialScreen0xFFFD", 11, 5, kDirectMode, 1, 0xFFFD, 11, 1},
    {"LaterKind12KeepsTheStoredTarget", 12, 5, kDirectMode, 1, 1, 1, 1},
};

// An arc stored whole (an ellipse's arc of centre (15, 12), radii 5 and 2, from (20, 12) to (15, 10))
// after the new figure block; the editor record it gives back has its two arc points.
RecordKindRow ArcRow(const FormatProfile& profile, const std::string& prefix)
{
    RecordKindRow row{prefix + "Arc", &profile, TYPE_ARC, 0, IsRecordClass<CArcFileRecord>,
                      IsEditorClass<ArcFigureRecord>};
    row.fillRecord = FillRecord<CArcFileRecord>(
        [](CArcFileRecord& record)
        {
            ArcBlock& arc = record.m_Arc;
            arc.m_SubKind = CArcFileRecord::kEllipticArc;
            arc.m_CentreX = 15;
            arc.m_CentreY = 12;
            arc.m_RadiusX = 5;
            arc.m_RadiusY = 2;
            arc.m_StartX = 20;
            arc.m_StartY = 12;
            arc.m_EndX = 15;
            arc.m_EndY = 10;
        });
    row.expectedBytes = []
    {
        ExpectedBytes bytes;
        bytes.U8(2).U8(6).U8(1).U8(1).I16(1).I16(1).I16(1).I16(1).I16(26); // the figure block of a new arc
        bytes.U8(0).U8(0).U8(1).U8(1).U8(0).U8(1);
        bytes.U8(5).U8(0).U16(0).I16(15).I16(12).I16(5).I16(2);
        return bytes.I16(20).I16(12).I16(15).I16(10).Bytes();
    };
    row.expectedSize = 40;
    row.checkBack = CheckBack<ArcFigureRecord>(
        [](RecordKindServices&, const ArcFigureRecord&, ArcFigureRecord& back)
        {
            EXPECT_EQ(TYPE_ARC, back.m_TypeCode);
            EXPECT_EQ(CPoint(20, 12), back.m_ArcStart);
            EXPECT_EQ(CPoint(15, 10), back.m_ArcEnd);
        });
    row.storesBackAlike = false; // the stored figure block is no editor record's save
    return row;
}
} // namespace

namespace rows450
{
std::vector<RecordKindRow> Rows(const FormatProfile& profile, const std::string& prefix)
{
    std::vector<RecordKindRow> rows;
    for (const CommandCase& c : kCommandCases)
        rows.push_back(CommandRow(profile, prefix, c));
    rows.push_back(ArcRow(profile, prefix));
    return rows;
}
} // namespace rows450
