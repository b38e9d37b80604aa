// A format-2.70 base screen holding one part of each operation and message kind the format stores:
// saved, loaded back into the editor and saved again to the same bytes, each part of its kind and name.
#include <memory>
#include <utility>
#include <vector>

#include "DesignLayoutDoubles.h"
#include "EditorRecordFields.h"
#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "InstalledLibrary.h"
#include "OperationBases270Goldens.h"
#include "OperationParts270Goldens.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "RecordingWindow.h"
#include "Screens270Fixture.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
constexpr int kPartLayer = 1;

template <class Record> std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, const char* name, int x, int y)
{
    auto part = std::make_unique<Record>();
    part->m_TypeCode = typeCode;
    part->NameText() = name;
    part->m_StartPoint = CPoint(x, y);
    part->m_EndPoint = CPoint(x + 59, y + 29);
    return part;
}

std::vector<std::unique_ptr<FigureRecord>> PartOfEachKind()
{
    std::vector<std::unique_ptr<FigureRecord>> parts;
    parts.push_back(NewPart<BitButtonRecord>(501, "B1", 10, 20));
    parts.push_back(NewPart<WordButtonRecord>(502, "W1", 80, 20));
    parts.push_back(NewPart<ScreenButtonRecord>(503, "S1", 150, 20));
    parts.push_back(NewPart<KeyButtonRecord>(504, "K1", 220, 20));
    parts.push_back(NewPart<PrintButtonRecord>(526, "P1", 10, 60));
    parts.push_back(NewPart<LampRecord>(509, "L1", 80, 60));
    parts.push_back(NewPart<MessageDisplayRecord>(511, "M1", 150, 60));
    parts.push_back(NewPart<MessageSwitchRecord>(512, "MS", 220, 60));
    parts.push_back(NewPart<BitCommandRecord>(521, "BC", 10, 100));
    parts.push_back(NewPart<WordCommandRecord>(522, "WC", 40, 100));
    parts.push_back(NewPart<ScreenCommandRecord>(523, "SC", 70, 100));
    parts.push_back(NewPart<TimerRecord>(524, "T1", 100, 100));
    parts.push_back(NewPart<PrintCommandRecord>(530, "PC", 130, 100));
    parts.push_back(NewPart<ScriptCommandRecord>(531, "Sc", 160, 100));
    return parts;
}
} // namespace

class OperationScreens270 : public Screens270
{
protected:
    // The base screen of one part of each kind, saved; the parts' kinds and names in their order.
    std::string SavedScreenOfEachKind(std::vector<std::pair<int32_t, CString>>& expected)
    {
        ScreenFileRequest request;
        Prepare(request, 0, "unused");
        FillBase(request);
        for (std::unique_ptr<FigureRecord>& part : PartOfEachKind())
        {
            expected.emplace_back(part->m_TypeCode, CPartFileRecord::EditorName(*part));
            const uint32_t reference = m_entities.AddRecord(std::move(part));
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), kPartLayer, -1);
        }
        return SaveAgain(request, "operations.scr");
    }
};

TEST_F(OperationScreens270, AScreenOfTheOperationAndMessageKindsSavesLoadsAndSavesAgainAlike)
{
    m_entities.m_keepPartsWhole = true; // the loaded parts are saved again from their whole records
    std::vector<std::pair<int32_t, CString>> expected;
    const std::string saved = SavedScreenOfEachKind(expected);
    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "operations.scr");
    ASSERT_EQ(Load(&loaded), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const FigureRecord* part = m_entities.Object(m_entities.m_createdReferences[created + i]);
        ASSERT_NE(nullptr, part) << i << " of kind " << expected[i].first;
        EXPECT_EQ(expected[i].first, part->m_TypeCode);
        EXPECT_EQ(expected[i].second, CPartFileRecord::EditorName(*part)) << expected[i].first;
    }
    FillBase(loaded);
    EXPECT_EQ(SaveAgain(loaded, "operations-again.scr"), saved);
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Last().text;
}

// Seeded mutants of that screen (bytes changed, cut short, grown) load whole or not at all: a refused
// one makes no object and leaves the file as it was.
TEST_F(OperationScreens270, EveryMutantOfTheScreenLoadsWholeOrNotAtAll)
{
    std::vector<std::pair<int32_t, CString>> expected;
    const std::string saved = SavedScreenOfEachKind(expected);
    const int refused = LoadMutants(saved, 270, 400);
    EXPECT_GT(refused, 0) << "some mutants are refused";
}

