// Device allocations of another program dropped on the object list: CF_TEXT data objects made here,
// fed to the view's drop-target operations at the cell's point; the device manager, a stand-in in its
// slot, formats the allocation's address and registers it.
#include <windows.h>

#include <string>

#include "COleDataObject.h"
#include "COleDataSource.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ObjectListFixture.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
// Column 0 holds the row numbers, so the name is column 1 and the address, second in ShowColumns,
// is column 2.
constexpr int kAddressColumn = 2;

// DeviceAddress is read as hexadecimal: 64 is 6 * 16 + 4 = 100, which the device manager's script
// below formats as "D100".
const char kAllocation[] = "<?xml version=\"1.0\"?><Allocation><DeviceAddress>64</DeviceAddress><DeviceID>2</DeviceID>"
                           "<PortNo>0</PortNo><Bit></Bit><Key>M1</Key><Tag>Level</Tag></Allocation>";

// A data object offering the text as CF_TEXT.
class TextDrop
{
public:
    // Copies the text with its terminating null, which marks the end of CF_TEXT data, into a
    // movable global block and hands that block to the source. Nothing in this class frees the
    // block itself; the destructor just releases m_source.
    explicit TextDrop(const std::string& text)
    {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        m_source = new COleDataSource;
        m_source->CacheGlobalData(CF_TEXT, block);
        m_data.Attach(m_source->GetDataObject(), FALSE);
    }
    ~TextDrop() { m_source->InternalRelease(); }
    // The pointer is to a member, so the TextDrop must outlive the calls that use it.
    COleDataObject* Data() { return &m_data; }

private:
    COleDataSource* m_source;
    COleDataObject m_data;
};

// Asks the screen entities to fill a local record and returns it by value. Call it again after a
// drop, since an earlier result does not follow the part.
NumInputRecord InputOf(uint32_t reference)
{
    NumInputRecord input;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&input));
    return input;
}
} // namespace

// The drawing has a rectangle in row 0 and a numeric input in row 1, whose address cell is the
// drop target. A TextDrop goes to OnDragOver and OnDropEx, the device manager's script notes the
// address it is asked about, and the tests read the result back from the part and the document.
// SetUp must run first, because it supplies the script, the drawing and the temporary folder that
// the checks rely on.
class ObjectListDropTest : public ObjectListFixture
{
protected:
    void SetUp() override
    {
        ObjectListFixture::SetUp();
        // The lambda reads validation through this when a message arrives, so a test can change
        // the answer between two drops.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_DM_FORMAT_ADDRESS:
                {
                    const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
                    // Written in decimal, so that a hexadecimal 64 in the dropped text shows up as
                    // 100.
                    reinterpret_cast<CString*>(lParam)->Format("D%u", static_cast<unsigned>(address->m_AddressNumber));
                    return 1;
                }
                case WM_DM_VALIDATE_ADDRESS:
                    // Noted before the answer is given, so a refused address appears in validated
                    // too.
                    validated.push_back(static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText));
                    return validation;
                // The handle 0x777 can be told from the 0 of an input without an address, which
                // shows whether the drop reached the part.
                case WM_DM_FIND_TAG:
                    *reinterpret_cast<uint32_t*>(lParam) = 0x777;
                    return 1;
                default:
                    return 0;
                }
            });
        Register(SLOT_DEVICE_MANAGER, m_devices.Handle());
        ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), PartAt<NumInputRecord>(TYPE_NUM_INPUT, {200, 20, 260, 60})}), nullptr);
        ShowColumns({OBJCOL_NAME, OBJCOL_ADDRESS});
        // Opening the drawing and choosing columns must not count as a change made by a drop.
        Document().SetModifiedFlag(FALSE);
        SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&m_temp));
    }
    CPoint PointOf(int row, int column) const
    {
        CRect cell;
        List().GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        // Four pixels from the left edge and not the middle: for column 0 the list gives the
        // bounds of the whole row, whose middle would lie in another column.
        CPoint at(cell.left + 4, cell.CenterPoint().y);
        ::MapWindowPoints(List().m_hWnd, m_list->m_hWnd, &at, 1);
        return at;
    }
    // Looks for a file matching the drop's name pattern in the hub's temporary folder. One match
    // is enough, whichever drop it came from, so the folder must hold none when a test begins.
    bool ExchangeFilesLeft() const
    {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(m_temp + "\\Temp_Drop_*.XML", &found);
        // The search handle exists only after a match, so this path has nothing to close.
        if (search == INVALID_HANDLE_VALUE)
            return false;
        ::FindClose(search);
        return true;
    }

    RecordingWindow m_devices;
    LRESULT validation = 1;
    std::vector<std::string> validated;
    CString m_temp;
};

TEST_F(ObjectListDropTest, AnAllocationDroppedOnANumericInputsAddressBecomesItsAddress)
{
    TextDrop drop(kAllocation);
    const CPoint at = PointOf(1, kAddressColumn);
    // The row under the mouse is marked by the drag-over, as DropRow() shows next; the drop clears
    // it to -1 again.
    EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_list->DropRow(), 1);
    EXPECT_EQ(m_list->OnDropEx(drop.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY, at), DWORD(DROPEFFECT_COPY));
    // One entry after a drag-over and a drop: the address is put to the device manager for
    // validation once, not at both steps.
    EXPECT_EQ(validated, (std::vector<std::string>{"D100"})) << "DeviceAddress is hexadecimal";
    EXPECT_EQ(InputOf(ReferenceOfRow(1)).MainAddressHandle(), 0x777u);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(m_list->DropRow(), -1);
    EXPECT_FALSE(ExchangeFilesLeft());
}

