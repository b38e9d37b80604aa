// The model code a header keeps, through every installed library that reads the binary project file's
// header (1042) and the transfer project file's (the format's own number of the transfer read): the
// stored code when the series' build accepts it, else -1. In format 3.10 the Brax and Cimo builds split
// the codes their series shares; the Cimo 2.70 project header keeps 15 and 16, its transfer header 13 to
// 15.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ModelCodes310Test
{
// A 24-byte header of the model; every other field as a saved project holds it.
std::string Header(uint8_t model)
{
    // The 24 bytes add up field by field: 2 + 2 + 4 + 4 + 4 put the model at offset 16, five
    // setting bytes follow at 17 to 21 and a zero word closes the header at 22.
    ExpectedBytes bytes;
    // The size word says 1500 although the file ends after 24 bytes, and the version bytes stay
    // the same for libraries of every format; the tests still expect each header read to answer 1.
    bytes.U16(1500).U16(0).U8(0x00).U8(0x00).U8(0x03).U8(0).U32(7).U32(0);
    bytes.U8(model).U8(3).U8(1).U8(2).U8(3).U8(9).U16(0);
    return bytes.Bytes();
}

// One row of expectations. The two code sets are separate because a library can judge the same
// byte differently in its two headers.
struct Library
{
    // Path below the installation folder, which InstalledFile completes; it also labels the
    // failures of its row.
    const char* name;
    // Message number of the transfer read, kept per row because it differs between formats and, in
    // 3.10, between series.
    UINT transferRead;
    std::set<int> headerCodes;
    std::set<int> transferCodes;
};

// Must stand above kLibraries: objects at namespace scope in one file are initialized in order,
// and the rows copy this set.
const std::set<int> kBraxCimo = {13, 14, 15};

// clang-format off
const std::vector<Library> kLibraries = {
    {"Lobi\\LobiSerialization_260.dll", 1056, {21}, {21}},
    {"Mivo\\MivoSerialization_260.dll", 1056, {19}, {19}},
    {"Brax\\BraxSerialization_260.dll", 1056, kBraxCimo, kBraxCimo},
    {"Cimo\\CimoSerialization_260.dll", 1056, kBraxCimo, kBraxCimo},
    {"Lobi\\LobiSerialization_270.dll", 1049, {21}, {21}},
    {"Mivo\\MivoSerialization_270.dll", 1049, {19}, {19}},
    {"Brax\\BraxSerialization_270.dll", 1049, kBraxCimo, kBraxCimo},
    {"Cimo\\CimoSerialization_270.dll", 1049, {15, 16}, kBraxCimo},
    {"Lobi\\LobiSerialization_280.dll", 1056, {21}, {21}},
    {"Mivo\\MivoSerialization_280.dll", 1056, {19}, {19}},
    {"Brax\\BraxSerialization_280.dll", 1056, kBraxCimo, kBraxCimo},
    {"Cimo\\CimoSerialization_280.dll", 1056, kBraxCimo, kBraxCimo},
    {"Lobi\\LobiSerialization_290.dll", 1056, {21}, {21}},
    {"Mivo\\MivoSerialization_290.dll", 1056, {19}, {19}},
    {"Brax\\BraxSerialization_290.dll", 1056, kBraxCimo, kBraxCimo},
    {"Cimo\\CimoSerialization_290.dll", 1056, kBraxCimo, kBraxCimo},
    {"Tavo\\TavoSerialization_310.dll", 1048, {23}, {23}},
    {"Lobi\\LobiSerialization_310.dll", 1048, {21}, {21}},
    {"Mivo\\MivoSerialization_310.dll", 1048, {19}, {19}},
    {"Brax\\BraxSerialization_310.dll", 1048, {13, 14}, {13, 14}},
    {"Cimo\\CimoSerialization_310.dll", 1049, {15}, {15}},
    {"Tavo\\TavoSerialization_330.dll", 1056, {23}, {23}},
    {"Lobi\\LobiSerialization_330.dll", 1056, {21}, {21}},
    {"Mivo\\MivoSerialization_330.dll", 1056, {19}, {19}},
    {"Brax\\BraxSerialization_330.dll", 1056, kBraxCimo, kBraxCimo},
    {"Cimo\\CimoSerialization_330.dll", 1056, kBraxCimo, kBraxCimo},
    {"Rask\\RaskSerialization_410.dll", 1048, {36, 40}, {36, 40}},
    {"Rask\\RaskSerialization_420.dll", 1048, {36, 40}, {36, 40}},
    {"Seva\\SevaSerialization_420.dll", 1048, {52, 54}, {52, 54}},
};
// clang-format on

// Every series' codes, the codes next to them and the bounds of the byte.
const uint8_t kProbes[] = {0, 12, 13, 14, 15, 16, 19, 21, 23, 36, 38, 40, 48, 52, 54, 255};

// Holds no library itself; the test loads them one after another, since they all answer in the
// same serializer slot.
class ModelCodes310 : public ::testing::Test
{
protected:
    ModelCodes310()
    {
        // Supplies the extension "prj", matching the "Line.prj" that ProjectHeaderModel writes.
        // Returning false marks any other message as not answered here.
        m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                return false;
            *reinterpret_cast<CString*>(lParam) = "prj";
            answer = 1;
            return true;
        };
    }

    int32_t ProjectHeaderModel(uint8_t stored)
    {
        m_folder.Write("Line.prj", Header(stored));
        ProjectSettings settings;
        settings.m_ProjectFolder = m_folder.Path().c_str();
        settings.m_ProjectName = "Line";
        // Zero is in no expected set and is not -1 either, so a read that leaves the field alone
        // fails the comparison for every probe.
        settings.m_ModelCode = 0;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a
        // failed read the model is still returned and compared.
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)), 1);
        return settings.m_ModelCode;
    }

    // Same steps for the ".t2f" file, with the message number taken from the library's row and the
    // settings inside a bundle.
    int32_t TransferHeaderModel(UINT number, uint8_t stored)
    {
        m_folder.Write("Line.t2f", Header(stored));
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = m_folder.Path().c_str();
        bundle.m_Settings.m_ProjectName = "Line";
        bundle.m_Settings.m_ModelCode = 0;
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
        return bundle.m_Settings.m_ModelCode;
    }

    ServiceDoubles m_services;
    TempFolder m_folder;
};

TEST_F(ModelCodes310, EachInstalledLibraryKeepsTheCodesOfItsSeriesBuild)
{
    for (const Library& library : kLibraries)
    {
        SCOPED_TRACE(library.name);
        // Without the module no probe could be answered, so a failed load ends the whole test.
        HINSTANCE module = AfxLoadLibrary(InstalledFile(library.name).c_str());
        ASSERT_NE(module, nullptr);
        for (uint8_t stored : kProbes)
        {
            // Cimo 2.70 shows both outcomes: 13 gives -1 here and 13 in the transfer header, while
            // 16 gives 16 here and -1 there.
            const int32_t header = library.headerCodes.count(stored) != 0 ? stored : -1;
            const int32_t transfer = library.transferCodes.count(stored) != 0 ? stored : -1;
            // The cast makes the message print a number instead of a character.
            EXPECT_EQ(ProjectHeaderModel(stored), header) << int(stored);
            EXPECT_EQ(TransferHeaderModel(library.transferRead, stored), transfer) << int(stored);
        }
        AfxFreeLibrary(module);
        // The slot has to be empty before the next row, or its messages could reach the window of
        // the library just released.
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    }
}
} // namespace ModelCodes310Test
