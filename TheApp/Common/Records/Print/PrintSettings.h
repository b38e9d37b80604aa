// The settings of one print job: where the report goes, which sections it holds, how screens and
// pictures are printed. The print-out settings sheet edits it in place; the print manager reads it.
// The printer settings block (allocated with malloc, of the size the printer driver reports) belongs to
// the record's user (the job frees it), so neither the destructor nor a copy touches the block: a copy
// shares the pointer.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Screens/ScreenListRecord.h"

#pragma pack(push, 1)

// The nine section switches, in record order; a section prints when its switch is 1.
enum PrintSection
{
    PRINT_PROJECT_INFORMATION,
    PRINT_SCREENS,
    PRINT_ALL_SCREENS,
    PRINT_DEVICES,
    PRINT_PICTURES,
    PRINT_LIBRARY_SCREENS,
    PRINT_MESSAGES,
    PRINT_SCRIPTS,
    PRINT_USER_COMMUNICATION,
    PRINT_SECTION_COUNT
};

// Which images of a screen are printed.
enum ScreenImageMode
{
    SCREEN_IMAGE_FIRST = 0,
    SCREEN_IMAGE_SECOND = 1,
    SCREEN_IMAGE_BOTH = 2,
};

constexpr int32_t PRINT_OUTPUT_PRINTER = 0;
constexpr int32_t PRINT_OUTPUT_DOCUMENT = 1;

class PrintSettings
{
public:
    // construction: empty texts, no printer settings, every section off, one copy, zooms 100
    PrintSettings();
    PrintSettings(const PrintSettings& source) = default;
    PrintSettings& operator=(const PrintSettings& source) = default;
    ~PrintSettings();

    // operations
    bool IsSectionOn(PrintSection section) const { return m_SectionSwitches[section] == 1; }
    // Frees the printer settings block; the job's last step.
    void FreePrinterSettings();

    // attributes
    CString m_DriverName;
    CString m_PortName;
    CString m_PrinterName;
    DEVMODEA* m_PrinterSettings = nullptr;
    uint32_t m_PrinterSettingsSize = 0;
    std::array<int32_t, PRINT_SECTION_COUNT> m_SectionSwitches = {};
    int32_t m_Copies = 1;
    LOGFONTA m_ReportFont; // the printer device writes its scaled height back
    ScreenListRecord m_ScreenChoice;
    // The screen options.
    int32_t m_ImageDrawOption = 0;   // passed with each screen image
    int32_t m_ImageSecondOption = 0; // passed with each screen image
    int32_t m_ScreenZoom = 100;      // percent, base and popup screens
    int32_t m_ScreenImageMode = SCREEN_IMAGE_FIRST;
    int32_t m_BaseScreenDrawStep = 0; // an extra drawing step for base screens
    int32_t m_ObjectListSwitch = 0;   // print each screen's object list
    int32_t m_AddressListSwitch = 0;  // print the device addresses each screen uses
    int32_t m_InvertImage = 0;        // swap black and white in the printed image
    int32_t m_PictureOnlySwitch = 0;  // the image alone: no details, object or address list
    int32_t m_PictureZoom = 100;      // percent
    CStringArray m_PictureNames;
    CDWordArray m_PictureNumbers; // parallel to the names
    ScreenListRecord m_LibraryScreenChoice;
    int32_t m_LibraryZoom = 100; // percent
    OwnedPtrArray<CommInterfaceSetting> m_UserProtocols;
    CString m_DocumentPath;
    int32_t m_OutputKind = PRINT_OUTPUT_PRINTER;
};

#pragma pack(pop)

// The record is 560 bytes where a screen list takes 164 and a list object 20; the landed screen list
// (the screen-object record's base and its own words) is larger and our list objects are smaller, so the
// check is on every field the two do not decide.
constexpr size_t kPrintSettingsSize = 560;
constexpr size_t kPrintSettingsScreenListSize = 164;
constexpr size_t kPrintSettingsListObjectSize = 20;
static_assert(sizeof(PrintSettings) - 2 * sizeof(ScreenListRecord) - 3 * sizeof(CDWordArray) ==
                  kPrintSettingsSize - 2 * kPrintSettingsScreenListSize - 3 * kPrintSettingsListObjectSize,
              "PrintSettings layout");
static_assert(sizeof(CStringArray) == sizeof(CDWordArray) && sizeof(CPtrArray) == sizeof(CDWordArray),
              "the three list objects are of one size");
