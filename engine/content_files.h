#pragma once
// The engine finds its content files through the one resolver both programs share.
#include "content/content_files.h"

namespace engine {
using content::FileProblemText;
using content::PathText;
using content::ResolveContent;
}  // namespace engine
