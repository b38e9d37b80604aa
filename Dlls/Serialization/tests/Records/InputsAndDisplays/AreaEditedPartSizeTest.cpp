// The potentiometer and the selector switch keep their size from a load to the next save over the
// installed representation manager, whether it lays out their design or the installed libraries lack
// it: a part without a layout is written with the rectangle it was loaded with, one with a layout with
// the body and knob areas the layout gives. The design library is a small fixture: design 60, a complex
// design whose list layer is design 901 (100 by 40) and whose item "A1" is design 908 (30 by 20).
#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace AreaEditedPartSizeTests
{
constexpr uint16_t kKnownDesign = 60;
constexpr uint16_t kMissingDesign = 7;
constexpr uint16_t kListLayer = 901;

constexpr uint16_t kKnobDesign = 908;

std::string Library()
{
    return "#STANDARD\r\nID:901(100,40)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(99,39)(1,1,1)(0)\r\n"
           "ID:908(30,20)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(29,19)(1,1,1)(0)\r\n"
           "#STANDARD\r\nNAME:Knob\r\nCOMPLEX:(60 2)\r\nFLANGE:ID(901)\r\n"
           "(90,10):(SW908)(K)(A1)(L1)(T3)(T4)(0)(0)(0)(0)(0)\r\n";
}

// A body of 100 by 40 at (200, 100) whose first knob or lever reaches 20 beyond its right edge: the part
// spans (200, 100) to (319, 139).
template <class Record> void PlaceBody(Record& record)
{
    record.m_Anchor = {200, 100};
    record.m_Body.m_Width = 100;
    record.m_Body.m_Height = 40;
    record.m_Body.m_DesignValue = kListLayer;
}

void PlaceFirstKnob(PotentioKnobBlock& knob)
{
    knob.m_Rect = {90, 10, 119, 29};
    knob.m_LeftAgain = 90;
    knob.m_TopAgain = 10;
    knob.m_Width = 30;
    knob.m_Height = 20;
    knob.m_FirstValue = kKnobDesign;
}

CPotentioMeterFileRecord StoredMeter(uint16_t design)
{
    CPotentioMeterFileRecord record;
    record.m_ObjectName = "Flow";
    record.m_Kind.m_DesignNumber = design;
    PlaceBody(record);
    PlaceFirstKnob(record.m_Knobs[0].m_Block);
    return record;
}

CSelectorSwitchFileRecord StoredSwitch(uint16_t design)
{
    CSelectorSwitchFileRecord record;
    record.m_ObjectName = "Sel";
    record.m_Kind.m_NumberValue = design;
    record.m_Options.m_Mode = 2; // two positions: the first lever set alone
    PlaceBody(record);
    PlaceFirstKnob(record.m_Levers[0].m_Block);
    return record;
}

class AreaEditedPartSizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_representation, nullptr);
        // The project database's double names no colour display: the monochrome libraries.
        m_folder.Write("MSSW_VWQ4.ini", Library());
        m_folder.Write("MVLM_VWQ4.ini", Library());
        std::string path = m_folder.Path();
        path.pop_back();
        CString designs = path.c_str();
        // The other libraries are missing: the load answers 0 and keeps the fixture's.
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0);
    }
    void TearDown() override
    {
        if (m_representation != nullptr)
            AfxFreeLibrary(m_representation);
    }

    // The record's bytes loaded into the editor's record of a created object, whose stored areas go to
    // the representation manager as a screen load hands them over, then written into a new record.
    template <class FileRecord, class EditorRecord>
    FileRecord Resaved(FileRecord& stored, EditorRecord& editor, BOOL expectedLayout)
    {
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { stored.Serialize(ar); });
        FileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = stored.m_Anchor; // the anchor travels in the object index
        loaded.ToEditorObject(editor);
        editor.m_Objects.InsertAt(new CObjectGroupItem(++m_reference, 0, CString()), 0, -1);
        EXPECT_EQ(expectedLayout, loaded.RegisterDesignRects(editor));
        FileRecord saved;
        saved.FromEditorObject(editor);
        return saved;
    }

    template <class FileRecord, class EditorRecord> void ExpectSizeKept(uint16_t design, FileRecord stored)
    {
        const bool known = design == kKnownDesign;
        SCOPED_TRACE(known ? "a design the libraries hold" : "a design the libraries lack");
        EditorRecord editor;
        FileRecord saved = Resaved(stored, editor, known ? TRUE : FALSE);
        EXPECT_EQ(CPoint(200, 100), editor.m_StartPoint);
        EXPECT_EQ(CPoint(319, 139), editor.m_EndPoint);
        EXPECT_EQ(stored.m_Anchor, saved.m_Anchor);
        // The layout's body area is the stored body; without a layout the body is the whole part.
        EXPECT_EQ(known ? 100 : 120, saved.m_Body.m_Width);
        EXPECT_EQ(40, saved.m_Body.m_Height);
        EditorRecord back;
        saved.ToEditorObject(back);
        EXPECT_EQ(editor.m_StartPoint, back.m_StartPoint);
        EXPECT_EQ(editor.m_EndPoint, back.m_EndPoint);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    HINSTANCE m_representation = nullptr;
    uint32_t m_reference = 40;
};

TEST_F(AreaEditedPartSizeTest, APotentiometerKeepsItsRectangleWithOrWithoutItsDesign)
{
    for (uint16_t design : {kKnownDesign, kMissingDesign})
        ExpectSizeKept<CPotentioMeterFileRecord, PotentioMeterRecord>(design, StoredMeter(design));
}

TEST_F(AreaEditedPartSizeTest, ASelectorSwitchKeepsItsRectangleWithOrWithoutItsDesign)
{
    for (uint16_t design : {kKnownDesign, kMissingDesign})
        ExpectSizeKept<CSelectorSwitchFileRecord, SelectorSwitchRecord>(design, StoredSwitch(design));
}
} // namespace AreaEditedPartSizeTests
