/*
 * Resolves switch pictures to path strings: the on/off form only picks a file name, then shares
 * the named form's lookup.
 */
#include "frame/switch_pictures.h"

#include "content/content_files.h"

namespace frame {

std::string SwitchPicture(const std::filesystem::path& app_folder, std::u16string_view name) {
    return content::PicturePath(app_folder, name);
}

std::string CheckPicture(const std::filesystem::path& app_folder, bool on) {
    return SwitchPicture(app_folder, on ? u"check_1.jpg" : u"check_0.jpg");
}

}  // namespace frame
