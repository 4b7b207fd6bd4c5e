#!/usr/bin/env python3
"""Generate the bitmaps and icons that QV Panel links in as resources.

Writes, into <repo>/resources/:
    qv_panel.bmp   306x30, 16 colours - the panel face: six buttons and the
                   sunken gauge well.
    bars.bmp       20x30, 16 colours - the strip blitted at panel (140,0)
                   with the RAM / FSR / DISK captions.
    icon.ico       32x32, 16 colours - the program icon.
    qvdisk.ico     32x32, 16 colours + 2 colours - the diskette icon.
    fonticon.ico   32x32, 16 colours - the Font Manager's icon: a page with a
                   letter and lines of text.
    devinfo.ico    32x32, 16 colours - the Device info window's icon
                   (resource DEVINFOICON).
    grab_c.cur     32x32, monochrome - the screen capture's crosshair,
                   hot spot (15,15).
    rescan_up.bmp, rescan_pressed.bmp, rescan_focus.bmp
                   63x39, 16 colours - the info lists' Rescan button.
    wicon.ico      32x32, 16 colours - the info lists' icon.

Every picture is pixel art written out below, one character per pixel.
Standard library only; run it from anywhere:

    python3 tools/make_pictures.py            # write the files
    python3 tools/make_pictures.py --out DIR  # write somewhere else
"""

import argparse
import os
import struct
import sys
import textwrap

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(REPO_ROOT, "resources")

# ---------------------------------------------------------------------------
# Palette: the 16 standard VGA colours, in the order Windows uses them.
# ---------------------------------------------------------------------------

PALETTE16 = [
    (0, 0, 0),        # 0  black
    (128, 0, 0),      # 1  dark red
    (0, 128, 0),      # 2  dark green
    (128, 128, 0),    # 3  olive
    (0, 0, 128),      # 4  navy
    (128, 0, 128),    # 5  purple
    (0, 128, 128),    # 6  teal
    (192, 192, 192),  # 7  light grey
    (128, 128, 128),  # 8  dark grey
    (255, 0, 0),      # 9  red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]
PALETTE2 = [(0, 0, 0), (255, 255, 255)]

(BLACK, DKRED, DKGREEN, OLIVE, NAVY, PURPLE, TEAL, LTGREY,
 DKGREY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE) = range(16)

# One character per pixel.  '-' is transparent (icons only).
LEGEND = {
    "K": BLACK, "r": DKRED, "g": DKGREEN, "o": OLIVE,
    "n": NAVY, "p": PURPLE, "t": TEAL, ".": LTGREY,
    "D": DKGREY, "R": RED, "G": GREEN, "Y": YELLOW,
    "B": BLUE, "M": MAGENTA, "C": CYAN, "W": WHITE,
    "-": None,
}
# Monochrome icon images: index 0 black, 1 white.
LEGEND_MONO = {"K": 0, "W": 1, "-": None}


def art(text, legend=LEGEND):
    """Turn a block of pixel-art text into rows of palette indexes.

    Blank lines around the block are ignored; every row must be the same
    width.  Transparent pixels come back as None.
    """
    lines = textwrap.dedent(text).strip("\n").split("\n")
    width = len(lines[0])
    rows = []
    for n, line in enumerate(lines):
        if len(line) != width:
            raise ValueError("art row %d is %d wide, expected %d: %r"
                             % (n, len(line), width, line))
        try:
            rows.append([legend[ch] for ch in line])
        except KeyError as e:
            raise ValueError("art row %d: unknown colour %s" % (n, e))
    return rows


# ---------------------------------------------------------------------------
# A tiny canvas
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height, fill=LTGREY):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.px[y][x] = c

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.px[y][x] = c

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, c)

    def blit(self, rows, x0, y0):
        """Copy pixel-art rows in; transparent (None) pixels are skipped."""
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c is not None:
                    self.px[y0 + dy][x0 + dx] = c

    def crop(self, x0, y0, width, height):
        out = Canvas(width, height)
        for y in range(height):
            out.px[y] = self.px[y0 + y][x0:x0 + width]
        return out


