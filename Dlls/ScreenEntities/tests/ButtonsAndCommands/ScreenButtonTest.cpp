// The screen button: the popup kinds announce their link to the screen's editor while the button
// stands there and move it with each record change; the addresses the check asks for; the address
// text of its information.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CScreenButton.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "PartOwnersTest.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Contracts/Core/ObjectStateRecord.h"

namespace
{
using namespace ScreenButtonFields;

// Reference 321 is the key under which the editor double files the link, so every record of one
// button has to carry it.
ScreenButtonRecord ScreenButton(uint32_t kind, uint16_t number)
{
    ScreenButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_OwnerKey = 5;
    record.m_EndPoint = CPoint(40, 30);
    ScreenKind(record) = kind;
    ScreenNumber(record) = number;
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    return record;
}

class ScreenButtonTest : public PartOwnersTest
{
protected:
    // The screen editor keeps the links by reference, as the frame does.
    std::map<uint32_t, ObjectStateRecord> m_links;
    // Keeps one link per reference: an announcement stores or overwrites the entry, a withdrawal
    // erases it and returns how many entries went, 0 if there was none. Since a repeated
    // announcement overwrites, a changed screen number still leaves one link.
    RecordingWindow m_editor{[this](UINT m, WPARAM w, LPARAM l) {
        if (m == WM_CORE_FRAME_OBJECT_REQUEST_6069)
            m_links[static_cast<uint32_t>(w)] = *reinterpret_cast<ObjectStateRecord*>(l);
        else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6070)
            return LRESULT(m_links.erase(static_cast<uint32_t>(w)));
        return LRESULT(1);
    }};
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                              if (m != WM_PM_GET_SCREEN_WINDOW)
                                  return LRESULT(0);
                              *reinterpret_cast<HWND*>(l) = m_editor.Handle();
                              return LRESULT(1);
                          }};
};

TEST_F(ScreenButtonTest, PopupKindsKeepTheirLinkWithTheScreenEditor)
{
    CScreenButton part(CREATION_LOADED, ScreenButton(2, 7));
    // Has to stop the test when the link is missing: m_links[321] below would insert a blank
    // entry.
    ASSERT_EQ(m_links.count(321), 1u) << "a popup kind announces its link when it is loaded";
    EXPECT_EQ(m_links[321].m_LinkKind, 2);
    EXPECT_EQ(m_links[321].m_ScreenNumber, 7);

    // One button runs through all steps, so the last one starts from a button without a link and
    // must announce it anew, with screen 9.
    const struct
    {
        const char* what;
        uint32_t kind;
        uint16_t number;
        bool linked;
    } steps[] = {{"another popup screen", 2, 8, true}, {"kind 4 links too", 4, 8, true},
                 {"a plain screen change", 1, 8, false}, {"back to a popup", 2, 9, true}};
    for (const auto& step : steps)
    {
        ScreenButtonRecord next = ScreenButton(step.kind, step.number);
        ASSERT_EQ(part.SetRecord(&next), 1) << step.what;
        ASSERT_EQ(m_links.count(321), step.linked ? 1u : 0u) << step.what;
        // The map is read just when a link is expected, because operator[] would create a missing
        // entry and spoil the next count.
        if (step.linked)
        {
            EXPECT_EQ(m_links[321].m_ScreenNumber, step.number) << step.what;
        }
    }
    part.ReleaseReferences();
    EXPECT_EQ(m_links.count(321), 0u) << "a deleted button takes its link back";
    part.RegisterReferences();
    EXPECT_EQ(m_links.count(321), 1u) << "and an undone delete announces it again";
}

TEST_F(ScreenButtonTest, TheCheckAndTheInformationFollowTheAddressFlags)
{
    ScreenButtonRecord record = ScreenButton(3, 12);
    CScreenButton plain(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(plain.Query(5, &info), 1);
    EXPECT_EQ(info.m_AddressText, CString("12")) << "the screen number stands for the address";

    // The number is now to come from an address, but none is set: one problem. The extra addresses
    // are switched on with the first at 44 and the second missing: the other. Address 44 itself
    // adds none, which makes 2.
    NumberFromAddress(record) = 1;
    ExtraAddressesUsed(record) = 1;
    record.m_AddressB1 = 44;
    CScreenButton flagged(CREATION_SERIALIZER_COPY, record);
    ObjectListsRecord check;
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    flagged.Notify(NOTIFY_CHECK_OBJECT, &check);
    EXPECT_EQ(check.AddressProblemCount(), 2u) << "no number address and no second extra address";
    EXPECT_TRUE(flagged.HasProblem());

    // Kind 4 has screen number 12 just as kind 3 had, yet the query leaves the text empty.
    ScreenButtonRecord kind4 = ScreenButton(4, 12);
    CScreenButton popup(CREATION_SERIALIZER_COPY, kind4);
    ObjectTextRecord none;
    popup.Query(5, &none);
    EXPECT_TRUE(none.m_AddressText.IsEmpty());
}
} // namespace
