/*
 * Turns names taken from content into a real path below the app folder. Both public functions end
 * in Resolve, which checks all the names before it touches the disk and then matches them one
 * component at a time through FindEntry. Each step answers with a ContentPath, whose path counts
 * only when its status is ok. No state is kept between calls.
 */
#include "platform/text/content_path.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/text/substr.h"

namespace text {

namespace {

namespace fs = std::filesystem;

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Works on UTF-8 bytes: those of non-ASCII characters lie above 0x7F, so FoldAscii leaves them
// alone and they must match exactly.
bool EqualFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

ContentPath Failed(FileErrorKind kind, std::string reason) { return {FileStatus::Failed(kind, std::move(reason)), {}}; }

// The entry of `folder` that is `name` without regard to case: the exact name when it exists, else
// the first match in name order, so the choice does not depend on the order of the listing.
ContentPath FindEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return {{}, exact};
    std::string best;
    // A failure while listing ends the loop with ec set, and the check below then discards any
    // match found so far, so a partial listing cannot decide the choice.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // With "BOOK" and "Book" on disk and "book" asked for, "BOOK" is taken, as "O" sorts
        // before "o".
        if (EqualFolded(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    if (ec) return Failed(FileErrorKind::Unreadable, "cannot list " + folder.string() + ": " + ec.message());
    if (best.empty()) return Failed(FileErrorKind::Missing, "no " + name + " in " + folder.string());
    return {{}, folder / best};
}

ContentPath Resolve(const fs::path& app_folder, const std::vector<std::u16string_view>& names, PathUse use) {
    if (names.empty()) return Failed(FileErrorKind::Refused, "empty content path");
    for (std::u16string_view name : names) {
        if (!IsSafeName(name)) return Failed(FileErrorKind::Refused, "refused name \"" + ToUtf8(name) + "\"");
    }
    fs::path at = app_folder;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const std::string name = ToUtf8(names[i]);
        ContentPath found = FindEntry(at, name);
        if (!found.ok()) {
            // Only Missing may turn into a new name. An Unreadable folder still fails, as it could
            // hold a match in another case.
            if (last && use == PathUse::Write && found.status.kind == FileErrorKind::Missing) return {{}, at / name};
            return found;
        }
        std::error_code ec;
        if (!last && !fs::is_directory(found.path, ec))
            return Failed(FileErrorKind::Missing, found.path.string() + " is not a folder");
        at = std::move(found.path);
    }
    return {{}, at};
}

}  // namespace

bool IsSafeName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    // The explicit length 3 keeps the NUL in the set; a view made from the bare literal would end
    // before it.
    return name.find_first_of(std::u16string_view(u"\\/\0", 3)) == std::u16string_view::npos;
}

ContentPath ResolveContentPath(const fs::path& app_folder, std::u16string_view path, PathUse use) {
    if (path.starts_with(u'\\')) path.remove_prefix(1);
    // Tested after the leading separator is gone, so "\C:\x" is refused like "C:\x".
    if (path.size() >= 2 && path[1] == u':' && ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')))
        return Failed(FileErrorKind::Refused, "refused absolute path \"" + ToUtf8(path) + "\"");
    std::vector<std::u16string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find(u'\\', start);
        // "\Book\1.dat" gives "Book" and "1.dat". An empty path or a trailing separator adds an
        // empty name, which Resolve refuses.
        names.push_back(path.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    return Resolve(app_folder, names, use);
}

ContentPath JoinContentPath(const fs::path& app_folder, std::initializer_list<std::u16string_view> names, PathUse use) {
    return Resolve(app_folder, std::vector<std::u16string_view>(names), use);
}

}  // namespace text
