"""Lays out the demo content folder beside the built programs: python3 demo/layout.py <app folder>

Everything it writes is generated from demo/content.py and the tables in demo/library.py:
speech by espeak-ng, sound effects by sox, pictures by ImageMagick, mp3 and wmv by ffmpeg.

Re-running is cheap: a recording, word recording, picture or sound is made again only when its
recipe changed (the recipes' hashes are kept in <app>/.demo-stamps.json). Lesson and results files,
which the programs rewrite as the learner works, are never overwritten once the programs changed
them; delete such a file to get the demo's version back.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import wave

sys.dont_write_bytecode = True  # keep compiled files out of the source folder
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import library  # noqa: E402
import pictures  # noqa: E402
from content import LESSONS, RTF_LESSONS, WORDS  # noqa: E402

RECIPE_VERSION = 2           # raise when a media recipe below changes
LESSON_RATE_WPM = 140        # slower than espeak-ng's default, for learners
WORD_RATE_WPM = 130
WORD_VOICE = "en-gb"         # the dictionary's phonetics are British
LEAD_S = 0.4                 # silence before the first sentence of a recording
SENTENCE_GAP_S = 0.7
LESSON_GAP_S = 1.5           # between lessons that share one recording
TAIL_S = 0.6
SENTENCE_MARGIN_S = 0.15     # of silence kept after the last sound of a sentence
SILENCE_LEVEL = 64           # sample magnitude below which espeak-ng's output counts as silence
VIDEO_SIZE = "320x240"
VIDEO_FPS = 10
STAMPS_NAME = ".demo-stamps.json"

WORKERS = max(2, min(8, os.cpu_count() or 2))

_TOKEN = re.compile(r"(\*?)([A-Za-z]+)(?:\{([A-Za-z]+)\})?|(\d+)|(.)")


class Sentence:
    def __init__(self, english, spoken, chinese, paragraph_end):
        self.english = english        # the English field, pieces between "^"
        self.spoken = spoken          # the text espeak-ng reads
        self.chinese = chinese
        self.paragraph_end = paragraph_end


def parse_sentence(markup, chinese):
    paragraph_end = markup.endswith(" |")
    if paragraph_end:
        markup = markup[:-2]
    pieces, spoken = [], []
    for m in _TOKEN.finditer(markup):
        star, word, key, digits, other = m.groups()
        if word:
            if key is None:
                key = word if word in WORDS else word.lower()
            if key not in WORDS:
                raise ValueError("%r: the dictionary has no %r" % (markup, key))
            if star and key != word.lower():
                raise ValueError("%r: key word %r must be looked up under itself" % (markup, word))
            pieces.append(word + "$" + key + "$" + ("◆" if star else ""))
            spoken.append(word)
        else:
            text = digits or other
            if text in "*#^$|◆{}":
                raise ValueError("%r: stray mark %r" % (markup, text))
            pieces.append(text)
            spoken.append(text)
    for bad in "*#^$":
        if bad in chinese:
            raise ValueError("%r: separator %r in the Chinese" % (chinese, bad))
    return Sentence("^" + "^".join(pieces) + "^", "".join(spoken), chinese, paragraph_end)


def format_seconds(centis):
    whole, frac = divmod(centis, 100)
    return "%d.%s" % (whole, ("%02d" % frac).rstrip("0") or "0")


def lesson_text(sentences, times):
    """times: per sentence (start, end) in hundredths of a second."""
    records = []
    for s, (start, end) in zip(sentences, times):
        tail = "|" if s.paragraph_end else ""
        records.append("#".join([s.english, s.chinese, format_seconds(start), format_seconds(end), "", "", tail]))
    return "*" + "".join(r + "*" for r in records)


def digest(value):
    return hashlib.sha256(json.dumps(value, ensure_ascii=False, sort_keys=True).encode("utf-8")).hexdigest()


def run(args):
    proc = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        raise RuntimeError("%s failed: %s" % (args[0], proc.stderr.decode("utf-8", "replace").strip()))
    return proc.stdout


class Folder:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.stamps_path = os.path.join(self.root, STAMPS_NAME)
        self.stamps = {"text": {}, "media": {}}
        try:
            with open(self.stamps_path, encoding="utf-8") as f:
                loaded = json.load(f)
            if isinstance(loaded.get("text"), dict) and isinstance(loaded.get("media"), dict):
                self.stamps = loaded
        except (OSError, ValueError, AttributeError):
            pass
        self.made, self.reused, self.kept = [], 0, []

    def path(self, parts):
        return os.path.join(self.root, *parts)

    def save_stamps(self):
        write_atomically(self.stamps_path, json.dumps(self.stamps, ensure_ascii=False, indent=1).encode("utf-8"))

    def put_text(self, parts, data):
        """Writes a content text file unless the programs (or a person) changed the copy we wrote."""
        rel = "/".join(parts)
        path = self.path(parts)
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
            if old == data:
                self.stamps["text"][rel] = hashlib.sha256(data).hexdigest()
                self.reused += 1
                return
            if self.stamps["text"].get(rel) != hashlib.sha256(old).hexdigest():
                self.kept.append(rel)
                return
        write_atomically(path, data)
        self.stamps["text"][rel] = hashlib.sha256(data).hexdigest()
        self.made.append(rel)

    def media_current(self, parts, recipe_hash):
        rel = "/".join(parts)
        entry = self.stamps["media"].get(rel)
        return os.path.exists(self.path(parts)) and isinstance(entry, dict) and entry.get("hash") == recipe_hash

    def media_entry(self, parts):
        return self.stamps["media"]["/".join(parts)]

    def record_media(self, parts, recipe_hash, **extra):
        entry = {"hash": recipe_hash}
        entry.update(extra)
        self.stamps["media"]["/".join(parts)] = entry
        self.made.append("/".join(parts))


def write_atomically(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# --- speech ----------------------------------------------------------------------------------------

def speak(text, voice, rate_wpm, out_path):
    run(["espeak-ng", "-v", voice, "-s", str(rate_wpm), "-w", out_path, "--", text])


def read_wave(path):
    with wave.open(path, "rb") as w:
        return w.getparams(), w.readframes(w.getnframes())


def trim_trailing_silence(params, frames):
    """espeak-ng ends each sentence with close to half a second of silence; keep a short margin."""
    if params.sampwidth != 2:
        return frames
    step = 2 * params.nchannels
    samples = memoryview(frames).cast("h")
    last = len(samples) - 1
    while last >= 0 and abs(samples[last]) < SILENCE_LEVEL:
        last -= 1
    keep = (last // params.nchannels + 1) + int(SENTENCE_MARGIN_S * params.framerate)
    return frames[:min(len(frames), keep * step)]


def build_recording(folder, parts, lessons, pool, workdir):
    """Speaks the lessons' sentences into one recording; returns per lesson the sentence times."""
    recipe = digest([RECIPE_VERSION, parts, LESSON_RATE_WPM, LEAD_S, SENTENCE_GAP_S, LESSON_GAP_S, TAIL_S,
                     SENTENCE_MARGIN_S, SILENCE_LEVEL,
                     VIDEO_SIZE, VIDEO_FPS,
                     [[lesson.voice, [s.spoken for s in sentences]] for lesson, sentences in lessons]])
    if folder.media_current(parts, recipe):
        folder.reused += 1
        return folder.media_entry(parts)["times"]

    tag = hashlib.sha1("/".join(parts).encode("utf-8")).hexdigest()[:10]
    jobs = []
    for li, (lesson, sentences) in enumerate(lessons):
        for si, s in enumerate(sentences):
            wav = os.path.join(workdir, "%s-%d-%d.wav" % (tag, li, si))
            jobs.append((li, si, wav, pool.submit(speak, s.spoken, lesson.voice, LESSON_RATE_WPM, wav)))
    params, chunks, cursor = None, [], 0
    times = [[] for _ in lessons]

    def silence(seconds):
        nonlocal cursor
        frames = int(round(seconds * params.framerate))
        chunks.append(b"\0" * frames * params.sampwidth * params.nchannels)
        cursor += frames

    for li, si, wav, job in jobs:
        job.result()
        p, frames = read_wave(wav)
        frames = trim_trailing_silence(p, frames)
        if params is None:
            params = p
            silence(LEAD_S)
        elif (p.framerate, p.sampwidth, p.nchannels) != (params.framerate, params.sampwidth, params.nchannels):
            raise RuntimeError("espeak-ng changed its output format between sentences")
        elif si == 0:
            silence(LESSON_GAP_S)
        else:
            silence(SENTENCE_GAP_S)
        count = len(frames) // (p.sampwidth * p.nchannels)
        start_cs = cursor * 100 // params.framerate                  # rounded down
        end_cs = -((-(cursor + count) * 100) // params.framerate)    # rounded up
        times[li].append([start_cs, end_cs])
        chunks.append(frames)
        cursor += count
    silence(TAIL_S)
    length_s = cursor / params.framerate

    joined = os.path.join(workdir, tag + "-joined.wav")
    with wave.open(joined, "wb") as w:
        w.setnchannels(params.nchannels)
        w.setsampwidth(params.sampwidth)
        w.setframerate(params.framerate)
        w.writeframes(b"".join(chunks))

    out = folder.path(parts)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    tmp = out + ".part" + os.path.splitext(out)[1]
    if out.endswith(".wmv"):
        run(["ffmpeg", "-y", "-v", "error", "-f", "lavfi", "-i",
             "testsrc2=size=%s:rate=%d" % (VIDEO_SIZE, VIDEO_FPS), "-i", joined,
             "-t", "%.3f" % length_s, "-map", "0:v", "-map", "1:a",
             "-c:v", "wmv2", "-b:v", "200k", "-c:a", "wmav2", "-b:a", "48k", "-f", "asf", tmp])
    else:
        # Constant bit rate, so that seeking by time lands where the times say in every player.
        run(["ffmpeg", "-y", "-v", "error", "-i", joined, "-c:a", "libmp3lame", "-b:a", "48k", "-f", "mp3", tmp])
    os.replace(tmp, out)
    folder.record_media(parts, recipe, times=times, length_s=round(length_s, 3))
    return times


def make_word(folder, word):
    parts = ["Word", word[0], word + ".wav"]
    recipe = digest([RECIPE_VERSION, WORD_VOICE, WORD_RATE_WPM, word])
    if folder.media_current(parts, recipe):
        return None
    out = folder.path(parts)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    speak(word, WORD_VOICE, WORD_RATE_WPM, out + ".part")
    os.replace(out + ".part", out)
    return parts, recipe


# --- sound effects ------------------------------------------------------------------

SOX_FORMAT = ["-r", "22050", "-b", "16", "-c", "1", "-e", "signed-integer"]

SOUNDS = {
    # a soft click on a press, a higher one on the release
    "MouDown.wav": [["synth", "0.035", "sine", "900", "fade", "0", "0.035", "0.03", "vol", "0.5"]],
    "MouUp.wav": [["synth", "0.035", "sine", "1400", "fade", "0", "0.035", "0.03", "vol", "0.5"]],
    # a short tick for a typed key
    "type.wav": [["synth", "0.02", "pinknoise", "highpass", "2000", "fade", "0", "0.02", "0.018", "vol", "0.6"]],
    # a low buzz for a wrong answer
    "wrong.wav": [["synth", "0.28", "square", "160", "lowpass", "1500", "fade", "0.01", "0.28", "0.08", "vol", "0.35"]],
    # a rising two-note chime for a right word
    "Wordc.wav": [["synth", "0.12", "sine", "880", "fade", "0.005", "0.12", "0.03", "vol", "0.5"],
                  ["synth", "0.30", "sine", "1318.5", "fade", "0.005", "0.30", "0.25", "vol", "0.5"]],
}


def make_sound(folder, name, chains, workdir):
    parts = ["SETTING", "Sound", name]
    recipe = digest([RECIPE_VERSION, SOX_FORMAT, chains])
    if folder.media_current(parts, recipe):
        return None
    out = folder.path(parts)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    notes = []
    for i, chain in enumerate(chains):
        note = os.path.join(workdir, "%s-%d.wav" % (name, i))
        run(["sox", "-n"] + SOX_FORMAT + [note] + chain)
        notes.append(note)
    run(["sox"] + notes + SOX_FORMAT + [out + ".part.wav"])
    os.replace(out + ".part.wav", out)
    return parts, recipe


def make_picture(folder, name):
    parts = ["Bitmap", name]
    args, out_format = pictures.convert_args(name)
    recipe = digest([RECIPE_VERSION, args, out_format])
    if folder.media_current(parts, recipe):
        return None
    out = folder.path(parts)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    run(["convert"] + args + [out_format + out + ".part"])
    os.replace(out + ".part", out)
    return parts, recipe


# --- text files ----------------------------------------------------------------------------------

def dictionary_text():
    entries = []
    for headword in sorted(WORDS, key=lambda w: (w.lower(), w)):
        phonetic, meaning = WORDS[headword]
        for field in (headword, phonetic, meaning):
            if "$" in field or "\r" in field or "\n" in field:
                raise ValueError("dictionary entry %r holds a separator or line break" % headword)
        if "[" in headword or "[" in phonetic or "]" in phonetic:
            raise ValueError("dictionary entry %r holds a bracket" % headword)
        entries.append("$" + headword + "[" + phonetic + "]" + meaning)
    return "".join(entries) + "$"


def lesson_titles(book):
    titles = [library.lesson_title(n) for n in range(1, library.LESSON_COUNTS[book] + 1)]
    for lesson in LESSONS:
        if lesson.book == book:
            titles[lesson.number - 1] += " " + lesson.subtitle
    return titles


def main(argv):
    if len(argv) != 2:
        print("usage: python3 demo/layout.py <app folder>", file=sys.stderr)
        return 2
    began = time.monotonic()
    folder = Folder(argv[1])
    os.makedirs(folder.root, exist_ok=True)

    parsed = [(lesson, [parse_sentence(e, c) for e, c in lesson.sentences]) for lesson in LESSONS]
    for lesson, sentences in parsed:
        if not 4 <= len(sentences) <= 8:
            raise ValueError("%s %d: a demo lesson has 4 to 8 sentences" % (lesson.book, lesson.number))
        if not 1 <= lesson.number <= library.LESSON_COUNTS[lesson.book]:
            raise ValueError("%s has no lesson %d" % (lesson.book, lesson.number))

    groups = {}
    for lesson, sentences in sorted(parsed, key=lambda p: (p[0].book, p[0].number)):
        groups.setdefault(tuple(library.recording_path(lesson.book, lesson.number)), []).append((lesson, sentences))

    with tempfile.TemporaryDirectory(prefix="demo-") as workdir, \
            concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        small = [pool.submit(make_word, folder, w) for w in WORDS]
        small += [pool.submit(make_sound, folder, n, c, workdir) for n, c in SOUNDS.items()]
        small += [pool.submit(make_picture, folder, n) for n in pictures.NAMES]
        with concurrent.futures.ThreadPoolExecutor(len(groups)) as outer:
            recordings = {parts: outer.submit(build_recording, folder, list(parts), lessons, pool, workdir)
                          for parts, lessons in groups.items()}
            timed = {parts: job.result() for parts, job in recordings.items()}
        for job in small:
            done = job.result()
            if done is None:
                folder.reused += 1
            else:
                folder.record_media(*done)

    for parts, lessons in groups.items():
        for (lesson, sentences), times in zip(lessons, timed[parts]):
            text = lesson_text(sentences, times)
            parts_out = ["Book", lesson.book, "%d.dat" % lesson.number]
            rtf = (lesson.book, lesson.number) in RTF_LESSONS
            folder.put_text(parts_out, library.rtf_bytes(text) if rtf else library.gbk_bytes(text))

    for book, _, _ in library.BOOK_TABLE:
        titles = lesson_titles(book)
        folder.put_text(["SETTING", "BookList", book + ".dat"], library.gbk_bytes(library.book_list_text(titles)))
        folder.put_text(["SETTING", "Results", book + ".dat"], library.gbk_bytes(library.results_text(titles)))

    # The trainer's settings as an installed copy brings them (the programs rewrite the file).
    folder.put_text(["SETTING", "Set.dat"], library.gbk_bytes(library.settings_text()))

    # Code page 936 cannot carry the phonetic symbols: the dictionary is an RTF document.
    folder.put_text(["lib.dll"], library.rtf_bytes(dictionary_text()))

    folder.save_stamps()
    print("demo content in %s: %d files made, %d up to date (%.1f s)"
          % (folder.root, len(folder.made), folder.reused, time.monotonic() - began))
    for rel in folder.kept:
        print("  kept %s: changed since the demo wrote it (delete it to get the demo's copy back)" % rel)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (RuntimeError, ValueError, OSError) as e:
        print("make-demo: %s" % e, file=sys.stderr)
        sys.exit(1)
