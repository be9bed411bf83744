#pragma once
// Skeletal data read from a character's rig.json: parts (bones with one picture each), skins
// (part -> picture file) and named animations with linear keys and event times. Units are the
// rig's canvas pixels, y up, origin at the centre of the feet.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RigPart {
    std::string name;
    std::string parent;  // empty: the figure's origin
    int parentIndex = -1;
    Vec2 position;  // pivot relative to the parent's pivot
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;
    int order = 0;  // draw order over the whole figure
};

// One key track: a time and one or two values per key, ascending in time.
struct KeyTrack {
    std::vector<float> times;
    std::vector<Vec2> values;  // rotation tracks use x only
    bool empty() const { return times.empty(); }
    Vec2 sample(float t) const;
};

struct PartKeys {
    KeyTrack rotation, offset, scale;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    std::vector<float> events;
    std::map<int, PartKeys> keys;  // by part index
};

class SkeletonData {
public:
    // Parses rig.json text; the folder is where skin pictures are looked up. None (and an error
    // line naming `source`) when the text is not a usable rig.
    static std::shared_ptr<SkeletonData> parse(const std::string& jsonText, const std::string& folder,
                                               const std::string& source);
    // Loads and caches "art/characters/<Name>/rig.json"-style paths relative to the assets folder.
    static std::shared_ptr<SkeletonData> load(const std::string& assetRelativePath);

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    const std::string& folder() const { return folder_; }
    const std::vector<RigPart>& parts() const { return parts_; }
    int findPart(const std::string& name) const;
    const RigAnimation* findAnimation(const std::string& name) const;
    const std::map<std::string, RigAnimation>& animations() const { return animations_; }
    bool hasSkin(const std::string& skin) const { return skins_.count(skin) > 0; }
    std::vector<std::string> skinNames() const;
    // Picture file of a part in a skin, falling back to the default skin; empty when none.
    std::string attachment(const std::string& skin, int part) const;

private:
    std::string name_, folder_;
    Vec2 size_;
    std::vector<RigPart> parts_;
    std::map<std::string, std::map<std::string, std::string>> skins_;
    std::map<std::string, RigAnimation> animations_;
};

}  // namespace engine
