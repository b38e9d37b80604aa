// The whole operation part records of the generated projects' screens, laid out in a base screen after
// the figures with their script numbers and object-index entries, through the installed
// "Rask\RaskSerialization_410.dll": the screen loads into one object of each kind (a part group's
// member in its place) and saves again byte for byte up to the used tag references a save lists anew.
// So does a screen of the lamp, the message display and the message switch with the design double's
// designs.
#include "InstalledScreens410Fixture.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Figures410Goldens.h"
#include "LampAndMessageParts410Goldens.h"
#include "Parts410.h"
#include "Parts410Goldens.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens410Goldens.h"
#include "TriggerConditionDouble.h"

namespace OperationPartGoldens410Tests
{
// The first byte at which two images differ, for a failure's message.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    auto hex = [at](const std::string& bytes)
    {
        std::string text;
        char digits[4];
        for (size_t i = at < 8 ? 0 : at - 8; i < bytes.size() && i < at + 24; ++i)
        {
            std::snprintf(digits, sizeof digits, " %02X", static_cast<unsigned char>(bytes[i]));
            text += digits;
        }
        return text;
    };
    return "sizes " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ", first difference at " + std::to_string(at) + "\n" + hex(expected) + "\n" + hex(actual);
}

class OperationPartGoldens410 : public InstalledScreens410
{
protected:
    OperationPartGoldens410()
    {
        m_entities.m_keepFiguresWhole = true;
        // the addresses the goldens name, in the word device's decimal digits, and the lamp's relay
        m_devices.Add(1, 0, 0x30, 2, "X30.2");
        m_devices.Add(golden410::kWordDevice, 0, 0x100, 3, "D100.3");
        const std::pair<uint32_t, const char*> words[] = {{0x200, "D200"}, {0x300, "D300"}, {0x301, "D301"}, {0x302, "D302"}};
        for (const auto& [word, text] : words)
            m_devices.Add(golden410::kWordDevice, 0, word, 255, text);
    }

    // The loaded screen saved again: a load passes over the used tag references, which every save
    // lists anew from the records; the golden holds none, and the file up to them is the golden's.
    void ExpectSavedAgainAsTheGolden(ScreenFileRequest& loaded, const std::string& golden)
    {
        loaded.m_FilePath = m_folder.File("again.scr").c_str();
        ASSERT_EQ(1, Save(&loaded)) << LastBox();
        const std::string again = TempFolder::Read(m_folder.File("again.scr"));
        const size_t tags = golden.size() - 4;
        ASSERT_GE(again.size(), tags);
        EXPECT_TRUE(golden.substr(0, tags) == again.substr(0, tags)) << FirstDifference(golden, again);
        EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    // The conditions go to the trigger-condition component and come back as it keeps them.
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
};

// The lamp and the message parts take their designs from the representation manager.
class LampAndMessageGoldens410 : public OperationPartGoldens410
{
protected:
    LampAndMessageGoldens410()
    {
        for (const char* word : {"320", "330", "340", "341"})
            m_devices.Add(16, 0, std::stoul(word, nullptr, 16), 255, std::string("D") + word);
        // a panel of text kind 0, as the generated project's model: message texts take font kind 2
        m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TEXT_KIND)
                return false;
            *reinterpret_cast<int32_t*>(lParam) = 0;
            answer = 1;
            return true;
        };
    }

    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(OperationPartGoldens410, AScreenOfEveryOperationKindLoadsIntoItsKindsAndSavesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode == 0 || golden.typeCode == 9)
            figures += golden.bytes;
    const std::string golden =
        golden410::BaseScreenOfParts(figures, golden410::OperationPartGoldens(), 3);
    // the bit, word, screen and print buttons and commands, the key button, the script command, the
    // timer and the part group's word button, each with its name and the value its operation turns on
    // (the word button's constant, the word command's operation, the key, the screen gone to, the
    // screen command's change kind, the script, the period)
    const struct
    {
        int32_t typeCode;
        const char* name;
        int64_t value;
    } parts[] = {{501, "Pump", 0},   {521, "Reset", 0}, {502, "Preset", 1234}, {522, "Add", 6},
                 {504, "Enter", 13}, {503, "Next", 1},  {523, "Pop", 3},       {526, "Prt", 0},
                 {530, "Log", 0},    {531, "Calc", 2},  {524, "Tick", 90},     {502, "Seven", 7},
                 {535, "Go", 2},     {536, "Go", 2},    {534, "Multi", 0}};
    std::vector<int32_t> kinds;
    for (const auto& part : parts)
        kinds.push_back(part.typeCode);

    const size_t first = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    PrepareScreen(loaded, 0, "unused");
    loaded.m_FilePath = m_folder.Write("golden.scr", golden).c_str();
    ASSERT_EQ(1, Load(&loaded)) << LastBox();
    ASSERT_EQ(kinds.size() + 2, m_entities.m_createdReferences.size() - first);
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const uint32_t reference = m_entities.m_createdReferences[first + 2 + i];
        auto& part = const_cast<FigureRecord&>(*m_entities.Object(reference));
        EXPECT_EQ(parts[i].typeCode, part.m_TypeCode) << i;
        EXPECT_EQ(parts[i].name, std::string(static_cast<LPCSTR>(m_entities.Name(reference)))) << i;
        EXPECT_EQ(parts[i].value, parts410::OperationValue(part)) << parts[i].name;
    }

    ExpectSavedAgainAsTheGolden(loaded, golden);
}

