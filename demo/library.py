"""The library's fixed tables and the text forms of its files, shared by the demo layout and its checker.

Plain standard library only. Text files are code page 936; the RTF writer escapes every byte of a
non-ASCII character and writes characters outside code page 936 as \\uN.
"""

# Title, book node and lesson count of the 23 built-in books, in tree order.
BOOK_TABLE = [
    ("走遍美国", 1, 78),
    ("英语900句", 80, 60),
    ("新英语900句基础篇", 141, 60),
    ("新英语900句生活篇", 202, 60),
    ("英语口语8000句", 263, 184),
    ("出国实用英语会话", 448, 45),
    ("英语口语900句", 494, 100),
    ("新东方英语900句", 595, 60),
    ("轻松美语会话", 656, 30),
    ("常用英语会话", 687, 105),
    ("办公室实用英语口语", 793, 100),
    ("Tormel疯狂英语365句", 894, 15),
    ("真实生活口语", 910, 30),
    ("雅思口语900句", 941, 75),
    ("英语会话300句", 1017, 30),
    ("新英语900句", 1048, 60),
    ("英语会话入门教程", 1109, 20),
    ("英语会话800句", 1130, 81),
    ("商务英语口语900句", 1212, 30),
    ("新概念英语第一册", 1243, 72),
    ("新概念英语第二册", 1316, 96),
    ("新概念英语第三册", 1413, 60),
    ("新概念英语第四册", 1474, 48),
]
TREE_END_NODE = 1523

LESSON_COUNTS = {title: count for title, _, count in BOOK_TABLE}

VIDEO_BOOKS = {"走遍美国"}

# Lesson runs of each shared recording file, as (file number, first lesson, last lesson).
SHARED_AUDIO = {
    "英语口语8000句": [
        (1, 1, 7), (2, 8, 15), (3, 16, 18), (4, 19, 23), (5, 24, 30), (6, 31, 37), (7, 38, 39),
        (8, 40, 52), (9, 53, 63), (10, 64, 68), (11, 69, 74), (12, 75, 83), (13, 84, 91),
        (14, 92, 93), (15, 94, 94), (16, 95, 96), (17, 97, 104), (18, 105, 109), (19, 110, 110),
        (20, 111, 114), (21, 115, 115), (22, 116, 116), (23, 117, 117), (24, 118, 118),
        (25, 119, 119), (26, 120, 120), (27, 121, 121), (28, 122, 130), (29, 131, 135),
        (30, 136, 139), (31, 140, 140), (32, 141, 145), (33, 146, 146), (34, 147, 149),
        (35, 150, 157), (36, 158, 175), (37, 176, 181), (38, 182, 182), (39, 183, 184),
    ],
    "雅思口语900句": [
        (1, 1, 10), (2, 11, 20), (3, 21, 30), (4, 31, 40), (5, 41, 50), (6, 51, 65), (7, 66, 75),
    ],
    "常用英语会话": [
        (1, 1, 18), (2, 19, 38), (3, 39, 54), (4, 55, 68), (5, 69, 87), (6, 88, 105),
    ],
}


# The trainer's settings file as an installed copy brings it: 33 values, each closed by "/". It
# opens 新概念英语第一册 lesson 1 (tree node 1244) in sentence study; every repeating mode reads a
# sentence once with a pause of one second; and the fill-in page's hints show the meaning and the
# phonetics and read the word, but "提示单词" (field 31) is off, so the exercise does not print its
# own answer.
SETTINGS = [
    "1244", "1", "2", "0", "255", "0", "1", "1", "100",          # place, mode, layout, cover, pass mark
    "1", "1000", "1", "1000", "1", "1000", "1", "1000", "1", "1000",  # read counts and pauses
    "1", "1", "1", "0", "1", "0", "1", "1",                       # show switches, play mode, strips
    "16761024", "True", "True", "False", "True", "2",             # key-word colour, fill-in hints, variant
]
SETTINGS_FIELD_COUNT = 33


def settings_text():
    if len(SETTINGS) != SETTINGS_FIELD_COUNT:
        raise ValueError("the settings file has 33 values")
    return "".join(value + "/" for value in SETTINGS)


def lesson_title(number):
    return "Lesson %d" % number


def recording_path(book, number):
    """The recording of a lesson, relative to the app folder, as a list of path components."""
    runs = SHARED_AUDIO.get(book)
    if runs is not None:
        for k, first, last in runs:
            if first <= number <= last:
                return ["Sound", book, "%d.mp3" % k]
        raise ValueError("no shared recording holds lesson %d of %s" % (number, book))
    if book in VIDEO_BOOKS:
        return ["Sound", book, "%d.wmv" % number]
    return ["Sound", book, "%d.mp3" % number]


def book_list_text(titles):
    return "^" + "".join(t + "^" for t in titles)


def results_text(titles):
    return "^" + "".join("☆" + t + "^" for t in titles)


def is_word(display):
    return display != "" and "a" <= display[0].lower() <= "z"


# --- storage forms -------------------------------------------------------------------------------

RTF_HEADER = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\\uc1\\pard\\f0 "


