#include "frame/switch_pictures.h"

#include "platform/text/content_path.h"

namespace frame {

std::string SwitchPicture(const std::filesystem::path& app_folder, std::u16string_view name) {
    const text::ContentPath found = text::JoinContentPath(app_folder, {u"Bitmap", name}, text::PathUse::Read);
    const std::filesystem::path path = found.ok() ? found.path : app_folder / "Bitmap" / std::filesystem::path(name);
    return path.string();
}

std::string CheckPicture(const std::filesystem::path& app_folder, bool on) {
    return SwitchPicture(app_folder, on ? u"check_1.jpg" : u"check_0.jpg");
}

}  // namespace frame