# ---------------------------------------------------------------------------
# BMP / ICO writers
# ---------------------------------------------------------------------------

def _pack_rows(rows, bpp):
    """Pack rows of palette indexes bottom-up, each row padded to 4 bytes.
    The leftmost pixel goes in the most significant bits of a byte."""
    per_byte = 8 // bpp
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for i in range(0, len(row), per_byte):
            b = 0
            for j in range(per_byte):
                v = row[i + j] if i + j < len(row) else 0
                b |= (v & ((1 << bpp) - 1)) << (8 - bpp * (j + 1))
            line.append(b)
        line.extend(b"\0" * (-len(line) % 4))
        out += line
    return bytes(out)


def _palette_bytes(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)


def _info_header(width, height, bpp, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0,
                       image_size, 0, 0, colours_used, 0)


def bmp_bytes(canvas, palette=PALETTE16, bpp=4):
    bits = _pack_rows(canvas.px, bpp)
    info = _info_header(canvas.width, canvas.height, bpp, len(bits),
                        len(palette))
    pal = _palette_bytes(palette)
    offset = 14 + len(info) + len(pal)
    head = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return head + info + pal + bits


def ico_image(rows, palette, bpp):
    """One icon image: header (double height), palette, XOR bits, AND mask.
    Transparent (None) pixels get colour 0 and a set mask bit."""
    height, width = len(rows), len(rows[0])
    colours = [[0 if c is None else c for c in row] for row in rows]
    mask = [[1 if c is None else 0 for c in row] for row in rows]
    xor_bits = _pack_rows(colours, bpp)
    and_bits = _pack_rows(mask, 1)
    info = _info_header(width, height * 2, bpp, len(xor_bits) + len(and_bits),
                        0)
    return width, height, len(palette), bpp, (
        info + _palette_bytes(palette) + xor_bits + and_bits)


def ico_bytes(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + 16 * len(images)
    entries, blobs = b"", b""
    for width, height, ncolours, bpp, data in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256,
                               ncolours % 256, 0, 1, bpp, len(data), offset)
        blobs += data
        offset += len(data)
    return out + entries + blobs


# ---------------------------------------------------------------------------
# Panel face
# ---------------------------------------------------------------------------

PANEL_W, PANEL_H = 306, 30

BUTTON_COUNT = 6
BUTTON_TOP, BUTTON_SIZE, BUTTON_PITCH, BUTTON_LEFT0 = 4, 22, 23, 3
# Button pictures are 18x18 and sit at (left+2, 6).  When a button is
# drawn pressed its inner 19x19 block moves one pixel right and down, so
# nothing may be drawn outside this square.
PIC_DX, PIC_DY, PIC_SIZE = 2, 6, 18

WELL_X0, WELL_Y0, WELL_X1, WELL_Y1 = 143, 4, 302, 25   # outer edge of frame
BARS_X, BARS_W = 140, 20

# '.' is the button face.

PIC_LAUNCH = """
    ..................
    ..................
    .......BBBB.......
    .......BBBB.......
    ......BBBBBB......
    ......BBBBBB......
    .....BBB..BBB.....
    .....BBB..BBB.....
    ....BBB....BBB....
    ....BBBBBBBBBB....
    ...BBBBBBBBBBBB...
    ...BBB......BBB...
    ..BBB........BBB..
    ..BBB........BBB..
    .BBB..........BBB.
    .BBB..........BBB.
    ..................
    ..................
"""

PIC_PRINT = """
    ..................
    ....KKKKKKKKKK....
    ....KWWWWWWWWK....
    ....KWKKKKKKWK....
    ....KWWWWWWWWK....
    ....KWKKKKKWWK....
    ....KWWWWWWWWK....
    ..KKKKKKKKKKKKKK..
    .KWWWWWWWWWWWWWDK.
    .KW.........GG.DK.
    .KW............DK.
    .KDDDDDDDDDDDDDDK.
    .KDKKKKKKKKKKKKDK.
    .KDDDDDDDDDDDDDDK.
    .KKKKKKKKKKKKKKKK.
    ..................
    ..................
    ..................
"""

