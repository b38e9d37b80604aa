// The screen list (type code 66) that the project manager fills for the core: references to the
// screens it lists, each a ScreenViewInfo, valid during the call.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

#pragma pack(push, 1)

// One screen as the project manager lists it (its screen dialogs call it a screen list entry); the
// last word is the lister's own and not copied.
struct ScreenViewInfo
{
    ScreenViewInfo() = default;
    ScreenViewInfo(const ScreenViewInfo& source) { *this = source; }
    ScreenViewInfo& operator=(const ScreenViewInfo& source);

    uint32_t m_ScreenKey = 0; // the key under which the project tree files the screen
    CString m_Title;
    uint32_t m_ScreenKind = 0;
    int32_t m_ScreenNumber = 0;
    CString m_FileName;
    int32_t m_Offered = 0;     // always 1 for an offered screen
    uint32_t m_Open = 0;       // 1 while the screen is open
    int32_t m_Provisional = 0; // a pasted copy without its own number: the panes label it by name
    uint32_t m_Listed = 0;     // 1 once the screen has been stored (its new flag cleared)
    uint32_t m_Font = 0;
    SIZE m_Size = {0, 0};
    uint32_t m_StateIconIndex = 0; // the pane's state icon of the screen; not copied
};

constexpr int32_t SCREEN_LIST_TYPE_CODE = 66;

class ScreenListRecord : public ScreenObjectRecord
{
public:
    // construction
    ScreenListRecord() = default;
    ScreenListRecord(const ScreenListRecord& source) = default;
    ScreenListRecord& operator=(const ScreenListRecord& source) = default;
    ~ScreenListRecord() override;

    // operations
    virtual ScreenListRecord& CopyFrom(const ScreenListRecord& source);
    // The screen dialogs' names: the offered screens and the chosen ones (pointers into the offered).
    CDWordArray& Entries() { return m_Screens; }
    CDWordArray& Selection() { return m_ChosenScreens; }

    // attributes
    int32_t m_TypeCode = SCREEN_LIST_TYPE_CODE; // a screen dialog's scope code
    CDWordArray m_Screens; // ScreenViewInfo references
    CDWordArray m_ChosenScreens;
    std::array<int32_t, 4> m_DialogParams = {}; // a screen dialog's parameters, the first at index 0
};

#pragma pack(pop)
