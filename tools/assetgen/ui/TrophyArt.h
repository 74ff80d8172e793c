#pragma once

#include "Image.h"

// The trophies: one object per kind, its metal by level, and as many stars on
// the plinth as the level.
namespace assetgen::ui::trophy {

enum Kind { Collector, Master, Endurance, Meditation, Inconstancy, Sage, Overlord };

Image Trophy(Kind kind, int level, int w, int h);

} // namespace assetgen::ui::trophy