PIC_FONT = """
    ............RRR...
    ..........RRRRRR..
    .........RRR..RR..
    .........RRR......
    ........RRR.......
    ......RRRRRRRR....
    ......RRRRRRRR....
    .......RRR........
    .......RRR........
    ......RRR.........
    ......RRR.........
    ......RRR.........
    .....RRR..........
    .....RRR..........
    .....RRR..........
    ....RRR...........
    .RR.RRR...........
    ..RRRR............
"""

PIC_DISK = """
    ..................
    .KKKKWWWWWWWWKKK..
    .KKKKW..KK..DKKKK.
    .KKKKW..KK..DKKKK.
    .KKKKW..KK..DKKKK.
    .KKKKW......DKKKK.
    .KKKKDDDDDDDDKKKK.
    .KKKKKKKKKKKKKKKK.
    .KKWWWWWWWWWWWWKK.
    .KKWWWWWWWWWWWWKK.
    .KKWDDDDDDDDDDWKK.
    .KKWWWWWWWWWWWWKK.
    .KKWDDDDDDDDDDWKK.
    .KKWWWWWWWWWWWWKK.
    .KKWWWWWWWWWWWWKK.
    .KKWWWWWWWWWWWWKK.
    .KKKKKKKKKKKKKKKK.
    ..................
"""

PIC_CAPTURE = """
    ..................
    .DDKKDDKKDDK......
    .D.........K......
    .K.........D......
    .K.........D......
    .D.........K......
    .D.........K......
    .K.........D......
    .K.........D......
    .D.........K......
    .D.........K......
    .KDDKKDDKKDD.B....
    .............B....
    ..........BBB.BBB.
    .............B....
    .............B....
    ..................
    ..................
"""

PIC_EMBLEM = """
    ..................
    ........rr........
    .......rWRr.......
    ......rWRRRr......
    .....rWRRRRRr.....
    ....rWRRRRRRRr....
    ...rWRRRRRRRRRr...
    ..rWRRRRRRRRRRRr..
    .rWRRRRRRRRRRRRRr.
    .rRRRRRRRRRRRRRrr.
    ..rRRRRRRRRRRRrr..
    ...rRRRRRRRRRrr...
    ....rRRRRRRRrr....
    .....rRRRRRrr.....
    ......rRRRrr......
    .......rRrr.......
    ........rr........
    ..................
"""

BUTTON_PICTURES = [PIC_LAUNCH, PIC_PRINT, PIC_FONT, PIC_DISK, PIC_CAPTURE,
                   PIC_EMBLEM]


def button_left(i):
    """Left edge of button i (1-based)."""
    return BUTTON_LEFT0 + BUTTON_PITCH * (i - 1)


def draw_button(cv, left, picture):
    top = BUTTON_TOP
    right, bottom = left + BUTTON_SIZE - 1, top + BUTTON_SIZE - 1
    cv.fill_rect(left, top, right, bottom, LTGREY)
    cv.hline(left, right, top, WHITE)
    cv.vline(left, top, bottom, WHITE)
    cv.hline(left, right, bottom, BLACK)
    cv.vline(right, top, bottom, BLACK)
    cv.put(right, top, DKGREY)
    cv.put(left, bottom, DKGREY)
    rows = art(picture)
    assert len(rows) == PIC_SIZE and len(rows[0]) == PIC_SIZE
    cv.blit(rows, left + PIC_DX, PIC_DY)


