// How the model-independent core fills a ProjectOpenRecord from what the user chose or the record
// names: a project folder is read in place (its "Project.dat" gives the model, or, in an older format
// that keeps none there, the header of its binary project file), a packed project
// file is unpacked through the archive packer beside this library into a new working folder
// "~<time>" of the hub's temp folder. The database's texts of the model complete the record.
#pragma once

#include "CString.h"

class ProjectOpenRecord;
class ProjectSettings;

class OsmarinProjectReader
{
public:
    // Keys "OI" and "MOD" of section "PRJ" of the project folder's "Project.dat" (scrambled) into
    // the model code and variant; 1 when both were there, else 0 (a missing "OI" leaves -1).
    static int ReadProjectDat(ProjectSettings& record);
    // The stored model and variant of the header of the binary project file (the project name and the
    // database's transfer-file extension in the project folder); 1 when the header names a series'
    // model, else 0 and the record unchanged.
    static int ReadProjectFileHeader(ProjectSettings& record);
    // Whether a series core exists for the model code.
    static BOOL IsSeriesModel(int modelCode);

    // The project in the record's project folder: model, variant, name check and the database's
    // texts; 1 when it is a project of a series.
    static int FillFromProjectFolder(ProjectOpenRecord& record);
    // A folder holding "Project.dat" (or that file itself), or a packed project file; 1 when the
    // record names a project of a series. A working copy that holds none goes again.
    static int FillFromChosenPath(const CString& path, ProjectOpenRecord& record);
    // Prepares a new project: the model, the name, the folder of its project file and a new,
    // empty working folder; 1 when the working folder was made. The host protocol is the one chosen
    // when the project database describes it, else the default one.
    static int FillNewProject(int modelCode, const CString& name, const CString& fileFolder,
                              ProjectOpenRecord& record, const CString& protocol = CString());
    // Whether the project database describes the protocol (it has its device definitions).
    static BOOL IsDescribedProtocol(const CString& protocol);

    // The target of a conversion, its record filled by the conversion's checks: its working folder is
    // made where the record names it (the conversion copies the project into it); 1 when the record's
    // model is a series' and the folder is there.
    static int FillConversionTarget(ProjectOpenRecord& record);

    // Makes a new working folder in the hub's temp folder; its path with a trailing backslash, or
    // empty when there is no temp folder.
    static CString MakeWorkingFolder();

    // The folder of this library, with its trailing backslash.
    static CString LibraryFolder();

private:
    static BOOL Unpack(const CString& projectFile, const CString& folder);
    static void FillDefaultProtocol(ProjectOpenRecord& record);
    static void FillDatabaseTexts(ProjectOpenRecord& record);
};
