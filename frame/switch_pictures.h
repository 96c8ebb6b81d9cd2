#pragma once
// The pictures of the pages' switches, "\Bitmap\<name>" in the app folder, found without regard to
// case. A missing picture is no failure: the control keeps the path and paints without it.
#include <filesystem>
#include <string>
#include <string_view>

namespace frame {

std::string SwitchPicture(const std::filesystem::path& app_folder, std::u16string_view name);

// "check_1.jpg" for a switch that is on (any value but 0), "check_0.jpg" for one that is off.
std::string CheckPicture(const std::filesystem::path& app_folder, bool on);

}  // namespace frame
