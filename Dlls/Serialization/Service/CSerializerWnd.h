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
class CsvOptions;
class ScreenFileRequest;

class CSerializerWnd : public CComponentWnd, public ScreenDocumentHost
{
public:
    // Construction
    explicit CSerializerWnd(const SerializerBuild& build);
    ~CSerializerWnd() override;

    // Attributes
    const SerializerBuild& Build() const { return m_build; }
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
    // the communication settings file
    LRESULT OnReadBinarySettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnWriteBinarySettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportLoggingSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportLoggingSettings(WPARAM wParam, LPARAM lParam);
    // The link register table of a sub-host device table (lParam), in a file the engineer chooses.
    LRESULT OnExportLinkRegisters(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportLinkRegisters(WPARAM wParam, LPARAM lParam);
    // A request whose worker is not built yet: answers 0 and touches nothing.
    LRESULT OnWorkerNotBuilt(WPARAM wParam, LPARAM lParam);

private:
    const SerializerHandler* FindHandler(UINT message) const;
    // The names of a text table's format and of a screen kind, as the file and the question give them.
    static CString GetTextFormatName(int format);
    static int ParseTextFormatName(const CString& name); // -1 for none of the three
    static CString GetScreenKindName(int screenKind);
    static CString ProjectName();
    // The project folder followed by the project name; empty without a project or its folder.
    static CString ProjectPathBase();
    static BOOL AskAboutTextTable(UINT questionId, int format, const ScreenFileRequest& request);
    LRESULT ImportTextTable(IScreenArchiveDocument& document, const CsvOptions& table, ScreenFileRequest& request,
                            CCsvFile& csv);
    // A table not taken over: the addresses its rows registered go, and the closing error is told.
    static void RefuseTextTable(const CsvOptions& table, CCsvFile& csv);
    // Deletes the current document, remembers the request and makes the document of its kind.
    IScreenArchiveDocument* ReplaceDocument(ScreenFileRequest& request);
    void ReleaseDocument();
    LRESULT NotifySaved(ScreenFileRequest& request, LRESULT result);
    using LoadStep = LRESULT (CSerializerWnd::*)(IScreenArchiveDocument& document, ScreenFileRequest& request,
                                                 WPARAM mode);
    LRESULT LoadScreen(WPARAM mode, ScreenFileRequest* request, LoadStep load);
    LRESULT LoadAndHandOver(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    LRESULT LoadQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    LRESULT HandOver(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);
    LRESULT HandOverQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode);

    const SerializerBuild& m_build;
    std::unique_ptr<IScreenArchiveDocument> m_document;
    ScreenFileRequest* m_request = nullptr; // the caller's, never freed here
    int m_libraryNesting = 0;
    CString m_libraryFolder;
    CString m_libraryProjectName;
    ScreenDocumentFactory m_documentFactory = nullptr;
    bool m_comStarted = false;
};
