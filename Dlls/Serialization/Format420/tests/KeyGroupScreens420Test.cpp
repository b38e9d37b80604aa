// Base, popup and library screens of the multi button and the multi-function command through the
// installed 4.20 libraries. The Seva screen is the 4.10 screen of every operation kind in the Seva 4.20
// records (KeyParts420Golden.h), on a base screen, on a popup of the Seva header or on a library screen:
// it loads into the two groups with the key members' texts and values, and saves back byte for byte.
// The Rask library keeps the 4.10 key and print records, so the 4.10 screen itself loads and saves back
// byte for byte.
#include "InstalledScreens410Fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "Figures410Goldens.h"
#include "KeyParts420Golden.h"
#include "LibraryScreenGroups.h"
#include "LibraryScreenPictures.h"
#include "Parts410Goldens.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens410Goldens.h"
#include "TriggerConditionDouble.h"
#include "DeviceManagerDouble.h"

namespace KeyGroupScreens420Test
{
// The rectangle and the line of the 4.10 figure goldens.
std::string OperationFigures()
{
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode == 0 || golden.typeCode == 9)
            figures += golden.bytes;
    return figures;
}

// The 4.10 screen of every operation kind, whose numbering of buttons and commands the groups' members
// keep, after the figures.
std::string OperationScreen(const std::vector<golden410::PartGolden>& parts)
{
    return golden410::BaseScreenOfParts(OperationFigures(), parts, 3);
}

class KeyGroupScreens420 : public InstalledScreens410
{
protected:
    explicit KeyGroupScreens420(const char* library) : InstalledScreens410(library)
    {
        m_services.m_formatVersion = 4.20f;
        m_entities.m_keepFiguresWhole = true;
        // the addresses the operation goldens name, in the word device's decimal digits, and the lamp's relay
        m_devices.Add(1, 0, 0x30, 2, "X30.2");
        m_devices.Add(golden410::kWordDevice, 0, 0x100, 3, "D100.3");
        for (const auto& [word, text] : {std::pair<uint32_t, const char*>{0x200, "D200"}, {0x300, "D300"},
                                         {0x301, "D301"}, {0x302, "D302"}})
            m_devices.Add(golden410::kWordDevice, 0, word, 255, text);
    }

    // The golden (a screen of the kind given) loaded into its two groups, whose key members the check is
    // given with the multi button (which takes its first member's button face), then saved again: the file up to the used tag references (which every save lists anew) is
    // the golden's, a library screen's (which lists none) the whole file. A library screen's request
    // holds the editor's placements, which a load gives to no request.
    template <typename Check>
    void LoadAndSaveBack(const std::string& golden, int screenKind, const Check& checkKeys,
                         const std::vector<golden410::LibraryPlacement>& placements = {})
    {
        ASSERT_NE(nullptr, m_serializer);
        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, "unused");
        for (const golden410::LibraryPlacement& placement : placements)
        {
            auto* linked = new SmallFlagsRecord;
            linked->m_field2 = {static_cast<uint16_t>(placement.number), static_cast<uint16_t>(placement.x),
                                static_cast<uint16_t>(placement.y)};
            loaded.LinkedScreens().Add(TakeOwnership(linked));
        }
        loaded.m_FilePath = m_folder.Write("golden.scr", golden).c_str();
        ASSERT_EQ(1, Load(&loaded)) << LastBox();
        FigureRecord* groups[2] = {};
        for (size_t i = first; i < m_entities.m_createdReferences.size(); ++i)
        {
            auto& object = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[i]));
            if (object.m_TypeCode == TYPE_MULTI_BUTTON || object.m_TypeCode == TYPE_MULTI_FUNCTION_COMMAND)
                groups[object.m_TypeCode == TYPE_MULTI_BUTTON ? 0 : 1] = &object;
        }
        ASSERT_NE(nullptr, groups[0]);
        ASSERT_NE(nullptr, groups[1]);
        auto& buttons = static_cast<MultiButtonRecord&>(*groups[0]);
        auto& commands = static_cast<MultiFunctionCommandRecord&>(*groups[1]);
        ASSERT_EQ(2, buttons.m_SubOperations.GetSize());
        ASSERT_EQ(2, commands.m_SubOperations.GetSize());
        checkKeys(buttons, *static_cast<KeyButtonRecord*>(buttons.m_SubOperations.GetAt(0)),
                  *static_cast<KeyButtonRecord*>(commands.m_SubOperations.GetAt(0)));

        loaded.m_FilePath = m_folder.File("again.scr").c_str();
        ASSERT_EQ(1, Save(&loaded)) << LastBox();
        const std::string again = TempFolder::Read(m_folder.File("again.scr"));
        const size_t tags = screenKind == kLibraryScreen ? golden.size() : golden.size() - 4;
        ASSERT_GE(again.size(), tags);
        if (screenKind == kLibraryScreen)
        {
            EXPECT_EQ(golden.size(), again.size());
        }
        size_t at = 0;
        while (at < tags && golden[at] == again[at])
            ++at;
        EXPECT_EQ(tags, at) << "sizes " << golden.size() << " and " << again.size() << ": "
                            << int(static_cast<unsigned char>(golden[at])) << " stored as "
                            << int(static_cast<unsigned char>(again[at]));
        EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
    }

    // The parts on the library screen "LIB1" of version 4.20, each button keeping the security group
    // numbers 5 and 300 after its label block (the multi lamp the first), two linked screens placed, the
    // pictures 3 "P1.SBP" and 7 "VALVE.NMF" and the groups 3 "OPERATORS" and 9 "SERVICE" after the parts,
    // loaded and saved back as above: the multi button takes its first member's group numbers, the
    // pictures and groups go to their managers.
    template <typename Check> void LoadAndSaveBackOnALibraryScreen(std::vector<golden410::PartGolden> parts,
                                                                  const Check& checkKeys)
    {
        golden410::LibraryContents contents;
        contents.figureArea = OperationFigures();
        contents.parts = std::move(parts);
        contents.placements = {{5, 10, 20}, {6, 300, 200}};
        contents.pictures = {{3, "P1.SBP"}, {7, "VALVE.NMF"}};
        contents.groups = {{3, "OPERATORS"}, {9, "SERVICE"}};
        contents.minorVersion = 0x20;
        CString pictures, groups;
        m_pictures.SetScript(LibraryScreenPictures(pictures));
        m_users.SetScript(LibraryScreenGroups(groups));
        LoadAndSaveBack(
            golden410::LibraryScreenOf(contents), kLibraryScreen,
            [&](MultiButtonRecord& buttons, KeyButtonRecord& buttonKey, KeyButtonRecord& commandKey)
            {
                checkKeys(buttons, buttonKey, commandKey);
                EXPECT_EQ(kLibraryGroups.first, ButtonEditorFields::LevelB(buttons));
                EXPECT_EQ(kLibraryGroups.second, ButtonEditorFields::LevelA(buttons));
            },
            contents.placements);
        EXPECT_STREQ("3=P1/0;7=VALVE/12;", pictures);
        EXPECT_STREQ("3=OPERATORS;9=SERVICE;", groups);
    }

    static constexpr int kLibraryScreen = 2;
    static constexpr golden410::LibraryGroups kLibraryGroups = {5, 300};
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
};

