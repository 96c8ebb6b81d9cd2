#include "views/practice/page_sounds.h"

#include <filesystem>

#include "engine/content_files.h"
#include "platform/host.h"
#include "platform/text/content_path.h"

namespace practice {

void PlayPageSound(trainer::Form1& w, std::u16string_view file_name) {
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath found = text::JoinContentPath(app, {u"SETTING", u"Sound", file_name}, text::PathUse::Read);
    // A sound that is not there still cuts off the one playing, as a new sound would.
    const std::filesystem::path path =
        found.ok() ? found.path : app / "SETTING" / "Sound" / std::filesystem::path(std::u16string(file_name));
    w.Sounds.play(engine::PathText(path));
}

}  // namespace practice
