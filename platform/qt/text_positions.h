#pragma once
// Caret positions between the model's text, where a line break is CR LF (two units), and a Qt
// editor's, where it is one. SelStart and SelLength are counted in the model's units.
#include <string>

namespace qthost {

// The editor's position of model position `pos` (a position inside a CR LF counts as before it).
int shownPosition(const std::u16string& modelText, int pos);

// The model's position of the editor's position `shown`.
int modelPosition(const std::u16string& modelText, int shown);

}  // namespace qthost
