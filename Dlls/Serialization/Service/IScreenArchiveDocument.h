// What the serializer's service window needs of a screen document: one document serves one screen
// request; the window creates it for the request's screen kind, calls these operations and deletes it
// when the next screen request arrives or the window goes. The screen documents implement it.
#pragma once
#include "CString.h"

class CCrossRefRegistry;
class CCsvFile;
class ScreenDocumentHost;
class ScreenFileRequest;

// The screen kinds of ScreenFileRequest::m_ScreenKind that have a document.
constexpr int kBaseScreenKind = 0;
constexpr int kPopupScreenKind = 1;
constexpr int kLibraryScreenKind = 2;

class IScreenArchiveDocument
{
public:
    virtual ~IScreenArchiveDocument() = default;

    // Operations: 1 on success.
    virtual int Save(ScreenFileRequest* request) = 0;
    virtual int Load(ScreenFileRequest* request) = 0;
    // While set, loaded objects are created in creation mode 7.
    virtual void SetCreateMode7(int on) = 0;
    // While set, a save writes its file in place of the old one, without the replacement's flush and
    // rename: the store of a format conversion, whose folder is deleted whole when a screen fails.
    virtual void SetStoreInPlace(int on) = 0;
    // After a load: creates the screen objects and hands them to the other components.
    virtual int HandOverObjects() = 0;
    // After a library screen was taken over: 1 when a security group number had to be cleared.
    virtual int RemapSecurityGroups() = 0;
    // The library screen document only: the format version of the file the request names.
    virtual int ReadVersion(CString& version, ScreenFileRequest* request) = 0;
    // The screen's text table of a format (0 to 2) below the file's head; passThrough goes to the rows.
    virtual int ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) = 0;
    // Reads such a table back into the document's records; 0 at the first error, which goes to the
    // file's error list. Once the engineer confirms, the records read go to the screen objects.
    virtual int ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) = 0;
    virtual int ApplyImportedRecords() = 0;
    // After a load: the uses of the loaded records for the cross references; 0 when one fails.
    virtual int CollectCrossReferences(CCrossRefRegistry& registry) = 0;
};

// Makes the document of a screen kind (0 base, 1 popup, 2 library) that asks its components through the
// host; null when there is none.
using ScreenDocumentFactory = IScreenArchiveDocument* (*)(ScreenDocumentHost& host, int screenKind);
