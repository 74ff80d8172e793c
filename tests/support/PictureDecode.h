#pragma once

#include "Image.h"

#include <cstdint>
#include <vector>

// Reads pictures back the way a loader would, independently of how they were written.
assetgen::Image DecodePng(const std::vector<uint8_t>& bytes);  // width 0 when unreadable
assetgen::Image DecodeJpeg(const std::vector<uint8_t>& bytes); // ends the program when unreadable
