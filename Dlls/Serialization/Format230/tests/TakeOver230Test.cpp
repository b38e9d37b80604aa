// A 2.30 base screen of every figure, button, command, display and input kind and the timer, loaded
// through the installed "Lobi\LobiSerialization_230.dll" and saved through the installed current
// serializer, as a conversion takes a screen over (2.30's table has no take-over request of its own):
// the current serializer reads every object back from the saved file. Each editor record it makes
// equals, field by field, the one the 2.30 load made, but for the fields the shared conversion rules keep
// apart and those of this format's own rules below, each with the reason 2.30 cannot carry it the way
// the current format stores it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ConversionFieldRules.h"
#include "DeviceManagerDouble.h"
#include "EditorRecordFields.h"
#include "Goldens230.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PictureNumberAnswers.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

using EditorRecordFields::MemberBytes;
using golden260::StoredPart;

namespace TakeOver230Tests
{
// The fields the current format gives otherwise than the 2.30 load that the shared conversion rules do
// not name, each a named rule with its reason, the kinds it holds for and the comparison's text it
// allows (EditorRecordFields: "byte N a/b; ").
struct KeptApart
{
    const char* name;
    const char* reason;
    std::vector<int32_t> typeCodes; // empty: every part
    std::string (*difference)(const FigureRecord& by230, const FigureRecord& byCurrent);
};

const TriggerConditionSetting& TriggerOf(const FigureRecord& record)
{
    return static_cast<const PartsRecord&>(record).m_Trigger;
}

bool IsAddressCondition(uint32_t kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 5;
}

const KeptApart kKeptApart[] = {
    {"paint fill end point",
     "the current format stores a paint fill's fill point alone, which reads back as both its points; 2.30's "
     "figure block gives the end point its corner",
     {6},
     [](const FigureRecord& a, const FigureRecord& b) { return MemberBytes(a, a.m_EndPoint, a.m_EndPoint, b.m_StartPoint); }},
    {"label condition handle",
     "each load registers the label's condition anew with the trigger-condition library, which answers a new "
     "handle; the test checks that both handles hold the same condition",
     {},
     [](const FigureRecord& a, const FigureRecord& b)
     {
         return MemberBytes(a, TriggerOf(a).m_ConditionNumbers[0], TriggerOf(a).m_ConditionNumbers[0],
                            TriggerOf(b).m_ConditionNumbers[0]);
     }},
    {"timer interval address",
     "format 2.30 stores no interval address: the editor's empty handle stays, where the current format stores an "
     "empty address that its load registers",
     {524},
     [](const FigureRecord& a, const FigureRecord& b)
     {
         auto& older = const_cast<TimerRecord&>(static_cast<const TimerRecord&>(a));
         auto& current = const_cast<TimerRecord&>(static_cast<const TimerRecord&>(b));
         return MemberBytes(a, older.TimeAddressHandle(), older.TimeAddressHandle(), current.TimeAddressHandle());
     }},
    {"addresses 2.30 does not store",
     "format 2.30 stores no pair addresses for a picture display and no data-over address for a numeric "
     "input: the editor's empty handles stay, where the current format stores empty addresses that its load "
     "registers",
     {TYPE_NUM_INPUT, TYPE_PICTURE_DISPLAY},
     [](const FigureRecord& a, const FigureRecord& b)
     {
         if (a.m_TypeCode == TYPE_NUM_INPUT)
         {
             auto& older = const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(a));
             auto& current = const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(b));
             return MemberBytes(a, older.DataOverAddress(), older.DataOverAddress(), current.DataOverAddress());
         }
         auto& older = const_cast<PictureDisplayRecord&>(static_cast<const PictureDisplayRecord&>(a));
         auto& current = const_cast<PictureDisplayRecord&>(static_cast<const PictureDisplayRecord&>(b));
         std::string texts;
         for (int i = 0; i < 4; ++i)
             texts += MemberBytes(a, older.ExtraAddress(i), older.ExtraAddress(i), current.ExtraAddress(i));
         return texts;
     }},
};

bool IsLabelled(const FigureRecord& record)
{
    static const int32_t kLabelledKinds[] = {501, 502, 503, 504, 521, 522, 523, 524, 526, 530};
    return std::find(std::begin(kLabelledKinds), std::end(kLabelledKinds), record.m_TypeCode) != std::end(kLabelledKinds);
}

bool HoldsFor(const KeptApart& field, const FigureRecord& record)
{
    if (field.typeCodes.empty())
        return record.m_TypeCode >= 501;
    return std::find(field.typeCodes.begin(), field.typeCodes.end(), record.m_TypeCode) != field.typeCodes.end();
}

