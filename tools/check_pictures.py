#!/usr/bin/env python3
"""Re-read the files written by make_pictures.py and check the layout the
panel code relies on: button bevels, the gauge well frame, the caption
strip lining up with the well, and the icon file structure.

Reads the files with its own parser (not the generator's writer), so a
mistake in the writer shows up here.

    python3 tools/check_pictures.py [--dir DIR]

Exit status 0 if everything holds, 1 otherwise (each fault is listed).
"""

import argparse
import os
import struct
import sys

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, LTGREY, DKGREY, WHITE = 0, 10, 7, 8, 15

faults = []


def expect(cond, msg):
    if not cond:
        faults.append(msg)
    return cond


# ---------------------------------------------------------------------------
# Readers
# ---------------------------------------------------------------------------

def unpack_rows(data, width, height, bpp):
    """Bottom-up, 4-byte padded rows -> top-down rows of indexes."""
    stride = ((width * bpp + 31) // 32) * 4
    need = stride * height
    if len(data) < need:
        raise ValueError("pixel data %d bytes, need %d" % (len(data), need))
    rows = []
    mask = (1 << bpp) - 1
    for r in range(height):
        line = data[(height - 1 - r) * stride:(height - r) * stride]
        row = []
        for x in range(width):
            bit = x * bpp
            row.append((line[bit // 8] >> (8 - bpp - bit % 8)) & mask)
        rows.append(row)
    return rows


def read_palette(data, off, count):
    pal = []
    for i in range(count):
        b, g, r, _ = data[off + 4 * i:off + 4 * i + 4]
        pal.append((r, g, b))
    return pal


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    (hsize, width, height, planes, bpp, comp, isize, _, _, used,
     _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    name = os.path.basename(path)
    expect(magic == b"BM", "%s: not a BMP" % name)
    expect(size == len(data), "%s: bfSize %d != file size %d"
           % (name, size, len(data)))
    expect(hsize == 40, "%s: header size %d" % (name, hsize))
    expect(height > 0, "%s: not bottom-up" % name)
    expect(planes == 1 and bpp == 4 and comp == 0,
           "%s: planes/bpp/compression %d/%d/%d" % (name, planes, bpp, comp))
    expect(used == 16, "%s: biClrUsed %d" % (name, used))
    expect(offset == 14 + 40 + 64, "%s: bits offset %d" % (name, offset))
    expect(read_palette(data, 54, 16) == VGA, "%s: palette is not VGA" % name)
    stride = ((width * 4 + 31) // 32) * 4
    expect(len(data) - offset == stride * height,
           "%s: %d bytes of bits, expected %d"
           % (name, len(data) - offset, stride * height))
    return width, height, unpack_rows(data[offset:], width, height, 4)


def read_ico(path, want_kind=1, hotspots=None):
    """-> list of (width, height, bpp, palette, colour rows, mask rows).

    want_kind 2 reads a cursor file, whose entries hold the hot spot where
    an icon's hold the planes and bit count; the hot spots are appended to
    the list hotspots."""
    with open(path, "rb") as f:
        data = f.read()
    name = os.path.basename(path)
    res, kind, count = struct.unpack_from("<HHH", data, 0)
    expect(res == 0 and kind == want_kind, "%s: bad ICONDIR" % name)
    images = []
    end = 6 + 16 * count
    for n in range(count):
        w, h, ncol, r0, planes, bpp, nbytes, off = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * n)
        tag = "%s image %d" % (name, n)
        expect(off == end, "%s: offset %d, expected %d" % (tag, off, end))
        expect(off + nbytes <= len(data), "%s: runs past end of file" % tag)
        end = off + nbytes
        (hsize, bw, bh, bplanes, bbpp, comp, isize, _, _, used,
         _) = struct.unpack_from("<IiiHHIIiiII", data, off)
        expect(hsize == 40 and comp == 0, "%s: header" % tag)
        expect(bw == (w or 256) and bh == 2 * (h or 256),
               "%s: bitmap %dx%d for a %dx%d entry" % (tag, bw, bh, w, h))
        ncolours = used or (1 << bbpp)
        if want_kind == 2:
            expect(bplanes == 1, "%s: planes" % tag)
            if hotspots is not None:
                hotspots.append((planes, bpp))
        else:
            expect(bplanes == 1 and bbpp == bpp, "%s: planes/bpp" % tag)
            expect(ncol == (ncolours % 256), "%s: colour count %d"
                   % (tag, ncol))
        pal = read_palette(data, off + 40, ncolours)
        xor_off = off + 40 + 4 * ncolours
        height = bh // 2
        xor_len = ((bw * bbpp + 31) // 32) * 4 * height
        and_len = ((bw + 31) // 32) * 4 * height
        expect(40 + 4 * ncolours + xor_len + and_len == nbytes,
               "%s: size %d does not match its bitmaps" % (tag, nbytes))
        colours = unpack_rows(data[xor_off:], bw, height, bbpp)
        mask = unpack_rows(data[xor_off + xor_len:], bw, height, 1)
        images.append((bw, height, bbpp, pal, colours, mask))
    expect(end == len(data), "%s: trailing bytes" % name)
    return images


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------

BUTTON_LEFTS = [3 + 23 * i for i in range(6)]
WX0, WY0, WX1, WY1 = 143, 4, 302, 25


def check_panel(px):
    def at(x, y, want, what):
        return expect(px[y][x] == want, "panel (%d,%d) %s: colour %d, want %d"
                      % (x, y, what, px[y][x], want))

    owned = set()
    for n, L in enumerate(BUTTON_LEFTS, start=1):
        R, T, B = L + 21, 4, 25
        for x in range(L, R + 1):
            for y in range(T, B + 1):
                owned.add((x, y))
        tag = "button %d" % n
        for x in range(L, R):
            at(x, T, WHITE, tag + " top edge")
        for y in range(T, B):
            at(L, y, WHITE, tag + " left edge")
        for x in range(L + 1, R + 1):
            at(x, B, BLACK, tag + " bottom edge")
        for y in range(T + 1, B + 1):
            at(R, y, BLACK, tag + " right edge")
        at(R, T, DKGREY, tag + " top-right corner")
        at(L, B, DKGREY, tag + " bottom-left corner")
        # Inside the bevel, only the picture square may differ from the
        # face colour.
        drawn = 0
        for y in range(T + 1, B):
            for x in range(L + 1, R):
                inside = L + 2 <= x <= L + 19 and 6 <= y <= 23
                if inside:
                    drawn += px[y][x] != LTGREY
                else:
                    at(x, y, LTGREY, tag + " margin outside the picture")
        expect(drawn >= 20, "%s: picture is (nearly) empty" % tag)

    for x in range(WX0, WX1 + 1):
        for y in range(WY0, WY1 + 1):
            owned.add((x, y))
    # Frame lines, leaving out the two 2x2 blocks where dark meets light.
    for x in range(WX0, WX1 - 1):
        at(x, 4, DKGREY, "well top")
        at(x, 5, DKGREY, "well top")
    for y in range(WY0, WY1 - 1):
        at(143, y, DKGREY, "well left")
        at(144, y, DKGREY, "well left")
    for x in range(WX0 + 2, WX1 + 1):
        at(x, 24, WHITE, "well bottom")
        at(x, 25, WHITE, "well bottom")
    for y in range(WY0 + 2, WY1 + 1):
        at(301, y, WHITE, "well right")
        at(302, y, WHITE, "well right")
    for x, y in [(143, 24), (144, 24), (143, 25), (144, 25),
                 (301, 4), (302, 4), (301, 5), (302, 5)]:
        expect(px[y][x] in (DKGREY, WHITE),
               "panel (%d,%d) well corner: colour %d" % (x, y, px[y][x]))
    for y in range(6, 24):
        for x in range(145, 301):
            at(x, y, BLACK, "well interior")

    for y in range(30):
        for x in range(306):
            if (x, y) not in owned:
                at(x, y, LTGREY, "background")


LABEL_ROWS = {7: "RAM", 13: "FSR", 19: "DISK"}


def check_bars(bars, panel):
    label_rows = set()
    for top in LABEL_ROWS:
        label_rows.update(range(top, top + 5))
    for r in range(30):
        for c in range(20):
            v, under = bars[r][c], panel[r][140 + c]
            if v == GREEN:
                expect(r in label_rows and 6 <= c <= 19,
                       "bars (%d,%d): caption pixel outside the caption area"
                       % (c, r))
                expect(under == BLACK,
                       "bars (%d,%d): caption pixel not over the well interior"
                       % (c, r))
            else:
                expect(v == under, "bars (%d,%d): colour %d but panel has %d"
                       % (c, r, v, under))
    for top, word in LABEL_ROWS.items():
        for r in (top, top + 4):
            expect(GREEN in bars[r], "bars: %s has no pixels on row %d"
                   % (word, r))


def check_icon(path, want):
    """want: list of (bpp, palette) per image, all 32x32."""
    name = os.path.basename(path)
    images = read_ico(path)
    if not expect(len(images) == len(want), "%s: %d images, want %d"
                  % (name, len(images), len(want))):
        return
    for n, ((w, h, bpp, pal, colours, mask), (wbpp, wpal)) in enumerate(
            zip(images, want)):
        tag = "%s image %d" % (name, n)
        expect((w, h, bpp) == (32, 32, wbpp), "%s: %dx%d %dbpp" % (tag, w, h,
                                                                     bpp))
        expect(pal == wpal, "%s: unexpected palette" % tag)
        clear = sum(map(sum, mask))
        expect(0 < clear < 32 * 32, "%s: mask is all one way" % tag)
        for y in range(32):
            for x in range(32):
                if mask[y][x]:
                    expect(colours[y][x] == 0,
                           "%s (%d,%d): transparent pixel with colour"
                           % (tag, x, y))


def check_grab_cursor(path):
    """The capture's crosshair: 32x32 monochrome, hot spot (15,15), black
    columns and rows 14 and 16 across the whole cursor, all else clear."""
    name = os.path.basename(path)
    hotspots = []
    images = read_ico(path, 2, hotspots)
    if not expect(len(images) == 1, "%s: %d images, want 1"
                  % (name, len(images))):
        return
    w, h, bpp, pal, colours, mask = images[0]
    expect((w, h, bpp) == (32, 32, 1), "%s: %dx%d %dbpp" % (name, w, h, bpp))
    expect(pal == [(0, 0, 0), (255, 255, 255)], "%s: palette" % name)
    expect(hotspots == [(15, 15)], "%s: hot spot %s" % (name, hotspots))
    for y in range(32):
        for x in range(32):
            black = x in (14, 16) or y in (14, 16)
            # Black is colour 0 under a clear mask bit; transparent is
            # colour 0 under a set one.
            expect((colours[y][x], mask[y][x]) == (0, 0 if black else 1),
                   "%s (%d,%d): colour %d mask %d, want %s"
                   % (name, x, y, colours[y][x], mask[y][x],
                      "black" if black else "transparent"))


def check_rescan(up, pressed, focus):
    """The Rescan button's three faces, 63x39: a two-pixel bevel, white and
    dark grey (swapped when pressed); inside, light grey with black content
    only; the pressed content is the normal one moved a pixel right and
    down; the focused face is the normal one plus a dotted black line under
    the word."""
    W, H = 63, 39

    def bevel(px, name, light, dark):
        for n in range(2):
            for x in range(n, W - n - 1):
                expect(px[n][x] == light, "%s (%d,%d): top bevel" % (name, x, n))
            for y in range(n, H - n - 1):
                expect(px[y][n] == light, "%s (%d,%d): left bevel" % (name, n, y))
            for x in range(n, W - n):
                expect(px[H - 1 - n][x] == dark,
                       "%s (%d,%d): bottom bevel" % (name, x, H - 1 - n))
            for y in range(n, H - n):
                expect(px[y][W - 1 - n] == dark,
                       "%s (%d,%d): right bevel" % (name, W - 1 - n, y))

    def content(px, name):
        inside = {}
        for y in range(2, H - 2):
            for x in range(2, W - 2):
                v = px[y][x]
                expect(v in (LTGREY, BLACK), "%s (%d,%d): colour %d inside"
                       % (name, x, y, v))
                if v == BLACK:
                    inside[(x, y)] = v
        return set(inside)

    bevel(up, "rescan_up", WHITE, DKGREY)
    bevel(focus, "rescan_focus", WHITE, DKGREY)
    bevel(pressed, "rescan_pressed", DKGREY, WHITE)
    normal = content(up, "rescan_up")
    expect(len(normal) > 100, "rescan_up: hardly any content")
    left = [p for p in normal if p[0] < 21]
    right = [p for p in normal if p[0] >= 21]
    expect(left and right, "rescan_up: symbol or word missing")
    # The library centres the picture on faces narrower than it.
    expect(all(11 <= x <= 51 and 4 <= y <= 34 for (x, y) in normal),
           "rescan_up: content outside the middle that small buttons show")
    moved = {(x + 1, y + 1) for (x, y) in normal}
    expect(content(pressed, "rescan_pressed") == moved,
           "rescan_pressed: content is not the normal one moved by (1,1)")
    extra = content(focus, "rescan_focus") - normal
    expect(normal <= content(focus, "rescan_focus"),
           "rescan_focus: content of the normal face lost")
    word_bottom = max(y for (x, y) in right)
    word_left = min(x for (x, y) in right)
    word_right = max(x for (x, y) in right)
    rows = {y for (x, y) in extra}
    expect(len(rows) == 1 and min(rows) > word_bottom,
           "rescan_focus: the focus line is not one row under the word")
    xs = sorted(x for (x, y) in extra)
    expect(len(xs) > 5 and all(b - a == 2 for a, b in zip(xs, xs[1:])),
           "rescan_focus: the focus line is not dotted")
    expect(xs and word_left <= xs[0] and xs[-1] <= word_right,
           "rescan_focus: the focus line is wider than the word")


def main(argv=None):
    ap = argparse.ArgumentParser(description="check the resource pictures")
    ap.add_argument("--dir", default=os.path.join(REPO_ROOT, "resources"))
    args = ap.parse_args(argv)
    p = lambda n: os.path.join(args.dir, n)

    w, h, panel = read_bmp(p("qv_panel.bmp"))
    if expect((w, h) == (306, 30), "qv_panel.bmp is %dx%d" % (w, h)):
        check_panel(panel)
    w, h, bars = read_bmp(p("bars.bmp"))
    if expect((w, h) == (20, 30), "bars.bmp is %dx%d" % (w, h)):
        check_bars(bars, panel)
    check_icon(p("icon.ico"), [(4, VGA)])
    check_icon(p("qvdisk.ico"), [(4, VGA), (1, [(0, 0, 0), (255, 255, 255)])])
    check_icon(p("fonticon.ico"), [(4, VGA)])
    check_icon(p("devinfo.ico"), [(4, VGA)])
    check_grab_cursor(p("grab_c.cur"))
    check_icon(p("wicon.ico"), [(4, VGA)])
    faces = []
    for n in ("rescan_up.bmp", "rescan_pressed.bmp", "rescan_focus.bmp"):
        w, h, px = read_bmp(p(n))
        if expect((w, h) == (63, 39), "%s is %dx%d" % (n, w, h)):
            faces.append(px)
    if len(faces) == 3:
        check_rescan(*faces)

    for f in faults[:50]:
        print("FAIL:", f)
    if len(faults) > 50:
        print("... and %d more" % (len(faults) - 50))
    if faults:
        return 1
    print("pictures OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