TEST_F(ObjectListDropTest, FiguresNamesAndTheRowNumbersTakeNoDrop)
{
    TextDrop drop(kAllocation);
    // A figure's address cell, then the input's name and its row number. The same data is accepted
    // on the input's address cell, so it is the cell that decides here.
    for (CPoint at : {PointOf(0, kAddressColumn), PointOf(1, 1), PointOf(1, 0)})
        EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(DROPEFFECT_NONE));
}

TEST_F(ObjectListDropTest, ARefusedOrBrokenDropAnswersNoneChangesNothingAndLeavesNoFile)
{
    const struct
    {
        const char* text;
        LRESULT validation;
        // For "zz" the reading stops at the first character, which leaves address 0 and the text
        // "D0"; that drop is still put to the device manager.
        const char* checked; // what reaches the device manager; null: the text is refused before
    } cases[] = {
        {kAllocation, 0, "D100"},                     // the device manager refuses the address
        {"no xml at all", 1, nullptr},                // no document
        {"<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///c:/windows/win.ini\">]>"
         "<a><DeviceAddress>&x;</DeviceAddress></a>",
         1, nullptr},                                 // a type declaration is refused whole
        {"<a><Tag>Level</Tag></a>", 1, nullptr},      // a document, but no allocation
        {"<a><DeviceAddress>zz</DeviceAddress><Bit>7q</Bit></a>", 1, "D0"}, // numbers read to their first non-digit
    };
    for (const auto& each : cases)
    {
        // Both are set afresh for each case: the answer the script will give, and an empty list of
        // what it was asked.
        validation = each.validation;
        validated.clear();
        TextDrop drop(each.text);
        TextDrop allocation(kAllocation);
        const CPoint at = PointOf(1, kAddressColumn);
        // The drag-over judges the text alone. The first case therefore still answers copy,
        // although its address is refused later by the device manager.
        EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(each.checked != nullptr ? DROPEFFECT_COPY : DROPEFFECT_NONE))
            << each.text;
        // The drop itself checks again: the cell recorded by an allocation dragged over it before.
        ASSERT_EQ(m_list->OnDragOver(allocation.Data(), 0, at), DWORD(DROPEFFECT_COPY));
        // The last drag-over carried a good allocation, so the target cell is already accepted and
        // a bad text has to be caught by the drop itself.
        const DWORD effect = m_list->OnDropEx(drop.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY, at);
        EXPECT_EQ(validated, each.checked != nullptr ? std::vector<std::string>{each.checked} : std::vector<std::string>{})
            << each.text;
        // The last case is left out because its address is accepted. It stands at the end of the
        // table, since a changed address or a set modified flag would upset these checks for a
        // case after it.
        if (each.validation == 0 || each.checked == nullptr)
        {
            EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE)) << each.text;
            EXPECT_EQ(InputOf(ReferenceOfRow(1)).MainAddressHandle(), 0u) << each.text;
            EXPECT_FALSE(Document().IsModified()) << each.text;
        }
        EXPECT_FALSE(ExchangeFilesLeft()) << each.text;
    }
}

// Under a launching program the allocation must come from the open project's program: the one the
// current tag file names, or one named after the project up to its first ".".
TEST_F(ObjectListDropTest, UnderALaunchingProgramOnlyTheOpenProjectsProgramDrops)
{
    // The assignment does two things: it writes 1 for the caller and returns the same 1 as the
    // answer.
    m_views.SetHubAnswer(WM_HUB_IS_LAUNCHED, [](WPARAM, LPARAM lParam) -> LRESULT
                         { return *reinterpret_cast<int32_t*>(lParam) = 1; });
    // The name without its last extension is the program: "Line1.prg.tag" stands for "Line1.prg",
    // which the first case offers.
    m_views.SetHubAnswer(WM_HUB_GET_TAG_FILE_NAME, [](WPARAM wParam, LPARAM) -> LRESULT
                         {
                             *reinterpret_cast<CString*>(wParam) = "Line1.prg.tag";
                             return 1;
                         });
    // The project's name is matched against the program's name up to its first dot, so
    // "Plant.other" is compared as "Plant".
    m_views.SetProjectAnswer(WM_PM_GET_PROJECT_SETTINGS, [](WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 reinterpret_cast<ProjectSettings*>(lParam)->m_ProjectName = "Plant";
                                 return 1;
                             });
    const struct
    {
        const char* program;
        DWORD effect;
    } cases[] = {
        {"Line1.prg", DROPEFFECT_COPY},  // named by the tag file
        {"Plant.other", DROPEFFECT_COPY}, // the project's name up to the first "."
        {"plant.other", DROPEFFECT_NONE}, // compared exactly
        {"Other.prg", DROPEFFECT_NONE},
    };
    for (const auto& each : cases)
    {
        // A short document will do: the root's name is free and there is no XML declaration, as
        // long as it holds a DeviceAddress.
        const std::string text = std::string("<a><DeviceAddress>64</DeviceAddress><ProgramFileName>") + each.program +
                                 "</ProgramFileName></a>";
        TextDrop drop(text);
        // The drag-over already applies the rule, so no drop is made and the drawing stays as it
        // was for the next case.
        EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, PointOf(1, kAddressColumn)), each.effect) << each.program;
    }
    m_views.SetHubAnswer(WM_HUB_IS_LAUNCHED, nullptr);
    m_views.SetHubAnswer(WM_HUB_GET_TAG_FILE_NAME, nullptr);
}
