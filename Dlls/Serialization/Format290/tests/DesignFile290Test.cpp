// The part designs' side file through the installed Mivo 2.90 library: the later formats' body and
// figures, their positions copied as the representation manager gives them (not rescaled while a project
// is converted), the two extra words after a figure's header where its flags ask for them; read back
// (1049) by the entries' usage pairs.
#include "DesignSideFile410Fixture.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format290/Serializer290Builds.h"

namespace DesignFile290Test
{
class DesignFile290 : public DesignSideFile410Fixture
{
protected:
    DesignFile290() : DesignSideFile410Fixture("Mivo\\MivoSerialization_290.dll") {}
};

TEST_F(DesignFile290, DesignsKeepTheirExtraWordsUnscaledAndTheirUsagePairsReadBack)
{
    m_conversionScale = 2; // a conversion in progress does not reach the stored positions
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), TwoDesignsFile());

    ASSERT_EQ(Ask(ser290::NumberOf290(WM_SER_LOAD_REPRESENTATION_DATA), nullptr, nullptr), 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{5 * 65536 + 2, 300}, {9 * 65536 + 1, -1}};
    EXPECT_EQ(m_restored, expected);
}
} // namespace DesignFile290Test
