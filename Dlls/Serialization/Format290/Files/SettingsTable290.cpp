#include "Format290/Files/SettingsTable290.h"

#include <iterator>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Service/CSerializerWnd.h"
#include "SettingsTable/SettingsTableFormat.h"

namespace ser290
{
namespace
{
// The titles of the settings and of the first, second, fourth and eighth headings after them.
constexpr UINT kTitles290[] = {TXT_UI_SER_SETTINGS_TITLE, TXT_UI_SER_HEADING_CONDITION_1,
                               TXT_UI_SER_HEADING_CONDITION_2, TXT_UI_SER_HEADING_CONDITION_4,
                               TXT_UI_SER_HEADING_CONDITION_8};
} // namespace

const SettingsTableFormat& SettingsTable290()
{
    static const SettingsTableFormat table =
        ser270::CProjectDatFile::SettingsTableTitled(kTitles290, static_cast<int>(std::size(kTitles290)));
    return table;
}

LRESULT ExportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM)
{
    return window.ExportSettingsTable(wParam, SettingsTable290());
}

LRESULT ImportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM)
{
    return window.ImportSettingsTable(wParam, SettingsTable290());
}
} // namespace ser290
