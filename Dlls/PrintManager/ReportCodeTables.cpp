/*
 * Holds the pairs of stored code and text id that the report uses to put settings into words. Each
 * array of pairs is private to this file and is wrapped below into a table that the report writers
 * can reach. The second argument of MakeCodeTextTable is the text id for codes the array does not
 * list. Changing a pair or a fallback therefore changes the printed words for that setting without
 * touching a writer.
 */
#include "ReportCodeTables.h"

namespace
{
// Code 3 gives 3151 in both of these tables, but code 2 and the fallback differ, so the two cannot
// be merged.
const CodeTextEntry kTextAttributeEntries[] = {{2, 3029}, {3, 3151}};
const CodeTextEntry kValueWeightEntries[] = {{2, 29165}, {3, 3151}};
// Code 1 is not listed and takes the fallback 3152, which sits just before the texts of codes 2,
// 3, 4 and 8; code 0 has the separate text 3213.
const CodeTextEntry kScaleEntries[] = {{0, 3213}, {2, 3153}, {3, 3154}, {4, 3155}, {8, 3156}};
// Code 0 is left to the fallback 7416, and so is a code above 5. The table kCode7421 gives the
// same texts for 0 to 5 but lists 0 itself, so that there a code such as 6 gives 3119 instead.
const CodeTextEntry kCode7416Entries[] = {{1, 7417}, {2, 7418}, {3, 7419}, {4, 7420}, {5, 7421}};
const CodeTextEntry kCode7422Entries[] = {{2, 7423}, {3, 7424}, {5, 7425}};
// No code gives 3033.
const CodeTextEntry kPatternEntries[] = {{3, 3032}, {4, 3034}, {5, 3035},  {6, 3036}, {7, 3037},
                                         {8, 3038}, {9, 3039}, {10, 3040}, {11, 3041}};
// The ids do not rise with the codes: 2 gives 3059 and 3 gives 3058, so a text id cannot be
// computed from the code.
const CodeTextEntry kDataKindEntries[] = {{1, 3057}, {2, 3059}, {3, 3058}, {4, 3060}, {5, 3061}, {6, 3161}};
// With a single pair the table works as a yes or no choice: 1 gives 5402 and any other code gives
// 5401.
const CodeTextEntry kSwitchEntries[] = {{1, 5402}};
const CodeTextEntry kCode3232Entries[] = {{0, 3232}, {1, 3124}};
const CodeTextEntry kKeypadKindEntries[] = {{0, 29139}, {1, 29140}};
// Code 0 has the highest id here, 68, while 1 and 2 give 66 and 67.
const CodeTextEntry kScreenTypeEntries[] = {{0, 68}, {1, 66}, {2, 67}};
// Code 0 is not listed and takes the fallback 3140, as does a code above 8.
const CodeTextEntry kFrameStyleEntries[] = {{1, 3141}, {2, 3139}, {3, 3219}, {4, 3218},
                                            {5, 3216}, {6, 3217}, {7, 3226}, {8, 3225}};
const CodeTextEntry kConditionKindEntries[] = {{0, 3091}, {1, 3054}, {2, 3055}, {3, 3053},
                                               {4, 3147}, {5, 3148}, {6, 3208}, {7, 86}};
// The ids for codes 10 to 13 are out of order (3086, 3084, 3083, 3085), and code 4 takes its text
// from a different range, 20008.
const CodeTextEntry kDataFormatEntries[] = {{0, 3003},  {1, 3145},  {2, 3146},  {3, 3162}, {4, 20008},
                                            {5, 3078},  {6, 3079},  {7, 3080},  {8, 3081}, {9, 3082},
                                            {10, 3086}, {11, 3084}, {12, 3083}, {13, 3085}};
// By the screen button's and screen command's stored action, each of the pages' actions its own text.
const CodeTextEntry kScreenOperationEntries[] = {{0, 3094},  {1, 3095},  {2, 3523},  {3, 3096}, {4, 3097},
                                                 {5, 3098},  {6, 3266},  {7, 3267},  {8, 3268}, {9, 3269},
                                                 {10, 3099}, {11, 3522}, {12, 3524}, {13, 3525}};
// Text 3008 belongs to code 2 in this table and to code 1 in the next one, so the codes of the two
// settings are not interchangeable.
const CodeTextEntry kDesignKindEntries[] = {{1, 3019}, {2, 3008}};
const CodeTextEntry kOperationKindEntries[] = {{1, 3008}, {2, 3006}};
const CodeTextEntry kCode6604Entries[] = {{1, 3183}};
const CodeTextEntry kCode3198Entries[] = {{1, 3198}};
const CodeTextEntry kCode7421Entries[] = {{0, 7416}, {1, 7417}, {2, 7418}, {3, 7419}, {4, 7420}, {5, 7421}};
// Windows character-set codes; 163 and 130 are not in numeric order.
const CodeTextEntry kCharsetEntries[] = {{0, 10008},   {128, 10009}, {129, 10010}, {130, 10022},
                                         {134, 10011}, {136, 10012}, {161, 10013}, {162, 10014},
                                         {163, 10021}, {177, 10015}, {178, 10016}, {186, 10017},
                                         {204, 10018}, {222, 10019}, {238, 10020}};
const CodeTextEntry kScreenDisplayModeEntries[] = {{0, 507}, {1, 511}, {2, 531}};
// The base screen's choice as its options page lists it: the first item shares the display mode's
// "standard".
const CodeTextEntry kScreenMode3127Entries[] = {{0, 507}, {1, 532}, {2, 533}, {3, 534}};
const CodeTextEntry kAddressKindEntries[] = {{0, 3063}, {1, 3064}, {2, 3062}, {3, 3193}};
} // namespace

