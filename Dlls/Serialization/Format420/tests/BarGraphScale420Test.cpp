// A bar graph made new from the editor's record and saved through the installed 4.20 libraries, on a
// base, a popup and a library screen: its first scale block stands in the file as the bar graph's layout
// table gives it, byte 7 as the series' build starts a new block (the Rask build 1, the Seva build the
// format-4.10 0), and the file loads back and saves again byte for byte.
#include "InstalledScreens410Fixture.h"

#include <memory>
#include <string>

#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "PartRecordFills.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace BarGraphScale420Test
{
class BarGraphScale420 : public InstalledScreens410
{
protected:
    explicit BarGraphScale420(const char* library) : InstalledScreens410(library)
    {
        m_services.m_formatVersion = 4.20f;
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
    }

    // The scale block of the filled bar graph (direction 1: the second group): length 56 and the
    // padded "Level"; flags A and C, mode 2 and the text; values 10 and 5; colour 3; bytes 6 and 7; the
    // maximum 1000 and the minimum -0.5 as whole numbers; graph code 2 as 3; colour 5; bytes 26 and 27.
    static std::string ScaleBlock(uint8_t byte7)
    {
        return ExpectedBytes()
            .U16(56 + 8)
            .U8(0x01 | 0x04 | 0x08 | 0x10)
            .U8(10)
            .U8(5)
            .U8(3)
            .U8(3)
            .U8(byte7)
            .I32(1000)
            .U32(0)
            .I32(0)
            .U32(0)
            .U8(3)
            .U8(5)
            .U8(1)
            .U8(0)
            .Bytes();
    }

    void SavesTheScaleByte(uint8_t byte7)
    {
        ASSERT_NE(nullptr, m_serializer);
        const PartMaker maker = [this, byte7](int32_t, std::string& stored)
        {
            auto bar = std::make_unique<BarGraphRecord>();
            partfills::BarGraph(*bar, m_devices);
            stored = ScaleBlock(byte7);
            return std::unique_ptr<FigureRecord>(std::move(bar));
        };
        for (int screenKind : {0, 1, 2})
            RoundTrip(screenKind, {TYPE_BAR_GRAPH}, false, maker);
        EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
    }

    DeviceManagerDouble m_devices{m_services.m_process};
};

class RaskBarGraphScale420 : public BarGraphScale420
{
protected:
    RaskBarGraphScale420() : BarGraphScale420("Rask\\RaskSerialization_420.dll") {}
};

class SevaBarGraphScale420 : public BarGraphScale420
{
protected:
    SevaBarGraphScale420() : BarGraphScale420("Seva\\SevaSerialization_420.dll") {}
};

TEST_F(RaskBarGraphScale420, ANewBarGraphStoresByteSevenOfItsScaleBlockAsOne)
{
    SavesTheScaleByte(1);
}

TEST_F(SevaBarGraphScale420, ANewBarGraphStoresByteSevenOfItsScaleBlockAsZero)
{
    SavesTheScaleByte(0);
}
} // namespace BarGraphScale420Test