def draw_well(cv):
    """Sunken well: two dark grey lines top/left, two white lines
    bottom/right, black inside.  At the bottom-left and top-right corners
    the two colours meet on the diagonal, the light edge winning ties."""
    x0, y0, x1, y1 = WELL_X0, WELL_Y0, WELL_X1, WELL_Y1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            dark = (x - x0 < 2) or (y - y0 < 2)
            light = (x1 - x < 2) or (y1 - y < 2)
            if dark and light:
                # Distance along the diagonal decides which edge owns it.
                if y - y0 < 2:           # top-right corner block
                    dark = (x - (x1 - 1)) + (y - y0) < 1
                else:                    # bottom-left corner block
                    dark = (x - x0) + (y - (y1 - 1)) < 1
                light = not dark
            if dark:
                cv.put(x, y, DKGREY)
            elif light:
                cv.put(x, y, WHITE)
            else:
                cv.put(x, y, BLACK)


def draw_panel():
    cv = Canvas(PANEL_W, PANEL_H, LTGREY)
    for i, pic in enumerate(BUTTON_PICTURES, start=1):
        draw_button(cv, button_left(i), pic)
    draw_well(cv)
    return cv


# ---------------------------------------------------------------------------
# Caption strip
# ---------------------------------------------------------------------------

# 5-pixel-high capitals; 'I' is one column so that DISK fits in 14.
FONT5 = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "I": ["#", "#", "#", "#", "#"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."],
}

CAPTION_COL = 6          # strip column of the first caption pixel
CAPTION_LAST_COL = 19
CAPTIONS = [("RAM", 7), ("FSR", 13), ("DISK", 19)]   # word, top row


def draw_caption(cv, word, x, y, colour):
    for ch in word:
        glyph = FONT5[ch]
        for dy, line in enumerate(glyph):
            for dx, p in enumerate(line):
                if p == "#":
                    cv.put(x + dx, y + dy, colour)
        x += len(glyph[0]) + 1
    return x - 2     # last column used


def draw_bars(panel):
    # Start from the panel itself so the strip always matches the frame it
    # is painted over.
    cv = panel.crop(BARS_X, 0, BARS_W, PANEL_H)
    for word, top in CAPTIONS:
        last = draw_caption(cv, word, CAPTION_COL, top, GREEN)
        assert last <= CAPTION_LAST_COL, word
    return cv


# ---------------------------------------------------------------------------
# Icons
# ---------------------------------------------------------------------------

ICON_APP = """
    --------------------------------
    --------------------------------
    --------------------------------
    --------------------------------
    WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK
    W.............................DK
    W.............................DK
    W..DDDDDDDDDDDDDDDDDDDDDDDDW..DK
    W..DKKKKKKKKKKKKKKKKKKKKKKKW..DK
    W..DKGGGGGGGGGGGGGGGGgggggKW..DK
    W..DKGGGGGGGGGGGGGGGGgggggKW..DK
    W..DKKKKKKKKKKKKKKKKKKKKKKKW..DK
    W..DKGGGGGGGGGggggggggggggKW..DK
    W..DKGGGGGGGGGggggggggggggKW..DK
    W..DKKKKKKKKKKKKKKKKKKKKKKKW..DK
    W..DKGGGGGGGGGGGGGGGGGGGggKW..DK
    W..DKGGGGGGGGGGGGGGGGGGGggKW..DK
    W..DKKKKKKKKKKKKKKKKKKKKKKKW..DK
    W..DKGGGGGggggggggggggggggKW..DK
    W..DKGGGGGggggggggggggggggKW..DK
    W..DKKKKKKKKKKKKKKKKKKKKKKKW..DK
    W..DWWWWWWWWWWWWWWWWWWWWWWWW..DK
    W.............................DK
    W.............................DK
    WDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDK
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    --------------------------------
    --------------------------------
    --------------------------------
    --------------------------------
    --------------------------------
    --------------------------------
"""

