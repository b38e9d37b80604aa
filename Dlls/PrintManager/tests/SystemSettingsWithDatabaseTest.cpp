// The system settings with the installed project database and string resources answering: the
// controller rows, the protocol parameters and the serial-link row come from the database's protocol
// rows, the labels from the report texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CSystemSettingsSection.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "ReportFixture.h"
#include "SlotTable.h"
#include "SystemSettingsFields.h"

namespace
{
// Loads both libraries in the constructor, where a gtest ASSERT cannot be used, so a handle may be
// null here and each test asserts the handles it depends on.
class SystemSettingsWithDatabaseTest : public ReportFixture
{
protected:
    SystemSettingsWithDatabaseTest()
    {
        // The string slot is emptied before the string library loads, so that the labels come from
        // the installed texts.
        ClearSlot(SLOT_STRING_RESOURCES);
        m_strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    }
    ~SystemSettingsWithDatabaseTest() override
    {
        // Frees in the reverse order of loading and skips a library that did not load.
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        if (m_strings != nullptr)
            AfxFreeLibrary(m_strings);
    }
    // Compares the whole call text, arguments included, so a row with another value or indent does
    // not count. It tells neither where nor how often the row was printed.
    static bool Printed(const std::string& call)
    {
        const std::vector<std::string>& journal = RecordingOutputDevice::Journal();
        return std::find(journal.begin(), journal.end(), call) != journal.end();
    }

    HINSTANCE m_strings = nullptr;
    HINSTANCE m_database = nullptr;
    ProjectSettingsBundle m_bundle;
};

TEST_F(SystemSettingsWithDatabaseTest, TheControllerAndSystemRowsFollowTheDatabasesProtocol)
{
    // Stops the test when a library is absent, instead of reporting every expected row as missing.
    ASSERT_NE(m_strings, nullptr);
    ASSERT_NE(m_database, nullptr);
    ProjectSettings& settings = m_bundle.m_Settings;
    settings.m_ProtocolName = "Simple Serial";
    settings.m_HostLinkValue1 = 7;      // the third protocol parameter
    settings.m_HostLinkValue2 = 0x00FF; // the first
    settings.m_ProtocolParameter2 = 300;
    SystemSettingsFields::ExtendedSystem(settings) = 1;
    SystemSettingsFields::SerialLinkMode(settings) = 1;
    SystemSettingsFields::OiLinkModelCode(settings) = 5; // the database answers link code 0
    CSystemSettingsSection().Print(m_bundle);

    EXPECT_TRUE(Printed(R"(PrintTextIdValue(14,"Serial controller",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(16,"Simple Serial - Single station",0))"));
    EXPECT_TRUE(Printed(R"(PrintLabelValue("Address","0x00FF",0))"))
        << "parameter 1 in its hexadecimal radix";
    // The raw string needs the delimiter x because the label ends in a parenthesis followed by a
    // quote, which would close a plain R"( literal early.
    EXPECT_TRUE(Printed(R"x(PrintLabelValue("Timeout (ms)","300",0))x"));
    EXPECT_TRUE(Printed(R"(PrintLabelValue("Retries","7",0))"));
    EXPECT_TRUE(Printed(R"(PrintLabelValue("Checksum","No",0))"));
    EXPECT_FALSE(Printed(R"(PrintTextIdValue(197,"No",0))")) << "the protocol has no option";
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(224,"Double words",0))"))
        << "its description names a serial line";
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(19,"None",0))")) << "an O/I link that does not match";
}

TEST_F(SystemSettingsWithDatabaseTest, AProtocolWhoseLinkCodeIsOneHasNoOiLinkBlock)
{
    ASSERT_NE(m_database, nullptr);
    m_bundle.m_Settings.m_ProtocolName = "MODBUS RTU";
    // Calls the block on its own, so the empty journal below shows that it prints neither rows nor
    // a heading.
    CSystemSettingsSection().PrintOiLinkBlock(m_bundle.m_Settings);
    EXPECT_TRUE(RecordingOutputDevice::Journal().empty());
}
} // namespace
