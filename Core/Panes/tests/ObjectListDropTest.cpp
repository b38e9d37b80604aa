// Device allocations of another program dropped on the object list: CF_TEXT data objects made here,
// fed to the view's drop-target operations at the cell's point; the device manager, a stand-in in its
// slot, formats the allocation's address and registers it.
#include <windows.h>

#include <string>

#include "COleDataObject.h"
#include "COleDataSource.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "ObjectListFixture.h"
#include "Records/Devices/DeviceAddress.h"

namespace
{
constexpr int kAddressColumn = 2;

const char kAllocation[] = "<?xml version=\"1.0\"?><Allocation><DeviceAddress>64</DeviceAddress><DeviceID>2</DeviceID>"
                           "<PortNo>0</PortNo><Bit></Bit><Key>M1</Key><Tag>Level</Tag></Allocation>";

// A data object offering the text as CF_TEXT.
class TextDrop
{
public:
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
    COleDataObject* Data() { return &m_data; }

private:
    COleDataSource* m_source;
    COleDataObject m_data;
};

NumInputRecord InputOf(uint32_t reference)
{
    NumInputRecord input;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&input));
    return input;
}
} // namespace

class ObjectListDropTest : public ObjectListFixture
{
protected:
    void SetUp() override
    {
        ObjectListFixture::SetUp();
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_DM_FORMAT_ADDRESS:
                {
                    const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
                    reinterpret_cast<CString*>(lParam)->Format("D%u", static_cast<unsigned>(address->m_AddressNumber));
                    return 1;
                }
                case WM_DM_VALIDATE_ADDRESS:
                    validated.push_back(static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText));
                    return validation;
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
        Document().SetModifiedFlag(FALSE);
        SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&m_temp));
    }
    CPoint PointOf(int row, int column) const
    {
        CRect cell;
        List().GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        CPoint at(cell.left + 4, cell.CenterPoint().y);
        ::MapWindowPoints(List().m_hWnd, m_list->m_hWnd, &at, 1);
        return at;
    }
    bool ExchangeFilesLeft() const
    {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(m_temp + "\\Temp_Drop_*.XML", &found);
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
    EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_list->DropRow(), 1);
    EXPECT_EQ(m_list->OnDropEx(drop.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY, at), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(validated, (std::vector<std::string>{"D100"})) << "DeviceAddress is hexadecimal";
    EXPECT_EQ(InputOf(ReferenceOfRow(1)).MainAddressHandle(), 0x777u);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(m_list->DropRow(), -1);
    EXPECT_FALSE(ExchangeFilesLeft());
}

TEST_F(ObjectListDropTest, FiguresNamesAndTheRowNumbersTakeNoDrop)
{
    TextDrop drop(kAllocation);
    for (CPoint at : {PointOf(0, kAddressColumn), PointOf(1, 1), PointOf(1, 0)})
        EXPECT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(DROPEFFECT_NONE));
}

TEST_F(ObjectListDropTest, ARefusedOrBrokenDropAnswersNoneChangesNothingAndLeavesNoFile)
{
    const struct
    {
        const char* text;
        LRESULT validation;
        const char* checked;
    } cases[] = {
        {kAllocation, 0, "D100"},                     // the device manager refuses the address
        {"no xml at all", 1, "D0"},                   // no document: the allocation's defaults
        {"<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///c:/windows/win.ini\">]>"
         "<a><DeviceAddress>&x;</DeviceAddress></a>",
         1, "D0"},                                    // a type declaration is refused whole
        {"<a><DeviceAddress>zz</DeviceAddress><Bit>7q</Bit></a>", 1, "D0"},
    };
    for (const auto& each : cases)
    {
        validation = each.validation;
        validated.clear();
        TextDrop drop(each.text);
        const CPoint at = PointOf(1, kAddressColumn);
        ASSERT_EQ(m_list->OnDragOver(drop.Data(), 0, at), DWORD(DROPEFFECT_COPY)) << each.text;
        const DWORD effect = m_list->OnDropEx(drop.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY, at);
        EXPECT_EQ(validated, (std::vector<std::string>{each.checked})) << each.text;
        if (each.validation == 0)
        {
            EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
            EXPECT_EQ(InputOf(ReferenceOfRow(1)).MainAddressHandle(), 0u);
            EXPECT_FALSE(Document().IsModified());
        }
        EXPECT_FALSE(ExchangeFilesLeft()) << each.text;
    }
}
