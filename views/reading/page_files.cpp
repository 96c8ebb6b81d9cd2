/*
 * Resolves picture and sound names below the app folder; a failed lookup yields a plain path for a
 * picture and silence for a sound.
 */
#include "views/reading/page_files.h"

#include <filesystem>

#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/substr.h"

namespace reading {

std::string BitmapPath(const trainer::Form1& w, std::u16string_view name) {
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath found = text::JoinContentPath(app, {u"Bitmap", name}, text::PathUse::Read);
    // Without a match the path is built from the name as spelled, so the caller still gets a path.
    return found.ok() ? found.path.string() : (app / "Bitmap" / text::ToUtf8(name)).string();
}

void PlaySoundEffect(trainer::Form1& w, std::u16string_view name) {
    const text::ContentPath found =
        text::JoinContentPath(w.host().appFolder(), {u"SETTING", u"Sound", name}, text::PathUse::Read);
    if (!found.ok()) return;
    w.Sounds.play(text::FromUtf8(found.path.string()));
}

}  // namespace reading
