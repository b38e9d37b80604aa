// The picture display (type code 510): one picture of its list, chosen on the panel by the common
// address. It has no part design: with pictures it shows the picture the editor state selects, else
// a plain frame. Every picture of the list is registered with the picture manager while the part
// stands on its screen; a record naming a picture the manager does not know is refused.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace PictureDisplayFields
{
using namespace PartEditorFields;
inline uint32_t& FirstExtraFlag(PictureDisplayRecord& r) { return r.m_field1[0]; }
inline uint32_t& SecondExtraFlag(PictureDisplayRecord& r) { return r.m_field1[1]; }
inline uint32_t& ExtraAddress(PictureDisplayRecord& r, int n) { return r.m_field1[static_cast<size_t>(1 + n)]; } // 1 to 4
inline uint32_t& AddressMode(PictureDisplayRecord& r) { return r.m_field1[6]; }
inline uint32_t& DisplayOption(PictureDisplayRecord& r) { return r.m_PlayOnce; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
constexpr uint32_t kAddressUnchecked = 2; // an unset common address is no problem
} // namespace PictureDisplayFields

class CPictureDisplay : public CRecordPart<PictureDisplayRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CPictureDisplay() = default;
    CPictureDisplay(int mode, const PictureDisplayRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int ApplyKindSettings(DataRecord* record) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int CheckReferences() override { return PicturesExist(m_saved); }
    int EditProperties() override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int SetValueAndTarget(int state, int option) override;

    // the picture list's uses with the picture manager
    static int PicturesExist(PictureDisplayRecord& record);
    static int RegisterPictures(PictureDisplayRecord& record);
    static int ReleasePictures(PictureDisplayRecord& record);
    // Moves the uses from the old list to the new one; when a step fails, the steps made are undone
    // so that the uses still match the old list, and the answer is 0.
    static int MovePictures(PictureDisplayRecord& oldRecord, PictureDisplayRecord& newRecord);

protected:
    PartAddressSet AddressSet(PictureDisplayRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }

private:
    void BuildPlaced(const PictureDisplayRecord& given);
    void BuildLoaded(const PictureDisplayRecord& given);
    static void ShowFirstPicture(PictureDisplayRecord& record);
    void SelectShownPicture(const EditorViewOptions& view);
};
