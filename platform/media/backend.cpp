/*
 * Names failure kinds with string literals, so the returned views never dangle.
 */
#include "platform/media/backend.h"

namespace media {

std::string_view kindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::MissingFile: return "missing file";
        case FailureKind::CannotDecode: return "can't decode";
        case FailureKind::NoDevice: return "no device";
        case FailureKind::InUse: return "in use";
        case FailureKind::BadCommand: return "bad command";
    }
    // Reached only when kind holds a value outside the five enumerators.
    return "unknown";
}

}  // namespace media
