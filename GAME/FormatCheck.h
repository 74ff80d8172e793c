// strings.xml is the player's to edit, but some of its texts are printf formats
// the game fills with numbers and names. A text may only stand in for such a
// format when it asks for exactly the same values.
#pragma once

#include <string>
#include <vector>

// The conversions of a printf format in order, each as written from its '%'
// ("%0*i"). "%%" prints a percent sign and is not one; a '%' that ends the text
// comes back as an unfinished "%".
std::vector<std::string> FormatConversions(const char* text);

// `text` has the same conversions as `format`, in the same order.
bool SameConversions(const char* text, const char* format);