ICON_DISK16 = """
    --------------------------------
    --------------------------------
    --KKKKKKKKKKKKKKKKKKKKKKKKKK----
    --KKKKKKKWWWWWWWWWWWWWWKKKKKK---
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.........KKK.DKKKKKK--
    --KKKKKKKW.............DKKKKKK--
    --KKKKKKKDDDDDDDDDDDDDDDKKKKKK--
    --KKKKKKKKKKKKKKKKKKKKKKKKKKKK--
    --KKKKKKKKKKKKKKKKKKKKKKKKKKKK--
    --KKKKWWWWWWWWWWWWWWWWWWWWKKKK--
    --KKKKGGGGGGGGGGGGGGGGGGGGKKKK--
    --KKKKWWWWWWWWWWWWWWWWWWWWKKKK--
    --KKKKWWWWnnnnWWWWRRWWWWRRKKKK--
    --KKKKWWWnnnnnnWWWRRWWWWRRKKKK--
    --KKKKWWnnWWWWnnWWRRWWWWRRKKKK--
    --KKKKWWnnWWWWnnWWRRWWWWRRKKKK--
    --KKKKWWnnWWWWnnWWWRRWWRRWKKKK--
    --KKKKWWnnWnnWnnWWWRRWWRRWKKKK--
    --KKKKWWnnWWnnnWWWWWRRRRWWKKKK--
    --KKKKWWWnnnnnnWWWWWRRRRWWKKKK--
    --KKKKWWWWnnnnnnWWWWWRRWWWKKKK--
    --KKKKWWWWWWWWnnWWWWWWWWWWKKKK--
    --KKKKWWWWWWWWWWWWWWWWWWWWKKKK--
    --KKKKWWWWWWWWWWWWWWWWWWWWKKKK--
    --KDDKWWWWWWWWWWWWWWWWWWWWKDDK--
    --KKKKKKKKKKKKKKKKKKKKKKKKKKKK--
    --------------------------------
"""

ICON_FONT = """
    --------------------------------
    --------------------------------
    --KKKKKKKKKKKKKKKKKKKKKKKKKK----
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWWWWWWWWWWWnnWWWWWWWWWWKD---
    --KWWWWWWWWWWWnnnnWWWWWWWWWKD---
    --KWWWWWWWWWWWnnnnWWWWWWWWWKD---
    --KWWWWWWWWWWnnWnnnWWWWWWWWKD---
    --KWWWWWWWWWWnnWnnnWWWWWWWWKD---
    --KWWWWWWWWWnnWWWnnnWWWWWWWKD---
    --KWWWWWWWWWnnWWWnnnWWWWWWWKD---
    --KWWWWWWWWnnnnnnnnnnWWWWWWKD---
    --KWWWWWWWWnnWWWWWWnnnWWWWWKD---
    --KWWWWWWWnnWWWWWWWWnnnWWWWKD---
    --KWWWWWWnnnnWWWWWWnnnnnWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWRRRRRRRRRRRRRRRRRRRRWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWDDDDDDDDDDDDDDDDDDWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWDDDDDDDDDDDDDDDWWWWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWDDDDDDDDDDDDDDDDDDDWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KWWDDDDDDDDDDDWWWWWWWWWWWKD---
    --KWWWWWWWWWWWWWWWWWWWWWWWWKD---
    --KKKKKKKKKKKKKKKKKKKKKKKKKKD---
    ---DDDDDDDDDDDDDDDDDDDDDDDDDD---
    --------------------------------
"""

