"""The pictures of both programs, drawn here by ImageMagick: the window's header band and its
decoration pieces, the mode tabs and the current-tab marker, the pages' icons, speaker icons,
scroll tracks and thumbs, settings icons, the video bar's buttons, the check and switch pictures,
the lesson tree's icons and the sentence bar's icon. Every one is our own drawing.

NAMES (read from picture-names.txt) is every picture name the programs load from Bitmap/; the
real-window check of the tests fails on a control whose picture is not among them or not in the
folder, and check-demo fails on a name missing from the folder.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

with open(os.path.join(HERE, "picture-names.txt"), encoding="utf-8") as _f:
    NAMES = [line.strip() for line in _f if line.strip() and not line.startswith("#")]

BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SONG_FONT = "/usr/share/fonts/truetype/arphic/uming.ttc"

# The window's colours (RGB): the form's pale blue, the title strip's blue and the icons' tones.
FORM = "#E1EBF5"
PAGE_TOP = "#F7FAFD"
STRIP = "#2E66B5"
STRIP_LIGHT = "#4A86D4"
INK = "#2D5C9E"
ACCENT = "#3F8FD2"
WARM = "#E8A23A"
GREEN = "#1A7F37"
GREY = "#9AA6B2"

BAND_HEIGHT = 95        # the header band: 1425 twips
TITLE_HEIGHT = 22       # its title strip, under the window's own buttons: 330 twips
BAND_WIDTH = 1600


def canvas(w, h, fill="none"):
    return ["-size", "%dx%d" % (w, h), "xc:" + fill]


def draw(fill, stroke, width, *shapes):
    args = ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width)]
    for shape in shapes:
        args += ["-draw", shape]
    return args


def text(font, size, colour, x, y, words):
    return ["-font", font, "-pointsize", str(size), "-fill", colour, "-stroke", "none", "-annotate",
            "+%d+%d" % (x, y), words]


def band():
    """The header band: the blue title strip over a pale gradient that ends in the form's colour."""
    return ["-size", "%dx%d" % (BAND_WIDTH, TITLE_HEIGHT), "gradient:%s-%s" % (STRIP_LIGHT, STRIP),
            "-size", "%dx%d" % (BAND_WIDTH, BAND_HEIGHT - TITLE_HEIGHT), "gradient:%s-%s" % (PAGE_TOP, FORM),
            "-append", "-fill", "#FFFFFF", "-stroke", "none", "-draw",
            "line 0,%d %d,%d" % (TITLE_HEIGHT, BAND_WIDTH, TITLE_HEIGHT)]


def band_piece(x, w):
    return band() + ["-crop", "%dx%d+%d+0" % (w, BAND_HEIGHT, x), "+repage"]


# --- tab icons: each drawn in a 34 x 34 box whose top left is (ox, oy) ------------------------

def _page_icon(ox, oy):
    lines = ["line %d,%d %d,%d" % (ox + 9, oy + y, ox + 25, oy + y) for y in (9, 14, 19, 24)]
    return (draw("white", INK, 2, "roundrectangle %d,%d %d,%d 2,2" % (ox + 4, oy + 2, ox + 30, oy + 32))
            + draw("none", ACCENT, 2, *lines))


def _book_icon(ox, oy):
    return (draw("white", INK, 2, "polygon %d,%d %d,%d %d,%d %d,%d" % (ox + 17, oy + 8, ox + 2, oy + 4, ox + 2, oy + 28,
                                                                         ox + 17, oy + 31),
                 "polygon %d,%d %d,%d %d,%d %d,%d" % (ox + 17, oy + 8, ox + 32, oy + 4, ox + 32, oy + 28,
                                                      ox + 17, oy + 31))
            + draw("none", ACCENT, 1.5, "line %d,%d %d,%d" % (ox + 6, oy + 12, ox + 13, oy + 14),
                   "line %d,%d %d,%d" % (ox + 6, oy + 18, ox + 13, oy + 20),
                   "line %d,%d %d,%d" % (ox + 21, oy + 14, ox + 28, oy + 12),
                   "line %d,%d %d,%d" % (ox + 21, oy + 20, ox + 28, oy + 18)))


