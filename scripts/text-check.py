#!/usr/bin/env python3
"""Every text a player reads goes through the language table.

  text-check.py labels   a template label whose text holds Chinese, Japanese or Korean
                         characters and that carries no text key (ZorvLocalizationUIShow) reads
                         the same in every language: each one is named.
  text-check.py keys     a table cell that names a text (a goods name, a hair's name, a pack's
                         title) without a row in content/tables/ZorvLocalizationData.txt shows
                         as its key: each one is named.

Exit 0 when nothing is found, 1 with one line per finding.
"""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CJK = re.compile("[\u3000-\u303f\u3400-\u9fff\uac00-\ud7af\uff00-\uffef]")

# The table columns whose cells are keys of the language table, by table and column name.
KEY_COLUMNS = {
    "goodsList.txt": ["Name"],
    "HairDataNeiGou.txt": ["hairIcon"],
    "EquipmentDataNeiGou.txt": ["name"],
    "WeaponDataNeiGou.txt": ["name", "JiNengDes", "IntroDetail"],
    "BattlePassMissionData.txt": ["neiRong"],
    "DownLoadingTipsData.txt": ["Key"],
    "TipsData.txt": ["Key"],
    "SettingToolButtonData_byte.txt": ["ButtonName"],
    "TaskTreeTaskInfoData.txt": ["Tips"],
    "TasklistEX.txt": ["disc"],
    "ZorvDailyTask.txt": ["Intro"],
    "ZorMarketSaleDiamondData.txt": ["Describe2", "ItemName", "InfoDetail"],
    "ZorvMarketCoinData.txt": ["Describe2", "ItemName", "InfoDetail"],
    "ZorvMarketFuctionDataVessra.txt": ["Describe2", "ItemName", "InfoDetail"],
    "ZorvMarketChestData.txt": ["name"],
    "ZorvMarketToolData.txt": ["name", "desc"],
    "ZorvMarketSaleDataNew.txt": ["zorvLoclizationDataID"],
    "ZorvBlindBoxData.txt": ["RewardListTittle"],
    "ZorvBlindBoxShopRoleModelData.txt": ["EquipmentName"],
    "ZorvNurseDuiHuan.txt": ["UnlockDescribe"],
    "ZorvWeaponSaleData.txt": ["FreeRewardName"],
}
# Cells that stand for "no text" in these tables.
NO_TEXT = {"", "0", "-1", "null", "none", "没有"}


def labels():
    found = []
    templates = os.path.join(ROOT, "templates")
    for folder, _, files in os.walk(templates):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            try:
                with open(path, encoding="utf-8") as f:
                    tree = json.load(f)
            except (OSError, ValueError) as error:
                found.append(f"{os.path.relpath(path, ROOT)}: unreadable ({error})")
                continue

            def walk(node, at):
                components = node.get("components") or []
                keyed = any(c.get("type") == "ZorvLocalizationUIShow" for c in components)
                for component in components:
                    if component.get("type") != "Label":
                        continue
                    text = (component.get("fields") or {}).get("text", "")
                    if isinstance(text, str) and CJK.search(text) and not keyed:
                        found.append(f"{os.path.relpath(path, ROOT)}: {at} reads \"{text}\" with no text key")
                for child in node.get("children") or []:
                    walk(child, at + "/" + child.get("name", "?"))

            walk(tree, tree.get("name", "?"))
    return found


def keys():
    tables = os.path.join(ROOT, "tables")
    with open(os.path.join(tables, "ZorvLocalizationData.txt"), encoding="utf-8") as f:
        known = {line.split("\t", 1)[0] for line in f.read().splitlines()[1:]}
    found = []
    for table, columns in sorted(KEY_COLUMNS.items()):
        path = os.path.join(tables, table)
        try:
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError as error:
            found.append(f"{table}: unreadable ({error})")
            continue
        head = lines[0].split("\t") if lines else []
        for column in columns:
            if column not in head:
                found.append(f"{table}: no column \"{column}\"")
                continue
            at = head.index(column)
            for number, line in enumerate(lines[1:], start=2):
                cells = line.split("\t")
                cell = cells[at].strip() if len(cells) > at else ""
                if cell not in NO_TEXT and cell not in known:
                    found.append(f"{table} line {number}, {column}: \"{cell}\" has no row in the language table")
    return found


def main():
    checks = {"labels": labels, "keys": keys}
    if len(sys.argv) != 2 or sys.argv[1] not in checks:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = checks[sys.argv[1]]()
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
