// The screen record that the project manager, the core and the serializers exchange: the screen
// list level, the screen's words and texts, its zoom as text and factor, flag records, the
// object lists with their two address maps, and a map from 32-bit keys to 16-bit values.
#pragma once

#include <array>
#include <cstdint>

#include "CMap.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/MapCopy.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Screens/PackedAddressMap.h"
#include "Records/Screens/ScreenListRecord.h"

#pragma pack(push, 1)

struct SmallFlagsRecord
{
    // A shown screen's names in the printed report.
    int16_t ScreenNumber() const { return static_cast<int16_t>(m_field2[0]); }
    int16_t X() const { return static_cast<int16_t>(m_field2[1]); }
    int16_t Y() const { return static_cast<int16_t>(m_field2[2]); }
    uint32_t& FoundScreen() { return m_ScreenKey; } // the screen list's answer for the number

    uint16_t m_field1 = 1;
    std::array<uint16_t, 3> m_field2 = {};
    uint32_t m_ScreenKey = 0;
};

// The screen's object lists: a 96-byte block, a text, a word and two address maps.
class ObjectListsRecord
{
public:
    // construction
    ObjectListsRecord() = default;
    ObjectListsRecord(const ObjectListsRecord& source) = default;
    ObjectListsRecord& operator=(const ObjectListsRecord& source) = default;

    // Each counter stands at the word the screen list stores under its key (named at the right), so
    // that the project check, the project tree's problem mark and the saved list read the same
    // count: the problems first, then the parts by kind. Unnamed words are not stored.
    uint32_t& AddressProblemCount() { return m_field1[0]; } // "CVD", with the first problem's name
    uint32_t& OutsideCount() { return m_field1[1]; }        // "COOS"
    uint32_t& ButtonCount() { return m_field1[2]; }         // "SD"
    uint32_t& SelectorSwitchCount() { return m_field1[3]; } // "CSS"
    uint32_t& PotentioMeterCount() { return m_field1[4]; }  // "CPM"
    // Word 5 ("CLD") is stored and read back but raised by no kind.
    uint32_t& NumDisplayCount() { return m_field1[6]; }     // "CND"
    uint32_t& ObjectCount() { return m_field1[8]; }         // "CP": every part counts once
    uint32_t& AlarmLogCount() { return m_field1[9]; }       // "CALGD"
    uint32_t& VideoDisplayCount() { return m_field1[10]; }  // "CVIDD", raised by the video displays alone
    uint32_t& AlarmListCount() { return m_field1[11]; }     // "CALD"
    uint32_t& TrendChartCount() { return m_field1[12]; }    // "CTD", the trend charts sampling one word
    uint32_t& InputCommonAddressCount() { return m_field1[13]; } // "CNIAE"
    uint32_t& ExtraAddressCount() { return m_field1[14]; }  // "CCIAE"
    uint32_t& VertexTotal() { return m_field1[15]; }        // "CPA"
    uint32_t& CountedInputCount() { return m_field1[16]; }  // "CINI"
    uint32_t& CountedChrInputCount() { return m_field1[17]; } // "CICI"
    uint32_t& DisplaySecondAddressCount() { return m_field1[18]; } // "CIND"
    uint32_t& SpecialKeyCount() { return m_field1[19]; }
    uint32_t& ConditionProblemCount() { return m_field1[20]; }
    uint32_t& ScreenWidth() { return m_field1[21]; }
    uint32_t& ScreenHeight() { return m_field1[22]; }
    uint32_t& EmptyActionCount() { return m_field1[23]; } // multi-function parts without actions
    uint32_t& WordButtonCount() { return m_field3; }       // "CTS", raised by the format-2.20 word buttons
    // The name of the object that first raised a problem counter.
    CString& FirstProblemName() { return m_field2; }
    // The device addresses the parts use: by word (a bit address counts as its word) and exactly.
    PackedAddressMap& WordAddresses() { return m_FirstAddresses; }
    PackedAddressMap& ExactAddresses() { return m_SecondAddresses; }

