// The screen command's popup link: the screen's editor keeps it while the command stands there and
// follows each record change; kind 2 keeps a child object outlining the popup screen, kind 4 none.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CScreenCommand.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Contracts/Core/ObjectStateRecord.h"

namespace
{
using namespace ScreenCommandFields;

ScreenCommandRecord Command(uint32_t kind, uint16_t number, uint16_t left = 0)
{
    ScreenCommandRecord record;
    record.m_OwnerKey = 5;
    record.m_EndPoint = CPoint(40, 30);
    ScreenKind(record) = kind;
    ScreenNumber(record) = number;
    Left(record) = left;
    // The item's reference 321 is the key under which the editor files the link, so each lookup in
    // the tests uses this number.
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    return record;
}

class ScreenCommandTest : public PartOwnersTest
{
protected:
    // Both maps stand before the windows whose handlers capture them: members are destroyed in
    // reverse order, so the maps outlive the handlers.
    std::map<uint32_t, ObjectStateRecord> m_links;
    std::map<uint32_t, ChildObjectRecord> m_children;
    uint32_t m_nextReference = 900;
    RecordingWindow m_editor{[this](UINT m, WPARAM w, LPARAM l)
                             {
                                 // The link is stored as a copy of the record passed in, so a
                                 // later change in the part shows up here only if the part sends
                                 // the message again.
                                 if (m == WM_CORE_FRAME_OBJECT_REQUEST_6069)
                                     m_links[static_cast<uint32_t>(w)] =
                                         *reinterpret_cast<ObjectStateRecord*>(l);
                                 else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6070)
                                     m_links.erase(static_cast<uint32_t>(w));
                                 else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6074)
                                 {
                                     // The editor names the new child by writing a reference into
                                     // the caller's item. The counter is raised first, so the
                                     // first child gets 901, and the part has to keep that value
                                     // to remove the child later.
                                     reinterpret_cast<CObjectGroupItem*>(w)->SetReference(++m_nextReference);
                                     m_children[m_nextReference] = *reinterpret_cast<ChildObjectRecord*>(l);
                                 }
                                 else if (m == WM_CORE_FRAME_OBJECTS_REQUEST_6075)
                                 {
                                     // A removal brings a list of items, and each is erased by its
                                     // reference; one that was never filed erases nothing.
                                     const auto& list = *reinterpret_cast<CObjectGroupList*>(l);
                                     for (int i = 0; i < list.GetItemCount(); ++i)
                                         m_children.erase(list.GetObjectReference(i));
                                 }
                                 return LRESULT(1);
                             }};
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER,
                          [this](UINT m, WPARAM, LPARAM l)
                          {
                              // The same editor handle answers for whichever screen is asked for;
                              // other requests get 0.
                              if (m != WM_PM_GET_SCREEN_WINDOW)
                                  return LRESULT(0);
                              *reinterpret_cast<HWND*>(l) = m_editor.Handle();
                              return LRESULT(1);
                          }};
};

TEST_F(ScreenCommandTest, TheLinkAndTheChildObjectFollowTheScreenKind)
{
    CScreenCommand part(CREATION_LOADED, Command(1, 7));
    EXPECT_EQ(m_links.count(321), 0u) << "a plain screen change links nothing";
    const struct
    {
        const char* what;
        uint32_t kind;
        uint16_t number;
        bool linked;
        // The rows run on one part, each starting from the state the row before left. Their order
        // therefore matters: kind 4 must take away the child that kind 2 made, and the return to
        // kind 2 must make one again.
        size_t children;
    } steps[] = {{"kind 2 links and outlines its popup", 2, 7, true, 1},
                 {"another popup screen", 2, 8, true, 1},
                 {"kind 4 links without an outline", 4, 8, true, 0},
                 {"back to kind 2", 2, 8, true, 1},
                 {"kind 1 takes both back", 1, 8, false, 0}};
    for (const auto& step : steps)
    {
        ScreenCommandRecord next = Command(step.kind, step.number);
        ASSERT_EQ(part.SetRecord(&next), 1) << step.what;
        // This assertion comes before the map is indexed, because indexing a missing key would
        // insert an empty link and spoil the later counts.
        ASSERT_EQ(m_links.count(321), step.linked ? 1u : 0u) << step.what;
        if (step.linked)
        {
            EXPECT_EQ(m_links[321].m_ScreenNumber, step.number) << step.what;
        }
        // Going from popup 7 to popup 8 must leave one child, so an outline that was added without
        // the old one being removed would count 2 here.
        EXPECT_EQ(m_children.size(), step.children) << step.what;
    }
}

TEST_F(ScreenCommandTest, AMovedPopupMovesTheSameChildAndADeleteTakesItAway)
{
    CScreenCommand part(CREATION_LOADED, Command(2, 7, 10));
    ASSERT_EQ(m_children.size(), 1u);
    // The reference is read before the change, because a count of 1 alone would not tell a moved
    // child from one deleted and created anew.
    const uint32_t child = part.ChildObject().m_Objects.GetObjectReference(0);
    ScreenCommandRecord moved = Command(2, 7, 50);
    ASSERT_EQ(part.SetRecord(&moved), 1);
    // The left edge goes from 10 to 50 while kind and number stay, so a position change by itself
    // has to reach the editor.
    EXPECT_EQ(m_links[321].m_Left, 50);
    EXPECT_EQ(part.ChildObject().m_Objects.GetObjectReference(0), child) << "the child keeps its reference";
    EXPECT_EQ(m_children.size(), 1u);

    part.ReleaseReferences();
    EXPECT_EQ(m_links.count(321), 0u);
    EXPECT_TRUE(m_children.empty());
    part.RegisterReferences();
    EXPECT_EQ(m_links.count(321), 1u) << "an undone delete announces the link again";
    EXPECT_EQ(m_children.size(), 1u);
}

TEST_F(ScreenCommandTest, TheAddressTextNamesTheNumberOrItsAddress)
{
    ScreenCommandRecord record = Command(3, 12);
    CScreenCommand byNumber(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(byNumber.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_AddressText, CString("12"));
    CScreenCommand popup(CREATION_SERIALIZER_COPY, Command(4, 12));
    // A fresh record is used here, so the text "12" from the first query cannot be mistaken for an
    // answer of the popup command.
    ObjectTextRecord none;
    popup.Query(kQueryObjectInfo, &none);
    EXPECT_TRUE(none.m_AddressText.IsEmpty());
}
} // namespace