TEST_F(LampAndMessageGoldens410, AScreenOfTheLampAndTheMessagePartsLoadsIntoTheirKindsAndSavesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::string golden = golden410::BaseScreenOfParts("", golden410::LampAndMessagePartGoldens(), 3);
    const size_t first = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    PrepareScreen(loaded, 0, "unused");
    loaded.m_FilePath = m_folder.Write("golden.scr", golden).c_str();
    ASSERT_EQ(1, Load(&loaded)) << LastBox();
    ASSERT_EQ(3u, m_entities.m_createdReferences.size() - first);
    auto object = [&](size_t i) -> FigureRecord&
    { return const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[first + i])); };

    auto& lamp = static_cast<LampRecord&>(object(0));
    EXPECT_EQ(509, lamp.m_TypeCode);
    EXPECT_EQ(CString("Pilot"), lamp.NameText());
    EXPECT_EQ(CString("Off"), lamp.m_OffStateText);
    EXPECT_EQ(CString("On"), lamp.m_OnStateText);
    EXPECT_EQ(1u, lamp.FirstStateMessageNumber());
    EXPECT_EQ(2u, lamp.SecondStateMessageNumber());
    EXPECT_EQ(CPoint(39, 19), CPoint(lamp.m_EndPoint) - CPoint(lamp.m_StartPoint));

    auto& display = static_cast<MessageDisplayRecord&>(object(1));
    EXPECT_EQ(511, display.m_TypeCode);
    EXPECT_EQ(CString("Msg"), display.NameText());
    EXPECT_EQ(CString("Temp \\@ C"), display.DisplayText());
    EXPECT_EQ(7u, display.MessageNumber());
    ASSERT_EQ(1, display.m_Variables.GetSize());
    ASSERT_NE(0u, m_devices.HandleOfText("D330"));
    EXPECT_EQ(m_devices.HandleOfText("D330"), display.m_Variables[0].AddressHandle());
    EXPECT_EQ(2, display.m_Variables[0].Number());
    EXPECT_EQ(m_devices.HandleOfText("D340"), display.FirstAddressHandle());

    auto& messages = static_cast<MessageSwitchRecord&>(object(2));
    EXPECT_EQ(512, messages.m_TypeCode);
    EXPECT_EQ(CString("Mode"), messages.NameText());
    ASSERT_EQ(2, messages.m_Entries.GetSize());
    EXPECT_EQ(1u, messages.m_Entries[0].MessageNumber());
    EXPECT_EQ(300u, messages.m_Entries[1].MessageNumber());
    EXPECT_EQ(m_devices.HandleOfText("D320"), messages.SwitchAddressHandle());

    ExpectSavedAgainAsTheGolden(loaded, golden);
}
} // namespace OperationPartGoldens410Tests
