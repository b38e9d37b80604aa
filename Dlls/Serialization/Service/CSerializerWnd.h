// The serializer's service window, the one entry of a serializer library: every request of the
// serializer contract arrives here as a message and is answered by the handler the build's request
// table names. Between requests the window keeps only the document of the last screen request, the
// request it served and the library-screen scope; the project itself stays with its owners.
#pragma once
#include <memory>

#include "CComponentWnd.h"
#include "CString.h"
#include "Documents/ScreenDocumentHost.h"
#include "Service/IScreenArchiveDocument.h"
#include "Service/SerializerBuild.h"

class CCsvFile;
class CDWordArray;
class CProjectDatFile;
class CsvOptions;
class ScreenFileRequest;
class TextCsvExchange;
struct RecipeFilesFormat;
struct SettingsTableFormat;

class CSerializerWnd : public CComponentWnd, public ScreenDocumentHost
{
public:
    // Construction
    explicit CSerializerWnd(const SerializerBuild& build);
    ~CSerializerWnd() override;

    // Attributes
    const SerializerBuild& Build() const { return m_build; }
    // The build's format profile, whose rows the workers read.
    const FormatProfile& Profile() const;
    // The recipe files of the build's format.
    const RecipeFilesFormat& RecipeFiles() const;
    int LibraryNesting() const { return m_libraryNesting; }
    const CString& LibraryFolder() const { return m_libraryFolder; }
    const CString& LibraryProjectName() const { return m_libraryProjectName; }
    IScreenArchiveDocument* CurrentDocument() const { return m_document.get(); }
    // The folder a request reads: the screen library's while a library-screen scope is open.
    CString FolderToRead(const CString& given) const;

