/*
 * Attaches handlers that each append one line of text to a shared vector as the events fire. The
 * handlers hold a pointer to the log, so it must stay alive and in place while a watched control
 * can raise events. An event has a single handler: assigning it again after watch silences the log
 * for that event.
 */
#pragma once
// Records the events of controls as "Name Event[ args]" lines, so a test can assert their order.
#include <string>
#include <vector>

#include "platform/forms/control.h"

struct EventLog {
    std::vector<std::string> lines;

    void add(std::string line) { lines.push_back(std::move(line)); }

    // Wires every common event of `c` to the log.
    void watch(forms::Control& c) {
        // Copied into each handler. The index is left out, so elements of one control array log
        // under the same name.
        const std::string n = c.name();
        c.Click = [this, n] { add(n + " Click"); };
        c.DblClick = [this, n] { add(n + " DblClick"); };
        c.Change = [this, n] { add(n + " Change"); };
        c.GotFocus = [this, n] { add(n + " GotFocus"); };
        c.LostFocus = [this, n] { add(n + " LostFocus"); };
        c.MouseDown = [this, n](int b, int, forms::Twips x, forms::Twips y) { add(n + " MouseDown " + args(b, x, y)); };
        c.MouseUp = [this, n](int b, int, forms::Twips x, forms::Twips y) { add(n + " MouseUp " + args(b, x, y)); };
        c.MouseMove = [this, n](int b, int, forms::Twips x, forms::Twips y) { add(n + " MouseMove " + args(b, x, y)); };
        c.KeyDown = [this, n](int& code, int) { add(n + " KeyDown " + std::to_string(code)); };
        c.KeyUp = [this, n](int& code, int) { add(n + " KeyUp " + std::to_string(code)); };
        c.KeyPress = [this, n](int& ascii) { add(n + " KeyPress " + std::to_string(ascii)); };
    }

    static std::string args(int button, forms::Twips x, forms::Twips y) {
        return std::to_string(button) + " " + number(x) + "," + number(y);
    }
    static std::string number(forms::Twips v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals: 2870.000000 is cut to "2870." and then to "2870",
        // while 100.500000 keeps its fraction as "100.5". The point stops the search, so zeros in
        // the whole part survive.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};
