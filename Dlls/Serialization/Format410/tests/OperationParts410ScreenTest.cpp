// Base, popup and library screens holding word, key, go-to-screen, print and script buttons and
// commands, a message display and a timer, each kind alone, all of them together and all of them
// inside a part group, saved through the installed "Rask\RaskSerialization_410.dll": each record's
// operation stands in the saved file as its layout table builds it, and the file loads back into the
// same kinds, the records of part code 51 each to its own, and saves again byte for byte.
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
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99; // the marker references of the screen layout
const std::vector<int32_t> kEveryKind = {502, 503, 504, 526, 538, 511, 522, 523, 524, 530, 531, 537};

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
        case 511: // its text box is measured with the panel font: the round trip shows its bytes
            part->m_ObjectName = "Msg";
            return part;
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

    // The value a kind's operation turns on: its destination, target, key, period or script.
    static int64_t OperationValue(FigureRecord& part)
    {
        switch (part.m_TypeCode)
        {
        case 502:
            return static_cast<WordButtonRecord&>(part).FirstValue();
        case 522:
            return static_cast<WordCommandRecord&>(part).OperationCode();
        case 503:
            return static_cast<ScreenButtonRecord&>(part).TargetScreen();
        case 523:
            return static_cast<ScreenCommandRecord&>(part).ScreenOperationKind();
        case 504:
            return static_cast<KeyButtonRecord&>(part).KeyCode();
        case 537:
            return static_cast<KeyCommandRecord&>(part).m_KeyCode;
        case 524:
            return static_cast<TimerRecord&>(part).ConstantTime();
        case 538:
        case 531:
            return static_cast<PartsRecord&>(part).ScriptNumber();
        default:
            return 0;
        }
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
            if (!bodies[i].empty())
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
    const std::vector<int32_t>& every = kEveryKind;
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : every)
            RoundTrip(screenKind, {typeCode}, false);
        RoundTrip(screenKind, every, false);
        RoundTrip(screenKind, every, true);
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// The screen of every kind in the screen template folder, taken over through request 1070 of the
// 4.10 serializer, which loads it with its own documents and stores it through the current
// serializer: the current serializer reads every object back of its kind, with its name and with the
// operation's target or number.
TEST_F(OperationParts410Screen, EveryKindTakenOverIntoTheCurrentFormatKeepsItsKindAndOperation)
{
    ASSERT_NE(nullptr, m_serializer);
    TempFolder templates;
    TempFolder project;
    m_services.m_templateFolder = templates.Path().c_str();
    m_services.m_projectFolder = project.Path().c_str();
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(nullptr, current);
    const std::vector<int32_t>& every = kEveryKind;
    for (int screenKind : {0, 2})
    {
        const std::string name = screenKind == 2 ? "L0004.scr" : "B0003.scr";
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "all.scr");
        for (int32_t typeCode : every)
        {
            std::string body;
            Add(request, m_entities.AddRecord(NewPart(typeCode, body)));
        }
        ASSERT_EQ(1, Save(&request)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        ASSERT_TRUE(::CopyFileA(m_folder.File("all.scr").c_str(), templates.File(name).c_str(), FALSE));
        const CString fileName = name.c_str();
        ScreenFileRequest takeOver;
        PrepareScreen(takeOver, screenKind, name);
        ASSERT_EQ(1, SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&takeOver),
                                reinterpret_cast<LPARAM>(&fileName)))
            << (m_boxes.Count() ? m_boxes.Last().text : "");
        const size_t taken = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, name);
        loaded.m_FilePath = project.File(name).c_str();
        ASSERT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)))
            << (m_boxes.Count() ? m_boxes.Last().text : "");
        ASSERT_EQ(every.size(), m_entities.m_createdReferences.size() - taken) << screenKind;
        for (size_t i = 0; i < every.size(); ++i)
        {
            auto& object = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[taken + i]));
            EXPECT_EQ(every[i], object.m_TypeCode) << screenKind << " " << i;
            std::string body;
            const std::unique_ptr<FigureRecord> made = NewPart(every[i], body);
            EXPECT_EQ(made->m_ObjectName, object.m_ObjectName) << every[i];
            EXPECT_EQ(OperationValue(*made), OperationValue(object)) << every[i];
        }
    }
    AfxFreeLibrary(current);
    EXPECT_EQ(0u, m_boxes.Count()) << (m_boxes.Count() ? m_boxes.Last().text : "");
}
