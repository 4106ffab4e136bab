#include "app/InterfaceIcons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/Atlas.h"

namespace {

TEST(InterfaceIconsTest, EverySpriteGetsItsOwnCellOnTheNamedTexture) {
  const std::string authored = R"({"name": "Hud", "texture": "Textures/UICommon", "width": 64, "height": 64, "sprites": [
    {"name": "hud_pause", "x": 0, "y": 0, "w": 64, "h": 64},
    {"name": "Player_Icon_Coins_Big", "x": 0, "y": 0, "w": 64, "h": 64},
    {"name": "common_bg", "x": 0, "y": 0, "w": 64, "h": 64, "border": [40, 8, 40, 8]},
    {"name": "hud_heart", "x": 0, "y": 0, "w": 64, "h": 64},
    {"name": "unheard_of", "x": 0, "y": 0, "w": 64, "h": 64}]})";
  const std::optional<InterfaceIcons::Sheet> sheet = InterfaceIcons::Pack(authored, "Textures/UI/Hud");
  ASSERT_TRUE(sheet);
  const std::optional<engine::Atlas> atlas = engine::Atlas::FromJson(sheet->atlasJson);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->textureName(), "Textures/UI/Hud");
  ASSERT_EQ(atlas->sprites().size(), 5u);
  for (std::size_t i = 0; i < atlas->sprites().size(); ++i) {
    const engine::SpriteRect& a = atlas->sprites()[i];
    EXPECT_LE(a.x + a.width, sheet->picture.width()) << a.name;
    EXPECT_LE(a.y + a.height, sheet->picture.height()) << a.name;
    for (std::size_t j = i + 1; j < atlas->sprites().size(); ++j) {
      const engine::SpriteRect& b = atlas->sprites()[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
  // A sliced sprite keeps borders that fit its new, smaller cell.
  const engine::SpriteRect* panel = atlas->GetSprite("common_bg");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->borderLeft, InterfaceIcons::kCell / 4);
  EXPECT_EQ(panel->borderBottom, 8);
}

TEST(InterfaceIconsTest, ADamagedAtlasIsRefused) {
  EXPECT_FALSE(InterfaceIcons::Pack(R"({"name": "Hud", "sprites": )", "Textures/UI/Hud"));
  EXPECT_FALSE(InterfaceIcons::Pack(R"({"name": "Hud"})", "Textures/UI/Hud"));
}

TEST(InterfaceIconsTest, NamesChooseTheirPictures) {
  using InterfaceIcons::Kind;
  const std::pair<const char*, Kind> cases[] = {
      {"hud_pause", Kind::Pause},         {"ingame_fever_zanting", Kind::Pause}, {"Player_Icon_Coins_Big", Kind::Coin},
      {"Player_Icon_Gems_Big", Kind::Gem}, {"ingmae_nengliangcao_bg", Kind::Panel}, {"weapon_button", Kind::Button},
      {"Player_wuqi_pinjie_Zi", Kind::Frame}, {"Hair_h03_0", Kind::Hair},      {"buff_down", Kind::ArrowDown},
      {"Home_Icon_Setting", Kind::Ring},   {"Home_Play_Btn", Kind::Button},       {"Home_Icon_Tili", Kind::Bolt},
      {"BOX01", Kind::Panel},  // the exchange rows' cost background, which they tint
      {"Player_Anniu_lan", Kind::Button}, {"Player_Anniu_edge", Kind::Panel},  // the event pages' tabs and their edge
      {"changing_name", Kind::RenameTicket},  // the rename ticket, not the monthly card's ticket
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(InterfaceIcons::LookOf(name).kind, kind) << name;
  // What a widget tints stays white; a quality frame wears its quality.
  EXPECT_EQ(InterfaceIcons::LookOf("hud_bar").color, engine::Color::white());
  // The tab faces differ, so a white label reads on the selected one and a grey one on the other.
  EXPECT_NE(InterfaceIcons::LookOf("Player_Anniu_lan").color, InterfaceIcons::LookOf("Player_Anniu_hui").color);
  EXPECT_NE(InterfaceIcons::LookOf("Player_wuqi_pinjie_Zi").color, InterfaceIcons::LookOf("Player_wuqi_pinjie_Lv").color);
  // The four ices, the four pills and the four life-bar fills, each read by a colour of its own.
  for (const auto& set : {std::vector<const char*>{"Icon_Ice_00", "Icon_Ice_01", "Icon_Ice_02", "Icon_Ice_03"},
                          std::vector<const char*>{"Icon_LanYao", "Icon_HongYao", "Icon_JinYao", "Icon_LanHongYao"},
                          // the monsters' life-bar fills: full, hurt, nearly dead, shielded
                          std::vector<const char*>{"xueliang_lv", "xueliang_cheng", "xueliang_hong", "xueliang_lan"}}) {
    for (std::size_t i = 0; i < set.size(); ++i) {
      for (std::size_t j = i + 1; j < set.size(); ++j) {
        EXPECT_NE(InterfaceIcons::LookOf(set[i]).color, InterfaceIcons::LookOf(set[j]).color) << set[i] << " and " << set[j];
      }
    }
  }
  EXPECT_EQ(InterfaceIcons::LookOf("Icon_Ice_00").color, InterfaceIcons::LookOf("Player_Icon_Coins_Big").color) << "the gold ice";
}

}  // namespace
