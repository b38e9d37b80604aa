// Each series' installed current serializer, and the older formats that share its multi lamp states,
// with the series' installed representation manager and design libraries: the colours an engineer gave
// the states of a multi-state lamp that draw in a design come back after the screen was saved and
// loaded, not the design's default colours.
#include "SavedScreenPair.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

namespace LampStateColoursKeptTests
{
constexpr int32_t kPanelModel = 52;

// A state's design of the installed multi lamp library and the palette numbers it is given: none of
// them the design's default (its OFF colours are 10, 11 and 12).
struct DesignedState
{
    uint32_t design;
    int foreground;
    int background;
};
const DesignedState kStates[] = {{1, 9, 4}, {2, 12, 6}, {1, 3, 14}};

COLORREF PaletteColour(int number)
{
    uint32_t colour = 0;
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(number),
                         reinterpret_cast<LPARAM>(&colour)),
              1)
        << number;
    return colour;
}

// Each series' current format, and the older formats whose states take the same path.
const std::vector<SerializerLibrary>& SharingSerializers()
{
    static const std::vector<SerializerLibrary> serializers = {
        {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER}, {"Rask\\RaskSerialization.dll", SLOT_CURRENT_SERIALIZER},
        {"Mivo\\MivoSerialization.dll", SLOT_CURRENT_SERIALIZER}, {"Seva\\SevaSerialization_450.dll", SLOT_SERIALIZER},
        {"Rask\\RaskSerialization_410.dll", SLOT_SERIALIZER}};
    return serializers;
}

class LampStateColoursKept : public SavedScreenPair
{
protected:
    void SetUp() override
    {
        SavedScreenPair::SetUp();
        const std::string file = GetParam().file;
        const std::string series = file.substr(0, file.find('\\'));
        Load({"PLUGINS\\Ambrel.dll", series + "\\" + series + "RepresentationManager.dll"});
        ASSERT_FALSE(HasFatalFailure());
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, kPanelModel, 0);
        // the installation's design libraries, as the workspace loads them
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1)
            << LPCSTR(designs);
    }

    // A lamp of the table's states, each in its design with its colours, as the State page leaves it.
    static std::shared_ptr<PartsRecord> DesignedLamp()
    {
        auto lamp = std::make_shared<MultiLampRecord>();
        lamp->NameText() = "ML";
        lamp->m_OwnerKey = kScreenKey;
        lamp->m_StartPoint = CPoint(10, 20);
        lamp->m_EndPoint = CPoint(49, 43);
        lamp->m_StateCount = static_cast<uint16_t>(std::size(kStates));
        lamp->m_StateTexts.RemoveAll();
        for (const DesignedState& designed : kStates)
        {
            LampStateRecord state;
            state.DesignNumber() = designed.design;
            state.Foreground() = PaletteColour(designed.foreground);
            state.Background() = PaletteColour(designed.background);
            state.m_Text = "S";
            lamp->m_StateTexts.Add(state);
        }
        lamp->FirstDesignNumber() = lamp->SecondDesignNumber() = kStates[0].design;
        return lamp;
    }
};

TEST_P(LampStateColoursKept, EachDesignedStateKeepsItsOwnColours)
{
    SaveScreenOf({DesignedLamp()});
    ASSERT_FALSE(HasFatalFailure());
    const auto loaded =
        LoadedRecords([](size_t) -> std::shared_ptr<PartsRecord> { return std::make_shared<MultiLampRecord>(); }, 1);
    ASSERT_EQ(loaded.size(), 1u);
    auto& lamp = static_cast<MultiLampRecord&>(*loaded[0]);
    ASSERT_EQ(lamp.m_StateTexts.GetSize(), static_cast<int>(std::size(kStates)));
    for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
    {
        LampStateRecord& state = lamp.m_StateTexts.ElementAt(i);
        const DesignedState& designed = kStates[i];
        EXPECT_EQ(state.DesignNumber(), designed.design) << "state " << i;
        EXPECT_EQ(state.Foreground(), PaletteColour(designed.foreground)) << "state " << i << "'s colour 1";
        EXPECT_EQ(state.Background(), PaletteColour(designed.background)) << "state " << i << "'s colour 2";
    }
}

INSTANTIATE_TEST_SUITE_P(CurrentAndOlderFormats, LampStateColoursKept, ::testing::ValuesIn(SharingSerializers()));
} // namespace LampStateColoursKeptTests
