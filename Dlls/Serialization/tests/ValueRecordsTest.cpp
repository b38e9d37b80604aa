// The shared value records of the serializer: the picture library tree's copies and the design
// attribute arrays with their archive form.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Values/CByteTripleArrays.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/Values/PictureChoiceSet.h"

namespace
{
// Builds two libraries of three pictures each, numbered library * 10 + picture: 0, 1, 2 and 10,
// 11, 12. Only the middle picture of each has an object record, so a copy meets both a null and a
// set pointer.
CPictureLibraryList TwoLibrariesOfThree()
{
    CPictureLibraryList list;
    list.m_LastLibraryName = "Last";
    list.m_Number = 4;
    for (int l = 0; l < 2; ++l)
    {
        auto* library = new CPictureLibrary;
        library->m_LibraryName.Format("Lib%d", l);
        library->m_LibraryFlags = 9;
        for (int p = 0; p < 3; ++p)
        {
            auto* picture = new CPictureEntry;
            picture->m_PictureNumber = l * 10 + p;
            if (p == 1)
                picture->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
            picture->m_References.Add(std::make_unique<IndexedTextRecord>());
            library->m_Pictures.Add(TakeOwnership(picture));
        }
        list.m_Libraries.Add(TakeOwnership(library));
    }
    return list;
}

// The cast is unchecked: the library's picture array must hold CPictureEntry objects, and both
// indexes must exist.
CPictureEntry* PictureAt(const CPictureLibraryList& list, int library, int picture)
{
    return static_cast<CPictureEntry*>(list.GetLibrary(library)->m_Pictures[picture]);
}
} // namespace

TEST(PictureLibraryList, CopiesAreDeepAndKeepTheirOwnNames)
{
    CPictureLibraryList source = TwoLibrariesOfThree();
    {
        // The copy lives in an inner block so that it is destroyed before the last check; pictures
        // shared with the source would be gone by then.
        CPictureLibraryList copy(source);
        ASSERT_EQ(2, copy.m_Libraries.GetSize());
        EXPECT_EQ(3, copy.GetLibrary(1)->m_Pictures.GetSize());
        EXPECT_NE(source.GetLibrary(0), copy.GetLibrary(0));
        // The source's name is "Last", yet the copy's is empty, whereas m_Number is carried over.
        EXPECT_EQ(CString(), copy.m_LastLibraryName);
        EXPECT_EQ(4, copy.m_Number);
        EXPECT_EQ(0, copy.GetLibrary(0)->m_LibraryFlags) << "the library's flags are not copied";
        EXPECT_EQ(CString("Lib1"), copy.GetLibrary(1)->m_LibraryName);
        EXPECT_EQ(nullptr, PictureAt(copy, 0, 0)->m_ObjectRecord);
        ASSERT_NE(nullptr, PictureAt(copy, 0, 1)->m_ObjectRecord);
        // Different addresses show that the object record was duplicated, not shared.
        EXPECT_NE(PictureAt(source, 0, 1)->m_ObjectRecord.get(), PictureAt(copy, 0, 1)->m_ObjectRecord.get());
        EXPECT_EQ(1, PictureAt(copy, 1, 2)->m_References.GetSize());
        EXPECT_EQ(12, PictureAt(copy, 1, 2)->m_PictureNumber);
    }
    EXPECT_EQ(12, PictureAt(source, 1, 2)->m_PictureNumber) << "the source outlives its copy";
}

TEST(PictureLibraryList, ChoiceSetCopiesLibrariesAndLeavesTheNamedObjects)
{
    int named = 5;
    // Allocated on the heap so that the source can be deleted before the copy is examined, which
    // shows that the copy does not depend on it.
    auto* choice = new PictureChoiceSet;
    choice->m_Libraries.Add(std::make_unique<CPictureLibrary>());
    // The map stores the address of a local variable. The copy must hold the same address, and
    // deleting the source must leave the variable alone, since the set does not own it.
    choice->m_Names.SetAt("five", &named);
    choice->m_NumberI = 7;
    choice->m_FirstText = "not copied";
    PictureChoiceSet copy(*choice);
    delete choice;
    EXPECT_EQ(1, copy.m_Libraries.GetSize());
    EXPECT_EQ(7, copy.m_NumberI);
    EXPECT_EQ(CString(), copy.m_FirstText);
    void* value = nullptr;
    EXPECT_TRUE(copy.m_Names.Lookup("five", value));
    EXPECT_EQ(&named, value);
    EXPECT_EQ(5, named);
}

TEST(ByteTripleArrays, NewAssignedAndStored)
{
    CByteTripleArrays source;
    EXPECT_EQ(0, source.m_FirstCount);
    EXPECT_EQ(0, source.m_FirstItems.GetSize());
    // Item i holds i, i + 1 and i + 2, so the last one is 4, 5, 6; its third byte is the 6
    // expected of the copy below.
    for (uint8_t i = 0; i < 5; ++i)
        source.m_FirstItems.Add(ByteTriple{{i, uint8_t(i + 1), uint8_t(i + 2)}});
    // The count of 2 deliberately differs from the five items: a copy that recomputed it would
    // show 5.
    source.m_FirstCount = 2; // the counts travel as given
    source.m_SecondValue = 0x1234;
    CByteTripleArrays copy(source);
    EXPECT_EQ(5, copy.m_FirstItems.GetSize());
    EXPECT_EQ(0, copy.m_SecondItems.GetSize());
    EXPECT_EQ(2, copy.m_FirstCount);
    EXPECT_EQ(0x1234, copy.m_SecondValue);
    EXPECT_EQ(6, copy.m_FirstItems[4].m_Bytes[2]);

    ByteTripleArray three;
    for (uint8_t i = 1; i <= 3; ++i)
        three.Add(ByteTriple{{i, i, i}});
    const std::string stored = ArchiveImage::Store([&](CArchive& ar) { three.Serialize(ar); });
    // The archive form is a 16-bit count followed by three bytes per item, here 2 + 9 = 11 bytes.
    EXPECT_EQ(ExpectedBytes().U16(3).Raw("\x01\x01\x01\x02\x02\x02\x03\x03\x03").Bytes(), stored);

    // Starts with three items so that loading a count of 0 has something to clear.
    ByteTripleArray loaded = three;
    ArchiveImage::Load(ExpectedBytes().U16(0).Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(0, loaded.GetSize());
    EXPECT_EQ(0, loaded.GetCapacity()) << "a count of 0 frees the storage";
    // Loading into the emptied array shows that it can grow again after its storage was freed.
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(3, loaded.GetSize());
    EXPECT_EQ(2, loaded[1].m_Bytes[0]);
}

TEST(ByteTripleArrays, ATruncatedArrayRaisesAndKeepsWhatItHad)
{
    ByteTripleArray kept;
    kept.Add(ByteTriple{{9, 9, 9}});
    bool raised = false;
    try
    {
        // A 16-bit count of 0xFFFF announces a 32-bit count, here 0x7FFFFFFF items, but only two
        // bytes follow, less than a single item. The load has to fail without first giving up the
        // existing content.
        ArchiveImage::Load(ExpectedBytes().U16(0xFFFF).U32(0x7FFFFFFF).Raw("\x01\x02").Bytes(),
                           [&](CArchive& ar) { kept.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        raised = true;
        // The exception is caught by pointer, so the handler has to release it with Delete.
        error->Delete();
    }
    EXPECT_TRUE(raised);
    // The one item from before the failed load is still there with its value.
    ASSERT_EQ(1, kept.GetSize());
    EXPECT_EQ(9, kept[0].m_Bytes[0]);
}
