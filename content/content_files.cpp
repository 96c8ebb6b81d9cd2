/*
 * Turns a relative path or a picture name into a place on disk under the app folder, and a file
 * status into a phrase for the learner. ResolveContent is the gate for both loading and media
 * paths. What happens on failure differs: loading passes the status on, while the media and
 * picture functions answer with a path as written or, for some media failures, with empty text.
 */
#include "content/content_files.h"

#include "platform/text/substr.h"

namespace content {

text::ContentPath ResolveContent(const std::filesystem::path& app_folder, const RelativePath& path,
                                 text::PathUse use) {
    const auto& c = path.components;
    // The joiner gets its names as a braced list, whose length is fixed in the source, so each
    // depth from one to four has its own call.
    switch (c.size()) {
        case 1: return text::JoinContentPath(app_folder, {c[0]}, use);
        case 2: return text::JoinContentPath(app_folder, {c[0], c[1]}, use);
        case 3: return text::JoinContentPath(app_folder, {c[0], c[1], c[2]}, use);
        case 4: return text::JoinContentPath(app_folder, {c[0], c[1], c[2], c[3]}, use);
        default: break;
    }
    // Reached with no components as well as with five or more.
    return {text::FileStatus::Failed(text::FileErrorKind::Refused,
                                     "content path of unexpected depth: " + text::ToUtf8(path.text())),
            {}};
}

text::LoadedDocument LoadContent(const std::filesystem::path& app_folder, const RelativePath& path) {
    const text::ContentPath found = ResolveContent(app_folder, path, text::PathUse::Read);
    if (!found.ok()) return {found.status, {}};
    return text::LoadDocument(found.path);
}

std::u16string PathText(const std::filesystem::path& path) { return text::FromUtf8(path.string()); }

std::u16string MediaPathText(const std::filesystem::path& app_folder, const RelativePath& path) {
    const text::ContentPath found = ResolveContent(app_folder, path, text::PathUse::Read);
    if (found.ok()) return PathText(found.path);
    // Only Missing goes on from here, so a name the resolver refused is not joined by hand below.
    if (found.status.kind != text::FileErrorKind::Missing) return {};
    std::filesystem::path literal = app_folder;
    for (const std::u16string& name : path.components) literal /= text::ToUtf8(name);
    return PathText(literal);
}

std::string PicturePath(const std::filesystem::path& app_folder, std::u16string_view name) {
    const text::ContentPath found = text::JoinContentPath(app_folder, {u"Bitmap", name}, text::PathUse::Read);
    return (found.ok() ? found.path : app_folder / "Bitmap" / text::ToUtf8(name)).string();
}

std::u16string FileProblemText(const text::FileStatus& status) {
    switch (status.kind) {
        case text::FileErrorKind::None: return {};
        case text::FileErrorKind::Missing: return u"找不到文件或它所在的文件夹。";
        case text::FileErrorKind::Unreadable: return u"无法读取文件。";
        case text::FileErrorKind::TooLarge: return u"文件过大。";
        case text::FileErrorKind::Refused: return u"文件名无效。";
        case text::FileErrorKind::WriteFailed: return u"无法写入文件。";
    }
    return {};
}

}  // namespace content
