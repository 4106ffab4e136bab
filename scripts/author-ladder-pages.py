#!/usr/bin/env python3
"""Writes the two ladder pages' templates (content/templates/UI/EN_CN/EN/DarkPage_NeiGou.json and
Golden_city.json): the page, its header, guide tips, join times, and its rows with their cells.
Both pages share one layout; run it after changing the layout here and commit what it wrote."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "content/templates/UI/EN_CN/EN")


def node(name, pos=None, comps=None, children=None, active=True):
    n = {"name": name, "layer": 5}
    if not active:
        n["active"] = False
    if pos is not None:
        n["position"] = [pos[0], pos[1], 0]
    n["components"] = comps or []
    n["children"] = children or []
    return n


def sprite(atlas, name, w, h, depth, color="FFFFFFFF", kind="Sliced"):
    return [{"type": "AtlasSprite", "fields": {"atlas": atlas, "spriteName": name, "type": kind, "width": w, "height": h,
                                              "depth": depth, "color": color}}]


def label(text, size, depth, color="FFFFFFFF"):
    return [{"type": "Label", "fields": {"text": text, "fontSize": size, "depth": depth, "color": color, "overflow": "ResizeFreely"}}]


def keyed(key, size, depth, color="FFFFFFFF"):
    return label(key, size, depth, color) + [{"type": "ZorvLocalizationUIShow", "fields": {"KEY": key}}]


def button(target, method, w, h):
    return [{"type": "BoxCollider", "fields": {"size": [w, h, 0]}},
            {"type": "MyButton", "fields": {"target": {"ref": target}, "onClickName": method}}]


def ref(path):
    return {"ref": path}


# ---- cells ----

STATES = [("Now", "GobjNow", "3FD8FFFF"), ("GetIt", "GobjGetIt", "FFD24AFF"), ("Feature", "GobjFeature", "5A5A66FF"),
          ("Pass", "GobjPass", "2E6B4AFF")]
CELL_ACTION = {"Now": "StartLevelModeChange", "GetIt": "GetReward", "Feature": "ShowUnlockLevel", "Pass": None}


def skip_button(cell_path, y):
    return node("WatchADSkip", (0, y), sprite("Common", "common_btn", 120, 40, 14, "9B59FFFF") +
                button(cell_path, "ClickWatchADUnlockLevel", 120, 40),
                [node("Label", (-4, -0.5), keyed("UNLOCK_NOW", 16, 15)),
                 node("Advert", (46, 0), sprite("Common", "Kanguanggao", 22, 22, 15, kind="Simple")),
                 node("NoAdvert", (46, 0), label("FREE", 14, 15, "FFE163FF"), active=False)], active=False)


def normal_cell(kind, path):
    fields = {}
    panels = []
    for state, obj, colour in STATES:
        lab_level = "LabGetITLevelIndex" if state == "GetIt" else "Lab%sLevelIndex" % state
        comps = sprite("Common", "common_cell", 130, 150, 10, colour)
        if CELL_ACTION[state]:
            comps += button(path, CELL_ACTION[state], 130, 150)
        kids = [node("Icon", (0, 12), sprite("Goods", "Player_Icon_Coins_Big", 64, 64, 12, kind="Simple")),
                node("Count", (0, -38), label("0", 22, 13)),
                node("Level", (0, 56), label("00", 22, 13, "101018FF"))]
        fields[obj] = ref(path + "/" + state)
        fields["Spr%sICON" % state] = ref(path + "/" + state + "/Icon")
        fields["Lab%sRewardCount" % state] = ref(path + "/" + state + "/Count")
        fields[lab_level] = ref(path + "/" + state + "/Level")
        if state == "Now":
            kids.insert(0, node("Shadow", (3, 9), sprite("Goods", "Player_Icon_Coins_Big", 64, 64, 11, "00000060", "Simple")))
            fields["SprNowShadowICON"] = ref(path + "/Now/Shadow")
        if state == "GetIt":
            kids.append(node("Claim", (0, -62), keyed("GET_IT", 16, 13, "101018FF")))
        if state == "Feature":
            kids.append(node("Unlock", (0, -62), sprite("Common", "common_toast_bg", 110, 30, 13, "202028FF"),
                             [node("Travel", (0, 0), label("00", 18, 14, "FFE163FF"))], active=False))
            fields["GobjFeatureUnlock"] = ref(path + "/Feature/Unlock")
            fields["LabFeatureUnlockLevel"] = ref(path + "/Feature/Unlock/Travel")
        if state == "Pass":
            kids.append(node("Done", (44, 56), sprite("Common", "common_icon", 26, 26, 13, "4CFF88FF", "Simple")))
        panels.append(node(state, None, comps, kids, active=(state == "Feature")))
    panels.append(skip_button(path, -98))
    fields["GobjWatchADSkip"] = ref(path + "/WatchADSkip")
    return fields, panels


def big_cell(kind, path):
    fields = {}
    kids = []
    for state, obj, colour in STATES:
        lab_level = "Lab%sLevelIndex" % state
        comps = sprite("Common", "common_cell", 220, 190, 10, colour)
        if CELL_ACTION[state]:
            comps += button(path, CELL_ACTION[state], 220, 190)
        panel_kids = [node("Level", (-80, 72), label("00", 22, 13, "101018FF")),
                      node("Name", (0, -72), label("", 18, 13)),
                      node("Frame", (80, 72), sprite("Common", "Player_wuqi_pinjie_Bai", 34, 34, 12, kind="Simple")),
                      node("Attack", (-50, -46), label("", 16, 13)),
                      node("Multiple", (60, -46), label("", 16, 13, "FFE163FF"))]
        if state == "GetIt":
            panel_kids.append(node("Claim", (0, 72), keyed("GET_IT", 16, 13, "101018FF")))
        fields[obj] = ref(path + "/" + state)
        fields[lab_level] = ref(path + "/" + state + "/Level")
        fields["Lab%sItemName" % state] = ref(path + "/" + state + "/Name")
        fields["Spr%sATKIcon" % state] = ref(path + "/" + state + "/Frame")
        fields["Lab%sWeapnATK" % state] = ref(path + "/" + state + "/Attack")
        fields["Lab%sWeapnMutiPle" % state] = ref(path + "/" + state + "/Multiple")
        kids.append(node(state, None, comps, panel_kids, active=(state == "Feature")))
    kids.append(node("ModelHolder", (-80, 41), [], [node("Model", None, [])]))
    kids.append(node("RewardIcon", (0, 8), sprite("Goods", "Player_Icon_Coins_Big", 96, 96, 12, kind="Simple"), active=False))
    kids.append(skip_button(path, -112))
    fields.update({"GobjModelParent": ref(path + "/ModelHolder/Model"), "GobjRewardICON": ref(path + "/RewardIcon"),
                   "SprRewardIcon": ref(path + "/RewardIcon"), "GobjWatchADSkip": ref(path + "/WatchADSkip"),
                   "headIconAtlas": "Common", "goodsAtlas": "Goods", "ShopAtlas": "Shop", "UserIconAtlas": "HeadIcons"})
    return fields, kids


# ---- rows ----

def row(mode, index, path, slots):
    dark = mode["dark"]
    normal_kind = "ZorvDarkTiaoZhanNormalItem" if dark else "ZorvGoldCityTiaoZhanNormalItem"
    big_kind = "ZorvDarkTiaoZhanBigRewardItem" if dark else "ZorvGoldCityTiaoZhanBigRewardItem"
    slot_nodes = []
    for s in range(slots):
        spath = path + "/NorRewardList/Slot%d" % s
        fields, kids = normal_cell(normal_kind, spath)
        slot_nodes.append(node("Slot%d" % s, (-60 + s * 150 - (slots - 1) * 75, 0), [{"type": normal_kind, "fields": fields}], kids))
    holders = []
    for holder in ("Weapon", "EquipmentAndIcon"):
        cpath = path + "/" + holder + "/Cell"
        fields, kids = big_cell(big_kind, cpath)
        holders.append(node(holder, (180, -5), [], [node("Cell", None, [{"type": big_kind, "fields": fields}], kids)], active=False))
    row_kind = "ZorvTiaoZhanArenItem" if dark else "ZorvGoldTiaoZhanArenItem"
    fields = {"GobjEquipmentAndIcon": ref(path + "/EquipmentAndIcon"), "GobjWeapon": ref(path + "/Weapon"),
              "GobjNorRewardList": ref(path + "/NorRewardList"), "GobjCompleteBiaoZhi": ref(path + "/Complete"),
              "LabTravelName": ref(path + "/TravelName")}
    kids = [node("Back", None, sprite("Common", "common_bg", 660, 216, 8, mode["rowColour"])),
            node("TravelName", (-150, 88), label("", 22, 9, mode["nameColour"])),
            node("NorRewardList", (-120, -8), [], slot_nodes)] + holders + [
            node("Complete", (280, 88), sprite("Common", "common_icon", 34, 34, 9, "4CFF88FF", "Simple"), active=False)]
    return node("Row%d" % index, None, [{"type": row_kind, "fields": fields}], kids)


# ---- the page ----

def page(mode):
    dark = mode["dark"]
    name = mode["file"]
    rows = [row(mode, i, "Scroll_Close/List/Row%d" % i, mode["slots"]) for i in range(mode["rows"])]
    list_kind = "DarkModeListWrapContent" if dark else "GoldCityModeListWrapContent"
    special = -169 if dark else 0
    controller = {"GobjscrollViewClose": ref("Scroll_Close"), "GobjGuideTips": ref("GuideTips"),
                  "GobjGuideIntro": ref("GuideTips/Intro"), "GobjTravelUnlock": ref("Down/TravelUnlock"),
                  "GobjFight": ref("Down/DownFight"), "LabLevelNum": ref("Down/DownFight/Level"),
                  "LabUnlockTravel": ref("Down/TravelUnlock/Travel"), "LabLevelName": ref("Down/TravelUnlock/Name"),
                  "LabGuidIntro": ref("GuideTips/Text")}
    if dark:
        controller.update({"GobjDarkList": ref("Scroll_Close/List"), "M_DarkModeListWrapContent": ref("Scroll_Close/List"),
                           "GobjMaxLevelStartBth": ref("Down/MaxLevel"), "GobjDarkTimeInfo": ref("Time"),
                           "SprHardICON": ref("Down/DownFight/Hard"), "CurDarkJoinTimesControl": ref("Time")})
    else:
        controller.update({"GobjGoldCityList": ref("Scroll_Close/List"),
                           "M_GoldCityModeListWrapContent": ref("Scroll_Close/List"),
                           "GobjGuideStartGame": ref("Down/DownFight/GuideStart"),
                           "GobjGuideCloseToUpWeapon": ref("Return/GuideUpgrade")})
    comps = [{"type": "Panel", "fields": {"depth": 60}}]
    if dark:
        comps.append({"type": "ZorvIpxDark", "fields": {p: ref(p) for p in ("Down", "BiaoTi", "Return", "Time", "Scroll_Close")} |
                      {"DownFight": ref("Down/DownFight")}})
    comps.append({"type": mode["controller"], "fields": controller})
    fight_kids = [node("Go", (0, 0), keyed("ChooseGame_Windows_Button_Go", 34, 64, "101018FF")),
                  node("Level", (0, 70), label("00", 44, 64))]
    if dark:
        fight_kids.append(node("Hard", (-80, 70), sprite("Common", "Dark", 40, 40, 64, kind="Simple")))
    else:
        fight_kids.append(node("GuideStart", (150, 0), sprite("Common", "common_icon", 40, 40, 65, "FFE163FF", "Simple"),
                               active=False))
    down = [node("DownFight", (0, 0), sprite("Common", "common_btn", 280, 96, 63, mode["fightColour"]) +
                 button("", "StartLevelModeGame", 280, 96), fight_kids),
            node("TravelUnlock", (0, 0), sprite("Common", "common_toast_bg", 420, 110, 63, "202028FF"),
                 [node("Caption", (-120, 20), keyed("Travel_unlock", 24, 64, "C1C1C1FF")),
                  node("Travel", (0, 20), label("00", 36, 64, "FFE163FF")),
                  node("Name", (0, -28), label("", 24, 64))], active=False)]
    if dark:
        down.append(node("MaxLevel", (0, 0), sprite("Common", "common_btn", 280, 96, 63, "9B59FFFF") +
                         button("", "ShowCompleteMaxLevelTip", 280, 96),
                         [node("Label", None, keyed("UnlockEquipeMax", 34, 64))], active=False))
    children = [
        node("Cover", None, sprite("Common", "common_cover", 1400, 2400, 0, "000000D0") +
             [{"type": "BoxCollider", "fields": {"size": [1400, 2400, 0]}}]),
        node("Background", (0, 0), sprite("Common", "common_bg", 700, 1240, 1, mode["backColour"])),
        node("BiaoTi", (0, 525), keyed(mode["title"], 44, 62, mode["titleColour"])),
        node("Scroll_Close", (0, 0), [{"type": "Panel", "fields": {"depth": 61, "clipping": "Clip",
                                                                   "baseClipRegion": [0, 30, 680, 880]}},
                                      {"type": "ScrollView", "fields": {"movement": "Vertical", "dragEffect": "Momentum"}}],
             [node("List", (0, 0), [{"type": list_kind, "fields": {"itemSize": 230, "minIndex": 0, "maxIndex": mode["rows"] - 1,
                                                                    "itemSpecialHeigh": special}}], rows)]),
        node("Down", (0, -520), [], down),
        node("Return", (-290, 525), sprite("Common", "common_btn", 100, 70, 63, "C1C1C1FF") + button("", "ClosePage", 100, 70),
             [node("Arrow", None, label("<", 40, 64, "101018FF"))] +
             ([] if dark else [node("GuideUpgrade", (130, -70), sprite("Common", "common_toast_bg", 200, 50, 65, "FFE163FF"),
                                    [node("Label", None, keyed("GoldCiyt_Guide_upgrade", 18, 66, "101018FF"))], active=False)])),
    ]
    if dark:
        children.append(node("Time", (230, 455), [{"type": "DarkJoinTimesControl",
                                                   "fields": {"JoinTimesCount": ref("Time/Count"),
                                                              "JoinTimesSeconds": ref("Time/Seconds")}}],
                             [node("Back", None, sprite("Common", "common_toast_bg", 200, 60, 62, "202028FF")),
                              node("Count", (-30, 0), label("5 / 5", 24, 63)),
                              node("Seconds", (50, 0), label("MAX", 20, 63, "C1C1C1FF")),
                              node("Buy", (120, 0), sprite("Common", "common_btn", 44, 44, 63, "3FD8FFFF") +
                                   button("", "ShowBuyJoinTimesWindow", 44, 44), [node("Plus", None, label("+", 30, 64, "101018FF"))])]))
    children.append(node("GuideTips", None, sprite("Common", "common_cover", 1400, 2400, 70, "000000B0") + [
                                              {"type": "BoxCollider", "fields": {"size": [1400, 2400, 0]}}],
                         [node("Back", (0, 0), sprite("Common", "common_bg", 600, 420, 71, "202028FF")),
                          node("Text", (0, 80), label("", 26, 72)),
                          node("Intro", (0, -40), keyed(mode["title"], 24, 72, "FFE163FF"), active=False),
                          node("OK", (0, -150), sprite("Common", "common_btn", 220, 80, 72, "3FD8FFFF") +
                               button("", "CloseGuideTips", 220, 80), [node("Label", None, keyed("GET_IT", 28, 73, "101018FF"))])],
                         active=False))
    tree = node(name, None, comps, children)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(json.dumps(tree, indent=1, ensure_ascii=False) + "\n")


page({"dark": True, "file": "DarkPage_NeiGou", "controller": "ZorvDarkPageContral", "rows": 10, "slots": 2,
      "title": "DarkPage_Title", "titleColour": "C060FFFF", "backColour": "14101CFF", "rowColour": "2A2238FF",
      "nameColour": "C060FFFF", "fightColour": "C060FFFF"})
page({"dark": False, "file": "Golden_city", "controller": "ZorvGoldCityPageContral", "rows": 7, "slots": 1,
      "title": "GOLDCITYMODE", "titleColour": "FFE163FF", "backColour": "1C1A10FF", "rowColour": "3A3420FF",
      "nameColour": "FFE163FF", "fightColour": "FFE163FF"})
