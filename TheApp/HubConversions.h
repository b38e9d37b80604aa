// The hub's project conversions and closing, the flags the project manager and the core exchange
// through the hub, and the six libraries of another series held for the time of a conversion. A
// conversion replaces the loaded core, so it runs here, in the main program, on the core's request.
#pragma once
#include <array>
#include <cstdint>

#include "CMap.h"
#include "CString.h"
#include "Contracts/Hub/SeriesLibrarySet.h"

class HubHost;
class ProjectOpenRecord;

// What a conversion asks of the application: closing the open project and opening the new one.
class ConversionHost
{
public:
    // The application's close with that question text; 1 when closed or when none was open.
    virtual int CloseCurrentProject(int questionText) = 0;
    // Opens the record as a new project (operation 1028); the operation's answer.
    virtual int OpenConvertedProject(ProjectOpenRecord& record) = 0;
    // Tells the external tag editor the tag files of the record's project.
    virtual void AnnounceTagFiles(const ProjectOpenRecord& record) = 0;

protected:
    ~ConversionHost() = default;
};

// The core's answer to WM_CORE_LOAD_SERIALIZER: slot number to library path.
using LibraryListMap = CMap<int, int, CString, LPCSTR>;

class HubConversions
{
public:
    // Construction
    HubConversions() = default;
    ~HubConversions();
    HubConversions(const HubConversions&) = delete;
    HubConversions& operator=(const HubConversions&) = delete;
    void SetConversionHost(ConversionHost* host) { m_conversionHost = host; }
    // The hub's host (for the external request code) and the program folder libraries load from.
    void SetHubHost(HubHost* host) { m_hubHost = host; }
    void SetProgramFolder(const CString& folder) { m_programFolder = folder; }

    // Operations: the hub's messages, each answering as the message says.
    LRESULT ConvertProject();                                          // 1055
    LRESULT ConvertProjectCopy();                                      // 1056
    LRESULT CloseProject(WPARAM questionText);                         // 1057
    LRESULT LoadSeriesLibraries(ProjectOpenRecord* record);            // 1064
    LRESULT GetSeriesLibraries(SeriesLibrarySet* set) const;           // 1065
    LRESULT FreeSeriesLibraries(ProjectOpenRecord* record);            // 1066
    LRESULT ConvertProjectKind(WPARAM kind, ProjectOpenRecord* old);   // 1073
    LRESULT ConvertProjectKindCopy(WPARAM kind, ProjectOpenRecord* n); // 1074
    LRESULT GetCopyConversionActive(int32_t* value) const;             // 1077
    LRESULT GetConversionActive(int32_t* value) const;                 // 1078
    static LRESULT ForwardToSlot5(LPARAM lParam);                      // 1202
    LRESULT TakeOneShotFlag(int32_t* value);                           // 3056
    LRESULT GetExternalRequest(int32_t* value) const;                  // 3058
    LRESULT SetOneShotFlag(const int32_t* value);                      // 3059

private:
    enum Library
    {
        DEVICE_MANAGER,
        PROTOCOL_MANAGER,
        TRIGGER_CONDITIONS,
        SERIALIZER,
        SOUND_MANAGER,
        SCRIPT_MANAGER,
        LIBRARY_COUNT
    };

    // Steps 3 to 9 of the first sequence: close the screens, save, copy, close, open the copy
    // with the target serializer claiming the current slot. 1 when each answered 1.
    int CloseCopyAndReopen(ProjectOpenRecord& newRecord, const ProjectOpenRecord& oldRecord,
                           HMODULE& serializer);
    // The final save; a failed one closes the new project and deletes its folder, never the old one's.
    int SaveConverted(const ProjectOpenRecord& newRecord, const ProjectOpenRecord& oldRecord, int closeText);
    void FinishWithTagEditor(const ProjectOpenRecord& newRecord);
    int OpenConverted(ProjectOpenRecord& record);
    HMODULE LoadFromProgramFolder(LPCSTR relativePath) const;
    void FreeLibraries();

    ConversionHost* m_conversionHost = nullptr;
    HubHost* m_hubHost = nullptr;
    CString m_programFolder;
    std::array<HMODULE, LIBRARY_COUNT> m_libraries = {};
    int m_copyConversionCount = 0;
    int m_conversionCount = 0;
    int32_t m_oneShotFlag = 1;
};