// The generated project's operation, lamp and message parts, laid out from the layout tables on the word device, load
// into one object a part of its kind, and the loaded screen saves into a file that loads back into the
// same editor records, field by field.
TEST_F(OperationScreens270, TheGoldenOperationPartsLoadAndComeBackThroughASave)
{
    m_entities.m_keepPartsWhole = true;
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens();
    ASSERT_EQ(15u, parts.size()) << "three bit parts, five word parts, two screen parts, the key, two print parts, "
                                    "the script command and the timer";
    for (const golden410::PartGolden& part : golden270::LampAndMessagePartGoldens())
        parts.push_back(part);
    m_folder.Write("golden.scr", golden270::BaseScreenOfParts(std::string(), parts));
    const auto loadedObjects = [this, &parts](const char* file)
    {
        const size_t created = m_entities.m_createdReferences.size();
        auto loaded = std::make_unique<ScreenFileRequest>();
        Prepare(*loaded, 0, file);
        EXPECT_EQ(Load(loaded.get()), 1) << file << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(m_entities.m_createdReferences.size(), created + parts.size()) << file;
        std::vector<const FigureRecord*> objects;
        for (size_t i = created; i < m_entities.m_createdReferences.size(); ++i)
            objects.push_back(m_entities.Object(m_entities.m_createdReferences[i]));
        return std::make_pair(std::move(loaded), objects);
    };
    auto [golden, first] = loadedObjects("golden.scr");
    ASSERT_EQ(first.size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].typeCode, first[i]->m_TypeCode) << i;
    FillBase(*golden);
    SaveAgain(*golden, "golden-again.scr");
    const auto again = loadedObjects("golden-again.scr");
    ASSERT_EQ(again.second.size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(std::vector<std::string>(), EditorRecordFields::Differences(*first[i], *again.second[i]))
            << i << " type " << parts[i].typeCode;
    EXPECT_EQ(m_boxes.Count(), 0u);
}

namespace
{
// A screen command "Go" opening popup 7 at (40, 60), its address flag given, the action address of none:
// the plain part's prefix (family 1), the item head (8 + 4 + 4, code 70, ordinal 1, no comment flag), the
// texts and the 24-byte block of type 70.
golden410::PartGolden PopupCommand(uint8_t addressFlag)
{
    ExpectedBytes item;
    item.U8(8 + 4 + 4).U8(70).U16(1).U32(0).PaddedText("Go").PaddedText("");
    item.I16(40).I16(60).I16(7).U8(addressFlag).U8(0);
    item.U8(0).U8(0).U8(255).U8(0).U32(0);
    return {TYPE_SCREEN_COMMAND, golden270::CommandBase(3, 1) + item.Bytes(), {{0u, 24u}}};
}
} // namespace

// Through each series' installed library: a popup target's address flag of exactly 1 gives the editor
// the screen number's address, any other (3: the later formats' bit 1 set too) none and no position
// addresses; saved again, the flag is 1 or 0 in the block of 24 bytes.
TEST_F(OperationScreens270, APopupTargetsAddressFlagIsOneValueThroughEveryInstalledLibrary)
{
    m_entities.m_keepPartsWhole = true;
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    for (const char* series : {"Cimo", "Brax", "Mivo", "Lobi"})
    {
        InstalledLibrary library(std::string(series) + "\\" + series + "Serialization_270.dll");
        ASSERT_TRUE(library.IsLoaded()) << series;
        const std::pair<uint8_t, uint8_t> flags[] = {{1, 1}, {3, 0}, {2, 0}, {0, 0}};
        for (const auto& [stored, saved] : flags)
        {
            const size_t created = m_entities.m_createdReferences.size();
            auto loaded = std::make_unique<ScreenFileRequest>();
            PrepareStored(*loaded, 0, "popup.scr", golden270::BaseScreenOfParts(std::string(), {PopupCommand(stored)}));
            ASSERT_EQ(Load(loaded.get()), 1) << series << " " << int(stored);
            ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1) << series;
            const auto* command =
                dynamic_cast<const ScreenCommandRecord*>(m_entities.Object(m_entities.m_createdReferences[created]));
            ASSERT_NE(command, nullptr) << series;
            EXPECT_EQ(const_cast<ScreenCommandRecord*>(command)->ScreenNumberAddressFlag(), saved)
                << series << " " << int(stored);
            EXPECT_EQ(const_cast<ScreenCommandRecord*>(command)->PositionAddressFlag(), 0u) << series << " " << int(stored);
            FillBase(*loaded);
            EXPECT_EQ(SaveAgain(*loaded, "popup-again.scr"),
                      golden270::BaseScreenOfParts(std::string(), {PopupCommand(saved)}))
                << series << " " << int(stored);
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Through each series' installed library: a selector switch saved from the editor's record over the
// potentiometer's layout double stores its body's design block with both lists as the representation
// manager answers them (the body 100 x 40 of layer word 7, the items {1, 2, 3} and {4, 5, 6}, and
// {90, 91, 92} in the second list).
TEST_F(OperationScreens270, ASelectorSwitchStoresItsBodysSecondListThroughEveryInstalledLibrary)
{
    RecordingWindow representation;
    representation.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                             { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, representation.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    ExpectedBytes body;
    body.U8(16 + 4 * 3).U8(0).U8(0).U8(0).I16(100).I16(40).I16(7).U32(0).U8(2).U8(1);
    body.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(90).U8(91).U8(0).U8(92);
    for (const char* series : {"Cimo", "Brax", "Mivo", "Lobi"})
    {
        InstalledLibrary library(std::string(series) + "\\" + series + "Serialization_270.dll");
        ASSERT_TRUE(library.IsLoaded()) << series;
        auto selector = NewPart<SelectorSwitchRecord>(505, "Sel", 10, 20);
        static_cast<SelectorSwitchRecord&>(*selector).m_PositionMode = 3;
        ScreenFileRequest request;
        Prepare(request, 0, "unused");
        FillBase(request);
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(selector)), 0, ""),
                                   kPartLayer, -1);
        const std::string saved = SaveAgain(request, "selector.scr");
        EXPECT_NE(saved.find(body.Bytes()), std::string::npos) << series;
    }
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Last().text;
}
