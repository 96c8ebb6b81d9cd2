#!/usr/bin/env python3
"""scripts/check-layers on small trees: each fault of the layering it must report, and the
includes the layers allow, which it must let through."""
import contextlib
import importlib.machinery
import io
import os
import tempfile
import unittest

CHECK = importlib.machinery.SourceFileLoader(
    "check_layers", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")
).load_module()

TABLE = """\
@roots . tests
@skip tests/fixtures
text      platform/text
forms     platform/forms platform/host.h : text
qt        platform/qt : forms +qt +gstreamer
engine    engine : forms
views     views : engine
menus     menus : engine
frame     frame : views menus
program   frame/main.cpp : frame qt
tests     tests : engine
"""

HEADERS = ["platform/text/rtf.h", "platform/forms/form.h", "platform/host.h", "platform/qt/host.h",
           "engine/engine.h", "views/page.h", "menus/menu.h", "frame/window.h", "tests/app.h"]


def run(files, table=TABLE, headers=HEADERS):
    """The checker's exit code and output on a tree of `table` and `headers` holding `files` (path -> text)."""
    with tempfile.TemporaryDirectory() as tree:
        for path, text in {"docs/layers.txt": table, **{h: "" for h in headers}, **files}.items():
            os.makedirs(os.path.join(tree, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(tree, path), "w", encoding="utf-8") as out:
                out.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = CHECK.main(["check-layers", tree])
        return code, out.getvalue()


class CheckLayersTest(unittest.TestCase):
    def test_reports_each_include_against_the_layers(self):
        cases = [
            ("upward", "engine/engine.cpp", '#include "frame/window.h"\n',
             "engine/engine.cpp:1: includes frame/window.h (layer frame), which layer engine may not include"),
            ("sideways", "views/page.cpp", '#include "menus/menu.h"\n',
             "views/page.cpp:1: includes menus/menu.h (layer menus), which layer views may not include"),
            ("relative path", "engine/deep/x.cpp", '#include "../../frame/window.h"\n',
             "engine/deep/x.cpp:1: includes frame/window.h (layer frame)"),
            ("Qt outside the host", "frame/window.cpp", "#include <QWidget>\n",
             "frame/window.cpp:1: includes <QWidget> (qt), which layer frame may not include"),
            ("GStreamer outside the host", "engine/engine.cpp", "#include <gst/gst.h>\n",
             "includes <gst/gst.h> (gstreamer)"),
            ("host below forms", "platform/forms/form.cpp", '#include "platform/qt/host.h"\n',
             "includes platform/qt/host.h (layer qt), which layer forms may not include"),
            ("file outside every layer", "fuzz/fuzz.cpp", "",
             "fuzz/fuzz.cpp: in no layer of docs/layers.txt"),
        ]
        for name, path, text, report in cases:
            with self.subTest(name):
                code, out = run({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(report, out)

    def test_lets_through_what_the_layers_allow(self):
        code, out = run({
            "engine/engine.cpp": '#include "engine/engine.h"\n#include "platform/text/rtf.h"\n#include <vector>\n',
            "platform/forms/form.cpp": '#include "platform/host.h"\n',
            "frame/window.cpp": '#include "views/page.h"\n#include "menus/menu.h"\n#include "window.h"\n',
            "frame/main.cpp": '#include <QApplication>\n#include "platform/qt/host.h"\n',
            "platform/qt/host.cpp": "#include <QWidget>\n#include <gst/gst.h>\n",
            "tests/engine_test.cpp": '#include "app.h"\n#include "engine/engine.h"\n',
            "tests/fixtures/broken.cpp": '#include "frame/window.h"\n',  # left out
        })
        self.assertEqual(code, 0, out)

    def test_a_layer_naming_no_layer_is_a_fault_of_the_table(self):
        code, out = run({}, table="engine engine : window\n", headers=[])
        self.assertEqual(code, 1)
        self.assertIn("layer engine names window, which is no layer", out)


if __name__ == "__main__":
    unittest.main()
