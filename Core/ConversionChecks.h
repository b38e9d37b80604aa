// The checks of a project conversion: whether the working copy W (the new settings) may replace the
// unconverted project L, and where the converted project is written. Every answer comes from the
// project database, the project manager, a message box or a dialog of the dialog library.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Project/ProjectOpenRecord.h"

class ConversionChecks
{
public:
    // The operation code that marks a conversion running without questions or dialogs, and the one
    // both checks leave on W once its target folder is settled.
    static constexpr uint32_t kSilentConversion = 177;
    static constexpr uint32_t kTargetSettled = RECORD_OP_CONVERSION_TARGET;

    // 1 to go ahead, 0 to stop.
    // The first steps of preparing a conversion: L from the project manager and, unless W keeps its
    // settings, W as L's copy with the database's texts, edited in the conversion-settings dialog.
    static int FetchConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l);
    static int CheckConversionTarget(ProjectOpenRecord& w, ProjectOpenRecord& l);
    static int ApplyConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l);

    // The hub's temporary folder + "~" + local time "%Y%m%d%H%M%S" + "\"; the hub's answer text alone
    // when it cannot give the folder.
    static CString TemporaryProjectFolder();
    static bool IsCurrentModel(int model);
    static bool IsEarlierModel(int model);
    static bool AllowsSameModelConversion(int model);

private:
    static int CheckDatabaseResults(ProjectOpenRecord& w, ProjectOpenRecord& l);
    // The chooser (dialog 38) with a purpose code; on 1 the chosen name and folder are in the record.
    static int RunChooser(uint32_t purpose, CString& chosenName, CString& chosenFolder);
    static void SettleTemporaryFolder(ProjectOpenRecord& w);
    static int ChooseTargetForCheck(ProjectOpenRecord& w, const ProjectOpenRecord& l);
    static void AnnounceChosenTarget();
    // A target inside the unconverted project's folder would overwrite it.
    static int RefuseTargetInsideSource(int result, const ProjectOpenRecord& w, const ProjectOpenRecord& l);
};