    // attributes
    std::array<uint32_t, 24> m_field1 = {};
    CString m_field2;
    uint32_t m_field3 = 0;
    PackedAddressMap m_FirstAddresses{10, AddressCompare::Word};
    PackedAddressMap m_SecondAddresses{10};
    std::array<uint32_t, 2> m_field6 = {};
};

// The bits of m_ScreenFlags.
constexpr uint32_t SCREEN_FLAG_NEW = 1u << 0;         // never stored
constexpr uint32_t SCREEN_FLAG_PROVISIONAL = 1u << 2; // a pasted copy without its own number yet

// The screen's map from 32-bit keys to 16-bit values.
class ScreenValueMap : public CMap<uint32_t, uint32_t, uint16_t, uint16_t>
{
public:
    // construction
    explicit ScreenValueMap(int blockSize = 10) : CMap(blockSize) {}
    ScreenValueMap(const ScreenValueMap& source) : CMap() { *this = source; }
    // Merges: the source's values go over the map's own, keys only the destination has stay.
    ScreenValueMap& operator=(const ScreenValueMap& source)
    {
        if (&source != this)
            AddMapEntries(*this, source, [](uint16_t value) { return value; });
        return *this;
    }
};

class ScreenFileRequest : public ScreenListRecord
{

public:
    // construction
    ScreenFileRequest() = default;
    ScreenFileRequest(const ScreenFileRequest& source) = default;
    ScreenFileRequest& operator=(const ScreenFileRequest& source) = default;
    ~ScreenFileRequest() override;

    // operations: every member; the flag list ends with copies of exactly the source's entries,
    // the value map takes the source's values over its own
    virtual ScreenFileRequest& CopyFrom(const ScreenFileRequest& source);

    // The core's names for the screen's words.
    int32_t& ScreenKind() { return m_ScreenKind; } // 0 base, 1 popup, 2 library, 8 diagram
    int32_t& ScreenNumber() { return m_ScreenNumber; }
    int32_t& ScreenWidth() { return m_Width; }
    int32_t& ScreenHeight() { return m_Height; }
    CString& ScreenName() { return m_Title; }
    int32_t ScreenKind() const { return m_ScreenKind; }
    // The properties sheet's create mode: 0 properties of a stored screen, 2 made from a template,
    // 3 to 5 asked for by a part's property page.
    uint32_t& CreateMode() { return m_CreateMode; }
    int32_t ScreenNumber() const { return m_ScreenNumber; }
    // The printed report's names.
    uint32_t& BackgroundColour() { return m_BackgroundColor; }
    uint32_t& DisplayMode() { return m_InputFormat; } // the input order, as the properties sheet shows it
    uint32_t& WindowCount() { return m_OwnIndex; }    // the report's name of the own index
    uint32_t& SecurityNumber() { return m_SecurityGroup; }
    // The report's name of the screen option byte, the properties sheet's choice 0 to 3.
    uint8_t& Mode3127() { return m_ScreenOptionByte; }
    uint32_t& ScreenFont() { return m_Font; }
    uint32_t& TitleFromTextFlag() { return m_TitleFromText; }
    uint32_t& TitleTextNumber() { return m_TitleTextId; }
    // 1: a popup shows a title bar, with the left and the right title icon.
    uint32_t& TitleBarFlag() { return m_TitleBarFlag; }
    uint32_t TitleBarFlag() const { return m_TitleBarFlag; }
    uint32_t& Option515Flag() { return m_Option515Flag; }
    uint32_t& LeftIconFlag() { return m_LeftIconFlag; }
    uint32_t LeftIconFlag() const { return m_LeftIconFlag; }
    uint32_t& RightIconFlag() { return m_RightIconFlag; }
    uint32_t RightIconFlag() const { return m_RightIconFlag; }
    uint32_t& Option516Flag() { return m_Option516Flag; }

