// A report row's label and its value words name the field as its window does: each row's text number
// beside the control of the page that edits the row's member, whose caption in the installed resource
// libraries (the Seva one and the older series') must read as the text, so that a label drifting from
// its page, or a page's caption drifting from the report, is caught.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "InstallationFolder.h"
#include "StringTables.h"

namespace
{
// The caption of control `id` in dialog template `dialog` (an extended template, as the resource
// compiler writes every DIALOGEX), as the control shows it named: without its access-key mark, a unit
// or range in brackets and the closing colon. Empty when the template or the control is not there.
class TemplateCaptions
{
public:
    // Maps the library for its resources only, so none of its code runs. A failed load leaves the
    // handle null, which Loaded reports; check that before calling Caption, because FindResource
    // with a null module searches the test program itself.
    explicit TemplateCaptions(const std::string& library)
        : m_module(LoadLibraryExA(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    // Template pointers point into the mapped library and die with it; Caption therefore returns
    // its text as a std::string copy.
    ~TemplateCaptions()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    bool Loaded() const { return m_module != nullptr; }

    // Walks the template from its header through its controls in stored order. Records vary in
    // length and carry no index, so each one before the wanted control has to be stepped over
    // exactly; one wrong skip would misread all that follow.
    std::string Caption(int dialog, int id) const
    {
        HRSRC found = FindResourceA(m_module, MAKEINTRESOURCEA(dialog), MAKEINTRESOURCEA(5));
        const auto* at = found != nullptr
                             ? static_cast<const BYTE*>(LockResource(LoadResource(m_module, found)))
                             : nullptr;
        // The 0xFFFF signature in the second word marks an extended template. Another layout has
        // its fields at other offsets, so it counts as not found. The null test must come first,
        // since Word reads through the pointer.
        if (at == nullptr || Word(at + 2) != 0xFFFF)
            return std::string();
        const DWORD style = *reinterpret_cast<const DWORD*>(at + 12);
        const int items = Word(at + 16);
        // The fixed header ends at byte 26; from there the fields vary in length and can only be
        // reached by skipping.
        const BYTE* p = at + 26;
        p = SkipNameOrOrdinal(SkipNameOrOrdinal(p)); // menu, class
        p = SkipString(p);                           // title
        // A font block follows the title only when the style announces it. Its first 6 bytes hold
        // size, weight, italic flag and character set, and the typeface name comes after them.
        if (style & (DS_SETFONT | DS_SHELLFONT))
            p = SkipString(p + 6);
        for (int item = 0; item < items; ++item)
        {
            // Each control record starts on a 4-byte boundary, counted from the template's start.
            // The previous record may end anywhere, so this has to precede the fixed offsets read
            // below.
            p = Aligned(p, at);
            const auto itemId = static_cast<int>(*reinterpret_cast<const DWORD*>(p + 20));
            const BYTE* title = SkipNameOrOrdinal(p + 24);
            std::string caption;
            // A title that starts with 0xFFFF is a resource ordinal, such as an icon's, and has no
            // words; the caption then stays empty.
            if (Word(title) != 0xFFFF)
                caption = Narrow(reinterpret_cast<const wchar_t*>(title));
            // After the title comes a word with the byte count of the creation data, then the data
            // itself. With a count of 0 the record ends 2 bytes after the title.
            const BYTE* extra = SkipNameOrOrdinal(title);
            p = extra + 2 + Word(extra);
            // The first control with the id wins, even when its caption is empty. The comparison
            // waits until the title has been read, as the id stands before it.
            if (itemId == id)
                return Named(caption);
        }
        return std::string();
    }

private:
    static WORD Word(const BYTE* p) { return *reinterpret_cast<const WORD*>(p); }
    // Rounds the distance from base up to a multiple of 4: 45 becomes 48, and 48 stays 48.
    static const BYTE* Aligned(const BYTE* p, const BYTE* base) { return base + ((p - base + 3) & ~3); }
    static const BYTE* SkipString(const BYTE* p)
    {
        // Steps by whole UTF-16 units to the terminator and returns the position after it. An
        // empty string is a lone zero word, so it still advances 2 bytes.
        while (Word(p) != 0)
            p += 2;
        return p + 2;
    }
    // An ordinal takes 4 bytes: the 0xFFFF mark and the number. Anything else is a zero-terminated
    // string.
    static const BYTE* SkipNameOrOrdinal(const BYTE* p) { return Word(p) == 0xFFFF ? p + 4 : SkipString(p); }
    static std::string Narrow(const wchar_t* text)
    {
        char narrow[256] = "";
        // Converts to the system's ANSI code page, because the report's texts are compared as char
        // strings. The length of -1 includes the terminator in the conversion.
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        return narrow;
    }
    // Turns "&Speed (bps):" into "Speed": the mark goes first, then everything from " (" on, which
    // takes the colon along. A caption without brackets, such as "Speed :", loses its colon and
    // space in the last loop.
    static std::string Named(std::string caption)
    {
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        const size_t bracket = caption.find(" (");
        if (bracket != std::string::npos)
            caption.erase(bracket);
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
            caption.pop_back();
        return caption;
    }

    HMODULE m_module;
};

// The rows whose label (or value word) is a control's caption: the page's template, the control and
// the report's text number.
struct CaptionedRow
{
    // Names the row in failure messages; the lookups don't use it.
    const char* row;
    int dialog;
    int control;
    uint32_t printText;
    // the library whose page has the caption, where only one does: "PLUGINS" or "Lobi"
    const char* only = nullptr;
};

// Several rows may share one text number, as the three decimal choices share 5401. Operation log
// items 2 and 3 print 20048 and 20047, so their numbers don't rise with the items. Control
// IDC_OPCARD_A_LABEL_1108 has two rows because each library expects a different text there.
constexpr CaptionedRow kCaptionedRows[] = {
    {"port baud rate", IDD_SEVA_COMM_INTERFACE_PAGE, IDC_CIF_LABEL_5109, 21},
    {"pilot lamp kind 0", IDD_SEVA_PILOT_LAMP_GENERAL, IDC_PLAMP_MODE_NONE, 29133},
    {"pilot lamp kind 2", IDD_SEVA_PILOT_LAMP_GENERAL, IDC_PLAMP_MODE_BIT, 29132},
    {"pilot lamp bit address", IDD_SEVA_PILOT_LAMP_GENERAL, IDC_PLAMP_ADDRESS_CAPTION, 5802},
    {"multi-state lamp read as a value", IDD_SEVA_MULTI_LAMP_GENERAL, IDC_MLAMP_SELECTOR_0, 3273},
    {"multi-state lamp read as bits", IDD_SEVA_MULTI_LAMP_GENERAL, IDC_MLAMP_SELECTOR_1, 3190},
    {"multi-state lamp state flag", IDD_SEVA_MULTI_LAMP_STATE_DIALOG, IDC_STATEDLG_FLAG, 29131},
    {"lamp option", IDD_SEVA_VIEW_PAGE, IDC_VIEW_LAMP_OPTION, 3247},
    {"button option", IDD_SEVA_VIEW_PAGE, IDC_VIEW_BUTTON_OPTION, 29134},
    {"selector switch knob", IDD_SEVA_VIEW_PAGE, IDC_VIEW_KNOB_LABEL, 29135},
    {"pie chart type", IDD_SEVA_PIE_CHART_GENERAL, IDC_PIEGEN_CHART_TYPE_LABEL, 7603},
    {"numeric display decimal", IDD_SEVA_NUM_DISPLAY_GENERAL, IDC_NUMDISP_DECIMAL, 5401},
    {"numeric display hexadecimal", IDD_SEVA_NUM_DISPLAY_GENERAL, IDC_NUMDISP_HEXADECIMAL, 5402},
    {"numeric display leading zeros", IDD_SEVA_NUM_DISPLAY_GENERAL, IDC_NUMDISP_OPTION_1, 3111},
    {"numeric input decimal", IDD_SEVA_NUM_INPUT_GENERAL, IDC_NUMIN_DECIMAL, 5401},
    {"numeric input hexadecimal", IDD_SEVA_NUM_INPUT_GENERAL, IDC_NUMIN_HEXADECIMAL, 5402},
    {"numeric input sign", IDD_SEVA_NUM_INPUT_GENERAL, IDC_NUMIN_OPTION_E, 29136},
    {"recipe channel display", IDD_SEVA_RECIPE_CHANNEL_PAGE, IDC_RCPCHAN_FORMAT_GROUP, 3134},
    {"recipe channel decimal", IDD_SEVA_RECIPE_CHANNEL_PAGE, IDC_RCPCHAN_DECIMAL, 5401},
    {"recipe channel hexadecimal", IDD_SEVA_RECIPE_CHANNEL_PAGE, IDC_RCPCHAN_HEX, 5402},
    {"operation log item 0", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_1, 20045},
    {"operation log item 1", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_2, 20046},
    {"operation log item 2", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_3, 20048},
    {"operation log item 3", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_4, 20047},
    {"operation log item 4", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_5, 20049},
    {"operation log item 5", IDD_SEVA_OPLOG_SETTINGS, IDC_OPLOG_KIND_6, 20050},
    {"system clock date first", IDD_SEVA_SYSTEM_PAGE, IDC_SYS_RADIO_1285, 29157},
    {"system clock time first", IDD_SEVA_SYSTEM_PAGE, IDC_SYS_RADIO_1299, 29158},
    {"alarm log print alarms", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_PRINT, 29141},
    {"alarm log print bit", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_ADDRESS_LABEL, 128},
    {"alarm log print option 1", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_OPTION_1, 29142},
    {"alarm log print option 2", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_OPTION_2, 29143},
    {"alarm log print option 3", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_OPTION_3, 29144},
    {"alarm log print option 4", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_OPTION_4, 29145},
    {"alarm log print recoveries", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_OPTION_5, 239},
    {"alarm log print order", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_CHOICE_FRAME, 29146},
    {"alarm log oldest first", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_CHOICE_1, 29147},
    {"alarm log newest first", IDD_SEVA_ALARM_LOG_SETTING_PRINTING, IDC_ALSP_CHOICE_2, 29148},
    {"alarm log beep", IDD_SEVA_ALARM_LOG_SETTING_BEEP, IDC_ALSB_BEEP, 29149},
    {"alarm log beep continuously", IDD_SEVA_ALARM_LOG_SETTING_BEEP, IDC_ALSB_OPTION_1, 29150},
    {"alarm log beep on occurrence", IDD_SEVA_ALARM_LOG_SETTING_BEEP, IDC_ALSB_OPTION_2, 29151},
    {"alarm log beep on recovery", IDD_SEVA_ALARM_LOG_SETTING_BEEP, IDC_ALSB_OPTION_3, 29152},
    {"alarm log beep on check", IDD_SEVA_ALARM_LOG_SETTING_BEEP, IDC_ALSB_OPTION_4, 29153},
    {"alarm log triggered output", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_TRIGGERED, 29154},
    {"alarm log trigger", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_TRIGGER_LABEL, 29155},
    {"alarm log continuous output", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_CONTINUOUS, 29156},
    {"alarm log occurrence", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_EVENT_1, 265},
    {"alarm log recovery", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_EVENT_2, 266},
    {"alarm log check", IDD_SEVA_ALARM_LOG_SETTING_CARD, IDC_ALSC_EVENT_3, 267},
    {"device log output A", IDD_SEVA_OPLOG_CARD_OUTPUT, IDC_OPCARD_OUTPUT_A, 29161},
    {"device log output B", IDD_SEVA_OPLOG_CARD_OUTPUT, IDC_OPCARD_OUTPUT_B, 29162},
    {"device log folder", IDD_SEVA_OPLOG_CARD_OUTPUT, IDC_OPCARD_A_LABEL_5001, 29163, "PLUGINS"},
    {"device log trigger address", IDD_SEVA_OPLOG_CARD_OUTPUT, IDC_OPCARD_A_LABEL_1108, 29164, "PLUGINS"},
    {"older device log trigger", IDD_SEVA_OPLOG_CARD_OUTPUT, IDC_OPCARD_A_LABEL_1108, 29155, "Lobi"},
};

// Checks every row that applies to the library. A library that doesn't load or a text number
// without a row ends the run at once, since nothing could be compared; a missing or differing
// caption is reported and the loop goes on to the next row.
void ExpectCaptionsOf(const std::string& library)
{
    TemplateCaptions captions(InstalledFile(library));
    ASSERT_TRUE(captions.Loaded()) << library;
    for (const CaptionedRow& row : kCaptionedRows)
    {
        // Tests whether the path begins with the row's folder: for "PLUGINS\LexiroEn.dll" a "Lobi"
        // row is skipped, while a row without a folder is checked in both libraries.
        if (row.only != nullptr && library.rfind(row.only, 0) != 0)
            continue;
        const char* printed = LookUpText(kPrintTexts, row.printText);
        ASSERT_NE(nullptr, printed) << row.row;
        const std::string caption = captions.Caption(row.dialog, row.control);
        EXPECT_FALSE(caption.empty()) << library << ": " << row.row << ": no caption";
        // Letter case is ignored, so a page's "Line Style" matches a printed "Line style"; any
        // other difference fails.
        EXPECT_EQ(0, _stricmp(caption.c_str(), printed)) << library << ": " << row.row << ": the page shows "
                                                         << caption << ", the report prints " << printed;
    }
}

TEST(ReportLabelsTest, ARowPrintsItsFieldUnderTheCaptionOfThePagesControl)
{
    // The path's first folder also selects the rows, so it must keep the spelling used in the
    // table's last column.
    ExpectCaptionsOf("PLUGINS\\LexiroEn.dll");
}

TEST(ReportLabelsTest, AnOlderSeriesRowPrintsItsFieldUnderTheCaptionOfThePagesControl)
{
    // Runs the same table against the other library, leaving out the "PLUGINS" rows and adding the
    // "Lobi" one.
    ExpectCaptionsOf("Lobi\\LexiroEn.dll");
}
} // namespace