def _bubbles_icon(ox, oy):
    return (draw("white", INK, 2, "roundrectangle %d,%d %d,%d 4,4" % (ox + 1, oy + 2, ox + 21, oy + 18),
                 "polygon %d,%d %d,%d %d,%d" % (ox + 5, oy + 18, ox + 5, oy + 24, ox + 11, oy + 18))
            + text(BOLD_FONT, 11, INK, ox + 6, oy + 15, "A")
            + draw(ACCENT, ACCENT, 2, "roundrectangle %d,%d %d,%d 4,4" % (ox + 13, oy + 12, ox + 33, oy + 28),
                   "polygon %d,%d %d,%d %d,%d" % (ox + 29, oy + 28, ox + 29, oy + 33, ox + 23, oy + 28))
            + text(SONG_FONT, 12, "white", ox + 17, oy + 25, "文"))


def _headphones_icon(ox, oy):
    return (draw("none", INK, 3, "arc %d,%d %d,%d 180,360" % (ox + 4, oy + 3, ox + 30, oy + 31))
            + draw(ACCENT, INK, 1.5, "roundrectangle %d,%d %d,%d 2,2" % (ox + 2, oy + 16, ox + 9, oy + 29),
                   "roundrectangle %d,%d %d,%d 2,2" % (ox + 25, oy + 16, ox + 32, oy + 29)))


def _film_icon(ox, oy, ink=INK, fill=ACCENT):
    holes = []
    for i in range(5):
        x = ox + 4 + i * 6
        holes += ["rectangle %d,%d %d,%d" % (x, oy + 7, x + 3, oy + 9), "rectangle %d,%d %d,%d" % (x, oy + 25, x + 3, oy + 27)]
    return (draw(ink, ink, 1, "roundrectangle %d,%d %d,%d 3,3" % (ox + 1, oy + 4, ox + 33, oy + 30))
            + draw("white", "none", 0, *holes)
            + draw(fill, "none", 0, "polygon %d,%d %d,%d %d,%d" % (ox + 13, oy + 12, ox + 13, oy + 22, ox + 22, oy + 17)))


def _microphone_icon(ox, oy):
    return (draw(ACCENT, INK, 2, "roundrectangle %d,%d %d,%d 6,6" % (ox + 11, oy + 1, ox + 23, oy + 21))
            + draw("none", INK, 2, "arc %d,%d %d,%d 0,180" % (ox + 7, oy + 9, ox + 27, oy + 26),
                   "line %d,%d %d,%d" % (ox + 17, oy + 26, ox + 17, oy + 31),
                   "line %d,%d %d,%d" % (ox + 11, oy + 32, ox + 23, oy + 32)))


def _pencil_icon(ox, oy):
    return (draw("white", INK, 2, "roundrectangle %d,%d %d,%d 2,2" % (ox + 2, oy + 4, ox + 26, oy + 32))
            + draw("none", GREY, 1.5, "line %d,%d %d,%d" % (ox + 6, oy + 12, ox + 20, oy + 12),
                   "line %d,%d %d,%d" % (ox + 6, oy + 18, ox + 16, oy + 18),
                   "line %d,%d %d,%d" % (ox + 6, oy + 24, ox + 13, oy + 24))
            + draw(WARM, INK, 1.5, "polygon %d,%d %d,%d %d,%d %d,%d" % (ox + 29, oy + 4, ox + 33, oy + 8, ox + 18, oy + 27,
                                                                          ox + 14, oy + 23))
            + draw(INK, INK, 1, "polygon %d,%d %d,%d %d,%d" % (ox + 14, oy + 23, ox + 18, oy + 27, ox + 12, oy + 29)))


