/*
 * Checks how the character tables are read and how the current character's number and times follow
 * from them. The first test writes both tables itself, loads them into its own service object and
 * then rewrites one. The second goes through the services the fixture gives it, so its order
 * matters: the expected number and times hold only after "c001" is made current.
 */
#include "outfits/ZorvCharacterServiceImpl.h"

#include <gtest/gtest.h>

#include "testing/OutfitFixture.h"

namespace {

using CharacterTest = OutfitFixture;

TEST_F(CharacterTest, UnlockHairRowsAddTheirHairsInRowOrderUntilABlankRow) {
  // "-1" adds no hair, so the first row gives one hair and the "c001" row none.
  Write("UnlockHairData", "h\nc000\t5\th02_0\t-1\nc000\t7\th03_0\nc000\t9\th05_0\th05_1\nc001\t1\t-1\t-1\n\nc002\t1\th09_0\n");
  Write("CharacterData", "h\nc000\tA\t1\tp\tn\ti\tb\tq001\t0\t5\t1.5\t8\t10\t6\t5\ts\n"
                         "c001\tB\t0\tp\tn\ti\tb\tq001\t680\t5\t1.6\t9\t10\t6.5\t5\ts\n"
                         "c003\tshort\n\nc002\tC\t0\tp\tn\ti\tb\tq001\t980\t3\t1.4\t8\t11\t6\t5.5\ts\n");
  ZorvCharacterServiceImpl characters;
  characters.InitCharacterData();
  ASSERT_EQ(characters.GetAllCharacterData().size(), 2u) << "a short row is left out, a blank row ends the table";
  const ZorvCharacterData* first = characters.GetCharacterData("c000");
  ASSERT_NE(first, nullptr);
  std::vector<std::string> hairs;
  for (const CharacterUnlockHair& hair : first->unlockHairList) hairs.push_back(std::to_string(hair.unlockLevel) + hair.unlockId);
  EXPECT_EQ(hairs, (std::vector<std::string>{"5h02_0", "7h03_0", "9h05_0", "9h05_1"}));
  EXPECT_TRUE(characters.GetCharacterData("c001")->unlockHairList.empty());
  EXPECT_FALSE(characters.GetCharacterData("c001")->isOpen);
  EXPECT_FLOAT_EQ(characters.GetCharacterData("c001")->kniefOriginTime, 6.5f);
  EXPECT_EQ(characters.GetCharacterData("c002"), nullptr);
  // The collection exists by now, so this header-only table is not read and the two characters
  // stay.
  Write("CharacterData", "h\n");
  characters.InitCharacterData();
  EXPECT_EQ(characters.GetAllCharacterData().size(), 2u) << "a second call loads nothing";
}

TEST_F(CharacterTest, TheCharacterNumberIsTheIdsThirdAndFourthCharacters) {
  EXPECT_EQ(ZorvPlayerServiceImpl::CharacterNumber("c007"), 7);
  // Counting from 0, characters 2 and 3 of "c120" are "20"; the "1" plays no part.
  EXPECT_EQ(ZorvPlayerServiceImpl::CharacterNumber("c120"), 20);
  EXPECT_EQ(ZorvPlayerServiceImpl::CharacterNumber("cx"), 0);
  EXPECT_EQ(Factory()->GetZorvPlayerService()->GetDefaultCharacterID(), 0);
  Roles()->BuyCharacter("c001");
  Roles()->SetDefaultCharacter("c001");
  EXPECT_EQ(Factory()->GetZorvPlayerService()->GetDefaultCharacterID(), 1);
  EXPECT_FLOAT_EQ(Roles()->GetDefaultCharacterToolOriginTime(ZORV_TOOL_TYPE::ELECTRIC_KNIFE), 6.5f);
  // LIFE_ADDITION has no time column, so the answer is 0 even with a character row.
  EXPECT_FLOAT_EQ(Roles()->GetDefaultCharacterToolOriginTime(ZORV_TOOL_TYPE::LIFE_ADDITION), 0.0f);
  EXPECT_FLOAT_EQ(Roles()->GetDefaultCharacterClimpOriginTime(), 1.6f);
}

}  // namespace
