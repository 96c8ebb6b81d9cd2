#pragma once
// Finds the files of the content folder. Content paths are written with "\" ("\Book\<book>\<n>.dat")
// and their folder and file names are matched without regard to case, one component at a time, so
// "\Book\" and "\book\" name one folder. Book titles, lesson numbers and word keys come from content
// files, so every name is checked: none may lead out of the app folder. Case is folded for ASCII
// letters only (Chinese has none); names are stored on disk as UTF-8.
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "platform/text/file_status.h"

namespace text {

// Read:  every component must exist.
// Write: every folder must exist; the file is the existing one that matches without regard to case,
//        or, when there is none, the name as given (to be created).
enum class PathUse { Read, Write };

struct ContentPath {
    FileStatus status;  // Refused for a name that would leave the app folder; Missing or Unreadable
    std::filesystem::path path;  // the real path, set when status is ok

    bool ok() const { return status.ok(); }
};

// True when `name` can stand as one file or folder name: not empty, not "." or "..", and free of
// "\", "/" and NUL.
bool IsSafeName(std::u16string_view name);

// A whole content path: components separated by "\", with or without a leading "\". Refused when any
// component is unsafe (an empty one included, as in "\\server" or "\Book\\1.dat"), or when the
// path starts with a drive ("C:").
ContentPath ResolveContentPath(const std::filesystem::path& app_folder, std::u16string_view path, PathUse use);

// The same from separate names, for names from content: a "\" inside a book title is refused,
// never taken as a separator. Example: JoinContentPath(app, {u"Book", book_name, u"3.dat"}, PathUse::Read).
ContentPath JoinContentPath(const std::filesystem::path& app_folder, std::initializer_list<std::u16string_view> names,
                            PathUse use);

}  // namespace text