namespace ReportCodeTables
{
// The header's extern declarations make these constants visible to other files; a table defined
// here without such a declaration would stay local to this file.
const CodeTextTable kTextAttribute = MakeCodeTextTable(kTextAttributeEntries, 3030);
const CodeTextTable kValueWeight = MakeCodeTextTable(kValueWeightEntries, 29166);
const CodeTextTable kScale = MakeCodeTextTable(kScaleEntries, 3152);
const CodeTextTable kCode7416 = MakeCodeTextTable(kCode7416Entries, 7416);
const CodeTextTable kCode7422 = MakeCodeTextTable(kCode7422Entries, 7422);
const CodeTextTable kPattern = MakeCodeTextTable(kPatternEntries, 25);
const CodeTextTable kDataKind = MakeCodeTextTable(kDataKindEntries, 3056);
const CodeTextTable kSwitch = MakeCodeTextTable(kSwitchEntries, 5401);
const CodeTextTable kCode3232 = MakeCodeTextTable(kCode3232Entries, 3011);
const CodeTextTable kKeypadKind = MakeCodeTextTable(kKeypadKindEntries, 29138);
// This table, kConditionKind and kDataFormat have 0 as their fallback id, which is a different
// value from kNoText, -1.
const CodeTextTable kScreenType = MakeCodeTextTable(kScreenTypeEntries, 0);
const CodeTextTable kFrameStyle = MakeCodeTextTable(kFrameStyleEntries, 3140);
const CodeTextTable kConditionKind = MakeCodeTextTable(kConditionKindEntries, 0);
const CodeTextTable kDataFormat = MakeCodeTextTable(kDataFormatEntries, 0);
const CodeTextTable kScreenOperation = MakeCodeTextTable(kScreenOperationEntries, 3093);
const CodeTextTable kDesignKind = MakeCodeTextTable(kDesignKindEntries, 3011);
const CodeTextTable kOperationKind = MakeCodeTextTable(kOperationKindEntries, 6818);
const CodeTextTable kCode6604 = MakeCodeTextTable(kCode6604Entries, 6604);
const CodeTextTable kCode3198 = MakeCodeTextTable(kCode3198Entries, 3119);
const CodeTextTable kCode7421 = MakeCodeTextTable(kCode7421Entries, 3119);
// Character sets that are not listed, such as 1, share the text 5355.
const CodeTextTable kCharset = MakeCodeTextTable(kCharsetEntries, 5355);
// A code outside 0 to 2 yields kNoText, so no words are printed for it, unlike in the tables above
// that fall back to a real text.
const CodeTextTable kScreenDisplayMode = MakeCodeTextTable(kScreenDisplayModeEntries, kNoText);
const CodeTextTable kScreenMode3127 = MakeCodeTextTable(kScreenMode3127Entries, kNoText);
const CodeTextTable kAddressKind = MakeCodeTextTable(kAddressKindEntries, kNoText);
} // namespace ReportCodeTables
