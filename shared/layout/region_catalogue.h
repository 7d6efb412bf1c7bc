// Every named region of the two user-interface sheets in one list, with the region
// each one belongs inside. The picture generator's checks and the layout tests walk
// this list: regions must lie inside their sheet and inside their parent, and two
// regions overlap only where one belongs inside the other or both are views of one
// shared area.
#pragma once

#include <string>
#include <vector>

#include "shared/geometry.h"

namespace k3::layout {

using geometry::Intersection;
using geometry::Point;
using geometry::Rect;

enum class SheetId { Menu, Option };

struct NamedRegion {
    std::string name;
    SheetId sheet;
    Rect rect;
    // Name of the region this one lies inside (its pixels are part of that region's
    // drawing), or empty for a region of its own.
    std::string parent;
    // Views of one shared area (blank strips, fills of the design choice): such
    // siblings may overlap each other.
    bool sharedView;
};

// Two regions of the fixed layout that overlap partly although neither belongs inside
// the other. The artwork keeps the shared pixels valid for both (see note).
struct AllowedOverlap {
    std::string first;
    std::string second;
    Rect area;  // exactly the overlapping part
    std::string note;
};

const std::vector<NamedRegion>& MenuSheetRegions();
const std::vector<NamedRegion>& OptionSheetRegions();
const std::vector<AllowedOverlap>& AllowedOverlaps();
// Looks a region up by name in the list of its sheet; nullptr when unknown.
const NamedRegion* FindRegion(SheetId sheet, const std::string& name);

}  // namespace k3::layout