// The fields of a comparison's text ("a; b; ") one by one.
void AddFields(const std::string& texts, std::vector<std::string>& fields)
{
    for (size_t at = 0; at < texts.size();)
    {
        const size_t end = texts.find("; ", at);
        fields.push_back(texts.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? texts.size() : end + 2;
    }
}

std::vector<std::string> Sorted(std::vector<std::string> fields)
{
    std::sort(fields.begin(), fields.end());
    return fields;
}

// Every field the shared rules and this format's own allow to differ for the records' kind, sorted: what
// the comparison of the two records gives when they differ where the rules allow and nowhere else.
std::vector<std::string> Allowed(const FigureRecord& by230, const FigureRecord& byCurrent)
{
    std::vector<std::string> fields;
    AddFields(ConversionFieldRules::KeptApart(by230, byCurrent), fields);
    for (const KeptApart& field : kKeptApart)
        if (HoldsFor(field, by230))
            AddFields(field.difference(by230, byCurrent), fields);
    return Sorted(fields);
}

class TakeOver230 : public ::testing::Test
{
protected:
    TakeOver230()
    {
        m_services.m_templateFolder = m_templates.Path().c_str();
        m_services.m_projectFolder = m_project.Path().c_str();
        m_entities.m_keepFiguresWhole = true;
        m_entities.m_keepPartsWhole = true;
        for (uint32_t number : {100u, 200u, 300u})
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
        m_devices.Add(1, 0, 5, 3, "M5.3");
        // the picture manager stores picture n as number n + 100 and takes a stored screen's pictures
        m_pictures.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES
                           ? 1
                           : AnswerPictureNumbers(message, wParam, lParam);
            });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }
    void SetUp() override
    {
        m_version230 = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization_230.dll").c_str());
        m_current = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization.dll").c_str());
        ASSERT_NE(m_version230, nullptr);
        ASSERT_NE(m_current, nullptr);
    }
    void TearDown() override
    {
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        if (m_version230 != nullptr)
            AfxFreeLibrary(m_version230);
    }

    static void Prepare(ScreenFileRequest& request, const std::string& path)
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = path.c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }
    std::string LastBox() const { return m_boxes.Count() != 0 ? m_boxes.Last().text : std::string(); }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_pictures;
    MessageBoxAnswerer m_boxes;
    TempFolder m_templates;
    TempFolder m_project;
    HINSTANCE m_version230 = nullptr;
    HINSTANCE m_current = nullptr;
};

// Every figure, the buttons and commands on the devices of the fixture, then every display and input.
std::string EveryKindScreen()
{
    golden230::ScreenBytes screen;
    screen.figures = golden230::EveryFigure("Hello");
    golden230::ButtonHeadBytes head;
    head.device = 1;
    head.address = 100;
    head.label = golden230::AddressLabel(0);
    screen.parts = golden230::EveryOperation(head.label, head);
    const std::vector<StoredPart> displays = golden230::EveryDisplayAndInput();
    screen.parts.insert(screen.parts.end(), displays.begin(), displays.end());
    return golden230::BaseScreen(screen);
}

TEST_F(TakeOver230, EveryKindTakenOverIntoTheCurrentFormatKeepsEveryFieldOfItsEditorRecord)
{
    const std::string name = "B0003.scr";
    const std::string bytes = EveryKindScreen();
    m_templates.Write(name, bytes);

    ScreenFileRequest loaded;
    Prepare(loaded, m_templates.File(name));
    ASSERT_EQ(1, SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded))) << LastBox();
    const size_t objects = m_entities.m_createdReferences.size();
    ASSERT_EQ(43u, objects) << "15 figures, 14 buttons and commands, 14 displays and inputs: the passive "
                                "record makes none";

    loaded.m_FilePath = m_project.File(name).c_str();
    ASSERT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)))
        << LastBox();
    EXPECT_EQ(bytes, TempFolder::Read(m_templates.File(name))) << "the 2.30 file is left as it was";

    const size_t taken = m_entities.m_createdReferences.size();
    ScreenFileRequest current;
    Prepare(current, m_project.File(name));
    ASSERT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&current)))
        << LastBox();
    ASSERT_EQ(objects, m_entities.m_createdReferences.size() - taken);
    for (size_t i = 0; i < objects; ++i)
    {
        const FigureRecord& by230 = *m_entities.Object(m_entities.m_createdReferences[i]);
        const FigureRecord& byCurrent = *m_entities.Object(m_entities.m_createdReferences[taken + i]);
        EXPECT_EQ(Allowed(by230, byCurrent), Sorted(EditorRecordFields::Differences(by230, byCurrent)))
            << "object " << i << ", type code " << by230.m_TypeCode;
        // The buttons and commands carry their label's condition; the displays and inputs none.
        if (IsLabelled(by230))
        {
            const auto first = m_conditions.m_conditions.find(TriggerOf(by230).m_ConditionNumbers[0]);
            const auto second = m_conditions.m_conditions.find(TriggerOf(byCurrent).m_ConditionNumbers[0]);
            ASSERT_NE(first, m_conditions.m_conditions.end()) << i;
            ASSERT_NE(second, m_conditions.m_conditions.end()) << i;
            EXPECT_EQ(first->second.m_FirstConditionText, second->second.m_FirstConditionText) << "the label condition, object " << i;
        }
    }
}
} // namespace TakeOver230Tests
