/*
 * Looks up a part kind's display text by a linear search over a constant table and hands out a
 * pointer into it, or null for an unlisted code.
 */
#include "PartKindTexts.h"

namespace
{
// Text numbers do not follow the type codes evenly (504 has 5220, 505 has 5222), so each pair is
// written out. Rows with number 0 carry a fixed word.
const PartKindText kKindTexts[] = {
    {501, 5217, nullptr},   {502, 5218, nullptr},   {503, 5219, nullptr},  {504, 5220, nullptr},
    {505, 5222, nullptr},   {506, 5223, nullptr},   {507, 5224, nullptr},  {508, 5225, nullptr},
    {509, 5226, nullptr},   {510, 5227, nullptr},   {511, 5228, nullptr},  {512, 5229, nullptr},
    {513, 5230, nullptr},   {514, 5231, nullptr},   {515, 5232, nullptr},  {516, 5233, nullptr},
    {517, 5234, nullptr},   {518, 5235, nullptr},   {519, 5236, nullptr},  {520, 5237, nullptr},
    {521, 5238, nullptr},   {522, 5239, nullptr},   {523, 5240, nullptr},  {524, 5241, nullptr},
    {526, 5283, nullptr},   {529, 0, "LISTDISPLAY"}, {530, 5284, nullptr}, {531, 5398, nullptr},
    {533, 0, "TOUCHSWITCH"}, {534, 20273, nullptr}, {535, 5454, nullptr},  {536, 5455, nullptr},
    {543, 40447, nullptr},
};
} // namespace

const PartKindText* FindPartKindText(int32_t typeCode)
{
    for (const PartKindText& entry : kKindTexts)
        if (entry.typeCode == typeCode)
            return &entry;
    return nullptr;
}