def gbk_bytes(text):
    """Plain code page 936 form; raises on a character the code page cannot carry."""
    return text.encode("gbk")


def rtf_bytes(text):
    """An RTF document whose plain text reads back as `text` exactly.

    CR LF becomes a paragraph mark; the closing paragraph mark ends the document's last paragraph
    and so adds no line break. A lone CR or LF has no RTF form that reads back the same: refused.
    """
    out = [RTF_HEADER]
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\r" and text[i + 1:i + 2] == "\n":
            out.append("\\par ")
            i += 2
            continue
        if c in "\r\n":
            raise ValueError("lone line break at %d" % i)
        if c in "\\{}":
            out.append("\\" + c)
        elif c == "\t":
            out.append("\\tab ")
        elif " " <= c <= "~":
            out.append(c)
        elif ord(c) < 0x20:
            raise ValueError("control character U+%04X at %d" % (ord(c), i))
        else:
            try:
                # Trail bytes of code page 936 may be "\", "{" or "}": escape every byte.
                out.append("".join("\\'%02x" % b for b in c.encode("gbk")))
            except UnicodeEncodeError:
                for unit in _utf16_units(c):
                    out.append("\\u%d?" % (unit - 0x10000 if unit >= 0x8000 else unit))
        i += 1
    out.append("\\par}")
    return "".join(out).encode("ascii")


def _utf16_units(c):
    data = c.encode("utf-16-le")
    return [int.from_bytes(data[j:j + 2], "little") for j in range(0, len(data), 2)]


# Destinations whose text is not part of the document's plain text.
_SKIPPED_DESTINATIONS = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "headerl", "headerr",
    "footerl", "footerr", "footnote", "listtable", "listoverridetable", "rsidtbl", "generator",
    "xmlnstbl", "mmathPr", "themedata", "colorschememapping", "latentstyles", "datastore",
}


def read_plain_text(data):
    """The plain text of a content file: RTF when it starts with the RTF header, else code page 936."""
    if data.startswith(b"{\\rtf"):
        return rtf_plain_text(data)
    return data.decode("gbk")


def rtf_plain_text(data):
    """Reads an RTF document's plain text as a rich-text box does (enough for content files)."""
    src = data.decode("latin-1")
    out = []                # finished text pieces
    pending = bytearray()   # \'xx bytes waiting to be decoded together
    codepage = "gbk"
    stack = []              # saved (skip, uc) per open group
    skip = False
    uc = 1
    to_skip = 0             # fallback characters still to drop after \uN
    last_was_par = False
    i, n = 0, len(src)

    def flush():
        if pending:
            out.append(bytes(pending).decode(codepage))
            pending.clear()

    def emit(text):
        nonlocal last_was_par
        flush()
        out.append(text)
        last_was_par = False

    while i < n:
        c = src[i]
        if c == "{":
            flush()
            stack.append((skip, uc))
            i += 1
            if src.startswith("\\*", i):
                skip = True
            continue
        if c == "}":
            flush()
            if stack:
                skip, uc = stack.pop()
            i += 1
            continue
        if c in "\r\n":
            i += 1
            continue
        if c != "\\":
            if not skip:
                if to_skip:
                    to_skip -= 1
                else:
                    emit(c)
            i += 1
            continue
        # control symbol or control word
        i += 1
        if i >= n:
            break
        c = src[i]
        if c == "'":
            value = int(src[i + 1:i + 3], 16)
            i += 3
            if skip:
                continue
            if to_skip:
                to_skip -= 1
                continue
            pending.append(value)
            last_was_par = False
            continue
        if not c.isalpha():
            i += 1
            if skip:
                continue
            if c in "\\{}":
                if to_skip:
                    to_skip -= 1
                else:
                    emit(c)
            elif c == "~":
                emit("\u00a0")
            elif c in "\r\n":
                emit("\r\n")
                last_was_par = True
            continue
        j = i
        while j < n and src[j].isalpha():
            j += 1
        word = src[i:j]
        k = j
        if k < n and (src[k] == "-" or src[k].isdigit()):
            k += 1
            while k < n and src[k].isdigit():
                k += 1
        param = src[j:k]
        if k < n and src[k] == " ":
            k += 1
        i = k
        if word in _SKIPPED_DESTINATIONS:
            skip = True
            continue
        if word == "ansicpg" and param:
            codepage = "gbk" if param == "936" else "cp" + param
            continue
        if word == "uc" and param:
            uc = int(param)
            continue
        if skip:
            continue
        if word == "u" and param:
            value = int(param)
            if value < 0:
                value += 0x10000
            emit(chr(value))
            to_skip = uc
            continue
        to_skip = 0
        if word == "par":
            emit("\r\n")
            last_was_par = True
        elif word == "tab":
            emit("\t")
        elif word in ("line",):
            emit("\v")
        elif word == "bin" and param:
            i += int(param)
    flush()
    text = "".join(out)
    # Surrogate pairs written as two \uN come out as two code units: join them.
    text = text.encode("utf-16-le", "surrogatepass").decode("utf-16-le")
    if last_was_par:
        text = text[:-2]
    return text
