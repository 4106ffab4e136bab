#!/usr/bin/env python3
"""Writes the side-road pieces of the dark-mode and gold-city levels (the "f_SD_" topographies).

Each row of content/tables/TopographyParameter.txt names a topography and its counts: variants
(`roadCount`, the pool hands out "PrimitiveObjects/fudao/<name><k>" for k below it), the variants
that carry a pipe (`pipeCount`, the last ones), the bricks of an intact road and of a pipe's run.
A piece stands beside the lanes (the road is 20 wide), its bricks laid along z from its origin;
variant k stands on the right for even k and on the left for odd k, so two variants in a row
line both sides. The pieces are scenery: no collider, so laying one never changes a run.

This script writes the pieces' mesh recipes into content/shapes/shapes.txt (between its two
marker lines) and their templates into content/templates/PrimitiveObjects/fudao/. Run it after
changing the table or a look below (scripts/author-side-roads.py), and commit what it wrote.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SHAPES = os.path.join(ROOT, "shapes", "shapes.txt")
TEMPLATES = os.path.join(ROOT, "templates", "PrimitiveObjects", "fudao")
BEGIN = "# ---- side-road pieces (scripts/author-side-roads.py writes this block) ----"
END = "# ---- end of the side-road pieces ----"

BRICK = (5.0, 0.4, 2.6)  # width, height, length along z
GAP = 0.2
SIDE_X = 14.0  # the strip's middle, clear of the road's edge at 10

# Each topography's look: the bricks' material, the structure beside them and its material.
LOOKS = {
    "f_SD_alley": {"bricks": "Materials/RoadSide", "structure": "alley", "trim": "Materials/Wall"},
    "f_SD_bridge": {"bricks": "Materials/RoadSide", "structure": "bridge", "trim": "Materials/Wall"},
    "f_SD_tunnel": {"bricks": "Materials/RoadSide", "structure": "tunnel", "trim": "Materials/Wall"},
    "f_SD_gold": {"bricks": "Materials/GoldBrick", "structure": "gold", "trim": "Materials/ChestTrim"},
}


def f(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def box(name, size, centre):
    return "part %s box %s %s" % (name, " ".join(f(v) for v in size), " ".join(f(v) for v in centre))


def structure(kind, length, outer):
    """The parts beside the bricks: `outer` is +1 when the outer edge is at +x."""
    half = BRICK[0] / 2
    z = length / 2
    if kind == "alley":
        return [((0.5, 4.0, length), (outer * (half + 0.25), 2.0, z))]
    if kind == "bridge":
        parts = [((0.2, 1.0, length), (s * (half - 0.1), 0.9, z)) for s in (-1, 1)]
        parts += [((1.2, 6.0, 1.2), (0, -3.0, length * t)) for t in (0.25, 0.75)]
        return parts
    if kind == "tunnel":
        parts = [((0.5, 4.5, length), (s * (half + 0.25), 2.25, z)) for s in (-1, 1)]
        parts.append(((BRICK[0] + 1.0, 0.5, length), (0, 4.75, z)))
        return parts
    # gold: low gilded kerbs on both edges
    return [((0.3, 0.5, length), (s * (half + 0.15), 0.25, z)) for s in (-1, 1)]


def piece(name, k, row, look):
    bricks, pipes, brickCount, pipeBricks = row
    step = BRICK[2] + GAP
    length = brickCount * step - GAP
    outer = 1 if k % 2 == 0 else -1
    stem = "%s%d" % (name, k)
    lines = ["# %s: %d bricks%s" % (stem, brickCount, ", a pipe along %d" % pipeBricks if k >= bricks - pipes else "")]
    brickParts, structParts = [], []
    for i in range(brickCount):
        part = "%s_b%d" % (stem, i)
        lines.append(box(part, BRICK, (0, -BRICK[1] / 2, i * step + BRICK[2] / 2)))
        brickParts.append(part)
    for i, (size, centre) in enumerate(structure(look["structure"], length, outer)):
        part = "%s_s%d" % (stem, i)
        lines.append(box(part, size, centre))
        structParts.append(part)
    lines.append("mesh Meshes/Fudao/%s join %s | %s" % (stem, " ".join(brickParts), " ".join(structParts)))
    children = [{
        "name": "Pieces",
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": "Meshes/Fudao/" + stem}},
            {"type": "MeshRenderer", "fields": {"materials": [look["bricks"], look["trim"]]}},
        ],
    }]
    if k >= bricks - pipes:
        pipeLength = pipeBricks * step - GAP
        lines.append("mesh Meshes/Fudao/%s_pipe cylinder 0.6 %s 12 %s 0.6 %s z" % (
            stem, f(pipeLength), f(-outer * (BRICK[0] / 2 - 0.6)), f(pipeLength / 2)))
        children.append({
            "name": "Pipe",
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": "Meshes/Fudao/%s_pipe" % stem}},
                {"type": "MeshRenderer", "fields": {"materials": ["Materials/Pipe"]}},
            ],
        })
    template = {"name": stem, "tag": "Untagged", "position": [outer * SIDE_X, 0, 0], "children": children}
    return lines, stem, template


def main():
    rows = {}
    with open(os.path.join(ROOT, "tables", "TopographyParameter.txt"), encoding="utf-8") as table:
        for line in table.read().splitlines()[1:]:
            cells = line.split("\t")
            if len(cells) >= 5 and cells[0].strip():
                rows[cells[0]] = tuple(int(c) for c in cells[1:5])
    recipes = [BEGIN]
    os.makedirs(TEMPLATES, exist_ok=True)
    for name, row in rows.items():
        look = LOOKS[name]
        for k in range(row[0]):
            lines, stem, template = piece(name, k, row, look)
            recipes += lines
            with open(os.path.join(TEMPLATES, stem + ".json"), "w", encoding="utf-8") as out:
                out.write(json.dumps(template, indent=1) + "\n")
    recipes.append(END)
    with open(SHAPES, encoding="utf-8") as shapes:
        text = shapes.read()
    if BEGIN in text:
        before, rest = text.split(BEGIN, 1)
        after = rest.split(END, 1)[1]
        text = before + "\n".join(recipes) + after
    else:
        text = text.rstrip("\n") + "\n\n" + "\n".join(recipes) + "\n"
    with open(SHAPES, "w", encoding="utf-8") as shapes:
        shapes.write(text)


if __name__ == "__main__":
    main()
