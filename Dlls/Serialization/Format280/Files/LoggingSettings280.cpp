/*
 * Makes the 2.80 logging-settings codec by giving the shared 2.90 codec a layout of its own, so
 * the format differs by data and not by a derived class.
 */
#include "Format280/Files/LoggingSettings280.h"

#include <new>

#include "Format290/Files/CLoggingSettingsCodec290.h"

namespace ser280
{
namespace
{
using ser290::CLoggingSettingsCodec290;

constexpr size_t kGlobalAddresses = 3;

// The entries are positional and must keep the order in which Layout declares its fields; the
// labels are only comments.
const CLoggingSettingsCodec290::Layout kLayout280 = {&CLoggingSettingsCodec290::ItemFormatCode,
                                                     &CLoggingSettingsCodec290::ItemFormatOf,
                                                     kGlobalAddresses,
                                                     /*alarmStateFlags*/ false,
                                                     /*firstOutputSetBits*/ 0,
                                                     /*secondOutputThirdFixed*/ false,
                                                     /*outputQuadsEndInZeroWord*/ true};
} // namespace

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv280()
{
    // With nothrow, a failed allocation of the codec gives an empty pointer instead of an
    // exception, so the result can be null.
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec290(kLayout280));
}
} // namespace ser280
