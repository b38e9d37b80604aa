// The character input: its sample text cut by bytes to the shown length, the three addresses it
// keeps registered through every record change, the keypad link it shares with the numeric input,
// and the check's use of its words.
#include <gtest/gtest.h>

#include <map>

#include "InputsAndDisplays/CChrInput.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "PartOwnersTest.h"
#include "RecordingWindow.h"
#include "ScreenObjectFactory.h"
#include "Records/Devices/DeviceAddress.h"
#include "Contracts/Core/ObjectStateRecord.h"

namespace
{
using namespace ChrInputFields;

ChrInputRecord Input(uint32_t data, uint32_t common = 0, uint32_t extra = 0)
{
    ChrInputRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_OwnerKey = 5;
    record.m_StartPoint = CPoint(4, 4);
    record.m_EndPoint = CPoint(60, 30);
    DataAddress(record) = data;
    CommonAddress(record) = common;
    ExtraAddress(record) = extra;
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    return record;
}

class ChrInputTest : public PartOwnersTest
{
protected:
    CString m_sampleUnit = "ABC";
    SlotDouble m_texts{m_process.Table(), SLOT_STRING_RESOURCES, [this](UINT m, WPARAM w, LPARAM l) {
                           if (m != WM_STR_GET_MESSAGE_TEXT || w != TXT_MSG_CHR_INPUT_SAMPLE)
                               return LRESULT(0);
                           *reinterpret_cast<CString*>(l) = m_sampleUnit;
                           return LRESULT(1);
                       }};
    std::map<uint32_t, ObjectStateRecord> m_links;
    int m_linkSends = 0;
    int m_previewsMade = 0;
    RecordingWindow m_editor{[this](UINT m, WPARAM w, LPARAM l) {
        if (m == WM_CORE_FRAME_OBJECT_REQUEST_6074)
        {
            ++m_previewsMade;
            reinterpret_cast<CObjectGroupItem*>(w)->SetReference(900);
        }
        else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6069)
        {
            ++m_linkSends;
            m_links[static_cast<uint32_t>(w)] = *reinterpret_cast<ObjectStateRecord*>(l);
        }
        else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6070)
            return LRESULT(m_links.erase(static_cast<uint32_t>(w)));
        return LRESULT(1);
    }};
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                              if (m == WM_PM_GET_SCREEN_DIMENSIONS)
                              {
                                  reinterpret_cast<int32_t*>(l)[0] = 200;
                                  reinterpret_cast<int32_t*>(l)[1] = 150;
                                  return LRESULT(1);
                              }
                              if (m != WM_PM_GET_SCREEN_WINDOW)
                                  return LRESULT(0);
                              *reinterpret_cast<HWND*>(l) = m_editor.Handle();
                              return LRESULT(1);
                          }};
};

TEST_F(ChrInputTest, TheSampleFillsTheShownBytesExactly)
{
    const struct
    {
        const char* what;
        const char* unit;
        uint8_t shown;
        uint32_t masking;
        const char* sample;
    } cases[] = {
        {"repeated and cut", "ABC", 7, 0, "ABCABCA"},
        {"shorter than one text", "ABC", 2, 0, "AB"},
        {"nothing shown", "ABC", 0, 0, ""},
        {"no text to repeat", "", 5, 0, ""},
        {"masked", "ABC", 4, 1, "****"},
        {"the cut may split a double-byte character", "\x82\xa0", 3, 0, "\x82\xa0\x82"},
    };
    for (const auto& c : cases)
    {
        m_sampleUnit = c.unit;
        ChrInputRecord record = Input(10);
        ShownCharacters(record) = c.shown;
        NumericPartFields::Masking(record) = c.masking;
        CChrInput part(CREATION_SERIALIZER_COPY, record);
        EXPECT_EQ(part.SampleText(), CString(c.sample)) << c.what;
    }
}

// All three addresses are held whatever the flags say, moved pairwise with every record change and
// put back by an undo.
TEST_F(ChrInputTest, TheThreeAddressesFollowEveryRecordChange)
{
    CChrInput part(CREATION_LOADED, Input(10, 11, 12));
    EXPECT_EQ(Holdings({10, 11, 12, 13}, {}), "a10=1 a11=1 a12=1 a13=0 ") << "loaded";
    part.SaveState();
    ChrInputRecord next = Input(10, 13, 0);
    ASSERT_EQ(part.SetRecord(&next), 1);
    EXPECT_EQ(Holdings({10, 11, 12, 13}, {}), "a10=1 a11=0 a12=0 a13=1 ") << "common and extra moved";
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({10, 11, 12, 13}, {}), "a10=1 a11=1 a12=1 a13=0 ") << "undo";
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({10, 11, 12, 13}, {}), "a10=0 a11=0 a12=0 a13=0 ") << "deleted";
}