# The Device info window's icon: a screen and a printer side by side, the
# two kinds of device it reports on.
ICON_DEVINFO = """
    --------------------------------
    --------------------------------
    -KKKKKKKKKKKKKKKK---------------
    -K..............K---------------
    -K.KKKKKKKKKKKK.K---------------
    -K.KCCCCCCCCCCK.K---------------
    -K.KCWWCCCCCCCK.K---------------
    -K.KCWCCCCCCCCK.K---------------
    -K.KCCCCCCCCCCK.K---------------
    -K.KCCCCCCCCCCK.K---------------
    -K.KCCCCCCCCCCK.K---------------
    -K.KKKKKKKKKKKK.K---------------
    -K..........GG..K---------------
    -KKKKKKKKKKKKKKKK---------------
    -------K...K--------------------
    -----KKKKKKKKK--KKKKKKKKKKK-----
    -----K.......K--KWWWWWWWWWK-----
    -----KKKKKKKKK--KWKKKKKKKWK-----
    ----------------KWWWWWWWWWK-----
    ----------------KWKKKKKWWWK-----
    ----------------KWWWWWWWWWK-----
    -------------KKKKKKKKKKKKKKKKK--
    ------------KWWWWWWWWWWWWWWWDK--
    ------------KW..............DK--
    ------------KW..........GG..DK--
    ------------KW..............DK--
    ------------KDDDDDDDDDDDDDDDDK--
    ------------KDKKKKKKKKKKKKKKDK--
    ------------KDDDDDDDDDDDDDDDDK--
    ------------KKKKKKKKKKKKKKKKKK--
    --------------------------------
    --------------------------------
"""


def icon_disk_mono(colour_art):
    """Two-colour version of the diskette: black plastic, white shutter
    and label; lettering and the label's top rule go black."""
    rows = art(colour_art)
    out = []
    for row in rows:
        line = []
        for c in row:
            if c is None:
                line.append(None)
            elif c in (WHITE, LTGREY):
                line.append(1)
            else:
                line.append(0)
        out.append(line)
    return out


# ---------------------------------------------------------------------------
# Cursor
# ---------------------------------------------------------------------------

GRAB_HOTSPOT = (15, 15)
GRAB_LINES = (14, 16)   # black columns and rows; 15 between them stays clear


def grab_cursor_rows():
    """The crosshair: two black columns and two black rows across the whole
    cursor, transparent elsewhere, so the pixel under the hot spot shows
    through the gap."""
    return [[0 if (x in GRAB_LINES or y in GRAB_LINES) else None
             for x in range(32)] for y in range(32)]


def cur_bytes(rows, hotspot):
    """A one-image .cur file: an icon directory of type 2 whose entry holds
    the hot spot where an icon has its planes and bit count."""
    width, height, _, _, data = ico_image(rows, PALETTE2, 1)
    out = struct.pack("<HHH", 0, 2, 1)
    out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0,
                       hotspot[0], hotspot[1], len(data), 6 + 16)
    return out + data


# ---------------------------------------------------------------------------
# Rescan button and the info lists' icon
# ---------------------------------------------------------------------------

RESCAN_W, RESCAN_H = 63, 39
# The control library centres the picture on a button face that can be
# narrower than it (36 x 24 dialog units in small fonts): everything that
# must be seen stays 11 pixels in from the sides and 4 from top and bottom.
RESCAN_BEVEL = 2
RESCAN_TEXT_X, RESCAN_TEXT_Y = 22, 16      # top left of the word
RESCAN_DOTS_Y = RESCAN_TEXT_Y + 8           # the focus line under the word
RESCAN_LINES_X, RESCAN_LINES_W = 11, 8      # the stack of lines
RESCAN_LINES_Y = [13, 16, 19, 22, 25]

# 7-pixel-high letters of the word Rescan, narrow enough for small faces.
FONT7 = {
    "R": ["###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#"],
    "e": ["....", "....", ".##.", "#..#", "####", "#...", ".###"],
    "s": ["....", "....", ".###", "#...", ".##.", "...#", "###."],
    "c": ["....", "....", ".###", "#...", "#...", "#...", ".###"],
    "a": ["....", "....", ".##.", "...#", ".###", "#..#", ".###"],
    "n": ["....", "....", "###.", "#..#", "#..#", "#..#", "#..#"],
}


def draw_glyphs(cv, word, font, x, y, colour):
    """Letters one column apart; answers the last column used."""
    for ch in word:
        glyph = font[ch]
        for dy, line in enumerate(glyph):
            for dx, p in enumerate(line):
                if p == "#":
                    cv.put(x + dx, y + dy, colour)
        x += len(glyph[0]) + 1
    return x - 2


