// Base, popup and library screens holding a lamp and a multi lamp, each alone, both together and both
// inside a part group, saved through the installed "Rask\RaskSerialization_410.dll": each record's
// name, comment and geometry stand in the saved file as its layout table builds them, and the file
// loads back into the same kinds and saves again byte for byte.
#include "ScreenDocuments410Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99; // the marker references of the screen layout
constexpr int32_t kLamp = 509, kMultiLamp = 534;

class Lamps410Screen : public ScreenDocuments410
{
protected:
    Lamps410Screen()
    {
        m_entities.m_keepPartsWhole = true;
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr); // the library's window takes it
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    }
    ~Lamps410Screen() override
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

    // The editor's part of the kind, 60 by 30 at (10, 20), and bytes its record stores whatever its
    // number: the lamp's name, comment and the head of block 6; the multi lamp's name, comment, its
    // one state, its address of no handle and the head of its display block.
    static std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, std::string& stored)
    {
        std::unique_ptr<FigureRecord> part(
            static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
        part->m_TypeCode = typeCode;
        part->m_StartPoint = CPoint(10, 20);
        part->m_EndPoint = CPoint(69, 49);
        ExpectedBytes bytes;
        if (typeCode == kLamp)
        {
            auto& lamp = static_cast<LampRecord&>(*part);
            lamp.m_ObjectName = "Pilot";
            lamp.m_Comment = "on";
            lamp.m_OffStateText = "Off";
            bytes.PaddedText("Pilot").PaddedText("on").I16(0).I16(0).I16(59).I16(29);
        }
        else
        {
            part->m_ObjectName = "Multi";
            bytes.PaddedText("Multi").PaddedText("").U8(1).U8(0).U16(0);
            bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
            bytes.U8(0).U8(0).U32(0).U16(0).I16(60).I16(30);
        }
        stored = bytes.Bytes();
        return part;
    }

    void Add(ScreenFileRequest& request, uint32_t reference)
    {
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
    }

    void RoundTrip(int screenKind, const std::vector<int32_t>& kinds, bool grouped)
    {
        const std::string label = std::to_string(screenKind) + (grouped ? " grouped" : "") + " " +
                                  std::to_string(kinds.size()) + " kinds from " + std::to_string(kinds.front());
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "screen.scr");
        std::vector<std::string> stored;
        if (grouped)
            Add(request, kGroupBegin);
        for (int32_t typeCode : kinds)
        {
            stored.emplace_back();
            Add(request, m_entities.AddRecord(NewPart(typeCode, stored.back())));
        }
        if (grouped)
            Add(request, kGroupEnd);
        ASSERT_EQ(1, Save(&request)) << label << (m_boxes.Count() ? m_boxes.Last().text : "");
        const std::string saved = TempFolder::Read(m_folder.File("screen.scr"));
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_NE(std::string::npos, saved.find(stored[i])) << label << ": " << kinds[i];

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

    HINSTANCE m_serializer = nullptr;
};
} // namespace

TEST_F(Lamps410Screen, EachLampAloneTogetherAndInAGroupOnEveryScreenKindComesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::vector<int32_t> both = {kLamp, kMultiLamp};
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : both)
            RoundTrip(screenKind, {typeCode}, false);
        RoundTrip(screenKind, both, false);
        RoundTrip(screenKind, both, true);
    }
    EXPECT_EQ(0u, m_boxes.Count());
}
