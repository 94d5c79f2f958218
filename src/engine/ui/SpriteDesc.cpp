/*
 * Writes the fields of a sprite description into one text, so equal descriptions give equal keys.
 */
#include "engine/ui/SpriteDesc.h"

#include <sstream>

namespace engine {
namespace {
std::ostream& operator<<(std::ostream& o, const Color& c) {
    return o << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
}
}  // namespace

// A new field must be added here too, or different looks would share a key. An unset optional
// colour leaves its slot empty.
std::string SpriteDesc::Key() const {
    std::ostringstream o;
    o << shape << '|' << width << 'x' << height << '|' << radius << '|' << fill << '|';
    if (gradientTop) o << *gradientTop;
    o << '|' << borderWidth << ':' << borderColor << '|' << lipHeight << ':';
    if (lipColor) o << *lipColor;
    o << '|' << shadowBlur << ':' << shadowOffset.x << ',' << shadowOffset.y << ':' << shadowColor << '|'
      << icon << ':' << iconColor << ':' << iconScale << ':' << iconOffset.x << ',' << iconOffset.y << '|'
      << sliced;
    return o.str();
}

}  // namespace engine