def draw_rescan(pressed=False, focused=False):
    cv = Canvas(RESCAN_W, RESCAN_H, LTGREY)
    light, dark = (DKGREY, WHITE) if pressed else (WHITE, DKGREY)
    right, bottom = RESCAN_W - 1, RESCAN_H - 1
    for n in range(RESCAN_BEVEL):
        cv.hline(n, right - n, bottom - n, dark)
        cv.vline(right - n, n, bottom - n, dark)
        cv.hline(n, right - n - 1, n, light)
        cv.vline(n, n, bottom - n - 1, light)
    shift = 1 if pressed else 0
    for y in RESCAN_LINES_Y:
        cv.hline(RESCAN_LINES_X + shift, RESCAN_LINES_X + RESCAN_LINES_W - 1
                 + shift, y + shift, BLACK)
    last = draw_glyphs(cv, "Rescan", FONT7, RESCAN_TEXT_X + shift,
                       RESCAN_TEXT_Y + shift, BLACK)
    if focused:
        for x in range(RESCAN_TEXT_X, last + 1, 2):
            cv.put(x, RESCAN_DOTS_Y, BLACK)
    return cv


FONT5_SMALL = {
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "e": [".#.", "#.#", "###", "#..", ".##"],
    "m": [".....", "####.", "#.#.#", "#.#.#", "#.#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "n": ["...", "##.", "#.#", "#.#", "#.#"],
    "f": [".##", "#..", "###", "#..", "#.."],
    "o": ["...", ".#.", "#.#", "#.#", ".#."],
}


def draw_wicon():
    """A small window: black frame, navy title bar with a grey box, white
    body with the words Mem and Info. Transparent around it."""
    rows = [[None] * 32 for _ in range(32)]
    cv = Canvas(32, 32)
    cv.px = rows
    left, top, right, bottom = 1, 2, 30, 29
    cv.fill_rect(left, top, right, bottom, BLACK)
    cv.fill_rect(left + 1, top + 1, right - 1, top + 4, NAVY)
    cv.fill_rect(right - 5, top + 2, right - 2, top + 3, LTGREY)
    cv.fill_rect(left + 1, top + 6, right - 1, bottom - 1, WHITE)
    draw_glyphs(cv, "Mem", FONT5_SMALL, 9, 12, RED)
    draw_glyphs(cv, "Info", FONT5_SMALL, 9, 20, NAVY)
    return cv.px


# ---------------------------------------------------------------------------

def build_all():
    panel = draw_panel()
    bars = draw_bars(panel)
    app_icon = ico_bytes([ico_image(art(ICON_APP), PALETTE16, 4)])
    font_icon = ico_bytes([ico_image(art(ICON_FONT), PALETTE16, 4)])
    devinfo_icon = ico_bytes([ico_image(art(ICON_DEVINFO), PALETTE16, 4)])
    disk_icon = ico_bytes([
        ico_image(art(ICON_DISK16), PALETTE16, 4),
        ico_image(icon_disk_mono(ICON_DISK16), PALETTE2, 1),
    ])
    return {
        "qv_panel.bmp": bmp_bytes(panel),
        "bars.bmp": bmp_bytes(bars),
        "icon.ico": app_icon,
        "qvdisk.ico": disk_icon,
        "fonticon.ico": font_icon,
        "devinfo.ico": devinfo_icon,
        "grab_c.cur": cur_bytes(grab_cursor_rows(), GRAB_HOTSPOT),
        "rescan_up.bmp": bmp_bytes(draw_rescan()),
        "rescan_pressed.bmp": bmp_bytes(draw_rescan(pressed=True)),
        "rescan_focus.bmp": bmp_bytes(draw_rescan(focused=True)),
        "wicon.ico": ico_bytes([ico_image(draw_wicon(), PALETTE16, 4)]),
    }


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=DEFAULT_OUT,
                    help="output directory (default: resources/ in the repo)")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, data in build_all().items():
        path = os.path.join(args.out, name)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (path, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
