#!/usr/bin/python3
"""Makes many small TrueType font families for the tests and benchmarks
that need a machine with a thousand families.

Each family is DejaVu Sans (which the tests already rely on) cut down to the
few glyphs of the sample line and of its own name, under a family name of
its own. The files are made once into the folder given and kept there: a
second run with the same count finds them and does nothing.

    make_font_families.py FOLDER [COUNT]
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
# The sample line, the family names and the digits that tell them apart.
TEXT = "Kelvora... the best! Thousand Family 0123456789"
STAMP = ".made"


def family_name(index):
    return "Thousand Family %04d" % index


def cut_source():
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = []
    options.hinting = False
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font = TTFont(SOURCE)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=TEXT)
    subsetter.subset(font)
    return font


def rename(font, family):
    """Every name record that speaks of the family speaks of the new one;
    the typographic family names go, so that no system groups the files
    back into one family."""
    name = font["name"]
    name.names = [n for n in name.names if n.nameID not in (16, 17, 21, 22)]
    for record in name.names:
        if record.nameID in (1, 4):
            record.string = family
        elif record.nameID == 3:
            record.string = family + " Unique"
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
        elif record.nameID == 2:
            record.string = "Book"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    stamp = os.path.join(folder, STAMP)
    if os.path.exists(stamp) and open(stamp).read().strip() == str(count):
        return
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".ttf"):
            os.remove(os.path.join(folder, old))
    font = cut_source()
    for index in range(count):
        rename(font, family_name(index))
        font.save(os.path.join(folder, "thousand%04d.ttf" % index))
    with open(stamp, "w") as out:
        out.write("%d\n" % count)


if __name__ == "__main__":
    main()
