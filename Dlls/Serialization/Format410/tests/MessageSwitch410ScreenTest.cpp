// Base, popup and library screens holding a message switch, alone and inside a part group, saved
// through the installed "Rask\RaskSerialization_410.dll": its messages with their own colours stand in
// the file as the entry table builds them, the plate colour is stored as the editor's colour whatever
// design the editor shows (format 4.10 keeps no design kinds), the file loads back into a switch drawn
// with a design and the same colours, and saves again byte for byte.
#include "InstalledScreens410Fixture.h"

#include <string>

#include "Parts410.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace
{
using parts410::ColourValue;
using parts410::kMessageSwitch;

constexpr int32_t kPictureDesign = 1, kNoDesign = 2;

using MessageSwitch410Screen = InstalledScreens410;
} // namespace

TEST_F(MessageSwitch410Screen, ASwitchOfAnyDesignTypeComesBackWithItsColoursAndSavesAgainByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    for (int32_t designType : {0, kPictureDesign, kNoDesign})
    {
        const PartMaker maker = [designType](int32_t, std::string& stored) { return parts410::NewMessageSwitch(designType, stored); };
        for (int screenKind : {0, 1, 2})
        {
            RoundTrip(screenKind, {kMessageSwitch}, false, maker);
            RoundTrip(screenKind, {kMessageSwitch, kMessageSwitch}, true, maker);
            // the last switch loaded shows a design on its plate of colour 7, the messages' colours kept
            const auto& loaded = static_cast<const MessageSwitchRecord&>(
                *m_entities.Object(m_entities.m_createdReferences.back()));
            auto& shown = const_cast<MessageSwitchRecord&>(loaded);
            EXPECT_EQ(0, NumericEditorFields::DesignType(shown)) << designType;
            EXPECT_EQ(ColourValue(7), NumericEditorFields::PlateColour(shown)) << designType;
            ASSERT_EQ(2, shown.m_Entries.GetSize());
            EXPECT_EQ(ColourValue(12), shown.m_Entries[0].SecondColour());
            EXPECT_EQ(ColourValue(13), shown.m_Entries[1].SecondColour());
        }
    }
    EXPECT_EQ(0u, m_boxes.Count());
}
