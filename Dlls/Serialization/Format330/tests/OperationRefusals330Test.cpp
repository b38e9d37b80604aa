// The format-3.30 operations a kind has no stored layout for: the save is refused with the part's
// message, never stored as another operation.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "Format330/Records/ButtonKinds330.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "ServiceDoubles.h"

namespace OperationRefusals330Tests
{
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

TEST(OperationRefusals330, AWordButtonOfOperationOneOrFourIsRefusedOnSave)
{
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    for (int32_t operation : {1, 4})
    {
        WordButtonRecord button;
        button.NameText() = "WordButton";
        button.m_EndPoint = CPoint(60, 30);
        button.DestinationAddress() = devices.Add(1, 0, 300, 255, "D300");
        button.OperationCode() = operation;
        button.SetFirstValue(7);
        ser330::CWordButtonFileRecord record;
        record.SetScreenKind(0);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&]
            {
                record.FromEditorObject(button);
                ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
            },
            -1))
            << operation;
    }
    EXPECT_EQ(2, shown) << "each refusal tells the user";
    AfxSetMessageBoxHandler(previous, previousContext);
}
} // namespace OperationRefusals330Tests
