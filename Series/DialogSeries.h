// What a series changes in the dialog library: the dialog codes it answers, whether its entry sets up
// COM. Each series' entry binds its row when the library loads; the dispatcher and the pages ask the
// bound row, never the build, so one test program runs every row.
#pragma once

// The dialog codes a build answers: the Seva build's list (the Rask build's too) or the older series'.
enum class DialogCaseSet
{
    Seva,
    Older,
};

struct DialogSeries
{
    const char* name;    // "Lobi"
    const char* library; // the library's place below the program folder: "Lobi\\LobiDlg.dll"
    DialogCaseSet cases;
    // The entry initialises COM on the loading thread and ends it on the free.
    bool initializesCom;
};

const DialogSeries& SevaDialogSeries();
const DialogSeries& RaskDialogSeries();
// The older series' rows, which differ in name and place only.
const DialogSeries& LobiDialogSeries();
const DialogSeries& MivoDialogSeries();
const DialogSeries& BraxDialogSeries();
const DialogSeries& CimoDialogSeries();
const DialogSeries& TavoDialogSeries();
