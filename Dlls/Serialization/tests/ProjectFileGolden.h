// The binary project file of one designed bundle, as the layout tables of its format give it field by
// field: the project "Line" with its options, addresses (a controller tag among them), message
// format, two triggers (a value of 2.9 and an address) and two accounts, and "Project.dat" of the same
// bundle. The format-4.70 file holds sixteen trigger entries; the format-4.50 file the switch and one
// entry, the Rask closing block no settings in its bytes 4 and 8, and the Rask tag number as it is.
#pragma once
#include <cstdint>
#include <string>

#include "ProjectFileGoldenBytes.h"
#include "ProjectFilesFixture.h"

class AddressListSetting;

void AddAccount(AddressListSetting& list, const char* name, int16_t number, uint16_t groups,
                const char* password);
void AddName(AddressListSetting& list, const char* name);

struct GoldenHandles
{
    uint32_t d100;
    uint32_t tag5; // a controller tag: its number is stored in the upper half where the series says so
    uint32_t d7;
};

// The installed serializers with the bundle's addresses and message format in the doubles.
class GoldenProjectFixture : public ProjectFilesFixture
{
protected:
    explicit GoldenProjectFixture(const char* versionLibrary = kVersion470Library);

    void MakeBundle(ProjectSettingsBundle& bundle, int32_t model = 52);
    std::string SavedProjectFile(int slot, int32_t model = 52);

    GoldenHandles m_handles{};
};
