// Base, popup and library screens holding word, key, go-to-screen, print and script buttons and
// commands and a timer, each kind alone, all of them together and all of them inside a part group,
// saved through the installed "Rask\RaskSerialization_410.dll": each record's operation stands in
// the saved file as its layout table builds it, and the file loads back into the same kinds, the
// records of part code 51 each to its own, and saves again byte for byte.
#include "ScreenDocuments410Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99; // the marker references of the screen layout

// A kind's editor record and the bytes of its operation after the 4-byte operation head, whose
// number depends on the records numbered before it.
struct PlacedKind
{
    int32_t typeCode;
    std::string operationBody;
};

std::string Body(ExpectedBytes& bytes)
{
    return bytes.Bytes().substr(4);
}

class OperationParts410Screen : public ScreenDocuments410
{
protected:
    OperationParts410Screen()
    {
        m_destination = m_devices.Add(1, 0, 300, 255, "D300");
        m_entities.m_keepPartsWhole = true;
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr); // the library's window takes it
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    }
    ~OperationParts410Screen() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
    }

    void PrepareScreen(ScreenFileRequest& request, int screenKind, const std::string& file)
    {
        Prepare(request, screenKind, file);
        if (screenKind == 0)
            FillBase(request);
        else if (screenKind == 1)
            FillPopup(request);
        else
            FillLibrary(request);
    }

    // The editor's part of the kind, placed, and the bytes its operation stores.
    std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, std::string& body)
    {
        std::unique_ptr<FigureRecord> part(
            static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
        part->m_TypeCode = typeCode;
        part->m_StartPoint = CPoint(10, 20);
        part->m_EndPoint = CPoint(69, 49);
        ExpectedBytes bytes;
        switch (typeCode)
        {
        case 502:
        {
            auto& button = static_cast<WordButtonRecord&>(*part);
            button.m_ObjectName = "Preset";
            button.DestinationAddress() = m_destination;
            button.SetFirstValue(1234);
            button.ItemCount() = 1;
            bytes.U8(16).U8(51).U16(0).U32(0).U32(0).U32(0).U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
            bytes.U8(1).U8(0).U8(255).U8(0).U32(300).U8(1).U8(0).U16(0);
            break;
        }
        case 522:
        {
            auto& command = static_cast<WordCommandRecord&>(*part);
            command.m_ObjectName = "Add";
            command.DestinationAddress() = m_destination;
            command.OperandAddress() = m_destination;
            command.OperationCode() = 6;
            command.SetFirstValue(3);
            bytes.U8(8 + 4 + 4).U8(56).U16(0).U32(0).PaddedText("Add").U32(0).U8(0x82).U8(0).U8(1).U8(0);
            bytes.U8(1).U8(0).U8(255).U8(0).U32(300).I32(3).U32(0).U8(1).U8(0).U8(255).U8(0).U32(300);
            break;
        }
        case 504:
        {
            auto& button = static_cast<KeyButtonRecord&>(*part);
            button.m_ObjectName = "Enter";
            button.KeyCode() = 13;
            button.KeyArgument() = 1;
            button.KeyTarget() = 6;
            bytes.U8(16).U8(51).U16(0).U32(0).U32(0).U32(0).U8(0xC2).U8(0).U8(1).U8(0).I32(13).I32(1);
            bytes.U32(0).U32(0xFF00FF00).U8(1).U8(6).U16(0);
            break;
        }
        case 503:
        {
            auto& button = static_cast<ScreenButtonRecord&>(*part);
            button.m_ObjectName = "Next";
            button.ScreenOperationKind() = 1;
            button.TargetScreen() = 12;
            bytes.U8(16).U8(50).U16(0).U32(0).U32(0).U32(0).I16(12).U16(0);
            break;
        }
        case 523:
        {
            auto& command = static_cast<ScreenCommandRecord&>(*part);
            command.m_ObjectName = "Pop";
            command.ScreenOperationKind() = 3;
            command.TargetScreen() = 2;
            bytes.U8(16).U8(71).U16(0).U32(0).PaddedText("Pop").U32(0).U8(0).U8(0).I16(2);
            bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
            break;
        }
        case 524:
            part->m_ObjectName = "Tick";
            static_cast<TimerRecord&>(*part).ConstantTime() = 90;
            bytes.U8(16).U8(58).U16(0).U32(0).PaddedText("Tick").U32(0).I16(-1).U8(0).U8(0).U16(90).U16(0);
            bytes.U8(0).U8(0).U8(255).U8(0).U32(0); // the device manager's cleared address of no handle
            break;
        case 538:
            part->m_ObjectName = "Run";
            static_cast<PartsRecord&>(*part).ScriptNumber() = 7;
            bytes.U8(16).U8(54).U16(0).U32(0).U32(0).U32(0).I16(7).U16(0);
            break;
        case 531:
            part->m_ObjectName = "Calc";
            static_cast<PartsRecord&>(*part).ScriptNumber() = 8;
            bytes.U8(16).U8(54).U16(0).U32(0).PaddedText("Calc").U32(0).I16(8).U16(0);
            break;
        case 526:
        case 530:
            part->m_ObjectName = typeCode == 526 ? "Prt" : "Log";
            bytes.U8(16).U8(72).U16(0).U32(0).PaddedText(typeCode == 526 ? "Prt" : "Log").U32(0).U32(0).U32(0);
            break;
        default:
        {
            auto& command = static_cast<KeyCommandRecord&>(*part);
            command.m_ObjectName = "Esc";
            command.m_KeyCode = 27;
            command.m_KeyArgument = 2;
            command.m_KeyTarget = 8;
            bytes.U8(8 + 4 + 4).U8(51).U16(0).U32(0).PaddedText("Esc").U32(0).U8(0xC2).U8(0).U8(1).U8(0);
            bytes.I32(27).I32(2).U32(0).U32(0xFF00FF00).U8(1).U8(8).U16(0);
            break;
        }
        }
        body = Body(bytes);
        return part;
    }

    void Add(ScreenFileRequest& request, uint32_t reference)
    {
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
    }

    // Saves a screen of the kinds, grouped or not, checks each operation in the file, loads it back
    // into the same kinds and saves it again to the same bytes.
    void RoundTrip(int screenKind, const std::vector<int32_t>& kinds, bool grouped)
    {
        const std::string label = std::to_string(screenKind) + (grouped ? " grouped" : "") + " " +
                                  std::to_string(kinds.size()) + " kinds from " + std::to_string(kinds.front());
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "screen.scr");
        std::vector<std::string> bodies;
        if (grouped)
            Add(request, kGroupBegin);
        for (int32_t typeCode : kinds)
        {
            bodies.emplace_back();
            Add(request, m_entities.AddRecord(NewPart(typeCode, bodies.back())));
        }
        if (grouped)
            Add(request, kGroupEnd);
        ASSERT_EQ(1, Save(&request)) << label << (m_boxes.Count() ? m_boxes.Last().text : "");
        const std::string saved = TempFolder::Read(m_folder.File("screen.scr"));
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_NE(std::string::npos, saved.find(bodies[i])) << label << ": " << kinds[i];

        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, "screen.scr");
        ASSERT_EQ(1, Load(&loaded)) << label << (m_boxes.Count() ? m_boxes.Last().text : "");
        ASSERT_EQ(kinds.size(), m_entities.m_createdReferences.size() - first) << label;
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(kinds[i], m_entities.Object(m_entities.m_createdReferences[first + i])->m_TypeCode) << label;
        loaded.m_FilePath = m_folder.File("again.scr").c_str();
        ASSERT_EQ(1, Save(&loaded)) << label << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(saved, TempFolder::Read(m_folder.File("again.scr"))) << label;
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    HINSTANCE m_serializer = nullptr;
    uint32_t m_destination = 0;
};
} // namespace

TEST_F(OperationParts410Screen, EachKindAloneTogetherAndInAGroupOnEveryScreenKindComesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::vector<int32_t> every = {502, 503, 504, 526, 538, 522, 523, 524, 530, 531, 537};
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : every)
            RoundTrip(screenKind, {typeCode}, false);
        RoundTrip(screenKind, every, false);
        RoundTrip(screenKind, every, true);
    }
    EXPECT_EQ(0u, m_boxes.Count());
}
