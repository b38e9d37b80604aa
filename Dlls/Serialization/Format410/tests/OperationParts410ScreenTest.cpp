// Base, popup and library screens holding word, key, go-to-screen, print and script buttons and
// commands, a message display and a timer, each kind alone, and all of them with a message switch,
// the lamps and the two groups of operations together and inside a part group, saved through the installed "Rask\RaskSerialization_410.dll": each record's
// operation stands in the saved file as its layout table builds it, and the file loads back into the
// same kinds, the records of part code 51 each to its own, and saves again byte for byte.
#include "InstalledScreens410Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ConversionFieldRules.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "DeviceManagerDouble.h"
#include "EditorRecordFields.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Parts410.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace OperationParts410ScreenTests
{
const std::vector<int32_t> kOperationKinds = {502, 503, 504, 526, 538, 511, 522, 523, 524, 530, 531, 537};
// The screen of every kind: the operation kinds, the message switch, the lamps, the two groups and the
// display and operating parts.
const std::vector<int32_t> kEveryKind = {502, 503, 504, 526, 538, 511, 522, 523, 524, 530, 531, 537,
                                         512, 509, 534, 535, 536, 519, 510, 518, 517, 506, 505};

class OperationParts410Screen : public InstalledScreens410
{
protected:
    OperationParts410Screen() { m_destination = m_devices.Add(1, 0, 300, 255, "D300"); }

    PartMaker Maker()
    {
        return [this](int32_t typeCode, std::string& body) { return parts410::NewPart(typeCode, m_destination, body); };
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    uint32_t m_destination = 0;
};

TEST_F(OperationParts410Screen, EachKindAloneTogetherAndInAGroupOnEveryScreenKindComesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::vector<int32_t>& every = kEveryKind;
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : kOperationKinds)
            RoundTrip(screenKind, {typeCode}, false, Maker());
        RoundTrip(screenKind, every, false, Maker());
        RoundTrip(screenKind, every, true, Maker());
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// The screen of every kind in the screen template folder, taken over through request 1070 of the 4.10
// serializer, which loads it with its own documents and stores it through the current serializer:
// the current serializer reads every object back of its kind, and each editor record it makes equals,
// field by field, the one the 4.10 load made, but for the fields the two layouts keep apart.
TEST_F(OperationParts410Screen, EveryKindTakenOverIntoTheCurrentFormatKeepsEveryFieldOfItsEditorRecord)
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
            Add(request, m_entities.AddRecord(parts410::NewPart(typeCode, m_destination, body)));
        }
        ASSERT_EQ(1, Save(&request)) << LastBox();
        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest by410;
        PrepareScreen(by410, screenKind, "all.scr");
        ASSERT_EQ(1, Load(&by410)) << LastBox();
        ASSERT_EQ(every.size(), m_entities.m_createdReferences.size() - first) << screenKind;

        ASSERT_TRUE(::CopyFileA(m_folder.File("all.scr").c_str(), templates.File(name).c_str(), FALSE));
        const CString fileName = name.c_str();
        ScreenFileRequest takeOver;
        PrepareScreen(takeOver, screenKind, name);
        ASSERT_EQ(1, SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&takeOver),
                                reinterpret_cast<LPARAM>(&fileName)))
            << LastBox();
        const size_t taken = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, name);
        loaded.m_FilePath = project.File(name).c_str();
        ASSERT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)))
            << LastBox();
        ASSERT_EQ(every.size(), m_entities.m_createdReferences.size() - taken) << screenKind;
        for (size_t i = 0; i < every.size(); ++i)
        {
            auto& byFormat = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[first + i]));
            auto& byCurrent = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[taken + i]));
            EXPECT_EQ(every[i], byCurrent.m_TypeCode) << screenKind << " " << i;
            std::string body;
            const std::unique_ptr<FigureRecord> made = parts410::NewPart(every[i], m_destination, body);
            EXPECT_EQ(made->m_ObjectName, byCurrent.m_ObjectName) << every[i];
            EXPECT_EQ(parts410::OperationValue(*made), parts410::OperationValue(byCurrent)) << every[i];
            std::string differences;
            for (const std::string& field : EditorRecordFields::Differences(byFormat, byCurrent))
                differences += field + "; ";
            EXPECT_EQ(ConversionFieldRules::KeptApart(byFormat, byCurrent), differences)
                << "screen kind " << screenKind << ", type code " << every[i];
        }
    }
    AfxFreeLibrary(current);
    EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
}

// A selector switch or potentiometer holds its two group numbers in the halves of one byte on a base
// screen: a group above 15 fails that screen's save with a message naming the part and leaves the file
// there as it was; a library screen stores the numbers whole, so 16 comes back.
TEST_F(OperationParts410Screen, AGroupAboveFifteenFailsABaseScreensSaveAndComesBackFromALibraryScreen)
{
    ASSERT_NE(nullptr, m_serializer);
    for (int32_t typeCode : {parts410::kSelectorSwitch, parts410::kPotentioMeter})
    {
        std::string stored;
        std::unique_ptr<FigureRecord> part = parts410::NewPart(typeCode, m_destination, stored);
        static_cast<PartsRecord&>(*part).m_SecondUserGroup = 16;
        const uint32_t reference = m_entities.AddRecord(std::move(part));

        m_folder.Write("screen.scr", "the screen saved before");
        ScreenFileRequest base;
        PrepareScreen(base, 0, "screen.scr");
        Add(base, reference);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(0, Save(&base)) << typeCode;
        // the part's refusal naming it (the texts double shows a message by its number), and no
        // second box for the same failure
        const std::string name = static_cast<LPCSTR>(m_entities.Name(reference));
        ASSERT_EQ(boxes + 1, m_boxes.Count()) << typeCode;
        const std::string refusal = "M" + std::to_string(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH) + " (" + name + ")";
        EXPECT_EQ(refusal, m_boxes.Boxes()[boxes].text) << typeCode;
        EXPECT_EQ("the screen saved before", TempFolder::Read(m_folder.File("screen.scr"))) << typeCode;

        ScreenFileRequest library;
        PrepareScreen(library, 2, "library.scr");
        Add(library, reference);
        ASSERT_EQ(1, Save(&library)) << typeCode << LastBox();
        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, 2, "library.scr");
        ASSERT_EQ(1, Load(&loaded)) << typeCode << LastBox();
        ASSERT_EQ(first + 1, m_entities.m_createdReferences.size()) << typeCode;
        auto& back = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[first]));
        EXPECT_EQ(16u, static_cast<PartsRecord&>(back).m_SecondUserGroup) << typeCode;
    }
}
} // namespace OperationParts410ScreenTests
