#pragma once
// The bar finds its content files through the one resolver both programs share.
#include "content/content_files.h"

namespace mini {
using content::FileProblemText;
using content::LoadContent;
using content::MediaPathText;
using content::ResolveContent;
}  // namespace mini