TEST_F(ChrInputTest, TheKeypadLinkAndPreviewAreTheNumericInputs)
{
    ChrInputRecord record = Input(10);
    NumericPartFields::KeypadLinkMode(record) = 0;
    NumericPartFields::KeypadPreviewFlag(record) = 0;
    CChrInput part(CREATION_LOADED, record);
    ASSERT_EQ(m_links.count(321), 1u) << "a loaded linked input announces its keypad";
    EXPECT_EQ(m_links[321].m_LinkKind, 2);
    EXPECT_EQ(m_links[321].m_ScreenNumber, 1000);
    EXPECT_EQ(m_previewsMade, 1);
    EXPECT_EQ(part.KeypadPreview().m_Objects.GetItemCount(), 1);

    ChrInputRecord moved(record);
    moved.m_KeypadPositionY = 30;
    ASSERT_EQ(part.SetRecord(&moved), 1);
    EXPECT_EQ(m_linkSends, 2) << "a moved keypad is sent again";
    EXPECT_EQ(m_links[321].m_Top, 30);
    EXPECT_EQ(m_previewsMade, 2) << "and its preview rebuilt";

    ChrInputRecord unlinked(moved);
    NumericPartFields::KeypadLinkMode(unlinked) = 2;
    ASSERT_EQ(part.SetRecord(&unlinked), 1);
    EXPECT_EQ(m_links.count(321), 0u);
    EXPECT_EQ(part.KeypadPreview().m_Objects.GetItemCount(), 0);
    part.ReleaseReferences();
    EXPECT_EQ(m_linkSends, 2) << "an unlinked input sends nothing";
}

// Every handle is device 1's address of the handle's number, except 7, which lies on device 200.
TEST_F(ChrInputTest, TheCheckEntersTheTextWordsAndTheExtraAddressesItReads)
{
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER, [](UINT m, WPARAM w, LPARAM l) {
        auto* address = reinterpret_cast<DeviceAddress*>(l);
        if (m == WM_DM_GET_ADDRESS && w != 0)
        {
            address->m_DeviceNumber = w == 7 ? 200 : 1;
            address->m_AddressNumber = static_cast<uint32_t>(w) * 100;
        }
        else if (m == WM_DM_NEXT_ADDRESS)
            address->m_AddressNumber += 1;
        return LRESULT(m == WM_DM_IS_FOREIGN_ADDRESS ? 0 : 1);
    });
    const struct
    {
        const char* what;
        uint32_t data, extended, commonFlag, extraFlag, extra;
        uint8_t characters;
        uint32_t counted;
        int read, written;
        uint32_t extras, problems;
    } cases[] = {
        {"40 characters: 21 words both ways", 1, 0, 1, 1, 3, 40, 0, 21, 21, 0, 0},
        {"one character: one word", 1, 0, 0, 0, 3, 1, 1, 1, 1, 0, 0},
        {"extended: common and extra read", 1, 1, 1, 1, 3, 2, 0, 4, 2, 2, 0},
        {"an extra address on a foreign device is not read", 1, 1, 0, 1, 7, 2, 0, 2, 2, 0, 0},
        {"no data address, an unset extra address", 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 2},
    };
    for (const auto& c : cases)
    {
        ChrInputRecord record = Input(c.data, 2, c.extra);
        PartFields::Name(record) = "ChrInput1";
        CharacterCount(record) = c.characters;
        ExtendedSettings(record) = c.extended;
        CommonAddressFlag(record) = c.commonFlag;
        ExtraAddressFlag(record) = c.extraFlag;
        CountedFlag(record) = static_cast<int32_t>(c.counted);
        CChrInput part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.WordAddresses().GetCount(), c.read) << c.what;
        EXPECT_EQ(check.ExactAddresses().GetCount(), c.written) << c.what;
        EXPECT_EQ(check.CountedChrInputCount(), c.counted) << c.what;
        EXPECT_EQ(check.ExtraAddressCount(), c.extras) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.what;
        if (c.problems != 0)
        {
            EXPECT_EQ(check.FirstProblemName(), CString("ChrInput1")) << c.what;
        }
    }
}

TEST_F(ChrInputTest, InputOrderAndStartPages)
{
    CChrInput part(CREATION_SERIALIZER_COPY, Input(10));
    EXPECT_EQ(part.GetInputOrder(), -1) << "a new record has no place in the input order";
    part.SetInputOrder(4);
    EXPECT_EQ(part.GetInputOrder(), 4);
    EXPECT_EQ(part.GetTypeCode(), 508);
    const struct
    {
        int item;
        uint32_t extended;
        int32_t page;
    } cases[] = {{1, 0, 1}, {3, 0, 2}, {8, 0, 3}, {9, 0, 0}, {9, 1, 4}, {10, 0, 5}, {2, 0, 0}};
    for (const auto& c : cases)
    {
        NumericPartFields::ExtendedSettings(part.Record()) = c.extended;
        part.SelectStartPage(c.item);
        EXPECT_EQ(PartEditorFields::StartPage(part.Record()), c.page) << "item " << c.item;
    }
}
TEST_F(ChrInputTest, TheLibraryBuildsTheKindByItsCodeAndFromARecord)
{
    const ScreenObjectFactory& library = ScreenObjectFactory::Library();
    CScreenEntity* made = library.Create(508);
    ASSERT_NE(nullptr, dynamic_cast<CChrInput*>(made));
    delete made;
    ChrInputRecord record = Input(10);
    ShownCharacters(record) = 6;
    made = library.CreateFromRecord(508, CREATION_SERIALIZER_COPY, &record);
    auto* input = dynamic_cast<CChrInput*>(made);
    ASSERT_NE(nullptr, input);
    EXPECT_EQ(ShownCharacters(input->Record()), 6);
    delete made;
}
} // namespace
