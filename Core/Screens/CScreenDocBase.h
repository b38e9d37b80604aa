// The base of every screen document: owns the document's object list and ties it to the
// process-wide ScreenObjectCache, where each open screen has one shared, use-counted list. The
// screen-object library owns the objects; loads and saves go through the serializers, and object
// edits are bracketed by undo entries of the undo/redo manager.
#pragma once
#include <cstdint>

#include "CDocument.h"
#include "CMap.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "CString.h"
#include "Contracts/Core/ObjectStateRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

class CScreenDocBase : public CDocument
{
public:
    // construction
    CScreenDocBase();
    // Releases the document's use of its screen; a list other users still hold stays cached.
    ~CScreenDocBase() override;
    CScreenDocBase(const CScreenDocBase&) = delete;
    CScreenDocBase& operator=(const CScreenDocBase&) = delete;
    static const ObjectGroupLayout& ListLayout();

    // attributes
    uint32_t GetScreenKey() const { return m_ScreenRecord.m_OwnerKey; }
    ScreenFileRequest& GetScreenRecord() { return m_ScreenRecord; }
    const ScreenFileRequest& GetScreenRecord() const { return m_ScreenRecord; }
    // The zoom and the screen number of the screen shown; the preview document shows none.
    virtual float GetZoom() const { return 0.0f; }
    virtual int32_t GetScreenNumber() const { return 0; }
    CObjectGroupList* GetObjectList() const { return m_ObjectList; }
    CObjectGroupList& GetSelection() { return m_Selection; }
    // The selection's group shape: 1 one group in one section, 2 one group linked over sections,
    // 0 anything else.
    int GetSelectionState() const;
    // 0, 0, width, height of the screen record.
    RECT GetScreenRect() const;
    // The screen record's overlay entries: their count, and the overlaid screen's number of one,
    // -1 outside the list.
    int GetOverlayCount() const;
    int GetOverlayScreenNumber(int index) const;

    // object states: the screen-object library's record per object reference, owned here
    // Stores a copy under the reference, or replaces the stored record's contents; 1.
    int StoreObjectState(uint32_t reference, const ObjectStateRecord& record);
    // 1, or 0 when nothing is stored under the reference.
    int RemoveObjectState(uint32_t reference);
    // Null when nothing is stored under the reference.
    const ObjectStateRecord* FindObjectState(uint32_t reference) const;

    // cache operations
    // 1, or 0 when the record's screen key is cached already.
    int RegisterOwnList(const ScreenFileRequest& record);
    // The serializer's answer, 1 when cached already. keepOwnList 0 makes the cached list the
    // document's object list.
    virtual int LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList);
    // 1, or 0 when the screen is not cached.
    virtual int ReleaseScreen(uint32_t screenKey);
    static int CopyCachedList(uint32_t screenKey, CObjectGroupList& list);
    // The serializer's answer, 0 when not cached. converted: the store of a format conversion, which
    // the current serializer writes in place (WM_SER_STORE_CONVERTED_SCREEN).
    int SaveScreen(ScreenObjectRecord& record, BOOL converted = FALSE);
    // The screen-object library's answer, 0 when not cached; clears the modified flag either way.
    virtual int RegisterAddresses(const ScreenObjectRecord& record);
    // Hands the objects to the screen-object library unless keepObjects, then empties both lists.
    void ReleaseAll(BOOL keepObjects);

    // list forwarders on the object list
    void CopyObjectsTo(CObjectGroupList& list) const;
    // Inserts a copy of item at the end of layer.
    BOOL InsertObjectCopy(const CObjectGroupItem& item, uint32_t layer);
    // Appends copies of the items of source, each to its own layer.
    void AppendObjects(const CObjectGroupList& source);
    // Removes the listed objects, grouped or not, and empties list; -1 unless all are here. The
    // frames replace a screen's objects with it (frame message 6060).
    int RemoveObjects(CObjectGroupList& list);
    // Removes an ungrouped object.
    int RemoveObject(uint32_t reference);
    // Groups the listed objects (list receives the markers); non-zero on success. No undo entry.
    int GroupObjects(CObjectGroupList& list);
    // The frames' merge of another list (frame message 6061): its items appended and, unless
    // withoutGroup, grouped (list receives the markers). The grouping's answer, else the append's.
    int MergeObjects(CObjectGroupList& list, BOOL withoutGroup);
    // The frames' replacement of objects (frame message 6108): the n-th object of newObjects takes
    // the place of the n-th object of oldObjects, inside its group when it stands in one; the
    // modified flag is set. 1, or 0 when nothing was replaced.
    int ReplaceObjects(const CObjectGroupList& oldObjects, const CObjectGroupList& newObjects);
    // The ungroup command (25407); non-zero on success. No undo entry.
    int UngroupObjects(CObjectGroupList& list);
    CString GetGroupName(int index) const;
    // Names the group at beginIndex..endIndex, and the selection's outer markers when the
    // selection holds anything; 1 when a name was set.
    BOOL SetGroupName(int beginIndex, int endIndex, const CString& name);
    // Gives list's linked groups ids that are new to the cached screen; 0 when it is not cached.
    int RenewGroupNumbers(CObjectGroupList& list);

    // ordering edits: each pushes an undo entry with a copy of the selection first, and answers 1
    // when the list changed. An edit that cannot be made pushes nothing, or drops its entry again.
    int BringObjectsToFront(const CObjectGroupList& items);
    int SendObjectsToBack(const CObjectGroupList& items);
    int MoveObjectsBackward(const CObjectGroupList& items, int steps);
    int MoveObjectsForward(const CObjectGroupList& items, int steps);
    int MoveEntriesBackward(CDWordArray& indices, int steps);
    int MoveEntriesForward(CDWordArray& indices, int steps);
    // Whether every element can move; the indices are normalised in place. No change, no undo.
    int CanMoveEntriesBackward(CDWordArray& indices, int steps) const;
    int CanMoveEntriesForward(CDWordArray& indices, int steps) const;

    // edits
    // 1 when the screen-object library applied the edit of the object at position.
    int EditObject(int position);
    // The undo/redo manager's answer.
    int PushUndo(uint32_t operation, ScreenObjectRecord& record);
    void DropUndo(uint32_t operation);

private:
    void PushSelectionUndo();
    int ApplyOrderEdit(const CObjectGroupList& items,
                       int (CObjectGroupList::*order)(const CObjectGroupList&));
    int MoveEdit(CDWordArray& indices, int steps, bool forward);
    void TakeScreenRecord(const ScreenFileRequest& record);
    void DeleteOwnList();

    void DeleteObjectStates();

    CObjectGroupList m_Selection;
    CMap<uint32_t, uint32_t, ObjectStateRecord*, ObjectStateRecord*> m_ObjectStates{10};
    CObjectGroupList* m_ObjectList = nullptr; // owned unless it is the cache's list of a screen
    ScreenFileRequest m_ScreenRecord;
};
