// The property pages' preview: a copy of the part's design kept by the window and drawn at the
// design's own size, and the default look of a part kind drawn the same way. Every drawing releases
// its memory context and bitmap before it answers.
#include <new>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
constexpr int32_t kLampType = 509;
constexpr int32_t kMeterType = 519;

// A lamp may carry its design in the first number alone; BuildPreview then takes that number in
// place of the second.
bool IsLampByFirstNumber(const PartsRecord& record)
{
    return TypeCodeOf(record) == kLampType && FirstDesignNumberOf(record) != 0 &&
           SecondDesignNumberOf(record) == 0;
}

// The design's drawn size, taken from the origin to the far corner of its extent.
SIZE DrawnSize(const PartsRecord& record, const CPartDesign& design)
{
    RECT extent =
        design.IsComplex() ? static_cast<const CComplexDesign&>(design).GetExtent() : design.GetExtent(0);
    // The right and bottom edges serve as width and height, so space before the extent counts too:
    // an extent from 4 to 100 is drawn 100 wide, not 96.
    SIZE size = {extent.right, extent.bottom};
    // A plain meter design whose first OFF shape is not a box is measured by the design's own
    // width and height instead, less one because the last coordinate is wanted.
    const CDesignShape* first = design.OffShapeAt(0);
    if (TypeCodeOf(record) == kMeterType && !design.IsComplex() && first != nullptr &&
        first->ShapeType() != SHAPE_BOX)
        size = SIZE{design.Width() - 1, design.Height() - 1};
    return size;
}
} // namespace

// Overwrites m_previewDesign without deleting it, so it must be null on entry: the rebuild and
// group handlers release the preview first, and OnDrawPreview calls this only when there is none.
LRESULT CRepresentationWnd::BuildPreview(PartsRecord& record)
{
    if (SecondDesignNumberOf(record) == 0 && !IsLampByFirstNumber(record))
        return 0;
    // Set before the lookups, so the record keeps the flag even when no design is found.
    SetPreviewFlag(record, 1);
    const CString* library = FindTypeLibrary(TypeCodeOf(record));
    if (library == nullptr || m_designLibraries == nullptr)
        return 0;
    const int32_t number =
        IsLampByFirstNumber(record) ? FirstDesignNumberOf(record) : SecondDesignNumberOf(record);
    const CPartDesign* design = m_designLibraries->FindDesign(*library, number);
    if (design == nullptr)
        return 0;
    if (design->IsComplex())
    {
        // The copy has to be made as the complex type, since copying through CPartDesign would cut
        // off the complex part. Later changes to the preview are made on this copy, not on the
        // library's design.
        m_previewDesign = new (std::nothrow) CComplexDesign(static_cast<const CComplexDesign&>(*design));
        return m_previewDesign != nullptr ? 1 : 0;
    }
    m_previewDesign = new (std::nothrow) CPartDesign(*design);
    if (m_previewDesign == nullptr)
        return 0;
    // Only plain designs get here, the complex ones having returned above, so the enlargement by
    // 1.5 never touches those.
    if (CPartDesign::IsButtonOrLampLibrary(*library))
        m_previewDesign->ZoomAll(1.5f);
    return 1;
}

// Setting the pointer to null is what makes the next OnDrawPreview build a new copy, and it allows
// a second release.
void CRepresentationWnd::ReleasePreview()
{
    delete m_previewDesign;
    m_previewDesign = nullptr;
}

// Takes over the bitmap the renderer returns: each path past the null test deletes both the GDI
// object and the CBitmap.
LRESULT CRepresentationWnd::DrawDesignBitmap(const PartsRecord& record, CDC* target, CPartDesign* design)
{
    if (design == nullptr || target == nullptr)
        return 0;
    const SIZE size = DrawnSize(record, *design);
    CBitmap* bitmap = design->IsComplex()
                          ? static_cast<CComplexDesign*>(design)->RenderThumbnailBitmap(record, target, 0)
                          : design->RenderBitmap(record, target);
    if (bitmap == nullptr)
        return 0;
    CDC memory;
    if (!memory.CreateCompatibleDC(target))
    {
        bitmap->DeleteObject();
        delete bitmap;
        return 0;
    }
    HGDIOBJ previous = memory.SelectObject(bitmap);
    // Source and target sizes are the same, so the picture is copied one to one to the target's
    // origin.
    target->StretchBlt(0, 0, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so the previous
    // one goes back in first.
    memory.SelectObject(previous);
    bitmap->DeleteObject();
    memory.DeleteDC();
    delete bitmap;
    return 1;
}

// Draws the design CurrentLibraryFirstDesign gives, whatever design numbers the record holds, and
// leaves the kept preview alone.
LRESULT CRepresentationWnd::OnDrawDesign(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const PartsRecord*>(wParam);
    if (record == nullptr || FindTypeLibrary(TypeCodeOf(*record)) == nullptr)
        return 0;
    return DrawDesignBitmap(*record, reinterpret_cast<CDC*>(lParam), CurrentLibraryFirstDesign());
}

LRESULT CRepresentationWnd::OnRebuildPreview(WPARAM wParam, LPARAM)
{
    // Happens before the record is tested: a null record still drops the old preview.
    ReleasePreview();
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    return record != nullptr ? BuildPreview(*record) : 0;
}

LRESULT CRepresentationWnd::OnReleasePreview(WPARAM, LPARAM)
{
    ReleasePreview();
    return 1;
}

LRESULT CRepresentationWnd::OnDrawPreview(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    if (record == nullptr)
        return 0;
    // The copy is built on the first drawing and reused afterwards, until a message releases it.
    LRESULT built = m_previewDesign != nullptr ? 1 : BuildPreview(*record);
    if (m_previewDesign != nullptr && m_previewDesign->IsComplex() && RecordShowsList(*record))
    {
        auto* preview = static_cast<CComplexDesign*>(m_previewDesign);
        // Attached once per copy. A record that names another list layer later shows it only after
        // the preview has been rebuilt.
        if (preview->AltListLayer() == nullptr && m_currentLibraryName != nullptr)
            preview->AttachAltListLayer(
                m_designLibraries->FindDesign(*m_currentLibraryName, ListLayerNumberOf(*record)));
    }
    if (built != 1)
        return built;
    // A static shared by all complex designs, so it is set again before each preview drawing and
    // stays in force afterwards.
    CComplexDesign::s_thumbnailBackground = GetSysColor(COLOR_BTNFACE);
    return DrawDesignBitmap(*record, reinterpret_cast<CDC*>(lParam), m_previewDesign);
}

LRESULT CRepresentationWnd::BuildPreviewFromDefault(PartsRecord& record)
{
    const CPartDesign* design =
        m_designLibraries != nullptr ? m_designLibraries->GetDefaultDesign(m_designGroupName) : nullptr;
    if (design == nullptr)
        return 0;
    // Writes the default design into the caller's record. With both numbers equal, BuildPreview
    // takes the second and the lamp case does not apply.
    record.PartAppearanceRecord::m_DesignNumbers = {static_cast<uint32_t>(design->Number()),
                                             static_cast<uint32_t>(design->Number())};
    return BuildPreview(record);
}

LRESULT CRepresentationWnd::OnApplyDesignGroup(WPARAM wParam, LPARAM)
{
    if (m_groupChangePending != 1)
        return 1;
    ReleasePreview();
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    LRESULT built = record != nullptr ? BuildPreviewFromDefault(*record) : 0;
    // Cleared whether or not the build succeeded, so a failed change is not tried again by the
    // next message, which answers 1 at once.
    m_groupChangePending = 0;
    return built;
}
