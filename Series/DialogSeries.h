// What a series changes in the dialog library: the dialog codes it answers, whether its entry sets up
// COM, the numbers under which its pages reach the series' project and device managers. Each series' entry binds its row when the library loads; the dispatcher and the pages ask the
// bound row, never the build, so one test program runs every row.
#pragma once
#include "MessageRoutes.h"

// The dialog codes a build answers: the Seva build's list (the Rask build's too) or the older series'.
enum class DialogCaseSet
{
    Seva,
    Older,
};

// Half, single, double, triple, fourfold and eightfold size: the older series' object pages and every
// series' group pages list these.
inline constexpr int kSixCharacterScales[] = {0, 1, 2, 3, 4, 8};
inline constexpr int kSixCharacterScaleCount = 6;

struct DialogSeries
{
    const char* name;    // "Lobi"
    const char* library; // the library's place below the program folder: "Lobi\\LobiDlg.dll"
    DialogCaseSet cases;
    // The entry initialises COM on the loading thread and ends it on the free.
    bool initializesCom;
    // The numbering of the series' project manager (slot 2) and device manager (slot 12): a request
    // goes under the number the series' manager answers it by.
    const MessageRoutes* projectManagerMessages;
    const MessageRoutes* deviceManagerMessages;
    // Address checks: whether a project may address controller data by tag name (the device manager's
    // tag-name mode switched on around a check, its tag protocol kind asked after a browse, the device
    // browser's tag modes and their closing step), and whether the device manager's station (4), 0-255
    // range (5) and out-of-range answers are refusals with their own messages; without them every
    // positive answer passes.
    bool addressTags;
    bool addressRangeRefusals;
    // The character-scale codes of the object pages' magnification lists, in list order (code 0 is half
    // size, every other code its factor).
    const int* characterScaleCodes;
    int characterScaleCount;
    // The same of the group sheets' pages.
    const int* groupScaleCodes;
    int groupScaleCount;
    // The first key index of the key-code tables (1004, or 1023 where the keypad has no function keys);
    // the last is 1268 in every series.
    int firstKeyIndex;
    // The device browser's station edit, enabled again for a device with stations, starts from 0 (else
    // from the low end of the project's station range).
    bool stationRestartsAtZero;
    // The files of the project database's list (1225) whose sizes the download options count, from
    // index 0.
    int downloadFileCount;
    // The grid of popup screen positions: a position lies within the panel less one step and on a
    // multiple of it (1: any pixel of the panel).
    int popupPositionStep;
    // The alarm list display's words of 16 alarms (a stored count above it is refused), and the entries
    // of its per-alarm screen table.
    int alarmListWordLimit;
    int alarmScreenTableEntries;
    // The alarm log display's record count (1 to the limit) and the digits its edit takes.
    int alarmLogRecordLimit;
    int alarmLogRecordDigits;
    // The screen-change actions list the two keypad actions on the panel model that has them.
    bool keypadScreenActions;
    // The text pages list fonts sized in points, with their one-byte point size edit, and the format
    // page chooses the font kind (1020).
    bool pointSizeEdits;
    // The trigger-condition page holds a second condition beside the first, and its kind lists and
    // display options are the Seva build's; with one condition the page keeps the first's text across
    // kind changes, locks every input part's condition on its input option, and leaves the record's
    // second condition as it came.
    bool twoTriggerConditions;
};

const DialogSeries& SevaDialogSeries();
const DialogSeries& RaskDialogSeries();
// The older series' rows, which differ in name and place only.
const DialogSeries& LobiDialogSeries();
const DialogSeries& MivoDialogSeries();
const DialogSeries& BraxDialogSeries();
const DialogSeries& CimoDialogSeries();
const DialogSeries& TavoDialogSeries();