class SevaKeyGroupScreens420 : public KeyGroupScreens420
{
protected:
    SevaKeyGroupScreens420() : KeyGroupScreens420("Seva\\SevaSerialization_420.dll") {}
};

class RaskKeyGroupScreens420 : public KeyGroupScreens420
{
protected:
    RaskKeyGroupScreens420() : KeyGroupScreens420("Rask\\RaskSerialization_420.dll") {}
};

void ExpectKey(KeyButtonRecord& key, const golden420::KeyMember& expected)
{
    EXPECT_EQ(expected.code, key.KeyCode());
    EXPECT_STREQ(expected.textA, key.KeyTextA());
    EXPECT_STREQ(expected.textB, key.KeyTextB());
    EXPECT_EQ(expected.subKind, key.KeySubKind());
    EXPECT_EQ(expected.station, key.KeyStation());
}

void ExpectSevaKeys(MultiButtonRecord&, KeyButtonRecord& buttonKey, KeyButtonRecord& commandKey)
{
    ExpectKey(buttonKey, golden420::ButtonGroupKey());
    ExpectKey(commandKey, golden420::CommandGroupKey());
}

TEST_F(SevaKeyGroupScreens420, TheKeyGroupsLoadWithTheirKeyTextsAndSaveBackByteForByte)
{
    std::vector<golden410::PartGolden> parts = golden410::OperationPartGoldens();
    ASSERT_TRUE(golden420::SevaOperationParts(parts));
    LoadAndSaveBack(OperationScreen(parts), 0, &ExpectSevaKeys);
}

// The same parts on a popup "AB" of the Seva header: popup mode 0 with the five option flags, byte 9
// holding bits 0, 1, 2, 4 and 5 (the old bit 3 retired), no percentage (bytes 53 and 54 zero).
TEST_F(SevaKeyGroupScreens420, OnAPopupTheKeyGroupsLoadWithTheirKeyTextsAndSaveBackByteForByte)
{
    std::vector<golden410::PartGolden> parts = golden410::OperationPartGoldens();
    ASSERT_TRUE(golden420::SevaOperationParts(parts));
    LoadAndSaveBack(golden410::PopupScreenOfParts(OperationFigures(), parts, 0x37, 2), 1, &ExpectSevaKeys);
}

// The same parts on a library screen of version 4.20.
TEST_F(SevaKeyGroupScreens420, OnALibraryScreenTheKeyGroupsLoadWithTheirKeyTextsAndSaveBackByteForByte)
{
    std::vector<golden410::PartGolden> parts = golden410::LibraryOperationPartGoldens(kLibraryGroups);
    ASSERT_TRUE(golden420::SevaOperationParts(parts));
    LoadAndSaveBackOnALibraryScreen(parts, &ExpectSevaKeys);
}

TEST_F(RaskKeyGroupScreens420, TheKeyGroupsKeepThe410Bytes)
{
    LoadAndSaveBack(OperationScreen(golden410::OperationPartGoldens()), 0,
                    [](MultiButtonRecord&, KeyButtonRecord& buttonKey, KeyButtonRecord& commandKey)
                    {
                        EXPECT_EQ(13, buttonKey.KeyCode());
                        EXPECT_EQ(13, commandKey.KeyCode());
                    });
}

// The 4.10 parts of a library screen, through the Rask library on a library screen of version 4.20.
TEST_F(RaskKeyGroupScreens420, OnALibraryScreenTheKeyGroupsKeepThe410Bytes)
{
    LoadAndSaveBackOnALibraryScreen(golden410::LibraryOperationPartGoldens(kLibraryGroups),
                                    [](MultiButtonRecord&, KeyButtonRecord& buttonKey, KeyButtonRecord& commandKey)
                                    {
                                        EXPECT_EQ(13, buttonKey.KeyCode());
                                        EXPECT_EQ(13, commandKey.KeyCode());
                                    });
}
} // namespace KeyGroupScreens420Test