    // Operations
    // The documents the screen requests create; until one is given there is none and they answer 0.
    void SetDocumentFactory(ScreenDocumentFactory factory) { m_documentFactory = factory; }
    IScreenArchiveDocument* CreateDocument(int screenKind);
    // The documents ask the components through the slot table.
    LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Overridables: creates the window in the build's slot once and starts COM for the XML work.
    int Initialize() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Request handlers, as the request tables name them.
    LRESULT OnSaveScreen(WPARAM wParam, LPARAM lParam);
    // WM_SER_STORE_CONVERTED_SCREEN: the save written in place.
    LRESULT OnStoreConvertedScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadScreenQuiet(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckLibraryScreenVersion(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnterLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnLeaveLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadFileVersion(WPARAM wParam, LPARAM lParam);
    // A screen's text table: wParam the table's options (path, format 0 to 2, separator), lParam the
    // screen's request.
    LRESULT OnExportTextFile(WPARAM wParam, LPARAM lParam);
    // Reads such a table back and, once the engineer confirms, gives the screen objects its records;
    // the document is not kept.
    LRESULT OnImportTextFile(WPARAM wParam, LPARAM lParam);
    // The project settings table: wParam the TextCsvExchange with the settings records (format 0 only).
    // The import fills the records only once the engineer takes the table over.
    LRESULT OnExportTextTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportTextTable(WPARAM wParam, LPARAM lParam);
    // The same with the titles and blocks of a format's own table.
    LRESULT ExportSettingsTable(WPARAM wParam, const SettingsTableFormat& format);
    LRESULT ImportSettingsTable(WPARAM wParam, const SettingsTableFormat& format);
    LRESULT OnNativeTagsReserved(WPARAM wParam, LPARAM lParam);
    // The tag-information files: the empty ones of a new project and the native tag table.
    LRESULT OnWriteTagInfoXml(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteStationTagXml(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateRocTagFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildNativeTagTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadTextFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveTextFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildFontBitmaps(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteDefaultScreenLibraryFile(WPARAM wParam, LPARAM lParam);
    // The small side files: font download, register-monitor lists, address lists, number lists.
    LRESULT OnWriteFontDownloadFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveRegMonitorList(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRegMonitorList(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportAddressListCsv(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportAddressListCsv(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveNumberList(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadNumberList(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadItemList(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteItemList(WPARAM wParam, LPARAM lParam);
    // The objects file: wParam the CString* path, lParam the ObjectFileRequest.
    LRESULT OnExportObjectsFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportObjectsFile(WPARAM wParam, LPARAM lParam);
    // lParam the CPictureLibraryList that takes the libraries of "Picture.dat": the library screen's
    // while one is being read, else the project's.
    LRESULT OnLoadPictureLibrary(WPARAM wParam, LPARAM lParam);
    // lParam the CPictureLibraryList for "Picture.dat"; the containers come from the picture manager.
    LRESULT OnSavePictureLibrary(WPARAM wParam, LPARAM lParam);
    // wParam the CString* folder that takes the picture container and its packed copy.
    LRESULT OnExportPictures(WPARAM wParam, LPARAM lParam);
    // wParam the CString* folder whose picture container is read, lParam the CPictureLibraryList.
    LRESULT OnImportPictures(WPARAM wParam, LPARAM lParam);
    // wParam the CString* path of a picture container, lParam the CStringArray* of card picture files.
    LRESULT OnListCardPictures(WPARAM wParam, LPARAM lParam);
    // the communication settings file
    LRESULT OnReadBinarySettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteBinarySettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportLoggingSettings(WPARAM wParam, LPARAM lParam);
    // The screen list file and the message files.
    LRESULT OnSaveScreensFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadScreensFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveMessageFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadMessageFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportLoggingSettings(WPARAM wParam, LPARAM lParam);
    // lParam the ProjectSettingsBundle whose movie settings go to, or come from, the movie settings file.
    LRESULT OnSaveMovieSettingsFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadMovieSettingsFile(WPARAM wParam, LPARAM lParam);
    // The project's data files: scripts (1061, 1062), security groups (1089, 1090), devices and tags
    // (1044, 1045, 1111), templates (1075, 1076, 1079, 1080) and the object file comparison (1105).
    LRESULT OnLoadScriptFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveScriptFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadSecurityFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveSecurityFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadDeviceFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnPackTagFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshDeviceTags(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadTemplateFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteTemplateFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadTemplateHeader(WPARAM wParam, LPARAM lParam);
    LRESULT OnListTemplateFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnListObjectFiles(WPARAM wParam, LPARAM lParam);
    // The project files: the binary project file with "Project.dat", the queries on a stored project
    // file, the controller-native tag stations and the transfer file's header.
    LRESULT OnSaveProjectFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadProjectFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveProjectSections(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectKeys(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectSummary(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectStartBlocks(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectWordPair(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveAbTagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadAbTagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadTransferProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadTransferProjectInfo(WPARAM wParam, LPARAM lParam);
    // The link register table of a sub-host device table (lParam), in a file the engineer chooses.
    LRESULT OnExportLinkRegisters(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportLinkRegisters(WPARAM wParam, LPARAM lParam);
    // The script function catalogue: lParam the ScriptCatalog to fill (1063), or the ScriptFunctionEntry
    // whose name is the section to read (1031).
    LRESULT OnLoadScriptCategoryCatalog(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadScriptFunctionCatalog(WPARAM wParam, LPARAM lParam);
    // The part designs' side file, no parameters.
    LRESULT OnSaveRepresentationData(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRepresentationData(WPARAM wParam, LPARAM lParam);
    // Screens taken over: lParam the CString* folder (1067); wParam the new screen's ScreenFileRequest
    // and lParam the CString* template file name (1070).
    LRESULT OnTakeOverScreenFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeOverScreenFile(WPARAM wParam, LPARAM lParam);
    // The sound library file (1100, 1101): wParam CString* folder or null, lParam SoundLibraryRecord*.
    LRESULT OnLoadSoundLibrary(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveSoundLibrary(WPARAM wParam, LPARAM lParam);
    // The recipe files: the value list of one recipe (1052, 1053), the settings file (1054, 1055) and
    // the data files (1056, 1057).
    LRESULT OnSaveRecipeList(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRecipeList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveRecipeFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRecipeFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveRecipeBlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRecipeBlock(WPARAM wParam, LPARAM lParam);
    // The project rebuild (wParam the ProjectSettings, lParam the CString* folder) by the profile's
    // rows, and the logging-settings header probe (wParam the CString* path, lParam the bundle).
    LRESULT OnSaveTagFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnProbeLoggingSettings(WPARAM wParam, LPARAM lParam);
    // A request whose worker is not built yet: answers 0 and touches nothing.
    LRESULT OnWorkerNotBuilt(WPARAM wParam, LPARAM lParam);

private:
    const SerializerRequest* FindRequest(UINT message) const;
    // The names of a text table's format and of a screen kind, as the file and the question give them.
    static CString GetTextFormatName(int format);
    static int ParseTextFormatName(const CString& name); // -1 for none of the three
    static CString GetScreenKindName(int screenKind);
    static CString ProjectName();
    // The project folder followed by the project name; empty without a project or its folder.
    static CString ProjectPathBase();
    static BOOL AskAboutTextTable(UINT questionId, int format, const ScreenFileRequest& request);
    LRESULT ImportTextTable(IScreenArchiveDocument& document, const CsvOptions& table,
                            ScreenFileRequest& request, CCsvFile& csv);
    // A table refused with errors ends with one more: the table's path was not taken over.
    static void CloseRefusedTable(const CsvOptions& table, CCsvFile& csv);
    // The settings table's head (lines 1 to 4), its blocks and what follows them; closing tells whether
    // a refusal ends with the closing error.
    static BOOL WriteSettingsTableHead(CCsvFile& csv, const SettingsTableFormat& format);
    LRESULT ReadSettingsTable(TextCsvExchange& request, CCsvFile& csv, const SettingsTableFormat& format,
                              CDWordArray& registered, bool& closing) const;
    // Lines 1 and 2 of a table: its project and its format by name (formatError 0: a missing name is
    // told as an unknown one). On success the next line is current.
    static bool CheckTableHead(CCsvFile& csv, int format, int formatError);
    static bool CheckSettingsTitles(CCsvFile& csv, const SettingsTableFormat& format);
    // Deletes the current document, remembers the request and makes the document of its kind.
    IScreenArchiveDocument* ReplaceDocument(ScreenFileRequest& request);
    void ReleaseDocument();
    // The current document is in use from a screen request's start to its answer. A component the
    // request calls may send a screen request of its own: that one is refused with 0, so that the
    // document and the request in use are never replaced under the request that runs.
    class DocumentUse
    {
    public:
        explicit DocumentUse(int& uses) : m_uses(uses) { ++m_uses; }
        ~DocumentUse() { --m_uses; }
        DocumentUse(const DocumentUse&) = delete;
        DocumentUse& operator=(const DocumentUse&) = delete;

    private:
        int& m_uses;
    };
    bool DocumentInUse() const { return m_documentUses > 0; }
    LRESULT NotifySaved(ScreenFileRequest& request, LRESULT result);
    LRESULT SaveScreen(ScreenFileRequest* request, bool inPlace);
    using LoadStep = LRESULT (CSerializerWnd::*)(IScreenArchiveDocument& document, ScreenFileRequest& request,
                                                 WPARAM mode);
    LRESULT LoadScreen(WPARAM mode, ScreenFileRequest* request, LoadStep load);
    LRESULT ReadDocument(IScreenArchiveDocument& document, ScreenFileRequest& request);
    LRESULT LoadAndHandOver(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    LRESULT LoadQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    LRESULT HandOver(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    void AnnounceLoadedParts(ScreenFileRequest& request);
    LRESULT HandOverQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);

    const SerializerBuild& m_build;
    std::unique_ptr<IScreenArchiveDocument> m_document;
    ScreenFileRequest* m_request = nullptr; // the caller's, never freed here
    int m_libraryNesting = 0;
    int m_documentUses = 0;
    CString m_libraryFolder;
    CString m_libraryProjectName;
    ScreenDocumentFactory m_documentFactory = nullptr;
    bool m_comStarted = false;
};
