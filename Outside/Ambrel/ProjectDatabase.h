// The project database's state and answers: the current model of the open project (999 without one),
// the model a conversion looks at, the model variant, the new-project flag and the project-start
// bracket. Every answer comes from the model table and the database tables; each operation answers the
// request's result and fills the caller's object only when it answers nonzero.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "ModelTable.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Communication/HostTextEntry.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Project/ProjectOpenRecord.h"

struct ProtocolRow;
struct SeriesFileRow;

class ProjectDatabase
{
public:
    // Construction: paths are answered under the program folder (with its trailing backslash).
    explicit ProjectDatabase(LPCSTR programFolder);

    // Attributes

    // Operations: the current model and the model a conversion looks at
    LRESULT GetModel(int32_t* model) const;
    // Setting a model of a series also renames the series' library screens that an earlier build saved
    // under its former ending.
    LRESULT SetModel(int32_t model);
    LRESULT SetDefaultModel(int32_t model, int16_t variant);
    LRESULT GetModelVariant(int16_t* variant) const;
    LRESULT GetModelDescription(int32_t model, CString* description);
    LRESULT GetModelFromDescription(const CString* description, int32_t* model);
    LRESULT SetModelTexts(const CString* modelType, const CString* description);
    LRESULT GetModelTypeText(CString* modelType) const;
    LRESULT CheckConversion(const ProjectOpenRecord* target, const ProjectOpenRecord* source) const;

    // Operations: facts of a model
    LRESULT GetProjectExtensions(int32_t model, CStringArray* extensions) const;
    // The logging settings file's extension (never a project file's: the packed project file would
    // take its place), and the transfer format's project file extension.
    LRESULT GetLoggingSettingsExtension(CString* extension) const;
    LRESULT GetTransferFileExtension(CString* extension) const;
    // The extension of the register monitor's list files.
    LRESULT GetRegMonitorExtension(CString* extension) const;
    // The transfer archive's extensions for a model; 0 for an unknown model.
    LRESULT GetArchiveExtensions(int32_t model, CStringArray* extensions) const;
    LRESULT GetSettingsFileName(int32_t model, CString* fileName) const;
    // The model whose settings file has the name (compared ignoring case); 0 for none.
    LRESULT GetModelOfSettingsFile(const CString* fileName, int32_t* model) const;
    LRESULT IsColourDisplay(int32_t* colour) const;
    // Colour panels show the key and character texts in their wide text kind (1), others in 0.
    LRESULT GetTextKind(int32_t* kind) const { return IsColourDisplay(kind); }
    LRESULT GetVertexLimit(uint32_t screenKind, int32_t* limit) const;
    // A colour model draws message-number texts in font code 1, a monochrome one in font code 2.
    // The panel's own picture formats (kinds 12 and 13) show 0xFF04FF as transparent; a bitmap has none.
    LRESULT GetImportTransparentColour(int32_t fileKind, COLORREF* colour) const;
    LRESULT GetScreenSize(int32_t* widthAndHeight) const;
    LRESULT GetHighestScreenNumber(uint32_t screenKind, int32_t* highest) const;
    // The current series' screen files: the name prefix of kind 0 or 1 (kind 2: the library
    // extension), the screen file extension, and the library screens' extension and subfolder.
    LRESULT GetKindText(uint32_t screenKind, CString* text) const;
    LRESULT GetScreenExtension(CString* extension) const;
    LRESULT GetLibraryExtension(CString* extension) const;
    LRESULT GetLibrarySubfolder(CString* folder) const;
    // Popup screens only (kind 1): the count of the highest numbers that are never proposed.
    LRESULT GetReservedPopupCount(uint32_t screenKind, int32_t* count) const;
    // The current series' project limit that request 1048, 1051 or 1114 names.
    LRESULT GetProjectLimit(UINT request, int32_t* limit) const;
    // The limit that request 1044 to 1047, 1049 or 1050 names for a screen of the kind.
    LRESULT GetScreenObjectLimit(UINT request, uint32_t screenKind, int32_t* limit) const;