def _bulb_icon(ox, oy):
    return (draw("#FFF3C4", INK, 2, "circle %d,%d %d,%d" % (ox + 17, oy + 13, ox + 17, oy + 3),
                 "rectangle %d,%d %d,%d" % (ox + 12, oy + 21, ox + 22, oy + 27))
            + draw("none", INK, 2, "line %d,%d %d,%d" % (ox + 13, oy + 31, ox + 21, oy + 31))
            + draw("none", WARM, 2, "line %d,%d %d,%d" % (ox + 17, oy + 9, ox + 17, oy + 19)))


def _blank_icon(ox, oy):
    return (draw("white", INK, 2, "roundrectangle %d,%d %d,%d 3,3" % (ox + 1, oy + 6, ox + 33, oy + 28))
            + text(BOLD_FONT, 10, INK, ox + 4, oy + 21, "ab")
            + draw("none", ACCENT, 2, "line %d,%d %d,%d" % (ox + 19, oy + 22, ox + 30, oy + 22)))


def _keyboard_icon(ox, oy):
    keys = []
    for row, y in enumerate((11, 17)):
        for i in range(5 - row):
            x = ox + 5 + row * 3 + i * 5
            keys.append("rectangle %d,%d %d,%d" % (x, oy + y, x + 3, oy + y + 3))
    return (draw("white", INK, 2, "roundrectangle %d,%d %d,%d 3,3" % (ox + 1, oy + 6, ox + 33, oy + 29))
            + draw(ACCENT, "none", 0, *keys, "rectangle %d,%d %d,%d" % (ox + 9, oy + 23, ox + 25, oy + 25)))


TAB_ICONS = {1: _page_icon, 2: _book_icon, 3: _bubbles_icon, 4: _headphones_icon, 5: _film_icon,
             6: _microphone_icon, 7: _keyboard_icon, 8: _bulb_icon, 9: _blank_icon}


