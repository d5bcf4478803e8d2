#pragma once

#include "Glyphs.h"

// The fonts the pictures are drawn with, loaded on first use. They come from
// the Debian packages fonts-dejavu-core, fonts-liberation2 and fonts-urw-base35.
[[nodiscard]] const TGlyphs& SansBold();
[[nodiscard]] const TGlyphs& SerifBold();
[[nodiscard]] const TGlyphs& TypewriterBold();