    // Operations: protocols and controller models
    LRESULT GetControllerModelText(const uint8_t* code, CString* text) const;
    LRESULT CheckHostProtocol(const CString* protocol, const ProjectOpenRecord* record) const;
    LRESULT GetOiLinkCode(const CString* protocol, uint8_t* code) const;
    LRESULT GetDeviceDefinitionFile(const CString* protocol, CString* file) const;
    LRESULT IsSingleDeviceProtocol(const CString* protocol, int32_t* single) const;
    // The host type's row when the current model's series offers it (every one without a model); a
    // name that is no host type (a network key) is let through, for the table that knows it.
    const ProtocolRow* OfferedProtocol(const CString* protocol) const;
    bool IsRefusedHostType(const CString* name) const;
    LRESULT GetUserProtocolFolder(CString* folder) const;
    LRESULT GetProtocolFileExtension(CString* extension) const;
    LRESULT GetDeviceNameFile(CString* file) const;
    // 0 and nothing written for a slot outside 0 to 17.
    LRESULT GetFontFile(int32_t slot, CString* file) const;
    LRESULT GetCommSettingsExtension(CString* extension) const;
    LRESULT GetNativeTagTableExtension(CString* extension) const;
    LRESULT GetMovieSettingsExtension(CString* extension) const;
    LRESULT GetScriptFileExtension(CString* extension) const;
    LRESULT GetScriptCatalogFile(CString* file) const;
    LRESULT GetDesignFileExtension(CString* extension) const;
    // The extension of a picture container file by the request that names it; 0 for another request.
    LRESULT GetPictureContainerExtension(UINT request, CString* extension) const;
    // The recipe data and settings files' and the sound library file's, by request.
    LRESULT GetSideFileExtension(UINT request, CString* extension) const;
    LRESULT GetTagArchiveExtension(CString* extension) const;
    LRESULT GetLogLabelFile(CString* file) const;
    LRESULT GetHostText(const CString* keyText, HostTextEntry* host) const;
    // index: a value's number 1-4 in its first byte, replaced by the radix.
    static LRESULT GetHostValueRadix(uint32_t* index);
    // index: a value's number 1-4 in decimal, replaced by the value's text.
    static LRESULT GetHostValueText(CString* index);
    LRESULT GetSubHostFile(const CString* typeText, CString* file) const;
    // The text of a display language (the suffix of its message files); 0 for an index without one.
    LRESULT GetLanguageText(int32_t index, CString* text) const;

    // Operations: the format conversion and the files named after the model
    // The current model's extra file extension; 0 for a model without one.
    LRESULT GetExtraFileExtension(CString* extension) const;
    // Whether converting an older project is asked first: the current series asks unless the user
    // ticked "do not show this again" (CONVERT_PROJECT 0 in the installation's settings file).
    LRESULT MustConfirmConversion(int32_t* mustConfirm) const;
    // The model's project-file extension, which the save-as dialog's default file name ends with; 0 for
    // a model without one.
    LRESULT GetSaveAsExtensionText(int32_t model, CString* text) const;

    // Operations: the project-start bracket and the kind of the next project request
    LRESULT BeginProjectStart();
    LRESULT EndProjectStart();
    LRESULT SetNewProject(const int32_t* flag);

    // Operations: installation values
    LRESULT GetVersion(float* version) const;
    LRESULT GetAppTitle(CString* text) const;
    LRESULT GetHelpFile(CString* text) const;
    LRESULT GetExchangeFolder(CString* folder) const;
    LRESULT GetConfigPath(CString* folder) const;
    LRESULT GetTagEditorPath(CString* path) const;
    LRESULT GetLibraryFolder(CString* folder) const;
    LRESULT GetUserLibraryFolder(CString* folder) const;
    LRESULT GetLanguage(CString* text) const;
    // The structure diagram's option box widths for the user-interface language.
    LRESULT GetDiagramBoxWidths(CDWordArray* widths) const;
    LRESULT GetTransferText(CString* text) const;
    LRESULT GetCsvFileName(CString* text) const;
    // The runtime member of a transfer record that request 1072 or 1091 to 1094 names, for the current
    // model; 0 without a model or a record (1072 also without the project's settings).
    LRESULT FillRuntimeMember(UINT request, const void* projectSettings, CommunicationSettings* record) const;
    // Only while a new-project request runs.
    LRESULT GetTemplateFolder(int32_t sourceNumber, CString* folder) const;
    LRESULT GetDocumentPath(int32_t number, CString* path) const;
    LRESULT GetToolCommand(int32_t number, CStringArray* command) const;
    // The current model's frame definitions: the file of a model with a panel frame, else an empty
    // path; 1 either way, so that the grid-frame manager starts.
    LRESULT GetFrameDefinitionFile(CString* file) const;
    // The grid settings of the open project: a record is filled only once the project stored one.
    LRESULT LoadGridSettings(GridFrameSettings* settings) const;
    LRESULT StoreGridSettings(const GridFrameSettings* settings);
    // The printer codes the current model prints on (0 to this - 1); every code without a model.
    int32_t PrinterKinds() const;

private:
    static LRESULT FillText(CString* target, LPCSTR text);
    LRESULT FillPath(CString* target, LPCSTR relativePath) const;
    void Select(const ModelRow* row);
    const SeriesFileRow* CurrentSeries() const;
    void RenameFormerLibraryScreens() const;

    CString m_programFolder;
    const ModelRow* m_current; // never null: the 999 row without a project
    CString m_selectedType;    // model-type text of the model last named; follows the current model
    int16_t m_variant = 0;
    int32_t m_newProject = 0; // 1 while a new-project request runs: templates are handed out
    int32_t m_startDepth = 0; // open project-start brackets
    GridFrameSettings m_gridSettings;
    bool m_hasGridSettings = false; // until the open project stores its own
};