    // The screen documents' names of the words they store and read back.
    uint32_t& OwnerScreenKey() { return m_OwnerKey; }
    uint32_t& InputOrder() { return m_InputFormat; } // 0 columns, 1 rows, 2 none
    // The create mode as a load reads it: 1 a screen of the project, 2 one taken over from elsewhere.
    uint32_t& Origin() { return m_CreateMode; }
    // The five popup option flags in the order of the header bits 0, 1, 2, 4 and 5.
    uint32_t& PopupOptionFlag(int number)
    {
        uint32_t* const flags[5] = {&m_TitleBarFlag, &m_LeftIconFlag, &m_RightIconFlag, &m_Option516Flag, &m_Option515Flag};
        return *flags[number];
    }
    uint32_t& PopupMode() { return m_PopupMode; }
    uint32_t& PopupOneShotFlag() { return m_PopupOneShotFlag; } // 1 forces popup mode 1 at the next save
    CString& PercentageText() { return m_ZoomText; }
    OwnedPtrArray<SmallFlagsRecord>& LinkedScreens() { return m_Flags; }
    uint32_t& OwnIndex() { return m_OwnIndex; } // the place of the screen itself in its stored table
    uint8_t& ScreenOptionByte() { return m_ScreenOptionByte; }
    uint8_t& SecondScreenOptionByte() { return m_SecondScreenOptionByte; }
    // 1: a screen taken over could not keep a security group for lack of room in the project's table.
    uint8_t& SecurityNoticeFlag() { return m_SecurityGroupReset; }
    static constexpr int kPopupOptionFlags = 5;

    // attributes
    int32_t m_ScreenKind = -1;
    uint32_t m_BackgroundColor = 0;
    int32_t m_ScreenNumber = 0; // within its kind; library screens 0
    uint32_t m_InputFormat = 0;
    CString m_Title; // a library screen's file name without extension
    uint32_t m_Font = 0;
    uint32_t m_TitleFromText = 0; // 1: a popup's title is the message manager's text m_TitleTextId
    uint32_t m_TitleTextId = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    CString m_FilePath; // rebuilt from the project or library folder before every use
    CString m_FileName; // kind prefix, four-digit number, "." and extension
    // The properties sheet's words: create mode, popup title bar, an option, the left and right
    // title icons and three options.
    uint32_t m_CreateMode = 1; // as stored: 1 a screen of the project, 2 one taken over from a library
    // The popup's title bar and its two icons, two further popup options, the popup mode and the
    // one-shot flag.
    uint32_t m_TitleBarFlag = 1;
    uint32_t m_Option515Flag = 0;
    uint32_t m_LeftIconFlag = 1;
    uint32_t m_RightIconFlag = 1;
    uint32_t m_Option516Flag = 1;
    uint32_t m_PopupMode = 0;
    uint32_t m_PopupOneShotFlag = 0;
    CString m_ZoomText = "50%";
    OwnedPtrArray<SmallFlagsRecord> m_Flags; // the linked screens
    uint32_t m_OwnIndex = 0; // the screen's own place among its linked screens, 0 below them all
    uint32_t m_Window = 0;  // the editor frame while the screen is open
    uint32_t m_Window2 = 0; // a second window value the core may set; either makes the screen open
    float m_ZoomFactor = 1.0f;
    ObjectListsRecord m_ObjectLists;
    ScreenValueMap m_ValueMap{10};
    uint32_t m_ScreenFlags = 0; // SCREEN_FLAG_NEW, SCREEN_FLAG_PROVISIONAL
    uint32_t m_SecurityGroup = 0;
    uint8_t m_SecurityGroupReset = 0; // 1: a screen taken over could not keep its security group
    uint8_t m_ScreenOptionByte = 0;   // the properties sheet's choice 0 to 3, stored in the header
    uint8_t m_SecondScreenOptionByte = 0;
};

#pragma pack(pop)

static_assert(sizeof(SmallFlagsRecord) == 12, "SmallFlagsRecord layout");
static_assert(sizeof(ObjectListsRecord::m_field1) == 96, "the object lists open with a 96-byte block");