def tab(index, width):
    """A tab: its icon over the caption place; the ground stays clear, so the marker shows behind."""
    return canvas(width, 73) + TAB_ICONS[index]((width - 34) // 2, 6)


def tab_marker():
    """Behind the current tab: a white tab, open at the bottom where it meets the page."""
    return (canvas(74, 70)
            + draw("white", "#8FB3DF", 1.5, "roundrectangle 1,1 72,84 7,7")
            + draw(ACCENT, "none", 0, "roundrectangle 6,3 67,5 1,1"))


def video_tab_cover():
    """Over the video tab of a book without video: the band as it is there, the tab greyed out."""
    x = 532
    tab_left, tab_top = 536, TITLE_HEIGHT  # the video tab, whose icon stands 16, 6 into it
    return (band_piece(x, 81) + _film_icon(tab_left - x + 16, tab_top + 6, ink=GREY, fill="#D5DBE1")
            + text(SONG_FONT, 12, GREY, 545 - x, 86, "视频播放"))


def header():
    return band_piece(0, 800) + text(BOLD_FONT, 10, "white", 8, 16, "Sorvane")


# --- page pictures ---------------------------------------------------------------------------------

def results_panel():
    """The results panel's ground: a blue title strip for its white title, the pale panel below."""
    return (canvas(743, 500, "#F0F7FF") + draw(STRIP, "none", 0, "rectangle 0,0 742,26")
            + draw("none", "#7B9CC6", 1, "rectangle 0,0 742,499"))


def panel_close():
    """The results panel's close button on its title strip: a white cross."""
    return (canvas(43, 21, STRIP) + draw("none", "white", 2, "line 17,6 26,15", "line 26,6 17,15"))


def title_button(kind, w, hover, h=TITLE_HEIGHT, flat=False):
    """The window's own buttons on the header's title strip (the bar's: on its flat strip): a white
    mark, on a lighter ground under the pointer, on red for closing."""
    ground = (canvas(w, h, STRIP) if flat else ["-size", "%dx%d" % (w, h), "gradient:%s-%s" % (STRIP_LIGHT, STRIP)])
    if hover:
        ground += ["-fill", "#FFFFFF40" if kind != "exit" else "#D9443A", "-stroke", "none",
                   "-draw", "rectangle 0,0 %d,%d" % (w - 1, h - 1)]
    cx, cy = w // 2, h // 2
    marks = {
        "min": ["line %d,%d %d,%d" % (cx - 5, cy + 4, cx + 5, cy + 4)],
        "max": ["rectangle %d,%d %d,%d" % (cx - 5, cy - 5, cx + 5, cy + 5)],
        "restore": ["rectangle %d,%d %d,%d" % (cx - 5, cy - 2, cx + 3, cy + 6),
                    "polyline %d,%d %d,%d %d,%d %d,%d" % (cx - 2, cy - 2, cx - 2, cy - 5, cx + 6, cy - 5, cx + 6, cy + 3)],
        "exit": ["line %d,%d %d,%d" % (cx - 5, cy - 5, cx + 5, cy + 5), "line %d,%d %d,%d" % (cx + 5, cy - 5, cx - 5, cy + 5)],
    }
    return ground + draw("none", "white", 1.5, *marks[kind])


def settings_icon():
    """26 x 15: a gear and the arrow of the menu it opens."""
    teeth = ["line 8,1 8,14", "line 1,7.5 15,7.5", "line 3,2.5 13,12.5", "line 3,12.5 13,2.5"]
    return (canvas(26, 15) + draw("none", INK, 2.5, *teeth)
            + draw(INK, INK, 1, "circle 8,7.5 8,2.5") + draw("white", "none", 0, "circle 8,7.5 8,5.5")
            + draw(INK, "none", 0, "polygon 18,5 25,5 21.5,10"))


def help_icon():
    return (canvas(16, 16) + draw(ACCENT, INK, 1, "circle 7.5,7.5 7.5,0.5")
            + draw("white", "none", 0, "circle 7.5,4 7.5,3", "rectangle 6.5,6.5 8.5,12"))


def speaker(w, h):
    """The speaker icon at the left of its box: a cone and two waves."""
    return (canvas(w, h) + draw(ACCENT, INK, 1, "polygon 1,6 5,6 10,1 10,17 5,12 1,12")
            + draw("none", INK, 1.5, "arc 6,5 14,13 -60,60", "arc 5,2 18,16 -60,60"))


def scroll_track():
    return (["-size", "18x1400", "gradient:#E9EEF4-#F7F9FB", "-rotate", "90"]
            + draw("none", "#C4CFDB", 1, "line 0,0 0,1399", "line 17,0 17,1399"))


def scroll_thumb():
    grips = ["line 5,%d 11,%d" % (y, y) for y in (15, 18, 21)]
    return (canvas(16, 37) + draw("#BCD0EA", "#7B9CC6", 1, "roundrectangle 1,0 14,36 5,5")
            + draw("none", "#7B9CC6", 1, *grips))


def arrow_button(up):
    tip, base = (5, 11) if up else (11, 5)
    return (canvas(16, 17, "#EEF2F7") + draw("none", "#B7C4D3", 1, "rectangle 0,0 15,16")
            + draw(INK, "none", 0, "polygon 4,%d 12,%d 8,%d" % (base, base, tip)))


def progress_frame():
    return canvas(76, 13) + draw("white", "#7B9CC6", 1, "rectangle 0,0 75,12")


def results_icon():
    return (canvas(19, 18) + draw("white", INK, 1, "rectangle 1,1 17,16")
            + draw(GREEN, "none", 0, "rectangle 4,10 6,14", "rectangle 8,6 10,14", "rectangle 12,3 14,14"))


def done_tick():
    """The tick before "本句已听写完成", on the note's white ground."""
    return canvas(24, 27, "white") + draw("none", GREEN, 2.5, "polyline 6,14 10,18 18,8")


def note_mark():
    return canvas(10, 10) + draw(WARM, INK, 1, "polygon 1,8 2,6 7,1 9,3 4,8")


def media_button(kind, w, h):
    """The video bar's buttons: a round face with the mark of its command."""
    cx, cy = w / 2.0, h / 2.0
    r = min(w, h) / 2.0 - 2
    face = draw("#F4F7FB", "#6E8FBF", 1.5, "circle %g,%g %g,%g" % (cx, cy, cx, cy - r))
    marks = {
        "play": draw(INK, "none", 0, "polygon %g,%g %g,%g %g,%g" % (cx - 5, cy - 9, cx - 5, cy + 9, cx + 10, cy)),
        "pause": draw(INK, "none", 0, "rectangle %g,%g %g,%g" % (cx - 7, cy - 8, cx - 2, cy + 8),
                      "rectangle %g,%g %g,%g" % (cx + 2, cy - 8, cx + 7, cy + 8)),
        "first": draw(INK, "none", 0, "rectangle %g,%g %g,%g" % (cx - 8, cy - 6, cx - 6, cy + 6),
                      "polygon %g,%g %g,%g %g,%g" % (cx + 7, cy - 6, cx + 7, cy + 6, cx - 5, cy)),
        "back": draw(INK, "none", 0, "polygon %g,%g %g,%g %g,%g" % (cx, cy - 6, cx, cy + 6, cx - 8, cy),
                     "polygon %g,%g %g,%g %g,%g" % (cx + 8, cy - 6, cx + 8, cy + 6, cx, cy)),
        "next": draw(INK, "none", 0, "polygon %g,%g %g,%g %g,%g" % (cx, cy - 6, cx, cy + 6, cx + 8, cy),
                     "polygon %g,%g %g,%g %g,%g" % (cx - 8, cy - 6, cx - 8, cy + 6, cx, cy)),
        "replay": draw("none", INK, 2, "arc %g,%g %g,%g 30,330" % (cx - 7, cy - 7, cx + 7, cy + 7))
        + draw(INK, "none", 0, "polygon %g,%g %g,%g %g,%g" % (cx + 3, cy - 9, cx + 9, cy - 4, cx + 2, cy - 2)),
    }
    return canvas(w, h) + face + marks[kind]


def _box(fill, border):
    return canvas(16, 16, "white") + draw(fill, border, 1, "rectangle 1,1 14,14")


_TICK = draw("none", GREEN, 2, "polyline 4,8 7,11 12,4")


def tree_icon(book):
    if book:
        return (canvas(16, 16) + draw(ACCENT, INK, 1, "roundrectangle 2,1 13,14 1,1")
                + draw("white", "none", 0, "rectangle 4,3 11,5"))
    return (canvas(16, 16) + draw("white", INK, 1, "polygon 3,1 10,1 13,4 13,14 3,14")
            + draw("none", ACCENT, 1, "line 5,7 11,7", "line 5,10 11,10"))


def bar_icon():
    """The sentence bar's small picture, on its blue title strip: a white speech bubble."""
    return (canvas(16, 16) + draw("white", "white", 1, "roundrectangle 1,2 14,11 3,3",
                                  "polygon 4,11 4,15 8,11")
            + draw("none", STRIP, 1.5, "line 4,5 11,5", "line 4,8 9,8"))


DRAWINGS = {
    "header.png": header,
    "face.png": lambda: band_piece(744, 56),
    "band.png": lambda: ["-size", "160x29", "gradient:%s-#C9D8EA" % FORM] + draw("none", "#B7C9DE", 1, "line 0,0 159,0"),
    "strip.png": lambda: canvas(22, 69, FORM) + draw("none", "#C9D8EA", 1, "line 20,0 20,68"),
    "tabmark.png": tab_marker,
    "novideo.png": video_tab_cover,
    "set.png": settings_icon,
    "help.png": help_icon,
    "horn.png": lambda: speaker(63, 18),
    "vscroll.png": scroll_track,
    "thumb.png": scroll_thumb,
    "up.png": lambda: arrow_button(True),
    "down.png": lambda: arrow_button(False),
    "progress.png": progress_frame,
    "panel.png": results_panel,
    "min.png": lambda: title_button("min", 33, False),
    "min_hover.png": lambda: title_button("min", 33, True),
    "max.png": lambda: title_button("max", 33, False),
    "max_hover.png": lambda: title_button("max", 33, True),
    "restore.png": lambda: title_button("restore", 33, False),
    "restore_hover.png": lambda: title_button("restore", 33, True),
    "exit.png": lambda: title_button("exit", 47, False),
    "exit_hover.png": lambda: title_button("exit", 47, True),
    "bar_min.png": lambda: title_button("min", 31, False, 21, True),
    "bar_min_hover.png": lambda: title_button("min", 31, True, 21, True),
    "bar_close.png": lambda: title_button("exit", 43, False, 21, True),
    "bar_close_hover.png": lambda: title_button("exit", 43, True, 21, True),
    "close.png": panel_close,
    "results.png": results_icon,
    "done.png": done_tick,
    "note.png": note_mark,
    "play.png": lambda: media_button("play", 44, 49),
    "pause.png": lambda: media_button("pause", 44, 49),
    "first.png": lambda: media_button("first", 42, 32),
    "back.png": lambda: media_button("back", 50, 32),
    "next.png": lambda: media_button("next", 50, 32),
    "replay.png": lambda: media_button("replay", 37, 32),
    "lesson.png": lambda: tree_icon(False),
    "book.png": lambda: tree_icon(True),
    "bar.png": bar_icon,
    # the switch pictures that the content names: an empty box is off, a ticked box is on
    "check_0.jpg": lambda: _box("white", "#7a7a7a"),
    "check_1.jpg": lambda: _box("white", "#7a7a7a") + _TICK,
    # the video page's strip switches: a blue box, ticked when the strip is shown
    "EnglishCheck_0.jpg": lambda: _box("#dde7f5", "#3f6fb5"),
    "EnglishCheck_1.jpg": lambda: _box("#dde7f5", "#3f6fb5") + _TICK,
    "ChineseCheck_0.jpg": lambda: _box("#f5e2dd", "#b5503f"),
    "ChineseCheck_1.jpg": lambda: _box("#f5e2dd", "#b5503f") + _TICK,
    # the sentence bar's check boxes and on/off switches
    "0.jpg": lambda: _box("white", "#7a7a7a"),
    "1.jpg": lambda: _box("white", "#7a7a7a") + _TICK,
    "f.jpg": lambda: canvas(16, 16, "white") + draw("#c8c8c8", "#8a8a8a", 1, "roundrectangle 0,4 15,11 3,3")
    + draw("white", "none", 0, "circle 4,7.5 4,11"),
    "t.jpg": lambda: canvas(16, 16, "white") + draw("#3f8fd2", "#2a6aa0", 1, "roundrectangle 0,4 15,11 3,3")
    + draw("white", "none", 0, "circle 11,7.5 11,11"),
}
for _i in range(1, 10):
    DRAWINGS["tab%d.png" % _i] = (lambda i: lambda: tab(i, 68 if i == 1 else 67))(_i)

if sorted(DRAWINGS) != sorted(NAMES):
    raise ValueError("demo/pictures.py draws %s; picture-names.txt lists %s"
                     % (sorted(set(DRAWINGS) - set(NAMES)), sorted(set(NAMES) - set(DRAWINGS))))


def convert_args(name):
    """ImageMagick's arguments that draw picture `name`, up to the output."""
    out_format = "jpg:" if name.endswith(".jpg") else "png32:"
    quality = ["-quality", "95"] if name.endswith(".jpg") else []
    return DRAWINGS[name]() + quality, out_format
