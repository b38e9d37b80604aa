// The bit button's general row: the button's own address and the word address join the row when the
// button uses them, an imported row gives the editor's button back, and a refused one changes nothing.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace CBitButtonCsvRowTests
{
// Passes the general row through a real CSV file in a temporary folder, once in each direction,
// and compares the text or the editor's button. The fixture registers D100, D200 and D300 first
// and gives their handles to m_button, so an imported name can be checked by comparing handles
// with m_button. The members must stay in this order: the device double is built from the service
// double, and the condition double from both.
class BitButtonCsvRow : public ::testing::Test
{
protected:
    BitButtonCsvRow()
    {
        m_button.NameText() = "Pump";
        m_button.OperationAddress() = m_devices.Add(1, 0, 100, 3, "D100");
        m_button.WordAddress() = m_devices.Add(1, 0, 200, 255, "D200");
        m_button.m_ReferenceHandle = m_devices.Add(1, 0, 300, 255, "D300");
    }

    // The inner block destroys the CCsvFile before the path is read back. The checks inside are
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    std::string Exported(BitButtonRecord& button)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(m_record.ExportCsvGeneral(&button, 0, out, 2));
        }
        return TempFolder::Read(path);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    CBitButtonFileRecord m_record;
    BitButtonRecord m_button;
};

TEST_F(BitButtonCsvRow, TheRowNamesTheAddressesTheButtonUses)
{
    const char* plain = "2,T20012,Pump,T20013,T20014,T20060,D100,T20073,T20191,T20077,\r\n";
    EXPECT_EQ(plain, Exported(m_button));
    m_button.ButtonAddressMode() = 2;
    m_button.OperationCode() = 5;
    EXPECT_EQ("2,T20012,Pump,T20013,T20014,T20060,D100,T20073,T20191,T20077,,T20080,D300,T20281,D200\r\n",
              Exported(m_button));
}

TEST_F(BitButtonCsvRow, AnImportedRowSetsTheAddressesAndARefusedOneChangesNothing)
{
    // This is the fourth registration after the three of the fixture, and the check for handle 4
    // below rests on that order.
    m_devices.Add(1, 0, 400, 255, "D400");
    BitButtonRecord read;
    read.NameText() = "Pump";
    read.ButtonAddressMode() = 2;
    read.OperationCode() = 5;
    CCsvFile in;
    CsvRows::Load(m_folder,
                  "2,T20012,Pump,T20013,T20014,T20060,D200,T20073,T20191,T20077,,T20080,D300,T20281,D400",
                  in);
    EXPECT_TRUE(m_record.ImportCsvGeneral(&read, 0, in, 2));
    EXPECT_FALSE(in.HasErrors());
    // The row has D200 in the operation address's column, so the handle to expect is the one
    // m_button holds as its word address.
    EXPECT_EQ(m_button.WordAddress(), read.OperationAddress());
    EXPECT_EQ(m_button.m_ReferenceHandle, read.m_ReferenceHandle);
    EXPECT_EQ(4u, read.WordAddress());

    BitButtonRecord before(read);
    CCsvFile refused;
    // Counted from 0, W1 stands in column 14 and is not registered, while D100 in column 6 is
    // valid. An import that assigned column by column would already have replaced D200 with D100
    // when it reached W1.
    CsvRows::Load(m_folder,
                  "2,T20012,Pump,T20013,T20014,T20060,D100,T20073,T20191,T20077,,T20080,D300,T20281,W1",
                  refused);
    EXPECT_FALSE(m_record.ImportCsvGeneral(&read, 0, refused, 2));
    EXPECT_EQ(before.OperationAddress(), read.OperationAddress()) << "the row is taken whole or not at all";
    ASSERT_EQ(1u, refused.GetErrors().size());
    EXPECT_EQ(25015, refused.GetErrors()[0].m_MessageId);
    EXPECT_EQ(14, refused.GetErrors()[0].m_Column);
}
} // namespace CBitButtonCsvRowTests
